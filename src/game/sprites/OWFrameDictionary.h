// A colour dictionary of vector frames: a palette of four-pixel entries. The frame holder keeps one set
// read from the bank's index and derives a night and a fog set from it for each mission; a vector frame
// is a grid of indexes into its dictionary.
#pragma once

#include "game/sprites/OWSpriteVariant.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class ZEFile;

class OWFrameDictionary
{
public:
    static constexpr size_t kPixelsPerEntry = 4;

    OWFrameDictionary() = default;
    OWFrameDictionary(const OWFrameDictionary& other) { Copy(other); }
    OWFrameDictionary& operator=(const OWFrameDictionary& other);
    // A copy with the variant's blend applied (night or fog); the day variant is a plain copy.
    OWFrameDictionary(const OWFrameDictionary& other, OWSpriteVariant variant);
    ~OWFrameDictionary() = default;

    void Copy(const OWFrameDictionary& other);
    // Reads entries x 8 bytes; false on a short read, which leaves the dictionary empty.
    bool InitializeEntriesFromFile(uint16_t entries, ZEFile& file);
    // Entries from memory, for frames made in the game itself and for tests.
    void SetEntries(const uint16_t* pixels, uint16_t entries);

    void ApplyTovikLaw(uint16_t shadowColour);
    void ApplyFogEffect(uint16_t percentKept, uint16_t colour);
    void ApplyNightEffect(uint16_t percent);
    void ConvertToFifteen();
    // All values as "%04x ", sixteen to a line.
    void Dump(ZEFile& file) const;

    const uint16_t* GetEntry(uint16_t index) const { return mpEntries.get() + index * kPixelsPerEntry; }
    size_t GetPixelCount() const { return static_cast<size_t>(muwEntryCount) * kPixelsPerEntry; }

    uint16_t muwEntryCount = 0;
    std::unique_ptr<uint16_t[]> mpEntries;
    uint32_t mulCrc = 0;
    uint16_t muwShadowColour = 0x001F;
    bool mbNight = false;
    bool mbTovikLaw = false;
    bool mbFifteen = false;
    bool mbFog = false;
};

// True when every index of a vector frame of that size, in length bytes, names an entry of the
// dictionary and the width is a whole number of entries.
bool IsValidVectorFrame(const uint16_t* data, size_t length, uint16_t width, uint16_t height,
                        const OWFrameDictionary& dictionary);
// Decodes a vector frame checked by IsValidVectorFrame; the row gap is in bytes.
void OWUncompressVectorFrame(const uint16_t* data, uint16_t* destination, uint32_t rowGap, uint16_t width,
                             uint16_t height, const OWFrameDictionary& dictionary);

/*
 * Builds palettes of four-pixel entries, recolours them and expands grids of indexes through them.
 * A palette is read from a file or set from memory, then copied with a night or fog blend when a
 * variant is wanted. Flags record which changes a palette has had, so that a repeated call does
 * not blend, darken or convert it twice, and copies carry these flags along. The blends and the
 * darkening skip the current shadow colour, which ApplyTovikLaw can replace. Expansion checks no
 * index, so IsValidVectorFrame has to accept a frame first.
 */
#include "game/sprites/OWFrameDictionary.h"

#include "game/sprites/OWFrameDecoding.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
constexpr size_t kValuesPerDumpLine = 16;
constexpr int kFifteenBitDepth = 15;

// Without a draw manager the answer is false, and pixels stay in 5-6-5 form.
bool ScreenIsFifteen()
{
    return ZEDrawManager::mpDrawManager != nullptr &&
           ZEDrawManager::mpDrawManager->GetBitDepth() == kFifteenBitDepth;
}

uint16_t NightColour(bool fifteen)
{
    if (ZEDrawManager::mpDrawManager != nullptr)
        return ZEDrawManager::mpDrawManager->CreateColor(OWpixel::kNightRed, OWpixel::kNightGreen,
                                                         OWpixel::kNightBlue);
    // The night channels 0, 30 and 60 packed by hand: in 5-6-5, green is 30 / 4 = 7 and blue 60 /
    // 8 = 7, giving 0x00E7; in 5-5-5, green is 30 / 8 = 3, giving 0x0067.
    return fifteen ? 0x0067 : 0x00E7;
}
}   // namespace

OWFrameDictionary& OWFrameDictionary::operator=(const OWFrameDictionary& other)
{
    // Copy releases its own entries before it reads the other's, so assigning a dictionary to
    // itself would lose them.
    if (this != &other)
        Copy(other);
    return *this;
}

OWFrameDictionary::OWFrameDictionary(const OWFrameDictionary& other, OWSpriteVariant variant)
{
    // The copy comes first because mbFifteen, taken from the source, picks the form of the night
    // colour. Both variants go through ApplyFogEffect, so a source already marked mbFog is copied
    // without a second blend.
    Copy(other);
    if (variant == OWSpriteVariant::Night)
        ApplyFogEffect(OWpixel::kNightPercent, NightColour(mbFifteen));
    else if (variant == OWSpriteVariant::Fog)
        ApplyFogEffect(OWpixel::kFogPercent, OWpixel::kFogColour);
}

void OWFrameDictionary::Copy(const OWFrameDictionary& other)
{
    // The count is set first, since GetPixelCount below is computed from it.
    muwEntryCount = other.muwEntryCount;
    mpEntries.reset();
    if (other.mpEntries && muwEntryCount > 0) {
        mpEntries = std::make_unique<uint16_t[]>(GetPixelCount());
        std::copy_n(other.mpEntries.get(), GetPixelCount(), mpEntries.get());
    }
    mulCrc = other.mulCrc;
    muwShadowColour = other.muwShadowColour;
    mbNight = other.mbNight;
    mbTovikLaw = other.mbTovikLaw;
    mbFifteen = other.mbFifteen;
    mbFog = other.mbFog;
}

bool OWFrameDictionary::InitializeEntriesFromFile(uint16_t entries, ZEFile& file)
{
    muwEntryCount = 0;
    mpEntries.reset();
    const size_t count = static_cast<size_t>(entries) * kPixelsPerEntry;
    const size_t bytes = count * sizeof(uint16_t);
    // At most 65535 entries of 8 bytes are asked for, 524280 bytes, so the cast to int cannot
    // overflow.
    if (file.GetSize() - file.GetPosition() < static_cast<int>(bytes))
        return false;
    std::unique_ptr<uint8_t[]> raw = std::make_unique<uint8_t[]>(bytes);
    if (bytes > 0 && file.Serialize(raw.get(), static_cast<int>(bytes)) != ZEFile::kNoError)
        return false;
    // The checksum is taken over the raw bytes, before the alias is replaced or the depth
    // converted, so the same file data gives the same value on either kind of screen.
    mulCrc = static_cast<uint32_t>(crc32(0L, raw.get(), static_cast<uInt>(bytes)));
    if (count > 0) {
        mpEntries = std::make_unique<uint16_t[]>(count);
        for (size_t i = 0; i < count; ++i) {
            // Values are stored low byte first: C0 then 07 gives 0x07C0.
            const uint16_t v = static_cast<uint16_t>(raw[2 * i] | (raw[2 * i + 1] << 8));
            mpEntries[i] = v == OWpixel::kTransparentAlias ? OWpixel::kTransparent : v;
        }
    }
    // Set only once the entries are in place, so a failed read leaves a count of zero;
    // ConvertToFifteen needs it to know how many pixels to convert.
    muwEntryCount = entries;
    if (ScreenIsFifteen())
        ConvertToFifteen();
    return true;
}

void OWFrameDictionary::SetEntries(const uint16_t* pixels, uint16_t entries)
{
    // The source must hold four pixels per entry. They are taken as they are, without the alias
    // replacement or depth conversion done for a file.
    muwEntryCount = entries;
    mpEntries.reset();
    if (entries > 0) {
        mpEntries = std::make_unique<uint16_t[]>(GetPixelCount());
        std::copy_n(pixels, GetPixelCount(), mpEntries.get());
    }
}

void OWFrameDictionary::ApplyTovikLaw(uint16_t shadowColour)
{
    // With an unchanged colour the loop would push each shadow pixel on to the next value, so it
    // is skipped.
    if (shadowColour != muwShadowColour) {
        for (size_t i = 0; i < GetPixelCount(); ++i) {
            uint16_t& v = mpEntries[i];
            if (v == shadowColour)
                v = static_cast<uint16_t>(shadowColour + 1);
            if (v == muwShadowColour)
                v = shadowColour;
        }
        // The blends leave muwShadowColour alone, so it has to follow the pixels.
        muwShadowColour = shadowColour;
    }
    mbTovikLaw = true;
}

void OWFrameDictionary::ApplyFogEffect(uint16_t percentKept, uint16_t colour)
{
    // A second blend would fade the palette further, so once mbFog is set later calls do nothing,
    // even with another colour.
    if (!mbFog && mpEntries) {
        if (mbFifteen)
            OWBlendPixelsFifteen(mpEntries.get(), GetPixelCount(), percentKept, colour, muwShadowColour);
        else
            OWBlendPixels(mpEntries.get(), GetPixelCount(), percentKept, colour, muwShadowColour);
    }
    mbFog = true;
}

void OWFrameDictionary::ApplyNightEffect(uint16_t percent)
{
    // Darkening twice at 50 percent would leave about a quarter of each channel; the flag prevents
    // it.
    if (!mbNight && mpEntries)
        OWDarkenPixels(mpEntries.get(), GetPixelCount(), percent, muwShadowColour);
    mbNight = true;
}

void OWFrameDictionary::ConvertToFifteen()
{
    // A second pass would shift the channels again: 0x07C0 becomes 0x03E0, and that would become
    // 0x01E0.
    if (!mbFifteen)
        for (size_t i = 0; i < GetPixelCount(); ++i)
            mpEntries[i] = OWToFifteen(mpEntries[i]);
    mbFifteen = true;
}

void OWFrameDictionary::Dump(ZEFile& file) const
{
    char text[8];
    for (size_t i = 0; i < GetPixelCount(); ++i) {
        const int length = std::snprintf(text, sizeof(text), "%04x ", mpEntries[i]);
        file.Serialize(text, length);
        // The second condition ends a last line of fewer than sixteen values.
        if ((i + 1) % kValuesPerDumpLine == 0 || i + 1 == GetPixelCount()) {
            char end[] = "\n";
            file.Serialize(end, 1);
        }
    }
}

bool IsValidVectorFrame(const uint16_t* data, size_t length, uint16_t width, uint16_t height,
                        const OWFrameDictionary& dictionary)
{
    // OWUncompressVectorFrame writes whole entries, so a width of 6 would put 8 pixels in a row.
    if (width % OWFrameDictionary::kPixelsPerEntry != 0)
        return false;
    const size_t count = static_cast<size_t>(width / OWFrameDictionary::kPixelsPerEntry) * height;
    if (count * sizeof(uint16_t) > length)
        return false;
    return std::all_of(data, data + count, [&](uint16_t index) { return index < dictionary.muwEntryCount; });
}

void OWUncompressVectorFrame(const uint16_t* data, uint16_t* destination, uint32_t rowGap, uint16_t width,
                             uint16_t height, const OWFrameDictionary& dictionary)
{
    const uint32_t gapPixels = (rowGap & ~1u) / 2;
    for (uint32_t y = 0; y < height; ++y) {
        // One index gives four pixels, so a row 64 wide reads 16 indexes. Transparent pixels are
        // copied like the rest.
        for (uint32_t x = 0; x < width; x += OWFrameDictionary::kPixelsPerEntry) {
            std::memcpy(destination, dictionary.GetEntry(*data++),
                        OWFrameDictionary::kPixelsPerEntry * sizeof(uint16_t));
            destination += OWFrameDictionary::kPixelsPerEntry;
        }
        destination += gapPixels;
    }
}

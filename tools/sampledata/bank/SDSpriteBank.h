// Builds the sprite bank: the frame data file "tarlenkestrow.bks" and its index "tarlenkestrow.dic".
// An RLE frame is stored row by row as the span between its first and last opaque pixel (the form that
// the game decodes and can draw as an outline); the transparent colour 0x07C0 stays inside a span, and
// the shadow marker 0x001F is kept as it is. A vector frame is a row of indexes into a dictionary of
// four-pixel groups. Frames are placed one after the other at even positions; a frame drawn twice is
// stored once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

class ZEPicture;

// A frame as the bank stores it, and where its picture lay on the canvas it was cut from.
struct SDBankFrame
{
    uint16_t muwWidth = 0;
    uint16_t muwHeight = 0;
    int16_t mswLeft = 0;
    int16_t mswTop = 0;
    uint16_t muwDictionary = 0xFFFF;   // the dictionary slot of a vector frame
    std::vector<uint16_t> mData;
};

class SDSpriteBank
{
public:
    // The stamp that the index carries and every sprite script must repeat.
    static constexpr uint32_t kStamp = 0x4B540002;
    static constexpr uint16_t kNoDictionary = 0xFFFF;
    static constexpr uint16_t kGroupWidth = 4;   // pixels per entry of a dictionary

    // The whole picture as an RLE frame.
    static SDBankFrame Encode(const ZEPicture& picture);
    // The part of the picture that holds a pixel other than the transparent colour, as an RLE frame
    // with its place; a picture without one becomes a frame of one transparent pixel, which the game
    // takes for an empty frame.
    static SDBankFrame EncodeCropped(const ZEPicture& picture);

    // Encodes a 5-6-5 picture, whole, as the next frame; answers its bank index.
    uint32_t AddFrame(const ZEPicture& picture) { return Add(Encode(picture)); }
    // Answers the bank index of the frame, adding it when no frame of the same size and data exists.
    uint32_t Add(const SDBankFrame& frame);

    // A dictionary of groups of four pixels; answers its slot.
    uint16_t AddDictionary(const std::vector<uint16_t>& pixels);
    // A picture whose width is a multiple of four as a vector frame of the dictionary in the slot,
    // which grows by every group it lacks. False when the dictionary would grow past what it can hold.
    bool AddVectorFrame(const ZEPicture& picture, uint16_t slot, uint32_t& frame);

    size_t GetFrameCount() const { return mFrames.size(); }
    const std::vector<uint16_t>& GetFrameData(uint32_t frame) const { return mFrames[frame].mData; }
    const SDBankFrame& GetFrame(uint32_t frame) const { return mFrames[frame]; }
    const std::vector<uint16_t>& GetDictionary(uint16_t slot) const { return mDictionaries[slot]; }
    // Bytes of frame data in all.
    size_t GetDataSize() const;

    // Writes "tarlenkestrow.bks" and "tarlenkestrow.dic" into the data folder. A bank without a frame
    // cannot be mapped by the game, so it is refused.
    bool Write(const std::filesystem::path& data) const;

private:
    static constexpr size_t kLargestDictionary = 16383;

    std::vector<SDBankFrame> mFrames;
    std::map<std::vector<uint16_t>, std::vector<uint32_t>> mByData;
    std::vector<std::vector<uint16_t>> mDictionaries;
};

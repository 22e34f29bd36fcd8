// Builds the sprite bank: the frame data file "tarlenkestrow.bks" and its index "tarlenkestrow.dic".
// Each frame is stored row by row as the span between its first and last opaque pixel (the RLE form
// that the game decodes and can draw as an outline); the transparent colour 0x07C0 stays inside a span,
// and the shadow marker 0x001F is kept as it is. Frames are placed one after the other at even
// positions, and the index names no colour dictionary.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

class ZEPicture;

class SDSpriteBank
{
public:
    // The stamp that the index carries and every sprite script must repeat.
    static constexpr uint32_t kStamp = 0x4B540001;

    // Encodes a 5-6-5 picture, whole, as the next frame; answers its bank index.
    uint32_t AddFrame(const ZEPicture& picture);
    size_t GetFrameCount() const { return mFrames.size(); }
    const std::vector<uint16_t>& GetFrameData(uint32_t frame) const { return mFrames[frame].mData; }

    // Writes "tarlenkestrow.bks" and "tarlenkestrow.dic" into the data folder. A bank without a frame
    // cannot be mapped by the game, so it is refused.
    bool Write(const std::filesystem::path& data) const;

private:
    struct Frame
    {
        uint16_t muwWidth = 0;
        uint16_t muwHeight = 0;
        std::vector<uint16_t> mData;
    };

    std::vector<Frame> mFrames;
};

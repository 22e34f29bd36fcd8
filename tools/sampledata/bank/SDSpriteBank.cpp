#include "sampledata/bank/SDSpriteBank.h"

#include "game/sprites/OWFrameDecoding.h"
#include "sampledata/resources/SDOutputFile.h"
#include "zelibng/graphics/ZEPicture.h"

namespace {

constexpr uint16_t kNoDictionary = 0xFFFF;
constexpr uint16_t kNoDictionarySlots = 0;

}   // namespace

uint32_t SDSpriteBank::AddFrame(const ZEPicture& picture)
{
    Frame& frame = mFrames.emplace_back();
    frame.muwWidth = picture.GetWidth();
    frame.muwHeight = picture.GetHeight();
    for (uint16_t y = 0; y < frame.muwHeight; ++y) {
        int first = -1;
        int last = -1;
        for (uint16_t x = 0; x < frame.muwWidth; ++x)
            if (picture.GetPixel16(x, y) != OWpixel::kTransparent) {
                first = first < 0 ? x : first;
                last = x;
            }
        if (first < 0) {
            frame.mData.insert(frame.mData.end(), {OWpixel::kNoColumn, OWpixel::kNoColumn});
            continue;
        }
        frame.mData.push_back(static_cast<uint16_t>(first));
        frame.mData.push_back(static_cast<uint16_t>(last));
        for (int x = first; x <= last; ++x)
            frame.mData.push_back(picture.GetPixel16(static_cast<uint16_t>(x), y));
    }
    return static_cast<uint32_t>(mFrames.size() - 1);
}

bool SDSpriteBank::Write(const std::filesystem::path& data) const
{
    if (mFrames.empty())
        return false;
    SDOutputFile bank(data / "tarlenkestrow.bks");
    SDOutputFile index(data / "tarlenkestrow.dic");
    index.Put(kStamp);
    index.Put(kNoDictionarySlots);
    index.Put(static_cast<uint32_t>(mFrames.size()));
    uint32_t position = 0;
    for (const Frame& frame : mFrames) {
        const auto length = static_cast<uint32_t>(frame.mData.size() * sizeof(uint16_t));
        index.Put(frame.muwWidth);
        index.Put(frame.muwHeight);
        index.Put(position);
        index.Put(length);
        index.Put(kNoDictionary);
        for (const uint16_t word : frame.mData)
            bank.Put(word);
        position += length;
    }
    const bool bankWritten = bank.Finish();
    return index.Finish() && bankWritten;
}

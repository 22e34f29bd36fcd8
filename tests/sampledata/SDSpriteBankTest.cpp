#include "sampledata/bank/SDSpriteBank.h"

#include "game/sprites/OWFrameDecoding.h"
#include "game/sprites/OWFrameHolder.h"
#include "sampledata/bank/SDWriteSpriteBank.h"
#include "support/TemporaryFolder.h"
#include "zelibng/graphics/ZEPicture.h"

#include <gtest/gtest.h>

namespace {

constexpr uint16_t kLeaf = 0x2A45;
constexpr uint16_t kClear = OWpixel::kTransparent;
constexpr uint16_t kShade = OWpixel::kShadowMarker;

ZEPicture PictureOf(uint16_t width, const std::vector<uint16_t>& pixels)
{
    const auto height = static_cast<uint16_t>(pixels.size() / width);
    ZEPicture picture(width, height, ZEPicturePixel::RGB16);
    for (uint16_t y = 0; y < height; ++y)
        for (uint16_t x = 0; x < width; ++x)
            picture.SetPixel16(x, y, pixels[size_t(y) * width + x]);
    return picture;
}

// The bank written into a folder that is the working folder, where the game looks for "Data".
class SpriteBank : public testing::Test
{
protected:
    SpriteBank()
    {
        mPrevious = std::filesystem::current_path();
        std::filesystem::current_path(mFolder.Path());
    }
    ~SpriteBank() override { std::filesystem::current_path(mPrevious); }

    TemporaryFolder mFolder;
    std::filesystem::path mPrevious;
};

}   // namespace

TEST_F(SpriteBank, TheGameDecodesEveryFrameAsItWasDrawn)
{
    const std::vector<std::vector<uint16_t>> frames = {
        {kClear, kLeaf, kLeaf, kClear,     // a span in the middle
         kClear, kClear, kClear, kClear,   // an empty row
         kLeaf, kClear, kShade, kLeaf},    // a span from edge to edge, with a hole and a shadow
        {kLeaf, kLeaf, kLeaf},             // three pixels in one row
    };
    SDSpriteBank bank;
    for (const auto& pixels : frames)
        bank.AddFrame(PictureOf(pixels.size() == 3 ? 3 : 4, pixels));
    ASSERT_TRUE(bank.Write("Data"));

    OWFrameHolder holder;
    ASSERT_TRUE(holder.InitializeSpriteBank());
    EXPECT_EQ(holder.mulBankStamp, SDSpriteBank::kStamp);
    ASSERT_EQ(holder.mPackedSprites.size(), frames.size());
    for (uint32_t frame = 0; frame < frames.size(); ++frame) {
        const uint16_t width = holder.GetSpriteWidth(frame);
        const uint16_t height = holder.GetSpriteHeight(frame);
        ASSERT_EQ(size_t(width) * height, frames[frame].size()) << frame;
        EXPECT_EQ(holder.GetDictionaryForSprite(frame), nullptr) << "an RLE frame";
        const uint16_t* data = holder.GetPackedData(frame);
        ASSERT_TRUE(IsValidRleFrame(data, holder.mPackedSprites[frame].mulLength, width, height)) << frame;
        std::vector<uint16_t> decoded(frames[frame].size());
        AsmUncompressFrame(data, decoded.data(), 0, width, height, kClear);
        EXPECT_EQ(decoded, frames[frame]) << frame;
    }
}

TEST_F(SpriteBank, TheStartUpBankHoldsADrawableFrame)
{
    EXPECT_FALSE(SDSpriteBank().Write("Data")) << "a bank without a frame cannot be mapped";
    ASSERT_TRUE(SDWriteSpriteBank("Data", nullptr));
    const std::string bank = mFolder.Read("Data/tarlenkestrow.bks");
    const std::string index = mFolder.Read("Data/tarlenkestrow.dic");
    ASSERT_TRUE(SDWriteSpriteBank("Data", nullptr));
    EXPECT_EQ(mFolder.Read("Data/tarlenkestrow.bks"), bank) << "the same bytes on every run";
    EXPECT_EQ(mFolder.Read("Data/tarlenkestrow.dic"), index);

    OWFrameHolder holder;
    ASSERT_TRUE(holder.InitializeSpriteBank());
    ASSERT_GE(holder.mPackedSprites.size(), 1u);
    const uint16_t width = holder.GetSpriteWidth(0);
    const uint16_t height = holder.GetSpriteHeight(0);
    std::vector<uint16_t> decoded(size_t(width) * height);
    AsmUncompressFrame(holder.GetPackedData(0), decoded.data(), 0, width, height, kClear);
    const auto count = [&](uint16_t value) { return std::count(decoded.begin(), decoded.end(), value); };
    EXPECT_GT(count(kShade), 0) << "the tuft casts a shadow";
    EXPECT_GT(long(decoded.size()) - count(kShade) - count(kClear), 10) << "and has blades";
}

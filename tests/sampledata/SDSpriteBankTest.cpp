/*
 * Builds small sprite banks from pictures given pixel by pixel, writes them to "Data" and reads
 * them back through OWFrameHolder, so that the writer and the game's own loader and decoders are
 * checked against each other. The fixture first makes a temporary folder the working folder, since
 * both sides use relative paths. Frames go through the run-length path or, with a dictionary slot,
 * through the vector path.
 */
#include "sampledata/bank/SDSpriteBank.h"

#include "game/sprites/OWFrameDecoding.h"
#include "game/sprites/OWFrameDictionary.h"
#include "game/sprites/OWFrameHolder.h"
#include "support/TemporaryFolder.h"
#include "zelibng/graphics/ZEPicture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr uint16_t kLeaf = 0x2A45;
constexpr uint16_t kClear = OWpixel::kTransparent;
constexpr uint16_t kShade = OWpixel::kShadowMarker;

// The height follows from the pixel count, so 12 pixels at width 4 give 3 rows. The width must not
// be zero, and pixels beyond the last full row are dropped.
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
        // The old path is read before the switch. The destructor body goes back to it before
        // mFolder is destroyed, so the process has left the folder by then.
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
    // The count of three picks out the second picture, which becomes 3 x 1; the first becomes 4 x
    // 3. Its visible pixels touch all four edges, so cutting it to them would not change its size.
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
        // Validity is asserted before decoding, because the decoder is given no length to stop at.
        ASSERT_TRUE(IsValidRleFrame(data, holder.mPackedSprites[frame].mulLength, width, height)) << frame;
        std::vector<uint16_t> decoded(frames[frame].size());
        AsmUncompressFrame(data, decoded.data(), 0, width, height, kClear);
        EXPECT_EQ(decoded, frames[frame]) << frame;
    }
}

TEST_F(SpriteBank, FramesAreCutToWhatTheyShowAndStoredOnce)
{
    // A 6 x 4 picture whose only opaque pixels lie in a 2 x 2 box at (3, 1).
    std::vector<uint16_t> pixels(24, kClear);
    pixels[1 * 6 + 3] = kLeaf;
    // The shadow counts as visible: without it the box would shrink to the single leaf pixel at
    // (3, 1).
    pixels[2 * 6 + 4] = kShade;
    const SDBankFrame cut = SDSpriteBank::EncodeCropped(PictureOf(6, pixels));
    EXPECT_EQ(cut.mswLeft, 3);
    EXPECT_EQ(cut.mswTop, 1);
    EXPECT_EQ(cut.muwWidth, 2);
    EXPECT_EQ(cut.muwHeight, 2);
    const SDBankFrame empty = SDSpriteBank::EncodeCropped(PictureOf(6, std::vector<uint16_t>(24, kClear)));
    EXPECT_EQ(empty.muwWidth, 1) << "an empty picture is the frame the game takes for empty";
    EXPECT_EQ(empty.muwHeight, 1);

    EXPECT_FALSE(SDSpriteBank().Write("Data")) << "a bank without a frame cannot be mapped";
    SDSpriteBank bank;
    const uint32_t first = bank.Add(cut);
    EXPECT_EQ(bank.Add(cut), first) << "the same frame twice";
    EXPECT_NE(bank.Add(empty), first);
    ASSERT_TRUE(bank.Write("Data"));
    OWFrameHolder holder;
    ASSERT_TRUE(holder.InitializeSpriteBank());
    // Three calls of Add leave two frames, as the repeated one got the index of the first.
    ASSERT_EQ(holder.mPackedSprites.size(), 2u);
    std::vector<uint16_t> decoded(4);
    AsmUncompressFrame(holder.GetPackedData(first), decoded.data(), 0, 2, 2, kClear);
    // The leaf moves from (3, 1) to (0, 0) and the shadow from (4, 2) to (1, 1), which is index 1
    // * 2 + 1 = 3.
    EXPECT_EQ(decoded, (std::vector<uint16_t>{kLeaf, kClear, kClear, kShade}));
}

TEST_F(SpriteBank, VectorFramesShareOneDictionary)
{
    const std::vector<uint16_t> a = {kLeaf, kLeaf, kClear, kClear, 0x1234, 0x1234, 0x1234, 0x1234};
    // Both pictures hold the same two rows of four pixels in opposite order: four groups in all,
    // two of them distinct.
    const std::vector<uint16_t> b = {0x1234, 0x1234, 0x1234, 0x1234, kLeaf, kLeaf, kClear, kClear};
    SDSpriteBank bank;
    bank.AddFrame(PictureOf(2, {kLeaf, kLeaf}));   // an RLE frame first
    const uint16_t slot = bank.AddDictionary({});
    uint32_t frameA = 0, frameB = 0;
    ASSERT_TRUE(bank.AddVectorFrame(PictureOf(4, a), slot, frameA));
    ASSERT_TRUE(bank.AddVectorFrame(PictureOf(4, b), slot, frameB));
    uint32_t refused = 0;
    EXPECT_FALSE(bank.AddVectorFrame(PictureOf(2, {kLeaf, kLeaf}), slot, refused))
        << "width not a multiple of 4";
    ASSERT_TRUE(bank.Write("Data"));

    OWFrameHolder holder;
    ASSERT_TRUE(holder.InitializeSpriteBank());
    // The refused picture left no frame behind: one RLE frame and two vector frames remain.
    ASSERT_EQ(holder.mPackedSprites.size(), 3u);
    EXPECT_EQ(holder.GetDictionaryForSprite(0), nullptr);
    const OWFrameDictionary* dictionary = holder.GetDictionaryForSprite(frameA);
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(dictionary, holder.GetDictionaryForSprite(frameB));
    EXPECT_EQ(dictionary->muwEntryCount, 2) << "each group of four pixels is stored once";
    for (const auto& [frame, expected] : {std::pair{frameA, a}, std::pair{frameB, b}}) {
        std::vector<uint16_t> decoded(expected.size());
        holder.UncompressVectorFrame(holder.GetPackedData(frame), decoded.data(), 0, 4, 2,
                                     holder.GetDictionnary(frame), OWSpriteVariant::Day);
        EXPECT_EQ(decoded, expected) << frame;
    }
}

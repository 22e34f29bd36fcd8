/*
 * Checks the pixel decoders and converters on small hand-made arrays. A packed row is a first and
 * a last column followed by the pixels of that span, both columns included, or a pair of kNoColumn
 * for an empty row. The tests cover unpacking into a wider buffer, refusing damaged rows, and the
 * colour changes made for shadow, night, fog and 15-bit screens. Values that must survive, such as
 * transparent pixels and keys, are checked next to those that change.
 */
#include "game/sprites/OWFrameDecoding.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
constexpr uint16_t kFill = OWpixel::kTransparent;
constexpr uint16_t kNo = OWpixel::kNoColumn;
// Fills the output beforehand, so a write past the end of a row shows up.
constexpr uint16_t kGuard = 0xBEEF;

// A frame of width 8 and three rows: a span in the middle, an empty row, a span touching both edges.
const std::vector<uint16_t> kFrame = {
    2, 4, 0x1111, 0x2222, 0x001F, kNo, kNo, 0, 7, 1, 2, 3, 4, 5, 6, 7, 0x0123,
};

struct Channels
{
    unsigned r, g, b;
};
// Takes a 5-6-5 pixel apart: 0xFFFF gives 31, 63, 31.
Channels Split(uint16_t v)
{
    return {static_cast<unsigned>(v >> 11), (v >> 5) & 0x3Fu, v & 0x1Fu};
}
}   // namespace

TEST(FrameDecoding, RleRowsDecodeToSpansBetweenFill)
{
    // The size is in bytes: 17 values make 34.
    ASSERT_TRUE(IsValidRleFrame(kFrame.data(), kFrame.size() * 2, 8, 3));
    // Pitch of 10 pixels: the two pixels past each row must stay untouched.
    std::vector<uint16_t> out(30, kGuard);
    // The 4 is the number of bytes to skip after each row: two pixels, the difference between the
    // pitch of 10 and the width of 8.
    AsmUncompressFrame(kFrame.data(), out.data(), 4, 8, 3, kFill);
    const std::vector<uint16_t> expected = {
        kFill, kFill, 0x1111, 0x2222, 0x001F, kFill, kFill, kFill,  kGuard, kGuard,
        kFill, kFill, kFill,  kFill,  kFill,  kFill, kFill, kFill,  kGuard, kGuard,
        1,     2,     3,      4,      5,      6,     7,     0x0123, kGuard, kGuard,
    };
    EXPECT_EQ(out, expected);
}

TEST(FrameDecoding, DecodersDifferInTheCopiedPixel)
{
    const uint16_t shadow = 0x0123;
    std::vector<uint16_t> out(24);
    // Moving 0x0123 to 0x0124 keeps an ordinary pixel from being taken for shadow once the marker
    // 0x001F has become 0x0123.
    AsmUncompressFrameTovikLaw(kFrame.data(), out.data(), 0, 8, 3, kFill, shadow);
    EXPECT_EQ(out[4], shadow) << "marker takes the shadow colour";
    EXPECT_EQ(out[23], shadow + 1) << "a pixel equal to the shadow colour moves off it";
    EXPECT_EQ(out[2], 0x1111);

    AsmUncompressFrameWipeShadow(kFrame.data(), out.data(), 0, 8, 3, kFill, OWpixel::kShadowMarker);
    EXPECT_EQ(out[4], 0);
    EXPECT_EQ(out[3], 0x2222);

    // Pixels in a span become 0x4444 except the key 0x001F; the fill outside the spans is not
    // recoloured.
    AsmUncompressFrameIntoTheShadow(kFrame.data(), out.data(), 0, 8, 3, kFill, 0x001F, 0x4444);
    EXPECT_EQ(out[2], 0x4444);
    EXPECT_EQ(out[4], 0x001F) << "the key stays";
    EXPECT_EQ(out[0], kFill);
}

TEST(FrameDecoding, DamagedRleFramesAreRefused)
{
    // Each case is read as one row of width 8, so the highest column is 7. The first case holds
    // all nine pixels of columns 0 to 8 and fails on the width alone; the third needs four pixels
    // and has two.
    const struct
    {
        const char* what;
        std::vector<uint16_t> data;
    } cases[] = {
        {"last past the width", {0, 8, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"first after last", {5, 3, 1, 2, 3}},
        {"span cut short", {0, 3, 1, 2}},
        {"row header missing", {}},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(IsValidRleFrame(c.data.data(), c.data.size() * 2, 8, 1)) << c.what;
    const std::vector<uint16_t> empty = {kNo, kNo};
    EXPECT_TRUE(IsValidRleFrame(empty.data(), 4, 8, 1));
}

TEST(FrameDecoding, NightAndFogBlendsOfWhiteAndBlack)
{
    const uint16_t night = 0x00E7;   // (0, 30, 60) on a 16-bit screen
    const struct
    {
        const char* what;
        uint16_t pixel, percent, colour;
        Channels expected;
    } cases[] = {
        {"night white", 0xFFFF, OWpixel::kNightPercent, night, {15, 34, 18}},
        {"fog white", 0xFFFF, OWpixel::kFogPercent, OWpixel::kFogColour, {30, 60, 30}},
        {"fog black", 0x0000, OWpixel::kFogPercent, OWpixel::kFogColour, {12, 24, 12}},
        {"night black", 0x0000, OWpixel::kNightPercent, night, {0, 2, 3}},
    };
    for (const auto& c : cases) {
        uint16_t v = c.pixel;
        // The last argument is a key that the blend leaves alone, as the pair of kept pixels below
        // shows.
        OWBlendPixels(&v, 1, c.percent, c.colour, 0x0841);
        const Channels got = Split(v);
        EXPECT_EQ(got.r, c.expected.r) << c.what;
        EXPECT_EQ(got.g, c.expected.g) << c.what;
        EXPECT_EQ(got.b, c.expected.b) << c.what;
    }
    uint16_t kept[] = {OWpixel::kTransparent, 0x0841};
    OWBlendPixels(kept, 2, OWpixel::kFogPercent, OWpixel::kFogColour, 0x0841);
    EXPECT_EQ(kept[0], OWpixel::kTransparent);
    EXPECT_EQ(kept[1], 0x0841);
}

TEST(FrameDecoding, ConversionsAndPackedShadowLaw)
{
    uint16_t rect[] = {OWpixel::kTransparent, 0xFFFF, 0x1234, 0x0000};
    OWConvertToFifteen(rect, 2, 2, 4, 0x1234);
    EXPECT_EQ(rect[0], OWpixel::kTransparentFifteen);
    EXPECT_EQ(rect[1], 0x7FFF);
    EXPECT_EQ(rect[2], 0x1234) << "key untouched";
    OWConvertToSixteen(rect, 2, 1, 4, 0x7FFF);
    // Green widens from five bits to six with a zero low bit, so it comes back as 62 and not 63.
    // The second pixel is the key of this call and stays in 15-bit form.
    EXPECT_EQ(rect[0], 0x07C0);
    EXPECT_EQ(rect[1], 0x7FFF);

    std::vector<uint16_t> packed = kFrame;
    OWApplyTovikLaw(packed.data(), packed.size() * 2, 0x0123);
    EXPECT_EQ(packed[4], 0x0123);
    EXPECT_EQ(packed[16], 0x0124);
    EXPECT_EQ(packed[2], 0x1111);
    EXPECT_EQ(packed[0], 2) << "row headers are not pixels";
    // The first header, 3 to 1, has no pixels after it. The next header, 0 to 0, starts right
    // behind it and owns the single pixel at index 4.
    uint16_t reversed[] = {3, 1, 0, 0, OWpixel::kShadowMarker};
    OWApplyTovikLaw(reversed, sizeof reversed, 0x0123);
    EXPECT_EQ(reversed[4], 0x0123) << "a row with its bounds reversed is skipped, not the end";
    EXPECT_EQ(reversed[0], 3);

    uint16_t dark[] = {0xFFFF, OWpixel::kTransparent, OWpixel::kShadowMarker};
    OWDarkenPixels(dark, 3, 50, OWpixel::kShadowMarker);
    // Half of 31, 63 and 31, rounded down.
    EXPECT_EQ(dark[0], (15 << 11) | (31 << 5) | 15);
    EXPECT_EQ(dark[1], OWpixel::kTransparent);
    EXPECT_EQ(dark[2], OWpixel::kShadowMarker);
}

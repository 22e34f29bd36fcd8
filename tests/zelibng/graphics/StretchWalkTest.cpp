// The two stretch walks: the float walk of the portable stretchers (first source pixel of a
// destination pixel wins, runs and rows repeated) and the fixed walks that double or halve.

#include "zelibng/graphics/ZEFastBlitters.h"
#include "zelibng/graphics/ZEStretchBlitters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using namespace ZEBlitters;

// Green 62 of 63 (0x07C0 >> 5 = 62). The constant stretch leaves this value out without being
// given a key, as the test of the fixed green pixel shows.
constexpr std::uint16_t kGreen16 = 0x07C0;
constexpr std::uint16_t kRed16 = 0xF800;   // an alpha picture of full red
constexpr std::uint16_t kOpaqueGreenAlpha16 = 0x07E0;

// A tightly packed 16-bit picture that owns its pixels. At checks no bounds, so a test has to stay
// within width and height itself.
struct Picture
{
    int width, height;
    std::vector<std::uint16_t> pixels;

    Picture(int w, int h, std::uint16_t fill)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill)
    {}
    std::uint16_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    std::uint16_t* Data() { return pixels.data(); }
    // The blitters take pitches in bytes, so a row of 6 pixels gives 12. The multiplication is
    // done in Skip, not in int.
    Skip Pitch() const { return Skip{2} * width; }
};

// Source pixel s starts at destination pixel floor(1.5 * s): 0, 1, 3, 4. The runs are therefore 1,
// 2, 1 and 2 pixels long, which gives the source columns 0 1 1 2 3 3.
TEST(FloatWalk, OneAndAHalfAlternatesOneAndTwoPixels)
{
    Picture source(4, 1, 0), alpha(4, 1, 0xFFFF), destination(6, 1, 0x1111);
    for (int x = 0; x < 4; ++x)
        source.At(x, 0) = static_cast<std::uint16_t>(0x0100 * (x + 1));
    // With alpha 248 of red the blend is not a copy; the positions are what this checks.
    BlitRedAlphaStretching16(source.Data(), destination.Data(), alpha.Data(), 6, 1, source.Pitch(),
                             destination.Pitch(), 1.5f, 1.0f);
    EXPECT_NE(destination.At(0, 0), destination.At(1, 0));
    EXPECT_EQ(destination.At(1, 0), destination.At(2, 0));
    EXPECT_NE(destination.At(2, 0), destination.At(3, 0));
    EXPECT_EQ(destination.At(4, 0), destination.At(5, 0));
}

// Source columns 0 and 1 both fall on destination column 0, and the first one wins, so 0, 2, 4 and
// 6 remain. Each source value carries its own x in red and y in green, so a wrong sample cannot
// pass as the right one.
TEST(FloatWalk, HalfUsesEvenColumnsOfEvenRows)
{
    Picture source(8, 8, 0), alpha(8, 8, 0xFFFF), destination(4, 4, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            source.At(x, y) = static_cast<std::uint16_t>((x << 11) | (y << 5));
    // 256 is the full weight here: the source values must arrive unchanged for the comparison
    // below.
    BlitAlphaConstantStretching16(source.Data(), destination.Data(), 256, 4, 4, source.Pitch(),
                                  destination.Pitch(), 0.5f, 0.5f);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(destination.At(x, y), source.At(2 * x, 2 * y));
}

// Every destination pixel starts with another value, for example 0x3042 at (2, 2) and 0x3863 at
// (3, 2). Equal results in the whole block show that only its first pixel was blended and the
// others repeat it.
TEST(FloatWalk, DoubleBlendsBlocksAgainstTheirFirstPixel)
{
    Picture source(2, 2, 0xFFFF), destination(4, 4, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            destination.At(x, y) = static_cast<std::uint16_t>(x * 0x0821 + y * 0x1000);
    const std::uint16_t corner = destination.At(2, 2);
    BlitAlphaConstantStretching16(source.Data(), destination.Data(), 128, 4, 4, source.Pitch(),
                                  destination.Pitch(), 2.0f, 2.0f);
    const std::uint16_t value = destination.At(2, 2);
    EXPECT_NE(value, corner);
    EXPECT_EQ(destination.At(3, 2), value);
    EXPECT_EQ(destination.At(2, 3), value);
    EXPECT_EQ(destination.At(3, 3), value);
}

// The skipped pixel is two wide, and the second row is made by copying the first, background
// included. So 0x3333 and 0x4444 are lost although no source pixel was drawn over them.
TEST(FloatWalk, ConstantStretchLeavesTheRunOfAFixedGreenPixel)
{
    Picture source(2, 1, 0x1234), destination(4, 2, 0);
    source.At(0, 0) = kGreen16;
    destination.At(0, 0) = 0x1111;
    destination.At(1, 0) = 0x2222;
    destination.At(0, 1) = 0x3333;
    destination.At(1, 1) = 0x4444;
    BlitAlphaConstantStretching16(source.Data(), destination.Data(), 256, 4, 2, source.Pitch(),
                                  destination.Pitch(), 2.0f, 2.0f);
    EXPECT_EQ(destination.At(0, 0), 0x1111);
    EXPECT_EQ(destination.At(1, 0), 0x2222);
    // The row copy brings the first row's pair down over the second row's.
    EXPECT_EQ(destination.At(0, 1), 0x1111);
    EXPECT_EQ(destination.At(1, 1), 0x2222);
    EXPECT_EQ(destination.At(2, 1), 0x1234);
}

TEST(FloatWalk, TransparentStretchByThree)
{
    Picture source(2, 1, 0xFFFF), alpha(2, 1, kOpaqueGreenAlpha16), destination(6, 1, 0);
    destination.At(0, 0) = 0x0841;
    destination.At(1, 0) = 0x1082;
    source.At(1, 0) = 0x0123;   // the key
    BlitGreenAlphaTransparentStretching16(source.Data(), destination.Data(), alpha.Data(), 0x0123, 6, 1,
                                          source.Pitch(), destination.Pitch(), 3.0f, 1.0f);
    // The first pixel of the run is blended against its own background; the other two take its value.
    EXPECT_NE(destination.At(0, 0), 0x0841);
    EXPECT_EQ(destination.At(1, 0), destination.At(0, 0));
    EXPECT_EQ(destination.At(2, 0), destination.At(0, 0));
    // A key pixel leaves its whole run.
    EXPECT_EQ(destination.At(3, 0), 0);
    EXPECT_EQ(destination.At(5, 0), 0);
}

// An odd last column or row is left alone: 7 by 3 becomes 6 by 2, hence the 12 pixels counted. The
// value 128 passed here lets the source through unchanged over black, unlike the constant stretch,
// where 128 blends.
TEST(FixedWalk, DoubleWritesEvenSizesOnly)
{
    Picture source(4, 2, 0x1234), destination(7, 3, 0);
    const std::uint16_t key = 0x0001;
    AsmMMXBlitAlphaKeying16_200(source.Data(), destination.Data(), 7, 3, source.Pitch(), destination.Pitch(),
                                128, key);
    int written = 0;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x)
            written += destination.At(x, y) == 0x1234;
    EXPECT_EQ(written, 12);
    EXPECT_EQ(destination.At(6, 0), 0);
    EXPECT_EQ(destination.At(0, 2), 0);
}

// Only the even places of the alpha picture carry weight, so a sample from an odd column or row
// would leave the pixel black.
TEST(FixedWalk, HalfSamplesSourceAndAlphaAtTwiceTheCoordinates)
{
    Picture source(8, 8, 0xFFFF), alpha(8, 8, 0), destination(4, 4, 0);
    for (int y = 0; y < 8; y += 2)
        for (int x = 0; x < 8; x += 2)
            alpha.At(x, y) = 0x001F;   // blue 31: weight 62 of 64
    AsmMMXBlitBlueAlphaTransparent16_050(source.Data(), destination.Data(), alpha.Data(), 4, 4,
                                         source.Pitch(), destination.Pitch(), alpha.Pitch());
    // White over black at 62 of 64, rounded down: 31 * 62 / 64 = 30 for red and blue, 63 * 62 / 64
    // = 61 for green.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(destination.At(x, y), (30 << 11) | (61 << 5) | 30);
}

// A refused stretch still returns true and writes nothing, so the return value does not tell a
// caller whether anything was drawn. Two unequal factors are refused as well as an equal pair of
// 1.5.
TEST(FixedWalk, WrappersRefuseOtherFactors)
{
    Picture source(4, 4, 0xFFFF), alpha(4, 4, kRed16), destination(8, 8, 0);
    EXPECT_TRUE(BlitRedAlphaTransparentStretching16(source.Data(), destination.Data(), alpha.Data(), 0, 8, 8,
                                                    source.Pitch(), destination.Pitch(), 2.0f, 0.5f));
    EXPECT_TRUE(BlitAlphaKeyingStretching16(source.Data(), destination.Data(), 8, 8, source.Pitch(),
                                            destination.Pitch(), 1.5f, 1.5f, 0xFFFF, 0));
    EXPECT_EQ(destination.pixels, std::vector<std::uint16_t>(64, 0));
}

TEST(FixedWalk, InvertedAlphaWithAnotherPointerIsFatalOnlyIn565)
{
    Picture source(2, 1, 0x001F), other(2, 1, 0), destination(2, 1, 0x4444);
    EXPECT_TRUE(
        BlitBlueAlphaInvTransparent15(source.Data(), destination.Data(), other.Data(), 2, 1, 0, 0, 0, 0));
    // EXPECT_EXIT runs the call in a child process, so the exit does not end the test program. It
    // checks both the exit code 1 and the text on stderr.
    EXPECT_EXIT(
        BlitBlueAlphaInvTransparent16(source.Data(), destination.Data(), other.Data(), 2, 1, 0, 0, 0, 0),
        ::testing::ExitedWithCode(1), "This method does not support different alpha & source pointer");
}

}   // namespace

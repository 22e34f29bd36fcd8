/*
 * Checks the pixel arithmetic of the cursor's lens blits: a test paints two 12 x 12 surfaces, runs
 * static ZEThreadedInput calls on them and reads single pixels back. One draw manager serves the
 * whole suite, and the calls take bare surface ids, so ZEThreadedInput::mpHardwareSupport has to
 * point at that manager before the first test runs. The surfaces are made anew for each test, a
 * black source and a target of 0xFFFF, and that white marks the pixels a blit did not write.
 */
#include "SurfacePixels.h"

#include "zelibng/input/ZEThreadedInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr std::uint16_t kSize = 12;

// The components are not masked, so red and blue must stay within 31 and green within 63, or they
// spill into their neighbour. Rgb565(31, 62, 31) is 0xF800 | 0x07C0 | 0x001F = 0xFFDF.
std::uint16_t Rgb565(unsigned r, unsigned g, unsigned b)
{
    return static_cast<std::uint16_t>((r << 11) | (g << 5) | b);
}

// The lens primitives on small surfaces of a 16-bit (5-6-5) screen under the dummy video driver.
class CursorLens : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        spDraw = std::make_unique<ZEDrawManager>(false, false);
        spDraw->OpenScreen(640, 480, 0);
        ZEThreadedInput::mpHardwareSupport = spDraw.get();
    }
    static void TearDownTestSuite()
    {
        // The raw pointer is cleared before its owner is destroyed, so it does not dangle between
        // the two steps.
        ZEThreadedInput::mpHardwareSupport = nullptr;
        spDraw.reset();
    }

    void SetUp() override
    {
        // A fatal failure here skips the test body: the expected values are worked out for 5-6-5
        // pixels and mean nothing at another depth.
        ASSERT_EQ(spDraw->GetBitDepth(), 16);
        mSource = spDraw->CreateSurface(kSize, kSize, 0, false);
        mTarget = spDraw->CreateSurface(kSize, kSize, 0, false);
        Paint(mSource, [](int, int) { return std::uint16_t{0}; });
        Paint(mTarget, [](int, int) { return std::uint16_t{0xFFFF}; });
    }
    void TearDown() override
    {
        spDraw->DeleteSurface(mSource);
        spDraw->DeleteSurface(mTarget);
    }

    static void Paint(std::uint32_t surface, const std::function<std::uint16_t(int, int)>& colour)
    {
        PaintSurface(*spDraw, surface, colour);
    }
    static std::uint16_t Pixel(std::uint32_t surface, int x, int y)
    {
        return SurfacePixel(*spDraw, surface, x, y);
    }

    static inline std::unique_ptr<ZEDrawManager> spDraw;
    std::uint32_t mSource = 0;
    std::uint32_t mTarget = 0;
    // Corners 0 and 12 cover pixels 0 to 11 on both axes.
    const ZEGeoBoundingBox2D mWhole{0.0f, 0.0f, kSize, kSize};
};

// The full colour (31, 60, 19) is scaled by value / 100 and truncated: 50 gives 15, 30 and 9.
// Values above 100 count as 100, so 250 gives the full colour again.
TEST_F(CursorLens, PulseRecoloursOnlyThePureBluePixels)
{
    const struct
    {
        std::uint16_t value;
        std::uint16_t colour;
    } cases[] = {
        {0, 0},
        {100, Rgb565(31, 60, 19)},
        {50, Rgb565(15, 30, 9)},
        {250, Rgb565(31, 60, 19)},
    };
    for (const auto& c : cases) {
        // Repainted for each case because the call recolours the surface in place. Columns 0 to 5
        // hold full blue, 31; the others hold 30, one step off, and must not be taken for it.
        Paint(mSource, [](int x, int) { return std::uint16_t(x < 6 ? 31 : 30); });
        ASSERT_TRUE(ZEThreadedInput::ChangeShadowIntoPulse(mSource, mWhole, c.value));
        EXPECT_EQ(Pixel(mSource, 2, 3), c.colour) << c.value;
        EXPECT_EQ(Pixel(mSource, 8, 3), 30) << c.value;
    }
}

TEST_F(CursorLens, DoublingWritesEachSourcePixelIntoATwoByTwoBlock)
{
    // With x below 16 the value 1 + x + 16 * y is different for each pixel, so a wrong source
    // position cannot go unnoticed. Target pixel (5, 4) comes from source (3 + 2, 3 + 2) and holds
    // 1 + 5 + 80 = 86.
    Paint(mSource, [](int x, int y) { return std::uint16_t(1 + x + 16 * y); });
    ASSERT_TRUE(
        ZEThreadedInput::BlitDouble(mSource, ZEGeoBoundingBox2D(3.0f, 3.0f, 9.0f, 9.0f), mTarget, mWhole));
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            ASSERT_EQ(Pixel(mTarget, x, y), 1 + (3 + x / 2) + 16 * (3 + y / 2)) << x << "," << y;
}

TEST_F(CursorLens, FiltersAverageAlongTheirAxisAndLeaveTheEdges)
{
    // Red steps with the column, blue with the row, green is constant.
    Paint(mSource, [](int x, int y) { return Rgb565(x, 20, y); });
    const std::uint16_t* box = gpFilters[6].data();   // 1, 1, 1, 1, 1
    ASSERT_TRUE(ZEThreadedInput::BlitFilterX(mSource, mWhole, mTarget, mWhole, box));
    // Red at column 5 is (3 + 4 + 5 + 6 + 7) / 5 = 5. Five taps reach two pixels to either side,
    // so of 12 columns only 2 to 9 can be written.
    EXPECT_EQ(Pixel(mTarget, 5, 4), Rgb565(5, 20, 4)) << "a straight ramp averages to itself";
    EXPECT_EQ(Pixel(mTarget, 1, 4), 0xFFFF) << "two columns at each end keep the destination";
    EXPECT_EQ(Pixel(mTarget, 10, 4), 0xFFFF);

    // One red column and one blue row, both at 6, show the filter's weights directly. The weights
    // add up to 19, so red becomes 25 * 15 / 19 = 19 at the centre and 25 / 19 = 1 beside it.
    Paint(mSource, [](int x, int y) { return Rgb565(x == 6 ? 25 : 0, 0, y == 6 ? 30 : 0); });
    const std::uint16_t* sharp = gpFilters[0].data();   // 1, 1, 15, 1, 1
    ASSERT_TRUE(ZEThreadedInput::BlitFilterX(mSource, mWhole, mTarget, mWhole, sharp));
    EXPECT_EQ(Pixel(mTarget, 6, 0), Rgb565(25 * 15 / 19, 0, 0));
    EXPECT_EQ(Pixel(mTarget, 5, 0), Rgb565(25 / 19, 0, 0));
    // The X pass has written column 6 in rows 0 and 11, where the Y pass must be seen to leave
    // 0xFFFF, so the target is whitened again.
    Paint(mTarget, [](int, int) { return std::uint16_t{0xFFFF}; });
    ASSERT_TRUE(ZEThreadedInput::BlitFilterY(mSource, mWhole, mTarget, mWhole, sharp));
    EXPECT_EQ(Pixel(mTarget, 0, 6), Rgb565(0, 0, 30 * 15 / 19));
    EXPECT_EQ(Pixel(mTarget, 6, 7), Rgb565(25, 0, 30 / 19)) << "red is not filtered across rows";
    EXPECT_EQ(Pixel(mTarget, 6, 0), 0xFFFF) << "two rows at each end keep the destination";
    EXPECT_EQ(Pixel(mTarget, 6, 11), 0xFFFF);
}

TEST_F(CursorLens, GreenIsFilteredOnItsTopFiveBits)
{
    // Green 63 loses its lowest bit and is averaged as 31, which goes back into six bits as 62.
    Paint(mSource, [](int, int) { return Rgb565(0, 63, 0); });
    ASSERT_TRUE(ZEThreadedInput::BlitFilterX(mSource, mWhole, mTarget, mWhole, gpFilters[3].data()));
    EXPECT_EQ(Pixel(mTarget, 5, 5), Rgb565(0, 62, 0));
}

TEST_F(CursorLens, BlurKeepsAUniformPictureAndItsBorder)
{
    // Green is even here, so dropping its lowest bit would not change it and the comparison can be
    // exact.
    const std::uint16_t grey = Rgb565(12, 40, 7);
    Paint(mSource, [&](int, int) { return grey; });
    const std::uint16_t weights[kFilterTaps] = {1, 2, 4, 2, 1};
    ASSERT_TRUE(ZEThreadedInput::BlitBlur(mSource, mWhole, mTarget, mWhole, weights));
    EXPECT_EQ(Pixel(mTarget, 5, 5), grey);
    EXPECT_EQ(Pixel(mTarget, 1, 5), 0xFFFF);
    EXPECT_EQ(Pixel(mTarget, 5, 1), 0xFFFF);
    const std::uint16_t nothing[kFilterTaps] = {0, 0, 0, 0, 0};
    EXPECT_TRUE(ZEThreadedInput::BlitBlur(mSource, mWhole, mTarget, mWhole, nothing))
        << "weights that sum to zero do not divide by it";
}

// In the first three cases red, green or blue of the frame is low, and just the blurred green of
// 62 is left. Otherwise the channels are multiplied as five-bit values and divided by 4: red 8 * 3
// / 4 = 6, blue 8 * 2 / 4 = 4, green 10 * 10 / 4 = 25, stored as 50. Results above 31 are held at
// 31.
TEST_F(CursorLens, BlindCombinesTheFrameWithTheBlurredPicture)
{
    const struct
    {
        const char* what;
        std::uint16_t frame;
        std::uint16_t blurred;
        std::uint16_t result;
    } cases[] = {
        {"dark frame pixel", 0x2FFF, Rgb565(31, 62, 31), 0x07C0},
        {"little green", Rgb565(31, 4, 31), Rgb565(31, 62, 31), 0x07C0},
        {"little blue", Rgb565(31, 62, 5), Rgb565(31, 62, 31), 0x07C0},
        {"products", Rgb565(8, 20, 8), Rgb565(3, 20, 2), Rgb565(6, 50, 4)},
        {"clamped", Rgb565(31, 62, 31), Rgb565(31, 62, 31), Rgb565(31, 62, 31)},
    };
    for (const auto& c : cases) {
        Paint(mSource, [&](int, int) { return c.frame; });
        // The target is both input and output: it holds the blurred picture and receives the
        // result, so it is painted again for each case.
        Paint(mTarget, [&](int, int) { return c.blurred; });
        ASSERT_TRUE(ZEThreadedInput::BlitBlind(mSource, mWhole, mTarget, mWhole));
        EXPECT_EQ(Pixel(mTarget, 4, 4), c.result) << c.what;
    }
}

TEST_F(CursorLens, BoxesLargerThanTheSurfacesStayInside)
{
    // The box overhangs the surfaces on all four sides. The calls must still succeed, which means
    // they cut it down rather than refuse it.
    const ZEGeoBoundingBox2D huge(-5.0f, -5.0f, 100.0f, 100.0f);
    const std::uint16_t* weights = gpFilters[2].data();
    EXPECT_TRUE(ZEThreadedInput::BlitDouble(mSource, huge, mTarget, huge));
    EXPECT_TRUE(ZEThreadedInput::BlitFilterX(mSource, huge, mTarget, huge, weights));
    EXPECT_TRUE(ZEThreadedInput::BlitFilterY(mSource, huge, mTarget, huge, weights));
    EXPECT_TRUE(ZEThreadedInput::BlitBlur(mSource, huge, mTarget, huge, weights));
    EXPECT_TRUE(ZEThreadedInput::BlitBlind(mSource, huge, mTarget, huge));
    EXPECT_TRUE(ZEThreadedInput::ChangeShadowIntoPulse(mTarget, huge, 100));
}

TEST_F(CursorLens, AMissingSurfaceLeavesTheDestinationAlone)
{
    constexpr std::uint32_t kMissing = 999;
    EXPECT_FALSE(ZEThreadedInput::BlitDouble(kMissing, mWhole, mTarget, mWhole));
    EXPECT_FALSE(ZEThreadedInput::BlitFilterX(kMissing, mWhole, mTarget, mWhole, gpFilters[0].data()));
    // Here the destination is the missing one, so both ends of a blit are covered.
    EXPECT_FALSE(ZEThreadedInput::BlitFilterY(mSource, mWhole, kMissing, mWhole, gpFilters[0].data()));
    EXPECT_FALSE(ZEThreadedInput::BlitBlur(kMissing, mWhole, mTarget, mWhole, gpFilters[0].data()));
    EXPECT_FALSE(ZEThreadedInput::BlitBlind(kMissing, mWhole, mTarget, mWhole));
    EXPECT_FALSE(ZEThreadedInput::ChangeShadowIntoPulse(kMissing, mWhole, 50));
    // One pixel checked at the end speaks for all the refused calls that were given mTarget.
    EXPECT_EQ(Pixel(mTarget, 0, 0), 0xFFFF);
}

}   // namespace

/*
 * Draws software cursors over a known screen pattern and finds what they changed by comparing
 * every pixel with that pattern. The cursors come from a resource file written into a temporary
 * folder, which is read once for the suite together with the one screen. ZEThreadedInput keeps its
 * state in static members, so SetUp puts them back before each test. There are two ways to draw:
 * Refresh(false) draws over the frame, while PushMouseBackground draws after saving what lies
 * below and PopMouseBackground puts it back.
 */
#include "CursorResourceFile.h"
#include "SurfacePixels.h"
#include "support/TemporaryFolder.h"
#include "support/ZEEventDriver.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/input/ZEThreadedInput.h"
#include "zelibng/resources/ZEResourceManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr std::uint16_t kRed = 0xF800;
constexpr std::uint16_t kWhite = 0xFFFF;
constexpr std::uint16_t kGreen = 0x07C0;   // transparent
constexpr std::uint16_t kBlue = 31;        // shadow or lens area
constexpr std::uint16_t kMarker = 0x1234;

// The numbers under which the cursors are stored in the file. kMissing is never added to it, which
// gives the case of a cursor without pictures.
enum CursorId : std::int32_t
{
    kPlain = 100,
    kShadow,
    kBlur,
    kSniper,
    kLarge,
    kSlow,
    kMissing = 999,
};

// Green takes six bits and the other two five. Nothing is masked, so a value that is too large
// would spill into the next colour.
std::uint16_t Rgb565(unsigned r, unsigned g, unsigned b)
{
    return static_cast<std::uint16_t>((r << 11) | (g << 5) | b);
}

// A screen pattern in which no two neighbours are equal and no pixel is a key colour.
std::uint16_t Pattern(int x, int y)
{
    // The values run from 0x4001 to 0x4FFD and are odd. That keeps them apart from the cursor
    // colours above, so a drawn pixel cannot be mistaken for an untouched one. A step right adds 7
    // and a step down 13 before the mask, so neighbours differ.
    return static_cast<std::uint16_t>(0x4000 + ((x * 7 + y * 13) & 0x3FF) * 4 + 1);
}

// The software cursor on a 640 x 480 screen of the dummy video driver, with a few cursors in a resource
// file of the test's own.
class SoftwareCursor : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        spDraw = std::make_unique<ZEDrawManager>(false, false);
        spDraw->OpenScreen(640, 480, 0);
        spResources = std::make_unique<ZEResourceManager>();
        spFolder = std::make_unique<TemporaryFolder>();

        CursorResourceFile file;
        const auto plain = [](int x, int y) { return x == 0 && y == 0 ? kMarker : kRed; };
        // The fields are id, kind, hot spot x and y, frame length, width, height and frames. The
        // two frames differ in colour, so an unwanted step of the animation would show.
        file.Add({kPlain, 1, 2, 3, 0, 10, 10, {plain, [](int, int) { return kWhite; }}});
        // Left half shadow, right half white, the bottom row transparent.
        const auto shadow = [](int x, int y) { return y == 7 ? kGreen : x < 4 ? kBlue : kWhite; };
        file.Add({kShadow, 2, 0, 0, 0, 8, 8, {shadow}});
        // The two left columns are transparent, then the lens area takes the rows 0 to 4 and white
        // the rest.
        const auto lens = [](int x, int y) { return x < 2 ? kGreen : y < 5 ? kBlue : kWhite; };
        file.Add({kBlur, 3, 0, 0, 0, 20, 20, {lens, lens}});
        file.Add({kSniper, 4, 10, 10, 0, 20, 20, {lens}});
        file.Add({kLarge, 2, 0, 0, 0, 70, 70, {[](int, int) { return kWhite; }}});
        // A frame length of 2 means 2 * 25 = 50 ms for each of the three frames.
        file.Add({kSlow, 1, 0, 0, 2, 4, 4, {plain, plain, plain}});
        spFolder->Write("cursors.res", file.Bytes());
        ASSERT_TRUE(spResources->AttachResourceFile(*spFolder / "cursors.res"));
    }
    static void TearDownTestSuite()
    {
        // The resource manager goes before the folder that holds its attached file.
        spResources.reset();
        spDraw.reset();
        spFolder.reset();
    }

    void SetUp() override
    {
        // These members are static and would carry the last test's cursor, pulse and focus into
        // the next one, so they are reset before the new object is made.
        ZEThreadedInput::muwCurrentCursor = 0;
        ZEThreadedInput::mbMouseEnabled = true;
        ZEThreadedInput::mbMouseLocked = false;
        ZEThreadedInput::mbPulseMode = false;
        ZEThreadedInput::muwValue = 0;
        ZEThreadedInput::mbDirection = true;
        ZEThreadedInput::mulFilter = 0;
        ZEThreadedInput::mbDestFilterValid = false;
        ZEThreadedInput::mpBlurVector = nullptr;
        ZEThreadedInput::mpointSniperLast = ZEGeoPoint2D();
        mpCursor = std::make_unique<ZEThreadedInput>();
        ZEThreadedInput::AttachToDisplay(ZEDrawManager::kScreen);
        ZEThreadedInput::Create(ZEGeoPoint2D(100.0f, 100.0f), ZEGeoVector2D());
        ASSERT_TRUE(mpCursor->BuildSurfaces());
        // The screen is painted last, so that nothing done during the set-up counts as a trace.
        PaintScreen();
    }
    void TearDown() override { mpCursor.reset(); }

    static void PaintScreen() { PaintSurface(*spDraw, ZEDrawManager::kScreen, Pattern); }
    static std::uint16_t Pixel(std::uint32_t surface, int x, int y)
    {
        return SurfacePixel(*spDraw, surface, x, y);
    }
    static std::uint16_t ScreenPixel(int x, int y) { return Pixel(ZEDrawManager::kScreen, x, y); }
    // The number of screen pixels that differ from the pattern.
    static int Traces()
    {
        // Each pixel locks and releases the surface, 307200 times for one count, so this is slow
        // in a loop.
        int traces = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                traces += ScreenPixel(x, y) != Pattern(x, y) ? 1 : 0;
        return traces;
    }

    static inline std::unique_ptr<ZEDrawManager> spDraw;
    static inline std::unique_ptr<ZEResourceManager> spResources;
    static inline std::unique_ptr<TemporaryFolder> spFolder;
    std::unique_ptr<ZEThreadedInput> mpCursor;
};

// The position is (100, 100) and the hot spot (2, 3), so the picture starts at (98, 97) and its
// last pixel is (107, 106).
TEST_F(SoftwareCursor, APlainCursorIsDrawnAtItsHotSpot)
{
    ZEThreadedInput::SetCursor(kPlain, false);
    EXPECT_EQ(ZEThreadedInput::mvectorHotSpot.x, 2.0f);
    EXPECT_EQ(ZEThreadedInput::mvectorHotSpot.y, 3.0f);
    EXPECT_EQ(ZEThreadedInput::GetWidth(), 10);
    EXPECT_TRUE(ZEThreadedInput::Refresh(true));
    EXPECT_EQ(Traces(), 0) << "the pump's refresh never draws";

    EXPECT_TRUE(ZEThreadedInput::Refresh(false));
    EXPECT_EQ(ScreenPixel(98, 97), kMarker);
    EXPECT_EQ(ScreenPixel(107, 106), kRed);
    EXPECT_EQ(ScreenPixel(108, 106), Pattern(108, 106));
    EXPECT_EQ(Traces(), 100);
    EXPECT_EQ(Pixel(ZEThreadedInput::mulSaveBuffer, 0, 0), Pattern(98, 97)) << "the background is saved";
}

TEST_F(SoftwareCursor, AtTheBottomRightCornerTheCursorIsClipped)
{
    ZEThreadedInput::SetCursor(kPlain, false);
    ZEEventDriver driver;
    // Move takes a distance, not a place. The position stops at the last pixel of the screen,
    // which puts the picture's corner at (637, 476) and leaves 3 columns by 4 rows, 12 pixels, in
    // view.
    driver.Move(1000, 1000);
    driver.Pump();
    EXPECT_EQ(ZEThreadedInput::mpointPosition, ZEGeoPoint2D(639.0f, 479.0f));
    EXPECT_TRUE(ZEThreadedInput::Refresh(false));
    EXPECT_EQ(ScreenPixel(637, 476), kMarker);
    EXPECT_EQ(ScreenPixel(639, 479), kRed);
    EXPECT_EQ(Traces(), 12);
}

TEST_F(SoftwareCursor, TheMenuCursorLeavesNoTraceWhenItMoves)
{
    ZEThreadedInput::SetCursor(kPlain, true);
    ZEEventDriver driver;
    const struct
    {
        // The large distances drive the cursor into two opposite corners. At (0, 0) the picture
        // would start at (-2, -3), so saving and restoring are also checked with the top and left
        // cut off.
        int dx, dy;
    } moves[] = {{5, 0}, {3, 4}, {-40, 17}, {1000, 1000}, {-3, -2}, {-2000, -2000}, {7, 7}};
    for (const auto& move : moves) {
        driver.Move(move.dx, move.dy);
        driver.Pump();
        const ZEGeoPoint2D at = ZEThreadedInput::mpointPosition;
        mpCursor->PushMouseBackground();
        EXPECT_GT(Traces(), 0) << at.x << "," << at.y;
        spDraw->Flip();
        mpCursor->PopMouseBackground(false);
        EXPECT_EQ(Traces(), 0) << at.x << "," << at.y;
    }
}

TEST_F(SoftwareCursor, TheMenuCursorDarkensUnderItsShadow)
{
    ZEThreadedInput::SetCursor(kShadow, false);
    // Unlike Refresh, PushMouseBackground draws even with the mouse disabled.
    ZEThreadedInput::SetMouseEnabled(false);
    mpCursor->PushMouseBackground();
    EXPECT_EQ(ScreenPixel(105, 101), kWhite);
    EXPECT_EQ(ScreenPixel(100, 107), Pattern(100, 107)) << "transparent pixels are left out";
    const std::uint16_t under = ScreenPixel(101, 101);
    EXPECT_LT(under >> 11, Pattern(101, 101) >> 11) << "half as bright under the shadow";

    // Clearing drops the saved background without restoring it, so the pop has nothing to put back
    // and the drawn cursor stays.
    mpCursor->ClearBackgroundStack();
    mpCursor->PopMouseBackground(true);
    EXPECT_GT(Traces(), 0) << "nothing to put back after clearing";
}

TEST_F(SoftwareCursor, ADisabledCursorIsNotDrawnOverTheFrame)
{
    ZEThreadedInput::SetCursor(kPlain, true);
    ZEThreadedInput::SetMouseEnabled(false);
    EXPECT_TRUE(ZEThreadedInput::Refresh(false));
    EXPECT_EQ(Traces(), 0);
    EXPECT_EQ(ZEThreadedInput::muwCurrentFrame, 0) << "nor animated";
}

TEST_F(SoftwareCursor, TheShadowCursorTintsTheBackground)
{
    ZEThreadedInput::SetCursor(kShadow, false);
    ASSERT_TRUE(ZEThreadedInput::Refresh(false));
    EXPECT_EQ(ScreenPixel(105, 101), kWhite);
    EXPECT_EQ(ScreenPixel(101, 107), Pattern(101, 107));
    const std::uint16_t shaded = ScreenPixel(101, 101);
    // The blue of the frame only marks where to darken and must not reach the screen itself.
    EXPECT_NE(shaded, kBlue);
    EXPECT_LT(shaded >> 11, Pattern(101, 101) >> 11);
}

TEST_F(SoftwareCursor, PulseModeRunsUpAndDownInTwentyDrawings)
{
    ZEThreadedInput::SetCursor(kShadow, false);
    ZEThreadedInput::mbPulseMode = true;
    std::vector<std::uint16_t> values;
    for (int drawing = 0; drawing < 21; ++drawing) {
        // Read before the drawing, because Refresh uses the value and then moves it by 10.
        const std::uint16_t value = ZEThreadedInput::muwValue;
        values.push_back(value);
        PaintScreen();
        ASSERT_TRUE(ZEThreadedInput::Refresh(false));
        // The tint replaces the background and grows with the value, rounded down: at 50 it is red
        // 15, green 30 and blue 9.
        const std::uint16_t expected = Rgb565(31u * value / 100, 60u * value / 100, 19u * value / 100);
        EXPECT_EQ(ScreenPixel(101, 101), expected) << "value " << value;
        EXPECT_EQ(ScreenPixel(105, 101), kWhite);
    }
    const std::vector<std::uint16_t> expected = {0,  10, 20, 30, 40, 50, 60, 70, 80, 90, 100,
                                                 90, 80, 70, 60, 50, 40, 30, 20, 10, 0};
    EXPECT_EQ(values, expected);
}

TEST_F(SoftwareCursor, TheMagnifierComesIntoFocusAtRest)
{
    ZEThreadedInput::SetCursor(kSniper, false);
    ZEThreadedInput::mpointPosition = ZEGeoPoint2D(200.0f, 200.0f);
    std::vector<std::uint32_t> filters;
    for (int drawing = 0; drawing < 60; ++drawing) {
        ASSERT_TRUE(ZEThreadedInput::Refresh(false));
        // The filter may stay the same over several drawings, so only its changes are kept: up
        // from 6 to 11, then down to 0, where the lens is in focus.
        if (filters.empty() || filters.back() != ZEThreadedInput::mulFilter)
            filters.push_back(ZEThreadedInput::mulFilter);
    }
    const std::vector<std::uint32_t> expected = {6, 7, 8, 9, 10, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    EXPECT_EQ(filters, expected);
    EXPECT_TRUE(ZEThreadedInput::IsSniperFocussed());
    EXPECT_EQ(ScreenPixel(191, 195), Pattern(191, 195)) << "the frame's transparent edge shows the screen";

    ZEThreadedInput::mpointPosition = ZEGeoPoint2D(203.0f, 197.0f);
    ZEThreadedInput::Refresh(false);
    EXPECT_EQ(ZEThreadedInput::mulFilter, 0u) << "three pixels is not a move";
    // This place is only (3, 1) away from the resting place but 4 pixels below the last drawing.
    // It counts as a move, so the distance is taken from the previous drawing, and a slow drift of
    // up to three pixels a time keeps the focus.
    ZEThreadedInput::mpointPosition = ZEGeoPoint2D(203.0f, 201.0f);
    ZEThreadedInput::Refresh(false);
    EXPECT_EQ(ZEThreadedInput::mulFilter, 6u);
    EXPECT_FALSE(ZEThreadedInput::IsSniperFocussed());
}

TEST_F(SoftwareCursor, TheBlurLensNeedsItsWeights)
{
    ZEThreadedInput::SetCursor(kBlur, true);
    // The pause lets the millisecond clock move on, so that the step of the animation does not
    // depend on how fast the test runs.
    SDL_Delay(2);
    ASSERT_TRUE(ZEThreadedInput::Refresh(false));
    EXPECT_EQ(Traces(), 0) << "nothing drawn without weights";
    EXPECT_EQ(Pixel(ZEThreadedInput::mulSaveBuffer, 5, 5), Pattern(105, 105)) << "the background is saved";
    EXPECT_EQ(ZEThreadedInput::muwCurrentFrame, 1) << "a frame of length 0 steps at every drawing";
    SDL_Delay(2);
    ZEThreadedInput::Refresh(false);
    EXPECT_EQ(ZEThreadedInput::muwCurrentFrame, 0) << "and wraps";

    // The weights are only pointed to, and SetUp sets the pointer back to null for the next test.
    ZEThreadedInput::mpBlurVector = gpFilters[4].data();
    ASSERT_TRUE(ZEThreadedInput::Refresh(false));
    EXPECT_GT(Traces(), 0);
    EXPECT_EQ(ScreenPixel(100, 110), Pattern(100, 110)) << "transparent frame pixels show the screen";
    EXPECT_EQ(Pixel(ZEThreadedInput::mulWorkingSurface, 10, 10), 0) << "the work surfaces are cleared";
    EXPECT_EQ(Pixel(ZEThreadedInput::mulWorkingSurface2, 10, 10), 0);
}

TEST_F(SoftwareCursor, PicturesLargerThanTheWorkSurfacesAreCut)
{
    ZEThreadedInput::SetCursor(kLarge, false);
    ASSERT_TRUE(ZEThreadedInput::Refresh(false));
    // The 70 by 70 picture is cut to 55 by 55, so from 100 on the last drawn column and row is
    // 154.
    EXPECT_EQ(ScreenPixel(154, 154), kWhite);
    EXPECT_EQ(ScreenPixel(155, 154), Pattern(155, 154));
    EXPECT_EQ(Traces(), 55 * 55);
    mpCursor->PushMouseBackground();
    mpCursor->PopMouseBackground(false);
}

TEST_F(SoftwareCursor, FramesAdvanceByTheirLength)
{
    ZEThreadedInput::SetCursor(kSlow, true);
    ZEThreadedInput::Refresh(false);
    ZEThreadedInput::Refresh(false);
    EXPECT_EQ(ZEThreadedInput::muwCurrentFrame, 0) << "50 ms per frame";
    // Longer than the 50 ms of one frame but shorter than two, so the next drawing is meant to
    // step once.
    SDL_Delay(60);
    ZEThreadedInput::Refresh(false);
    EXPECT_EQ(ZEThreadedInput::muwCurrentFrame, 1);

    ZEThreadedInput::SetCursor(kSlow, false);
    EXPECT_EQ(ZEThreadedInput::muwCurrentFrame, 1) << "the same cursor keeps its animation";
    EXPECT_FALSE(ZEThreadedInput::mbSelfIncrement);
    SDL_Delay(60);
    ZEThreadedInput::Refresh(false);
    EXPECT_EQ(ZEThreadedInput::muwCurrentFrame, 1) << "no self increment";
    // With self increment off, the progression chooses the frame: 100 gives the last of the three,
    // index 2.
    ZEThreadedInput::SetProgression(100.0f);
    EXPECT_EQ(ZEThreadedInput::muwCurrentFrame, 2);
    ZEThreadedInput::SetCursor(kPlain, true);
    EXPECT_EQ(ZEThreadedInput::muwCurrentFrame, 0);
}

TEST_F(SoftwareCursor, ACursorWithoutPicturesDrawsNothing)
{
    ZEThreadedInput::SetCursor(kMissing, true);
    // A cursor without pictures makes Refresh return false, whereas a disabled cursor gives true
    // although it draws nothing either.
    EXPECT_FALSE(ZEThreadedInput::Refresh(false));
    EXPECT_FALSE(ZEThreadedInput::Refresh(true));
    EXPECT_EQ(ZEThreadedInput::GetWidth(), 0);
    mpCursor->PushMouseBackground();
    mpCursor->PopMouseBackground(false);
    EXPECT_EQ(Traces(), 0);
}

}   // namespace

/*
 * Tests the screen that runs the menu windows: its loop, its stack of window layers, its timers,
 * and the drawing of backgrounds. Scripted windows stand in for real menus. A timer event reaches
 * the window in the top layer, and its callback closes the window, opens another or ends the
 * screen, all from inside the running loop. Without a timer the callbacks would not run and Show
 * would not return, so the loop tests create one first. The background tests instead read single
 * pixels of 16-bit surfaces.
 */
#include "game/menus/OWMenuScreen.h"
#include "game/menus/OWMenuWindow.h"

#include "WidgetResourceFile.h"

#include "support/TemporaryFolder.h"
#include "support/TestScreen.h"
#include "zelibng/graphics/ZEDrawViewport.h"
#include "zelibng/resources/ZEResourceManager.h"
#include "zelibng/ui/ZEUIEvent.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A menu window whose answers to the screen's loop a test writes.
class ScriptedWindow : public OWMenuWindow
{
public:
    explicit ScriptedWindow(OWMenuScreen& screen, float width = 200, float height = 100)
        : OWMenuWindow(nullptr, &screen, false)
    {
        // The window is created at the origin without being shown; a test shows or registers it
        // itself.
        Create(L"scripted", ZEGeoBoundingBox2D(0, 0, width, height), 0);
    }

    void HandleEvent(ZEUIEvent* event) override
    {
        if (event->mKind != ZEUIMsg::Timer)
            return;
        // Recorded before the callback runs, so a callback that looks at the count finds its own
        // event included.
        mTimers.push_back(event->mulTimer);
        // An empty function is allowed: the window then just records its timers.
        if (mOnTimer)
            mOnTimer();
    }
    void HandlePreRefresh() override { ++mulPreRefreshes; }

    std::function<void()> mOnTimer;
    std::vector<uint32_t> mTimers;
    uint32_t mulPreRefreshes = 0;
};

class MenuScreen : public testing::Test
{
protected:
    // The comma expression brings up the test screen before the menu screen is constructed, and
    // still passes 0 as the first argument.
    MenuScreen() : mScreen((TestScreen(), 0), -1, 0, nullptr) {}

    OWMenuScreen mScreen;
};

}   // namespace

TEST_F(MenuScreen, AWindowThatClosesItselfEndsItsShow)
{
    ScriptedWindow window(mScreen);
    // A timer with period 0 is due on every pass, so the callback runs on the first one.
    mScreen.CreateTimer(0);
    window.mOnTimer = [&] { window.Close(); };
    window.Show(true, false);
    EXPECT_EQ(mScreen.GetLayerCount(), 0u);
    EXPECT_FALSE(mScreen.IsWindowDisplayed(&window));
    // The pass that closed the only layer draws its frame without asking a window that is gone.
    EXPECT_EQ(window.mulPreRefreshes, 0u);
    EXPECT_EQ(window.mTimers.size(), 1u);
}

TEST_F(MenuScreen, TheLoopMakesOnePassPerPeriodAndSleepsBetween)
{
    ScriptedWindow window(mScreen);
    mScreen.CreateTimer(0);
    constexpr uint32_t kPasses = 6;
    window.mOnTimer = [&] {
        if (window.mTimers.size() == kPasses)
            window.Close();
    };
    const uint32_t start = SDL_GetTicks();
    window.Show(true, false);
    EXPECT_EQ(window.mTimers.size(), kPasses);
    // Six passes have five gaps between them, hence kPasses - 1 periods. There is no upper bound,
    // because a busy machine may take longer.
    EXPECT_GE(SDL_GetTicks() - start, (kPasses - 1) * OWMenuScreen::kFramePeriodMs);
}

TEST_F(MenuScreen, ANestedWindowDisablesTheLayerBelowUntilItCloses)
{
    ScriptedWindow outer(mScreen);
    ScriptedWindow inner(mScreen);
    mScreen.CreateTimer(0);
    // Both flags start at the opposite of what is expected, so a callback that never runs fails
    // the test.
    bool outerEnabledMeanwhile = true;
    bool outerEnabledAfterwards = false;
    inner.mOnTimer = [&] {
        outerEnabledMeanwhile = outer.IsEnabled() || outer.mbInputActive;
        inner.Close();
    };
    outer.mOnTimer = [&] {
        // This runs a second loop inside the outer window's timer callback and comes back once the
        // inner window has closed. The next line therefore sees the outer layer after it was
        // enabled again.
        inner.Show(true, false);
        outerEnabledAfterwards = outer.IsEnabled() && outer.mbInputActive;
        outer.Close();
    };
    outer.Show(true, false);
    EXPECT_FALSE(outerEnabledMeanwhile);
    EXPECT_TRUE(outerEnabledAfterwards);
    EXPECT_EQ(outer.mTimers.size(), 1u) << "the outer window hears no timer while the inner one is shown";
    EXPECT_FALSE(mScreen.HasEmergencyEnded());
}

TEST_F(MenuScreen, AnEmergencyExitEndsEveryLoopOfTheScreen)
{
    ScriptedWindow outer(mScreen);
    ScriptedWindow inner(mScreen);
    mScreen.CreateTimer(0);
    bool innerReturned = false;
    // Neither window is closed by its callback. The one call has to end the inner loop, let the
    // outer callback finish, and then end the outer loop too.
    inner.mOnTimer = [&] { mScreen.EmergencyExit(); };
    outer.mOnTimer = [&] {
        inner.Show(true, false);
        innerReturned = true;
    };
    outer.Show(true, false);
    EXPECT_TRUE(innerReturned);
    EXPECT_TRUE(mScreen.HasEmergencyEnded());
    EXPECT_EQ(mScreen.GetLayerCount(), 0u);
    EXPECT_FALSE(mScreen.IsWindowDisplayed(&outer));
    EXPECT_FALSE(mScreen.IsWindowDisplayed(&inner));
}

TEST_F(MenuScreen, ClosingAWindowThatDidNotOpenItsLayerRemovesOnlyThatWindow)
{
    ScriptedWindow first(mScreen);
    ScriptedWindow second(mScreen);
    // The flag says whether the window opens a new layer; with false it joins the layer on top.
    mScreen.RegisterWindow(&first, true);
    mScreen.RegisterWindow(&second, false);
    // Registered twice on purpose: a single close has to leave no trace of the window.
    mScreen.RegisterWindow(&second, false);
    mScreen.CloseWindow(&second);
    EXPECT_EQ(mScreen.GetLayerCount(), 1u);
    EXPECT_TRUE(mScreen.IsWindowDisplayed(&first));
    EXPECT_FALSE(mScreen.IsWindowDisplayed(&second));

    mScreen.CloseWindow(&first);
    EXPECT_EQ(mScreen.GetLayerCount(), 0u);
    // With no layer left, closing and dispatching do nothing.
    mScreen.CloseWindow(&first);
    mScreen.HandlePreRefresh();
    EXPECT_EQ(first.mulPreRefreshes, 0u);
}

TEST_F(MenuScreen, TimersFireInCreationOrderOncePerPass)
{
    ScriptedWindow window(mScreen);
    mScreen.RegisterWindow(&window, true);
    const unsigned first = mScreen.CreateTimer(0);
    const unsigned second = mScreen.CreateTimer(0);
    // A minute is far longer than the test runs, so this timer stays out of the list of events
    // below.
    const unsigned slow = mScreen.CreateTimer(60000);
    EXPECT_EQ(first, 0u);
    EXPECT_EQ(second, 1u);
    // Called directly, without the loop, so each call stands for exactly one pass.
    mScreen.RefreshTimers();
    mScreen.RefreshTimers();
    EXPECT_EQ(window.mTimers, (std::vector<uint32_t>{0, 1, 0, 1}));

    // Identifiers keep growing after deletions; an unknown one changes nothing.
    mScreen.DeleteTimer(first);
    mScreen.DeleteTimer(second);
    mScreen.DeleteTimer(slow);
    mScreen.DeleteTimer(42);
    // Identifiers 0, 1 and 2 were handed out before, so the next is 3 although no timer is left.
    EXPECT_EQ(mScreen.CreateTimer(0), 3u);
}

TEST_F(MenuScreen, CentringPutsTheWindowInTheMiddleEvenWhenLargerThanTheScreen)
{
    const struct
    {
        float width{}, height{};
        // The corner is half the difference on the 640 x 480 screen: (640 - 200) / 2 = 220 and
        // (480 - 100) / 2 = 190. A larger window gets a negative corner, and an odd difference
        // keeps its half pixel instead of being rounded.
        ZEGeoPoint2D corner;
    } cases[] = {
        {200, 100, {220, 190}},
        {800, 600, {-80, -60}},
        {641, 481, {-0.5f, -0.5f}},
    };
    for (const auto& c : cases) {
        ScriptedWindow window(mScreen, c.width, c.height);
        mScreen.CenterWindow(&window);
        EXPECT_EQ(window.GetPosition().GetMin(), c.corner) << c.width;
        EXPECT_EQ(window.GetPosition().GetMax().x - window.GetPosition().GetMin().x, c.width);
    }
}

TEST_F(MenuScreen, ColoringGivesEveryPixelTheMenuHue)
{
    ZEDrawManager& draw = TestScreen();
    // The pixel values below are written for 16 bits, so another depth would make them
    // meaningless.
    ASSERT_EQ(draw.GetBitDepth(), 16);
    const uint32_t surface = draw.CreateSurface(4, 1, 0, false);
    // Black stays black; the red, the white and the grey keep their value and take hue 150, and the
    // grey, dimmed less in red than in the others, is no longer grey.
    const struct
    {
        // Read as 5-6-5 fields, red (31, 0, 0) becomes (0, 24, 6) and white (31, 63, 31) becomes
        // (6, 24, 9). The grey (16, 32, 16), with about half the value, becomes (3, 12, 4).
        uint16_t before, after;
    } pixels[] = {{0x0000, 0x0000}, {0xF800, 0x0306}, {0xFFFF, 0x3309}, {0x8410, 0x1984}};
    ZEDrawViewport view;
    ASSERT_TRUE(draw.GetSurfaceViewport(surface, view, 0));
    for (uint16_t x = 0; x < 4; ++x)
        view.mpPixels[x] = pixels[x].before;
    // The viewport is given back before the colouring works on the same surface, and fetched again
    // to read the result.
    draw.ReleaseSurfaceViewport(view);

    ASSERT_TRUE(
        OWMenuScreen::ColorizeSurface(surface, OWMenuScreen::kColorizeHue, OWMenuScreen::kColorizeFactor));
    ASSERT_TRUE(draw.GetSurfaceViewport(surface, view, 0));
    for (uint16_t x = 0; x < 4; ++x)
        EXPECT_EQ(view.GetPixel(x, 0), pixels[x].after) << std::hex << pixels[x].before;
    draw.ReleaseSurfaceViewport(view);
    draw.DeleteSurface(surface);
}

TEST_F(MenuScreen, AFontTheConfigurationLacksIsNull)
{
    EXPECT_EQ(mScreen.GetFont("NoSuchFont"), nullptr);
    // Asked a second time because the first, failed lookup must not change the answer.
    EXPECT_EQ(mScreen.GetFont("NoSuchFont"), nullptr);
}

TEST(MenuScreenBackground, APictureIsCentredOnTheFillAndALargerOneShowsItsMiddle)
{
    ZEDrawManager& draw = TestScreen();
    constexpr int32_t kSmall = 300;
    constexpr int32_t kWide = 301;
    constexpr uint16_t kFill = 0x1234;
    // The wide picture is red but for a band of key colour at each side that a centred cut leaves out.
    WidgetResourceFile file;
    file.AddPicture(kSmall, WidgetPicture::Solid(100, 50, kRed565));
    // Of 960 columns the screen shows 160 to 799, exactly the part between the two holes. A cut
    // that is off by one column would bring the fill into a corner.
    file.AddPicture(kWide,
                    WidgetPicture::Solid(960, 480, kRed565).Hole(0, 0, 160, 480).Hole(800, 0, 960, 480));
    TemporaryFolder folder;
    ASSERT_TRUE(file.Write(folder / "backgrounds.res"));
    ZEResourceManager resources;
    ASSERT_TRUE(resources.AttachResourceFile(folder / "backgrounds.res"));

    // Takes over the surface: it is deleted after the reading, so each call needs a newly created
    // one.
    const auto pixelsOf = [&](uint32_t surface, std::initializer_list<std::pair<uint16_t, uint16_t>> points) {
        std::vector<uint16_t> pixels;
        ZEDrawViewport view;
        EXPECT_TRUE(draw.GetSurfaceViewport(surface, view, 0));
        for (const auto& [x, y] : points)
            pixels.push_back(view.GetPixel(x, y));
        draw.ReleaseSurfaceViewport(view);
        draw.DeleteSurface(surface);
        return pixels;
    };
    EXPECT_EQ(pixelsOf(OWMenuScreen::CreateBkgndTextured(kSmall, kFill),
                       {{269, 214}, {270, 215}, {369, 264}, {370, 265}}),
              (std::vector<uint16_t>{kFill, kRed565, kRed565, kFill}));
    EXPECT_EQ(pixelsOf(OWMenuScreen::CreateBkgndTextured(kWide, kFill), {{0, 0}, {639, 479}, {320, 240}}),
              (std::vector<uint16_t>{kRed565, kRed565, kRed565}));
    EXPECT_EQ(pixelsOf(OWMenuScreen::CreateBkgndTextured(999, kFill), {{0, 0}, {320, 240}}),
              (std::vector<uint16_t>{kFill, kFill}))
        << "a missing picture leaves the fill";
}

namespace {

// Counts the drawing passes that ask it what to redraw.
class ProbedWindow : public ScriptedWindow
{
public:
    using ScriptedWindow::ScriptedWindow;
    ZEUIRefresh* ProbeRefresh(std::uint32_t frame) override
    {
        ++mulProbes;
        // Passing the call on keeps the drawing as it would be without the counter.
        return ScriptedWindow::ProbeRefresh(frame);
    }
    uint32_t mulProbes = 0;
};

}   // namespace

TEST_F(MenuScreen, EveryPassOfTheLoopDrawsAFrameEvenWhenNothingHappens)
{
    ProbedWindow window(mScreen);
    // The period spans several passes in which no event reaches the window, and those are the
    // passes the test is about.
    mScreen.CreateTimer(5 * OWMenuScreen::kFramePeriodMs);
    window.mOnTimer = [&] { window.Close(); };
    window.Show(true, false);
    // Without enough idle passes the count below would prove little. Four prepared passes, for
    // example, have to give 2 + 4 = 6 probes.
    ASSERT_GE(window.mulPreRefreshes, 3u) << "some passes ran before the timer closed the window";
    // The opening restore draws twice; then each pass that asks the window to prepare draws once.
    EXPECT_EQ(window.mulProbes, 2u + window.mulPreRefreshes);
}

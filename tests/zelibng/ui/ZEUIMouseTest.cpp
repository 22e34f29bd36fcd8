/*
 * Checks how the UI mouse turns raw button states and movements into button bits, a clamped
 * position and an animated cursor. The click tests go through Play, which calls InputLoop once per
 * step and reads the bits straight after it, so time is measured in passes and not in seconds. The
 * position and cursor tests open a screen first, then create the mouse and attach it to the
 * display.
 */
#include "zelibng/ui/ZEUIMouse.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEDrawViewport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bits = ZEUIMouseButton;

// Feeds the UI mouse one pass per step: 'L', 'R', 'M' press that button, 'l', 'r', 'm' release it, '.'
// is a pass with nothing new. Answers the button bits of every pass.
std::vector<std::uint16_t> Play(ZEUIMouse& mouse, const std::string& steps)
{
    // One state serves the whole call, so a button stays down until its release letter. A new call
    // starts from a fresh state, while the mouse keeps what earlier calls left in it.
    ZEInputMouseState state;
    std::vector<std::uint16_t> bits;
    for (char step : steps) {
        switch (step) {
        case 'L': state.mbLeft = true; break;
        case 'l': state.mbLeft = false; break;
        case 'R': state.mbRight = true; break;
        case 'r': state.mbRight = false; break;
        case 'M': state.mbMiddle = true; break;
        case 'm': state.mbMiddle = false; break;
        default: break;
        }
        mouse.InputLoop(state);
        bits.push_back(mouse.GetButtons().GetBits());
    }
    return bits;
}

std::string Idle(int passes)
{
    return std::string(static_cast<std::size_t>(passes), '.');
}

TEST(UIMouse, ClicksAndDoubleClicksCountPasses)
{
    // A step's index is its pass. In the first case the releases fall on passes 1, 11 and 16: the
    // second comes 10 after the first and answers 0x008, and the third is single again because a
    // left double click uses up the pair. Right and middle differ: their third release still
    // answers the double bit.
    const struct
    {
        const char* what;
        std::string steps;
        std::vector<std::uint16_t> releases;   // the bits of each release pass, in order
    } cases[] = {
        {"left, again 10 passes later, again 5 after",
         "Ll" + Idle(8) + "Ll" + Idle(3) + "Ll",
         {0x001, 0x008, 0x001}},
        {"left twice, 16 passes apart", "Ll" + Idle(14) + "Ll", {0x001, 0x001}},
        {"right three times within 15 passes", "RrRrRr", {0x002, 0x010, 0x010}},
        {"middle three times within 15 passes", "MmMmMm", {0x004, 0x020, 0x020}},
    };
    for (const auto& c : cases) {
        ZEUIMouse mouse;
        const std::vector<std::uint16_t> bits = Play(mouse, c.steps);
        std::vector<std::uint16_t> releases;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            if (c.steps[i] == 'l' || c.steps[i] == 'r' || c.steps[i] == 'm')
                releases.push_back(bits[i]);
        }
        EXPECT_EQ(releases, c.releases) << c.what;
    }
}

TEST(UIMouse, HeldButtons)
{
    ZEUIMouse mouse;
    const std::vector<std::uint16_t> bits = Play(mouse, "L..R.M..mlr.");
    // Held bits add up: 0x040 for left and 0x080 for right make 0x0C0. The 0x081 is the left
    // release, 0x001, with right still held.
    const std::vector<std::uint16_t> expected = {
        0x040, 0x040, 0x040,          // left held
        0x0C0, 0x0C0,                 // right too
        0x1C0, 0x0C0, 0x0C0,          // middle only in the pass of its press
        0x0C4, 0x081, 0x002, 0x000,   // releases
    };
    EXPECT_EQ(bits, expected);
    EXPECT_TRUE(mouse.GetButtons().IsEmpty());
}

TEST(UIMouse, ThePositionStopsShortOfTheScreensFarEdges)
{
    ZEDrawManager draw(false, false);
    draw.OpenScreen(640, 480, 0);
    ZEUIMouse mouse;
    mouse.Create(ZEGeoPoint2D(630.0f, 470.0f), ZEGeoVector2D());
    mouse.AttachToDisplay(ZEDrawManager::kScreen);
    const struct
    {
        std::int16_t dx, dy;
        float x, y;
    } steps[] = {{3, -4, 633.0f, 466.0f}, {100, 100, 639.0f, 479.0f}, {-1000, -1000, 0.0f, 0.0f}};
    // Each step gets a fresh state, so a movement counts once. From 633, a step of 100 would reach
    // 733, so x stops at 639, the last column of 640.
    for (const auto& step : steps) {
        ZEInputMouseState state;
        state.mswX = step.dx;
        state.mswY = step.dy;
        mouse.InputLoop(state);
        EXPECT_EQ(mouse.GetPosition(), ZEGeoPoint2D(step.x, step.y)) << step.dx << "," << step.dy;
    }
}

TEST(UIMouse, ItsOwnCursorsAnimateByPasses)
{
    ZEDrawManager draw(false, false);
    draw.OpenScreen(640, 480, 0);
    ZEArray<std::uint32_t> frames;
    for (std::uint16_t colour : {std::uint16_t{0xF800}, std::uint16_t{0xFFFF}}) {
        const std::uint32_t surface = draw.CreateSurface(4, 4, 0, false);
        draw.Fill(surface, nullptr, colour, ZEBlitFlags());
        frames.InsertLast(surface);
    }
    ZEArray<std::uint32_t> durations;
    durations.InsertLast(2);
    durations.InsertLast(1);
    ZEUIMouse mouse;
    mouse.AddNormalCursor(frames, durations);
    mouse.Create(ZEGeoPoint2D(50.0f, 60.0f), ZEGeoVector2D(1.0f, 1.0f));
    mouse.AttachToDisplay(ZEDrawManager::kScreen);

    std::vector<std::uint16_t> drawn;
    for (int pass = 0; pass < 4; ++pass) {
        // Clearing the screen first means that a coloured pixel read below was drawn by this pass.
        draw.Fill(ZEDrawManager::kScreen, nullptr, 0, ZEBlitFlags());
        EXPECT_TRUE(mouse.Refresh());
        ZEDrawViewport view;
        ASSERT_TRUE(draw.GetSurfaceViewport(ZEDrawManager::kScreen, view, 0));
        // Position (50, 60) less the hot spot (1, 1) puts the cursor's corner at (49, 59).
        drawn.push_back(view.GetPixel(49, 59));
        EXPECT_EQ(view.GetPixel(48, 59), 0) << "drawn at the position less the hot spot";
        draw.ReleaseSurfaceViewport(view);
    }
    // The first frame lasts two passes and the second one, so the fourth pass wraps round to the
    // first colour.
    const std::vector<std::uint16_t> expected = {0xF800, 0xF800, 0xFFFF, 0xF800};
    EXPECT_EQ(drawn, expected);
    for (std::uint32_t surface : frames)
        draw.DeleteSurface(surface);
}

TEST(UIMouse, ResetForgetsThePendingClick)
{
    ZEUIMouse mouse;
    Play(mouse, "Ll");
    mouse.Reset();
    // The two releases are only two passes apart, so without the reset the second would answer
    // 0x008.
    EXPECT_EQ(Play(mouse, "Ll").back(), 0x001) << "no double click after a reset";
    Play(mouse, "L");
    mouse.Reset();
    EXPECT_EQ(Play(mouse, "l").back(), 0x000) << "the press before the reset is forgotten";
}

}   // namespace

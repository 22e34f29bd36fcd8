/*
 * Checks how menu windows lay out their widgets, keep a background, answer input and take tooltips
 * down, by calling the windows and the UI directly instead of playing a menu. The fixture's screen
 * starts with the background colour kBehind, and tests paint kOnScreen over what is shown, so a
 * single pixel tells which picture a window has left as background. Windows register with that one
 * screen and its UI, so a test that opens them there closes them again.
 */
#include "game/menus/OWMenuWindow.h"
#include "game/menus/OWMenuScreen.h"
#include "game/menus/OWMenuWindowFocus.h"

#include "InertWidget.h"

#include "support/TestScreen.h"
#include "zelibng/graphics/ZEDrawViewport.h"
#include "zelibng/ui/ZEUIInput.h"
#include "zelibng/ui/ZEWidget.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class Window : public OWMenuWindow
{
public:
    Window(OWMenuScreen& screen, bool capture, float width = 640, float height = 480)
        : OWMenuWindow(nullptr, &screen, capture)
    {
        // The box starts at the origin, so the corners expected by the layout cases read the same
        // in the window and on the screen.
        Create(L"window", ZEGeoBoundingBox2D(0, 0, width, height), 0);
    }
};

class MenuWindow : public testing::Test
{
protected:
    // mDraw is declared before mScreen, so TestScreen() runs before the menu screen is built.
    MenuWindow() : mDraw(TestScreen()), mScreen(0, -1, kBehind, nullptr) {}

    // One sample is enough because the tests fill surfaces with a single colour. The viewport is
    // released before returning, as the surface is filled or read again later.
    uint16_t BackgroundPixel()
    {
        ZEDrawViewport view;
        EXPECT_TRUE(mDraw.GetSurfaceViewport(mScreen.GetBackgroundSurface(), view, 0));
        const uint16_t pixel = view.GetPixel(10, 10);
        mDraw.ReleaseSurfaceViewport(view);
        return pixel;
    }

    static constexpr uint16_t kBehind = 0x1234;
    static constexpr uint16_t kOnScreen = 0x4321;

    ZEDrawManager& mDraw;
    OWMenuScreen mScreen;
};

// A button that reports the pointer over it, as the UI root needs to show its tooltip.
class HoveredButton : public InertWidget
{
public:
    // The box runs from (100, 100) to (160, 120), so the pointer position (120, 110) used below
    // falls inside it.
    HoveredButton() : InertWidget(100, 100, 60, 20)
    {
        mbTooltip = true;
        mwsTooltip = L"Buy";
    }
    ZEUIEvent* ProcessInput(const ZEUIInput& input) override
    {
        return mboxWidget.IsInside(input.mpoint) ? Post(ZEUIMsg::Focused) : nullptr;
    }
};

struct Placed
{
    float x, y;
};

// Takes the top left corners in list order; the layout cases compare positions and not sizes.
std::vector<Placed> Corners(const std::vector<std::unique_ptr<InertWidget>>& blocks)
{
    std::vector<Placed> corners;
    corners.reserve(blocks.size());
    for (const auto& block : blocks)
        corners.push_back({block->GetBox().GetMin().x, block->GetBox().GetMin().y});
    return corners;
}

// Exact comparison works here because the expected positions are whole numbers, which a float of
// this size holds exactly.
bool operator==(const Placed& a, const Placed& b)
{
    return a.x == b.x && a.y == b.y;
}

}   // namespace

TEST_F(MenuWindow, LayoutsPlaceRowsAndColumns)
{
    enum class Layout
    {
        Row,
        Column,
        TopRight,
        BottomRight
    };
    // In the centred row, the blocks and gap take 100 + 18 + 100 = 218 of 400, which leaves 91 on
    // each side and puts the second at 91 + 118 = 209. In the column, the narrower block is
    // centred under the first: (200 - 100) / 2 = 50, at height 40 + 30 = 70. Seven blocks at the
    // bottom right take 7 * 40 + 6 * 2 = 292, so the first starts at 480 - 292 = 188.
    const struct
    {
        const char* what;
        Layout layout;
        float windowWidth, windowHeight;
        std::vector<std::pair<float, float>> sizes;
        unsigned gap;
        std::vector<Placed> corners;
    } cases[] = {
        {"a centred row", Layout::Row, 400, 300, {{100, 40}, {100, 40}}, 18, {{91, 0}, {209, 0}}},
        {"a column on the first", Layout::Column, 640, 480, {{200, 40}, {100, 40}}, 30, {{0, 0}, {50, 70}}},
        {"a column at the top right",
         Layout::TopRight,
         640,
         480,
         {{80, 40}, {80, 40}},
         2,
         {{560, 0}, {560, 42}}},
        {"a narrower one keeps the column's left edge",
         Layout::TopRight,
         640,
         480,
         {{80, 40}, {40, 20}},
         2,
         {{560, 0}, {560, 42}}},
        {"seven at the bottom right",
         Layout::BottomRight,
         640,
         480,
         {{80, 40}, {80, 40}, {80, 40}, {80, 40}, {80, 40}, {80, 40}, {80, 40}},
         2,
         {{560, 188}, {560, 230}, {560, 272}, {560, 314}, {560, 356}, {560, 398}, {560, 440}}},
    };
    for (const auto& c : cases) {
        Window window(mScreen, false, c.windowWidth, c.windowHeight);
        // The blocks own the widgets while the list holds plain pointers to them. Through
        // unique_ptr their addresses stay the same when the vector grows.
        std::vector<std::unique_ptr<InertWidget>> blocks;
        ZEList<ZEWidget*> list;
        for (const auto& [width, height] : c.sizes) {
            blocks.push_back(std::make_unique<InertWidget>(0, 0, width, height));
            list.InsertLast(blocks.back().get());
        }
        switch (c.layout) {
        case Layout::Row: window.CenterHorizontally(list, c.gap); break;
        // The result is the lower edge of the column: 40 + 30 + 40 = 110.
        case Layout::Column: EXPECT_EQ(window.AlignOnFirstWidget(list, c.gap), 110u) << c.what; break;
        case Layout::TopRight: window.AlignTopRight(list, c.gap); break;
        case Layout::BottomRight: window.AlignBottomRight(list, c.gap); break;
        }
        EXPECT_TRUE(Corners(blocks) == c.corners) << c.what;
    }
}

TEST_F(MenuWindow, ACapturingWindowKeepsWhatWasShownUntilItIsDisposed)
{
    mDraw.Fill(ZEDrawManager::kScreen, nullptr, kOnScreen, ZEBlitFlags());
    ASSERT_EQ(BackgroundPixel(), kBehind);
    {
        Window plain(mScreen, false);
        EXPECT_EQ(BackgroundPixel(), kBehind) << "without capture the background stays";
    }
    Window window(mScreen, true);
    EXPECT_EQ(BackgroundPixel(), kOnScreen) << "the windows below stay visible as background";
    window.Dispose();
    EXPECT_EQ(BackgroundPixel(), kBehind);

    // The second time there is nothing left to give back.
    mDraw.Fill(mScreen.GetBackgroundSurface(), nullptr, kOnScreen, ZEBlitFlags());
    // The background was just painted by hand, so a second restore would show as kBehind.
    window.Dispose();
    EXPECT_EQ(BackgroundPixel(), kOnScreen);
}

TEST_F(MenuWindow, ADisabledFocusWindowAnswersNothing)
{
    OWMenuWindowFocus window(nullptr, &mScreen, OWFocusManager::GroupOrientation::Vertical, false);
    window.Create(L"focus", ZEGeoBoundingBox2D(0, 0, 100, 100), 0);
    ZEUIKeyboard keyboard(kDoublePressDelayMs);
    ZEUIInput input;
    // The point lies inside the 100 by 100 window and the same input serves all three calls, so
    // only the enabled state can change the answer.
    input.mpoint = ZEGeoPoint2D(50, 50);
    input.mpKeyboard = &keyboard;
    input.mpUI = &mScreen.GetUI();
    EXPECT_NE(window.ProcessInput(input), nullptr) << "the pointer lies in the window";
    OWMenuScreen::DisableWindow(&window);
    EXPECT_EQ(window.ProcessInput(input), nullptr);
    OWMenuScreen::EnableWindow(&window);
    EXPECT_NE(window.ProcessInput(input), nullptr);
}

// A page that opens over a button whose tooltip shows takes the tooltip down: the button lies under the
// page and no longer takes the pointer, so the first input pass over the page forgets the tooltip; a
// capturing page takes it down before it captures the screen, or would keep it in its background while it
// is open.
TEST_F(MenuWindow, APageOpeningOverAButtonTakesItsTooltipDown)
{
    for (const bool capture : {false, true}) {
        Window below(mScreen, false);
        HoveredButton button;
        below.AddWidget(&button);
        mScreen.RegisterWindow(&below, true);
        ZEUI& ui = mScreen.GetUI();
        ui.GetMouse()->SetPosition(ZEGeoPoint2D(120, 110));
        ZEInputMouseState still;
        ZEInputKeyboardState keyboard;
        // The count runs from 0 to the delay plus 1, so the pointer rests for two passes more than
        // the delay; a delay of 3 would give five passes.
        for (uint32_t pass = 0; pass <= ui.mulTooltipDelay + 1; ++pass)
            ui.InputLoop(still, keyboard, false);
        ASSERT_TRUE(ui.IsTooltipShown());

        Window page(mScreen, capture, 200, 100);
        // Only the capturing page is checked this early, since a plain one drops the tooltip in
        // the input pass that follows.
        if (capture) {
            EXPECT_FALSE(ui.IsTooltipShown()) << "gone before the screen is captured";
        }
        mScreen.RegisterWindow(&page, true);
        ui.InputLoop(still, keyboard, false);
        EXPECT_FALSE(ui.IsTooltipShown()) << (capture ? "capturing page" : "plain page");
        mScreen.CloseWindow(&page);
        mScreen.CloseWindow(&below);
        // The button is declared after the window and so destroyed before it; taking it out first
        // keeps the window from holding a pointer to a dead widget.
        below.DeleteWidget(&button);
    }
}

/*
 * Drives a complete UI root with two windows and probe widgets, and checks who gets the input,
 * which events come back and what is drawn again. Pointer tests queue movements and presses in the
 * driver and call Run, which turns the queue into input passes; the driver then holds the events,
 * and the probes count their inputs, refreshes and restores. Double clicks and tooltips are timed
 * in passes, so an extra Run or Idle can change a result. The drawing tests call RefreshLoop or
 * Restore directly.
 */
#include "zelibng/ui/ZEUI.h"
#include "ZEWidgetProbe.h"
#include "support/ZEEventDriver.h"
#include "zelibng/input/ZEThreadedInput.h"
#include "zelibng/ui/ZEFrameWnd.h"

#include <gtest/gtest.h>

namespace {

// Two windows side by side on a 640 x 480 screen, fed with real SDL events through the game's pump.
class UIRoot : public testing::Test
{
protected:
    void SetUp() override
    {
        // The pointer state is static and outlasts a test, so it is set here each time; otherwise
        // one test's moves would carry over into the next.
        ZEThreadedInput::SetTheClippingBox(ZEGeoBoundingBox2D(0.0f, 0.0f, 640.0f, 480.0f));
        // This point lies below both windows and in the gap between them, so no widget is hovered
        // until a test moves the pointer.
        ZEThreadedInput::mpointPosition = ZEGeoPoint2D(320.0f, 400.0f);
        ZEThreadedInput::mbMouseLocked = false;
        mLeft.Create(L"left", ZEGeoBoundingBox2D(0.0f, 0.0f, 300.0f, 300.0f), 1);
        mRight.Create(L"right", ZEGeoBoundingBox2D(340.0f, 0.0f, 640.0f, 300.0f), 2);
        mLeft.AddWidget(&mButton);
        mLeft.AddWidget(&mSlider);
        mRight.AddWidget(&mOther);
        mUI.AddWindow(&mLeft);
        mUI.AddWindow(&mRight);
        mDriver.Attach(mUI);
    }

    void MoveTo(float x, float y)
    {
        // One motion takes one pass, which the tooltip tests include in their counts.
        mDriver.MoveTo(ZEGeoPoint2D(x, y));
        mDriver.Run(mUI);
    }

    ZEEventDriver mDriver;
    ZEUI mUI;
    // The fixture owns the windows and widgets; the root and the windows are given only their
    // addresses.
    ZEFrameWnd mLeft;
    ZEFrameWnd mRight;
    ZEWidgetProbe mButton{ZEGeoBoundingBox2D(10.0f, 10.0f, 110.0f, 40.0f)};
    // The flag makes this the dragging probe: a press on it takes the root's capture.
    ZEWidgetProbe mSlider{ZEGeoBoundingBox2D(10.0f, 100.0f, 210.0f, 120.0f), true};
    ZEWidgetProbe mOther{ZEGeoBoundingBox2D(10.0f, 10.0f, 110.0f, 40.0f)};   // at (350, 10) on the screen
};

TEST_F(UIRoot, TheUIMouseStartsWhereTheCursorIs)
{
    ASSERT_NE(mUI.GetMouse(), nullptr);
    EXPECT_EQ(mUI.GetMouse()->GetPosition(), ZEGeoPoint2D(320.0f, 400.0f));
    MoveTo(50.0f, 20.0f);
    EXPECT_EQ(mUI.GetMouse()->GetPosition(), ZEGeoPoint2D(50.0f, 20.0f));
    EXPECT_EQ(ZEThreadedInput::mpointPosition, ZEGeoPoint2D(50.0f, 20.0f)) << "both pointers agree";
    EXPECT_TRUE(mDriver.Saw(ZEUIMsg::Focused, &mButton));
}

TEST_F(UIRoot, AClickSelectsTheWidgetUnderThePointer)
{
    MoveTo(50.0f, 20.0f);
    mDriver.ClearEvents();
    // The press and the release are handled in separate passes, so one click gives two window
    // records but a single Selected.
    mDriver.Click();
    mDriver.Run(mUI);
    EXPECT_EQ(mDriver.Count(ZEUIMsg::Selected, &mButton), 1u);
    EXPECT_FALSE(mDriver.Saw(ZEUIMsg::Selected, &mOther));
    EXPECT_EQ(mDriver.Count(ZEUIMsg::WindowHit), 2u) << "the left window's record, in both passes";
    for (const ZEEventDriverEvent& event : mDriver.GetEvents()) {
        if (event.mKind == ZEUIMsg::WindowHit) {
            EXPECT_TRUE(event.mpWindow == &mLeft && event.mpWidget == nullptr);
        }
    }

    MoveTo(200.0f, 250.0f);   // over the left window, no widget
    mDriver.ClearEvents();
    mDriver.Click();
    mDriver.Run(mUI);
    EXPECT_FALSE(mDriver.Saw(ZEUIMsg::Selected));
}

TEST_F(UIRoot, ASecondClickWithinFifteenPassesIsADoubleClick)
{
    MoveTo(50.0f, 20.0f);
    mDriver.Click();
    mDriver.Run(mUI);
    // The second release comes 12 passes after the first: ten idle ones, the press and the release
    // itself.
    mDriver.Idle(mUI, 10);
    mDriver.ClearEvents();
    mDriver.Click();
    mDriver.Run(mUI);
    EXPECT_EQ(mDriver.Count(ZEUIMsg::DoubleSelected, &mButton), 1u);
    EXPECT_EQ(mDriver.Count(ZEUIMsg::Selected, &mButton), 0u);

    mDriver.Idle(mUI, 16);
    mDriver.ClearEvents();
    mDriver.Click();
    mDriver.Run(mUI);
    EXPECT_EQ(mDriver.Count(ZEUIMsg::Selected, &mButton), 1u) << "the window has closed";
}

TEST_F(UIRoot, TheWheelReachesTheWidgetUnderThePointer)
{
    MoveTo(400.0f, 20.0f);
    mDriver.ClearEvents();
    mDriver.WheelDown();
    mDriver.Run(mUI);
    EXPECT_EQ(mDriver.Count(ZEUIMsg::ScrolledDown, &mOther), 2u) << "press and release both carry it";
    mDriver.WheelUp();
    mDriver.Run(mUI);
    EXPECT_EQ(mDriver.Count(ZEUIMsg::ScrolledUp, &mOther), 2u);
}

TEST_F(UIRoot, AShortcutKeyActsWithoutThePointer)
{
    // The pointer is still at (320, 400), off both windows, so only the key can select the button.
    mButton.muwShortcutKey = SDLK_F2;
    mDriver.Tap(SDLK_F2);
    mDriver.Run(mUI);
    EXPECT_EQ(mDriver.Count(ZEUIMsg::Selected, &mButton), 1u);
    mDriver.Tap(SDLK_F2);
    mDriver.Run(mUI);
    EXPECT_EQ(mDriver.Count(ZEUIMsg::DoubleSelected, &mButton), 1u) << "a quick second press";
}

TEST_F(UIRoot, ADragHoldsTheCaptureUntilTheRelease)
{
    MoveTo(20.0f, 110.0f);
    mDriver.Press(SDL_BUTTON_LEFT);
    mDriver.Run(mUI);
    EXPECT_EQ(mUI.mpCaptureWidget, &mSlider);
    mDriver.ClearEvents();
    // Taken after the press, so that growth from here on means that input got past the capture.
    const std::uint32_t otherInputs = mOther.mulInputs;

    mDriver.MoveTo(ZEGeoPoint2D(380.0f, 20.0f));   // across the other window
    mDriver.Run(mUI);
    ASSERT_EQ(mDriver.GetEvents().size(), 1u) << "only the capturing widget answers";
    EXPECT_EQ(mDriver.GetEvents()[0].mKind, ZEUIMsg::NotchChanged);
    // The probe posts the pointer's x, 380, although the pointer has left its box, which ends at
    // 210.
    EXPECT_EQ(mDriver.GetEvents()[0].mulParameter, 380u);
    EXPECT_EQ(mOther.mulInputs, otherInputs);

    mDriver.Release(SDL_BUTTON_LEFT);
    mDriver.Run(mUI);
    EXPECT_TRUE(mDriver.Saw(ZEUIMsg::Selected, &mSlider));
    EXPECT_EQ(mUI.mpCaptureWidget, nullptr);
    // Nothing is queued, yet Run still makes a pass, and after it the other window's widget must
    // have been served again.
    mDriver.Run(mUI);
    EXPECT_GT(mOther.mulInputs, otherInputs) << "the others get input again";
}

TEST_F(UIRoot, ACaptureWindowWinsOverACaptureWidget)
{
    mUI.SetCapture(&mButton);
    // Setting the window does not replace the widget, so both captures are held at once. The move
    // goes over the button, which has the widget capture, yet only the right window is served.
    mUI.SetCapture(&mRight);
    MoveTo(50.0f, 20.0f);
    EXPECT_EQ(mButton.mulInputs, 0u);
    EXPECT_GT(mOther.mulInputs, 0u);
    mUI.ReleaseCapture();
    EXPECT_EQ(mUI.mpCaptureWidget, nullptr);
    EXPECT_EQ(mUI.mpCaptureWindow, nullptr);
}

TEST_F(UIRoot, SkippedAndSwitchedOffPassesReachNobody)
{
    ZEInputMouseState mouse;
    ZEInputKeyboardState keyboard;
    EXPECT_EQ(mUI.InputLoop(mouse, keyboard, true), nullptr);
    mUI.mbInputOn = false;
    EXPECT_EQ(mUI.InputLoop(mouse, keyboard, false), nullptr);
    EXPECT_EQ(mButton.mulInputs, 0u);
    mUI.mbInputOn = true;
    EXPECT_TRUE(mUI.SetInputOnWindow(&mLeft, false));
    mUI.InputLoop(mouse, keyboard, false);
    EXPECT_EQ(mButton.mulInputs, 0u);
    // A count of exactly 1 also shows that neither of the first two passes reached this widget.
    EXPECT_EQ(mOther.mulInputs, 1u);
    ZEFrameWnd stranger;
    EXPECT_FALSE(mUI.SetInputOnWindow(&stranger, true));
}

TEST_F(UIRoot, TheTooltipShowsAfterTheDelayAndHidesAtOnce)
{
    mButton.mbTooltip = true;
    mButton.mwsTooltip = L"Open the gate";
    mOther.mbTooltip = true;
    mOther.mwsTooltip = L"Other";
    MoveTo(50.0f, 20.0f);   // the first pass over it: it becomes the owner
    // The pass that makes the widget the owner has count 0. The 75 idle passes bring it to 75, and
    // one more makes 76, the first count above the delay.
    mDriver.Idle(mUI, 75);
    EXPECT_FALSE(mUI.IsTooltipShown()) << "76 passes: count 75 does not exceed the delay";
    mDriver.Idle(mUI, 1);
    EXPECT_TRUE(mUI.IsTooltipShown());
    EXPECT_EQ(mUI.GetTooltipText(), L"Open the gate");

    MoveTo(400.0f, 20.0f);   // another tooltip widget restarts the count
    EXPECT_FALSE(mUI.IsTooltipShown());
    mUI.mulTooltipDelay = kGameTooltipDelayPasses;
    // The new owner also starts at 0, so these passes bring the count to 26, which has to exceed
    // the game's delay.
    mDriver.Idle(mUI, 26);
    EXPECT_TRUE(mUI.IsTooltipShown());
    EXPECT_EQ(mUI.GetTooltipText(), L"Other");

    MoveTo(320.0f, 400.0f);   // off every widget and window
    EXPECT_FALSE(mUI.IsTooltipShown());
}

TEST_F(UIRoot, WindowTooltipsAndDisabledWidgets)
{
    mRight.mbTooltip = true;
    mRight.mwsTooltip = L"Right window";
    MoveTo(600.0f, 200.0f);
    // With a delay of 2 the counts 1 and 2 show nothing, and 3 does.
    mUI.mulTooltipDelay = 2;
    mDriver.Idle(mUI, 2);
    EXPECT_FALSE(mUI.IsTooltipShown());
    mDriver.Idle(mUI, 1);
    EXPECT_TRUE(mUI.IsTooltipShown());
    EXPECT_EQ(mUI.GetTooltipText(), L"Right window");

    mButton.mbTooltip = true;
    mButton.mwsTooltip = L"Not yet";
    mButton.mbEnabled = false;
    MoveTo(50.0f, 20.0f);
    mDriver.Idle(mUI, 3);
    EXPECT_TRUE(mUI.IsTooltipShown()) << "a hovered disabled widget shows its tooltip too";
    EXPECT_EQ(mUI.GetTooltipText(), L"Not yet");
}

TEST_F(UIRoot, WithoutWindowsAPassAnswersNothingAndForgetsTheTooltip)
{
    mButton.mbTooltip = true;
    mUI.mulTooltipDelay = 0;
    MoveTo(50.0f, 20.0f);
    mDriver.Idle(mUI, 1);
    ASSERT_TRUE(mUI.IsTooltipShown());
    // A null window stands for all of them: the list is empty afterwards.
    EXPECT_TRUE(mUI.RemoveWindow(nullptr));
    EXPECT_EQ(mUI.GetWindows().Size(), 0u);
    ZEInputMouseState mouse;
    ZEInputKeyboardState keyboard;
    EXPECT_EQ(mUI.InputLoop(mouse, keyboard, false), nullptr);
    EXPECT_FALSE(mUI.IsTooltipShown());
}

TEST_F(UIRoot, WindowOrder)
{
    ZEFrameWnd third;
    EXPECT_FALSE(mUI.AddWindow(&mLeft)) << "already there";
    EXPECT_TRUE(mUI.AddWindow(&third));
    mUI.SetInputOnWindow(&mLeft, false);
    // The list runs from back to front. Left, right, third becomes right, third, left here, and
    // moving the third to the back gives third, right, left.
    mUI.MoveToFront(&mLeft);
    ASSERT_EQ(mUI.GetWindows().Size(), 3u);
    EXPECT_EQ(mUI.GetWindows().Get(0), &mRight);
    EXPECT_EQ(mUI.GetWindows().Get(2), &mLeft);
    mUI.MoveToBack(&third);
    EXPECT_EQ(mUI.GetWindows().Get(0), &third);
    EXPECT_EQ(mUI.GetWindows().Get(1), &mRight);
    ZEInputMouseState mouse;
    ZEInputKeyboardState keyboard;
    mUI.InputLoop(mouse, keyboard, false);
    EXPECT_EQ(mButton.mulInputs, 0u) << "the moved window kept its input flag";
    EXPECT_TRUE(mUI.RemoveWindow(&mRight));
    EXPECT_FALSE(mUI.RemoveWindow(&mRight));
    EXPECT_EQ(mUI.GetWindows().Get(1), &mLeft);
}

TEST_F(UIRoot, WithoutABackgroundEveryWindowIsRedrawnEachFrame)
{
    mButton.mNextCode = ZEUIRefreshCode::Nothing;
    mUI.RefreshLoop(0);
    mUI.RefreshLoop(1);
    EXPECT_EQ(mButton.mulRefreshes, 2u) << "refresh records are not even asked for";
    EXPECT_EQ(mOther.mulRefreshes, 2u);
}

TEST_F(UIRoot, WithABackgroundOnlyTheRequestedWidgetsAreDrawn)
{
    mUI.mulBackgroundSurface = 3;   // no draw manager here: the background copies draw nothing
    // Draw and RestoreAndDraw lead to the widget's own refresh; RestoreBackground stops once the
    // background is back, so the slider's count stays 0.
    mButton.mNextCode = ZEUIRefreshCode::Draw;
    mSlider.mNextCode = ZEUIRefreshCode::RestoreBackground;
    mOther.mNextCode = ZEUIRefreshCode::RestoreAndDraw;
    mUI.RefreshLoop(41);
    EXPECT_EQ(mButton.mulRefreshes, 1u);
    EXPECT_EQ(mSlider.mulRefreshes, 0u);
    EXPECT_EQ(mOther.mulRefreshes, 1u);
    EXPECT_EQ(mButton.mulLastFrame, 41u);

    // Restore draws frames 10 and 11, one for each parity, and leaves the counter at 12 for the
    // next frame. The button then has 1 + 2 = 3 refreshes but only one restore.
    std::uint32_t frame = 10;
    mUI.Restore(&frame);
    EXPECT_EQ(frame, 12u);
    EXPECT_EQ(mButton.mulRestores, 1u);
    EXPECT_EQ(mButton.mulLastFrame, 11u) << "both parities are drawn";
    EXPECT_EQ(mButton.mulRefreshes, 3u);
}

TEST_F(UIRoot, RestoringABoxRedrawsWhatItTouchesForBothBuffers)
{
    // The box overlaps the button from (10, 10) to (50, 40), while the slider starts at y 100.
    // Each of the two buffers costs one restore and one refresh.
    mUI.Restore(ZEGeoBoundingBox2D(0.0f, 0.0f, 50.0f, 50.0f));
    EXPECT_EQ(mButton.mulRestores, 2u);
    EXPECT_EQ(mButton.mulRefreshes, 2u);
    EXPECT_EQ(mSlider.mulRestores, 0u);
    EXPECT_EQ(mOther.mulRestores, 0u) << "(350, 10) lies outside the box";
}

TEST_F(UIRoot, ResetForgetsAPendingClick)
{
    MoveTo(50.0f, 20.0f);
    mDriver.Click();
    mDriver.Run(mUI);
    // Without the reset, the second release, two passes after the first, would be a double click.
    mUI.Reset();
    mDriver.ClearEvents();
    mDriver.Click();
    mDriver.Run(mUI);
    EXPECT_EQ(mDriver.Count(ZEUIMsg::Selected, &mButton), 1u);
}

}   // namespace

namespace {

// Holds the UI root's capture like a field being edited, and lets it go at a press outside itself.
class EditingProbe : public ZEWidgetProbe
{
public:
    using ZEWidgetProbe::ZEWidgetProbe;
    // A pass with the left button down outside the box ends the editing. Other passes answer null,
    // so nothing is posted for them.
    ZEUIEvent* ProcessInput(const ZEUIInput& input) override
    {
        ++mulInputs;
        if (input.mButtons.Has(ZEUIMouseButton::LeftDown) && !mboxWidget.IsInside(input.mpoint)) {
            // The capture is dropped while the root is still handling this input. The root must
            // therefore not look for new receivers in the same pass, which the test below checks.
            input.mpUI->ReleaseCapture();
            return Post(ZEUIMsg::EditEnded);
        }
        return nullptr;
    }
};

}   // namespace

TEST_F(UIRoot, ThePressThatEndsACaptureReachesOnlyTheCapturingWidget)
{
    EditingProbe field(ZEGeoBoundingBox2D(10.0f, 200.0f, 110.0f, 230.0f));
    MoveTo(380.0f, 20.0f);   // over the other window's widget
    mUI.SetCapture(&field);
    mDriver.Run(mUI);
    mDriver.ClearEvents();
    // The counts are taken after a pass under the capture, so the earlier move over the other
    // widget is already in them.
    const std::uint32_t otherInputs = mOther.mulInputs;
    const std::uint32_t buttonInputs = mButton.mulInputs;

    mDriver.Press(SDL_BUTTON_LEFT);
    mDriver.Run(mUI);
    EXPECT_EQ(mUI.mpCaptureWidget, nullptr);
    EXPECT_TRUE(mDriver.Saw(ZEUIMsg::EditEnded, &field));
    EXPECT_EQ(mOther.mulInputs, otherInputs) << "the press went to the capturing widget alone";
    EXPECT_EQ(mButton.mulInputs, buttonInputs);
    EXPECT_FALSE(mDriver.Saw(ZEUIMsg::Focused, &mOther));
}

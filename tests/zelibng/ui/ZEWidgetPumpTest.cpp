// Scenarios that drive a menu window through the real event pump: SDL events are pushed, pumped into
// the input queue, popped one by one into the mouse and keyboard records and run through the UI root,
// as the menu loop does.
#include "WidgetTestBed.h"

#include "support/ZEEventDriver.h"

#include "zelibng/input/ZEThreadedInput.h"
#include "zelibng/ui/ZEFrameWnd.h"
#include "zelibng/ui/ZEUIRendererBitmap.h"
#include "zelibng/ui/ZEUIRendererListbox.h"
#include "zelibng/ui/ZEUIRendererShadow.h"
#include "zelibng/ui/ZEWidgetButton.h"
#include "zelibng/ui/ZEWidgetInputField.h"
#include "zelibng/ui/ZEWidgetListBox.h"
#include "zelibng/ui/ZEWidgetPseudoSlider.h"
#include "zelibng/ui/ZEWidgetRadioButton.h"

#include <SDL/SDL.h>

#include <string>
#include <vector>

namespace {

using Button = ZEWidgetButton<ZEUIRendererBitmap>;
using ListBox = ZEWidgetListBox<ZEUIRendererListbox, uint32_t>;
using Field = ZEWidgetInputField<>;
using Slider = ZEWidgetPseudoSlider<ZEWidgetRadioButton<ZEUIRendererShadow>>;

constexpr SDLKey kOkKey = SDLK_o;
// Counts the passes of a hover: the one that starts it, kTooltipDelayPasses idle ones and the one
// that shows the tooltip.
constexpr uint32_t kPassesBeyondTooltipDelay = kTooltipDelayPasses + 2;

// The menu: a button at (20, 20), a list box at (20, 60), an input field at (300, 60) and a slider
// of five notches at (300, 200), all placed relative to a full-screen window.
class WidgetsThroughThePump : public WidgetTestBed
{
protected:
    // The cursor exists before the window and its widgets do, and the driver is attached last,
    // once the UI root has its window.
    WidgetsThroughThePump()
    {
        // The software cursor leads: the driver moves it and the UI mouse follows.
        ZEThreadedInput::SetMouseEnabled(true);
        ZEThreadedInput::AttachToDisplay(ZEDrawManager::kScreen);
        ZEThreadedInput::Create(ZEGeoPoint2D(0, 0), ZEGeoVector2D(0, 0));
        // With the window's corner at (0, 0), places relative to it are screen positions too, so
        // the tests aim the pointer with the same numbers.
        mWindow.Create(L"menu", ZEGeoBoundingBox2D(0, 0, kScreenWidth, kScreenHeight), 1);
        UI().AddWindow(&mWindow);

        // Minimum and maximum are the same point here and for the field and the slider: only the
        // corner is given, and the picture brings the size.
        mButton.Create(L"Ok", ZEGeoBoundingBox2D(20, 20, 20, 20), 2, kButton);
        mButton.muwShortcutKey = kOkKey;
        mButton.mbTooltip = true;
        mButton.mwsTooltip = L"Accept";
        mList.Create(L"", ZEGeoBoundingBox2D(20, 60, 220, 124), 3, kListBar);
        mList.SetFont(Font(), Font(), Font(), false);
        // Ten rows are more than fit: the box is 64 pixels high and a row takes 16, so four show
        // at a time and the list can scroll.
        for (uint32_t i = 0; i < 10; ++i)
            mList.AddItem(L"Save " + std::to_wstring(i), i, 0);
        mField.Create(L"", ZEGeoBoundingBox2D(300, 60, 300, 60), 4, kField);
        mField.GetInputFieldText().SetFont(Font());
        mField.GetRenderer().AttachToInputFieldText(&mField.GetInputFieldText());
        mSlider.Create(L"", ZEGeoBoundingBox2D(300, 200, 300, 200), 5, kNotch, nullptr, 5);
        for (ZEWidget* widget : std::initializer_list<ZEWidget*>{&mButton, &mList, &mField, &mSlider})
            mWindow.AddWidget(widget);
        mField.SetTextFieldBox(ZEGeoBoundingBox2D(4, 2, 84, 18));
        mList.ProbeRefresh(0);
        mList.Refresh();   // composes the list's bar

        mDriver.Attach(UI());
    }

    // The UI root still points to the window and perhaps to a capturing widget, both members of
    // this fixture, so it has to let go of them before they are destroyed.
    ~WidgetsThroughThePump() override
    {
        UI().ReleaseCapture();
        UI().RemoveWindow(nullptr);
    }

    // One frame of the menu loop; the kinds that the widget reported in it.
    std::vector<ZEUIMsg> Frame(const ZEWidget* widget = nullptr)
    {
        // Without this the reports of earlier frames would be counted again.
        mDriver.ClearEvents();
        mDriver.Run(UI());
        std::vector<ZEUIMsg> kinds;
        for (const ZEEventDriverEvent& event : mDriver.GetEvents()) {
            if (widget != nullptr && event.mpWidget == widget)
                kinds.push_back(event.mKind);
        }
        // The kinds stand in the order of the passes, and one frame can hold several, as each
        // queued event gets a pass. The list is empty if the widget stayed silent or none was
        // named.
        return kinds;
    }

    void MoveTo(float x, float y) { mDriver.MoveTo(ZEGeoPoint2D(x, y)); }

    // A key typed in two frames, as a player's press and release land.
    void Type(SDLKey key)
    {
        mDriver.KeyDown(key);
        Frame();
        mDriver.KeyUp(key);
        Frame();
    }

    ZEEventDriver mDriver;
    ZEFrameWnd mWindow;
    Button mButton;
    ListBox mList;
    Field mField;
    Slider mSlider;
};

TEST_F(WidgetsThroughThePump, AClickSelectsTheButtonAndASecondClickDoublesIt)
{
    MoveTo(30, 25);
    EXPECT_EQ(Frame(&mButton), std::vector<ZEUIMsg>{ZEUIMsg::Focused});
    mDriver.Press(SDL_BUTTON_LEFT);
    // The press reports no more than the hover did; only the state tells that the button is down.
    // The selection waits for the release.
    EXPECT_EQ(Frame(&mButton), std::vector<ZEUIMsg>{ZEUIMsg::Focused});
    EXPECT_EQ(mButton.mState, Button::kPushed);
    mDriver.Release(SDL_BUTTON_LEFT);
    EXPECT_EQ(Frame(&mButton), std::vector<ZEUIMsg>{ZEUIMsg::Selected});
    mDriver.Press(SDL_BUTTON_LEFT);
    mDriver.Release(SDL_BUTTON_LEFT);
    // Press and release are queued together but still run as two passes: the press gives Focused,
    // and the release, coming soon after the first click, gives DoubleSelected.
    EXPECT_EQ(Frame(&mButton), (std::vector<ZEUIMsg>{ZEUIMsg::Focused, ZEUIMsg::DoubleSelected}));
    MoveTo(600, 400);
    EXPECT_EQ(Frame(&mButton), std::vector<ZEUIMsg>{ZEUIMsg::Idle});
}

TEST_F(WidgetsThroughThePump, TheShortcutKeyWorksWhereverThePointerIs)
{
    // A press that counted as a double one would not be reported as a plain selection. The pointer
    // is never moved here: it stays off the button, whose corner is at (20, 20).
    WaitPastFirstDoublePress();
    mDriver.KeyDown(kOkKey);
    EXPECT_EQ(Frame(&mButton), std::vector<ZEUIMsg>{ZEUIMsg::Focused});
    mDriver.KeyUp(kOkKey);
    EXPECT_EQ(Frame(&mButton), std::vector<ZEUIMsg>{ZEUIMsg::Selected});
}

TEST_F(WidgetsThroughThePump, AHoveredButtonShowsItsTooltipAfterTheDelay)
{
    MoveTo(30, 25);
    Frame();
    // The subtraction leaves kTooltipDelayPasses idle passes after the hovering one, the last
    // moment without a tooltip; the next frame tips it over.
    mDriver.Idle(UI(), kPassesBeyondTooltipDelay - 2);
    EXPECT_FALSE(UI().IsTooltipShown());
    Frame();
    EXPECT_TRUE(UI().IsTooltipShown());
    EXPECT_EQ(UI().GetTooltipText(), L"Accept");
    MoveTo(600, 400);
    Frame();   // the button's own report of going idle still holds the tooltip for this pass
    Frame();
    EXPECT_FALSE(UI().IsTooltipShown());
}

TEST_F(WidgetsThroughThePump, TheWheelAndAKnobDragScrollTheList)
{
    MoveTo(100, 70);
    Frame();
    mDriver.WheelUp();
    EXPECT_EQ(Frame(&mList), (std::vector<ZEUIMsg>{ZEUIMsg::ScrolledDown, ZEUIMsg::ScrolledDown}))
        << "a wheel notch is a press and a release, each of them a step";
    EXPECT_EQ(mList.GetFirstShownIndex(), 2);

    // Read only after the wheel has scrolled the list, since the knob moves along with the rows.
    const ZEGeoPoint2D knob = mList.GetRenderer().GetKnobPosition().GetCenter();
    MoveTo(knob.x, knob.y);
    Frame();
    mDriver.Press(SDL_BUTTON_LEFT);
    Frame();
    EXPECT_EQ(UI().mpCaptureWidget, &mList);
    MoveTo(knob.x, knob.y + 300);   // far below the list: the capture keeps the drag going
    EXPECT_EQ(Frame(&mList), std::vector<ZEUIMsg>{ZEUIMsg::ScrolledDown});
    mDriver.Release(SDL_BUTTON_LEFT);
    Frame();
    // The drag took a single step, from 2 to 3, although the pointer went far past the end of the
    // bar: a pass scrolls by one row at most, and the release adds none.
    EXPECT_EQ(mList.GetFirstShownIndex(), 3);
    EXPECT_EQ(UI().mpCaptureWidget, nullptr);
}

TEST_F(WidgetsThroughThePump, KeysAfterAMoveOrAWheelNotchTakeEachStepOnce)
{
    // The move and the key are queued in the same frame, so the key's passes run while the mouse
    // record still holds the move.
    MoveTo(100, 70);
    mDriver.Tap(SDLK_a);
    Frame();
    EXPECT_EQ(UI().GetMouse()->GetPosition(), ZEThreadedInput::mpointPosition)
        << "the key's passes must not repeat the move";
    mDriver.WheelUp();
    mDriver.Tap(SDLK_a);
    Frame();
    EXPECT_EQ(mList.GetFirstShownIndex(), 2) << "the notch's two steps, and none for the key";
    // A frame without new events shows that no step of the wheel was left over.
    Frame();
    EXPECT_EQ(mList.GetFirstShownIndex(), 2);
}

TEST_F(WidgetsThroughThePump, ADoubleClickOnARowOpensIt)
{
    // The middle of row 2: rows are 16 pixels high from y 60, so it reaches from 92 to 108.
    MoveTo(100, 60 + 16 * 2 + 8);
    Frame();
    mDriver.Press(SDL_BUTTON_LEFT);
    mDriver.Release(SDL_BUTTON_LEFT);
    Frame();
    EXPECT_EQ(mList.GetIndexOfSelectedItem(), 2);
    mDriver.Press(SDL_BUTTON_LEFT);
    mDriver.Release(SDL_BUTTON_LEFT);
    const auto kinds = Frame(&mList);
    ASSERT_FALSE(kinds.empty());
    // Only the last report is pinned, because the press has a pass of its own before the release
    // opens the row.
    EXPECT_EQ(kinds.back(), ZEUIMsg::Selected);
}

TEST_F(WidgetsThroughThePump, TypingInTheFieldAndEscapeUndoes)
{
    mField.SetText(L"Old");
    MoveTo(320, 70);
    Frame();
    mDriver.Press(SDL_BUTTON_LEFT);
    Frame();
    mDriver.Release(SDL_BUTTON_LEFT);
    EXPECT_EQ(Frame(&mField), std::vector<ZEUIMsg>{ZEUIMsg::EditStarted});
    EXPECT_EQ(UI().mpCaptureWidget, &mField);
    // One backspace for each letter of the old text, so the new word starts from an empty field.
    for (SDLKey key : {SDLK_BACKSPACE, SDLK_BACKSPACE, SDLK_BACKSPACE})
        Type(key);
    for (SDLKey key : {SDLK_n, SDLK_e, SDLK_w})
        Type(key);
    EXPECT_EQ(mField.GetInputFieldText().GetText(), L"new");
    MoveTo(30, 25);   // over the button: the field holds the capture, so the button hears nothing
    EXPECT_TRUE(Frame(&mButton).empty());
    Type(SDLK_ESCAPE);
    // Type has already run the two frames of the key, so the end of the edit is reported one frame
    // later than the release of Escape.
    EXPECT_EQ(Frame(&mField), std::vector<ZEUIMsg>{ZEUIMsg::EditEnded});
    EXPECT_EQ(mField.GetInputFieldText().GetText(), L"Old");

    MoveTo(320, 70);
    Frame();
    mDriver.Press(SDL_BUTTON_LEFT);
    Frame();
    mDriver.Release(SDL_BUTTON_LEFT);
    Frame();
    // The second edit goes on at the end of the restored text, which makes "Olds".
    Type(SDLK_s);
    Type(SDLK_RETURN);
    // Return keeps the text and adds Selected after EditEnded; Escape gave EditEnded alone.
    EXPECT_EQ(Frame(&mField), (std::vector<ZEUIMsg>{ZEUIMsg::EditEnded, ZEUIMsg::Selected}));
    EXPECT_EQ(mField.GetInputFieldText().GetText(), L"Olds");
}

TEST_F(WidgetsThroughThePump, DraggingAcrossTheSliderPicksTheNotchUnderTheRelease)
{
    MoveTo(305, 205);
    EXPECT_EQ(Frame(&mSlider), std::vector<ZEUIMsg>{ZEUIMsg::Focused});
    mDriver.Press(SDL_BUTTON_LEFT);
    Frame();
    // The notches are 20 pixels wide from x 300, so 365 lies in notch 3 (65 / 20).
    MoveTo(365, 205);
    EXPECT_EQ(Frame(&mSlider), std::vector<ZEUIMsg>{ZEUIMsg::NotchChanged});
    mDriver.Release(SDL_BUTTON_LEFT);
    // The pointer has not moved since the last pass, so the release reports the selection and not
    // another change of notch.
    EXPECT_EQ(Frame(&mSlider), std::vector<ZEUIMsg>{ZEUIMsg::Selected});
    EXPECT_EQ(mSlider.GetPosition(), 3u);
}

}   // namespace

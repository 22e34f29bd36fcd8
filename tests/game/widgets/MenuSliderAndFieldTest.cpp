/*
 * Sends pointer and keyboard passes to a ten-notch slider and to a menu text field, then compares
 * positions, states, pictures, events and sounds with what a player should get. Each fixture
 * creates its widgets in its constructor and attaches the one under test to the screen. A click is
 * spelled out as hover, button down and release, because the widgets move through their states
 * from pass to pass. Reading the sounds also empties the list, so each check covers what played
 * since the last one.
 */
#include "GameWidgetBed.h"

#include "game/menus/OWFocusManager.h"
#include "game/widgets/OWWidgetMenuButton.h"
#include "game/widgets/OWWidgetMenuInputField.h"
#include "game/widgets/OWWidgetMenuSlider.h"

#include <SDL/SDL_keysym.h>

namespace {

using B = ZEUIMouseButton;
using Sounds = std::vector<uint32_t>;
using Slider = OWWidgetMenuSlider;
using Notch = OWWidgetMenuSlider::Notch;

// Ten notches of 20 pixels from (100, 200).
constexpr uint32_t kNotches = 10;
constexpr float kY = 205;

// Gives the x of a notch's middle: notch 0 is at 110, notch 7 at 250.
float NotchX(int notch)
{
    return 100 + 20.0f * static_cast<float>(notch) + 10;
}

class MenuSliders : public GameWidgetBed
{
protected:
    MenuSliders()
    {
        EXPECT_TRUE(
            mSlider.Create(L"", ZEGeoBoundingBox2D(100, 200, 100, 200), 0, kMenuNotch, nullptr, kNotches));
        mSlider.AttachToDisplay(ZEDrawManager::kScreen);
    }

    int32_t Position() const { return static_cast<int32_t>(mSlider.GetPosition()); }

    Slider mSlider;
    const uint32_t kFocus = Sound(11, 1);
    const uint32_t kSelection = Sound(11, 0);
};

TEST_F(MenuSliders, AClickMovesTheLightToTheNotch)
{
    // A new slider has no lit notch until a position is set.
    EXPECT_EQ(Position(), Slider::kNoNotch);
    mSlider.SetPosition(uint16_t{3});
    EXPECT_EQ(Position(), 3);
    mSlider.ProcessInput(Pass(NotchX(7), kY));
    mSlider.ProcessInput(Pass(NotchX(7), kY, {B::LeftDown}));
    // The event comes from the release, and by then the slider has already moved its own light
    // from 3 to 7.
    const ZEUIEvent* event = mSlider.ProcessInput(Pass(NotchX(7), kY, {B::LeftClick}));
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->mKind, ZEUIMsg::Selected);
    EXPECT_EQ(Position(), 7);
    EXPECT_FALSE(mSlider.GetNotch(3).IsSelected());
    EXPECT_EQ(TakeSounds(), (Sounds{kFocus, kSelection}));
}

TEST_F(MenuSliders, ADragSoundsWhenItStartsMovingAndWhenItEnds)
{
    mSlider.ProcessInput(Pass(NotchX(2), kY));
    mSlider.ProcessInput(Pass(NotchX(2), kY, {B::LeftDown}));
    EXPECT_EQ(TakeSounds(), Sounds{kFocus});
    // The button stays down while the pointer crosses notches 3 to 6. The focus sound already
    // played for the hover plays once more at the first move, then stays quiet.
    for (int notch = 3; notch <= 6; ++notch)
        mSlider.ProcessInput(Pass(NotchX(notch), kY, {B::LeftDown}));
    EXPECT_EQ(TakeSounds(), Sounds{kFocus}) << "once for the whole drag";
    mSlider.ProcessInput(Pass(NotchX(6), kY, {B::LeftClick}));
    EXPECT_EQ(Position(), 6);
    EXPECT_EQ(TakeSounds(), Sounds{kSelection});
}

TEST_F(MenuSliders, ANotchShowsWhetherItIsLit)
{
    Notch& notch = mSlider.GetNotch(4);
    // A lit notch has pictures of its own. Pushed with the pointer away, it shows the lit focused
    // picture, not the lit pushed one.
    const struct
    {
        bool lit;
        ZEUIState state;
        ZEResourceWidgetID picture;
    } cases[] = {
        {false, Notch::kIdle, ZEResourceWidgetID::Idle},
        {false, Notch::kFocused, ZEResourceWidgetID::Focused},
        {false, Notch::kPushed, ZEResourceWidgetID::Pushed},
        {true, Notch::kIdle, Notch::kLitIdle},
        {true, Notch::kPushedAway, Notch::kLitFocused},
        {true, Notch::kPushed, Notch::kLitPushed},
    };
    for (const auto& c : cases) {
        notch.SetSelected(c.lit);
        notch.mState = c.state;
        EXPECT_EQ(notch.TransformStateIntoID(), c.picture) << c.lit << " " << c.state;
    }
    // The checks below build on each other: the notch is still hidden when it is disabled, which
    // shows that disabled wins over hidden in the choice of picture.
    notch.mbVisible = false;
    notch.SetSelected(false);
    notch.mState = Notch::kIdle;
    EXPECT_EQ(notch.TransformStateIntoID(), ZEResourceWidgetID::None);
    notch.mbEnabled = false;
    EXPECT_EQ(notch.TransformStateIntoID(), ZEResourceWidgetID::Disabled);
    // The pointer at x = 190 is right over notch 4, yet a disabled notch returns no events.
    EXPECT_EQ(notch.ProcessInput(Pass(NotchX(4), kY)), nullptr);
}

class MenuFields : public GameWidgetBed
{
protected:
    MenuFields() : mManager(OWFocusManager::GroupOrientation::Vertical)
    {
        EXPECT_TRUE(mField.Create(ZEGeoPoint2D(40, 130), nullptr));
        mField.AttachToDisplay(ZEDrawManager::kScreen);
        // The field is registered as a focusable and the button as a groupable; the manager needs
        // both before an arrow key can reach the field.
        mManager.AddFocusable(&mField);
        // The arrows move between the input widgets of a window with buttons.
        mButton.Create(ZEGeoBoundingBox2D(ZEGeoPoint2D(40, 300)), kMenuButton);
        mManager.AddGroupable(&mButton, true);
    }

    OWFocusManager mManager;
    OWWidgetMenuInputField mField;
    OWWidgetMenuButton mButton;
};

TEST_F(MenuFields, TheFieldTakesItsPictureAndItsTextBox)
{
    EXPECT_EQ(mField.GetBox().GetMin(), ZEGeoPoint2D(40, 130));
    // The picture gives the field its size of 420 x 30. The text box lies inside it, 10 pixels in
    // from the left, top and bottom and 17 from the right.
    EXPECT_EQ(mField.GetBox().GetMax(), ZEGeoPoint2D(460, 160));
    EXPECT_EQ(mField.GetRenderer().GetTextFieldBox().GetMin(), ZEGeoPoint2D(50, 140));
    EXPECT_EQ(mField.GetRenderer().GetTextFieldBox().GetMax(), ZEGeoPoint2D(443, 150));

    mField.ProcessInput(Pass(100, 145));
    EXPECT_EQ(mField.mState, OWWidgetMenuInputField::kFocused);
    EXPECT_EQ(TakeSounds(), Sounds{Sound(42, 1)});
}

TEST_F(MenuFields, TheKeyboardStartsEditingAndTakingItAwayChangesNothing)
{
    // Called directly, outside a pass of the manager, the activation must leave the state as it
    // was.
    EXPECT_EQ(mField.SetFocusableActive(true), nullptr);
    EXPECT_EQ(mField.mState, OWWidgetMenuInputField::kDefault) << "only inside the manager's pass";

    WaitPastFirstDoublePress();
    Keys({SDLK_LEFT});
    // The pointer at (0, 0) is outside the field, so the arrow key alone starts the edit.
    mManager.ProcessInput(nullptr, Pass(0, 0), &UI());
    ASSERT_EQ(mField.mState, OWWidgetMenuInputField::kEditing);
    // While it is edited the field holds the capture, and the caret is shown.
    EXPECT_EQ(UI().mpCaptureWidget, &mField);
    EXPECT_TRUE(mField.GetInputFieldText().IsCaretShown());

    EXPECT_EQ(mField.SetFocusableActive(false), nullptr);
    EXPECT_EQ(mField.mState, OWWidgetMenuInputField::kEditing) << "the field keeps its edit";
    EXPECT_EQ(mField.GetWidget(), &mField);
}

}   // namespace

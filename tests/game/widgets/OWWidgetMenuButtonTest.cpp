/*
 * Checks the menu button, the toggle and the radio button under the pointer and under the
 * keyboard. Pointer tests feed one input pass after another and compare the returned event kinds,
 * the widget's state and the sounds; keyboard tests call the group and activation methods
 * directly. The order of passes matters, since every pass starts from the state the last one left,
 * and the capture is shared through the UI state. Radio buttons are also linked into a ring, which
 * the one being turned on walks to turn the others off.
 */
#include "GameWidgetBed.h"

#include "game/widgets/OWWidgetMenuButton.h"
#include "game/widgets/OWWidgetMenuRadioButton.h"
#include "game/widgets/OWWidgetMenuToggleButton.h"

#include <optional>

namespace {

using B = ZEUIMouseButton;
using Sounds = std::vector<uint32_t>;
using Kinds = std::vector<ZEUIMsg>;
using Button = OWWidgetMenuButton;
using Toggle = OWWidgetMenuToggleButton;
using Radio = OWWidgetMenuRadioButton;

// Every button stands at (100, 100) or to its right, 40 x 20, its first five columns transparent.
constexpr float kOnX = 120;
// Inside the box but within the transparent columns 100 to 104, so the hit test has to look at the
// picture as well as the box.
constexpr float kTransparentX = 102;
constexpr float kY = 110;
// Right of all the buttons, the third radio button at 200 to 240 included.
constexpr float kOff = 400;

class MenuButtons : public GameWidgetBed
{
protected:
    // Creates the button from its top left corner alone; the size comes from the picture. Toggles
    // and radio buttons share one picture resource, the plain menu button has another.
    template <class W> void Make(W& button, float x = 100)
    {
        button.Create(L"Play", ZEGeoBoundingBox2D(ZEGeoPoint2D(x, 100)), 0,
                      std::is_same_v<W, Button> ? kMenuButton : kMenuToggle);
        button.AttachToDisplay(ZEDrawManager::kScreen);
    }

    // Flattens a chain of events into a list in chain order. A null chain gives an empty list, so
    // "no event" can be compared with Kinds{}.
    static Kinds KindsOf(const ZEUIEvent* events)
    {
        Kinds kinds;
        for (; events != nullptr; events = events->mpNext)
            kinds.push_back(events->mKind);
        return kinds;
    }

    // Runs one pass and copies the kinds out at once, so the result does not depend on the events
    // living on into the next pass.
    template <class W> Kinds Feed(W& button, const ZEUIInput& input)
    {
        return KindsOf(button.ProcessInput(input));
    }

    const uint32_t kFocus = Sound(2, 1);
    const uint32_t kSelection = Sound(2, 0);
};

TEST_F(MenuButtons, AClickOnAMenuButtonSoundsOnceForTheFocusAndOnceForTheSelection)
{
    Button button;
    Make(button);
    EXPECT_EQ(button.GetBox().GetMax(), ZEGeoPoint2D(140, 120)) << "the picture's size";
    // One continuous story: the rows must stay in this order. Entering changes the state but
    // reports nothing; the Focused event starts with the second pass and repeats while the pointer
    // rests.
    const struct
    {
        const char* what;
        ZEUIInput input;
        ZEUIState state;
        Kinds kinds;
    } passes[] = {
        {"enters", Pass(kOnX, kY), Button::kFocused, {}},
        {"rests", Pass(kOnX, kY), Button::kFocused, {ZEUIMsg::Focused}},
        {"rests on", Pass(kOnX, kY), Button::kFocused, {ZEUIMsg::Focused}},
        {"pressed", Pass(kOnX, kY, {B::LeftDown}), Button::kPushed, {}},
        {"moved off", Pass(kOff, kY, {B::LeftDown}), Button::kPushedAway, {}},
        {"back", Pass(kOnX, kY, {B::LeftDown}), Button::kPushed, {}},
        {"released", Pass(kOnX, kY, {B::LeftClick}), Button::kFocused, {ZEUIMsg::Selected}},
    };
    for (const auto& pass : passes) {
        EXPECT_EQ(Feed(button, pass.input), pass.kinds) << pass.what;
        EXPECT_EQ(button.mState, pass.state) << pass.what;
        // The capture keeps the button in touch with the pointer while it is held, so it can
        // notice both leaving and coming back.
        if (pass.state == Button::kPushed) {
            EXPECT_EQ(UI().mpCaptureWidget, &button) << pass.what;
        }
    }
    // The release has to free the capture, or other widgets would stay cut off from the pointer.
    EXPECT_EQ(UI().mpCaptureWidget, nullptr);
    // Focused was reported twice, but its sound played once.
    EXPECT_EQ(TakeSounds(), (Sounds{kFocus, kSelection}));
}

TEST_F(MenuButtons, AMenuButtonReleasedElsewhereOrPointedThroughSelectsNothing)
{
    Button button;
    Make(button);
    Feed(button, Pass(kOnX, kY));
    Feed(button, Pass(kOnX, kY, {B::LeftDown}));
    // Leaves the button while it is held. The release then happens outside, so it ends the press
    // without a Selected event and drops back to idle.
    Feed(button, Pass(kOff, kY, {B::LeftDown}));
    EXPECT_EQ(Feed(button, Pass(kOff, kY, {B::LeftClick})), Kinds{});
    EXPECT_EQ(button.mState, Button::kIdle);
    EXPECT_EQ(UI().mpCaptureWidget, nullptr);

    EXPECT_EQ(Feed(button, Pass(kTransparentX, kY)), Kinds{}) << "a transparent pixel is outside";
    EXPECT_EQ(button.mState, Button::kIdle);
    // Same spot that reacted at the start of the test; now only the enabled flag differs.
    button.mbEnabled = false;
    EXPECT_EQ(Feed(button, Pass(kOnX, kY)), Kinds{});
    EXPECT_EQ(button.mState, Button::kIdle);
}

TEST_F(MenuButtons, TheKeyboardLookOfAMenuButtonWinsOverAHiddenFocus)
{
    Button button;
    Make(button);
    // Hides the highlight that the pointer causes. The keyboard's focus is tracked apart from it
    // and still shows.
    button.HideFocus(true);
    Feed(button, Pass(kOnX, kY));
    EXPECT_EQ(button.TransformStateIntoID(), ZEResourceWidgetID::Idle) << "the mouse's highlight hidden";
    button.SetGroupFocused(true);
    EXPECT_EQ(button.TransformStateIntoID(), ZEResourceWidgetID::Focused);
    button.SetGroupSelected(true);
    EXPECT_EQ(button.TransformStateIntoID(), ZEResourceWidgetID::Pushed) << "Return held";
    // With the key released and the focus no longer hidden, the button falls back from pushed to
    // focused, not to idle.
    button.SetGroupSelected(false);
    button.HideFocus(false);
    EXPECT_EQ(button.TransformStateIntoID(), ZEResourceWidgetID::Focused);
    // The group focus is still set here, so disabled has to win over it.
    button.mbEnabled = false;
    EXPECT_EQ(button.TransformStateIntoID(), ZEResourceWidgetID::Disabled);
}

TEST_F(MenuButtons, TheKeyboardPressesAMenuButtonWithoutMovingIt)
{
    Button button;
    Make(button);
    // Each call reports Focused, even when the button already has the focus, while the sound list
    // further down holds a single focus sound.
    EXPECT_EQ(KindsOf(button.SetGroupFocused(true)), Kinds{ZEUIMsg::Focused});
    EXPECT_EQ(KindsOf(button.SetGroupFocused(true)), Kinds{ZEUIMsg::Focused});
    EXPECT_EQ(KindsOf(button.Activate()), Kinds{ZEUIMsg::Selected});
    // The keyboard's focus and activation leave the pointer's state untouched, so the button stays
    // idle although it was selected.
    EXPECT_EQ(button.mState, Button::kIdle);
    EXPECT_TRUE(button.IsSleeping());
    EXPECT_EQ(TakeSounds(), (Sounds{kFocus, kSelection}));
    EXPECT_EQ(KindsOf(button.SetGroupFocused(false)), Kinds{});

    // A disabled button answers both calls with null and makes no sound.
    button.mbEnabled = false;
    EXPECT_EQ(button.Activate(), nullptr);
    EXPECT_EQ(button.SetGroupFocused(true), nullptr);
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(MenuButtons, AToggleClickedTwiceSoundsOnlyWhenItTurnsOn)
{
    Toggle toggle;
    Make(toggle);
    // A toggle differs from a menu button in two ways seen here. It reports Focused in the very
    // pass in which the pointer enters, and a release puts it into an idle state although the
    // pointer is still on it. The next pass therefore counts as a new hover and sounds the focus
    // again.
    const struct
    {
        const char* what;
        ZEUIInput input;
        ZEUIState state;
        Kinds kinds;
        Sounds sounds;
    } passes[] = {
        {"enters", Pass(kOnX, kY), Toggle::kFocusedOff, {ZEUIMsg::Focused}, {kFocus}},
        {"pressed", Pass(kOnX, kY, {B::LeftDown}), Toggle::kPushedOff, {}, {}},
        {"released", Pass(kOnX, kY, {B::LeftClick}), Toggle::kIdleOn, {ZEUIMsg::Selected}, {kSelection}},
        {"hovered", Pass(kOnX, kY), Toggle::kFocusedOn, {ZEUIMsg::Focused}, {kFocus}},
        {"pressed again", Pass(kOnX, kY, {B::LeftDown}), Toggle::kPushedOn, {}, {}},
        {"released again", Pass(kOnX, kY, {B::LeftClick}), Toggle::kIdleOff, {ZEUIMsg::Reselected}, {}},
    };
    for (const auto& pass : passes) {
        EXPECT_EQ(Feed(toggle, pass.input), pass.kinds) << pass.what;
        EXPECT_EQ(toggle.mState, pass.state) << pass.what;
        // Relies on the numbering of the states: those of a toggle that is on start at kFocusedOn,
        // those of one that is off lie below it.
        EXPECT_EQ(toggle.IsSelected(), pass.state >= Toggle::kFocusedOn) << pass.what;
        EXPECT_EQ(TakeSounds(), pass.sounds) << pass.what;
    }
}

TEST_F(MenuButtons, AToggleDoubleClickedWhileOnStaysOn)
{
    Toggle toggle;
    Make(toggle);
    // Turns the toggle on through the keyboard, so that the pointer passes start from an on state.
    toggle.Activate();
    Feed(toggle, Pass(kOnX, kY));
    Feed(toggle, Pass(kOnX, kY, {B::LeftDown}));
    // One release returns a chain of two events, in this order, and the toggle ends on where a
    // single click would have turned it off.
    EXPECT_EQ(Feed(toggle, Pass(kOnX, kY, {B::LeftDoubleClick})),
              (Kinds{ZEUIMsg::Reselected, ZEUIMsg::DoubleSelected}));
    EXPECT_EQ(toggle.mState, Toggle::kIdleOn);
    EXPECT_TRUE(toggle.IsSelected());

    Feed(toggle, Pass(kOnX, kY));
    Feed(toggle, Pass(kOnX, kY, {B::LeftDown}));
    // Held away, a toggle falls back to focused, where a menu button has a pushed-away state. The
    // release outside then leaves it on.
    Feed(toggle, Pass(kOff, kY, {B::LeftDown}));
    EXPECT_EQ(toggle.mState, Toggle::kFocusedOn) << "held away from it";
    Feed(toggle, Pass(kOff, kY, {B::LeftClick}));
    EXPECT_EQ(toggle.mState, Toggle::kIdleOn) << "released away from it";
    EXPECT_EQ(UI().mpCaptureWidget, nullptr);
}

TEST_F(MenuButtons, TheKeyboardTurnsAToggleOverAndAsksTheMenuToReadIt)
{
    Toggle toggle;
    Make(toggle);
    // Gaining the keyboard's focus returns Reselected, where a menu button returns Focused.
    EXPECT_EQ(KindsOf(toggle.SetGroupFocused(true)), Kinds{ZEUIMsg::Reselected});
    EXPECT_EQ(toggle.TransformStateIntoID(), ZEResourceWidgetID::Focused);
    toggle.SetGroupSelected(true);
    EXPECT_EQ(toggle.TransformStateIntoID(), ZEResourceWidgetID::Pushed);
    toggle.SetGroupSelected(false);
    // With the toggle off and the focus gone, the picture is idle again.
    toggle.SetGroupFocused(false);
    EXPECT_EQ(toggle.TransformStateIntoID(), ZEResourceWidgetID::Idle);

    EXPECT_EQ(KindsOf(toggle.Activate()), Kinds{ZEUIMsg::Selected});
    EXPECT_TRUE(toggle.IsSelected());
    // No key is held here: the pushed picture also stands for a toggle that is on.
    EXPECT_EQ(toggle.TransformStateIntoID(), ZEResourceWidgetID::Pushed);
    EXPECT_EQ(KindsOf(toggle.Activate()), Kinds{ZEUIMsg::Reselected});
    EXPECT_FALSE(toggle.IsSelected());
    EXPECT_TRUE(TakeSounds().empty()) << "the keyboard's toggles are silent";

    toggle.mbEnabled = false;
    // The toggle was off before it was disabled, and the activation gives no event at all.
    EXPECT_EQ(toggle.Activate(), nullptr);
    EXPECT_EQ(Feed(toggle, Pass(kOnX, kY)), Kinds{}) << "a disabled toggle ignores the pointer";
}

// Three radio buttons at x = 100, 150 and 200, each linked to the next and the last back to the
// first.
class RadioRings : public MenuButtons
{
protected:
    RadioRings()
    {
        for (int i = 0; i < 3; ++i) {
            Make(mRing[i], 100 + 50.0f * i);
            mRing[i].SetNextWidget(&mRing[(i + 1) % 3]);
        }
    }

    // A whole click in three passes. Only the events of the release are kept in mLast. The x has
    // to lie on the given button, since the position is not derived from it.
    void Click(Radio& radio, float x)
    {
        Feed(radio, Pass(x, kY));
        Feed(radio, Pass(x, kY, {B::LeftDown}));
        mLast = Feed(radio, Pass(x, kY, {B::LeftClick}));
    }

    Radio mRing[3];
    Kinds mLast;
};

TEST_F(RadioRings, TurningOneOnTurnsTheOthersOff)
{
    Click(mRing[0], kOnX);
    EXPECT_TRUE(mRing[0].IsSelected());
    // Empties the sound list, so that the first click cannot mix into later checks.
    TakeSounds();
    Click(mRing[1], kOnX + 50);
    EXPECT_EQ(mLast, Kinds{ZEUIMsg::Selected});
    EXPECT_EQ(mRing[1].mState, Toggle::kIdleOn);
    // The first button was never touched by the second click; the ring alone turned it off.
    EXPECT_EQ(mRing[0].mState, Toggle::kIdleOff);
    EXPECT_FALSE(mRing[0].IsSelected());
    EXPECT_EQ(mRing[2].mState, Toggle::kIdleOff) << "untouched";

    TakeSounds();
    Click(mRing[1], kOnX + 50);
    EXPECT_EQ(mLast, Kinds{ZEUIMsg::Reselected}) << "clicked while on";
    // Unlike a toggle, a radio button that is clicked while on stays on; it merely reports
    // Reselected.
    EXPECT_EQ(mRing[1].mState, Toggle::kIdleOn);
    EXPECT_TRUE(mRing[1].IsSelected());
    EXPECT_EQ(TakeSounds(), Sounds{kFocus}) << "the hover sounds, the click does not";
}

TEST_F(RadioRings, TheKeyboardTurnsOffASiblingThatIsOnUnderThePointer)
{
    Click(mRing[0], kOnX);
    // A click ends in the idle state, so another hover is needed to have the button on and under
    // the pointer.
    Feed(mRing[0], Pass(kOnX, kY));
    ASSERT_EQ(mRing[0].mState, Toggle::kFocusedOn);
    EXPECT_EQ(KindsOf(mRing[2].Activate()), Kinds{ZEUIMsg::Selected});
    EXPECT_TRUE(mRing[2].IsSelected());
    // Turning a sibling off keeps its pointer part: from focused and on it goes to focused and
    // off, not to idle.
    EXPECT_EQ(mRing[0].mState, Toggle::kFocusedOff) << "off, still under the pointer";
    EXPECT_FALSE(mRing[0].IsSelected());
    // The second activation finds the button on and returns null, where a click would report
    // Reselected.
    EXPECT_EQ(mRing[2].Activate(), nullptr) << "already on";
    EXPECT_TRUE(mRing[2].IsSelected());
}

TEST_F(RadioRings, ABrokenRingIsNeverOverrun)
{
    Radio alone;
    Make(alone);
    // A ring of one: the walk starts at a button whose next is itself and has to end there.
    alone.SetNextWidget(&alone);
    EXPECT_EQ(KindsOf(alone.Activate()), Kinds{ZEUIMsg::Selected});
    // Cuts the ring after the last button, leaving 0 to 1 to 2 and then nothing.
    mRing[2].SetNextWidget(nullptr);
    mRing[1].Activate();
    // The walk from 0 still passes 1 and turns it off, then stops at the null link behind 2.
    mRing[0].Activate();
    EXPECT_FALSE(mRing[1].IsSelected());
    // Button 2 has no link to follow, so button 0 is not reached and two buttons end up on.
    mRing[2].Activate();
    EXPECT_TRUE(mRing[0].IsSelected()) << "the walk from a button without a link goes nowhere";
}

}   // namespace

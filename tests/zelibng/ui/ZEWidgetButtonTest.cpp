/*
 * Drives single button widgets with hand-made input passes and checks the reported event kind, the
 * state left behind and the picture chosen for that state. A shared fixture creates and attaches a
 * widget and reduces a pass to its event kind, for plain, toggle and radio buttons alike. A widget
 * keeps its state and last event between passes, so the steps inside a test depend on their order.
 * The radio tests link three buttons into a ring, then break the links to see where the walk
 * through the group ends.
 */
#include "WidgetTestBed.h"

#include "zelibng/ui/ZEUIRendererBitmap.h"
#include "zelibng/ui/ZEWidgetButton.h"
#include "zelibng/ui/ZEWidgetRadioButton.h"
#include "zelibng/ui/ZEWidgetToggleButton.h"

#include <optional>

namespace {

using Button = ZEWidgetButton<ZEUIRendererBitmap>;
using Toggle = ZEWidgetToggleButton<ZEUIRendererBitmap>;
using Radio = ZEWidgetRadioButton<ZEUIRendererBitmap>;
using B = ZEUIMouseButton;

// The test buttons lie at (100, 100), 20 x 10; their first five columns are transparent.
constexpr float kOnX = 110, kOnY = 105;
// Column 2 of a button: inside its box but on a transparent pixel, so a hit test on the box alone
// would accept it.
constexpr float kHoleX = 102;
constexpr float kOffX = 300;
constexpr uint16_t kShortcut = 'k';

class Buttons : public WidgetTestBed
{
protected:
    template <class W> void Make(W& widget, int32_t resource = kButton)
    {
        // The box has no width or height, so the size is taken from the resource; with kButton it
        // becomes 20 wide.
        widget.Create(L"", ZEGeoBoundingBox2D(100, 100, 100, 100), 1, resource);
        widget.AttachToDisplay(ZEDrawManager::kScreen);
    }

    // The kind reported by a pass, or nothing.
    template <class W> std::optional<ZEUIMsg> Feed(W& widget, const ZEUIInput& input)
    {
        // Null means that the pass had nothing to report, which the tests tell apart from a
        // reported Idle.
        const ZEUIEvent* event = widget.ProcessInput(input);
        if (event == nullptr)
            return std::nullopt;
        EXPECT_EQ(event->mpWidget, &widget);
        return event->mKind;
    }
};

TEST_F(Buttons, APlainButtonFollowsThePointerAndTheMouseButtons)
{
    Button button;
    Make(button);
    EXPECT_EQ(ZEWidthOf(button.GetBox()), 20);
    const struct
    {
        const char* what{};
        ZEUIInput input;
        std::optional<ZEUIMsg> kind;
        ZEUIState state{};
        ZEResourceWidgetID picture{};
    } cases[] = {
        {"hovered", Pass(kOnX, kOnY), ZEUIMsg::Focused, Button::kFocused, ZEResourceWidgetID::Focused},
        {"pushed", Pass(kOnX, kOnY, {B::LeftDown}), ZEUIMsg::Focused, Button::kPushed,
         ZEResourceWidgetID::Pushed},
        {"clicked", Pass(kOnX, kOnY, {B::LeftClick}), ZEUIMsg::Selected, Button::kSelected,
         ZEResourceWidgetID::Pushed},
        {"double-clicked", Pass(kOnX, kOnY, {B::LeftDoubleClick}), ZEUIMsg::DoubleSelected, Button::kSelected,
         ZEResourceWidgetID::Pushed},
        {"right-clicked", Pass(kOnX, kOnY, {B::RightClick}), ZEUIMsg::Unselected, Button::kFocused,
         ZEResourceWidgetID::Focused},
        {"on a transparent pixel", Pass(kHoleX, kOnY), ZEUIMsg::Idle, Button::kIdle,
         ZEResourceWidgetID::Idle},
        {"still away", Pass(kOffX, kOnY), std::nullopt, Button::kIdle, ZEResourceWidgetID::Idle},
    };
    // The cases run in order on one button. Moving to the transparent pixel reports Idle because
    // the button was focused until then; the next pass, still away from it, reports nothing.
    for (const auto& c : cases) {
        EXPECT_EQ(Feed(button, c.input), c.kind) << c.what;
        EXPECT_EQ(button.mState, c.state) << c.what;
        EXPECT_EQ(button.TransformStateIntoID(), c.picture) << c.what;
    }
    // Visibility overrides the state: a hidden button has no picture to draw.
    button.mbVisible = false;
    EXPECT_EQ(button.TransformStateIntoID(), ZEResourceWidgetID::None);
}

TEST_F(Buttons, AButtonThatCannotBeFocusedIgnoresHovering)
{
    Button button;
    Make(button);
    button.mbFocusable = false;
    EXPECT_EQ(Feed(button, Pass(kOnX, kOnY)), std::nullopt);
    EXPECT_EQ(button.mState, Button::kIdle);
}

TEST_F(Buttons, ADisabledButtonOnlyReportsHoveringForItsTooltip)
{
    Button button;
    Make(button);
    button.SetEnable(false);
    // SetEnable has no return path for an event, so the Unselected it leaves behind is read from
    // the record.
    EXPECT_EQ(button.GetEventRecord().mKind, ZEUIMsg::Unselected) << "left in the record, not reported";
    EXPECT_EQ(button.TransformStateIntoID(), ZEResourceWidgetID::Disabled);
    EXPECT_EQ(Feed(button, Pass(kOnX, kOnY, {B::LeftClick})), std::nullopt) << "no tooltip";
    button.mbTooltip = true;
    EXPECT_EQ(Feed(button, Pass(kOnX, kOnY)), ZEUIMsg::DisabledHovered);
    EXPECT_EQ(Feed(button, Pass(kHoleX, kOnY)), std::nullopt) << "transparent pixel";

    // A tooltip alone is not enough: without a disabled picture there are no pixels to hit, so
    // hovering goes unreported.
    Button bare;
    Make(bare, kButtonNoDisabled);
    bare.mbTooltip = true;
    bare.SetEnable(false);
    EXPECT_EQ(Feed(bare, Pass(kOnX, kOnY)), std::nullopt) << "no disabled picture";

    // The state is forced to kPushed to show that enabling resets it to idle instead of resuming
    // an old press.
    button.mState = Button::kPushed;
    button.SetEnable(true);
    EXPECT_EQ(button.mState, Button::kIdle);
}

TEST_F(Buttons, AShortcutKeyPushesOnPressAndSelectsOnRelease)
{
    Button button;
    Make(button);
    button.muwShortcutKey = kShortcut;
    // The first release below has to count as a single press, or it would report DoubleSelected.
    WaitPastFirstDoublePress();
    Keys({kShortcut});
    // The pointer is far from the button in these passes, so the events come from the key alone.
    EXPECT_EQ(Feed(button, Pass(kOffX, kOnY)), ZEUIMsg::Focused);
    EXPECT_EQ(button.mState, Button::kPushed);
    Keys({});
    EXPECT_EQ(Feed(button, Pass(kOffX, kOnY)), ZEUIMsg::Selected);
    // Press and release both happen before the next pass, so the button never sees the key down,
    // yet the tap counts.
    Keys({kShortcut});
    Keys({});   // a second tap within the double-press delay
    EXPECT_EQ(Feed(button, Pass(kOffX, kOnY)), ZEUIMsg::DoubleSelected);
}

TEST_F(Buttons, AToggleShowsWhatItsReleaseWillGive)
{
    Toggle toggle;
    Make(toggle, kToggle);
    toggle.muwShortcutKey = kShortcut;
    EXPECT_EQ(Feed(toggle, Pass(kOnX, kOnY, {B::LeftDown})), ZEUIMsg::Focused);
    // The mouse press on an unselected toggle and the later key press on a selected one both end
    // in kPushedOff.
    EXPECT_EQ(toggle.mState, Toggle::kPushedOff);
    EXPECT_EQ(toggle.TransformStateIntoID(), ZEResourceWidgetID::Idle);
    const ZEUIEvent* event = toggle.ProcessInput(Pass(kOnX, kOnY, {B::LeftClick}));
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->mKind, ZEUIMsg::Selected);
    // The parameter carries the new selection: 1 after this click, 0 after the key release further
    // down. The kind is Selected in both cases, so a caller has to read the parameter to tell on
    // from off.
    EXPECT_EQ(event->mulParameter, 1u);
    EXPECT_TRUE(toggle.IsSelected());

    Keys({kShortcut});
    EXPECT_EQ(Feed(toggle, Pass(kOffX, kOnY)), ZEUIMsg::Focused);
    EXPECT_EQ(toggle.mState, Toggle::kPushedOff) << "selected: the release unselects";
    Keys({});
    EXPECT_EQ(Feed(toggle, Pass(kOffX, kOnY)), ZEUIMsg::Selected) << "the pushed report stood between";
    EXPECT_EQ(toggle.GetEventRecord().mulParameter, 0u);
    EXPECT_FALSE(toggle.IsSelected());
    EXPECT_EQ(toggle.mState, Toggle::kIdleOff);
}

TEST_F(Buttons, TwoSelectsInARowOnAToggleReportReselection)
{
    Toggle toggle;
    Make(toggle, kToggle);
    EXPECT_EQ(Feed(toggle, Pass(kOnX, kOnY, {B::LeftClick})), ZEUIMsg::Selected);
    // The second click still flips the toggle, from on to off; just the kind changes, because the
    // previous event was a Selected too. A hover between two clicks breaks the sequence, so the
    // third click reports Selected and turns the toggle on again.
    EXPECT_EQ(Feed(toggle, Pass(kOnX, kOnY, {B::LeftClick})), ZEUIMsg::Reselected);
    EXPECT_FALSE(toggle.IsSelected());
    EXPECT_EQ(Feed(toggle, Pass(kOnX, kOnY)), ZEUIMsg::Focused);
    EXPECT_EQ(Feed(toggle, Pass(kOnX, kOnY, {B::LeftClick})), ZEUIMsg::Selected);
    EXPECT_EQ(Feed(toggle, Pass(kOffX, kOnY)), std::nullopt);
    EXPECT_EQ(toggle.mState, Toggle::kIdleOn);
    // A selected toggle at rest is drawn with the pushed picture.
    EXPECT_EQ(toggle.TransformStateIntoID(), ZEResourceWidgetID::Pushed);
}

class RadioGroup : public Buttons
{
protected:
    RadioGroup()
    {
        for (Radio& radio : mRadios)
            Make(radio, kToggle);
        // The links form the ring 0, 1, 2, 0, so a walk from any button meets the other two. The
        // buttons share one screen position, which does no harm because a pass is fed to one
        // button at a time.
        mRadios[0].SetNextButton(&mRadios[1]);
        mRadios[1].SetNextButton(&mRadios[2]);
        mRadios[2].SetNextButton(&mRadios[0]);
    }

    Radio mRadios[3];
};

TEST_F(RadioGroup, SelectingOneUnselectsTheOthers)
{
    mRadios[0].SetSelected(true);
    mRadios[2].SetSelected(true);
    EXPECT_FALSE(mRadios[0].IsSelected());
    EXPECT_TRUE(mRadios[2].IsSelected());

    EXPECT_EQ(Feed(mRadios[1], Pass(kOnX, kOnY, {B::LeftClick})), ZEUIMsg::Selected);
    EXPECT_TRUE(mRadios[1].IsSelected());
    EXPECT_FALSE(mRadios[2].IsSelected());
    mRadios[0].SetSelected(true);
    // Button 1 was already cleared when button 0 was selected. Unselecting it again must leave it
    // able to take the selection back from button 0.
    mRadios[1].SetSelected(false);
    mRadios[1].SetSelected(true);
    EXPECT_FALSE(mRadios[0].IsSelected()) << "selecting through the program updates the group too";
}

TEST_F(RadioGroup, ClicksOnTheSelectedButtonAndRightClicks)
{
    Radio& radio = mRadios[1];
    EXPECT_EQ(Feed(radio, Pass(kOnX, kOnY, {B::LeftClick})), ZEUIMsg::Selected);
    // Going round the ring, this clears the clicked button, and the next line selects it again and
    // clears button 0. The click that follows reports Reselected although two selections by the
    // program came between.
    mRadios[0].SetSelected(true);   // a group left inconsistent by hand
    radio.SetSelected(true);
    EXPECT_EQ(Feed(radio, Pass(kOnX, kOnY, {B::LeftClick})), ZEUIMsg::Reselected);
    EXPECT_FALSE(mRadios[0].IsSelected());
    // A right click may leave the group with no button selected; a second one finds nothing to
    // clear and says so.
    EXPECT_EQ(Feed(radio, Pass(kOnX, kOnY, {B::RightClick})), ZEUIMsg::Unselected);
    EXPECT_FALSE(radio.IsSelected());
    EXPECT_EQ(Feed(radio, Pass(kOnX, kOnY, {B::RightClick})), ZEUIMsg::AlreadyUnselected);
}

TEST_F(RadioGroup, BrokenGroupsAreWalkedOnlyToTheirEnd)
{
    // This button has no next button, so selecting it must cope with a null link at the first
    // step.
    Radio alone;
    Make(alone, kToggle);
    EXPECT_EQ(Feed(alone, Pass(kOnX, kOnY, {B::LeftClick})), ZEUIMsg::Selected);
    EXPECT_TRUE(alone.IsSelected());

    // Links are followed forward: button 2 now has no successor, so selecting it cannot reach
    // button 1, which keeps its selection.
    mRadios[2].SetNextButton(nullptr);   // a chain, not a ring
    mRadios[1].SetSelected(true);
    mRadios[2].SetSelected(true);
    EXPECT_TRUE(mRadios[1].IsSelected()) << "the chain ends before reaching it";

    // The links now run 0, 1, 2, 1, 2 and so on. A walk from button 0 never comes back to its
    // start, so stopping at the start alone would loop forever.
    mRadios[2].SetNextButton(&mRadios[1]);   // a ring that does not hold the first button
    mRadios[0].SetSelected(true);
    // The active button lies outside the ring of 1 and 2, so both end up unselected. Button 0
    // leads into that ring but is not reached from it, and stays selected.
    mRadios[1].SetActive(&alone);
    EXPECT_FALSE(mRadios[1].IsSelected());
    EXPECT_FALSE(mRadios[2].IsSelected());
    EXPECT_TRUE(mRadios[0].IsSelected());
}

}   // namespace

/*
 * Drives the focus manager with made-up keyboard states and pointer positions, and watches what it
 * asks of simple widgets. Buttons write each request into a journal and keep a highlight flag;
 * fields only remember whether they are active. The fixture registers five buttons in a column,
 * and its Pass helper feeds one state through keyboard and manager, so that a press and its
 * release are two separate passes. Events travel as linked chains, which a test can put into
 * mpEvents before a pass.
 */
#include "game/menus/OWFocusManager.h"

#include "InertWidget.h"

#include "game/widgets/OWWidgetFocusable.h"
#include "game/widgets/OWWidgetGroupable.h"
#include "zelibng/ui/ZEUI.h"
#include "zelibng/ui/ZEUIInput.h"
#include "zelibng/ui/ZEUIKeyboard.h"
#include "zelibng/ui/ZEWidget.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// A button that notes what the focus manager asks of it, in a shared journal.
class Button : public InertWidget, public OWWidgetGroupable
{
public:
    // The journal is held by reference and must outlive the button.
    Button(std::string name, std::vector<std::string>& journal, float top)
        : InertWidget(0, top, 100, 20), msName(std::move(name)), mJournal(journal)
    {}

    ZEUIEvent* Activate() override { return Note("activate", ZEUIMsg::Selected); }
    ZEWidget* GetWidget() override { return this; }
    void HideFocus(bool) override {}
    bool IsMouseInside(const ZEGeoPoint2D& point) const override { return mboxWidget.IsInside(point); }
    bool IsSleeping() const override { return true; }
    // Losing the highlight clears the flag but leaves no journal entry and posts no event, so a
    // journal shows only gains.
    ZEUIEvent* SetGroupFocused(bool on) override
    {
        mbHighlighted = on;
        return on ? Note("highlight", ZEUIMsg::Focused) : nullptr;
    }
    ZEUIEvent* SetGroupSelected(bool on) override { return on ? Note("press", ZEUIMsg::Focused) : nullptr; }

    bool mbHighlighted = false;

private:
    // Journals first, then posts through the widget, so the caller gets a real event to link into
    // its chain.
    ZEUIEvent* Note(const char* what, ZEUIMsg kind)
    {
        mJournal.push_back(std::string(what) + " " + msName);
        return Post(kind);
    }

    std::string msName;
    std::vector<std::string>& mJournal;
};

// An input widget that notes when it is handed the keyboard and when it gives it back.
class Field : public Button, public OWWidgetFocusable
{
public:
    using Button::Button;
    ZEWidget* GetWidget() override { return this; }
    // Leaves the journal alone; tests read mbActive instead.
    ZEUIEvent* SetFocusableActive(bool active) override
    {
        mbActive = active;
        return nullptr;
    }
    bool mbActive = false;
};

class FocusManager : public testing::Test
{
protected:
    static constexpr size_t kButtons = 5;
    // Buttons are 20 high, so button i covers 30 * i to 30 * i + 20 and a gap of 10 follows it.
    static constexpr float kRowHeight = 30;

    FocusManager()
    {
        // The repeat test waits in real time with SDL_Delay.
        SDL_Init(SDL_INIT_TIMER);
        for (size_t i = 0; i < kButtons; ++i) {
            mButtons[i] = std::make_unique<Button>(std::to_string(i), mJournal, kRowHeight * i);
            mManager.AddGroupable(mButtons[i].get(), true);
        }
        mKeyboard.Refresh(mRaw);
    }

    // One input pass with the keys given down and every other key up.
    ZEUIEvent* Pass(std::initializer_list<uint16_t> down, ZEGeoPoint2D pointer = {500, 500})
    {
        // Starting from a fresh state releases every key that is not named, so holding a key means
        // naming it again in each pass. The default pointer at (500, 500) lies outside all the
        // buttons.
        mRaw = ZEInputKeyboardState();
        for (uint16_t key : down)
            mRaw.maubKey[key] = 1;
        mKeyboard.Refresh(mRaw);
        ZEUIInput input;
        input.mpoint = pointer;
        input.mpKeyboard = &mKeyboard;
        input.mpUI = &mUI;
        return mManager.ProcessInput(mpEvents, input, &mUI);
    }
    // A key pressed in one pass and released in the next.
    void Tap(uint16_t key, ZEGeoPoint2D pointer = {500, 500})
    {
        // Both passes drop the events they return; a test that needs them calls Pass itself.
        Pass({key}, pointer);
        Pass({}, pointer);
    }
    int Highlighted() const
    {
        // Gives the first highlighted button, or -1 for none; a second one highlighted at the same
        // time would go unnoticed.
        for (size_t i = 0; i < kButtons; ++i) {
            if (mButtons[i]->mbHighlighted)
                return static_cast<int>(i);
        }
        return -1;
    }

    std::vector<std::string> mJournal;
    std::array<std::unique_ptr<Button>, kButtons> mButtons;
    OWFocusManager mManager{OWFocusManager::GroupOrientation::Vertical};
    ZEUI mUI;
    ZEUIKeyboard mKeyboard{kDoublePressDelayMs};
    ZEInputKeyboardState mRaw;
    ZEUIEvent* mpEvents = nullptr;
};

}   // namespace

TEST_F(FocusManager, ArrowsStartFromTheButtonUnderThePointerAndWrap)
{
    // Height 2 * 30 + 5 = 65 falls within the third button, index 2, which covers 60 to 80.
    const ZEGeoPoint2D overThird(50, 2 * kRowHeight + 5);
    Tap(SDLK_DOWN, overThird);
    EXPECT_EQ(Highlighted(), 3);
    // Although the pointer still rests on index 2, the walk goes on from the highlight: 3, 2, 1, 0
    // and then round to 4.
    Tap(SDLK_UP, overThird);
    Tap(SDLK_UP, overThird);
    Tap(SDLK_UP, overThird);
    Tap(SDLK_UP, overThird);
    EXPECT_EQ(Highlighted(), 4) << "up from the first goes to the last";
    Tap(SDLK_DOWN);
    EXPECT_EQ(Highlighted(), 0) << "down from the last goes to the first";
}

TEST_F(FocusManager, DisabledAndNonNavigableButtonsArePassedOver)
{
    OWFocusManager manager(OWFocusManager::GroupOrientation::Horizontal);
    std::vector<std::string> journal;
    Button enabled("a", journal, 0), disabled("b", journal, 30), fixed("c", journal, 60);
    disabled.mbEnabled = false;
    manager.AddGroupable(&enabled, true);
    manager.AddGroupable(&disabled, true);
    manager.AddGroupable(&fixed, false);
    // The first move finds the enabled button. The second passes over the other two and comes
    // round to the same one, which must keep its highlight.
    manager.MoveGroupFocusDown();
    manager.MoveGroupFocusDown();
    EXPECT_TRUE(enabled.mbHighlighted) << "the only button that qualifies, found again";
    EXPECT_FALSE(disabled.mbHighlighted || fixed.mbHighlighted);

    enabled.mbEnabled = false;
    // Drops the focus gained above; otherwise the last check could not tell an old focus from a
    // newly found one.
    manager.ResetFocusedGroupableWidget();
    manager.MoveGroupFocusUp();
    EXPECT_FALSE(manager.HasFocusedGroupable()) << "nothing qualifies";
}

TEST_F(FocusManager, ReturnPressesOnThePressAndActivatesOnTheRelease)
{
    Tap(SDLK_DOWN);
    ASSERT_EQ(Highlighted(), 0);
    // Removes the "highlight 0" entry left by the arrow.
    mJournal.clear();
    Pass({SDLK_RETURN});
    EXPECT_EQ(mJournal, (std::vector<std::string>{"press 0"}));
    Pass({SDLK_RETURN});
    EXPECT_EQ(mJournal.size(), 1u) << "Return held does not repeat";
    // The release activates the button, hands back its Selected event and ends the arrow focus.
    ZEUIEvent* events = Pass({});
    EXPECT_EQ(mJournal, (std::vector<std::string>{"press 0", "activate 0"}));
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->mKind, ZEUIMsg::Selected);
    EXPECT_EQ(Highlighted(), -1);
    EXPECT_FALSE(mManager.HasFocusedGroupable());
}

TEST_F(FocusManager, AShortcutPressesItsButtonLikeAClickUnlessTheArrowsHoldAnother)
{
    for (uint16_t key : {SDLK_ESCAPE, SDLK_KP_ENTER, SDLK_RETURN}) {
        // A new manager and journal for each key, so that no focus or entry carries over; the
        // keyboard is shared, and each round leaves its key released.
        OWFocusManager manager(OWFocusManager::GroupOrientation::Vertical);
        std::vector<std::string> journal;
        Button yes("yes", journal, 0), no("no", journal, 30);
        manager.AddGroupable(&yes, true);
        manager.AddGroupable(&no, true);
        manager.AddShortcut(&no, key);
        ZEUIInput input;
        input.mpoint = ZEGeoPoint2D(500, 500);
        input.mpKeyboard = &mKeyboard;
        const auto pass = [&](bool down) {
            mRaw = ZEInputKeyboardState();
            mRaw.maubKey[key] = down ? 1 : 0;
            mKeyboard.Refresh(mRaw);
            manager.ProcessInput(nullptr, input, &mUI);
        };
        pass(true);
        EXPECT_TRUE(no.mbHighlighted) << key;
        pass(false);
        // The first pass gives both the highlight and the press, the second the activation, all
        // without an arrow having been used.
        EXPECT_EQ(journal, (std::vector<std::string>{"highlight no", "press no", "activate no"})) << key;

        journal.clear();
        // Now the arrows hold the other button, so the shortcut must leave "no" alone and the
        // journal keeps just the entry this call makes.
        manager.FocusGroupable(&yes);
        pass(true);
        pass(false);
        // Return is excepted because it also presses the button that holds the focus, which adds
        // entries for "yes".
        if (key != SDLK_RETURN) {
            EXPECT_EQ(journal, (std::vector<std::string>{"highlight yes"})) << key;
        }
    }
}

TEST_F(FocusManager, TheFocusablesTakeTheSideArrowsAndGiveTheButtonsBackPastTheLast)
{
    std::vector<std::string> journal;
    // These two are registered as focusables only, so the up and down arrows never count them
    // among the buttons.
    Field name("name", journal, 200), list("list", journal, 240);
    mManager.AddFocusable(&name);
    mManager.AddFocusable(&list);
    EXPECT_EQ(name.GetFocusManager(), &mManager);

    Tap(SDLK_LEFT);
    EXPECT_TRUE(list.mbActive) << "left enters at the last";
    Tap(SDLK_DOWN);
    EXPECT_EQ(Highlighted(), -1) << "up and down are the focusable's";
    Tap(SDLK_LEFT);
    EXPECT_TRUE(name.mbActive);
    EXPECT_FALSE(list.mbActive);
    // The first step goes from name to list, the second leaves list without coming round to name,
    // so neither is active.
    Tap(SDLK_RIGHT);
    Tap(SDLK_RIGHT);
    EXPECT_FALSE(name.mbActive || list.mbActive);
    Tap(SDLK_DOWN);
    EXPECT_EQ(Highlighted(), 0) << "past the last the arrows walk the buttons again";
}

TEST_F(FocusManager, APointerThatMovesOverAWidgetDropsTheHighlightUnlessTheWidgetIsIgnored)
{
    Tap(SDLK_DOWN);
    ASSERT_EQ(Highlighted(), 0);
    Button hovered("hovered", mJournal, 400), ignored("ignored", mJournal, 450);
    mManager.AddWidgetToIgnore(&ignored);

    // Stands in for the toolkit's report that the pointer has entered the widget. The event and a
    // pointer that has moved since the last pass, here from (500, 500), go in together.
    mpEvents = ignored.GetEventRecord().Post(ZEUIMsg::Focused, &ignored);
    Pass({}, ZEGeoPoint2D(10, 455));
    EXPECT_EQ(Highlighted(), 0) << "an ignored widget never drops it";

    // The same steps with a widget that is not on the ignore list, so the highlight goes.
    mpEvents = hovered.GetEventRecord().Post(ZEUIMsg::Focused, &hovered);
    Pass({}, ZEGeoPoint2D(10, 405));
    EXPECT_EQ(Highlighted(), -1);
}

TEST_F(FocusManager, AWidgetHoldingTheKeyboardGetsTheEventsUntouched)
{
    Button holder("holder", mJournal, 400);
    mUI.SetCapture(&holder);
    mpEvents = holder.GetEventRecord().Post(ZEUIMsg::EditChanged, &holder);
    // The very same record must come back with nothing linked behind it, and the down arrow must
    // not reach the buttons.
    EXPECT_EQ(Pass({SDLK_DOWN}), mpEvents);
    EXPECT_EQ(mpEvents->mpNext, nullptr);
    EXPECT_EQ(Highlighted(), -1);
}

TEST_F(FocusManager, ChainsNeverHoldARecordTwice)
{
    Button& a = *mButtons[0];
    Button& b = *mButtons[1];
    ZEUIEvent* first = a.GetEventRecord().Post(ZEUIMsg::Focused, &a);
    ZEUIEvent* second = b.GetEventRecord().Post(ZEUIMsg::Focused, &b);
    ZEUIEvent* chain = mManager.LinkEvents(first, second);
    // LinkEvents returns the head of the chain. Appending second to itself would make the chain a
    // loop, hence the check that its mpNext is still null.
    EXPECT_EQ(mManager.LinkEvents(chain, second), first) << "linking a record already there appends nothing";
    EXPECT_EQ(second->mpNext, nullptr);
    EXPECT_EQ(mManager.LinkEvents(nullptr, second), second);

    // The toolkit's record of a widget gives way to the focus manager's own for it.
    EXPECT_EQ(OWFocusManager::RemoveEvents(chain, &a), second);
    // Taking out the only record leaves an empty chain, which is a null pointer.
    EXPECT_EQ(OWFocusManager::RemoveEvents(second, &b), nullptr);
}

TEST_F(FocusManager, AHeldArrowRepeatsAfterTheFirstDelay)
{
    Pass({SDLK_DOWN});
    EXPECT_EQ(Highlighted(), 0) << "at once";
    // The key is named in every pass, since one pass without it would end the hold. Hardly any
    // time has gone by here, so no step is due.
    Pass({SDLK_DOWN});
    EXPECT_EQ(Highlighted(), 0);
    // The extra 20 ms put the wait clearly past the delay.
    SDL_Delay(kFirstRepeatDelayMs + 20);
    Pass({SDLK_DOWN});
    EXPECT_EQ(Highlighted(), 1) << "after the first delay";
    SDL_Delay(kNextRepeatDelayMs + 20);
    // Two passes follow a single wait, but only the first finds a repeat due: the highlight goes
    // from 1 to 2, not to 3.
    Pass({SDLK_DOWN});
    Pass({SDLK_DOWN});
    EXPECT_EQ(Highlighted(), 2) << "then one step per repeat";
}

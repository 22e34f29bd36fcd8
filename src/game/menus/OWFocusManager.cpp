/*
 * Turns the keyboard state of each input pass into highlight moves, presses and activations of a
 * menu's widgets, and merges the resulting events into the chain the pass was given. ProcessInput
 * drives it: pointer movement drops the highlight first, then navigation gets its turn, and
 * shortcuts are tried only if navigation produced nothing. Two optional indices into the
 * registration lists hold the state, one for the highlighted groupable and one for the active
 * focusable. Most steps answer a linked chain of events, which LinkEvents joins and the caller has
 * to pass on.
 */
#include "game/menus/OWFocusManager.h"

#include "game/widgets/OWWidgetFocusable.h"
#include "game/widgets/OWWidgetGroupable.h"
#include "zelibng/ui/ZEUI.h"
#include "zelibng/ui/ZEUIInput.h"
#include "zelibng/ui/ZEUIKeyboard.h"
#include "zelibng/ui/ZEWidget.h"

#include <SDL/SDL.h>

#include <algorithm>

namespace {

// SDL's key symbols are narrowed to the 16-bit type of the key scans, and as constants they can
// serve as case labels in ArrowOf.
constexpr uint16_t kReturnKey = SDLK_RETURN;
constexpr uint16_t kUpKey = SDLK_UP;
constexpr uint16_t kDownKey = SDLK_DOWN;
constexpr uint16_t kRightKey = SDLK_RIGHT;
constexpr uint16_t kLeftKey = SDLK_LEFT;

using Key = OWFocusManager::NavigationKey;

bool IsDown(const ZEUIKeyboard& keyboard, uint16_t key)
{
    return keyboard.GetStateOfKey(key) == ZEKeyState::Pressed;
}

// The one pass in which the key came up.
bool IsJustReleased(const ZEUIKeyboard& keyboard, uint16_t key)
{
    const ZEKeyState state = keyboard.GetStateOfKey(key);
    return (state == ZEKeyState::Released || state == ZEKeyState::DoublePress) && keyboard.HasKeyChanged(key);
}

// A held key stays down on later passes, but its repeat state then is no longer Pressed, so
// auto-repeat does not count as a new press.
bool IsJustPressed(const ZEUIKeyboard& keyboard, uint16_t key)
{
    return IsDown(keyboard, key) && keyboard.GetRepeatStateOfKey(key) == ZEKeyRepeat::Pressed;
}

Key ArrowOf(uint16_t key)
{
    switch (key) {
    case kUpKey: return Key::Up;
    case kDownKey: return Key::Down;
    case kRightKey: return Key::Right;
    case kLeftKey: return Key::Left;
    default: return Key::None;
    }
}

}   // namespace

// The orientation gives one arrow axis to the groupables and the other to the focusables. In a
// vertical menu Up and Down walk the buttons while Left and Right walk the input widgets;
// otherwise the two axes swap.
OWFocusManager::OWFocusManager(GroupOrientation orientation)
{
    const bool vertical = orientation == GroupOrientation::Vertical;
    mPreviousGroupKey = vertical ? Key::Up : Key::Left;
    mNextGroupKey = vertical ? Key::Down : Key::Right;
    mPreviousFocusableKey = vertical ? Key::Left : Key::Up;
    mNextFocusableKey = vertical ? Key::Right : Key::Down;
}

OWFocusManager::~OWFocusManager() = default;

// Registration order is the order the arrows walk. The highlight is kept as an index into this
// list, so appending is harmless while removing or reordering entries would move it to another
// button.
void OWFocusManager::AddGroupable(OWWidgetGroupable* groupable, bool navigable)
{
    mvectorGroupables.push_back(Groupable{groupable, navigable});
}

void OWFocusManager::AddFocusable(OWWidgetFocusable* focusable)
{
    mvectorFocusables.push_back(focusable);
    focusable->SetFocusManager(this);
}

// A second shortcut on the same key replaces the first. The groupable must be registered with
// AddGroupable too, because a shortcut fires on release only if its button is found highlighted in
// that list.
void OWFocusManager::AddShortcut(OWWidgetGroupable* groupable, uint16_t key)
{
    mmapShortcuts[key] = groupable;
}

void OWFocusManager::AddWidgetToIgnore(const ZEWidget* widget)
{
    mvectorWidgetsToIgnore.push_back(widget);
}

// Only gates later passes: a highlight that is already there stays.
void OWFocusManager::SetNavigationEnable(bool enable)
{
    mbNavigationEnabled = enable;
}

void OWFocusManager::SetShortcutsEnable(bool enable)
{
    mbShortcutsEnabled = enable;
}

// Null outside an input pass, so it is of use only to code that runs from within ProcessInput.
ZEUI* OWFocusManager::GetUI() const
{
    return mpUI;
}

ZEUIEvent* OWFocusManager::ProcessInput(ZEUIEvent* events, const ZEUIInput& input, ZEUI* ui)
{
    // A widget that holds the keyboard (an input field being edited) has every key to itself.
    if (ui == nullptr || ui->mpCaptureWidget != nullptr || input.mpKeyboard == nullptr)
        return events;
    mpUI = ui;

    // The pointer moving over a widget takes the keyboard highlight away.
    for (const ZEUIEvent* event = events; event != nullptr; event = event->mpNext) {
        // Only the first event that is neither a window hit nor from an ignored widget is looked
        // at; the loop ends after it.
        if (event->mKind == ZEUIMsg::WindowHit || IsWidgetToIgnore(event->mpWidget))
            continue;
        // A resting pointer must not fight the arrows: while it stays where it last cleared the
        // highlight, the keyboard may highlight another button even though the pointer still
        // produces events.
        if (input.mpoint != mptLastMouse) {
            ResetFocusedGroupableWidget();
            mptLastMouse = input.mpoint;
        }
        break;
    }

    // The toolkit's keyboard reports no change on auto-repeat ticks, so a held arrow is asked for too.
    if (input.mpKeyboard->HasChanged() || GetKey(input) != Key::None) {
        if (ZEUIEvent* navigation = ProcessInputForNavigation(input)) {
            // Earlier events of the widget at the head of the navigation chain are taken out, so
            // the keyboard's answer replaces them.
            events = RemoveEvents(events, navigation->mpWidget);
            events = LinkEvents(events, navigation);
        } else if (input.mpKeyboard->HasChanged()) {
            events = LinkEvents(events, ProcessInputForShortcuts(input));
        }
    }
    mpUI = nullptr;
    return events;
}

// Keys are scanned by rising code and the first that counts wins, so several keys held together
// still give one answer. A key that is down counts only on its first press or on a repeat tick,
// which sets the pace of a held arrow.
OWFocusManager::NavigationKey OWFocusManager::GetKey(const ZEUIInput& input) const
{
    const ZEUIKeyboard& keyboard = *input.mpKeyboard;
    for (uint16_t key = 0; key < kKeyCodeCount; ++key) {
        if (IsDown(keyboard, key)) {
            const ZEKeyRepeat repeat = keyboard.GetRepeatStateOfKey(key);
            if (repeat != ZEKeyRepeat::Pressed && repeat != ZEKeyRepeat::Fires)
                continue;
            if (key == kReturnKey) {
                // Return presses once; only the arrows repeat.
                if (repeat == ZEKeyRepeat::Pressed)
                    return Key::ReturnPressed;
                continue;
            }
            const Key arrow = ArrowOf(key);
            if (arrow != Key::None)
                return arrow;
        } else if (key == kReturnKey && IsJustReleased(keyboard, key)) {
            // The release is reported in a single pass, and it hides any arrow with a higher key
            // code in that pass.
            return Key::ReturnReleased;
        }
    }
    return Key::None;
}

ZEUIEvent* OWFocusManager::ProcessInputForNavigation(const ZEUIInput& input)
{
    // Without groupables the focusables cannot be reached by the arrows either.
    if (!mbNavigationEnabled || mvectorGroupables.empty())
        return nullptr;
    const Key key = GetKey(input);
    if (key == Key::None)
        return nullptr;
    if (key == mNextGroupKey || key == mPreviousGroupKey) {
        // While an input widget holds the focus, these keys are its own.
        if (mFocusedFocusable)
            return nullptr;
        // With nothing highlighted, the button under the pointer becomes the starting point: with
        // the pointer on button 1, Down goes to button 2 rather than to button 0.
        SynchronizeGroupableWithMouse(input.mpoint);
        return key == mNextGroupKey ? MoveGroupFocusDown() : MoveGroupFocusUp();
    }
    if (key == mPreviousFocusableKey)
        return MoveFocusableFocusPrevious();
    if (key == mNextFocusableKey)
        return MoveFocusableFocusNext();
    if (!mFocusedGroupable)
        return nullptr;
    OWWidgetGroupable* focused = mvectorGroupables[*mFocusedGroupable].mpGroupable;
    if (key == Key::ReturnReleased) {
        // The index is cleared before the calls, so the manager already reports no highlighted
        // groupable when Activate runs. Return therefore acts like a click, selecting on press and
        // activating on release.
        mFocusedGroupable.reset();
        ZEUIEvent* events = focused->SetGroupFocused(false);
        events = LinkEvents(events, focused->SetGroupSelected(false));
        return LinkEvents(events, focused->Activate());
    }
    if (key == Key::ReturnPressed)
        return focused->SetGroupSelected(true);
    return nullptr;
}

// Works in two halves over separate passes: the press highlights and selects the button and
// remembers the key, and the release activates it. Remembering the key ties a release to a press
// that was accepted here.
ZEUIEvent* OWFocusManager::ProcessInputForShortcuts(const ZEUIInput& input)
{
    if (!mbShortcutsEnabled)
        return nullptr;
    const ZEUIKeyboard& keyboard = *input.mpKeyboard;
    ZEUIEvent* events = nullptr;
    for (uint16_t key = 0; key < kKeyCodeCount; ++key) {
        const auto shortcut = mmapShortcuts.find(key);
        if (shortcut == mmapShortcuts.end())
            continue;
        OWWidgetGroupable* groupable = shortcut->second;
        const auto held = std::find(mvectorHeldShortcutKeys.begin(), mvectorHeldShortcutKeys.end(), key);
        // A press is taken only while nothing is highlighted and no input widget is active, so a
        // shortcut cannot steal the highlight from a button in use.
        if (IsJustPressed(keyboard, key) && !mFocusedGroupable && !mFocusedFocusable) {
            // Pressed like a click: the button looks pressed until the key comes up.
            mvectorHeldShortcutKeys.push_back(key);
            events = LinkEvents(events, FocusGroupable(groupable));
            // Returning here limits a pass to one new press. It also matters because the push_back
            // above may have invalidated the iterator held.
            return LinkEvents(events, groupable->SetGroupSelected(true));
        }
        if (held != mvectorHeldShortcutKeys.end() && IsJustReleased(keyboard, key)) {
            mvectorHeldShortcutKeys.erase(held);
            // The button must still be the highlighted one. If an arrow moved the highlight on
            // while the key was down, the release only forgets the key and activates nothing.
            if (mFocusedGroupable && mvectorGroupables[*mFocusedGroupable].mpGroupable == groupable) {
                mFocusedGroupable.reset();
                events = LinkEvents(events, groupable->SetGroupFocused(false));
                events = LinkEvents(events, groupable->SetGroupSelected(false));
                events = LinkEvents(events, groupable->Activate());
            }
        }
    }
    return events;
}

// Asked anew on each move, so a button disabled after registration is skipped from then on.
bool OWFocusManager::Qualifies(const Groupable& groupable)
{
    return groupable.mbNavigable && groupable.mpGroupable->GetWidget()->mbEnabled;
}

// Leaves mFocusedGroupable as it is; the Highlight that follows overwrites it.
ZEUIEvent* OWFocusManager::Unhighlight(OWWidgetGroupable* groupable) const
{
    groupable->HideFocus(true);
    ZEUIEvent* events = groupable->SetGroupFocused(false);
    return LinkEvents(events, groupable->SetGroupSelected(false));
}

ZEUIEvent* OWFocusManager::Highlight(size_t index)
{
    mFocusedGroupable = index;
    OWWidgetGroupable* groupable = mvectorGroupables[index].mpGroupable;
    groupable->HideFocus(false);
    return groupable->SetGroupFocused(true);
}

// Tries each groupable at most once, so the loop ends even if none qualifies, and then the given
// events come back unchanged. When a move starts beside the current button, that button is the
// last candidate, so a lone qualifying button gets its highlight back.
ZEUIEvent* OWFocusManager::MoveGroupFocus(size_t start, bool forward, ZEUIEvent* events)
{
    const size_t count = mvectorGroupables.size();
    size_t candidate = start;
    for (size_t looked = 0; looked < count; ++looked) {
        if (Qualifies(mvectorGroupables[candidate]))
            return LinkEvents(events, Highlight(candidate));
        // Adding count before subtracting keeps the unsigned index from going below zero: with 4
        // buttons, back from 0 gives (0 + 4 - 1) % 4 = 3.
        candidate = forward ? (candidate + 1) % count : (candidate + count - 1) % count;
    }
    return events;
}

ZEUIEvent* OWFocusManager::MoveGroupFocusDown()
{
    if (mvectorGroupables.empty())
        return nullptr;
    // With no highlight the walk begins at the first button, and MoveGroupFocusUp begins at the
    // last.
    if (!mFocusedGroupable)
        return MoveGroupFocus(0, true, nullptr);
    const size_t focused = *mFocusedGroupable;
    ZEUIEvent* events = Unhighlight(mvectorGroupables[focused].mpGroupable);
    return MoveGroupFocus((focused + 1) % mvectorGroupables.size(), true, events);
}

ZEUIEvent* OWFocusManager::MoveGroupFocusUp()
{
    if (mvectorGroupables.empty())
        return nullptr;
    const size_t last = mvectorGroupables.size() - 1;
    if (!mFocusedGroupable)
        return MoveGroupFocus(last, false, nullptr);
    const size_t focused = *mFocusedGroupable;
    ZEUIEvent* events = Unhighlight(mvectorGroupables[focused].mpGroupable);
    return MoveGroupFocus(focused == 0 ? last : focused - 1, false, events);
}

// Does nothing until a focusable is active; the way in from the buttons is
// MoveFocusableFocusPrevious.
ZEUIEvent* OWFocusManager::MoveFocusableFocusNext()
{
    if (mvectorFocusables.empty() || !mFocusedFocusable)
        return nullptr;
    const size_t focused = *mFocusedFocusable;
    ZEUIEvent* events = mvectorFocusables[focused]->SetFocusableActive(false);
    if (focused + 1 >= mvectorFocusables.size()) {
        // Past the last one the arrows walk the buttons again.
        mFocusedFocusable.reset();
        return events;
    }
    mFocusedFocusable = focused + 1;
    return LinkEvents(events, mvectorFocusables[focused + 1]->SetFocusableActive(true));
}

// Enters the focusables at the last one and stops at the first without wrapping. With two inputs,
// repeated calls go to 1, then 0, then stay there, while MoveFocusableFocusNext leads from 0 to 1
// and then out.
ZEUIEvent* OWFocusManager::MoveFocusableFocusPrevious()
{
    if (mvectorFocusables.empty())
        return nullptr;
    if (!mFocusedFocusable) {
        // The button highlight goes first, so the arrows and Return do not act on a button while
        // an input widget is active.
        ZEUIEvent* events = ResetFocusedGroupableWidget();
        const size_t last = mvectorFocusables.size() - 1;
        mFocusedFocusable = last;
        return LinkEvents(events, mvectorFocusables[last]->SetFocusableActive(true));
    }
    const size_t focused = *mFocusedFocusable;
    if (focused == 0)
        return nullptr;
    ZEUIEvent* events = mvectorFocusables[focused]->SetFocusableActive(false);
    mFocusedFocusable = focused - 1;
    return LinkEvents(events, mvectorFocusables[focused - 1]->SetFocusableActive(true));
}

// Highlights the given button whether or not it qualifies for the arrows, so a shortcut or the
// pointer can reach one registered as not navigable.
ZEUIEvent* OWFocusManager::FocusGroupable(OWWidgetGroupable* groupable)
{
    ZEUIEvent* events = nullptr;
    if (mFocusedGroupable)
        events = Unhighlight(mvectorGroupables[*mFocusedGroupable].mpGroupable);
    const auto found = std::find_if(mvectorGroupables.begin(), mvectorGroupables.end(),
                                    [groupable](const Groupable& g) { return g.mpGroupable == groupable; });
    if (found == mvectorGroupables.end())
        return events;
    return LinkEvents(events, Highlight(static_cast<size_t>(found - mvectorGroupables.begin())));
}

ZEUIEvent* OWFocusManager::ResetFocusedGroupableWidget()
{
    // Unhighlight leaves the buttons it passed with their focus hidden; this shows it again on all
    // of them, even when nothing is highlighted.
    HideGroupableFocus(false);
    ZEUIEvent* events = nullptr;
    if (mFocusedGroupable) {
        OWWidgetGroupable* focused = mvectorGroupables[*mFocusedGroupable].mpGroupable;
        mFocusedGroupable.reset();
        events = focused->SetGroupFocused(false);
        events = LinkEvents(events, focused->SetGroupSelected(false));
    }
    // Forgetting the held keys cancels a shortcut in progress: if the pointer moves onto a widget
    // before the key comes up, the release no longer activates the button.
    mvectorHeldShortcutKeys.clear();
    return events;
}

ZEUIEvent* OWFocusManager::ResetFocusedFocusableWidget()
{
    if (!mFocusedFocusable)
        return nullptr;
    OWWidgetFocusable* focused = mvectorFocusables[*mFocusedFocusable];
    mFocusedFocusable.reset();
    return focused->SetFocusableActive(false);
}

ZEUIEvent* OWFocusManager::ResetFocusedWidgets()
{
    ZEUIEvent* events = ResetFocusedFocusableWidget();
    return LinkEvents(events, ResetFocusedGroupableWidget());
}

// An existing highlight takes precedence over the pointer. If several groupables contain the
// point, the first one registered is taken.
void OWFocusManager::SynchronizeGroupableWithMouse(const ZEGeoPoint2D& mouse)
{
    if (mFocusedGroupable)
        return;
    for (const Groupable& groupable : mvectorGroupables) {
        if (groupable.mpGroupable->IsMouseInside(mouse)) {
            // Navigation starts from the button under the pointer; these events are not passed on.
            ResetFocusedGroupableWidget();
            FocusGroupable(groupable.mpGroupable);
            return;
        }
    }
}

void OWFocusManager::HideGroupableFocus(bool hide)
{
    for (const Groupable& groupable : mvectorGroupables)
        groupable.mpGroupable->HideFocus(hide);
}

// Either chain may be null. The walk to the end also looks for the head of second: with A, B as
// first and B as second, appending would point B at itself and later walks would never end.
ZEUIEvent* OWFocusManager::LinkEvents(ZEUIEvent* first, ZEUIEvent* second) const
{
    if (first == nullptr)
        return second;
    ZEUIEvent* last = first;
    for (;;) {
        if (last == second)
            return first;
        if (last->mpNext == nullptr)
            break;
        last = last->mpNext;
    }
    last->mpNext = second;
    return first;
}

// Answers the new head, which differs from chain when the first record is removed: taking A out of
// A, B, C gives B, C.
ZEUIEvent* OWFocusManager::RemoveEvents(ZEUIEvent* chain, const ZEWidget* widget)
{
    ZEUIEvent* head = chain;
    ZEUIEvent* previous = nullptr;
    for (ZEUIEvent* event = chain; event != nullptr;) {
        // The successor is saved first because a removed record gets its link cleared, which lets
        // it be appended to another chain without dragging its old neighbours along.
        ZEUIEvent* next = event->mpNext;
        if (event->mpWidget == widget) {
            if (previous == nullptr)
                head = next;
            else
                previous->mpNext = next;
            event->mpNext = nullptr;
        } else {
            previous = event;
        }
        event = next;
    }
    return head;
}

bool OWFocusManager::IsWidgetToIgnore(const ZEWidget* widget) const
{
    return std::find(mvectorWidgetsToIgnore.begin(), mvectorWidgetsToIgnore.end(), widget) !=
           mvectorWidgetsToIgnore.end();
}

bool OWFocusManager::HasFocusableWidget(const OWWidgetFocusable* focusable) const
{
    return std::find(mvectorFocusables.begin(), mvectorFocusables.end(), focusable) !=
           mvectorFocusables.end();
}

bool OWFocusManager::HasGroupableWidget(const OWWidgetGroupable* groupable) const
{
    return std::any_of(mvectorGroupables.begin(), mvectorGroupables.end(),
                       [groupable](const Groupable& g) { return g.mpGroupable == groupable; });
}

// False for a manager without groupables, as well as when all of them sleep.
bool OWFocusManager::HasNonSleepingGroupableWidget() const
{
    return std::any_of(mvectorGroupables.begin(), mvectorGroupables.end(),
                       [](const Groupable& g) { return !g.mpGroupable->IsSleeping(); });
}

// Searches the groupables only; the answer is an index in registration order, or nothing if the
// widget belongs to none of them.
std::optional<size_t> OWFocusManager::FindWidget(const ZEWidget* widget) const
{
    for (size_t i = 0; i < mvectorGroupables.size(); ++i) {
        if (mvectorGroupables[i].mpGroupable->GetWidget() == widget)
            return i;
    }
    return std::nullopt;
}

// The messenger's handling of the messages about player characters: selection, actions and the
// recording of quick actions.
#include "game/loop/OWMessenger.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/core/OWMessage.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/level/OWEngine.h"

#include <algorithm>

namespace {

using PCMessage = OWsubTypePCMessage;

// Scripts may switch only the three action slots.
constexpr uint32_t kActionSlotCount = 3;

// Covers the messages that replace, extend or shrink the selection; ForwardPC uses it to forget
// the action kept for the suspend key.
bool ChangesSelection(PCMessage subType)
{
    return subType == PCMessage::MSG_SELECT_CHARACTER ||
           subType == PCMessage::MSG_SELECT_CHARACTER_WITH_ECHO || subType == PCMessage::MSG_ADD_CHARACTER ||
           subType == PCMessage::MSG_ADD_CHARACTER_WITH_ECHO || subType == PCMessage::MSG_UNSELECT_CHARACTER;
}

}   // namespace

// Returns a copy, so a caller may walk it while the messages it sends change the engine's own
// list.
std::vector<OWElementActorPC*> OWMessenger::SelectedPCs() const
{
    std::vector<OWElementActorPC*> selected;
    if (const OWEngine* engine = OWEngine::mpEngine)
        selected.assign(engine->mlistSelectedPCs.begin(), engine->mlistSelectedPCs.end());
    return selected;
}

std::vector<OWElementActorPC*> OWMessenger::AllPCs() const
{
    std::vector<OWElementActorPC*> pcs;
    if (const OWEngine* engine = OWEngine::mpEngine)
        pcs.assign(engine->marrayPCs.begin(), engine->marrayPCs.end());
    return pcs;
}

OWElementActorPC* OWMessenger::FirstSelectedPC() const
{
    const std::vector<OWElementActorPC*> selected = SelectedPCs();
    return selected.empty() ? nullptr : selected.front();
}

// A null character asks a different question: whether anyone is selected at all.
bool OWMessenger::IsSelected(OWElementActorPC* pc) const
{
    const std::vector<OWElementActorPC*> selected = SelectedPCs();
    return pc ? std::find(selected.begin(), selected.end(), pc) != selected.end() : !selected.empty();
}

bool OWMessenger::IsSelectable(OWElementActorPC* pc) const
{
    return pc && pc->IsSelectable();
}

bool OWMessenger::IsSelectedPCSwordfighting() const
{
    return OWEngine::mpEngine && OWEngine::mpEngine->IsSelectedPCSwordfighting();
}

// The character must have the action in one of its slots, a negative index meaning it has not, and
// that slot must be enabled. The character must not be null.
bool OWMessenger::CanUseAction(OWElementActorPC* pc, OWaction action) const
{
    const int16_t slot = pc->GetActionIndex(action);
    return slot >= 0 && pc->IsActionSlotEnabled(static_cast<uint16_t>(slot));
}

// With two or more selected the result is none, even if they share the same action.
void OWMessenger::SyncAction()
{
    const std::vector<OWElementActorPC*> selected = SelectedPCs();
    mCurrentAction = selected.size() == 1 ? selected.front()->GetCurrentAction() : OWaction::None;
}

// Cases that break are delivered unchanged at the end. Cases that return have either delivered the
// message at the point they needed, replaced it by follow-ups, or dropped it.
void OWMessenger::ForwardPC(const OWMessagePC& message)
{
    OWElementActorPC* pc = message.GetPC();
    const uint32_t parameter = message.GetParameter();
    const auto forward = [this](PCMessage subType, OWElementActorPC* target, uint32_t value) {
        ForwardMessage(OWMessagePC(subType, target, value));
    };

    // Without this, letting go of the suspend key would give the former selection's action to the
    // new one.
    if (ChangesSelection(message.GetSubType()))
        mKeptAction = OWaction::None;

    switch (message.GetSubType()) {
    case PCMessage::MSG_START_RECORDING_MACRO: {
        // Asking to start while already recording stops the recording, so one command works as a
        // switch.
        if (mbRecording) {
            forward(PCMessage::MSG_STOP_RECORDING_MACRO, nullptr, 1);
            return;
        }
        const std::vector<OWElementActorPC*> selected = SelectedPCs();
        if (selected.empty())
            return;
        // Takes the lowest slot that is free for the whole selection: if one character uses slot 0
        // and another slot 1, the search moves on to slot 2. When no slot is free for them all,
        // nothing starts.
        for (uint16_t slot = 0; slot < OWElementActorPC::kQuickActionSlotCount; ++slot) {
            const bool freeEverywhere =
                std::none_of(selected.begin(), selected.end(),
                             [slot](OWElementActorPC* each) { return each->HasQuickAction(slot); });
            if (freeEverywhere) {
                forward(PCMessage::MSG_START_RECORDING_MACRO_AT, nullptr, slot);
                return;
            }
        }
        return;
    }
    case PCMessage::MSG_STOP_RECORDING_MACRO:
        // A stop without a recording ends here, so the other handlers can send one without asking
        // first.
        if (!mbRecording)
            return;
        mbRecording = false;
        break;
    case PCMessage::MSG_START_RECORDING_MACRO_AT:
        mbRecording = true;
        muwRecordedSlot = static_cast<uint16_t>(parameter);
        break;

    case PCMessage::MSG_SELECT_CHARACTER:
    case PCMessage::MSG_SELECT_CHARACTER_WITH_ECHO:
    case PCMessage::MSG_ADD_CHARACTER:
    case PCMessage::MSG_ADD_CHARACTER_WITH_ECHO: ForwardSelection(message); return;

    case PCMessage::MSG_UNSELECT_CHARACTER:
        if (!IsSelected(pc))
            return;
        // Delivered before the checks below, since the subscribers carry out the change and the
        // last check must see the selection that is left.
        Deliver(message);
        if (mCurrentAction != OWaction::None)
            forward(PCMessage::MSG_SELECT_ACTION, nullptr, 0);
        mbActionsBlocked = false;
        if (!IsSelected(nullptr))
            forward(PCMessage::MSG_STOP_RECORDING_MACRO, nullptr, 1);
        return;

    case PCMessage::MSG_SELECT_ACTION_SLOT: {
        // An action button was pressed on the keyboard: it acts for the one selected character.
        const std::vector<OWElementActorPC*> selected = SelectedPCs();
        if (selected.size() != 1 || parameter >= kActionSlotCount)
            return;
        OWElementActorPC* only = selected.front();
        const uint16_t slot = static_cast<uint16_t>(parameter);
        OWWidgetPortrait* portrait = only->GetPortrait();
        // Passing the portrait's test is not enough: ForwardSetAction still checks the character's
        // own slot.
        if (portrait && portrait->IsActionWidgetEnabled(slot))
            forward(PCMessage::MSG_SELECT_ACTION, only, static_cast<uint32_t>(only->GetAction(slot)));
        return;
    }
    case PCMessage::MSG_SELECT_ACTION: ForwardSetAction(message); return;
    case PCMessage::MSG_UNSELECT_ACTION: {
        OWElementActorPC* target = pc ? pc : FirstSelectedPC();
        // Ignores a request to end an action the character is no longer performing, so a late
        // message cannot cancel a newer action. With no character at all the message is still
        // delivered.
        if (target && target->GetCurrentAction() != static_cast<OWaction>(parameter))
            return;
        Deliver(message);
        if (target)
            target->SetCurrentAction(OWaction::None);
        SyncAction();
        return;
    }
    case PCMessage::MSG_ACTION_DROPPED:
        if (pc)
            pc->SetCurrentAction(OWaction::None);
        mCurrentAction = OWaction::None;
        break;
    case PCMessage::MSG_DISABLE_ACTION: {
        Deliver(message);
        OWElementActorPC* target = pc ? pc : FirstSelectedPC();
        // The action is dropped only if it sits in the slot being disabled: with the action of
        // slot 0 current, disabling slot 1 leaves it alone.
        if (target && parameter < kActionSlotCount && IsSelected(target) &&
            mCurrentAction != OWaction::None &&
            target->GetAction(static_cast<uint16_t>(parameter)) == mCurrentAction) {
            forward(PCMessage::MSG_ACTION_DROPPED, target, 0);
        }
        return;
    }
    case PCMessage::MSG_DISABLE_ACTION_SLOT:
    case PCMessage::MSG_ENABLE_ACTION_SLOT:
        // These two act on the character directly and are not passed on; a null character or a
        // slot of 3 or more does nothing.
        if (pc && parameter < kActionSlotCount) {
            if (message.GetSubType() == PCMessage::MSG_DISABLE_ACTION_SLOT)
                pc->DisableAction(static_cast<uint16_t>(parameter));
            else
                pc->EnableAction(static_cast<uint16_t>(parameter));
        }
        return;
    case PCMessage::MSG_DISABLE_ALL_ACTIONS: {
        // Chosen before the delivery, so the drop below concerns the same character even if a
        // receiver changes the selection.
        OWElementActorPC* target = pc ? pc : FirstSelectedPC();
        Deliver(message);
        if (target && IsSelected(target) && mCurrentAction != OWaction::None) {
            // Set before the drop, so receivers of that message already find the action suspended.
            // It lasts until the actions are enabled again, a selected character is unselected or
            // the state is reset.
            mbActionsBlocked = true;
            forward(PCMessage::MSG_ACTION_DROPPED, target, 0);
        }
        return;
    }
    case PCMessage::MSG_ENABLE_ALL_ACTIONS: mbActionsBlocked = false; break;
    case PCMessage::MSG_DISABLE_ALL_ACTIONS_TEMP:
        Deliver(message);
        // The delivery may have changed the characters' own actions, so the current one is read
        // back from the selection afterwards.
        SyncAction();
        return;
    case PCMessage::MSG_ENABLE_ALL_ACTIONS_TEMP:
        Deliver(message);
        SyncAction();
        // The follow-up clears mbActionsBlocked, so it is sent only when the message concerns the
        // selection; a null character stands for whoever is selected.
        if (pc ? IsSelected(pc) : IsSelected(nullptr))
            forward(PCMessage::MSG_ENABLE_ALL_ACTIONS, pc, 0);
        return;
    default: break;
    }
    Deliver(message);
}

// Selecting may be turned into adding, and the added form comes back through ForwardMessage to
// this method, where the isAdd branch delivers it.
void OWMessenger::ForwardSelection(const OWMessagePC& message)
{
    OWElementActorPC* pc = message.GetPC();
    const PCMessage subType = message.GetSubType();
    const bool isAdd =
        subType == PCMessage::MSG_ADD_CHARACTER || subType == PCMessage::MSG_ADD_CHARACTER_WITH_ECHO;

    // Null passes this test because it stands for everyone, handled further down.
    if (pc && !IsSelectable(pc))
        return;
    // A change of the selection ends a recording under way.
    ForwardMessage(OWMessagePC(PCMessage::MSG_STOP_RECORDING_MACRO, nullptr, 1));

    if (isAdd) {
        Deliver(message);
        return;
    }
    if (!pc) {
        // Each character is added by a message of its own, so those who cannot be selected are
        // filtered out one by one. The original message is not delivered.
        for (OWElementActorPC* each : AllPCs())
            ForwardMessage(OWMessagePC(PCMessage::MSG_ADD_CHARACTER, each, 0));
        return;
    }
    // With the multi-select key held, a select becomes an add that keeps its echo or silent form,
    // so the present selection is not replaced.
    if (mbMultiSelectKey) {
        const PCMessage add = subType == PCMessage::MSG_SELECT_CHARACTER
                                  ? PCMessage::MSG_ADD_CHARACTER
                                  : PCMessage::MSG_ADD_CHARACTER_WITH_ECHO;
        ForwardMessage(OWMessagePC(add, pc, message.GetParameter()));
        return;
    }
    // Receivers hear of the reselection first and then still get the select itself.
    if (IsSelected(pc))
        ForwardMessage(OWMessagePC(PCMessage::MSG_RESELECT_CHARACTER, pc, 0));
    Deliver(message);
}

void OWMessenger::ForwardSetAction(const OWMessagePC& message)
{
    const OWaction action = static_cast<OWaction>(message.GetParameter());
    OWElementActorPC* pc = message.GetPC() ? message.GetPC() : FirstSelectedPC();
    if (!pc)
        return;
    // Choosing no action skips this check, so an action can be cleared even after its slot was
    // disabled.
    if (action != OWaction::None && !CanUseAction(pc, action))
        return;
    // Someone outside the selection just gets the action set on him; the interface's current
    // action stays and the subscribers are not told.
    if (!IsSelected(pc)) {
        pc->SetCurrentAction(action);
        return;
    }
    // An action belongs to one character, so the others leave the selection; clearing the action
    // leaves the selection whole. This must come before mCurrentAction is set: unselecting while
    // an action is current sends a request for none, which would wipe the new choice.
    if (action != OWaction::None) {
        for (OWElementActorPC* other : SelectedPCs()) {
            if (other != pc)
                ForwardMessage(OWMessagePC(PCMessage::MSG_UNSELECT_CHARACTER, other, 0));
        }
    }
    mCurrentAction = action;
    Deliver(message);
}

// The engine as the messenger's first subscriber: what it does with the simple, mouse and PC messages
// that reach it. Follow-up messages go back through the messenger and are handled completely, by the
// engine and the game, before the forwarding call returns.
#include "game/actors/pc/OWElementActorPC.h"
#include "game/core/OWMessage.h"
#include "game/hud/OWTitbits.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceManager.h"
#include "game/sound/OWSound.h"

namespace {

// A reinforcement called now arrives after four seconds.
constexpr int32_t kReinforcementDelay = 100;
constexpr uint16_t kPortraitCommandStep = 1;
// The amount is the only difference between the two drop messages, which share one case in
// ReceivePCMessage.
constexpr unsigned int kDropOneAmmo = 1;
constexpr unsigned int kDropFiveAmmo = 5;

// Turns a button value into plain bits, so that several can be joined with | and tested against a
// message parameter.
uint32_t ButtonBits(OWmouseButton button)
{
    return static_cast<uint32_t>(button);
}

// The PC named, or every PC of the level when none is.
template <class Visit>
void ForPCOrEveryPC(const ZEArray<OWElementActorPC*>& pcs, OWElementActorPC* pc, Visit visit)
{
    // A named PC is visited without checking that the array holds it.
    if (pc != nullptr) {
        visit(pc);
        return;
    }
    // Walks the live array, not a copy, and reads Size() again on each round.
    for (unsigned int i = 0; i < pcs.Size(); ++i)
        visit(pcs.Get(i));
}

// The PC named, or every selected PC when none is. The selection is copied: a visit may change it.
template <class Visit>
void ForPCOrSelection(const ZEList<OWElementActorPC*>& selection, OWElementActorPC* pc, Visit visit)
{
    // The named PC need not be part of the selection.
    if (pc != nullptr) {
        visit(pc);
        return;
    }
    // A copy: what a character is told may change the selection being walked.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const ZEList<OWElementActorPC*> selected = selection;
    // A PC that an earlier visit has unselected still gets its turn, because the walk follows the
    // copy.
    for (OWElementActorPC* each : selected)
        visit(each);
}

}   // namespace

// At most one handler runs: each As call gives null for a message of another kind, and a message
// that is none of the three is ignored.
void OWEngine::ReceiveMessage(const OWMessage& message)
{
    if (const OWMessageSimple* simple = message.AsSimple())
        ReceiveSimpleMessage(*simple);
    else if (const OWMessageMouse* mouse = message.AsMouse())
        ReceiveMouseMessage(*mouse);
    else if (const OWMessagePC* pc = message.AsPC())
        ReceivePCMessage(*pc);
}

// A move only updates the pointer location. A button message updates it too, then runs at most one
// left and one right action, left first. Without focus both do nothing.
void OWEngine::ReceiveMouseMessage(const OWMessageMouse& message)
{
    switch (message.GetSubType()) {
    case OWsubTypeMouseMessage::MSG_MOUSE_MOVED:
        if (mbHasFocus)
            UpdateMouseLocation(GetMousePositionMap());
        return;
    case OWsubTypeMouseMessage::MSG_MOUSE_BUTTONS: break;
    default: return;
    }
    if (!mbHasFocus)
        return;
    // Done before the button handlers below, so that they run with the location of this click and
    // not that of the last move.
    UpdateMouseLocation(GetMousePositionMap());

    const uint32_t buttons = message.GetParameter();
    // The mask removes the bits of the other buttons, so a right button in the same message cannot
    // disturb the equality tests. A combination equal to none of the three values triggers no left
    // action.
    const uint32_t left =
        buttons & (ButtonBits(OWmouseButton::LeftClick) | ButtonBits(OWmouseButton::LeftDoubleClick) |
                   ButtonBits(OWmouseButton::LeftDrag));
    if (left == ButtonBits(OWmouseButton::LeftDoubleClick))
        PerformMouseLeftDoubleClick();
    else if (left == ButtonBits(OWmouseButton::LeftDrag))
        PerformMouseLeftDrag();
    else if (left == ButtonBits(OWmouseButton::LeftClick))
        PerformMouseLeftClick();

    // Tested independently of the left button. Unlike on the left, a double click is treated as a
    // single click.
    const uint32_t right =
        buttons & (ButtonBits(OWmouseButton::RightClick) | ButtonBits(OWmouseButton::RightDoubleClick) |
                   ButtonBits(OWmouseButton::RightDrag));
    if (right == ButtonBits(OWmouseButton::RightClick) ||
        right == ButtonBits(OWmouseButton::RightDoubleClick)) {
        const OWMessenger& messenger = GetMessenger();
        if (messenger.IsChoosingView())
            // In the view-cone mode the click leaves the mode; with the key alone it clears the cone.
            SelectViewElement(nullptr, !messenger.IsViewConeMode());
        else
            PerformMouseRightClick();
    } else if (right == ButtonBits(OWmouseButton::RightDrag)) {
        // Only the drag is held back during a sword fight; a right click has no such test.
        if (!IsSelectedPCSwordfighting())
            PerformMouseRightDrag();
    }
}

// Scrolling and zooming go to their own handlers, while the short cases are done in place.
// MSG_LOCK_USER and MSG_UNLOCK_USER work as a pair through mlistReservedPCs, which carries the
// selection from one to the other.
void OWEngine::ReceiveSimpleMessage(const OWMessageSimple& message)
{
    OWMessenger& messenger = GetMessenger();
    switch (message.GetSubType()) {
    case OWsubTypeSimpleMessage::MSG_SCROLL_DOWN: return Process_MSG_SCROLL_DOWN(&message);
    case OWsubTypeSimpleMessage::MSG_SCROLL_UP: return Process_MSG_SCROLL_UP(&message);
    case OWsubTypeSimpleMessage::MSG_SCROLL_RIGHT: return Process_MSG_SCROLL_RIGHT(&message);
    case OWsubTypeSimpleMessage::MSG_SCROLL_LEFT: return Process_MSG_SCROLL_LEFT(&message);
    case OWsubTypeSimpleMessage::MSG_ZOOM_UP: return Process_MSG_ZOOM_UP(&message);
    case OWsubTypeSimpleMessage::MSG_ZOOM_DOWN: return Process_MSG_ZOOM_DOWN(&message);
    case OWsubTypeSimpleMessage::MSG_MULTI_SELECT_PRESSED:
    case OWsubTypeSimpleMessage::MSG_MULTI_SELECT_RELEASED:
        // The pointer shows at once what the key changes.
        if (mbHasFocus) {
            UpdateMouseLocation(GetMousePositionMap());
            UpdateMouse();
        }
        return;
    case OWsubTypeSimpleMessage::MSG_SUSPEND_PRESSED:
        // Walking the live list is fine here, since the loop only writes a field of each PC and
        // sends no message.
        for (OWElementActorPC* pc : mlistSelectedPCs)
            pc->mulActionBeforeTempDisable = pc->GetCurrentAction();
        return;
    case OWsubTypeSimpleMessage::MSG_UI_HAS_FOCUS: return Process_MSG_UI_HAS_FOCUS(&message);
    case OWsubTypeSimpleMessage::MSG_LOCK_USER: {
        mbTrajectoryShown = false;
        // The selection must be saved before the unselect message below, which is fully handled
        // before its call returns and would leave nothing to save.
        mlistReservedPCs = mlistSelectedPCs;
        // Get(0) needs a list that is not empty. Action 0 goes to the first selected PC while it
        // is still selected, hence before the unselecting.
        if (mlistSelectedPCs.Size() != 0)
            messenger.ForwardMessage(
                OWMessagePC(OWsubTypePCMessage::MSG_SELECT_ACTION, mlistSelectedPCs.Get(0), 0));
        messenger.ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_UNSELECT_CHARACTER, nullptr));
        return;
    }
    case OWsubTypeSimpleMessage::MSG_UNLOCK_USER: {
        // A copy: the additions must not see a list that they change.
        const ZEList<OWElementActorPC*> reserved = mlistReservedPCs;
        // Each PC is added, not selected, because MSG_SELECT_CHARACTER first unselects everyone:
        // with two reserved PCs only the second would stay selected.
        for (OWElementActorPC* pc : reserved)
            messenger.ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_ADD_CHARACTER, pc));
        return;
    }
    case OWsubTypeSimpleMessage::MSG_QUIT_MISSION: return QuitMission();
    case OWsubTypeSimpleMessage::MSG_MARK_ACTION:
        return MarkPCWithAction(static_cast<OWaction>(message.GetParameter()));
    case OWsubTypeSimpleMessage::MSG_RESET_INPUT:
        // Clears the multi-selection state and the two ignore flags together, so that a
        // half-finished gesture does not affect the next input.
        mbMultiSelecting = false;
        mbMultiUnselecting = false;
        mbMultiBoxDrawn = false;
        mbIgnoreLeftDrag = false;
        mbIgnoreLeftClick = false;
        return;
    default: return;
    }
}

// The meaning of a null PC depends on the message: the macro cases take it as every PC, the
// temporary action cases as the whole selection, and the ammo and reinforcement call cases do
// nothing. Several cases forward further PC messages, which come back through this method before
// the forwarding call returns, so the order of the steps in a case matters.
void OWEngine::ReceivePCMessage(const OWMessagePC& message)
{
    OWMessenger& messenger = GetMessenger();
    OWElementActorPC* pc = message.GetPC();
    const uint32_t parameter = message.GetParameter();
    // Keeps the low 16 bits of the parameter: 0x10002 becomes 2. It serves as quick action slot in
    // the macro cases and as action in MSG_SELECT_ACTION.
    const auto slot = static_cast<uint16_t>(parameter);
    // Recording has ended by the time this returns, so the macro cases call it before they start
    // or abort anything.
    const auto stopRecording = [&messenger] {
        messenger.ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_STOP_RECORDING_MACRO, nullptr, 1));
    };

    switch (message.GetSubType()) {
    case OWsubTypePCMessage::MSG_START_MACRO:
        mbTrajectoryShown = false;
        stopRecording();
        // Cleared first and set again only if at least one visited PC has a quick action in this
        // slot, so the flag tells whether the message started something.
        mbQuickActionStarted = false;
        ForPCOrEveryPC(marrayPCs, pc, [&](OWElementActorPC* each) {
            if (HasQuickAction(each, slot)) {
                each->StartQuickAction(slot);
                mbQuickActionStarted = true;
            }
        });
        return;
    case OWsubTypePCMessage::MSG_DELETE_MACRO:
        mbTrajectoryShown = false;
        stopRecording();
        ForPCOrEveryPC(marrayPCs, pc, [&](OWElementActorPC* each) {
            if (HasQuickAction(each, slot))
                each->AbortQuickAction(slot);
        });
        return;
    case OWsubTypePCMessage::MSG_DELETE_ALL_MACROS:
        mbTrajectoryShown = false;
        stopRecording();
        ForPCOrEveryPC(marrayPCs, pc, [&](OWElementActorPC* each) {
            // Goes through all slots and ignores the parameter, unlike MSG_DELETE_MACRO, which
            // aborts a single one.
            for (uint16_t quickSlot = 0; quickSlot < OWElementActorPC::kQuickActionSlotCount; ++quickSlot)
                if (HasQuickAction(each, quickSlot))
                    each->AbortQuickAction(quickSlot);
        });
        return;
    case OWsubTypePCMessage::MSG_DO_TETRIS_ON_MACRO: return Process_MSG_DO_TETRIS_ON_MACRO(&message);
    case OWsubTypePCMessage::MSG_BLINK_MACRO:
        if (mpTitbits)
            ForPCOrEveryPC(marrayPCs, pc,
                           [&](OWElementActorPC* each) { mpTitbits->SetBlinking(each, slot, true); });
        return;
    case OWsubTypePCMessage::MSG_DISABLE_CHARACTER:
        // Disabling is turned into an unselect message, sent only if IsSelected agrees, so that
        // other subscribers hear of the change as well.
        if (pc != nullptr) {
            if (IsSelected(pc))
                messenger.ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_UNSELECT_CHARACTER, pc));
        } else if (IsSelected(nullptr)) {
            messenger.ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_UNSELECT_CHARACTER, nullptr));
        }
        return;
    case OWsubTypePCMessage::MSG_SELECT_CHARACTER:
    case OWsubTypePCMessage::MSG_SELECT_CHARACTER_WITH_ECHO:
        // Must come before SelectPC, or it would drop the PC just selected. MSG_ADD_CHARACTER
        // leaves this step out and passes true instead of false, which keeps the present
        // selection.
        messenger.ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_UNSELECT_CHARACTER, nullptr));
        SelectPC(pc, false, message.GetSubType() == OWsubTypePCMessage::MSG_SELECT_CHARACTER_WITH_ECHO);
        return;
    case OWsubTypePCMessage::MSG_ADD_CHARACTER:
    case OWsubTypePCMessage::MSG_ADD_CHARACTER_WITH_ECHO:
        SelectPC(pc, true, message.GetSubType() == OWsubTypePCMessage::MSG_ADD_CHARACTER_WITH_ECHO);
        return;
    case OWsubTypePCMessage::MSG_CENTER_ON_CHARACTER:
    case OWsubTypePCMessage::MSG_RESELECT_CHARACTER:
        if (pc != nullptr)
            CenterOn(pc);
        return;
    case OWsubTypePCMessage::MSG_UNSELECT_CHARACTER: UnselectPC(pc); return;
    case OWsubTypePCMessage::MSG_CHARACTER_LOST:
        // Only the loss of a VIP is recorded as the cause of a game over.
        if (pc != nullptr && pc->IsVIP())
            mpGameOverElement = pc;
        return;
    case OWsubTypePCMessage::MSG_SELECT_ACTION: return SelectAction(pc, static_cast<OWaction>(slot));
    case OWsubTypePCMessage::MSG_UNSELECT_ACTION:
        if (pc != nullptr)
            UnSelectAction(pc);
        return;
    case OWsubTypePCMessage::MSG_ACTION_DROPPED:
    case OWsubTypePCMessage::MSG_DISABLE_ACTION: mbTrajectoryShown = false; return;
    case OWsubTypePCMessage::MSG_DISABLE_ALL_ACTIONS_TEMP:
        ForPCOrSelection(mlistSelectedPCs, pc, [](OWElementActorPC* each) { each->DisableAllActionsTemp(); });
        return;
    case OWsubTypePCMessage::MSG_ENABLE_ALL_ACTIONS_TEMP:
        ForPCOrSelection(mlistSelectedPCs, pc, [](OWElementActorPC* each) { each->EnableAllActionsTemp(); });
        return;
    case OWsubTypePCMessage::MSG_DROP_ONE_AMMO:
    case OWsubTypePCMessage::MSG_DROP_FIVE_AMMO: {
        // Checked before the allocation, so that no element is created without a PC to act or a
        // manager to launch it.
        if (pc == nullptr || !mpSequenceManager)
            return;
        auto* element = new OWSequenceElementGeneric(kPortraitCommandStep, OWcommand::DropAmmo, pc);
        // Uses the full parameter, not the 16-bit slot. The cast gives both properties the same
        // unsigned type.
        element->SetProperty(OWfield::Action, static_cast<unsigned int>(parameter));
        element->SetProperty(OWfield::Quantity, message.GetSubType() == OWsubTypePCMessage::MSG_DROP_ONE_AMMO
                                                    ? kDropOneAmmo
                                                    : kDropFiveAmmo);
        mpSequenceManager->LaunchSequenceElement("", 0, element);
        return;
    }
    case OWsubTypePCMessage::MSG_SWITCH_STATURE:
        // Any parameter other than zero is passed on as true.
        return SwitchStandUp(parameter != 0, messenger.IsRecording());
    case OWsubTypePCMessage::MSG_TELEPORT: ManageInputProcessTeleport(GetMousePositionMap()); return;
    case OWsubTypePCMessage::MSG_CALL_REINFORCEMENT:
        if (pc == nullptr)
            return;
        if (mpSound)
            mpSound->PlayJingle(OWjingle::Reinforcement);
        // Set even when there is no sound. The count of 100 for four seconds means 25 steps per
        // second. The PC itself is created later, by MSG_REINFORCEMENT_ARRIVES.
        pc->mlReinforcementCountdown = kReinforcementDelay;
        return;
    case OWsubTypePCMessage::MSG_REINFORCEMENT_ARRIVES: return CreateReinforcement(pc);
    default: return;
    }
}

void OWEngine::Process_MSG_UI_HAS_FOCUS(const OWMessage*)
{
    // From here on the mouse handler ignores moves and buttons. Cleared before forwarding, so
    // whoever handles the next message already finds the engine without focus.
    mbHasFocus = false;
    GetMessenger().ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_HIDE_PC_INFORMATION, nullptr));
}

// Applies the slot to every PC of the level, whatever PC the message names, and leaves it to
// DoTetris to deal with a slot that holds nothing.
void OWEngine::Process_MSG_DO_TETRIS_ON_MACRO(const OWMessage* message)
{
    const auto slot = static_cast<uint16_t>(message->GetParameter());
    for (unsigned int i = 0; i < marrayPCs.Size(); ++i)
        marrayPCs.Get(i)->DoTetris(slot);
}

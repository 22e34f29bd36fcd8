// The five mouse-button handlers of the game view: each hands the button to the member of the current
// action, or to the selection boxes and the commands without an action. One handler may tell the next
// button messages to be ignored, so that a release does not repeat what a press already did.
#include "game/actors/pc/OWElementActorPC.h"
#include "game/core/OWMessage.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceManager.h"

namespace {

constexpr uint16_t kShieldReleaseStep = 1;

}   // namespace

// Maps the pointer to map coordinates by dividing it by the zoom and adding the view origin. With
// a zoom of 2, an origin x of 100 and a mouse x of 50, the result is 100 + 50 * 0.5 = 125.
ZEGeoPoint2D OWEngine::GetMousePositionMap() const
{
    const ZEGeoPoint2D& mouse = GetMessenger().GetMousePosition();
    // A level state refused while it is read may leave no zoom factor behind.
    const float scale = mfZoom > 0.0f ? 1.0f / mfZoom : 1.0f;
    return {mViewOrigin.x + mouse.x * scale, mViewOrigin.y + mouse.y * scale};
}

// Flags for click and drag are only raised here: passing false leaves an earlier request standing.
// AcceptMouseEvent or a later click handler lowers them.
void OWEngine::IgnoreMouseEvent(bool leftClick, bool leftDrag, bool doubleClickAsClick)
{
    OWMessenger& messenger = GetMessenger();
    if (leftClick) {
        // This flag and the messenger's skip go up together, and each handler here that lowers one
        // lowers the other. Keep them paired.
        mbIgnoreLeftClick = true;
        messenger.SetSkip(true);
    }
    if (leftDrag)
        mbIgnoreLeftDrag = true;
    // Unlike the two flags above, this one is overwritten on every call, so a call with false
    // withdraws an earlier request.
    mbDoubleClickAsClick = doubleClickAsClick;
    if (leftClick || doubleClickAsClick)
        messenger.SaveClickState();
}

// Takes back what IgnoreMouseEvent raised, for the chosen parts only. mbDoubleClickAsClick is left
// as it was.
void OWEngine::AcceptMouseEvent(bool leftClick, bool leftDrag)
{
    if (leftClick) {
        mbIgnoreLeftClick = false;
        GetMessenger().SetSkip(false);
    }
    if (leftDrag)
        mbIgnoreLeftDrag = false;
}

void OWEngine::ClearBoxFlags()
{
    // The corner points stay behind, but the next drag that starts a box overwrites them because
    // the selecting flags are down.
    mbMultiSelecting = false;
    mbMultiUnselecting = false;
    mbMultiBoxDrawn = false;
}

void OWEngine::ForwardActionOff()
{
    GetMessenger().ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_SELECT_ACTION, nullptr, 0));
}

// The double click of an action that has no use for one ends the recording of a quick action.
void OWEngine::StopRecordingOnDoubleClick()
{
    OWMessenger& messenger = GetMessenger();
    if (messenger.IsRecording() && mlistSelectedPCs.Size() != 0)
        messenger.ForwardMessage(
            OWMessagePC(OWsubTypePCMessage::MSG_STOP_RECORDING_MACRO, mlistSelectedPCs.Get(0), 0));
}

// The swordfight gets the click first, then a pending ignore swallows it, and only then does the
// current action see it.
void OWEngine::PerformMouseLeftClick()
{
    const ZEGeoPoint2D point = GetMousePositionMap();
    // A click taken by the swordfight leaves before any flag is changed here, so a pending ignore
    // is still waiting for the next click.
    if (PerformSwordfight(point, static_cast<uint32_t>(OWmouseButton::LeftClick)))
        return;
    mbIgnoreLeftDrag = false;
    OWMessenger& messenger = GetMessenger();
    if (mbIgnoreLeftClick) {
        // Lowered at once, so one request swallows one click. mbDoubleClickAsClick stays up on
        // this path, for the double click that may follow.
        mbIgnoreLeftClick = false;
        if (mbDoubleClickAsClick)
            messenger.SaveClickState();
        messenger.SetSkip(false);
        ClearBoxFlags();
        // While an action is suspended the click is not swallowed but goes on to the dispatch. The
        // box flags are already down by then, so it counts as a plain click and cannot complete a
        // box.
        if (!messenger.IsActionSuspended())
            return;
        mpLastFocusElement = nullptr;
    }
    // A click that is carried out ends the request; otherwise a later double click would be
    // rerouted into this handler.
    mbDoubleClickAsClick = false;
    DispatchLeftClick(point, messenger.IsRecording());
    mpLastFocusElement = nullptr;
    // Cleared only after the dispatch, which reads these flags to tell the end of a box from a
    // plain click.
    ClearBoxFlags();
}

// Sends the click to the member for the current action. Where a member takes a third flag, false
// means that this is not a double click; PerformMouseLeftDoubleClick passes true to the same
// members.
void OWEngine::DispatchLeftClick(const ZEGeoPoint2D& point, bool recording)
{
    // Both flags are needed. Dragging raises mbMultiSelecting but not mbMultiBoxDrawn, so a drag
    // whose box was not drawn still ends as an ordinary click.
    const bool boxReady = mbMultiSelecting && mbMultiBoxDrawn;
    switch (GetMessenger().GetCurrentAction()) {
    case OWaction::None:
        // While the player chooses whose view cone to see, the pointer already picks the NPC under it. A
        // click taken as an order would send the selection at that soldier to draw swords, or walking to
        // the ground behind him, so it does nothing, as the double click and the boxes do not either.
        if (GetMessenger().IsChoosingView())
            return;
        if (boxReady)
            return PerformMultiSelection();
        return LeftClickNoAction(point, recording);
    case OWaction::Bow: return ManageInputActionBow(point, recording);
    case OWaction::Hit:
    case OWaction::HitHard: return ManageInputActionHit(point, recording, false);
    case OWaction::Purse: return ManageInputActionPurse(point, recording);
    case OWaction::Stone: return ManageInputActionStone(point, recording, false);
    case OWaction::Shield:
    case OWaction::BigShield: return ManageInputActionShield(point, recording, false, nullptr);
    case OWaction::Strangle: return ManageInputActionStrangle(point, recording, false);
    case OWaction::Lever: return ManageInputActionLever(point, recording, false);
    // A box can be pending here as well, since PerformMouseLeftDrag lets a PC offering its
    // shoulders gather climbers with one.
    case OWaction::HelpToClimb:
        if (boxReady)
            return PerformMultiSelection();
        return ManageInputActionHelpClimb(point, recording, false);
    case OWaction::Apple: return ManageInputActionApple(point, recording, false);
    case OWaction::Ale: return ManageInputActionAle(point, recording, false);
    case OWaction::Eat:
    case OWaction::Guzzle: return ManageInputActionEat(point, recording);
    case OWaction::Listen:
        if (boxReady)
            return PerformMultiSelection();
        return ManageInputActionListen(point, recording);
    case OWaction::Heal: return ManageInputActionHeal(point, recording, false, nullptr);
    case OWaction::Net: return ManageInputActionNet(point, recording);
    case OWaction::Beggar:
        if (boxReady)
            return PerformMultiSelection();
        return ManageInputActionBeggar(point, recording, false);
    case OWaction::Wasp: return ManageInputActionWasp(point, recording);
    case OWaction::Whistle: return ManageInputActionWhistle(point, recording);
    default: return;
    }
}

void OWEngine::PerformMouseLeftDoubleClick()
{
    if (mbDoubleClickAsClick) {
        // Lowered before the call, so the request is spent even if the click handler returns
        // early, and a click that is still ignored does not save the click state again.
        mbDoubleClickAsClick = false;
        PerformMouseLeftClick();
        return;
    }
    const OWMessenger& messenger = GetMessenger();
    if (messenger.GetCurrentAction() == OWaction::None && messenger.IsChoosingView())
        return;
    const ZEGeoPoint2D point = GetMousePositionMap();
    const bool recording = messenger.IsRecording();
    switch (messenger.GetCurrentAction()) {
    case OWaction::None: LeftDoubleClickNoAction(point, recording); break;
    case OWaction::Hit:
    case OWaction::HitHard: ManageInputActionHit(point, recording, true); break;
    case OWaction::Shield:
    case OWaction::BigShield: ManageInputActionShield(point, recording, true, nullptr); break;
    case OWaction::Strangle: ManageInputActionStrangle(point, recording, true); break;
    case OWaction::Lever: ManageInputActionLever(point, recording, true); break;
    case OWaction::HelpToClimb: ManageInputActionHelpClimb(point, recording, true); break;
    case OWaction::Ale: ManageInputActionAle(point, recording, true); break;
    case OWaction::Heal: ManageInputActionHeal(point, recording, true, nullptr); break;
    case OWaction::Beggar: ManageInputActionBeggar(point, recording, true); break;
    // For these actions a double click switches the action off instead of reaching its member.
    case OWaction::Eat:
    case OWaction::Guzzle:
    case OWaction::Listen:
    case OWaction::Whistle: ForwardActionOff(); break;
    default: StopRecordingOnDoubleClick(); break;
    }
    mpLastFocusElement = nullptr;
    ClearBoxFlags();
}

// One click does one thing, in this order: end a recording, parry in a swordfight, or act on the
// current action. The resets below follow in all three cases.
void OWEngine::PerformMouseRightClick()
{
    OWMessenger& messenger = GetMessenger();
    if (messenger.IsRecording())
        messenger.ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_STOP_RECORDING_MACRO, nullptr, 1));
    else if (IsSelectedPCSwordfighting())
        PerformParry();
    else
        DispatchRightClick(GetMousePositionMap());
    // Drops each pending ignore request, so none raised before a right click can swallow a later
    // left click or drag.
    mbIgnoreLeftDrag = false;
    mbIgnoreLeftClick = false;
    mbDoubleClickAsClick = false;
    messenger.SetSkip(false);
    // Has to come after the dispatch, which needs the flags to recognise a finished unselect box.
    ClearBoxFlags();
}

void OWEngine::DispatchRightClick(const ZEGeoPoint2D& point)
{
    // Null when nobody is selected; the bow and shield cases test it before use.
    OWElementActorPC* first = mlistSelectedPCs.Size() != 0 ? mlistSelectedPCs.Get(0) : nullptr;
    switch (GetMessenger().GetCurrentAction()) {
    case OWaction::None:
        if (mbMultiUnselecting && mbMultiBoxDrawn)
            return PerformMultiUnSelection();
        return RightClickNoAction(point, false);
    case OWaction::Bow:
        // The first right click takes back the queued shots; one with none queued drops the bow.
        if (first != nullptr && !first->ClearShootList())
            ForwardActionOff();
        return;
    case OWaction::Hit:
    case OWaction::HitHard:
    case OWaction::Strangle:
    case OWaction::HelpToClimb:
    case OWaction::Heal:
    // The ordinary right click is carried out first, while the action is still the current one,
    // and then the action is switched off.
    case OWaction::Beggar: RightClickNoAction(point, false); return ForwardActionOff();
    case OWaction::Shield:
    case OWaction::BigShield:
        if (first != nullptr)
            ReleaseShield(first);
        return ForwardActionOff();
    default: return ForwardActionOff();
    }
}

// A walking PC is only stopped, one standing behind the shield gets a sequence with a single step
// that lowers it, and in other states nothing happens.
void OWEngine::ReleaseShield(OWElementActorPC* pc)
{
    switch (pc->GetActionState()) {
    case OWactionState::ShieldWalking: pc->Stop(OWpriority::Normal); return;
    case OWactionState::ShieldHeld:
    case OWactionState::ShieldBlocking:
        // Without a manager no element is created. With one, the new element is handed over and no
        // pointer to it is kept here.
        if (mpSequenceManager)
            mpSequenceManager->LaunchSequenceElement(
                "", 0, new OWSequenceElement(kShieldReleaseStep, OWcommand::LowerShield, pc));
        return;
    default: return;
    }
}

void OWEngine::PerformMouseLeftDrag()
{
    // The flag is not used up by a drag: drags stay ignored until a click handler or
    // AcceptMouseEvent lowers it.
    if (mbIgnoreLeftDrag)
        return;
    const ZEGeoPoint2D point = GetMousePositionMap();
    const bool recording = GetMessenger().IsRecording();
    switch (GetMessenger().GetCurrentAction()) {
    case OWaction::None: return DragSelectionBox(point);
    case OWaction::Hit:
    case OWaction::HitHard: return ManageInputActionHit(point, recording, false);
    case OWaction::Stone: return ManageInputActionStone(point, recording, false);
    case OWaction::Strangle: return ManageInputActionStrangle(point, recording, false);
    case OWaction::Lever: return ManageInputActionLever(point, recording, false);
    case OWaction::HelpToClimb:
        // Only the PC that offers its shoulders may gather the climbers with a box.
        if (mlistSelectedPCs.Size() != 0 &&
            mlistSelectedPCs.Get(0)->mSprite.mPosture == OWposture::OfferingShoulders)
            DragSelectionBox(point);
        return;
    case OWaction::Apple: return ManageInputActionApple(point, recording, false);
    case OWaction::Heal: return ManageInputActionHeal(point, recording, false, nullptr);
    default: return;
    }
}

void OWEngine::DragSelectionBox(const ZEGeoPoint2D& point)
{
    if (GetMessenger().IsChoosingView())
        return;
    // The first drag fixes the start corner and later ones move only the end. Drags at (10,10),
    // (30,20) and (50,40) leave a box from (10,10) to (50,40). No box begins during a swordfight.
    if (!mbMultiSelecting && !IsSelectedPCSwordfighting()) {
        mbMultiSelecting = true;
        mMultiBoxStart = point;
    }
    mMultiBoxEnd = point;
}

void OWEngine::PerformMouseRightDrag()
{
    const OWMessenger& messenger = GetMessenger();
    if (messenger.GetCurrentAction() != OWaction::None || messenger.IsChoosingView())
        return;
    const ZEGeoPoint2D point = GetMousePositionMap();
    // The unselect box shares its two corner points with the select box; only the flags tell which
    // of them is being drawn.
    if (!mbMultiUnselecting) {
        mbMultiUnselecting = true;
        mMultiBoxStart = point;
    }
    mMultiBoxEnd = point;
}

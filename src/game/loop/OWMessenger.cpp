/*
 * Takes in each message, updates the interface state from it, and passes it to the subscribers
 * unchanged, rewritten or not at all. ForwardMessage picks a handler by the kind of message, and
 * the handlers end in Deliver or send follow-ups back through ForwardMessage, so a follow-up
 * passes the same filters as a message from outside. Left clicks save the action, the recording
 * flag and the pointer, and a double click works from those saved copies. Since follow-ups run to
 * their end inside the call that sends them, the order of state changes, deliveries and follow-ups
 * in each handler matters. BeginFrame has to run once per frame for the focus flag and the
 * still-pointer count to hold.
 */
#include "game/loop/OWMessenger.h"

#include "game/core/OWMessage.h"
#include "game/core/OWReceiverInterface.h"
#include "game/loop/OWMouseWay.h"
#include "zelibng/files/ZERecord.h"
#include "zelibng/input/ZEThreadedInput.h"

#include <algorithm>

OWMessenger* OWMessenger::GetInstance()
{
    static OWMessenger instance;
    return &instance;
}

// Null and repeated receivers are ignored, so a receiver gets a message once however often it
// subscribes.
void OWMessenger::Subscribe(OWReceiverInterface* receiver)
{
    if (receiver && std::find(mSubscribers.begin(), mSubscribers.end(), receiver) == mSubscribers.end())
        mSubscribers.push_back(receiver);
}

void OWMessenger::Unsubscribe(OWReceiverInterface* receiver)
{
    mSubscribers.erase(std::remove(mSubscribers.begin(), mSubscribers.end(), receiver), mSubscribers.end());
}

// A message that is neither simple, mouse nor player character goes straight to the subscribers,
// without touching the state.
void OWMessenger::ForwardMessage(const OWMessage& message)
{
    if (const OWMessageSimple* simple = message.AsSimple())
        ForwardSimple(*simple);
    else if (const OWMessageMouse* mouse = message.AsMouse())
        ForwardMouse(*mouse);
    else if (const OWMessagePC* pc = message.AsPC())
        ForwardPC(*pc);
    else
        Deliver(message);
}

void OWMessenger::Deliver(const OWMessage& message)
{
    // A receiver may unsubscribe, or subscribe another, while it handles the message: walk a copy.
    const std::vector<OWReceiverInterface*> receivers = mSubscribers;
    for (OWReceiverInterface* receiver : receivers) {
        // The copy may still name a receiver that an earlier one has just unsubscribed, and that
        // object may be gone, so the live list is asked before each call. A receiver added during
        // the walk is not in the copy and first hears the next message.
        if (std::find(mSubscribers.begin(), mSubscribers.end(), receiver) != mSubscribers.end())
            receiver->ReceiveMessage(message);
    }
}

// The focus flag lasts one frame and must be announced again with MSG_UI_HAS_FOCUS. A mouse move
// sets the counter to 0, so three frames after the last move it reads 3.
void OWMessenger::BeginFrame()
{
    mbInterfaceHasFocus = false;
    ++mlStillMouseCounter;
}

void OWMessenger::SaveClickState()
{
    mSavedAction = mCurrentAction;
    mbSavedRecording = mbRecording;
    mSavedMousePosition = mMousePosition;
}

// Cases that break change the state first and are delivered at the end, so receivers already see
// the new state. The suspend cases deliver themselves and return, which avoids a second delivery.
void OWMessenger::ForwardSimple(const OWMessageSimple& message)
{
    using Simple = OWsubTypeSimpleMessage;
    switch (message.GetSubType()) {
    case Simple::MSG_MULTI_SELECT_PRESSED: mbMultiSelectKey = true; break;
    case Simple::MSG_MULTI_SELECT_RELEASED: mbMultiSelectKey = false; break;
    case Simple::MSG_VIEW_CONE_PRESSED: mbViewConeKey = true; break;
    case Simple::MSG_VIEW_CONE_RELEASED: mbViewConeKey = false; break;
    case Simple::MSG_SUSPEND_PRESSED:
        mbSuspendKey = true;
        // Copied before the follow-up below, which asks for no action and so clears
        // mCurrentAction.
        mKeptAction = mCurrentAction;
        Deliver(message);
        if (mKeptAction != OWaction::None)
            ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_SELECT_ACTION, nullptr, 0));
        return;
    case Simple::MSG_SUSPEND_RELEASED:
        mbSuspendKey = false;
        Deliver(message);
        // The kept action comes back only if no other was chosen in the meantime. It returns
        // through ForwardSetAction, which may still refuse it if the character can no longer use
        // it.
        if (mKeptAction != OWaction::None && mCurrentAction == OWaction::None) {
            ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_SELECT_ACTION, nullptr,
                                       static_cast<uint32_t>(mKeptAction)));
        }
        return;
    case Simple::MSG_UI_HAS_FOCUS: mbInterfaceHasFocus = true; break;
    case Simple::MSG_VIEW_CONE_MODE_ON: mbViewConeMode = true; break;
    case Simple::MSG_VIEW_CONE_MODE_OFF: mbViewConeMode = false; break;
    case Simple::MSG_LOCK_USER:
        mbUserLocked = true;
        mbDragging = false;
        break;
    case Simple::MSG_UNLOCK_USER: mbUserLocked = false; break;
    case Simple::MSG_SHOW_CONSOLE: mbDrawingSuspended = true; break;
    case Simple::MSG_HIDE_CONSOLE: mbDrawingSuspended = false; break;
    case Simple::MSG_TOGGLE_OUTLINES: mbOutlineDisplay = !mbOutlineDisplay; break;
    case Simple::MSG_RESET_INPUT: ResetInput(); break;
    case Simple::MSG_FOLLOW_CHOICE_ON: mbFollowChoice = true; break;
    case Simple::MSG_FOLLOW_CHOICE_OFF: mbFollowChoice = false; break;
    case Simple::MSG_LOCK_POINTER: ZEThreadedInput::mbMouseLocked = true; break;
    case Simple::MSG_UNLOCK_POINTER: ZEThreadedInput::mbMouseLocked = false; break;
    default: break;
    }
    Deliver(message);
}

// Lets go of held keys and of the gesture under way. The current action, the display modes and the
// user lock stay as they are.
void OWMessenger::ResetInput()
{
    mbMultiSelectKey = false;
    mbViewConeKey = false;
    mbSuspendKey = false;
    mKeptAction = OWaction::None;
    mbDragging = false;
    mbSkip = false;
    mTrail.clear();
    ZEThreadedInput::mbMouseLocked = false;
}

void OWMessenger::ForwardMouse(const OWMessageMouse& message)
{
    // Moves are dropped as well, so mMousePosition keeps its last place until the user is
    // unlocked.
    if (mbUserLocked)
        return;
    switch (message.GetSubType()) {
    case OWsubTypeMouseMessage::MSG_MOUSE_MOVED:
        mMousePosition = message.GetPoint();
        mlStillMouseCounter = 0;
        Deliver(message);
        return;
    case OWsubTypeMouseMessage::MSG_MOUSE_DIRECTION: {
        // The locked pointer's wheel-like strokes zoom; the message itself goes no further.
        constexpr uint32_t kDirectionIn = 0;
        constexpr uint32_t kDirectionOut = 1;
        if (message.GetParameter() == kDirectionIn)
            ForwardMessage(OWMessageSimple(OWsubTypeSimpleMessage::MSG_ZOOM_UP, 0));
        else if (message.GetParameter() == kDirectionOut)
            ForwardMessage(OWMessageSimple(OWsubTypeSimpleMessage::MSG_ZOOM_DOWN, 0));
        return;
    }
    case OWsubTypeMouseMessage::MSG_MOUSE_BUTTONS: ForwardMouseButtons(message); return;
    }
    Deliver(message);
}

// The steps build on each other: a double click may first be turned into a click, the trail grows,
// the click state is saved or restored, the message is delivered, and only then is the trail
// cleared.
void OWMessenger::ForwardMouseButtons(const OWMessageMouse& message)
{
    mMousePosition = message.GetPoint();
    uint32_t buttons = message.GetParameter();
    // Captures the mask by reference, so the tests after the rewrite below see the changed
    // buttons.
    const auto has = [&buttons](OWmouseButton button) {
        return (buttons & static_cast<uint32_t>(button)) != 0;
    };

    // A quick second stroke would read as a double click; a real stroke drawn in between makes it a
    // click of its own.
    if (has(OWmouseButton::LeftDoubleClick) &&
        SpansBeyondClick(std::vector<ZEGeoPoint2D>(mTrail.begin(), mTrail.end()))) {
        buttons = (buttons & ~static_cast<uint32_t>(OWmouseButton::LeftDoubleClick)) |
                  static_cast<uint32_t>(OWmouseButton::LeftClick);
    }

    if (has(OWmouseButton::LeftDrag)) {
        mbDragging = true;
        if (IsTrailRecorded()) {
            // At 350 points the oldest gives way to the new one, so the trail holds the latest
            // part of a long stroke.
            if (mTrail.size() == kTrailCapacity)
                mTrail.pop_front();
            mTrail.push_back(mMousePosition);
        }
    }
    if (has(OWmouseButton::LeftClick)) {
        mbDragging = false;
        // The skip flag spares the saved state for a single left click and is used up by it.
        if (mbSkip)
            mbSkip = false;
        else
            SaveClickState();
    }
    if (has(OWmouseButton::RightClick) || has(OWmouseButton::RightDoubleClick))
        mSavedAction = OWaction::None;

    bool restoredRecording = false;
    if (has(OWmouseButton::LeftDoubleClick)) {
        mbDragging = false;
        // The first click of the pair may have changed the action; the double click acts with the
        // state from before it.
        mCurrentAction = mSavedAction;
        mbRecording = mbSavedRecording;
        mMousePosition = mSavedMousePosition;
        // Remembered apart from mbRecording because a receiver may stop or start a recording
        // during the delivery below.
        restoredRecording = mbRecording;
        if (mSavedAction != OWaction::None) {
            const std::vector<OWElementActorPC*> selected = SelectedPCs();
            const bool usable = std::any_of(selected.begin(), selected.end(), [&](OWElementActorPC* pc) {
                return CanUseAction(pc, mSavedAction);
            });
            // One selected character able to use the action is enough. With none, or with an empty
            // selection, the double click is dropped before the subscribers see it.
            if (!usable) {
                mTrail.clear();
                return;
            }
        }
    }

    if (buttons == message.GetParameter())
        Deliver(message);
    else
        Deliver(OWMessageMouse(OWsubTypeMouseMessage::MSG_MOUSE_BUTTONS, buttons, message.GetPoint()));

    if (has(OWmouseButton::LeftDoubleClick)) {
        // A recording that was on at the first click ends with the double click, unless the
        // delivery has already ended it.
        if (restoredRecording && mbRecording)
            ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_STOP_RECORDING_MACRO, nullptr, 0));
        SyncAction();
    }
    // Cleared after the delivery, so that receivers can still read the finished stroke with
    // EvaluateMouseWay.
    if (has(OWmouseButton::LeftClick) || has(OWmouseButton::LeftDoubleClick))
        mTrail.clear();
}

// A drag counts as a sword stroke only in a swordfight, with no action chosen and the view-cone
// key up; otherwise it leaves no points.
bool OWMessenger::IsTrailRecorded() const
{
    return IsSelectedPCSwordfighting() && mCurrentAction == OWaction::None && !mbViewConeKey;
}

void OWMessenger::ResetState()
{
    mSavedMousePosition = ZEGeoPoint2D();
    mlStillMouseCounter = 0;
    mbInterfaceHasFocus = false;
    mbDragging = false;
    mbSkip = false;
    mTrail.clear();
    mCurrentAction = OWaction::None;
    mSavedAction = OWaction::None;
    mKeptAction = OWaction::None;
    mbActionsBlocked = false;
    mbRecording = false;
    mbSavedRecording = false;
    muwRecordedSlot = 0;
    mbMultiSelectKey = false;
    mbViewConeKey = false;
    mbSuspendKey = false;
    mbViewConeMode = false;
    mbFollowChoice = false;
    mbOutlineDisplay = false;
    mbUserLocked = false;
    mbDrawingSuspended = false;
}

bool OWMessenger::Serialize(ZEFile& file)
{
    // Goes through local copies: a failed read leaves the messenger untouched, and ResetState
    // cannot wipe the values just read. When writing, the locals carry the current state out.
    auto action = static_cast<uint16_t>(mCurrentAction);
    bool outlineDisplay = mbOutlineDisplay;
    bool viewConeMode = mbViewConeMode;
    const bool succeeded =
        ZERecord(file, "OWMessenger").Field(action).Field(outlineDisplay).Field(viewConeMode).Succeeded();
    if (file.IsReading() && succeeded) {
        // A loaded game starts from rest, with the action and the display modes it was saved with.
        ResetState();
        mCurrentAction = static_cast<OWaction>(action);
        mbOutlineDisplay = outlineDisplay;
        mbViewConeMode = viewConeMode;
    }
    return succeeded;
}

// Reads straight into the member. A successful read in Serialize clears the lock through
// ResetState, so the lock must be read after it to survive.
bool OWMessenger::SerializeLockUser(ZEFile& file)
{
    return ZERecord(file).Field(mbUserLocked).Succeeded();
}

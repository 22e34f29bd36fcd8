// The one messenger of the game. Everything the player does and much of what the game tells itself goes
// through ForwardMessage: the messenger keeps the state of the interface (held keys, the current action,
// the recording of quick actions, the pointer, the sword gesture being drawn), filters and rewrites the
// messages by that state, and hands what remains to its subscribers, the level engine first and then
// the game. Forwarding is synchronous and re-entrant: a follow-up sent by a receiver is handled
// completely before the call that caused it returns.
#pragma once

#include "game/core/OWCombatVocabulary.h"
#include "game/core/OWElementVocabulary.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class OWElementActorPC;
class OWMessage;
class OWMessageMouse;
class OWMessagePC;
class OWMessageSimple;
class OWReceiverInterface;
class ZEFile;

class OWMessenger
{
public:
    // The game's messenger, made on first use. A test may build its own.
    static OWMessenger* GetInstance();

    OWMessenger() = default;
    OWMessenger(const OWMessenger&) = delete;
    OWMessenger& operator=(const OWMessenger&) = delete;

    // Subscribers receive every message let through, in the order they subscribed. Neither call
    // takes ownership; a receiver unsubscribes before it is destroyed.
    void Subscribe(OWReceiverInterface* receiver);
    void Unsubscribe(OWReceiverInterface* receiver);

    // Updates the interface state from the message, may drop it, replace it or add follow-ups, and
    // hands it to the subscribers. The message is neither kept nor changed.
    void ForwardMessage(const OWMessage& message);

    // Called at the start of every frame: the interface has not taken the pointer yet, and the
    // pointer has been still one frame longer.
    void BeginFrame();

    // Sword gestures. The trail holds the pointer's recent places during a left drag, in screen pixels.
    static constexpr size_t kTrailCapacity = 350;
    void DisplayMouseWay(uint16_t colour) const;
    OWmouseWayPattern EvaluateMouseWay(const ZEGeoPoint2D& fighterPoint, const ZEGeoVector2D& facing) const;
    const std::deque<ZEGeoPoint2D>& GetTrail() const { return mTrail; }

    // The pointer, in screen pixels, and its copy taken at the last left click.
    const ZEGeoPoint2D& GetMousePosition() const { return mMousePosition; }
    const ZEGeoPoint2D& GetSavedMousePosition() const { return mSavedMousePosition; }
    int32_t GetStillMouseCounter() const { return mlStillMouseCounter; }
    bool IsDragging() const { return mbDragging; }
    bool IsInterfaceFocused() const { return mbInterfaceHasFocus; }
    // Copies the current action, the recording flag and the pointer into their saved copies.
    void SaveClickState();
    // With the skip flag set, the next left click clears it instead of saving the click state.
    void SetSkip(bool skip) { mbSkip = skip; }
    bool IsSkipping() const { return mbSkip; }

    // The action the player has chosen for the selection, and the one saved at the last left click.
    OWaction GetCurrentAction() const { return mCurrentAction; }
    OWaction GetSavedAction() const { return mSavedAction; }
    bool IsActionSelected() const { return mCurrentAction != OWaction::None; }
    // The action stays suspended while the suspend key is held or the actions are blocked.
    bool IsActionSuspended() const { return mbSuspendKey || mbActionsBlocked; }

    // Recording of quick actions.
    bool IsRecording() const { return mbRecording; }
    uint16_t GetRecordedSlot() const { return muwRecordedSlot; }
    // The recording flag as the last left click found it.
    bool IsSavedRecording() const { return mbSavedRecording; }

    // Held keys and display modes.
    bool IsMultiSelectKeyHeld() const { return mbMultiSelectKey; }
    bool IsViewConeKeyHeld() const { return mbViewConeKey; }
    bool IsViewConeMode() const { return mbViewConeMode; }
    void SetViewConeMode(bool on) { mbViewConeMode = on; }
    // A click chooses whose view cone is shown while either view-cone flag is set.
    bool IsChoosingView() const { return mbViewConeKey || mbViewConeMode; }
    bool IsFollowChoice() const { return mbFollowChoice; }
    bool IsOutlineDisplay() const { return mbOutlineDisplay; }
    bool IsUserLocked() const { return mbUserLocked; }
    bool IsDrawingSuspended() const { return mbDrawingSuspended; }
    bool IsFrameRateDisplayed() const { return mbFrameRateDisplay; }
    void SetFrameRateDisplay(bool on) { mbFrameRateDisplay = on; }

    // The interface at rest, as a new game finds it: no key held, nothing dragged, chosen or recorded,
    // no display mode on, the user free and the drawing on. The subscribers, the pointer and the
    // frame-rate display stay.
    void ResetState();

    // The messenger's parts of the level state. Reading clears the rest of the state, but for the
    // pointer and the frame-rate display.
    bool Serialize(ZEFile& file);
    bool SerializeLockUser(ZEFile& file);

private:
    void Deliver(const OWMessage& message);

    // One handler per kind; each answers whether the message goes on to the subscribers, and may
    // forward follow-ups before or after delivering it itself.
    void ForwardSimple(const OWMessageSimple& message);
    void ForwardMouse(const OWMessageMouse& message);
    void ForwardMouseButtons(const OWMessageMouse& message);
    void ForwardPC(const OWMessagePC& message);
    void ForwardSelection(const OWMessagePC& message);
    void ForwardSetAction(const OWMessagePC& message);
    void ResetInput();

    // The selection as the level engine holds it; empty without a level.
    std::vector<OWElementActorPC*> SelectedPCs() const;
    std::vector<OWElementActorPC*> AllPCs() const;
    OWElementActorPC* FirstSelectedPC() const;
    bool IsSelected(OWElementActorPC* pc) const;
    bool IsSelectable(OWElementActorPC* pc) const;
    bool CanUseAction(OWElementActorPC* pc, OWaction action) const;
    bool IsSelectedPCSwordfighting() const;
    bool IsTrailRecorded() const;
    // The current action becomes that of the only selected character, else none.
    void SyncAction();

    std::vector<OWReceiverInterface*> mSubscribers;

    ZEGeoPoint2D mMousePosition;
    ZEGeoPoint2D mSavedMousePosition;
    int32_t mlStillMouseCounter = 0;
    bool mbInterfaceHasFocus = false;
    bool mbDragging = false;
    bool mbSkip = false;
    std::deque<ZEGeoPoint2D> mTrail;

    OWaction mCurrentAction = OWaction::None;
    OWaction mSavedAction = OWaction::None;
    OWaction mKeptAction = OWaction::None;   // held back while the suspend key is down
    bool mbActionsBlocked = false;

    bool mbRecording = false;
    bool mbSavedRecording = false;
    uint16_t muwRecordedSlot = 0;

    bool mbMultiSelectKey = false;
    bool mbViewConeKey = false;
    bool mbSuspendKey = false;
    bool mbViewConeMode = false;
    bool mbFollowChoice = false;
    bool mbOutlineDisplay = false;
    bool mbUserLocked = false;
    bool mbDrawingSuspended = false;
    bool mbFrameRateDisplay = false;
};

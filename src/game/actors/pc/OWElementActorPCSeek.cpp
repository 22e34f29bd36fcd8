// Acting on something out of reach: the player character first walks up to it, then acts. The action
// is wrapped into a sequence that starts with that walk when one is needed, and is launched at once or,
// while the player records a quick action, kept in the slot being recorded.
#include "game/actors/pc/OWElementActorPC.h"

#include "game/actors/npc/OWElementActorNPC.h"
#include "game/core/OWMessage.h"
#include "game/hud/OWTitbits.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"

namespace {

using PCMessage = OWsubTypePCMessage;

// Without a messenger nothing is being recorded, and actions are launched at once.
bool IsRecording()
{
    const OWMessenger* messenger = OWMessenger::GetInstance();
    return messenger && messenger->IsRecording();
}

// Call this only after IsRecording has returned true, as the messenger is used here without a null
// test.
uint16_t RecordedSlot()
{
    return OWMessenger::GetInstance()->GetRecordedSlot();
}

// Takes ownership of the sequence: it is passed to the manager, or freed when there is none.
void LaunchNow(OWSequence* sequence)
{
    if (OWSequenceManager::mpInstance)
        OWSequenceManager::mpInstance->LaunchSequence("", 0, sequence);
    else
        delete sequence;
}

}   // namespace

// A double click means running whatever the posture; only a single click looks at whether the
// character is crouched.
OWanimation OWElementActorPC::GetSeekAnimation(bool doubleClick) const
{
    if (doubleClick)
        return OWanimation::Run;
    return mSprite.mPosture == OWposture::Crouched ? OWanimation::Creep : OWanimation::Walk;
}

// The returned id ends up as the value of the recorded slot, through StoreOrLaunch. Without a
// titbits manager it is kNoID, and recording goes on without a mark.
uint32_t OWElementActorPC::AddQuickActionMark(OWElement* target, uint16_t icon, bool running)
{
    if (!OWTitbits::mpTitbitsManager)
        return OWTitbits::kNoID;
    return OWTitbits::mpTitbitsManager->AddTitbit(ZEGeoPoint3D(), 0, OWtitbitKind::ActionMark, target, icon,
                                                  this, running, OWTitbits::kNoID);
}

// A walk that was recorded goes into the slot, and the recording ends with it.
void OWElementActorPC::StoreOrLaunch(OWSequence* sequence, uint32_t mark, bool disableIfClimbing)
{
    // Outside recording the mark and the climbing flag play no part.
    if (!IsRecording()) {
        LaunchNow(sequence);
        return;
    }
    // The post-seek argument is null because the sequel of a walk built here travels inside its
    // seek element. The slot must be filled before the message below ends the recording.
    SetQuickActionSequence(sequence, nullptr, RecordedSlot(), mark);
    if (disableIfClimbing && OWEngine::mpEngine && OWEngine::mpEngine->IsClimbingOrInBuilding(this))
        DisableAllActionsTemp();
    OWMessenger::GetInstance()->ForwardMessage(OWMessagePC(PCMessage::MSG_STOP_RECORDING_MACRO, this, 0));
}

bool OWElementActorPC::AddInteractionWithSeek(OWSequenceElementInteraction* interaction, uint16_t buttons,
                                              unsigned int distance, uint16_t icon, bool addSeekPointFlag,
                                              bool measureAtTarget, uint32_t movementFlags)
{
    // Only the double-click bit is looked at; other bits set in the buttons make no difference.
    const bool doubleClick = (buttons & static_cast<uint16_t>(OWmouseButton::LeftDoubleClick)) != 0;
    return AddInteractionWithSeek(interaction, doubleClick, distance, icon, addSeekPointFlag, measureAtTarget,
                                  movementFlags);
}

// Takes ownership of the interaction, which is freed, put straight into the new sequence, or put
// into the sequel of a walk. It returns true in each case.
bool OWElementActorPC::AddInteractionWithSeek(OWSequenceElementInteraction* interaction, bool doubleClick,
                                              unsigned int distance, uint16_t icon, bool addSeekPointFlag,
                                              bool measureAtTarget, uint32_t movementFlags)
{
    const bool recording = IsRecording();
    // While recording, a double click does not take this way out: it builds the sequence as a
    // single click does, but with a running walk.
    if (doubleClick && !recording) {
        // A second click on the same target only hurries the walk of the first.
        MakeFast();
        delete interaction;
        return true;
    }
    const OWanimation walk = GetSeekAnimation(doubleClick);
    // The target is fetched first because both the mark and the distance test need it.
    OWElement* target = interaction->mpTarget;
    auto* sequence = new OWSequence;
    const uint32_t mark = recording ? AddQuickActionMark(target, icon, doubleClick) : OWTitbits::kNoID;

    const ZEGeoPoint2D measured =
        measureAtTarget ? target->mSprite.GetCurrentPointMap() : target->GetPositionGround();
    // Being exactly at the distance is near enough: with distance 30, a measure of 30 acts at once
    // and 31 walks first. A different sector forces the walk however close the target is.
    const bool walkNeeded = (GetPositionGround() - measured).Norm(1.0f) > static_cast<float>(distance) ||
                            mSprite.mpSector != target->mSprite.mpSector;
    if (walkNeeded) {
        if (addSeekPointFlag)
            movementFlags |= static_cast<uint32_t>(OWmovementFlag::SeekPoint);
        auto* seek = new OWSequenceElementMovement(1, OWcommand::Seek, this, walk, target,
                                                   static_cast<float>(distance),
                                                   OWmovementFlags::FromBits(movementFlags));
        // The interaction goes into the seek's own sequel, not behind the seek in the outer
        // sequence, so it belongs to the arrival of that walk.
        auto sequel = std::make_unique<OWSequence>();
        sequel->Append(interaction);
        seek->mpPostSeekSequence = std::move(sequel);
        sequence->Append(seek);
    } else {
        sequence->Append(interaction);
    }
    StoreOrLaunch(sequence, mark, false);
    return true;
}

// The seek of a whole sequence or a generic element: the walk is needed by distance alone.
OWSequence* OWElementActorPC::BuildSeekTo(OWElementActorNPC* target, bool doubleClick, unsigned int distance,
                                          bool addSeekPointFlag, std::unique_ptr<OWSequence> sequel)
{
    // Unlike AddInteractionWithSeek, this ignores the sectors and measures between the ground
    // positions.
    const bool walkNeeded =
        (GetPositionGround() - target->GetPositionGround()).Norm(1.0f) > static_cast<float>(distance);
    // Near enough, the sequel itself is handed back with nothing before it. The caller owns the
    // result in both cases.
    if (!walkNeeded)
        return sequel.release();
    const OWmovementFlags flags =
        addSeekPointFlag ? OWmovementFlags(OWmovementFlag::SeekPoint) : OWmovementFlags();
    auto* seek = new OWSequenceElementMovement(1, OWcommand::Seek, this, GetSeekAnimation(doubleClick),
                                               target, static_cast<float>(distance), flags);
    seek->mpPostSeekSequence = std::move(sequel);
    auto* sequence = new OWSequence;
    sequence->Append(seek);
    return sequence;
}

bool OWElementActorPC::AddSequenceWithSeek(OWSequence* sequence, bool doubleClick, unsigned int distance,
                                           uint16_t icon, OWElementActorNPC* target, bool addSeekPointFlag)
{
    const bool recording = IsRecording();
    // The walk of the first click already carries its action, so the second click's sequence is
    // dropped.
    if (doubleClick && !recording) {
        MakeFast();
        delete sequence;
        return true;
    }
    const uint32_t mark = recording ? AddQuickActionMark(target, icon, doubleClick) : OWTitbits::kNoID;
    OWSequence* built =
        BuildSeekTo(target, doubleClick, distance, addSeekPointFlag, std::unique_ptr<OWSequence>(sequence));
    // Passing true lets a recording made while the character climbs or is in a building disable
    // its actions for the time being; the interaction path passes false.
    StoreOrLaunch(built, mark, true);
    return true;
}

// Wraps the element into a sequence of one and leaves the rest to AddSequenceWithSeek, which also
// frees it when a double click only hurries the walk.
bool OWElementActorPC::AddGenericWithSeek(OWSequenceElementGeneric* element, bool doubleClick,
                                          unsigned int distance, uint16_t icon, OWElementActorNPC* target,
                                          bool addSeekPointFlag)
{
    auto sequence = std::make_unique<OWSequence>();
    sequence->Append(element);
    return AddSequenceWithSeek(sequence.release(), doubleClick, distance, icon, target, addSeekPointFlag);
}

// What brings the character back to its own posture once the sequence is done goes after the action,
// which for a seek is at the end of what follows the walk.
void OWElementActorPC::AppendPostureRecovery(OWSequence* sequence)
{
    if (!sequence)
        return;
    OWSequence* extended = sequence;
    const uint32_t count = sequence->mlistElements.Size();
    // The command alone does not prove the element's type, so the kind is tested as well before
    // the cast.
    if (count != 0 && sequence->mlistElements[count - 1]->mCommand == OWcommand::Seek &&
        sequence->mlistElements[count - 1]->mubKind == OWsequenceElementKind::Movement) {
        auto* seek = static_cast<OWSequenceElementMovement*>(sequence->mlistElements[count - 1]);
        // A seek without a sequel is given an empty one, so that the recovery has somewhere to go
        // after the arrival.
        if (!seek->mpPostSeekSequence)
            seek->mpPostSeekSequence = std::make_unique<OWSequence>();
        extended = seek->mpPostSeekSequence.get();
    }

    // The recovery gets a step of its own after the last element: a last step of 3 gives 4, and an
    // empty sequence starts at 1.
    uint16_t step = 1;
    OWSequenceElement* last = nullptr;
    if (const uint32_t size = extended->mlistElements.Size(); size != 0) {
        last = extended->mlistElements[size - 1];
        step = static_cast<uint16_t>(last->muwStep + 1);
    }
    const OWcommand lastCommand = last ? last->mCommand : OWcommand::None;
    const OWactionState state = GetActionState();
    const bool bowDrawn = state == OWactionState::BowAimed || state == OWactionState::BowAimedUp ||
                          state == OWactionState::BowAimedDown;
    // A shot begun without a drawn bow is changed in place to ShootBowOnce and ends the work here,
    // so no posture command follows it, even for a crouched character. The last element cannot be
    // null here, because its command would then be None.
    if (lastCommand == OWcommand::ShootBow && !bowDrawn) {
        last->mCommand = OWcommand::ShootBowOnce;
        return;
    }
    OWcommand recovery = OWcommand::None;
    // The posture is the one held now, before the sequence runs, and so the one to come back to.
    switch (mSprite.mPosture) {
    case OWposture::Upright:
        if (bowDrawn)
            recovery = OWcommand::ReadyBow;
        break;
    case OWposture::Crouched:
        // A sequence that ends by standing up is meant to change the posture, so crouching again
        // would undo it.
        if (lastCommand != OWcommand::StandUp)
            recovery = OWcommand::Crouch;
        break;
    case OWposture::OfferingShoulders: recovery = OWcommand::HelpToClimb; break;
    case OWposture::Begging: recovery = OWcommand::Beg; break;
    default: break;
    }
    // In other postures, or upright without a drawn bow, nothing is appended.
    if (recovery != OWcommand::None)
        extended->Append(new OWSequenceElement(step, recovery, this));
}

// The selection faces the mouse while an aiming or throwing action is chosen, and the stature of the
// selection: which of the stand-up and crouch buttons apply, and the switch between them.
#include "game/actors/pc/OWElementActorPC.h"
#include "game/core/OWMessage.h"
#include "game/hud/OWTitbits.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/map/OWFastFindGrid.h"
#include "game/sequences/OWOrder.h"

#include <algorithm>
#include <array>

namespace {

// The screen shows the map squeezed vertically; aiming measures directions as seen.
constexpr float kAimVerticalScale = 0.57357645f;
// Leaves y unchanged, for directions taken between two points of the flat map.
constexpr float kMapVerticalScale = 1.0f;
// Half of the sixteen directions that GetSector0to15 counts.
constexpr uint16_t kHalfTurn = 8;

// A PC is turned with its bow only while one of these plays.
constexpr std::array kAimingAnimations{OWanimation::AimBow, OWanimation::AimBowUp, OWanimation::HiddenAimBow,
                                       OWanimation::HiddenAimBowUp};
// The opposite rule to the bow: a PC playing one of these is left alone, so a throw under way is
// not turned.
constexpr std::array kThrowAnimations{OWanimation::ThrowPurse, OWanimation::ThrowStone, OWanimation::ThrowNet,
                                      OWanimation::ThrowWaspNest, OWanimation::ThrowApple};

template <size_t N> bool PlaysOneOf(const OWElementActor* actor, const std::array<OWanimation, N>& animations)
{
    // Without an order the answer is false whatever the animation. Such a PC may therefore turn
    // for a throw but not for the bow.
    if (actor->GetCurrentOrder() == nullptr)
        return false;
    const OWanimation playing = actor->GetAnimation();
    return std::find(animations.begin(), animations.end(), playing) != animations.end();
}

bool IsIdleOrBored(const OWElementActor* actor)
{
    return actor->GetActionState() == OWactionState::Idle || actor->GetActionState() == OWactionState::Bored;
}

// Turns one step toward the point, when it is not where the PC stands.
void FaceToward(OWElementActorPC* pc, const ZEGeoVector2D& toward, float scale)
{
    // A zero vector has no direction, so the PC keeps the one it has.
    if (toward.x == 0.0f && toward.y == 0.0f)
        return;
    pc->mSprite.muwWantedDirection = toward.GetSector0to15(scale);
    pc->mSprite.Turn();
}

// Drops the height, since facing depends only on x and y.
ZEGeoVector2D FlatVector(const ZEGeoPoint3D& from, const ZEGeoPoint3D& to)
{
    return {to.x - from.x, to.y - from.y};
}

}   // namespace

// Does nothing while recording, with an empty selection or while the still-mouse counter is 0.
// Each run turns a PC by at most one step, so a full turn takes repeated calls.
void OWEngine::PerformOrientation()
{
    const OWMessenger& messenger = GetMessenger();
    if (messenger.IsRecording() || mlistSelectedPCs.Size() == 0 || messenger.GetStillMouseCounter() == 0)
        return;
    const ZEGeoPoint2D point = GetMousePositionMap();
    switch (messenger.GetCurrentAction()) {
    case OWaction::Bow: return OrientBows(point);
    case OWaction::Purse:
    case OWaction::Stone:
    case OWaction::Apple:
    case OWaction::Net:
    case OWaction::Wasp: {
        // The apple looks for targets of its own; the other four share the focus of the stone.
        const OWfocus focus =
            messenger.GetCurrentAction() == OWaction::Apple ? OWfocus::Apple : OWfocus::Stone;
        OWElement* element = nullptr;
        ZEGeoPoint3D target;
        // An element under the pointer gives its own position as the target; otherwise the pointer
        // is projected onto the ground.
        if (IsFocusableGeneric(point, focus, &element))
            target = element->mSprite.mpoint3DPosition;
        else if (mpFastFindGrid)
            mpFastFindGrid->Convert2DTo3D(target, point, OWsightObstacleType::Ground);
        for (OWElementActorPC* pc : mlistSelectedPCs)
            if (!PlaysOneOf(pc, kThrowAnimations))
                FaceToward(pc, FlatVector(pc->mSprite.mpoint3DPosition, target), kAimVerticalScale);
        return;
    }
    // Three cases by posture: a carrier turns its back, a PC offering its shoulders keeps still,
    // and the others face the pointer.
    case OWaction::HelpToClimb:
        for (OWElementActorPC* pc : mlistSelectedPCs) {
            const ZEGeoVector2D toward = point - pc->mSprite.mpointMapPosition;
            if (toward.x == 0.0f && toward.y == 0.0f)
                continue;
            const OWposture posture = pc->mSprite.mPosture;
            if (posture == OWposture::CarryingClimber) {
                // The carrier turns its back to where the climber is to be set down.
                const bool busy =
                    pc->GetCurrentOrder() != nullptr && (pc->GetAnimation() == OWanimation::SetClimberDown ||
                                                         pc->GetAnimation() == OWanimation::TakeClimber);
                // Adding half a turn gives the opposite direction, and the remainder keeps it in
                // range: sector 11 becomes (11 + 8) % 16 = 3. A PC that is setting down or taking
                // up a climber is not disturbed.
                if (IsIdleOrBored(pc) && !busy)
                    pc->mSprite.muwWantedDirection =
                        static_cast<uint16_t>((toward.GetSector0to15(kMapVerticalScale) + kHalfTurn) %
                                              OWPositionInterface::kDirectionCount);
            } else if (posture != OWposture::OfferingShoulders) {
                FaceToward(pc, toward, kMapVerticalScale);
            }
        }
        return;
    case OWaction::Beggar:
        for (OWElementActorPC* pc : mlistSelectedPCs)
            if (pc->mSprite.mPosture == OWposture::Upright && IsIdleOrBored(pc))
                FaceToward(pc, point - pc->mSprite.mpointMapPosition, kMapVerticalScale);
        return;
    default: return;
    }
}

// Finds one target for the whole selection, then turns and aims each PC that is ready for it.
void OWEngine::OrientBows(const ZEGeoPoint2D& point)
{
    OWElement* element = nullptr;
    ZEGeoPoint3D target;
    if (IsFocusableGeneric(point, OWfocus::Bow, &element)) {
        // The kind must be tested before the cast, which is unchecked. Humans are aimed at by
        // their belt point, other elements by their position.
        target = IsHuman(element->GetKind()) ? static_cast<OWElementActorHuman*>(element)->ComputeBeltPoint()
                                             : element->mSprite.mpoint3DPosition;
    } else if (mpFastFindGrid) {
        mpFastFindGrid->Convert2DTo3D(target, point, OWsightObstacleType::Picking);
    }
    for (OWElementActorPC* pc : mlistSelectedPCs) {
        const OWactionState state = pc->GetActionState();
        if (state != OWactionState::BowAimed && state != OWactionState::BowAimedUp)
            continue;
        // A PC with shots still queued keeps its aim, so moving the mouse does not pull it off the
        // targets already chosen.
        if (!PlaysOneOf(pc, kAimingAnimations) || pc->mlistShots.Size() != 0)
            continue;
        FaceToward(pc, FlatVector(pc->mSprite.mpoint3DPosition, target), kAimVerticalScale);
        // Aiming gets the full 3D target, height included, while the turn above used only the flat
        // direction.
        pc->AimWithBowAt(target);
    }
}

uint16_t OWEngine::RetrieveStature(OWElementActorPC* pc) const
{
    // The two values are separate bits, so a mixed selection can report both.
    constexpr uint16_t kUpright = 1;
    constexpr uint16_t kLow = 2;
    const auto statureOf = [](const OWElementActorPC* each) {
        const OWposture posture = each->mSprite.mPosture;
        return posture == OWposture::Lying || posture == OWposture::Crouched ? kLow : kUpright;
    };
    if (pc != nullptr)
        return IsClimbingOrInBuilding(pc) ? statureOf(pc) : 0;
    // Statures are combined with a bitwise or: two crouched PCs and one standing give 2 | 2 | 1 =
    // 3. An empty selection gives 0.
    uint16_t stature = 0;
    for (OWElementActorPC* each : mlistSelectedPCs) {
        // These PCs add no bit, so a selection made up only of them also gives 0.
        if (IsClimbingOrInBuilding(each) || each->mSprite.mPosture == OWposture::OnWall)
            continue;
        stature |= statureOf(each);
    }
    return stature;
}

// Without recording the posture changes at once. While recording, no posture changes here; each PC
// gets the change stored as a quick action.
void OWEngine::SwitchStandUp(bool crouch, bool recording)
{
    OWMessenger& messenger = GetMessenger();
    const OWquickitos kind = crouch ? OWquickitos::Crouch : OWquickitos::StandUp;
    const OWactionIcon icon = crouch ? OWactionIcon::Crouch : OWactionIcon::StandUp;
    // A copy: a posture change may send messages that reach the selection.
    const ZEList<OWElementActorPC*> selected = mlistSelectedPCs;
    for (OWElementActorPC* pc : selected) {
        if (!recording) {
            if (crouch)
                pc->MakeCrouched();
            else
                pc->MakeUpright();
            continue;
        }
        // The titbit marks the recorded action at the PC's position. Without a titbit list the
        // quick action is still stored, with kNoID in place of a mark.
        const uint32_t titbit =
            mpTitbits ? mpTitbits->AddTitbit(pc->mSprite.mpoint3DPosition, 0, OWtitbitKind::ActionMark, pc,
                                             static_cast<uint16_t>(icon), pc, false)
                      : OWTitbits::kNoID;
        pc->SetQuickActionSequence(kind, messenger.GetRecordedSlot(), titbit);
    }
    // Sent once, after the loop, because each pass still asks the messenger for the recorded slot.
    if (recording)
        messenger.ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_STOP_RECORDING_MACRO, nullptr));
}

// The preview of a throw, shot or jump before the player makes it: the trial projectile flies the throw
// from the first selected PC's hand once the pointer rests, and tells whether it can be made. Also the
// jump line a selected PC can take over a jump zone, and the climbing questions of the pointer.
#include "game/level/OWEngine.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/elements/OWElementArrow.h"
#include "game/elements/OWElementNet.h"
#include "game/elements/OWElementProjectile.h"
#include "game/loop/OWMessenger.h"
#include "game/map/OWLineJump.h"
#include "game/map/OWSector.h"
#include "game/map/OWSectorJump.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/sprites/OWPositionInterface.h"

namespace {

// The preview waits until the pointer has rested for more than this many frames.
constexpr int32_t kRestingFrames = 1;
// An arrow's rise is a tenth of its way, and at least one unit.
constexpr float kArrowRiseDivisor = 10.0f;
constexpr float kArrowMinimumRise = 1.0f;
constexpr float kArrowGravityFactor = 0.9f;

// How each hand throw flies: the throwing animation, the rise, the gravity and the step count (none: the
// count that climbs the rise).
struct OWhandThrow
{
    OWobjectType mType;
    OWanimation mAnimation;
    float mfRise;
    float mfGravityFactor;
    uint16_t muwSteps;
};

constexpr OWhandThrow kHandThrows[] = {
    {OWobjectType::Apple, OWanimation::ThrowApple, 15.0f, 0.8f, 0},
    {OWobjectType::Stone, OWanimation::ThrowStone, 0.001f, 0.1f, 1},
    {OWobjectType::Purse, OWanimation::ThrowPurse, 15.0f, 0.2f, 0},
    {OWobjectType::Net, OWanimation::ThrowNet, 30.0f, 0.6f, 0},
    {OWobjectType::WaspNest, OWanimation::ThrowWaspNest, 50.0f, 0.5f, 0},
};

const OWhandThrow* FindHandThrow(OWobjectType type)
{
    for (const OWhandThrow& entry : kHandThrows)
        if (entry.mType == type)
            return &entry;
    return nullptr;
}

bool IsNPCHuman(const OWElement* element)
{
    return element && IsNPC(element->GetKind());
}

bool IsClimbingPosture(OWposture posture)
{
    return posture == OWposture::OnLadder || posture == OWposture::OnWall;
}

bool IsInBuilding(const OWElementActorPC* pc)
{
    return pc->mSprite.mpSector && pc->mSprite.mpSector->HasKind(OWsectorType::Building);
}

// The direction sector, seen on the view, from the thrower to the target.
uint16_t ThrowDirection(const OWElementActorPC& thrower, const ZEGeoPoint3D& target)
{
    const ZEGeoPoint3D& from = thrower.mSprite.mpoint3DPosition;
    return ZEGeoVector2D(target.x - from.x, target.y - from.y).GetSector0to15(kZEGeoViewVerticalScale);
}

// The middle of a jump line, raised to its mean height.
ZEGeoPoint3D JumpLinePoint(const OWLineJump& line)
{
    const float height = (line.mfHeightFirst + line.mfHeightSecond) / 2.0f;
    const ZEGeoPoint2D middle = line.GetMiddle();
    return ZEGeoPoint3D(middle.x, middle.y + height, height);
}

OWdifficulty ActiveDifficulty()
{
    const OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile();
    return profile ? profile->GetDifficultyLevel() : OWdifficulty::Normal;
}

// The trial projectile takes over another one's flight and where it ends. The points alone would not do:
// the preview's ground mark is put at the trial projectile's landing point, on its sprite's layer, so the
// mark of a net or of a blocked arrow would stand where an earlier preview landed. The temporary
// projectile's sprite was never placed, and its layer is 0 whatever the throw lands on: the layer is that
// of its landing.
void TakeOverFlight(OWElementProjectile& trial, const OWElementProjectile& source)
{
    trial.CopyTrajectory(source);
    trial.mLandingPoint = source.mLandingPoint;
    trial.mLanding = source.mLanding;
    trial.mSprite.muwLayer = source.GetLandingLayer();
}

}   // namespace

bool OWEngine::IsValidTrajectory(const ZEGeoPoint2D& point, const ZEGeoPoint3D& target, OWElement* element)
{
    // Nobody to throw: nothing can be thrown.
    if (mlistSelectedPCs.Size() == 0) {
        mbTrajectoryShown = false;
        return false;
    }
    if (mpMessenger->IsRecording()) {
        mbTrajectoryShown = true;
        return true;
    }
    if (mpMessenger->GetStillMouseCounter() <= kRestingFrames) {
        mbTrajectoryShown = false;
        return false;
    }
    if (mbTrajectoryShown)
        return true;

    OWElementProjectile& trial = *mpTrialProjectile;
    trial.mTrajectory.clear();
    mbTrajectoryBlocked = false;
    OWElementActorPC& thrower = *mlistSelectedPCs[0];

    const OWobjectType type = trial.GetObjectType();
    if (const OWhandThrow* entry = FindHandThrow(type)) {
        const uint16_t direction = ThrowDirection(thrower, target);
        const ZEGeoPoint3D hand = thrower.ComputeHandPoint(direction, entry->mAnimation, OWposture::Upright);
        ZEGeoPoint3D aim = target;
        const OWElementActor* lead = nullptr;
        if (type == OWobjectType::Stone && element) {
            if (IsNPCHuman(element)) {
                aim = static_cast<OWElementActorHuman*>(element)->ComputeEyesPoint(OWposture::Unspecified);
                lead = static_cast<OWElementActor*>(element);
            } else {
                aim = element->GetCenter();
            }
        }
        const ZEGeoVector3D velocity = OWElementProjectile::ComputeInitialThrowVelocity(
            ZEGeoVector3D(hand, aim), entry->mfRise, entry->mfGravityFactor, entry->muwSteps, lead);
        if (type == OWobjectType::Net && ActiveDifficulty() == OWdifficulty::Easy) {
            OWElementNet net(nullptr);
            net.ComputeTrajectory(hand, velocity);
            net.InitializeTrajectory();
            mbTrajectoryBlocked = net.mbCannotSpread;
            TakeOverFlight(trial, net);
        } else {
            trial.ComputeTrajectory(hand, velocity);
            trial.mSprite.muwLayer = trial.GetLandingLayer();
        }
        mbTrajectoryShown =
            type != OWobjectType::Purse || trial.mSprite.muwLayer != OWPositionInterface::kNoLayer;
        return mbTrajectoryShown;
    }

    if (type == OWobjectType::Arrow) {
        // The shot needs its target.
        if (!element)
            return false;
        OWElementArrow arrow(nullptr);
        arrow.mubShotKind = OWElementArrow::ShotKind::Arcing;
        ZEGeoPoint3D aim;
        if (IsHuman(element->GetKind())) {
            aim = static_cast<OWElementActorHuman*>(element)->ComputeBeltPoint();
        } else {
            aim = element->GetCenter();
            if (mbForestLevel)
                arrow.mbIgnoreObstacles = true;
        }
        const uint16_t direction = ThrowDirection(thrower, aim);
        const ZEGeoPoint3D bow = thrower.ComputeBowPoint(OWBowShootType::Arcing, direction);
        const ZEGeoVector3D way(bow, aim);
        float rise = way.Norm() / kArrowRiseDivisor;
        if (rise < kArrowMinimumRise)
            rise = kArrowMinimumRise;
        const OWElementActor* lead =
            IsActor(element->GetKind()) ? static_cast<OWElementActor*>(element) : nullptr;
        arrow.ComputeTrajectory(
            bow, OWElementProjectile::ComputeInitialThrowVelocity(way, rise, kArrowGravityFactor, 0, lead));
        mbTrajectoryBlocked = !arrow.WillHit(*element);
        // A shot that reaches its target shows no flight.
        if (mbTrajectoryBlocked)
            TakeOverFlight(trial, arrow);
        mbTrajectoryShown = true;
        return true;
    }

    if (type == OWobjectType::JumpPreview) {
        OWLineJump* takeOff = nullptr;
        if (mpMouseSector && mpMouseSector->HasKind(OWsectorType::Jump))
            takeOff = IsJumpable(static_cast<OWSectorJump*>(mpMouseSector), point);
        // No line to jump over: there is no jump to show.
        if (!takeOff || !takeOff->mpPartner)
            return false;
        trial.ComputeTrajectoryJump(JumpLinePoint(*takeOff), JumpLinePoint(*takeOff->mpPartner));
        trial.mSprite.muwLayer = muwMouseLayer;
        mbTrajectoryShown = true;
        return true;
    }
    return false;
}

OWLineJump* OWEngine::IsJumpable(OWSectorJump* zone, const ZEGeoPoint2D& point) const
{
    if (!zone)
        return nullptr;
    for (OWElementActorPC* pc : mlistSelectedPCs)
        if (pc->HasContextualAction(OWaction::Jump))
            return zone->IsJumpable(pc, pc->mSprite.mpointMapPosition, point, false);
    return nullptr;
}

bool OWEngine::CanClimbWalls(OWElementActorPC* pc) const
{
    if (pc)
        return pc->HasContextualAction(OWaction::Climb);
    for (const OWElementActorPC* each : mlistSelectedPCs)
        if (!each->HasContextualAction(OWaction::Climb))
            return false;
    return true;
}

bool OWEngine::IsClimbing(OWElementActorPC* pc) const
{
    return IsClimbingPosture(pc->mSprite.mPosture);
}

bool OWEngine::IsClimbing() const
{
    for (const OWElementActorPC* pc : mlistSelectedPCs)
        if (IsClimbingPosture(pc->mSprite.mPosture))
            return true;
    return false;
}

bool OWEngine::IsClimbingOrInBuilding(OWElementActorPC* pc) const
{
    return IsClimbingPosture(pc->mSprite.mPosture) || IsInBuilding(pc);
}

bool OWEngine::IsClimbingOrInBuilding() const
{
    for (const OWElementActorPC* pc : mlistSelectedPCs)
        if (IsClimbingPosture(pc->mSprite.mPosture) || IsInBuilding(pc))
            return true;
    return false;
}

// The bow: whether a shot can be made and of which kind, aiming, the shot itself with its chance to
// miss, and the queue of shots a player character asks for. Also the points of the body that aim,
// sight and marks use, and the nets that cover a human.
#include "game/actors/OWElementActorHuman.h"

#include "game/actors/combat/OWBow.h"
#include "game/actors/combat/OWCombatRules.h"
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/elements/OWElementArrow.h"
#include "game/elements/OWElementNet.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceManager.h"
#include "zelibng/geometry/ZEGeoVector2D.h"
#include "zelibng/geometry/ZEGeoVector3D.h"

#include <cstdlib>

namespace {

using P = OWposture;
using S = OWactionState;

// A miss lands 30 to 49 units to the side: this offset plus a random 0 to 19.
constexpr float kMissOffset = 30.0f;
constexpr int kMissSpread = 20;
constexpr float kArrowRiseDivisor = 10.0f;
constexpr float kArrowMinimumRise = 1.0f;
constexpr float kArcingGravityFactor = 0.9f;
constexpr float kDirectRise = 0.001f;
constexpr float kDirectGravityFactor = 0.1f;
constexpr uint16_t kDirectSteps = 1;
constexpr float kBowAhead = 10.0f;
constexpr float kArcingBowRise = 10.0f;
constexpr float kLeaningAhead = 15.0f;
constexpr float kLyingBehind = 15.0f;
constexpr float kRiderHeight = 25.0f;
constexpr OWsightObstacleType kShotMask = static_cast<OWsightObstacleType>(0x3);

// Heights of the body's points above the feet, by posture.
struct BodyHeights
{
    float mfEyes;
    float mfDetection;
    float mfBelt;
    float mfHand;
    float mfStars;
};
constexpr BodyHeights kUpright{45, 35, 25, 35, 58};
constexpr BodyHeights kLow{25, 18, 12, 18, 36};
constexpr BodyHeights kLying{6, 5, 4, 5, 16};
constexpr BodyHeights kCarried{45, 42, 40, 40, 58};
constexpr BodyHeights kOnShoulders{85, 75, 65, 75, 98};
constexpr BodyHeights kLeaningOut{40, 30, 25, 35, 50};

// Postures without a case are measured as upright. The result refers to one of the constants above
// and must not become a copy, since IsLyingPosture compares addresses.
const BodyHeights& HeightsOf(OWposture posture)
{
    switch (posture) {
    case P::Sitting:
    case P::Crouched:
    case P::OfferingShoulders:
    case P::Begging:
    case P::HiddenLow: return kLow;
    case P::Lying:
    case P::Dead:
    case P::DeadOnBack:
    case P::UnderNet:
    case P::Tied: return kLying;
    case P::Carried: return kCarried;
    case P::OnShoulders: return kOnShoulders;
    case P::LeaningOut: return kLeaningOut;
    default: return kUpright;
    }
}

// Lying means sharing the kLying row, so a posture added to that group above counts as lying here
// without further change.
bool IsLyingPosture(OWposture posture)
{
    return &HeightsOf(posture) == &kLying;
}

}   // namespace

// The body's points.
ZEGeoPoint3D OWElementActorHuman::ComputeBodyPoint(OWposture posture, float height, bool shifted) const
{
    // Starts at the feet and goes up by the height. For a rider who is not down the mount is
    // added: the eyes of an upright rider are at 45 + 25 = 70.
    ZEGeoPoint3D point = mSprite.mpoint3DPosition;
    point.z += height;
    if (IsRider() && !IsDown())
        point.z += kRiderHeight;
    if (!shifted)
        return point;
    ZEGeoVector2D facing;
    facing.SetSector0to15(static_cast<uint8_t>(mSprite.muwDirection), kZEGeoViewVerticalScale);
    // Someone leaning out has the upper body ahead of the feet, and someone lying has it behind
    // them. The step back is left out when the sprite says that its body is already shifted.
    if (posture == P::LeaningOut) {
        point.x += facing.x * kLeaningAhead;
        point.y += facing.y * kLeaningAhead;
    } else if (IsLyingPosture(posture) && !mSprite.mbBodyShifted) {
        point.x -= facing.x * kLyingBehind;
        point.y -= facing.y * kLyingBehind;
    }
    return point;
}

ZEGeoPoint3D OWElementActorHuman::ComputeEyesPoint() const
{
    return ComputeEyesPoint(OWposture::Unspecified);
}

ZEGeoPoint3D OWElementActorHuman::ComputeEyesPoint(OWposture posture) const
{
    // Another posture may be passed to learn where the eyes would be in it; the position and
    // direction remain the present ones.
    if (posture == OWposture::Unspecified)
        posture = mSprite.mPosture;
    return ComputeBodyPoint(posture, HeightsOf(posture).mfEyes, true);
}

ZEGeoPoint3D OWElementActorHuman::ComputeDetectionPoint() const
{
    // Not shifted: the detection and belt points stay straight above the feet, while eyes and
    // stars move with the body.
    return ComputeBodyPoint(mSprite.mPosture, HeightsOf(mSprite.mPosture).mfDetection, false);
}

ZEGeoPoint3D OWElementActorHuman::ComputeBeltPoint() const
{
    return ComputeBodyPoint(mSprite.mPosture, HeightsOf(mSprite.mPosture).mfBelt, false);
}

ZEGeoPoint3D OWElementActorHuman::ComputeStarsPoint() const
{
    return ComputeBodyPoint(mSprite.mPosture, HeightsOf(mSprite.mPosture).mfStars, true);
}

ZEGeoPoint3D OWElementActorHuman::ComputeBowPoint() const
{
    return ComputeBowPoint(OWBowShootType::Direct, mSprite.muwDirection);
}

ZEGeoPoint3D OWElementActorHuman::ComputeBowPoint(OWBowShootType kind, uint16_t direction) const
{
    const OWposture posture = mSprite.mPosture;
    // The shift is asked for only when leaning out, so a lying posture does not draw the bow
    // backwards.
    ZEGeoPoint3D point = ComputeBodyPoint(posture, HeightsOf(posture).mfHand, posture == P::LeaningOut);
    ZEGeoVector2D way;
    // The bow is held towards the given direction, which may differ from the one the human faces.
    // That lets callers test a shot before turning.
    way.SetSector0to15(static_cast<uint8_t>(direction & 0xF), kZEGeoViewVerticalScale);
    point.x += way.x * kBowAhead;
    point.y += way.y * kBowAhead;
    // For an upright human the bow is 35 above the feet for a direct shot and 45 for an arcing
    // one.
    if (kind == OWBowShootType::Arcing)
        point.z += kArcingBowRise;
    return point;
}

ZEGeoPoint3D OWElementActorHuman::ComputeHandPoint() const
{
    return ComputeHandPoint(kTableHandHeight);
}

ZEGeoPoint3D OWElementActorHuman::ComputeHandPoint(float height) const
{
    const OWposture posture = mSprite.mPosture;
    // kTableHandHeight is a marker, passed on unchanged by the overload without arguments, so the
    // exact float comparison holds. Any other height is used as given.
    if (height == kTableHandHeight)
        height = HeightsOf(posture).mfHand;
    const ZEGeoPoint2D& reference = mSprite.GetPoint(mSprite.muwCurrentRow);
    const float z = mSprite.mpoint3DPosition.z;
    // The sprite's position belongs to the flat picture, so z is added to y to get the ground
    // coordinate back.
    return {mSprite.mpointSpritePosition.x + reference.x, mSprite.mpointSpritePosition.y + reference.y + z,
            z + height};
}

// Finds the hand for an animation, direction and posture that need not be the current ones. An
// animation without rows leaves the sprite position itself as the ground point.
ZEGeoPoint3D OWElementActorHuman::ComputeHandPoint(uint16_t direction, OWanimation animation,
                                                   OWposture posture) const
{
    ZEGeoPoint2D ground = mSprite.mpointSpritePosition;
    const uint16_t first = mSprite.GetFirstRow(animation);
    if (first != kNoAnimationRow) {
        const auto row = static_cast<uint16_t>(first + (direction & 0xF));
        // Rows follow the direction: direction 2 takes the first row + 2. Where that row does not
        // exist, the animation's first row serves instead.
        const ZEGeoPoint2D& reference = mSprite.GetPoint(mSprite.GetRow(row) != nullptr ? row : first);
        ground = ground + ZEGeoVector2D(reference);
    }
    const float z = mSprite.mpoint3DPosition.z;
    return {ground.x, ground.y + z, z + HeightsOf(posture).mfHand};
}

// Humans are aimed at by the belt, which follows their posture; anything else by its centre.
ZEGeoPoint3D OWElementActorHuman::GetAimPoint(const OWElement& target)
{
    if (IsHuman(target.GetKind()))
        return static_cast<const OWElementActorHuman&>(target).ComputeBeltPoint();
    return target.GetCenter();
}

OWbowReason OWElementActorHuman::CanShootWithBowAt(const OWElement* target) const
{
    uint16_t kind = 0;
    return CanShootWithBowAt(target, kind);
}

// Tests the cheap conditions first, then the range, then the direct line, and takes the arc only
// as a last resort. The kind is 0 for direct and 1 for arcing, and it is written before any check,
// so it has a value even when the answer is a refusal.
OWbowReason OWElementActorHuman::CanShootWithBowAt(const OWElement* target, uint16_t& shotKind) const
{
    shotKind = mpBow && mpBow->HasLongShot() ? 1 : 0;
    if (!mpBow || GetAmmoAmount(OWaction::Bow) == 0 || !target || !target->IsActive())
        return OWbowReason::Unable;
    const ZEGeoPoint3D aim = GetAimPoint(*target);
    const float distance = OWcombat::GroundDistance(mSprite.mpoint3DPosition, aim);
    if (distance > mpBow->GetMaxRange())
        return OWbowReason::OutOfRange;
    if (distance <= mpBow->GetRange(OWBowShootType::Direct)) {
        const bool forest = OWEngine::mpEngine && OWEngine::mpEngine->mbForestLevel;
        OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
        // The bow point is computed for the direction of the target, since the shooter may still
        // be facing elsewhere.
        const ZEGeoVector2D way(mSprite.mpointMapPosition, target->mSprite.mpointMapPosition);
        const ZEGeoPoint3D bow =
            ComputeBowPoint(OWBowShootType::Direct, way.GetSector0to15(kZEGeoViewVerticalScale));
        // The line is not tested for a target that is not human on a forest level, nor without a
        // grid. The null check must stay ahead of IsReachable.
        const bool free =
            (!IsHuman(target->GetKind()) && forest) || !grid || grid->IsReachable(bow, aim, kShotMask);
        if (free) {
            shotKind = 0;
            return OWbowReason::CanShoot;
        }
    }
    // Reached when the target is beyond direct range or the line is blocked. With a direct range
    // of 300, a greatest range of 500 and a distance of 400, a bow with the long shot answers
    // CanShoot with kind 1, and one without it answers Blocked.
    if (mpBow->HasLongShot()) {
        shotKind = 1;
        return OWbowReason::CanShoot;
    }
    return OWbowReason::Blocked;
}

// Chooses only the aiming state. It looks at direct range and line like CanShootWithBowAt, but has
// no forest exception and does not check the greatest range.
void OWElementActorHuman::AimWithBowAt(const ZEGeoPoint3D& point)
{
    if (!mpBow)
        return;
    const float distance = OWcombat::GroundDistance(mSprite.mpoint3DPosition, point);
    bool direct = false;
    if (distance <= mpBow->GetRange(OWBowShootType::Direct)) {
        OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
        const ZEGeoVector2D way(mSprite.mpoint3DPosition.x, mSprite.mpoint3DPosition.y);
        const ZEGeoVector2D toPoint(point.x - way.x, point.y - way.y);
        const ZEGeoPoint3D bow =
            ComputeBowPoint(OWBowShootType::Direct, toPoint.GetSector0to15(kZEGeoViewVerticalScale));
        direct = !grid || grid->IsReachable(bow, point, kShotMask);
    }
    // A bow without the long shot is held level even when the line is blocked or too long.
    SetActionState(direct || !mpBow->HasLongShot() ? S::BowAimed : S::BowAimedUp);
}

void OWElementActorHuman::ShootWithBowAt(OWElement* target)
{
    if (!mpBow || GetAmmoAmount(OWaction::Bow) == 0 || !target || !OWEngine::mpEngine)
        return;
    uint16_t kind = 0;
    // Only the kind is taken from this call. The reason is ignored, so callers that care about
    // range or a blocked line must ask beforehand.
    CanShootWithBowAt(target, kind);
    const auto type = static_cast<OWBowShootType>(kind);
    ZEGeoPoint3D aim = GetAimPoint(*target);
    const ZEGeoVector2D way(aim.x - mSprite.mpoint3DPosition.x, aim.y - mSprite.mpoint3DPosition.y);
    const ZEGeoPoint3D start = ComputeBowPoint(type, way.GetSector0to15(kZEGeoViewVerticalScale));
    if (IsHuman(target->GetKind())) {
        const float distance = OWcombat::GroundDistance(mSprite.mpoint3DPosition, aim);
        // The roll is 0 to 99 and misses when it reaches the chance: at 70, rolls 0 to 69 keep the
        // exact aim. Targets that are not human skip the roll and are aimed at exactly.
        if (static_cast<uint16_t>(std::rand() % 100) >=
            mpBow->GetHitChance(type, GetSkill(OWSkillName::Shooting), distance)) {
            // A miss goes wide of the line of fire, to one side or the other.
            const float offset = kMissOffset + static_cast<float>(std::rand() % kMissSpread);
            // The aim moves at right angles to the line of fire on the ground, and its height
            // stays the same.
            ZEGeoVector2D across(aim.x - start.x, aim.y - start.y);
            across.Normalize();
            across = across.GetNormal((std::rand() & 1) != 0);
            aim.x += across.x * offset;
            aim.y += across.y * offset;
        }
    }

    auto* arrow = new OWElementArrow(this);
    arrow->Create(true);
    arrow->SetQuantity(1);
    arrow->mubShotKind = kind == 0 ? OWElementArrow::ShotKind::Direct : OWElementArrow::ShotKind::Arcing;
    arrow->muwWound = mpBow->GetDamage(type);
    const ZEGeoVector3D shot(start, aim);
    // Only a player character or an NPC is handed on as an actor to the velocity computation; for
    // other targets it gets null.
    const OWElementActor* lead = target->GetKind() == OWelementKind::PC || OWcombat::IsNPC(target)
                                     ? static_cast<OWElementActor*>(target)
                                     : nullptr;
    ZEGeoVector3D velocity;
    // A direct shot uses a tiny rise and a tenth of the gravity factor's full value, which keeps
    // its path nearly flat.
    if (kind == 0) {
        velocity = OWElementProjectile::ComputeInitialThrowVelocity(shot, kDirectRise, kDirectGravityFactor,
                                                                    kDirectSteps, lead);
    } else {
        // The arc rises by a tenth of the shot's length, but by at least 1: a length of 250 gives
        // 25, and a length of 5 gives 1.
        float rise = shot.Norm() / kArrowRiseDivisor;
        if (rise < kArrowMinimumRise)
            rise = kArrowMinimumRise;
        if (!IsHuman(target->GetKind()) && OWEngine::mpEngine->mbForestLevel)
            arrow->mbIgnoreObstacles = true;
        velocity =
            OWElementProjectile::ComputeInitialThrowVelocity(shot, rise, kArcingGravityFactor, 0, lead);
    }
    arrow->ComputeTrajectory(start, velocity);
    arrow->Hourglass();
    // This records where the shooter stands, not the bow point from which the arrow starts.
    mSprite.GetPosition(arrow->mThrownFrom);
    OWEngine::mpEngine->AddElement(arrow, false, true);
    // Ammunition is taken only once the arrow is in the level; the early return above costs none.
    DecreaseAmmoAmount(OWaction::Bow, 1, true);
    // A soldier is told of the launch whether the roll was a hit or a miss.
    if (OWcombat::IsSoldier(target))
        OWcombat::Tell(*static_cast<OWElementActorHuman*>(target), OWstimulusType::EventArrowLaunched, this);
}

bool OWElementActorHuman::IsHurtableByArrow(const OWElementArrow* arrow) const
{
    // Without an arrow or a thrower the shooter is null. Neither rule about the shooter then
    // applies, and only this human's own state decides.
    const OWElementActorHuman* shooter = arrow ? arrow->mpThrower : nullptr;
    if (shooter == this || IsDead() || mSprite.mPosture == OWposture::Carried || IsInsideBuilding())
        return false;
    // Arrows of player characters spare civilians and VIPs; arrows from other shooters do not.
    // IsVIP is asked only after the check for an NPC.
    if (OWcombat::IsPC(shooter) && (IsCivilian(GetKind()) || (OWcombat::IsNPC(this) && IsVIP())))
        return false;
    return true;
}

bool OWElementActorHuman::ClearShootList()
{
    // The size must be read before the list is emptied, as the result tells whether any shots were
    // waiting.
    const bool held = mlistShots.Size() != 0;
    mlistShots.Destroy();
    return held;
}

// The shot goes through the sequence manager as a ShootBow element instead of being fired here.
void OWElementActorHuman::LaunchShot(OWElement* target)
{
    OWSequenceManager::mpInstance->LaunchSequenceElement(
        "", 0, new OWSequenceElementInteraction(1, OWcommand::ShootBow, this, target));
}

void OWElementActorHuman::UpdateShield() {}

// Adds to the given list without clearing it, so the caller should pass an empty one to get only
// these nets. Inactive nets are passed over.
void OWElementActorHuman::ComputeNetsCoveringMe(ZEList<OWElementNet*>& nets) const
{
    if (!OWEngine::mpEngine)
        return;
    for (OWElement* element : OWEngine::mpEngine->marrayElements) {
        auto* net = dynamic_cast<OWElementNet*>(element);
        if (!net || !net->IsActive())
            continue;
        for (const OWElementActorHuman* victim : net->mlistVictims)
            if (victim == this) {
                nets.InsertLast(net);
                // One match is enough; going on could enter the same net twice.
                break;
            }
    }
}

void OWElementActorHuman::SetCarrier(OWElementActorPC* carrier)
{
    mpCarrier = carrier;
    // On release the wanted direction is set to the present one, so that a turn wished for earlier
    // does not start once the human is put down.
    if (!carrier)
        mSprite.muwWantedDirection = mSprite.muwDirection;
}

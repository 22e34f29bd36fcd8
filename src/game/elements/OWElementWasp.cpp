/*
 * Runs a wasp as a small state machine, driven by Hourglass once per tick. mpVictim and mbStinging
 * hold the state: no soldier means circling the nest, a soldier without mbStinging means the
 * chase, and both together mean the sting. FindVictim picks a target through Qualifies, which the
 * chase asks again on later ticks, and LetGo undoes the choice. The soldier's mbWaspVictim flag is
 * shared between wasps and keeps two of them off the same man.
 */
#include "game/elements/OWElementWasp.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/core/OWAIVocabulary.h"
#include "game/elements/OWElementWaspNest.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/sequences/OWSequenceElement.h"
#include "zelibng/files/ZERecord.h"

#include <cmath>
#include <limits>

namespace {

constexpr OWremark kStungRemarkVIP = static_cast<OWremark>(118);
constexpr uint32_t kWaspCamp = 1;
constexpr float kTwoPi = 6.28318531f;

}   // namespace

OWElementWasp::OWElementWasp(OWElementWaspNest* nest)
    : OWElementProjectile(OWobjectType::Wasp, OWaction::None, nullptr), mpNest(nest)
{
    // A wasp has no flight of its own to follow: it is in the air from the start.
    mubPhase = Phase::Flying;
}

OWElementWasp::~OWElementWasp() = default;

bool OWElementWasp::IsFocusable(const ZEGeoPoint2D&, OWElementActorPC*, OWfocus) const
{
    return false;
}

// The tick count sets the angle: at tick 4 of 16 the wasp is a quarter round, at centre.y + 8.
// Since 16 divides 65536, the path does not jump when the 16-bit counter wraps.
ZEGeoPoint3D OWElementWasp::Circle(const ZEGeoPoint3D& centre) const
{
    const float angle = kTwoPi * static_cast<float>(muwTicks % kCircleTicks) / kCircleTicks;
    return {centre.x + kCircleRadius * std::cos(angle), centre.y + kCircleRadius * std::sin(angle), centre.z};
}

void OWElementWasp::MoveTo(const ZEGeoPoint3D& point)
{
    // The old position must be saved before the new one overwrites it.
    mSprite.mpoint3DPositionPrevious = mSprite.mpoint3DPosition;
    mSprite.mpoint3DPosition = point;
    mSprite.mulPositionFlags = OWpositionFlags(OWpositionFlag::Position3D);
    mSprite.ComputePositionAll();
    mSprite.ComputeDisplayOrder(nullptr, false);
}

bool OWElementWasp::Qualifies(const OWElementActorSoldier& soldier, float reach) const
{
    if (!soldier.IsActive() || soldier.IsOutOfOrder() || soldier.GetCamp() != kWaspCamp ||
        soldier.IsRider() || soldier.IsInsideBuilding())
        return false;
    // Reach is measured from the nest, not from the wasp, so a chase cannot draw it ever further
    // away. A wasp without a nest has no such limit.
    if (mpNest != nullptr && GroundDistance(soldier.mSprite.mpoint3DPosition, mpNest->mLandingPoint) > reach)
        return false;
    // The line to the eyes starts at the wasp itself. Without a grid nobody qualifies.
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    return grid != nullptr && grid->IsReachable(mSprite.mpoint3DPosition, soldier.ComputeEyesPoint(),
                                                OWsightObstacleType::Projectiles);
}

OWElementActorSoldier* OWElementWasp::FindVictim() const
{
    const OWEngine* engine = OWEngine::mpEngine;
    if (engine == nullptr)
        return nullptr;
    OWElementActorSoldier* best = nullptr;
    bool bestSmells = false;
    float bestDistance = std::numeric_limits<float>::max();
    for (OWElementActorSoldier* soldier : engine->marraySoldiers) {
        const bool smells = soldier->HasAppleSmell();
        // A soldier already claimed by a wasp is passed over, and the smell of apple doubles the
        // reach from 150 to 300.
        if (soldier->mbWaspVictim || !Qualifies(*soldier, smells ? kAppleSearchDistance : kSearchDistance))
            continue;
        // Ranking uses the distance from the wasp, unlike the reach test. An apple-scented soldier
        // 280 away thus beats a plain one at 20, and on a tie the earlier in the list stays.
        const float distance = GroundDistance(soldier->mSprite.mpoint3DPosition, mSprite.mpoint3DPosition);
        // One who smells of apple goes before one who does not.
        if ((smells && !bestSmells) || (smells == bestSmells && distance < bestDistance)) {
            best = soldier;
            bestSmells = smells;
            bestDistance = distance;
        }
    }
    return best;
}

void OWElementWasp::LetGo()
{
    // The flag belongs to NPCs, so the kind is checked before the cast. Clearing it lets another
    // wasp choose this soldier.
    if (mpVictim != nullptr && IsNPC(mpVictim->GetKind()))
        static_cast<OWElementActorNPC*>(mpVictim)->mbWaspVictim = false;
    mpVictim = nullptr;
}

bool OWElementWasp::Hourglass()
{
    // A wasp flies a way of its own: it ticks as an object, without the projectile's flight.
    OWElementObject::Hourglass();   // NOLINT(bugprone-parent-virtual-call)
    if (!mbActive)
        return false;
    // A frozen world returns before the counter moves, so neither the circling nor the sting time
    // runs on.
    if (OWSprite::IsWorldFrozen())
        return true;
    ++muwTicks;
    auto* soldier = mpVictim != nullptr && mpVictim->GetKind() == OWelementKind::Soldier
                        ? static_cast<OWElementActorSoldier*>(mpVictim)
                        : nullptr;
    if (mbStinging) {
        // Round the head until the soldier is rid of the wasp, or it tires of him.
        if (soldier == nullptr || !soldier->mbWaspVictim)
            return false;
        if (muwTicks >= kStingTicks) {
            LetGo();
            return false;
        }
        MoveTo(Circle(soldier->ComputeEyesPoint()));
        return true;
    }
    if (soldier == nullptr) {
        if (mpNest == nullptr || !mpNest->IsActive())
            return false;
        ZEGeoPoint3D over = mpNest->mLandingPoint;
        over.z += kCircleHeight;
        MoveTo(Circle(over));
        // A search runs on one tick in eight, twice in a round.
        if (muwTicks % kSearchPeriod == 0)
            if (OWElementActorSoldier* found = FindVictim()) {
                // Claiming him at once matters, because another wasp may search later in the same
                // tick.
                found->mbWaspVictim = true;
                mpVictim = found;
            }
        return true;
    }
    // The reach is worked out anew, so a soldier who loses the smell in mid-chase is dropped if he
    // is beyond 150.
    const float reach = soldier->HasAppleSmell() ? kAppleSearchDistance : kSearchDistance;
    if (!Qualifies(*soldier, reach)) {
        LetGo();
        return true;
    }
    const ZEGeoPoint3D eyes = soldier->ComputeEyesPoint();
    const ZEGeoVector3D way(mSprite.mpoint3DPosition, eyes);
    const float length = way.Norm();
    if (length > kStingDistance) {
        // With 30 to go the wasp covers 8/30 of the way, which is 8 units. Length is above
        // kStingDistance here, so the division cannot meet zero.
        MoveTo(mSprite.mpoint3DPosition + way * (std::min(kSpeed, length) / length));
        return true;
    }
    LaunchElement(new OWSequenceElement(1, OWcommand::WaspAttack, soldier));
    if (soldier->IsVIP() && soldier->mpBrain)
        soldier->GetBrain().Say(kStungRemarkVIP, 0);
    // From the next tick the stinging branch takes over, so the attack is launched once. The
    // counter restarts to give the sting its full 500 ticks.
    mbStinging = true;
    muwTicks = 0;
    return true;
}

bool OWElementWasp::Serialize(ZEFile& file)
{
    if (!OWElementProjectile::Serialize(file))
        return false;
    // The order of this chain is the order in the file, for saving and loading alike.
    return ZERecord(file, "OWElementWasp")
        .With([this](ZEFile& stream) { return SerializeReference(stream, mpNest); })
        .Field(mbStinging)
        .Field(muwTicks)
        .Succeeded();
}

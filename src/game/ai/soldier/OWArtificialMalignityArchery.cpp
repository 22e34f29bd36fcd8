// An archer's choices: whom he shoots at without hitting a friend, which shooting point of which
// archery path he runs to, when an enemy stands too near to shoot, the run for new arrows, the shot.
#include "game/actors/OWElementActorHuman.h"
#include "game/actors/combat/OWBow.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/ai/soldier/OWBattleFormulas.h"
#include "game/ai/soldier/OWBattleToolbox.h"
#include "game/map/OWGate.h"
#include "game/map/OWSectorArchery.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceManager.h"

#include <cmath>
#include <cstdlib>

using namespace OWBrainToolbox;
using namespace OWBattleToolbox;

namespace {
// Starting value for the best score. A candidate is dropped unless its score is at most the best
// so far, so the first enemy in range gets past that test while his score stays within 2^32.
constexpr float kNoScore = 4294967296.0f;
// Compared with a squared distance, so the blur begins beyond 100 units.
constexpr float kForestBlur = 10000.0f;
// In radians, about 14 degrees to either side of the line to the enemy.
constexpr float kLineOfFire = 0.25f;
constexpr float kFullTurn = 6.2831853f;
// Added to a squared distance, not to a plain one: a point 50 units off in another sector counts
// 2500 + 10000 = 12500 and loses to one 110 units off (12100) in the archer's own sector.
constexpr uint32_t kOtherSector = 10000;
constexpr uint16_t kArrowAlarmFrames = 100;

// From the archer to another, on the ground.
ZEGeoVector2D GroundVector(const ZEGeoPoint2D& from, const ZEGeoPoint2D& to)
{
    ZEGeoVector2D v(from, to);
    v.y *= kGround;
    return v;
}

OWposition PointPosition(const OWPointArchery& point)
{
    OWposition position;
    position.SetPoint(point);
    position.mpSector = point.mpMotionArea;
    position.muwLayer = point.muwLayer;
    return position;
}

bool CrouchedBehindShield(const OWElementActorHuman* human)
{
    // The bounds are bare numbers of the action state enumeration, both included, so renumbering
    // that enumeration would change who counts here.
    const uint32_t state = ActionState(human);
    return state >= 12 && state <= 14;
}

}   // namespace

OWElementActorHuman* OWArtificialMalignity::ProposeShotTarget()
{
    // A soldier made to shoot without a bow has nothing to aim with.
    if (!HasBow(mpSoldier))
        return nullptr;
    // Friends and enemies are both measured by their angle from this one vector, which is what
    // makes the two angles comparable further down.
    const ZEGeoVector2D facing = SectorVector(mpSoldier->mSprite.muwDirection, 1.0f);
    const ZEGeoPoint2D o = Position(mpSoldier, false).GetPoint();
    // The attacker counts live on the enemies themselves and are rebuilt on each call. They must
    // be zero before the next loop counts the friends' targets.
    for (unsigned i = 0; i < mlistThem.Size(); ++i)
        mlistThem.Get(i)->muwEngagedAttackers = 0;
    for (unsigned i = 0; i < mlistUs.Size(); ++i) {
        OWElementActorHuman* us = mlistUs.Get(i);
        if (us == mpSoldier)
            continue;
        // Distance and angle are parked on the friend for the line-of-fire test below. They hold
        // for this archer's place only, and the next archer to choose a target overwrites them.
        const ZEGeoVector2D v = GroundVector(o, Position(us, false).GetPoint());
        us->mfShotSquareDistance = v.SquareNorm();
        us->mfShotAngle = facing.Angle(v);
        OWArtificialMalignity* brain = MalignityOf(us);
        OWElementActorHuman* target = brain ? TargetOf(*brain) : nullptr;
        if (target != nullptr && Between(brain->mSubstate, 176, 178))
            ++target->muwEngagedAttackers;
    }
    const float range = mpSoldier->mpBow->GetMaxRange();
    const bool forest = IsFellhandForest();
    OWElementActorHuman* best = nullptr;
    float bestScore = kNoScore;
    for (unsigned i = 0; i < mlistThem.Size(); ++i) {
        OWElementActorHuman* them = mlistThem.Get(i);
        const ZEGeoVector2D v = GroundVector(o, Position(them, false).GetPoint());
        float d = v.SquareNorm();
        const float a = facing.Angle(v);
        // Written as a negated comparison, so a distance that is not a number is turned away as
        // well.
        if (!(range * range >= d) || !IsAllowedToAttack(them))
            continue;
        // Beyond 100 units in the forest up to 9999 is added, so the order among distant enemies
        // varies from call to call.
        if (d > kForestBlur && forest)
            d += static_cast<float>(std::rand() % 10000);
        // A friend already shooting at this enemy costs as much as 100 units of distance squared.
        // An enemy 80 units off with two attackers scores 6400 + 20000 = 26400 and loses to a free
        // one at 160 units (25600).
        const float score = static_cast<float>(them->muwEngagedAttackers) * 10000.0f + d;
        // On equal scores the later enemy wins. Testing this first also saves the walk over the
        // friends for enemies that could not win.
        if (!(score <= bestScore))
            continue;
        bool refused = false;
        for (unsigned j = 0; j < mlistUs.Size() && !refused; ++j) {
            OWElementActorHuman* us = mlistUs.Get(j);
            if (us == mpSoldier || !(us->mfShotSquareDistance <= score))
                continue;
            // In the forest friends other than player characters do not hold back the shot;
            // elsewhere a friend in one of the shield states is shot over.
            if ((forest && !IsPC(us)) || CrouchedBehindShield(us))
                continue;
            float off = std::fabs(a - us->mfShotAngle);
            while (off > kFullTurn)
                off -= kFullTurn;
            refused = off < kLineOfFire;
        }
        // A refused enemy leaves the best score alone, so a worse one with a free line can still
        // be chosen.
        if (!refused) {
            best = them;
            bestScore = score;
        }
    }
    return best;
}

// Picks the first zone that holds the target and has room, then its nearest free shooting point
// and nearest plain waypoint, and sets where and in which direction the path is walked. On failure
// the old shooting point is already given up, while the old zone stays booked.
bool OWArtificialMalignity::ChooseGoodShootingPoint(OWposition target)
{
    // Released before the search, so that his own former point counts as free in it.
    SetMyShootingPoint(nullptr);
    OWSectorArchery* sector = nullptr;
    unsigned index = 0;
    for (; index < marrayArcherySectors.Size(); ++index) {
        OWSectorArchery* candidate = marrayArcherySectors.Get(index);
        if (candidate->mswArchers < static_cast<int32_t>(candidate->muwShootingPointCount) &&
            candidate->IsInside(target)) {
            sector = candidate;
            break;
        }
    }
    if (sector == nullptr || sector->marrayPoints.Size() == 0)
        return false;
    const OWposition o = Position(mpSoldier, false);
    auto* enemy = TargetOf(*this);
    bool shooting = false;
    bool plain = false;
    uint32_t bestShooting = 0;
    uint32_t bestPlain = 0;
    unsigned s = 0;
    unsigned n = 0;
    OWPointArchery* chosen = nullptr;
    for (unsigned k = 0; k < sector->marrayPoints.Size(); ++k) {
        OWPointArchery* point = sector->marrayPoints.Get(k);
        const OWposition at = PointPosition(*point);
        // One point too near the enemy gives up the whole zone, not just that point.
        if (enemy != nullptr && ArcherIsToNearToEnemy(at, enemy))
            return false;
        // Going through 64 bits keeps the conversion defined when the squared distance exceeds 32
        // bits; the upper bits are then cut off.
        uint32_t d = static_cast<uint32_t>(
            static_cast<uint64_t>(ZEGeoVector2D(o.GetPoint(), at.GetPoint()).SquareNorm()));
        if (at.mpSector != o.mpSector)
            d += kOtherSector;
        if (point->mbShootingPoint) {
            if (point->mpArcher == nullptr && (!shooting || d < bestShooting)) {
                shooting = true;
                bestShooting = d;
                s = k;
                chosen = point;
            }
        } else if (!plain || d < bestPlain) {
            plain = true;
            bestPlain = d;
            n = k;
        }
    }
    if (!shooting || !plain)
        return false;
    muwArcheryPathSector = static_cast<uint16_t>(index);
    // He enters from below and counts upwards: with shooting points 3 to 6 and plain waypoint 1
    // nearest, he starts at 1 with step +1. The shooting point is not claimed yet;
    // OnRunOnShootingPath does that on the way.
    if (n < sector->muwFirstShootingPoint) {
        muwArcheryPathWaypoint = static_cast<uint16_t>(n);
        msbArcheryPathStep = 1;
    } else if (n > sector->muwLastShootingPoint) {
        muwArcheryPathWaypoint = static_cast<uint16_t>(n);
        msbArcheryPathStep = -1;
    } else {
        // The entry lies among the shooting points, so he starts right beside the chosen one and
        // the first step lands on it. With s = 5 and n = 7 that is waypoint 6, step -1. Here the
        // point is claimed at once.
        muwArcheryPathWaypoint = static_cast<uint16_t>(n < s ? s - 1 : s + 1);
        msbArcheryPathStep = n < s ? 1 : -1;
        SetMyShootingPoint(chosen);
    }
    SetMyArcherySector(sector);
    return true;
}

bool OWArtificialMalignity::ArcherIsToNearToEnemy(OWposition place, OWElementActorHuman* enemy)
{
    if (mpShieldBearerBeforeMe != nullptr || IsFellhandForest())
        return false;
    const ZEGeoVector2D v = place - Position(enemy, false);
    const float d2 = v.SquareNorm(kIso);
    // The bearing of the place as seen from the enemy, relative to his facing, in sixteenths of a
    // turn: 0 is straight ahead of him. With view sector 2 and direction 5 it is (2 + 16 - 5) % 16
    // = 13.
    const auto rel = static_cast<uint16_t>((ViewSector(v) + 16u - (enemy->mSprite.muwDirection & 15u)) % 16u);
    const float safe = ArcherSafeDistance(rel, ActionState(enemy));
    return safe * safe > d2;
}

OWPointArchery* OWArtificialMalignity::ArcheryPathGetWaypoint()
{
    // A sector index that names no zone of the level gives no waypoint.
    if (muwArcheryPathSector >= marrayArcherySectors.Size())
        return nullptr;
    OWSectorArchery* sector = marrayArcherySectors.Get(muwArcheryPathSector);
    if (sector == nullptr || muwArcheryPathWaypoint >= sector->marrayPoints.Size())
        return nullptr;
    return sector->marrayPoints.Get(muwArcheryPathWaypoint);
}

void OWArtificialMalignity::ArcheryPathIncrementWaypoint()
{
    // Stepping back from waypoint 0 wraps to 65535, which ArcheryPathGetWaypoint answers with
    // nullptr for a shorter path.
    muwArcheryPathWaypoint = static_cast<uint16_t>(muwArcheryPathWaypoint + msbArcheryPathStep);
}

// Keeps both ends of the booking in step. The old point is freed first, so passing the point he
// already holds leaves it his.
void OWArtificialMalignity::SetMyShootingPoint(OWPointArchery* point)
{
    if (mpShootingPoint != nullptr)
        mpShootingPoint->mpArcher = nullptr;
    mpShootingPoint = point;
    if (point != nullptr)
        point->mpArcher = mpSoldier;
}

// Keeps the zone's archer count balanced: passing the same zone again takes one off and puts one
// back.
void OWArtificialMalignity::SetMyArcherySector(OWSectorArchery* sector)
{
    if (mpArcherySector != nullptr)
        --mpArcherySector->mswArchers;
    mpArcherySector = sector;
    if (sector != nullptr)
        ++sector->mswArchers;
}

bool OWArtificialMalignity::RunToGetNewArrows()
{
    OWGate* door = GetNearestDoor(nullptr, true);
    Say(Remark(73), 0);
    if (door == nullptr)
        return false;
    // Without an enemy his own place becomes the alert position, so no stale one is left behind.
    mposAlert = Position(mpEnemy ? mpEnemy : mpSoldier, false);
    SetState(OWaIState::Fleeing, Sub::FleeingRunForArrowReserves);
    SetTransientEmoticon(OWemoticonType::Alarmed, kArrowAlarmFrames);
    OWposition inside;
    inside.SetPoint(door->mPointB);
    inside.mpSector = door->mpAreaB;
    inside.muwLayer = door->muwLayerB;
    GoTo(inside, kRun, 1.0f);
    return true;
}

void OWArtificialMalignity::ShootArrowAt(OWElementActorHuman* target)
{
    // Stopping comes before the launch, so that it cannot touch the shot started here.
    StopAll();
    OWSequenceManager::mpInstance->LaunchSequenceElement(
        "", 0, new OWSequenceElementInteraction(1, OWcommand::ShootBow, mpSoldier, target));
}

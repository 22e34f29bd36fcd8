// Whom a soldier attacks and how he comes at him: the choice of the target, the fighters near him,
// the run, walk or charge to the enemy, the swap of targets with friends, the fight across a table,
// the way to a ladder, the wait below an enemy on a roof, and knocked-out enemies.
#include "game/actors/OWElementActorHuman.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/ai/soldier/OWBattleToolbox.h"
#include "game/ai/soldier/OWSoldierFormulas.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWLineJump.h"
#include "game/map/OWSectorLift.h"
#include "game/map/OWSeekPoint.h"
#include "game/sequences/OWOrder.h"

#include <algorithm>
#include <cmath>

using namespace OWBrainToolbox;
using namespace OWBattleToolbox;

namespace {
// Start value for the best score in GetNewPrimaryTarget. It is also a limit, since a score must be
// below it to be chosen.
constexpr uint16_t kNoTargetYet = 65432;
constexpr float kNearFighter = 500.0f;
constexpr uint32_t kSwordfightFrames = 30;
constexpr uint32_t kLadderFrames = 30;
constexpr uint16_t kLadderReach = 30;
constexpr uint32_t kApproachFrames = 10;
constexpr uint16_t kRoofReach = 50;
constexpr uint16_t kSleepingReach = 20;
constexpr uint16_t kSwordfightMargin = 10;
constexpr uint16_t kChargeDistance = 99;
constexpr uint16_t kChargeCourage = 39;
constexpr float kChargeDrift = 10.0f;
constexpr float kApproachDrift = 100.0f;
constexpr uint16_t kChargeFlags = 4097;
constexpr uint16_t kRunFlags = 1025;
// Flee accepts a hiding point only if it lies farther than this from the danger on the larger
// axis.
constexpr float kFleeFromDanger = 100.0f;
const OWcommand kHuntedCommand = static_cast<OWcommand>(201);
const OWanimation kRunning = static_cast<OWanimation>(10);

bool InLift(const OWposition& position)
{
    return position.mpSector != nullptr && position.mpSector->HasKind(OWsectorType::Lift);
}

// Takes point, sector and layer from one side of the gate, so the three always belong together.
OWposition DoorSide(const OWGate& gate, bool sideB)
{
    OWposition place;
    place.SetPoint(sideB ? gate.mPointB : gate.mPointA);
    place.mpSector = sideB ? gate.mpAreaB : gate.mpAreaA;
    place.muwLayer = sideB ? gate.muwLayerB : gate.muwLayerA;
    return place;
}

// Across a table: on the soldier's jump line, as far from its second end as the target's nearest point
// of the partner line lies along that line.
OWposition AcrossTheTable(const OWLineJump& line, const ZEGeoPoint2D& target, const OWposition& fallback)
{
    // The fallback supplies whatever the lines below do not overwrite.
    OWposition goal = fallback;
    goal.mpSector = line.mpSector;
    goal.muwLayer = line.muwLayer;
    const OWLineJump* partner = line.mpPartner;
    const ZEGeoVector2D along(line.p0, line.p1);
    // A line of no length has no direction to normalise, and without a partner there is nothing to
    // project on, so the middle of the line must do.
    if (partner == nullptr || along.SquareNorm() == 0.0f) {
        goal.SetPoint(line.GetMiddle());
        return goal;
    }
    const ZEGeoVector2D across(partner->p0, partner->p1);
    const float length = across.Norm();
    float t = 0.0f;
    // The target's place along the partner line as a fraction, held between its ends. For a
    // partner from (0,0) to (100,0) and a target at (30,20) this is 3000 / 10000 = 0.3.
    if (length > 0.0f)
        t = std::clamp((ZEGeoVector2D(partner->p0, target) * across) / (length * length), 0.0f, 1.0f);
    // Measured back from p1. With t 0.3, length 100 and a soldier's line from (100,50) to (0,50),
    // the goal is (30,50), right opposite the target in the example above.
    goal.SetPoint(line.p1 - along.GetNormalized() * (t * length));
    return goal;
}

}   // namespace

// Picks the enemy in mlistThem with the lowest score, which is his distance plus a penalty for
// attackers already on him. Bit 4 skips the permission test, bit 1 adds 100 per attacker and bit 2
// adds 10000; bit 1 wins if both are set. It returns null when nobody qualifies.
OWElementActorHuman* OWArtificialMalignity::GetNewPrimaryTarget(uint16_t flags)
{
    uint16_t best = kNoTargetYet;
    OWElementActorHuman* choice = nullptr;
    for (unsigned i = 0; i < mlistThem.Size(); ++i) {
        OWElementActorHuman* them = mlistThem.Get(i);
        if (!((flags & 4u) || IsAllowedToAttack(them)) || MaxNormDistance(them) > best)
            continue;
        uint32_t score = static_cast<uint32_t>(static_cast<int32_t>(Distance(them)));
        // With bit 1, an enemy at 150 with two attackers scores 350 and loses to a free one at
        // 300. Without the penalty bits the nearer one would win.
        if (flags & 1u)
            score += them->muwEngagedAttackers * 100u;
        else if (flags & 2u)
            score += them->muwEngagedAttackers * 10000u;
        const auto scored = static_cast<uint16_t>(score);
        if (scored < best) {
            best = scored;
            choice = them;
        }
    }
    return choice;
}

// Refills the list with those of a camp who are near and able to fight. Comrades count only if
// they have opponents, but the soldier himself is always first in his own camp's list, so for that
// camp the result is always true.
bool OWArtificialMalignity::FillListWithAllNearFighters(ZEList<OWElementActorHuman*>& list, OWcamp camp)
{
    list.Destroy();
    const auto campNumber = static_cast<uint32_t>(camp);
    const bool own = campNumber == OwnCamp(*this);
    if (own)
        list.InsertLast(mpSoldier);
    ZEArray<OWElementActorHuman*>* humans = HumansOfCamp(campNumber);
    for (unsigned i = 0; humans && i < humans->Size(); ++i) {
        OWElementActorHuman* human = humans->Get(i);
        // The soldier is left out here because he was already added above; otherwise he would
        // appear twice.
        if (MaxNormDistance(human) < kNearFighter && human != mpSoldier && human->IsAbleToFight() &&
            (!own || HasOpponents(human)))
            list.InsertLast(human);
    }
    return list.Size() != 0;
}

// A rider's attack is tried first; if it succeeds, the method returns 1 before it touches mpEnemy
// or mposAlert.
int OWArtificialMalignity::AttackEnemy(OWElementActorHuman* enemy)
{
    if (mpSoldier->IsRider() && MaybeMakeRiderAttack())
        return 1;
    mpEnemy = enemy;
    mposAlert = Position(enemy, false);
    SetEmoticon(OWemoticonType::Alarmed);
    return ReconsiderEnemyApproach(false);
}

// Plans or refreshes the way to the enemy. The early exits come in order of urgency: a running
// fight, cover from arrows, no target. It returns 1 when arrow protection or a rider's attack
// takes over, the result of GetBattleOverview without a target, and otherwise 0.
int OWArtificialMalignity::ReconsiderEnemyApproach(bool flag)
{
    if (HasOpponents(mpSoldier)) {
        SetState(OWaIState::Attacking, Sub::AttackingSwordfight);
        LaunchTimer(kSwordfightFrames);
        return 0;
    }
    if (RefreshArrowProtection(false))
        return 1;
    OWElementActorHuman* target = TargetOf(*this);
    // An enemy lost from sight, or never named, leaves the soldier to look about him.
    if (target == nullptr)
        return GetBattleOverview(0);
    // An enemy on someone's shoulders cannot be met on the ground, so the carrier becomes the
    // target, and mpEnemy follows to keep later calls on him.
    if (target->mSprite.mPosture == OWposture::OnShoulders && target->mpCarrier != nullptr) {
        target = target->mpCarrier;
        mpEnemy = target;
    }

    const uint16_t reach = SwordRange(mpSoldier, OWWeaponDistance::Reach);
    const OWposition self = Position(mpSoldier, false);
    // The fraction is cut off, so 99.7 becomes 99 and does not yet pass the charge distance.
    auto distance = static_cast<uint16_t>(
        static_cast<int32_t>(ZEGeoVector2D(self.GetPoint(), Position(target, false).GetPoint()).Norm()));
    const uint16_t runDistance = ComputeEnemyRunDistance();
    OWposition goal = Position(target, false);
    OWLineJump* table = mpSoldier->IsTableSwordfightNeeded(target);
    mpTableSwordfightLine = table;

    // Crossed targets are swapped with a friend when that shortens both ways.
    ZEArray<OWElementActorSoldier*>* soldiers = SoldiersOfCamp(OwnCamp(*this));
    for (unsigned i = 0; soldiers && i < soldiers->Size(); ++i) {
        OWElementActorSoldier* mate = soldiers->Get(i);
        if (mate == mpSoldier)
            continue;
        OWArtificialMalignity& mateBrain = mate->GetMalignity();
        OWElementActorHuman* mateTarget = TargetOf(mateBrain);
        // Only mates in substates 155 to 157 with a different target take part in a swap.
        if (mateTarget == nullptr || mateTarget == target || !Between(mateBrain.mSubstate, 155, 157))
            continue;
        const ZEGeoPoint2D f = Position(mate, false).GetPoint();
        const ZEGeoPoint2D t = Position(mateTarget, false).GetPoint();
        const float theirs = ZEGeoVector2D(f, t).Norm() + static_cast<float>(distance);
        const float swapped =
            ZEGeoVector2D(self.GetPoint(), t).Norm() + ZEGeoVector2D(f, goal.GetPoint()).Norm();
        // If both ways are 300 long, the sum is 600; if the crossed ways are 200 and 250, the sum
        // is 450 and the two swap. In the mate's brain only mpEnemy changes; no move is ordered
        // for him here.
        if (theirs > swapped) {
            mateBrain.mpEnemy = target;
            mpEnemy = mateTarget;
            target = mateTarget;
            // Distance and goal must follow the new target, as the next mate in the loop is
            // compared against them.
            distance = static_cast<uint16_t>(static_cast<int32_t>(ZEGeoVector2D(self.GetPoint(), t).Norm()));
            goal = Position(mateTarget, false);
        }
    }

    // An enemy on a lift: to the lift's end on the soldier's own floor.
    auto* lift = dynamic_cast<OWSectorLift*>(goal.mpSector);
    // Stairs are left out and approached like ordinary ground.
    if (InLift(goal) && lift != nullptr && lift->mLiftKind != OWliftKind::Stairs) {
        OWDoor* door = lift->mpHighestDoor;
        // The highest door is used only if its side A lies on the soldier's layer; otherwise the
        // lowest one is taken. Should that be null too, the normal approach below goes on.
        if (door == nullptr || door->muwLayerA != mpSoldier->mSprite.muwLayer)
            door = lift->mpLowestDoor;
        if (door != nullptr) {
            SetState(OWaIState::Attacking, Sub::AttackingRunningToLadder);
            mpSoldier->Focus(target);
            GoNear(DoorSide(*door, false), kLadderReach, kRun);
            LaunchTimer(kLadderFrames);
            return 0;
        }
    }

    bool charge = false;
    bool replan = true;
    switch (Number(mSubstate)) {
    // These substates leave replan off, so a new path depends on the flag or on the drift test
    // further down.
    case 155:
    case 156: replan = false; break;
    case 157:
        // A table or a lift in the way ends a charge that is under way.
        if (table != nullptr || InLift(goal)) {
            replan = true;
        } else {
            charge = true;
            replan = false;
        }
        break;
    case 153:
    case 154:
        // A charge needs a free way, a charge weapon, no mount, a distance of at least 100 and a
        // courage of at least 40.
        charge = table == nullptr && distance > kChargeDistance && Courage(*this) > kChargeCourage &&
                 mpSoldier->mpSword && mpSoldier->mpSword->IsChargeWeapon() && !mpSoldier->IsRider() &&
                 !InLift(goal);
        if (charge)
            Say(Remark(9), 0);
        replan = true;
        break;
    default: replan = true; break;
    }
    replan = replan || flag;

    mpSoldier->Focus(target);
    if (mpSoldier->IsRider() && MaybeMakeRiderAttack())
        return 1;
    // With a reach of 40 the fight begins at a distance of 50 or less. A charging soldier is not
    // stopped here unless the caller set the flag.
    if (reach + kSwordfightMargin >= distance && (!charge || flag)) {
        BeginSwordfight();
        return 0;
    }

    bool near = distance < runDistance + kSwordfightMargin;
    if (!replan) {
        // This is a squared length, so the limits are squares too: a charge tolerates about 3
        // units of movement and a run 10. A target that moved 4 units gives 16, enough to replan a
        // charge but not a run.
        const float drift =
            ZEGeoVector2D(mposAlert.GetPoint(), Position(target, false).GetPoint()).SquareNorm();
        if (drift > (charge ? kChargeDrift : kApproachDrift) && !mbLostEnemyForecast)
            replan = true;
        if (!charge && !replan && near && mSubstate == Sub::AttackingRunningToEnemy)
            replan = true;
    }
    // Clearing near keeps hunt false below, so a charge cannot turn into the walking approach.
    if (charge)
        near = false;

    const bool hunted = target->GetCommand() == kHuntedCommand;
    bool hunt = false;
    uint16_t approach = reach;
    if (hunted) {
        if (!replan) {
            LaunchTimer(kApproachFrames);
            return 0;
        }
        hunt = near && !mpSoldier->IsRider();
        approach = runDistance;
    } else {
        charge = false;
    }

    goal = table ? AcrossTheTable(*table, target->mSprite.mpointMapPosition, goal) : Position(target, false);
    // The next call measures the drift from this place, so it has to be stored with each new path.
    mposAlert = goal;
    mpSoldier->Focus(target);

    if (!hunt) {
        if (charge) {
            GoNear(goal, reach, kChargeFlags);
            // The flag after GoNear means he is already in place. The fight starts at once, and
            // the return keeps the approach state below from overwriting it.
            if (mbPendingReachPoint) {
                mbPendingReachPoint = false;
                BeginSwordfight();
                return 0;
            }
            SetState(OWaIState::Attacking, Sub::AttackingChargingEnemy);
        } else {
            GoNear(goal, approach, kRunFlags);
            if (mbPendingReachPoint) {
                mbPendingReachPoint = false;
                BeginSwordfight();
                return 0;
            }
            SetState(OWaIState::Attacking, Sub::AttackingRunningToEnemy);
        }
        LaunchTimer(kApproachFrames);
    } else {
        // The soldier matches the target's pace: he runs if the target's current order is a run,
        // and walks otherwise, also when there is no order.
        const OWOrder* order = target->GetCurrentOrder();
        const bool running = order != nullptr && order->mAnimation == kRunning;
        const uint16_t flags = running ? kRunFlags : 0;
        // Across a table the exact spot on the jump line matters, so GoTo is used instead of
        // stopping within reach.
        if (table != nullptr)
            GoTo(goal, flags, 1.0f);
        else
            GoNear(goal, reach, flags);
        if (mbPendingReachPoint) {
            mbPendingReachPoint = false;
            BeginSwordfight();
            return 0;
        }
        SetState(OWaIState::Attacking, running ? Sub::AttackingRunningToEnemy : Sub::AttackingWalkingToEnemy);
        LaunchTimer(kApproachFrames);
    }

    OWposition wait;
    // The path search for a waiting place runs only after a failed approach. The flag is cleared
    // only if a place was found; otherwise it remains set.
    if (mbPendingCouldntReachPoint && GetAvengerOnTheRoofWaitPosition(target, wait)) {
        mbPendingCouldntReachPoint = false;
        SetState(OWaIState::Attacking, Sub::AttackingReserved250);
        GoNear(wait, kRoofReach, kRun);
        mposAlert = Position(target, false);
    }
    return 0;
}

// Finds where to wait for an enemy who cannot be reached. It searches the route from the enemy to
// the soldier, then follows it backwards from the soldier's end to the first gate he may not pass.
// Without a route, grid or enemy it returns false.
bool OWArtificialMalignity::GetAvengerOnTheRoofWaitPosition(OWElementActorHuman* enemy, OWposition& position)
{
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    if (grid == nullptr || enemy == nullptr)
        return false;
    const OWposition from = Position(enemy, false);
    const OWposition to = Position(mpSoldier, false);
    ZEList<OWGate*> route;
    if (!grid->FindPathGates(route, mpSoldier, from.GetPoint(), from.mpSector, from.muwLayer, to.GetPoint(),
                             to.mpSector, to.muwLayer, false))
        return false;
    // The index is signed because the loop counts down past 0; an unsigned one would never fail
    // the test.
    for (int i = static_cast<int>(route.Size()) - 1; i >= 0; --i) {
        const OWGate* gate = route.Get(static_cast<unsigned>(i));
        const bool sideB = gate->mSearch.mbTowardB;
        // The route leads from the enemy to the soldier, so his own direction through the gate is
        // the opposite one. If the last gate is open and the one before it closed, he waits at the
        // closed one, on his own side.
        if (!gate->IsActorAutorized(!sideB, mpSoldier, false, false, false)) {
            position = DoorSide(*gate, sideB);
            return true;
        }
    }
    // With no closed gate, or no gate at all, the enemy's own position is the goal.
    position = from;
    return true;
}

// Sends the soldier to the nearest knocked-out enemy he can detect and may attack, or back to duty
// if there is none.
void OWArtificialMalignity::KillNearbySleepingEnemies()
{
    mpSoldier->Unfocus();
    if (mbCombatTrainer || IsFellhandForest()) {
        ReturnToDuty(0);
        return;
    }
    // GetNewPrimaryTarget chooses from mlistThem, so the list is rebuilt with unconscious enemies
    // alone before the call. The former entries are lost.
    mlistThem.Destroy();
    ZEArray<OWElementActorHuman*>* humans = HumansOfCamp(OtherCamp(*this));
    for (unsigned i = 0; humans && i < humans->Size(); ++i) {
        OWElementActorHuman* human = humans->Get(i);
        if (human->mbUnconscious && !human->IsCarried() && mpSoldier->IsDetecting360Degrees(human) &&
            IsAllowedToAttack(human))
            mlistThem.InsertLast(human);
    }
    // Flags of 0 make the choice by distance alone, without a penalty for attackers.
    mpEnemy = GetNewPrimaryTarget(0);
    if (mpEnemy == nullptr) {
        ReturnToDuty(0);
        return;
    }
    SetState(OWaIState::Attacking, Sub::AttackingApproachingSleepingEnemy);
    GoNear(Position(mpEnemy, false), kSleepingReach, kRun);
}

// Tells whether the enemy is so steeply below that he counts as under the soldier. Leaning out
// always counts as above.
bool OWArtificialMalignity::EnemyIsBelowMe(OWElementActorHuman* enemy)
{
    if (mpSoldier->mSprite.mPosture == OWposture::LeaningOut)
        return true;
    ZEGeoVector2D v(mpSoldier->mSprite.mpointMapPosition, enemy->mSprite.mpointMapPosition);
    v.y *= kGround;
    const float h = enemy->mSprite.mpoint3DPosition.z - mpSoldier->mSprite.mpoint3DPosition.z;
    if (h >= 0.0f)
        return false;
    // More than 50 lower is enough at any distance on the ground; exactly 50 still goes through
    // the test below.
    if (h < -50.0f)
        return true;
    // True if the ground distance is no greater than the height difference. For an enemy 30 lower,
    // 20 away gives 400 against 900 and passes, while 40 away gives 1600 and fails.
    return v.SquareNorm() <= h * h;
}

// Finds the nearest conscious, living and active human of a camp within maxDistance, the limit
// included. Rank value 3 accepts everyone; any other value demands a soldier of that rank. It
// returns null if nobody fits.
OWElementActorHuman* OWArtificialMalignity::GetNearestFighter(OWcamp camp, uint16_t maxDistance,
                                                              uint16_t flags, OWProfileRank rank)
{
    // Widened before multiplying, since the square of a large 16-bit distance does not fit a
    // signed 32-bit int. Comparing squares also avoids the root: 300 becomes 90000.
    const uint64_t limit = uint64_t{maxDistance} * maxDistance;
    uint64_t best = UINT64_MAX;
    OWElementActorHuman* choice = nullptr;
    ZEArray<OWElementActorHuman*>* humans = HumansOfCamp(static_cast<uint32_t>(camp));
    for (unsigned i = 0; humans && i < humans->Size(); ++i) {
        OWElementActorHuman* human = humans->Get(i);
        if (human == mpSoldier || human->IsDead() || human->mbUnconscious || !human->IsActive())
            continue;
        if (rank != static_cast<OWProfileRank>(3) && (!IsSoldier(human) || SoldierRank(human) != rank))
            continue;
        auto* npc = dynamic_cast<OWElementActorNPC*>(human);
        const OWArtificialIntelligence* brain = npc ? &npc->GetBrain() : nullptr;
        // Bit 1 accepts only those in the default state; bit 2 also lets pass those still reacting
        // to a body. A human without an NPC brain fails either test.
        if ((flags & 1u) && (brain == nullptr || brain->mState != OWaIState::Default))
            continue;
        if ((flags & 2u) && (brain == nullptr || (brain->mState != OWaIState::Default &&
                                                  brain->mSubstate != Sub::SeekingBodyReactiontime)))
            continue;
        const auto distance =
            static_cast<uint64_t>(static_cast<uint32_t>(static_cast<int64_t>(SquareDistance(human))));
        // On equal distances the later one in the list wins, unlike in GetNewPrimaryTarget.
        if (distance <= limit && distance <= best) {
            best = distance;
            choice = human;
        }
    }
    return choice;
}

// Runs to the hiding point farthest from the danger, provided it lies on the soldier's side of it.
void OWArtificialMalignity::Flee(OWposition danger)
{
    GetNearestDoor(nullptr, true);
    Say(Remark(46), 0);
    const ZEGeoVector2D mine(danger.GetPoint(), Position(mpSoldier, false).GetPoint());
    OWSeekPoint* best = nullptr;
    float farthest = kFleeFromDanger;
    for (unsigned i = 0; i < marraySeekPoints.Size(); ++i) {
        OWSeekPoint* point = marraySeekPoints.Get(i);
        const ZEGeoVector2D away(danger.GetPoint(), point->mPosition.GetPoint());
        const float distance = away.MaxNorm();
        // The positive product keeps him from running past the danger. With danger at (0,0) and
        // the soldier at (50,0), a point at (300,-200) gives 15000 and passes, while (-400,0) is
        // farther but negative and drops out.
        if (away * mine > 0.0f && distance > farthest) {
            farthest = distance;
            best = point;
        }
    }
    // Without a suitable point the state, mposAlert and emoticon stay as they were.
    if (best == nullptr)
        return;
    mposAlert = danger;
    SetState(OWaIState::Fleeing, Sub::FleeingRunToHide);
    SetEmoticon(OWemoticonType::Alarmed);
    GoTo(best->mPosition, kRun, 1.0f);
}

// Derived from the sword's reach and the soldier's courage. ReconsiderEnemyApproach uses it both
// to judge whether the enemy is near and as a stopping distance.
uint16_t OWArtificialMalignity::ComputeEnemyRunDistance()
{
    return EnemyRunDistance(SwordRange(mpSoldier, OWWeaponDistance::Reach), Courage(*this));
}

// The carrying out of a soldier's battle decision: each decision sets its sub-state and starts its
// movement, shot, remark or timer; some hand over to another when they cannot be carried out.
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/ai/soldier/OWBattleStock.h"
#include "game/ai/soldier/OWBattleToolbox.h"
#include "game/ai/soldier/OWSoldierLaunches.h"
#include "game/level/OWEngine.h"
#include "game/map/OWSectorArchery.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceManager.h"

#include <algorithm>
#include <cstdlib>

using namespace OWBrainToolbox;
using namespace OWBattleToolbox;

namespace {
using Decision = OWdecision;
using Brain = OWArtificialMalignity;
using OWSoldierLaunches::Launch;

// Used for both kinds of watching and for the reserve; the tower guard and the last reserve have
// their own times below.
constexpr uint32_t kObserveFrames = 50;
constexpr uint32_t kTrainerFrames = 1;
constexpr uint16_t kRoofReach = 50;
constexpr uint32_t kProudFrames = 20;
constexpr uint32_t kTowerObserveFrames = 100;
constexpr uint32_t kLastReserveFrames = 50;
// Three bands for the proud soldier: below 100 he retires, above 200 he approaches, and from 100
// to 200 inclusive he stays and faces his enemy. The approach stops at 150, inside the middle
// band, so that arriving does not call for another move.
constexpr uint16_t kProudNear = 100;
constexpr uint16_t kProudFar = 200;
constexpr uint16_t kProudApproach = 150;
constexpr uint16_t kProudRetireWanted = 150;
constexpr uint16_t kProudRetireMinimal = 100;
constexpr uint16_t kStepBackWanted = 250;
constexpr uint16_t kStepBackMinimal = 50;
constexpr uint16_t kShootingAbilityBase = 110;
// Movement flags for waypoints on the way to a shooting point; the last stretch uses kRun instead.
constexpr uint16_t kPathWalkingFlags = 1025;

// Accepts a null element and then gives the soldier's own place, so callers may pass on a target
// that was not found.
OWposition PositionOf(Brain& brain, OWElement* element)
{
    return element ? brain.Position(element, false) : brain.Position(brain.mpSoldier, false);
}

// The bow made ready, bent over the edge for an enemy below or upright.
void ReadyTheBow(Brain& brain, bool bent)
{
    Launch(
        new OWSequenceElement(1, bent ? OWcommand::ReadyBowLeaning : OWcommand::ReadyBow, brain.mpSoldier));
}

void SayHelpIsComing(Brain& brain)
{
    // The low bit of the random number picks one of two remarks, so repeated calls for help vary.
    brain.Say(Remark((std::rand() & 1) ? 11 : 46), 0);
}

// Replaces mpEnemy as a side effect, and every later TargetOf in the same decision sees the new
// choice. The result may be null, and callers have to allow for it.
OWElementActorHuman* Choose(Brain& brain, uint16_t flags)
{
    brain.mpEnemy = brain.GetNewPrimaryTarget(flags);
    return TargetOf(brain);
}

// The last resort of several decisions: running for arrows, running to alert soldiers and looking
// for help end here when they fail. It returns true on both paths, so the decision is logged.
bool Cassos(Brain& brain)
{
    // The forest's own escape comes first. When it succeeds, no remark is made, no new target is
    // chosen and the general panic is skipped.
    if (brain.IsFellhandForest() && brain.FellhandForestCassos())
        return true;
    SayHelpIsComing(brain);
    OWElementActorHuman* target = Choose(brain, 4);
    // With no target the panic starts from his own place.
    brain.Panic(PositionOf(brain, target).GetPoint(), 8, OWalert::Red);
    return true;
}

// Approaches the enemy to a distance that depends on courage and watches. Returns false in one
// case, when he is sent to wait for an enemy on a roof; Fight and TooProudToAttack pass that false
// on, and the decision is then not logged.
bool Observe(Brain& brain)
{
    OWElementActorHuman* target = Choose(brain, 5);
    brain.mpSoldier->Focus(target);
    // A combat trainer stays where he is: he gets the same sub-state as the others but no
    // approach, and a timer of a single frame.
    if (brain.mbCombatTrainer) {
        brain.SetEmoticon(OWemoticonType::Alarmed);
        brain.SetState(OWaIState::Attacking, Sub::AttackingApproachToObserve);
        brain.LaunchTimer(kTrainerFrames);
        return true;
    }
    const auto courage = static_cast<uint8_t>(Courage(brain));
    // Without a target there is no approach, but the sub-state and timer below are still set, so
    // he does not stay idle in his old state.
    if (target != nullptr)
        brain.GoNear(brain.Position(target, false), OWArtificialIntelligence::ValueBetween(200, 100, courage),
                     0);
    brain.SetEmoticon(OWemoticonType::Alarmed);
    brain.SetState(OWaIState::Attacking, Sub::AttackingApproachToObserve);
    brain.LaunchTimer(kObserveFrames);
    OWposition wait;
    // Read after GoNear, so a failed approach is dealt with in this same call. The flag is cleared
    // only if a waiting place is found.
    if (target != nullptr && brain.mbPendingCouldntReachPoint &&
        brain.GetAvengerOnTheRoofWaitPosition(target, wait)) {
        brain.mbPendingCouldntReachPoint = false;
        // Replaces the approach sub-state set a few lines above, since he now runs to the waiting
        // place instead of towards the enemy.
        brain.SetState(OWaIState::Attacking, Sub::AttackingReserved250);
        brain.GoNear(wait, kRoofReach, kRun);
        // The alert place is the enemy's, not the waiting place he runs to.
        brain.mposAlert = brain.Position(target, false);
        return false;
    }
    return true;
}

// Watches like Observe, but without approaching or showing an emoticon.
bool Reserve(Brain& brain)
{
    brain.mpSoldier->Focus(Choose(brain, 5));
    brain.SetState(OWaIState::Attacking, Sub::AttackingReserve);
    brain.LaunchTimer(kObserveFrames);
    return true;
}

bool Shoot(Brain& brain, const OWbattleStock& stock);

// Works in two rounds. With the bow not ready he stops and readies it, and no timer is started;
// once it is ready, a later call sets the observing sub-state and its timer.
bool ArcherObserve(Brain& brain)
{
    OWElementActorHuman* target = Choose(brain, 5);
    brain.mpSoldier->Focus(target);
    if (!BowReady(brain.mpSoldier)) {
        brain.StopAll();
        // The null test comes first because EnemyIsBelowMe is asked about a real target; without
        // one the bow is readied upright.
        ReadyTheBow(brain, target != nullptr && brain.EnemyIsBelowMe(target));
        brain.SetState(OWaIState::Attacking, Sub::AttackingBowObservingLoading);
        return true;
    }
    brain.SetState(OWaIState::Attacking, Sub::AttackingBowObserving);
    brain.LaunchTimer(kObserveFrames);
    return true;
}

bool RunForNewArrows(Brain& brain)
{
    return brain.RunToGetNewArrows() ? true : Cassos(brain);
}

// Takes one step per call: ready the bow, then aim, then shoot. The decision therefore has to be
// carried out several times before an arrow flies, and the current sub-state tells which step is
// due.
bool Shoot(Brain& brain, const OWbattleStock&)
{
    // Checked before a target is chosen, so an archer without arrows never starts readying or
    // aiming here.
    if (HasNoArrows(brain.mpSoldier))
        return RunForNewArrows(brain);
    // The target comes from ProposeShotTarget rather than Choose, so it may differ from the one an
    // earlier step or a calling decision worked with.
    brain.mpEnemy = brain.ProposeShotTarget();
    OWElementActorHuman* target = TargetOf(brain);
    if (target == nullptr)
        return ArcherObserve(brain);
    brain.mpSoldier->Focus(target);
    if (!BowReady(brain.mpSoldier)) {
        brain.StopAll();
        brain.SetState(OWaIState::Attacking, Sub::AttackingBowLoading);
        // Just the target that was found decides the stance: leaning for an enemy below, upright
        // otherwise.
        ReadyTheBow(brain, brain.EnemyIsBelowMe(target));
    } else if (brain.mSubstate == Sub::AttackingBowAiming) {
        // Reached only with a ready bow and the aiming sub-state still in force. If another
        // sub-state came in between, the branch below makes him aim afresh.
        brain.SetState(OWaIState::Attacking, Sub::AttackingBowShooting);
        brain.ShootArrowAt(target);
    } else {
        brain.SetState(OWaIState::Attacking, Sub::AttackingBowAiming);
        // An ability beyond the base aims at once rather than for ever.
        const int32_t ability = brain.mpSoldier->GetShootingAbility();
        // An ability of 60 gives (110 - 60) / 2 = 25 frames, and 61 gives 24 because the half is
        // dropped. At 130 the sum is -10 and max makes it 0; cast to unsigned without that, it
        // would become a wait of over four billion frames.
        brain.LaunchTimer(static_cast<uint32_t>(std::max(0, (kShootingAbilityBase - ability) / 2)));
    }
    return true;
}

// Attacks the chosen enemy, and falls back to observing when there is none or when he cannot be
// reached.
bool Fight(Brain& brain)
{
    OWElementActorHuman* target = Choose(brain, 1);
    if (target == nullptr)
        return Observe(brain);
    brain.AttackEnemy(target);
    if (brain.mbPendingCouldntReachPoint) {
        // Cleared before handing over, so that Observe reacts to a failure of its own approach and
        // not to this one.
        brain.mbPendingCouldntReachPoint = false;
        return Observe(brain);
    }
    return true;
}

// Sends the others to the target's place, or to his own if he has no target. If the command fails
// he becomes a reserve.
bool AlertSoldiers(Brain& brain)
{
    OWElementActorHuman* target = Choose(brain, 4);
    // Set before the outcome is known, so it stays set even when nobody could be commanded.
    brain.mbBattleAlertGiven = true;
    if (brain.CommandSoldiersToAttack(PositionOf(brain, target))) {
        brain.Say(Remark(72), 0);
        return true;
    }
    return Reserve(brain);
}

bool RunAndAlertSoldiers(Brain& brain)
{
    OWElementActorHuman* target = Choose(brain, 4);
    brain.mbBattleAlertGiven = true;
    // The remark follows only if the run could be started; otherwise Cassos makes its own remark
    // and chooses a target again.
    if (brain.RunAndAlertSoldiers(PositionOf(brain, target), 0)) {
        SayHelpIsComing(brain);
        return true;
    }
    return Cassos(brain);
}

bool ArcherStepBack(Brain& brain, const OWbattleStock& stock)
{
    OWElementActorHuman* target = Choose(brain, 4);
    // The enemy's place serves as the point to step back from, and it stays in mposAlert even if
    // no goal is found.
    brain.mposAlert = PositionOf(brain, target);
    OWposition goal;
    // Asks for 250 of distance but accepts as little as 50. When not even that can be had, he
    // shoots from where he stands.
    if (brain.ProposeGoodStepBackGoal(brain.mposAlert, kStepBackWanted, kStepBackMinimal, goal, kIso)) {
        brain.SetState(OWaIState::Attacking, Sub::AttackingArcherRetireFromCombat);
        brain.GoTo(goal, kRun, 1.0f);
        return true;
    }
    return Shoot(brain, stock);
}

bool Look4Help(Brain& brain, const OWbattleStock& stock)
{
    OWElementActorHuman* target = Choose(brain, 4);
    brain.mbBattleAlertGiven = true;
    // A soldier marked as runner skips the officer altogether: the test on the left keeps
    // AlertOfficer from being called, and he goes straight to Cassos.
    if (!stock.mbRunner && brain.AlertOfficer(PositionOf(brain, target), 0)) {
        SayHelpIsComing(brain);
        return true;
    }
    return Cassos(brain);
}

// Runs to the place behind the shield bearer if there is an enemy and that place is near enough to
// him; otherwise he gives up the cover and shoots. The bearer may be null.
bool CoverBehindShieldBearer(Brain& brain, const OWbattleStock& stock)
{
    OWElementActorSoldier* bearer = stock.mpShieldBearer;
    brain.UpdateShieldBearerBeforeMe(bearer);
    // The enemy is the bearer's, not a fresh choice, so the cover is worked out against the man
    // the shield is turned to.
    brain.mpEnemy = bearer ? bearer->GetMalignity().mpEnemy : nullptr;
    OWElementActorHuman* target = TargetOf(brain);
    const OWEngine* engine = OWEngine::mpEngine;
    // Without an engine the radius is 0, and as no squared distance is below 0, he shoots without
    // cover.
    const float radius = engine ? static_cast<float>(engine->muwViewRadius) : 0.0f;
    // The order matters: ComputePositionBehindMyShieldBearer fills mposAlert, and the distance
    // test after it reads that new place. Both sides are squared, which spares a root.
    if (target != nullptr && brain.ComputePositionBehindMyShieldBearer(brain.mposAlert) &&
        ZEGeoVector2D(brain.mposAlert.GetPoint(), brain.Position(target, false).GetPoint()).SquareNorm() <
            radius * radius) {
        brain.SetState(OWaIState::Attacking, Sub::AttackingBowRunningBehindShieldBearer);
        brain.GoTo(brain.mposAlert, kRun, 1.0f);
        const ZEGeoVector2D toTarget(brain.Position(brain.mpSoldier, false).GetPoint(),
                                     brain.Position(target, false).GetPoint());
        // Read right after GoTo: if he is in place already and faces the enemy, he shoots in this
        // same call. In place but facing elsewhere, he does not shoot yet.
        if (brain.mbPendingReachPoint && brain.mpSoldier->mSprite.muwDirection == ViewSector(toTarget)) {
            brain.mbPendingReachPoint = false;
            return Shoot(brain, stock);
        }
        if (bearer != nullptr)
            bearer->GetMalignity().Say(Remark(54), 0);
        return true;
    }
    // Undoes the link made at the start, because he is not going to stand behind this bearer.
    brain.UpdateShieldBearerBeforeMe(nullptr);
    return Shoot(brain, stock);
}

// Keeps a haughty distance. At 80 he tries to step back, at 250 he walks to within 150, and at
// exactly 100 or 200 he stays, faces the enemy and waits.
bool TooProudToAttack(Brain& brain, const OWbattleStock& stock)
{
    OWElementActorHuman* target = Choose(brain, 4);
    if (target == nullptr)
        return Observe(brain);
    const OWposition there = brain.Position(target, false);
    const float distance =
        ZEGeoVector2D(brain.Position(brain.mpSoldier, false).GetPoint(), there.GetPoint()).Norm(kIso);
    if (distance < kProudNear) {
        OWposition goal;
        if (!brain.ProposeGoodStepBackGoal(there, kProudRetireWanted, kProudRetireMinimal, goal, kIso)) {
            // With no room to step back he fights after all, and still has his say.
            if (!Fight(brain))
                return false;
        } else {
            brain.SetState(OWaIState::Attacking, Sub::AttackingTooProudToAttackRetire);
            brain.GoTo(goal, 0, 1.0f);
        }
    } else if (distance > kProudFar) {
        brain.SetState(OWaIState::Attacking, Sub::AttackingTooProudToAttackApproach);
        brain.GoNear(there, kProudApproach, 0);
        // If GoNear reports arrival at once, he goes on to the facing sub-state and its timer
        // here, rather than remaining in the approach.
        if (brain.mbPendingReachPoint) {
            brain.mbPendingReachPoint = false;
            brain.Face(target, false);
            brain.SetState(OWaIState::Attacking, Sub::AttackingTooProudToAttack);
            brain.LaunchTimer(kProudFrames);
        }
    } else {
        brain.Face(target, false);
        brain.mpSoldier->Focus(target);
        brain.SetState(OWaIState::Attacking, Sub::AttackingTooProudToAttack);
        brain.LaunchTimer(kProudFrames);
    }
    // Uses the sub-state saved before the decision, since the branches above have already changed
    // the current one. He thus speaks when the decision ends his reaction time and not each time
    // he adjusts his distance.
    if (stock.mSubstateAtStart == Sub::AttackingReactiontime ||
        stock.mSubstateAtStart == Sub::AttackingReactiontimeRunning)
        brain.Say(Remark(brain.mpSoldier->IsVIP() ? 106 : 55), 0);
    return true;
}

OWElementActorHuman* TowerGuardTarget(Brain& brain)
{
    OWElementActorHuman* target = Choose(brain, 4);
    brain.mbBattleAlertGiven = true;
    return target;
}

// The alarm he is about to give is for the place he points at.
bool TowerGuardAlert(Brain& brain)
{
    brain.mposAlert = PositionOf(brain, TowerGuardTarget(brain));
    brain.SetState(OWaIState::Attacking, Sub::AttackingTowerGuardAlert);
    brain.PointTo(brain.mposAlert);
    return true;
}

// Watching gives no alarm, so the place of the last one stays as it was.
bool TowerGuardObserve(Brain& brain)
{
    OWElementActorHuman* target = TowerGuardTarget(brain);
    brain.SetState(OWaIState::Attacking, Sub::AttackingTowerGuardObserve);
    const auto height =
        target ? static_cast<int16_t>(static_cast<int32_t>(target->mSprite.mpoint3DPosition.z)) : 0;
    // Without a target he faces his own place at height 0.
    brain.Face(PositionOf(brain, target), height, false);
    brain.LaunchTimer(kTowerObserveFrames);
    return true;
}

// Follows the archery path towards a shooting point. It keeps the present enemy instead of
// choosing a new one.
bool RunToArcheryPoint(Brain& brain, const OWbattleStock& stock)
{
    OWPointArchery* waypoint = brain.ArcheryPathGetWaypoint();
    // A waypoint held by another archer is given up and he shoots from where he is. One held by
    // himself passes, so repeating the decision does not make him lose his own place.
    if (waypoint == nullptr || (waypoint->mpArcher != nullptr && waypoint->mpArcher != brain.mpSoldier))
        return Shoot(brain, stock);
    OWElementActorHuman* target = TargetOf(brain);
    brain.muwArcheryEnemyHeight =
        target ? static_cast<uint16_t>(static_cast<int32_t>(target->mSprite.mpoint3DPosition.z)) : 0;
    OWposition goal;
    // The point alone is not a full position; sector and layer are copied from the waypoint as
    // well.
    goal.SetPoint(*waypoint);
    goal.mpSector = waypoint->mpMotionArea;
    goal.muwLayer = waypoint->muwLayer;
    if (waypoint->mbShootingPoint) {
        brain.SetState(OWaIState::Attacking, Sub::AttackingArcherRunOnShootingPathFinalSprint);
        // Only a shooting point is registered as his; waypoints on the way are merely passed.
        brain.SetMyShootingPoint(waypoint);
        brain.GoTo(goal, kRun, 1.0f);
    } else {
        brain.SetState(OWaIState::Attacking, Sub::AttackingArcherRunOnShootingPath);
        brain.GoTo(goal, kPathWalkingFlags, 1.0f);
    }
    return true;
}

// Draws his sword on the first round; on later ones he usually turns to the enemy and sometimes
// provokes him.
bool LastReserve(Brain& brain)
{
    OWElementActorHuman* target = Choose(brain, 5);
    OWElementActorSoldier* soldier = brain.mpSoldier;
    if (!SwordDrawn(soldier)) {
        auto* draw = new OWSequenceElementGeneric(1, OWcommand::EnterSwordfight, soldier);
        // The sword is drawn without an opponent, as he is not yet in a fight.
        draw->SetProperty(OWfield::Opponent, static_cast<OWElement*>(nullptr));
        draw->SetProperty(OWfield::JumpLineExit, static_cast<OWLine*>(nullptr));
        draw->SetProperty(OWfield::SwordfightFlag, false);
        Launch(draw);
    } else if ((std::rand() & 3) != 0) {
        if (target != nullptr) {
            const ZEGeoVector2D toTarget(brain.Position(soldier, false).GetPoint(),
                                         brain.Position(target, false).GetPoint());
            // Both directions are written so that he is turned at once; with the first alone, the
            // wanted direction would still hold the old value.
            soldier->mSprite.muwDirection = ViewSector(toTarget);
            soldier->mSprite.muwWantedDirection = soldier->mSprite.muwDirection;
        }
    } else {
        Launch(new OWSequenceElement(1, OWcommand::Provoke, soldier));
    }
    soldier->Focus(target);
    brain.SetState(OWaIState::Attacking, Sub::AttackingLastReserve);
    brain.LaunchTimer(kLastReserveFrames);
    return true;
}

}   // namespace

// Returns whether the decision was logged. The only false comes from Observe's wait for an enemy
// on a roof, directly or through Fight or TooProudToAttack.
bool CarryOutBattleDecision(OWArtificialMalignity& brain, OWdecision decision, const OWbattleStock& stock)
{
    bool logged = true;
    switch (decision) {
    case Decision::DecisionCassos: logged = Cassos(brain); break;
    case Decision::DecisionFight: logged = Fight(brain); break;
    case Decision::DecisionObserve: logged = Observe(brain); break;
    case Decision::DecisionReserve: logged = Reserve(brain); break;
    case Decision::DecisionAlertSoldiers: logged = AlertSoldiers(brain); break;
    case Decision::DecisionRunAndAlertSoldiers: logged = RunAndAlertSoldiers(brain); break;
    case Decision::DecisionShoot: logged = Shoot(brain, stock); break;
    case Decision::DecisionArcherStepBack: logged = ArcherStepBack(brain, stock); break;
    case Decision::DecisionLook4Help: logged = Look4Help(brain, stock); break;
    case Decision::DecisionCoverBehindShieldBearer: logged = CoverBehindShieldBearer(brain, stock); break;
    case Decision::DecisionTooProudToAttack: logged = TooProudToAttack(brain, stock); break;
    case Decision::DecisionTowerGuardAlert: logged = TowerGuardAlert(brain); break;
    case Decision::DecisionTowerGuardObserve: logged = TowerGuardObserve(brain); break;
    case Decision::DecisionArcherObserve: logged = ArcherObserve(brain); break;
    case Decision::DecisionRunToArcheryPoint: logged = RunToArcheryPoint(brain, stock); break;
    case Decision::DecisionRunForNewArrows: logged = RunForNewArrows(brain); break;
    case Decision::DecisionLastReserve: logged = LastReserve(brain); break;
    default: break;   // a menace, a call for help nobody answers, or no decision: only logged
    }
    // Logs the decision as it was given, even when it was handed over: a Shoot without arrows that
    // ends in Cassos is still logged as DecisionShoot.
    if (logged)
        brain.RegisterLogLine(OWlogLineType::Decision, static_cast<uint16_t>(decision));
    return logged;
}

// What an attacking soldier expects: most of a fight is one move, look or blow at a time, and its end
// or its timer hands the soldier back to whichever decider chose it: the battle decisions, the approach,
// the swordfight, the phalanx, the archery paths or the rider's charge.
#include "game/ai/soldier/OWArtificialMalignity.h"

#include "game/actors/combat/OWSword.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/soldier/OWMalignityToolbox.h"
#include "game/ai/soldier/OWSoldierLaunches.h"
#include "game/map/OWSector.h"
#include "game/map/OWSectorArchery.h"
#include "game/sequences/OWOrder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using Sub = OWsubstate;
using Type = OWstimulusType;
using Brain = OWArtificialMalignity;
using OWBrainToolbox::IsPC;
using OWBrainToolbox::IsSoldier;
using OWBrainToolbox::ViewSector;
using OWMalignityToolbox::Is;
using OWMalignityToolbox::Remark;
using OWSoldierLaunches::Plain;

constexpr float kCloseEnemy = 30.0f;
constexpr uint32_t kRecheckFrames = 10;
constexpr uint16_t kReactBase = 30;
constexpr uint32_t kSwordFrames = 20;
// Added to the sword's reach when OnApproachingNewEnemy decides whether the soldier has come close
// enough to fight.
constexpr float kSwordMargin = 10.0f;
// A short polling interval: OnQuittingSwordfight looks again after this time until the soldier has
// left the sword states.
constexpr uint32_t kQuitFrames = 3;
constexpr uint32_t kReserveFrames = 20;
constexpr uint32_t kObserveFrames = 50;
constexpr uint32_t kWaitAtLadderFrames = 20;
constexpr uint32_t kWaitForEnemyFrames = 100;
constexpr uint32_t kWatchEnemyFrames = 30;
constexpr uint16_t kWideRadius = 300;
constexpr uint32_t kComaFrames = 20;
// Twice the distance asked for by kSleeperReach, so a soldier who stops a little short of his goal
// still counts as near enough.
constexpr float kFinishOffReach = 40.0f;
constexpr uint16_t kSleeperReach = 20;
constexpr int kAimBase = 110;
constexpr uint32_t kBowObserveFrames = 50;
constexpr float kAboveEnemy = 50.0f;
constexpr uint32_t kShieldFrames = 20;
constexpr uint32_t kShieldLineFrames = 5;
constexpr uint32_t kShieldArcherFrames = 30;
constexpr uint32_t kShieldWatchFrames = 10;
constexpr uint16_t kShieldAdvanceReach = 75;
constexpr uint32_t kShieldAdvanceFrames = 10;
constexpr uint16_t kAnyTarget = 0;
constexpr uint16_t kShooterTarget = 4;
constexpr uint32_t kFocusFrames = 5;
constexpr uint32_t kOrdersFrames = 20;
constexpr uint16_t kOrdersSearchFlags = 2;
constexpr uint32_t kProudFrames = 20;
constexpr uint32_t kDoorWaitFrames = 150;
constexpr uint32_t kBlindLookFrames = 30;
using OWMalignityToolbox::kRun;
// For the plain waypoints of a shooting path, which are passed through; the last leg to the
// shooting point uses kRun alone.
constexpr uint16_t kRunOn = kRun | static_cast<uint16_t>(OWgoToFlag::NoStop);

// Gives nullptr both when there is no enemy and when mpEnemy is not a human, so callers treat the
// two cases alike.
OWElementActorHuman* Enemy(const Brain& brain)
{
    return dynamic_cast<OWElementActorHuman*>(brain.mpEnemy);
}

void Go(Brain& brain, Sub substate)
{
    brain.SetState(OWaIState::Attacking, substate);
}

// Turning the actor towards the enemy by the direction it asks for.
void TurnTowards(Brain& brain, OWElementActorHuman* enemy)
{
    // Reads the enemy's position, so the enemy must not be null. The callers either test him first
    // or are reached through OnWithEnemy.
    brain.mpSoldier->mSprite.muwWantedDirection =
        ViewSector(brain.Point(enemy) - brain.Point(brain.mpSoldier));
}

// Needs a living pointer for the enemy, since his position becomes the danger point. It sets no
// sub-state and no timer; the callers start the timer that checks later whether the shield is up.
void RaiseShield(Brain& brain, OWElementActorHuman* enemy)
{
    auto* shield = new OWSequenceElementGeneric(1, OWcommand::RaiseShield, brain.mpSoldier);
    shield->SetProperty(OWfield::DangerPoint, enemy->mSprite.mpoint3DPosition);
    OWSoldierLaunches::Launch(shield);
}

bool ShieldIsUp(const Brain& brain)
{
    const OWactionState state = brain.mpSoldier->GetActionState();
    return state == OWactionState::ShieldHeld || state == OWactionState::ShieldBlocking;
}

// Lets OnTooProud tell, after BattleDecisions has run, whether the decision was to fight: moving
// in, sword fighting and its side steps count, while bows, shields and waiting do not.
bool IsAttack(OWsubstate substate)
{
    switch (substate) {
    case Sub::AttackingRunningToEnemy:
    case Sub::AttackingWalkingToEnemy:
    case Sub::AttackingChargingEnemy:
    case Sub::AttackingSwordfight:
    case Sub::AttackingSwordfightSpecialStrike:
    case Sub::AttackingSwordfightParade:
    case Sub::AttackingApproachingNewEnemy:
    case Sub::AttackingMovingAroundOldEnemy:
    case Sub::AttackingSwordfightStepBack: return true;
    default: return false;
    }
}

// The sub-states that cannot go on without their enemy: each faces him, walks up to him or reads his
// order, sector or sight, which would go through a null pointer once he is gone, so without him the
// soldier looks about anew. The ladder run and the shield advance need him only where they face him or
// walk up to him; their timers reconsider the fight without him (see OnWithoutEnemy).
bool NeedsEnemy(OWsubstate substate)
{
    // This list belongs together with the switch in OnWithEnemy and with Expects. A sub-state
    // added here alone falls into their defaults: it waits for a timer and is then handled as an
    // unreachable enemy.
    switch (substate) {
    case Sub::AttackingReactiontimeTurning:
    case Sub::AttackingApproachToObserve:
    case Sub::AttackingApproachingNewEnemy:
    case Sub::AttackingApproachingSleepingEnemy:
    case Sub::AttackingBowAiming:
    case Sub::AttackingAdvancingWithShield:
    case Sub::AttackingRunningToLadder:
    case Sub::AttackingWaitingAtLadder:
    case Sub::AttackingReserved251: return true;
    default: return false;
    }
}

// ---- Reaction and approach.

int OnReactiontimeTurning(Brain& brain, const OWStimulus& stimulus, OWElementActorHuman* enemy)
{
    if (!Is(stimulus, Type::EventDone) && !Is(stimulus, Type::EventTimer))
        return 0;
    // The sub-state changes before the timer is set, so the timer's end is handled by
    // OnReactiontime and not by this row again.
    Go(brain, Sub::AttackingReactiontime);
    const OWOrder* order = enemy->GetCurrentOrder();
    // A running enemy gets the fixed recheck time, whatever his distance.
    if (order != nullptr && order->mAnimation == OWanimation::Run) {
        brain.LaunchTimer(kRecheckFrames);
        return 0;
    }
    const bool close = brain.Distance(enemy) < kCloseEnemy;
    if (close)
        brain.LaunchTimer(1);
    else if (brain.mState == OWaIState::Seeking || brain.mState == OWaIState::Attacking)
        brain.LaunchTimer(kRecheckFrames);
    else
        brain.React(kReactBase);
    return 0;
}

int OnReactiontime(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    OWElementActorSoldier* soldier = brain.mpSoldier;
    // A soldier leaning out with a bow readies it first. The battle decisions then wait for the
    // end of that movement in AttackingReactiontimeBending, so the enemy list is renewed here,
    // before the movement.
    if (soldier->mSprite.mPosture == OWposture::LeaningOut && soldier->mpBow != nullptr) {
        brain.ReinitializeThemList();
        Go(brain, Sub::AttackingReactiontimeBending);
        Plain(OWcommand::ReadyBowLeaning, soldier);
    } else {
        brain.BattleDecisions();
    }
    return 0;
}

int OnApproachingNewEnemy(Brain& brain, const OWStimulus& stimulus, OWElementActorHuman* enemy)
{
    if (!Is(stimulus, Type::EventReachpoint))
        return 0;
    OWElementActorSoldier* soldier = brain.mpSoldier;
    // Without a sword the range is 0 and just the margin of 10 remains as reach.
    const float range =
        soldier->mpSword ? std::round(static_cast<float>(soldier->mpSword->GetRange(OWWeaponDistance::Reach)))
                         : 0.0f;
    // The margin keeps him from running again over a few units. With a rounded range of 45 the
    // reach is 55: an enemy at 54 units (2916 against 3025) is fought, one at 56 (3136) is run
    // after once more.
    const float reach = range + kSwordMargin;
    bool near = brain.SquareDistance(enemy) < reach * reach;
    if (!near) {
        brain.GoNear(brain.Position(enemy, true), static_cast<uint16_t>(range), kRun);
        // If the flag is set after GoNear, the soldier counts as arrived and the fight starts in
        // this same call. The flag is cleared because the arrival has been used up here.
        if (brain.mbPendingReachPoint) {
            brain.mbPendingReachPoint = false;
            near = true;
        }
    }
    if (near) {
        Go(brain, Sub::AttackingSwordfight);
        brain.LaunchTimer(kSwordFrames);
        soldier->SetAsNewPrincipalOpponent(enemy);
    }
    return 0;
}

// Two stages: arriving at the ladder turns the soldier to his enemy and starts the wait, then each
// timer checks whether the enemy is still on a lift sector. The timer of the run itself does not
// get here, as OnWithoutEnemy takes it first.
int OnLadder(Brain& brain, const OWStimulus& stimulus, OWElementActorHuman* enemy)
{
    if (brain.mSubstate == Sub::AttackingRunningToLadder) {
        if (Is(stimulus, Type::EventReachpoint)) {
            brain.Face(enemy, false);
            brain.mpSoldier->Focus(enemy);
            Go(brain, Sub::AttackingWaitingAtLadder);
            // One frame is enough, because the waiting row does the real check and sets the longer
            // timer itself.
            brain.LaunchTimer(1);
        }
        return 0;
    }
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    const OWSector* area = enemy->mSprite.mpSector;
    // While the enemy stays on the lift the soldier turns after him and looks again in 20 frames.
    // Once he is off it, or has no sector, the approach is decided anew.
    if (area != nullptr && area->HasKind(OWsectorType::Lift)) {
        brain.Face(enemy, false);
        brain.mpSoldier->Focus(enemy);
        brain.LaunchTimer(kWaitAtLadderFrames);
    } else {
        brain.ReconsiderEnemyApproach(false);
    }
    return 0;
}

int OnWaitingForUnreachableEnemy(Brain& brain, const OWStimulus& stimulus, OWElementActorHuman* enemy)
{
    // This stage is called with a null enemy from ThinkExpectedAttacking, so it must work from
    // mposAlert alone. The enemy is read in the next stage, which comes through OnWithEnemy.
    if (brain.mSubstate == Sub::AttackingReserved250) {
        if (Is(stimulus, Type::EventReachpoint)) {
            brain.Face(brain.mposAlert, -1, false);
            Go(brain, Sub::AttackingReserved251);
            brain.LaunchTimer(kWaitForEnemyFrames);
        }
        return 0;
    }
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    // As long as the enemy is detected the soldier keeps turning to his current place, every 30
    // frames. Once lost, he searches the area around himself, not around the enemy's last place.
    if (brain.mpSoldier->IsDetecting180Degrees(enemy)) {
        brain.Face(brain.Position(enemy, true), -1, false);
        brain.LaunchTimer(kWatchEnemyFrames);
    } else {
        brain.SeekArea(brain.Position(brain.mpSoldier, true), kWideRadius, 0, Brain::kNoDirection);
    }
    return 0;
}

// ---- Swordfight and reserve.

int OnSwordfight(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventReachpoint) && !Is(stimulus, Type::EventDone) &&
        !Is(stimulus, Type::EventTimer))
        return 0;
    brain.SetEmoticon(OWemoticonType::None);
    // May move the soldier to another sub-state, which is why the remark below first checks that
    // he is still in the swordfight.
    brain.ReconsiderSwordfight(false);
    if (brain.mSubstate == Sub::AttackingSwordfight)
        brain.Say(Remark(8), 0);
    return 0;
}

// The timer matters as much as the sub-state: it is what brings OnSwordfight round to reconsider
// the fight if no movement or blow ends before.
void BackToSwordfight(Brain& brain)
{
    Go(brain, Sub::AttackingSwordfight);
    brain.LaunchTimer(kSwordFrames);
}

// Polls until the soldier has left the sword states, then looks about anew. It also serves
// AttackingMovingAroundOldEnemy when the timer ends before he has arrived.
int OnQuittingSwordfight(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    const auto state = static_cast<uint32_t>(brain.mpSoldier->GetActionState());
    // Relies on the numeric order of the action states: everything from SwordIdle to
    // ParryingAlternate, both included, counts as still fighting.
    if (state < static_cast<uint32_t>(OWactionState::SwordIdle) ||
        state > static_cast<uint32_t>(OWactionState::ParryingAlternate)) {
        brain.GetBattleOverview(0);
        return 0;
    }
    // Asked for just once: if the quit command is already running, it is left to finish instead of
    // being started again every three frames.
    if (brain.mpSoldier->GetCommand() != OWcommand::QuitSwordfight)
        brain.EndSwordfight();
    brain.LaunchTimer(kQuitFrames);
    return 0;
}

int OnReserve(Brain& brain, const OWStimulus& stimulus)
{
    if (Is(stimulus, Type::EventTimer)) {
        // The loop runs over a local list and not over the member, since the Think calls inside it
        // run other brains' decisions.
        const ZEList<OWElementActorHuman*> us = brain.mlistUs;
        for (unsigned i = 0; i < us.Size(); ++i) {
            OWElementActorHuman* friendly = us.Get(i);
            if (friendly != brain.mpSoldier && IsSoldier(friendly) &&
                static_cast<OWElementActorSoldier*>(friendly)->GetMalignity().mSubstate ==
                    Sub::AttackingReserve)
                static_cast<OWElementActorSoldier*>(friendly)->GetBrain().Think(Type::CallCoordinate,
                                                                                brain.mpSoldier);
        }
    } else if (!Is(stimulus, Type::CallCoordinate)) {
        return 0;
    }
    brain.ReinitializeThemList();
    brain.SetEmoticon(OWemoticonType::None);
    Go(brain, Sub::AttackingReserveOverview);
    brain.LaunchTimer(kReserveFrames);
    return 0;
}

int OnApproachToObserve(Brain& brain, const OWStimulus& stimulus, OWElementActorHuman* enemy)
{
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    TurnTowards(brain, enemy);
    // The walk is broken off before the observing is launched, since the timer can end while he is
    // still on his way.
    brain.StopAll();
    OWSoldierLaunches::Observe(brain.mpSoldier);
    Go(brain, Sub::AttackingObserve);
    brain.SetEmoticon(OWemoticonType::None);
    brain.LaunchTimer(kObserveFrames);
    return 0;
}

// ---- A sleeping or knocked-out enemy.

int OnApproachingSleepingEnemy(Brain& brain, const OWStimulus& stimulus, OWElementActorHuman* enemy)
{
    // Nothing is decided on arrival; the decision waits for the end of the turn.
    if (Is(stimulus, Type::EventReachpoint)) {
        brain.Face(enemy, false);
        return 0;
    }
    if (!Is(stimulus, Type::EventDone))
        return 0;
    OWElementActorSoldier* soldier = brain.mpSoldier;
    // The enemy may have come round during the run. He is then an ordinary opponent again and the
    // whole situation is looked at anew.
    if (!enemy->mbUnconscious) {
        brain.GetBattleOverview(0);
        return 0;
    }
    auto* pc = IsPC(enemy) ? static_cast<OWElementActorPC*>(enemy) : nullptr;
    if (pc != nullptr && pc->IsInComa()) {
        // A player character in a coma has one guard. If another soldier holds that post, this one
        // goes back to duty; if it is his own, he carries on.
        if (pc->mpGuard != nullptr && pc->mpGuard != soldier) {
            brain.ReturnToDuty(0);
            return 0;
        }
        brain.StopAll();
        brain.SetState(OWaIState::Menacing, Sub::MenacingPcInComa);
        // A VIP watches the fallen man without threatening him and does not become his guard.
        if (soldier->IsVIP()) {
            OWSoldierLaunches::Observe(soldier);
        } else {
            brain.Say(Remark(49), 0);
            Plain(OWcommand::StartMenacing, soldier);
            brain.SetGuardedPC(pc);
        }
        brain.LaunchTimer(kComaFrames);
        return 0;
    }
    // The run asks for 20 units but 40 are accepted. A sleeper 35 units away is finished off from
    // where the soldier stands, one at 50 is run to again.
    if (brain.Distance(enemy) <= kFinishOffReach) {
        Go(brain, Sub::AttackingKillingSleepingEnemy);
        brain.StopAll();
        OWSoldierLaunches::On(OWcommand::FinishOff, soldier, enemy);
    } else {
        brain.GoNear(brain.Position(enemy, true), kSleeperReach, kRun);
    }
    return 0;
}

// ---- Bows and archers.

int OnBowAiming(Brain& brain, const OWStimulus& stimulus, OWElementActorHuman* enemy)
{
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    brain.SetEmoticon(OWemoticonType::None);
    // A tower guard shoots however near the enemy is. Other archers who find him too close,
    // measured from where they stand now, take a new decision instead of shooting.
    if (!brain.mbTowerGuard && brain.ArcherIsToNearToEnemy(brain.Position(brain.mpSoldier, true), enemy)) {
        brain.mbEnemyIsBelowMe = false;
        brain.BattleDecisions();
        return 0;
    }
    Go(brain, Sub::AttackingBowShooting);
    brain.ShootArrowAt(enemy);
    return 0;
}

// Two stages: at the end of the retreat the archer turns towards the enemy, or towards the alert
// position if he has none, and when the turn is done he decides whether to go on fighting.
int OnArcherRetire(Brain& brain, const OWStimulus& stimulus)
{
    OWElementActorHuman* enemy = Enemy(brain);
    if (brain.mSubstate == Sub::AttackingArcherRetireFromCombat) {
        if (!Is(stimulus, Type::EventReachpoint))
            return 0;
        Go(brain, Sub::AttackingArcherRetireFromCombatTurn);
        if (enemy == nullptr)
            brain.Face(brain.mposAlert, 1, false);
        else
            brain.Face(enemy, true);
        return 0;
    }
    if (!Is(stimulus, Type::EventDone))
        return 0;
    if (enemy != nullptr && brain.mpSoldier->IsDetecting180Degrees(enemy)) {
        // The enemy is put into the list by hand, so that BattleDecisions finds him there although
        // the list is not rebuilt at this point.
        brain.mlistThem.InsertLast(enemy);
        brain.BattleDecisions();
    } else {
        brain.GetBattleOverview(0);
    }
    return 0;
}

// Walks the path chosen by ChooseGoodShootingPoint, one waypoint per arrival. Occupied shooting
// points are skipped without running to them. With waypoint 2 plain, 3 taken and 4 free, an archer
// starting at 1 runs to 2, then steps over 3, claims 4 and sprints there.
int OnRunOnShootingPath(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventReachpoint))
        return 0;
    for (;;) {
        // Steps first, because the waypoint still stored is the one just reached.
        brain.ArcheryPathIncrementWaypoint();
        OWPointArchery* waypoint = brain.ArcheryPathGetWaypoint();
        if (waypoint == nullptr)
            return 0;
        OWposition there;
        there.SetPoint(*waypoint);
        there.mpSector = waypoint->mpMotionArea;
        there.muwLayer = waypoint->muwLayer;
        if (!waypoint->mbShootingPoint) {
            brain.GoTo(there, kRunOn, 1.0f);
            return 0;
        }
        // His own booking has to count as free: ChooseGoodShootingPoint may already have claimed
        // the point for him, and without the second test he would run past it.
        if (waypoint->mpArcher == nullptr || waypoint->mpArcher == brain.mpSoldier) {
            Go(brain, Sub::AttackingArcherRunOnShootingPathFinalSprint);
            // Claimed before the sprint and not on arrival, so that other archers choosing
            // meanwhile see it as taken.
            brain.SetMyShootingPoint(waypoint);
            brain.GoTo(there, kRun, 1.0f);
            return 0;
        }
    }
}

int OnArchery(Brain& brain, const OWStimulus& stimulus)
{
    switch (brain.mSubstate) {
    case Sub::AttackingBowShooting:
        // The enemies may have moved or fallen during the shot, so the list is rebuilt before the
        // next decision.
        if (Is(stimulus, Type::EventDone)) {
            brain.ReinitializeThemList();
            brain.BattleDecisions();
        } else if (Is(stimulus, Type::CallCoordinate)) {
            brain.StopAll();
            brain.BattleDecisions();
        }
        return 0;
    case Sub::AttackingBowLoading:
        if (Is(stimulus, Type::EventDone)) {
            Go(brain, Sub::AttackingBowAiming);
            // An archer better than the scale (an uncapped profile) shoots at once: his negative wait
            // would wrap round to a timer that never ends in his lifetime.
            const int ability = brain.mpSoldier->GetShootingAbility();
            // Better archers aim for less time: an ability of 50 gives (110 - 50) / 2 = 30 frames,
            // 80 gives 15. At 120 the result is -5, which becomes 0.
            brain.LaunchTimer(static_cast<uint32_t>(std::max(0, (kAimBase - ability) / 2)));
        }
        return 0;
    case Sub::AttackingBowObserving:
        if (Is(stimulus, Type::EventTimer)) {
            // An archer leaning out is not stopped; he keeps his posture and just gets a fresh
            // enemy list.
            if (brain.mpSoldier->mSprite.mPosture == OWposture::LeaningOut)
                brain.ReinitializeThemList();
            else
                brain.StopAll();
            brain.BattleDecisions();
        }
        return 0;
    case Sub::AttackingBowObservingLoading:
        if (Is(stimulus, Type::EventDone)) {
            Go(brain, Sub::AttackingBowObserving);
            brain.LaunchTimer(kBowObserveFrames);
        }
        return 0;
    case Sub::AttackingArcherRunOnShootingPath: return OnRunOnShootingPath(brain, stimulus);
    case Sub::AttackingArcherRunOnShootingPathFinalSprint:
        if (Is(stimulus, Type::EventReachpoint)) {
            Go(brain, Sub::AttackingArcherRunOnShootingPathTurn);
            if (brain.mpShootingPoint != nullptr)
                brain.FaceTo(brain.mpShootingPoint->muwShootingDirection, false);
        }
        return 0;
    case Sub::AttackingArcherRunOnShootingPathTurn:
        if (Is(stimulus, Type::EventDone)) {
            // The shooting place must lie at least 50 above the stored enemy height to count as
            // above him. With a height of 100, a z of 149 leads to a new overview and 150 sets the
            // flag.
            if (brain.mpSoldier->mSprite.mpoint3DPosition.z <
                static_cast<float>(brain.muwArcheryEnemyHeight) + kAboveEnemy) {
                brain.GetBattleOverview(0);
            } else {
                brain.mbEnemyIsBelowMe = true;
                brain.BattleDecisions();
            }
        }
        return 0;
    default: return 0;
    }
}

// ---- Shields and the phalanx.

// The enemy to hold the shield against; without one the soldier looks for a shooter, and without a
// shooter he looks about anew (nullptr then).
OWElementActorHuman* ShieldEnemy(Brain& brain)
{
    OWElementActorHuman* enemy = Enemy(brain);
    if (enemy == nullptr) {
        enemy = brain.GetNewPrimaryTarget(kShooterTarget);
        // Stored even when nothing was found, so that an mpEnemy that is no human does not stay
        // behind.
        brain.mpEnemy = enemy;
        if (enemy == nullptr)
            brain.GetBattleOverview(0);
    }
    return enemy;
}

// The cases are tried in order of urgency: first get the shield up, then join neighbours in a
// phalanx, then cover an archer behind, and just a soldier standing alone thinks of advancing or
// giving up the cover.
int OnProtectingWithShield(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    OWElementActorSoldier* soldier = brain.mpSoldier;
    OWElementActorHuman* enemy = Enemy(brain);
    if (!ShieldIsUp(brain)) {
        // The raised shield is aimed at the enemy's position: with the enemy gone there would be no
        // position to read, so the soldier first looks for another one to hold it against.
        enemy = ShieldEnemy(brain);
        if (enemy != nullptr) {
            RaiseShield(brain, enemy);
            brain.LaunchTimer(kShieldFrames);
        }
    } else if (brain.mpLeftCombatNeighbour != nullptr || brain.mpRightCombatNeighbour != nullptr) {
        Go(brain, Sub::AttackingPhalanx);
        soldier->Focus(enemy);
        brain.LaunchTimer(kShieldLineFrames);
    } else if (brain.mpArcherBehindMe != nullptr) {
        // Turning towards a missing enemy would read through a null pointer; he keeps his facing.
        if (enemy != nullptr)
            TurnTowards(brain, enemy);
        soldier->UpdateShield();
        brain.LaunchTimer(kShieldArcherFrames);
    } else {
        enemy = ShieldEnemy(brain);
        if (enemy == nullptr)
            return 0;
        const OWactionState theirs = enemy->GetActionState();
        // The cover is worth keeping while the enemy has a bow aimed, in whichever of the three
        // directions. Otherwise the soldier looks about for something better to do.
        const bool bowReady = theirs == OWactionState::BowAimed || theirs == OWactionState::BowAimedUp ||
                              theirs == OWactionState::BowAimedDown;
        if (!bowReady) {
            brain.GetBattleOverview(0);
        } else if ((std::rand() & 3) != 0) {
            brain.LaunchTimer(kShieldWatchFrames);
        } else {
            Go(brain, Sub::AttackingAdvancingWithShield);
            // The run does not start yet: OnAdvancingWithShield begins it when the shield has been
            // lowered and EventDone arrives.
            Plain(OWcommand::LowerShield, soldier);
        }
    }
    return 0;
}

int OnAdvancingWithShield(Brain& brain, const OWStimulus& stimulus, OWElementActorHuman* enemy)
{
    if (Is(stimulus, Type::EventDone)) {
        brain.GoNear(brain.Position(enemy, true), kShieldAdvanceReach, kRun);
        // The timer runs alongside the run. When it ends, OnWithoutEnemy asks whether arrow
        // protection is needed again, so the soldier is not without his shield for the whole way.
        brain.LaunchTimer(kShieldAdvanceFrames);
    }
    return 0;
}

int OnRunningBehindShieldBearer(Brain& brain, const OWStimulus& stimulus)
{
    OWElementActorHuman* enemy = Enemy(brain);
    if (Is(stimulus, Type::EventDone)) {
        // Starts the timer whose end makes the archer decide again. EventReachpoint below just
        // turns him and leaves that timer running.
        brain.LaunchTimer(kFocusFrames);
        brain.mpSoldier->Focus(enemy);
    } else if (Is(stimulus, Type::EventTimer)) {
        brain.ReinitializeThemList();
        brain.BattleDecisions();
    } else if (Is(stimulus, Type::EventReachpoint) && enemy != nullptr) {
        // The archer may arrive without an enemy to face: the shield bearer had no target for him, or
        // the target is no human. Facing nobody would reach through nothing; he stays where he is until
        // his timer decides again.
        brain.Face(enemy, false);
    }
    return 0;
}

// The timer keeps the line standing: shield up, formation checked, facing renewed. CallInstruction
// is the order to move, and carries its goal and direction in the commanded fields.
int OnPhalanx(Brain& brain, const OWStimulus& stimulus)
{
    OWElementActorHuman* enemy = Enemy(brain);
    if (Is(stimulus, Type::EventTimer)) {
        if (!ShieldIsUp(brain) && enemy != nullptr) {
            RaiseShield(brain, enemy);
            brain.LaunchTimer(kShieldFrames);
        } else if (!brain.ReconsiderPhalanx()) {
            if (enemy == nullptr) {
                brain.GetBattleOverview(0);
            } else {
                TurnTowards(brain, enemy);
                brain.mpSoldier->UpdateShield();
                brain.LaunchTimer(kShieldFrames);
            }
        }
        return 0;
    }
    if (!Is(stimulus, Type::CallInstruction))
        return 0;
    // The ordered direction is copied to a field of its own, as OnRunningToPhalanx needs it at the
    // end of the run and other orders use the commanded one too.
    brain.muwPhalanxDirection = brain.muwCommandedDirection;
    brain.mposAlert = brain.mpositionCommanded;
    Go(brain, Sub::AttackingRunningToPhalanx);
    brain.GoTo(brain.mposAlert, kRun, 1.0f);
    // Most shield bearers have no archer behind them.
    OWElementActorSoldier* archer = brain.mpArcherBehindMe;
    if (archer != nullptr) {
        const OWsubstate theirs = archer->GetMalignity().mSubstate;
        // An archer busy with his bow would stay behind while his cover walks off, so he is told.
        // An archer in another sub-state is left alone.
        if (theirs == Sub::AttackingBowShooting || theirs == Sub::AttackingBowLoading ||
            theirs == Sub::AttackingBowAiming)
            archer->GetBrain().Think(Type::CallCoordinate);
    }
    return 0;
}

OWElementActorHuman* NeighboursEnemy(OWElementActorHuman* neighbour)
{
    // The cast below is valid for soldiers only, so the test must stay in front of it.
    if (!IsSoldier(neighbour))
        return nullptr;
    return dynamic_cast<OWElementActorHuman*>(
        static_cast<OWElementActorSoldier*>(neighbour)->GetMalignity().mpEnemy);
}

// On arrival the soldier takes up the ordered direction; when that turn is done he picks his
// enemy, raises the shield and becomes part of the line.
int OnRunningToPhalanx(Brain& brain, const OWStimulus& stimulus)
{
    if (Is(stimulus, Type::EventReachpoint)) {
        brain.FaceTo(brain.muwPhalanxDirection, false);
        return 0;
    }
    if (!Is(stimulus, Type::EventDone))
        return 0;
    OWElementActorHuman* enemy = nullptr;
    // The line shares its enemy: the left neighbour's comes first, then the right one's. A left
    // neighbour who is a soldier but has no enemy also settles the matter, and the result is then
    // none. A soldier without such neighbours picks his own target.
    if (IsSoldier(brain.mpLeftCombatNeighbour))
        enemy = NeighboursEnemy(brain.mpLeftCombatNeighbour);
    else if (IsSoldier(brain.mpRightCombatNeighbour))
        enemy = NeighboursEnemy(brain.mpRightCombatNeighbour);
    else
        enemy = brain.GetNewPrimaryTarget(kAnyTarget);
    brain.mpEnemy = enemy;
    // With nobody to hold the shield against, taking a place in the line makes no sense, so the
    // battle decisions take over.
    if (enemy == nullptr) {
        brain.BattleDecisions();
        return 0;
    }
    Go(brain, Sub::AttackingPhalanx);
    RaiseShield(brain, enemy);
    brain.mpSoldier->Focus(enemy);
    brain.LaunchTimer(kShieldFrames);
    return 0;
}

// ---- Pride, towers, doors and riders.

int OnTooProud(Brain& brain, const OWStimulus& stimulus)
{
    OWElementActorHuman* enemy = Enemy(brain);
    switch (brain.mSubstate) {
    case Sub::AttackingTooProudToAttack:
        if (Is(stimulus, Type::EventTimer)) {
            brain.ReinitializeThemList();
            brain.SetEmoticon(OWemoticonType::None);
            Go(brain, Sub::AttackingTooProudToAttackOverview);
            // Fifteen times out of sixteen he waits 20 frames, otherwise he looks to both sides.
            // Both ways lead on in AttackingTooProudToAttackOverview: the timer decides directly,
            // the end of the look first sets a timer of 5 frames.
            if ((std::rand() & 15) != 0)
                brain.LaunchTimer(kProudFrames);
            else
                brain.LookSidewards(OWlookDirection::LeftThenRight);
        }
        return 0;
    case Sub::AttackingTooProudToAttackOverview:
        if (Is(stimulus, Type::EventDone)) {
            brain.mpSoldier->Focus(enemy);
            brain.LaunchTimer(kFocusFrames);
        } else if (Is(stimulus, Type::EventTimer)) {
            brain.BattleDecisions();
            // The remark belongs to the moment he gives up his pride, so it is spoken only if the
            // decision just made was to attack.
            if (IsAttack(brain.mSubstate))
                brain.Say(brain.mpSoldier->IsVIP() ? Remark(107) : Remark(56), 0);
        }
        return 0;
    case Sub::AttackingTooProudToAttackRetire:
        if (Is(stimulus, Type::EventReachpoint)) {
            Go(brain, Sub::AttackingTooProudToAttackRetireTurn);
            brain.Face(brain.mposAlert, -1, false);
        }
        return 0;
    // Shared by the turn after retiring, which ends with EventDone, and by the approach, which
    // ends with EventReachpoint. Both then fight on if the enemy is detected, and look about if
    // not.
    default: {
        const Type expected = brain.mSubstate == Sub::AttackingTooProudToAttackRetireTurn
                                  ? Type::EventDone
                                  : Type::EventReachpoint;
        if (!Is(stimulus, expected))
            return 0;
        if (enemy != nullptr && brain.mpSoldier->IsDetecting180Degrees(enemy))
            brain.BattleDecisions();
        else
            brain.GetBattleOverview(0);
        return 0;
    }
    }
}

// Runs through delay, leaving, turning and waiting in that order. The delay's timer starts the run
// to mposAlert, and the commanded direction is taken up on arrival.
int OnDoorFight(Brain& brain, const OWStimulus& stimulus)
{
    switch (brain.mSubstate) {
    case Sub::AttackingDoorFightDelay:
        if (Is(stimulus, Type::EventTimer)) {
            Go(brain, Sub::AttackingDoorFightLeaving);
            brain.GoTo(brain.mposAlert, kRun, 1.0f);
        }
        return 0;
    case Sub::AttackingDoorFightLeaving:
        if (Is(stimulus, Type::EventReachpoint)) {
            Go(brain, Sub::AttackingDoorFightTurning);
            brain.FaceTo(brain.muwCommandedDirection, false);
        }
        return 0;
    case Sub::AttackingDoorFightTurning:
        if (!Is(stimulus, Type::EventDone))
            return 0;
        // An enemy known by the end of the turn is fought at once. Without one the soldier stays
        // in place for 150 frames and then looks about anew.
        if (brain.mpEnemy != nullptr) {
            brain.BeginSwordfight();
        } else {
            Go(brain, Sub::AttackingDoorFightWaiting);
            brain.LaunchTimer(kDoorWaitFrames);
        }
        return 0;
    default:
        if (Is(stimulus, Type::EventTimer))
            brain.GetBattleOverview(0);
        return 0;
    }
}

// A charge goes round in a circle: approach, pass the enemy, gain distance, turn back, and
// RiderReattack starts the next one.
int OnRiderCharge(Brain& brain, const OWStimulus& stimulus)
{
    switch (brain.mSubstate) {
    case Sub::AttackingRiderChargingApproachingBlindly:
        if (Is(stimulus, Type::EventReachpoint)) {
            // A rider who charged without seeing anybody leaves the attacking state here and just
            // looks around.
            brain.SetState(OWaIState::Wondering, Sub::WonderingLooking1);
            brain.LaunchTimer(kBlindLookFrames);
        }
        return 0;
    case Sub::AttackingRiderChargingApproaching:
        if (Is(stimulus, Type::EventReachpoint)) {
            brain.GetBattleOverview(0);
        } else if (Is(stimulus, Type::EventGaloppLoopEnd) && !brain.MaybeMakeRiderAttack()) {
            Go(brain, Sub::AttackingRunningToEnemy);
            brain.ReconsiderEnemyApproach(true);
        }
        return 0;
    case Sub::AttackingRiderChargingPassing:
        if (Is(stimulus, Type::EventReachpoint)) {
            // Must come before the lines below. Without a goal the rider sends himself an arrival,
            // and that has to be handled by the new sub-state; in the old one it would lead
            // straight back here.
            Go(brain, Sub::AttackingRiderChargingGettingDistance);
            OWposition goal;
            if (brain.GetGoodRiderReattackGoal(goal))
                brain.GoTo(goal, kRun, 1.0f);
            else
                brain.Think(Type::EventReachpoint);
        }
        return 0;
    case Sub::AttackingRiderChargingGettingDistance:
        if (Is(stimulus, Type::EventReachpoint)) {
            brain.Face(brain.mposAlert, -1, false);
            Go(brain, Sub::AttackingRiderChargingReturning);
        }
        return 0;
    default:
        if (Is(stimulus, Type::EventDone))
            brain.RiderReattack();
        return 0;
    }
}

// Whether the sub-state expects the stimulus at all.
bool Expects(OWsubstate substate, Type type)
{
    // Has to agree with what the handlers in OnWithEnemy react to. A stimulus missing here never
    // reaches its handler, and one too many could make a soldier without an enemy look about for
    // no reason.
    switch (substate) {
    case Sub::AttackingReactiontimeTurning: return type == Type::EventDone || type == Type::EventTimer;
    case Sub::AttackingRunningToLadder: return type == Type::EventReachpoint || type == Type::EventTimer;
    case Sub::AttackingApproachingSleepingEnemy:
        return type == Type::EventReachpoint || type == Type::EventDone;
    case Sub::AttackingAdvancingWithShield: return type == Type::EventDone || type == Type::EventTimer;
    case Sub::AttackingApproachingNewEnemy: return type == Type::EventReachpoint;
    default: return type == Type::EventTimer;
    }
}

// The rows that go on with their enemy; one lost meanwhile makes the soldier look about anew.
int OnWithEnemy(Brain& brain, const OWStimulus& stimulus)
{
    // Comes before the enemy test on purpose: a stimulus the sub-state does not wait for must not
    // break it off, even if the enemy is gone.
    if (!Expects(brain.mSubstate, stimulus.mType))
        return 0;
    OWElementActorHuman* enemy = Enemy(brain);
    if (enemy == nullptr) {
        brain.GetBattleOverview(0);
        return 0;
    }
    switch (brain.mSubstate) {
    case Sub::AttackingReactiontimeTurning: return OnReactiontimeTurning(brain, stimulus, enemy);
    case Sub::AttackingApproachToObserve: return OnApproachToObserve(brain, stimulus, enemy);
    case Sub::AttackingApproachingNewEnemy: return OnApproachingNewEnemy(brain, stimulus, enemy);
    case Sub::AttackingApproachingSleepingEnemy: return OnApproachingSleepingEnemy(brain, stimulus, enemy);
    case Sub::AttackingBowAiming: return OnBowAiming(brain, stimulus, enemy);
    case Sub::AttackingAdvancingWithShield: return OnAdvancingWithShield(brain, stimulus, enemy);
    case Sub::AttackingRunningToLadder:
    case Sub::AttackingWaitingAtLadder: return OnLadder(brain, stimulus, enemy);
    default: return OnWaitingForUnreachableEnemy(brain, stimulus, enemy);
    }
}

// The approach rows and the timers of the ladder run and the shield advance hand the fight back to
// their decider, which finds the opponents at hand itself. Answers whether the stimulus was one of them.
bool OnWithoutEnemy(Brain& brain, const OWStimulus& stimulus)
{
    // For the three approach rows the answer is true whatever the stimulus, so one they do not use
    // ends here. The ladder run and the shield advance answer true for their timers alone and let
    // the rest go on to OnWithEnemy.
    switch (brain.mSubstate) {
    case Sub::AttackingRunningToEnemy:
    case Sub::AttackingWalkingToEnemy:
    case Sub::AttackingChargingEnemy:
        if (Is(stimulus, Type::EventReachpoint))
            brain.ReconsiderEnemyApproach(true);
        else if (Is(stimulus, Type::EventTimer))
            brain.ReconsiderEnemyApproach(false);
        return true;
    case Sub::AttackingRunningToLadder:
        if (!Is(stimulus, Type::EventTimer))
            return false;
        brain.ReconsiderEnemyApproach(false);
        return true;
    case Sub::AttackingAdvancingWithShield:
        if (!Is(stimulus, Type::EventTimer))
            return false;
        // If the protection is not renewed, the fight is looked at afresh.
        if (!brain.RefreshArrowProtection(false))
            brain.GetBattleOverview(1);
        return true;
    default: return false;
    }
}

}   // namespace

// Sends a stimulus to the row of the current sub-state. One that the row does not wait for changes
// nothing, and the answer is 0 on every path.
int OWArtificialMalignity::ThinkExpectedAttacking(OWStimulus& stimulus)
{
    const bool timer = Is(stimulus, Type::EventTimer);
    const bool done = Is(stimulus, Type::EventDone);
    const bool reached = Is(stimulus, Type::EventReachpoint);
    // Must stay ahead of NeedsEnemy, which also lists the ladder run and the shield advance. The
    // other way round, their timers would go to OnWithEnemy: with the enemy gone they would give a
    // general overview, and with him there the handlers would ignore them.
    if (OnWithoutEnemy(*this, stimulus))
        return 0;
    if (NeedsEnemy(mSubstate))
        return OnWithEnemy(*this, stimulus);
    switch (mSubstate) {
    case Sub::AttackingReactiontime: return OnReactiontime(*this, stimulus);
    case Sub::AttackingReactiontimeBending:
        if (done)
            BattleDecisions();
        return 0;
    case Sub::AttackingOverviewLookRight:
        // The last part of a look to both sides: the left look leads into this one, and after it a
        // short timer passes before the decision.
        if (done)
            LaunchTimer(kRecheckFrames);
        else if (timer)
            BattleDecisions();
        return 0;
    case Sub::AttackingReactiontimeRunning:
        if (reached || timer) {
            // He is still running when the timer ends, so the run is stopped before the decision
            // gives him something new to do.
            StopAll();
            BattleDecisions();
        }
        return 0;
    case Sub::AttackingOverviewLookLeft:
        if (done) {
            Go(*this, Sub::AttackingOverviewLookRight);
            LookSidewards(OWlookDirection::Right);
        }
        return 0;
    case Sub::AttackingReserved250: return OnWaitingForUnreachableEnemy(*this, stimulus, nullptr);
    case Sub::AttackingSwordfight: return OnSwordfight(*this, stimulus);
    case Sub::AttackingSwordfightSpecialStrike:
        if (done || timer)
            BackToSwordfight(*this);
        return 0;
    case Sub::AttackingSwordfightParade:
        if (timer) {
            // The parry may have ended by itself before the timer; the stop command is given only
            // while it lasts.
            if (mpSoldier->GetActionState() == OWactionState::Parrying)
                Plain(OWcommand::StopParry, mpSoldier);
            BackToSwordfight(*this);
        }
        return 0;
    case Sub::AttackingSwordfightStepBack:
        if (reached)
            BackToSwordfight(*this);
        return 0;
    case Sub::AttackingMovingAroundOldEnemy:
        // Arriving beside the old enemy resumes the fight and reconsiders it at once. Otherwise
        // the timer leads to leaving the swordfight.
        if (reached) {
            BackToSwordfight(*this);
            ReconsiderSwordfight(false);
            return 0;
        }
        return OnQuittingSwordfight(*this, stimulus);
    case Sub::AttackingQuittingSwordfight: return OnQuittingSwordfight(*this, stimulus);
    case Sub::AttackingReserve: return OnReserve(*this, stimulus);
    case Sub::AttackingReserveOverview:
    case Sub::AttackingLastReserve:
        if (timer)
            BattleDecisions();
        return 0;
    case Sub::AttackingTowerGuardObserve:
        if (timer)
            GetBattleOverview(0);
        return 0;
    case Sub::AttackingObserve:
        if (timer)
            ReconsiderSwordfightObservation();
        return 0;
    case Sub::AttackingObserveAndMove:
        if (reached)
            ReconsiderSwordfightObservation();
        return 0;
    case Sub::AttackingReturnToOtherPcAfterMenacing:
        if (done)
            BeginSwordfight();
        return 0;
    case Sub::AttackingKillingSleepingEnemy:
        if (done) {
            // Reached when the finishing blow ordered by OnApproachingSleepingEnemy is over.
            Say(Remark(10), 0);
            GetBattleOverview(0);
        }
        return 0;
    case Sub::AttackingBowShooting:
    case Sub::AttackingBowLoading:
    case Sub::AttackingBowObserving:
    case Sub::AttackingBowObservingLoading:
    case Sub::AttackingArcherRunOnShootingPath:
    case Sub::AttackingArcherRunOnShootingPathFinalSprint:
    case Sub::AttackingArcherRunOnShootingPathTurn: return OnArchery(*this, stimulus);
    case Sub::AttackingArcherRetireFromCombat:
    case Sub::AttackingArcherRetireFromCombatTurn: return OnArcherRetire(*this, stimulus);
    case Sub::AttackingArcherWaitOnBendPoint:
    case Sub::AttackingArcherWaitOnAcheryPath:
    case Sub::AttackingArcherWaitOnAcheryPathBending:
        if (timer)
            ReturnToDuty(0);
        return 0;
    case Sub::AttackingProtectingWithShield: return OnProtectingWithShield(*this, stimulus);
    case Sub::AttackingBowRunningBehindShieldBearer: return OnRunningBehindShieldBearer(*this, stimulus);
    case Sub::AttackingPhalanx: return OnPhalanx(*this, stimulus);
    case Sub::AttackingRunningToPhalanx: return OnRunningToPhalanx(*this, stimulus);
    case Sub::AttackingOfficerGivingOrders:
        if (done) {
            Go(*this, Sub::AttackingOfficerGivingOrdersWaiting);
            // Set when the gesture is finished, not when it begins, so orders broken off halfway
            // do not count as given.
            mbBattleAlertGiven = true;
            LaunchTimer(kOrdersFrames);
        }
        return 0;
    case Sub::AttackingOfficerGivingOrdersWaiting:
        if (timer) {
            ReinitializeThemList();
            // The list was rebuilt just before, so the officer fights whoever is there now. If
            // nobody is, he searches around the alert position instead.
            if (mlistThem.Size() != 0)
                BattleDecisions();
            else
                SeekArea(mposAlert, kWideRadius, kOrdersSearchFlags, kNoDirection);
        }
        return 0;
    case Sub::AttackingTooProudToAttack:
    case Sub::AttackingTooProudToAttackOverview:
    case Sub::AttackingTooProudToAttackRetire:
    case Sub::AttackingTooProudToAttackRetireTurn:
    case Sub::AttackingTooProudToAttackApproach: return OnTooProud(*this, stimulus);
    case Sub::AttackingTowerGuardAlert:
        if (done) {
            // The alert goes out before the decisions, which may lead the guard into another
            // sub-state.
            TowerGuardCallAlert(mposAlert);
            BattleDecisions();
        }
        return 0;
    case Sub::AttackingDoorFightDelay:
    case Sub::AttackingDoorFightLeaving:
    case Sub::AttackingDoorFightTurning:
    case Sub::AttackingDoorFightWaiting: return OnDoorFight(*this, stimulus);
    case Sub::AttackingRiderChargingApproachingBlindly:
    case Sub::AttackingRiderChargingApproaching:
    case Sub::AttackingRiderChargingPassing:
    case Sub::AttackingRiderChargingGettingDistance:
    case Sub::AttackingRiderChargingReturning: return OnRiderCharge(*this, stimulus);
    case Sub::AttackingDummyBehaviour:
        // Turns on by three sixteenths of a circle whenever the last turn is done; the remainder
        // keeps the direction within 0 to 15, so 14 becomes 17 % 16 = 1.
        if (done)
            FaceTo(static_cast<uint16_t>((mpSoldier->mSprite.muwDirection + 3) % 16), false);
        return 0;
    default: return 0;   // hit, standing up, hitting, correcting the bow's position: nothing is expected
    }
}

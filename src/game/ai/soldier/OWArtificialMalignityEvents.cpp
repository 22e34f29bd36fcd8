// What befalls a soldier that he neither expects nor takes for an alarm: an enemy lost from view, a
// place he cannot reach, a comrade or a missing soldier seen, waking up, the calls of comrades and
// officers, brawls, the end of a script's hold and the news of a swordfight.
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/ai/soldier/OWMalignityToolbox.h"
#include "game/elements/OWElementObject.h"
#include "game/navigation/OWHikingGuide.h"
#include "game/sight/OWDetectable.h"

#include <cstdlib>
#include <initializer_list>

namespace {

using Sub = OWsubstate;
using State = OWaIState;
using Type = OWstimulusType;
using Brain = OWArtificialMalignity;
using OWBrainToolbox::IsCivilian;
using OWBrainToolbox::IsSoldier;
using OWBrainToolbox::SoldierRank;
using OWMalignityToolbox::Between;
using OWMalignityToolbox::HumanOf;
using OWMalignityToolbox::IsFencing;
using OWMalignityToolbox::Number;
using OWMalignityToolbox::OneOf;

// Scales the x component of the vector to the focus point in OnOutOfView before it is compared
// with his facing.
constexpr float kViewVerticalScale = 0.57357645f;
constexpr uint16_t kSearchRadius = 300;
constexpr uint16_t kLostEnemySearchFlags = 258;
constexpr uint16_t kSeekingFlags = 0;
constexpr uint16_t kOfficerDistance = 70;
// Timer started when he accepts a call. SeekingGroupCalledByOfficer, for one, does nothing until
// that EventTimer arrives, so without the launch he would stay where he was halted.
constexpr uint16_t kCalledFrames = 20;
constexpr uint16_t kTransientFrames = 20;
constexpr uint16_t kTellWhenSaidLast = 0x1000;
constexpr uint16_t kGoBackJob = 0x10;
constexpr OWremark kRemarkHalt = static_cast<OWremark>(4);
constexpr OWremark kRemarkSire = static_cast<OWremark>(12);
constexpr OWremark kRemarkCharlyBack = static_cast<OWremark>(23);
constexpr OWremark kRemarkBrawl = static_cast<OWremark>(57);
constexpr OWremark kRemarkInjured = static_cast<OWremark>(8);
constexpr OWremark kRemarkGoodStrike = static_cast<OWremark>(7);
constexpr OWremark kRemarkVipGoodStrike = static_cast<OWremark>(111);
constexpr OWremark kRemarkLethalStrike = static_cast<OWremark>(10);
constexpr OWremark kRemarkVipLethalStrike = static_cast<OWremark>(113);

// The cast is unchecked, so it runs only after IsNPC has accepted the element. Callers get null
// for anything else and must test for it.
OWElementActorNPC* NPCOf(OWElement* element)
{
    return OWBrainToolbox::IsNPC(element) ? static_cast<OWElementActorNPC*>(element) : nullptr;
}

void Overview(Brain& brain)
{
    brain.GetBattleOverview(0);
}

// Searches round the place where he stands now, with no preferred direction. It serves the cases
// that have no forecast to follow.
void SeekAroundMe(Brain& brain)
{
    brain.SeekArea(brain.Position(brain.mpSoldier, true), kSearchRadius, kSeekingFlags, Brain::kNoDirection);
}

// The enemy went out of sight: forecast where he goes, and fight on, search or look about.
void LoseEnemy(Brain& brain, OWElementActorHuman* enemy)
{
    OWElementActorSoldier& soldier = *brain.mpSoldier;
    // Without a human in the stimulus there is nothing to forecast from, so the enemy list is
    // renewed and he goes on as before.
    if (!enemy) {
        brain.ReinitializeThemList();
        return;
    }
    // The forecast fills mposAlert and muwLostEnemyDirection, which the search below reads, so it
    // has to come first. Both are overwritten even when other enemies are left to fight.
    enemy->ForecastDestinationForIA(brain.mposAlert, brain.muwLostEnemyDirection);
    brain.mpLostEnemy = enemy;
    brain.mbLostEnemyForecast = true;
    brain.ReinitializeThemList();
    // The size means something only after the list has been renewed. With one enemy lost and
    // another left he leaves here, and neither the swordfight nor his focus is given up.
    if (brain.mlistThem.Size() != 0)
        return;
    if (soldier.mlistOpponents.Size() != 0)
        brain.EndSwordfight();
    soldier.Focus(static_cast<OWElement*>(nullptr));
    // The chase needs an enemy accepted by IsPC and a yes from AnswerQuestion. The order of the &&
    // means the question is not put for other enemies.
    if (OWBrainToolbox::IsPC(enemy) && brain.AnswerQuestion(OWquestion::JoinsCombat, false)) {
        brain.Say(kRemarkHalt, 0);
        brain.SeekArea(brain.mposAlert, kSearchRadius, kLostEnemySearchFlags, brain.muwLostEnemyDirection);
        return;
    }
    // The vector runs from him to the enemy, so he looks towards the enemy's present place, not
    // the forecast one. Current and wanted direction get the same sector, which leaves no turn to
    // play before the overview.
    const uint16_t toward = OWBrainToolbox::ViewSector(brain.Point(enemy) - brain.Point(&soldier));
    soldier.mSprite.muwDirection = toward;
    soldier.mSprite.muwWantedDirection = toward;
    Overview(brain);
}

int OnOutOfView(Brain& brain, const OWStimulus& stimulus)
{
    // Below, the sub-state is sorted into a step, and steps 1 to 4 fall through in order unless a
    // test returns. In sub-state 178, with the enemy not below him, he passes the tests of steps 2
    // and 3 before step 4 calls LoseEnemy.
    if (brain.mState != State::Attacking)
        return 0;
    OWElementActorSoldier& soldier = *brain.mpSoldier;
    OWElementActorHuman* enemy = HumanOf(stimulus);
    const Sub substate = brain.mSubstate;
    // Step 7 stands for sub-states not listed below. No block tests for it, so such a soldier only
    // has his enemy list renewed at the end.
    int step = 7;
    if (Between(substate, 176, 180))
        step = 1;
    else if (Between(substate, 155, 157) || IsFencing(substate))
        step = 2;
    else if (OneOf(substate, {154, 166, 184}))
        step = 3;
    else if (OneOf(substate, {153, 163, 164, 167, 168, 171, 183, 187, 191, 195, 249}))
        step = 4;
    else if (Number(substate) == 251)
        step = 5;
    else if (OneOf(substate, {193, 194, 212}))
        return 0;

    if (step == 1) {
        // An enemy below him is out of view without being gone, so no search starts. This is the
        // one path of the method that answers 1.
        if (brain.mbEnemyIsBelowMe) {
            brain.ReinitializeThemList();
            return 1;
        }
        step = 2;
    }
    // If the stimulus concerns his current enemy and all-round detection still finds that enemy,
    // nothing is lost and the stimulus is dropped. Another enemy, or none, goes on to step 3.
    if (step == 2) {
        if (enemy && enemy == brain.mpEnemy && soldier.IsDetecting360Degrees(enemy))
            return 0;
        step = 3;
    }
    if (step == 3) {
        ZEGeoVector2D toFocus = soldier.mViewParameters.mFocusPoint - soldier.mSprite.mpointMapPosition;
        toFocus.x *= kViewVerticalScale;
        const ZEGeoVector2D facing =
            OWBrainToolbox::SectorVector(soldier.mSprite.muwDirection, kZEGeoNoVerticalScale);
        // A negative dot product means that the focus point lies behind the way he faces, and he
        // then keeps his enemy. Zero or more, to the side or in front, goes on to step 4.
        if (facing * toFocus < 0.0f)
            return 0;
        step = 4;
    }
    if (step == 4) {
        LoseEnemy(brain, enemy);
        return 0;
    }
    brain.ReinitializeThemList();
    // Sub-state 251 chooses only after the list has been renewed: enemies left call for a battle
    // overview, an empty list for a search round himself.
    if (step == 5) {
        if (brain.mlistThem.Size() != 0)
            Overview(brain);
        else
            SeekAroundMe(brain);
    }
    return 0;
}

int OnCouldntReachPoint(Brain& brain, OWStimulus& stimulus)
{
    // After a failed walk he needs another step to go on with, since he never arrived. Sub-state
    // 73 moves to the next search point, 110 tries other bodies before searching round himself,
    // and 224 hands the stimulus to the common handling.
    switch (Number(brain.mSubstate)) {
    case 73: brain.SeekNextPoint(); break;
    case 110:
        if (!brain.ExamineOtherBodies())
            SeekAroundMe(brain);
        break;
    // Listed to keep 167 away from the emergency routine: here a failed walk changes nothing.
    case 167: break;
    case 224: brain.ThinkExpectedEventCommonStuff(stimulus); break;
    default: brain.CouldntReachpointEmergencyRoutine(); break;
    }
    return 0;
}

int OnSeesSoldier(Brain& brain, const OWStimulus& stimulus)
{
    // Both the state and the sub-state must fit, because the range from 115 to 121 counts only
    // while he is seeking. What follows depends on his own rank, not on that of the soldier he
    // sees.
    const bool seeking = brain.mState == State::Seeking && Between(brain.mSubstate, 115, 121);
    if ((brain.mState != State::Default && !seeking) || !IsSoldier(stimulus.minfo.mpElement))
        return 0;
    auto* seen = static_cast<OWElementActorSoldier*>(stimulus.minfo.mpElement);
    switch (SoldierRank(brain.mpSoldier)) {
    case OWProfileRank::Soldier:
        brain.mpCounterpart = seen;
        // The call goes straight to the other's brain, and the return value is the answer:
        // OnCallAlert gives 1 when he takes it. Only then does the observer run to him; on 0 he
        // goes back to duty.
        if (seen->GetBrain().Think(Type::CallAlert, brain.mpSoldier) != 0) {
            brain.SetState(State::Seeking, Sub::SeekingRunningToOfficerSeen);
            brain.Say(kRemarkSire, kTellWhenSaidLast);
            OWposition where;
            uint16_t direction = 0;
            // The forecast fills both variables, but only the place is used, since GoNear takes no
            // direction.
            seen->ForecastDestinationForIA(where, direction);
            brain.GoNear(where, kOfficerDistance, 1);
            brain.LaunchTimer(kCalledFrames);
        } else {
            brain.ReturnToDuty(0);
        }
        break;
    case OWProfileRank::Officer:
        brain.mpCounterpart = seen;
        if (brain.CanCallThisSoldier(seen)) {
            brain.Face(seen, false);
            brain.SetState(State::Seeking, Sub::SeekingOfficerCallSoldier);
            auto& soldiers =
                brain.mpSoldier->marrayDetectables[static_cast<size_t>(OWdetectableType::Soldier)];
            // The array holds owning pointers, so the records are deleted while it can still be
            // walked. Calling Destroy first would lose the pointers and leak the records.
            for (OWDetectable* record : soldiers)
                delete record;
            soldiers.Destroy();
        }
        break;
    default: break;
    }
    return 0;
}

int OnFitAgain(Brain& brain)
{
    if (brain.mSubstate != Sub::SleepingUnconscious)
        return 0;
    // Detectables are restored and the others informed for both outcomes. After that a brawl
    // victim goes straight to duty, while anyone else passes through SleepingAwakening and its
    // timer of 100.
    brain.RestoreDetectableObjects();
    brain.mpSoldier->InformEveryoneOnMyResurrection();
    if (brain.mbBrawlVictim) {
        // Both flags are cleared together, so that if he is knocked out later for another reason
        // he wakes by the slower way below.
        brain.mbBrawlVictim = false;
        brain.mbBrawlVictimHandled = false;
        brain.ReturnToDuty(0);
        return 0;
    }
    brain.SetState(State::Sleeping, Sub::SleepingAwakening);
    brain.LaunchTimer(100);
    brain.mpSoldier->SetViewStatus(OWviewStatus::Normal);
    return 0;
}

int OnObjectAway(Brain& brain, const OWStimulus& stimulus)
{
    // The cast gives null for an empty stimulus and for an element that is not an OWElementObject.
    // Both count as no money, so he returns to duty.
    auto* object = dynamic_cast<OWElementObject*>(stimulus.minfo.mpElement);
    const bool money = object && (object->GetObjectType() == OWobjectType::Purse ||
                                  object->GetObjectType() == OWobjectType::Coin);
    if (money)
        brain.StolenMoneyStandardProcedure(object, NPCOf(stimulus.minfo.mpSecondElement));
    else
        brain.ReturnToDuty(0);
    return 0;
}

int OnAfterScriptGoOn(Brain& brain)
{
    // Replays the queued stimuli, oldest first. The locks are tested again before each one,
    // because handling a stimulus may lock him anew; the rest then stays queued and he does not
    // walk on.
    while (brain.mlistQueuedStimuli.Size() != 0) {
        if (brain.mubNonScriptLocks != 0 || brain.mbScriptLocked)
            return 0;
        // Copied and taken off the queue before Think runs, so a Think that changes the queue
        // cannot disturb the entry being handled.
        const OWStimulus oldest = brain.mlistQueuedStimuli.Get(0);
        brain.mlistQueuedStimuli.DeleteFirst();
        // An entry of this same type is thrown away, since Think would lead it back into this
        // method and nest the loop.
        if (oldest.mType != Type::EventAfterScriptGoOn)
            brain.Think(oldest);
    }
    // A replayed stimulus may have moved him to another state. That reaction stands, and his
    // routine is not resumed over it.
    if (brain.mState != State::Default)
        return 0;
    if (OWBrainToolbox::WaypointCount(brain.mpathPatrol) != 0) {
        // The path is advanced first, so CurrentWaypoint below yields the waypoint after the one
        // that was current.
        ++brain.mpathPatrol;
        brain.SetState(State::Default, Sub::DefaultEnroute);
        brain.GoTo(OWBrainToolbox::CurrentWaypoint(brain.mpathPatrol), brain.muwPathWalkingFlags);
    } else {
        brain.ReturnToDuty(0);
    }
    return 0;
}

int OnQuitSwordfight(Brain& brain)
{
    if (!IsFencing(brain.mSubstate))
        return 0;
    // FellhandForestCassos is asked only where IsFellhandForest holds. If it returns true, the
    // sub-state is left as that call set it; otherwise both neighbour links are cleared and a
    // timer of 3 leads on.
    if (brain.IsFellhandForest() && brain.FellhandForestCassos())
        return 0;
    brain.SetState(State::Attacking, Sub::AttackingQuittingSwordfight);
    brain.mpSoldier->UpdateLeftCombatNeighbour(nullptr);
    brain.mpSoldier->UpdateRightCombatNeighbour(nullptr);
    brain.LaunchTimer(3);
    return 0;
}

void LookAgain(Brain& brain)
{
    // Common end of the wasp and net events. The caller deals with his sight first, and the timer
    // of 30 carries on from WonderingLooking1.
    brain.SetEmoticon(OWemoticonType::Suspicious);
    brain.mpSoldier->BlinkEnemy(nullptr);
    brain.SetState(State::Wondering, Sub::WonderingLooking1);
    brain.LaunchTimer(30);
}

int OnSeesBeggar(Brain& brain, const OWStimulus& stimulus)
{
    OWElementActorHuman* beggar = HumanOf(stimulus);
    if (!beggar || !Between(brain.mSubstate, 73, 81))
        return 0;
    // Humans and positions are parallel lists, where entry n of one belongs to entry n of the
    // other, so they must be extended together. The beggar he is already after is not added.
    if (beggar != brain.mpSoughtHuman) {
        brain.mlistSoughtHumans.InsertLast(beggar);
        brain.mlistSoughtPositions.InsertLast(brain.Position(beggar, true));
    }
    // Removed for all NPCs, not just for him, and also when this was the beggar he sought, so one
    // soldier's find settles it for the rest.
    OWElementActorNPC::DeleteDetectableForAllNPC(beggar, OWdetectableType::Beggar);
    return 0;
}

int OnSeesBrawl(Brain& brain, const OWStimulus& stimulus)
{
    if (brain.mState != State::Default || !stimulus.minfo.mpElement)
        return 0;
    brain.StopAll();
    brain.Say(kRemarkBrawl, 0);
    // OnSendCharlyToOfficer reads the same member as the comrade it sends off, so whom it holds
    // depends on the sub-state.
    brain.mpBrawlOpponent = stimulus.minfo.mpElement;
    brain.Face(stimulus.minfo.mpElement, false);
    brain.SetEmoticon(OWemoticonType::Suspicious);
    if (brain.mubBloodAlcohol == 0)
        brain.SetState(State::Wondering, Sub::WonderingOfficerSeeingBrawl);
    else
        brain.SetState(State::Wondering, Sub::WonderingBrawlReactiontime);
    brain.LaunchTimer(30);
    return 0;
}

// Halts, faces the caller and waits for what he says.
int Called(Brain& brain, OWElement* caller, Sub substate, OWemoticonType emoticon)
{
    // Tested before the first change, so a refusal leaves his movement and sub-state alone.
    if (!caller)
        return 0;
    brain.mpSoldier->Halt();
    brain.Face(caller, false);
    brain.SetState(State::Seeking, substate);
    brain.LaunchTimer(kCalledFrames);
    brain.SetTransientEmoticon(emoticon, kTransientFrames);
    return 1;
}

int OnCallAlert(Brain& brain, const OWStimulus& stimulus)
{
    OWElement* caller = stimulus.minfo.mpElement;
    // Later steps of the exchange, such as OnGroupCalledByOfficer, find the caller through
    // mpCounterpart.
    brain.mpCounterpart = caller;
    if (IsCivilian(caller))
        return brain.mState == State::Default
                   ? Called(brain, caller, Sub::SeekingWaitForAlertingCivilian, OWemoticonType::Suspicious)
                   : 0;
    switch (SoldierRank(brain.mpSoldier)) {
    case OWProfileRank::Soldier: {
        // The state is tested before AnswerQuestion, so the question is put only to a soldier who
        // could take the call at all.
        const bool free = brain.mState == State::Default || brain.mState == State::Wondering ||
                          (brain.mState == State::Seeking && Between(brain.mSubstate, 95, 98));
        if (!free || !brain.AnswerQuestion(OWquestion::TakesNewStimulus, false) || !caller)
            return 0;
        brain.mpSoldier->Halt();
        brain.muwCurrentTaskPriority = brain.muwNewTaskPriority;
        // With the flag false, OnGroupCalledByOfficer heads for mpCounterpart. A true left from an
        // earlier order would send him to an old mpositionCommanded.
        brain.mbCommandedFlag = false;
        brain.mbBattleAlertGiven = true;
        brain.mpositionGoBack = brain.Position(caller, true);
        brain.Face(brain.mpositionGoBack, -1, false);
        brain.SetState(State::Seeking, Sub::SeekingGroupCalledByOfficer);
        brain.LaunchTimer(kCalledFrames);
        brain.SetTransientEmoticon(OWemoticonType::Suspicious, kTransientFrames);
        return 1;
    }
    case OWProfileRank::Officer: {
        const bool free = brain.mState == State::Default ||
                          (brain.mState == State::Seeking && OneOf(brain.mSubstate, {88, 105}));
        if (!free)
            return 0;
        brain.mbBattleAlertGiven = true;
        return Called(brain, caller, Sub::SeekingOfficerWaitForAlertingSoldier, OWemoticonType::Suspicious);
    }
    default: return 0;
    }
}

int OnCallCombatAlert(Brain& brain, OWStimulus& stimulus)
{
    if (SoldierRank(brain.mpSoldier) != OWProfileRank::Soldier)
        return 0;
    // This relies on the order of OWaIState: Default, Seeking and whatever is declared between
    // them are accepted, so moving or inserting a state changes who answers. A soldier already
    // attacking answers 1 and changes nothing.
    if (brain.mState >= State::Default && brain.mState <= State::Seeking) {
        brain.CallCombatAlertStandardProcedure(stimulus.minfo.mPosition);
        return 1;
    }
    return brain.mState == State::Attacking ? 1 : 0;
}

int OnCallHey(Brain& brain, const OWStimulus& stimulus)
{
    OWElement* caller = stimulus.minfo.mpElement;
    brain.mpCounterpart = caller;
    const bool free = brain.mState == State::Default || brain.mState == State::Wondering ||
                      (brain.mState == State::Seeking && OneOf(brain.mSubstate, {71, 109, 121, 122}));
    if (!caller || IsCivilian(caller) || SoldierRank(brain.mpSoldier) != OWProfileRank::Soldier || !free)
        return 0;
    if (!brain.AnswerQuestion(OWquestion::TakesNewStimulus, false))
        return 0;
    // Done only once the call is accepted, since a refused one must leave the priority of the
    // running task as it was.
    brain.muwCurrentTaskPriority = brain.muwNewTaskPriority;
    brain.StopAll();
    brain.Face(caller, false);
    brain.SetState(State::Seeking, Sub::SeekingSoldierCalledByOfficer);
    brain.LaunchTimer(kCalledFrames);
    brain.SetTransientEmoticon(OWemoticonType::Suspicious, kTransientFrames);
    return 1;
}

int OnCallGoToOfficer(Brain& brain, const OWStimulus& stimulus)
{
    // SleepingAwakening is let through as well, so a soldier who is just waking can be sent off.
    if (brain.mState != State::Default && brain.mSubstate != Sub::SleepingAwakening)
        return 0;
    // The element is the officer he has to walk to, not the soldier who speaks to him;
    // OnSendCharlyToOfficer passes it that way.
    brain.mpCounterpart = stimulus.minfo.mpElement;
    brain.SetState(State::Seeking, Sub::SeekingCharlySentToOfficer);
    brain.SetEmoticon(OWemoticonType::None);
    brain.LaunchTimer(30);
    brain.mbSentToOfficer = true;
    return 1;
}

int OnCallOfficerIAmBack(Brain& brain, const OWStimulus& stimulus)
{
    brain.mpCounterpart = stimulus.minfo.mpElement;
    // If he is already waiting for this comrade he agrees at once, so a second call neither
    // restarts the wait nor repeats the remark.
    if (brain.mSubstate == Sub::SeekingOfficerWaitForCharly)
        return 1;
    const bool free = brain.mState == State::Default ||
                      (brain.mState == State::Seeking && OneOf(brain.mSubstate, {88, 105}));
    OWElement* charly = stimulus.minfo.mpElement;
    if (!free || !charly)
        return 0;
    brain.mpSoldier->Halt();
    brain.Face(charly, false);
    brain.SetState(State::Seeking, Sub::SeekingOfficerWaitForCharly);
    brain.Say(kRemarkCharlyBack, 0);
    brain.LaunchTimer(kCalledFrames);
    brain.SetTransientEmoticon(OWemoticonType::Alarmed, kTransientFrames);
    return 1;
}

int OnCallCharlyIsBack(Brain& brain, const OWStimulus& stimulus)
{
    const bool searching = Between(brain.mSubstate, 73, 81) || OneOf(brain.mSubstate, {94, 95}) ||
                           Between(brain.mSubstate, 108, 111);
    // Outside the search sub-states there is nothing to break off, so only the checkpoint comrade
    // is cleared.
    if (!searching) {
        brain.SetCheckpointCharly(nullptr);
        return 0;
    }
    OWElementActorNPC* charly = NPCOf(stimulus.minfo.mpElement);
    // The search ends only for the comrade named in his report; the return of another leaves it
    // running.
    if (!charly || charly != brain.mreport.mpConcernedNPC)
        return 0;
    brain.SetCheckpointCharly(nullptr);
    brain.Face(charly, false);
    brain.SetEmoticon(OWemoticonType::None);
    // Clears this one bit and keeps the others: pending jobs of 0x13 become 0x03.
    brain.muwPendingJobs = static_cast<uint16_t>(brain.muwPendingJobs & ~kGoBackJob);
    brain.SetState(State::Seeking, Sub::SeekingLookingResurrectedCharly);
    // The condition groups as (dead or unconscious) ? 200 : 20, so he looks ten times as long at a
    // comrade who cannot get up.
    brain.LaunchTimer(charly->IsDead() || charly->mbUnconscious ? 200 : 20);
    return 0;
}

int OnCallFinishBrawl(Brain& brain, const OWStimulus& stimulus)
{
    if (!Between(brain.mSubstate, 41, 52) || !stimulus.minfo.mpElement)
        return 0;
    brain.StopAll();
    brain.Face(stimulus.minfo.mpElement, false);
    brain.SetEmoticon(OWemoticonType::None);
    brain.mpCounterpart = stimulus.minfo.mpElement;
    brain.ForgetAllNearbyCoins();
    brain.SetState(State::Wondering, Sub::WonderingSoldierLookingOfficerWhoFinishedBrawl);
    // The remainder is 0 to 31, so the wait lasts 300 to 331 and soldiers from one brawl need not
    // turn away together.
    brain.LaunchTimer(300 + static_cast<uint32_t>(std::rand() % 32));
    return 0;
}

int OnAfterCombatInjury(Brain& brain)
{
    if (!IsFencing(brain.mSubstate))
        return 0;
    brain.StopAll();
    brain.ReconsiderSwordfight(false);
    // ReconsiderSwordfight may have changed the sub-state, so it is read again, and he complains
    // only if he is still in the swordfight.
    if (brain.mSubstate == Sub::AttackingSwordfight)
        brain.Say(kRemarkInjured, 0);
    return 0;
}

int OnStrikeNews(Brain& brain, OWremark vip, OWremark other)
{
    if (brain.mSubstate == Sub::AttackingSwordfightSpecialStrike)
        brain.Say(brain.mpSoldier->IsVIP() ? vip : other, 0);
    return 0;
}

}   // namespace

int OWArtificialMalignity::ThinkUnexpectedEvent(OWStimulus& stimulus)
{
    // For a call the result is the answer to its sender: OnSeesSoldier and OnCharlyGoToOfficer
    // give up on 0. A new call handler must therefore return nonzero only if the soldier really
    // takes the call.
    switch (stimulus.mType) {
    case Type::EventOutofview: return OnOutOfView(*this, stimulus);
    case Type::EventCouldntReachpoint: return OnCouldntReachPoint(*this, stimulus);
    case Type::EventImpossible:
        // An impossible action otherwise counts as a finished one: EventDone is fed back, so a
        // sub-state that waits for it moves on. In this sub-state he surveys the battle anew
        // instead.
        if (mSubstate == Sub::AttackingKillingSleepingEnemy)
            Overview(*this);
        else
            Think(Type::EventDone);
        return 0;
    case Type::EventSeesSoldier: return OnSeesSoldier(*this, stimulus);
    case Type::EventFitagain: return OnFitAgain(*this);
    case Type::EventObjectAway: return OnObjectAway(*this, stimulus);
    case Type::EventSeesCharly:
        if (mState == State::Seeking || OneOf(mSubstate, {19, 20}))
            if (OWElementActorNPC* charly = NPCOf(stimulus.minfo.mpElement))
                EventSeesCharlyStandardProcedure(charly);
        return 0;
    case Type::EventAfterScriptGoOn: return OnAfterScriptGoOn(*this);
    case Type::EventQuitSwordfight: return OnQuitSwordfight(*this);
    case Type::EventSwordstrike:
        if (OneOf(mSubstate, {160, 161, 172, 173}))
            ConsiderToBeginParade(HumanOf(stimulus));
        return 0;
    case Type::EventWaspAway:
        if (mSubstate == Sub::WonderingWaspInArmour) {
            mpSoldier->SlowlyOpenEyes();
            LookAgain(*this);
        }
        return 0;
    case Type::EventNetAway:
        mpSoldier->SetViewStatus(OWviewStatus::Normal);
        LookAgain(*this);
        return 0;
    case Type::EventSeesBeggar: return OnSeesBeggar(*this, stimulus);
    case Type::EventSeesBrawl: return OnSeesBrawl(*this, stimulus);
    case Type::CallAlert: return OnCallAlert(*this, stimulus);
    case Type::CallCombatAlert: return OnCallCombatAlert(*this, stimulus);
    case Type::CallHey: return OnCallHey(*this, stimulus);
    case Type::CallGoToOfficer: return OnCallGoToOfficer(*this, stimulus);
    case Type::CallMrOfficerIAmBack: return OnCallOfficerIAmBack(*this, stimulus);
    case Type::CallCharlyIsBack: return OnCallCharlyIsBack(*this, stimulus);
    case Type::CallPatrolCoordinate: CoordinatePatrol(stimulus.minfo); return 0;
    case Type::CallFinishBrawl: return OnCallFinishBrawl(*this, stimulus);
    case Type::EventAdversaryWeak:
        if (IsFencing(mSubstate))
            ReconsiderSwordfight(true);
        return 0;
    case Type::EventAfterCombatInjury: return OnAfterCombatInjury(*this);
    case Type::CallCleanUpAfterBrawl:
        // OnCallFinishBrawl puts him into this sub-state. The list of victims has to be made
        // before the first of them can be woken.
        if (mSubstate == Sub::WonderingSoldierLookingOfficerWhoFinishedBrawl) {
            CreateListOfNearMoneyFightVictims();
            AwakeNextMoneyFightVictimIfAny();
        }
        return 0;
    case Type::EventGoodStrike: return OnStrikeNews(*this, kRemarkVipGoodStrike, kRemarkGoodStrike);
    case Type::EventLethalStrike: return OnStrikeNews(*this, kRemarkVipLethalStrike, kRemarkLethalStrike);
    case Type::EventEnemyNear:
        if (OneOf(mSubstate, {152, 153, 166, 167})) {
            // BeginSwordfight takes no argument, so the enemy has to be in mpEnemy before the
            // call.
            mpEnemy = stimulus.minfo.mpElement;
            BeginSwordfight();
        }
        return 0;
    default: return 0;
    }
}

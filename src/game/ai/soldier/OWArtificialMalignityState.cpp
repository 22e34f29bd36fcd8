// The soldier's state setter with everything a change of state drags along, his start in the level,
// his return to duty, his tick of every sixteenth frame and the questions he answers about himself.
#include "game/actors/combat/OWBow.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/ai/soldier/OWMalignityToolbox.h"
#include "game/core/OWGlobalOptions.h"
#include "game/core/OWScript.h"
#include "game/elements/OWElementObject.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSector.h"
#include "game/navigation/OWHikingGuide.h"
#include "game/profiles/OWSoldierProfile.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceManager.h"
#include "game/sight/OWDetectable.h"
#include "zelibng/base/ZEError.h"

#include <cstdlib>
#include <initializer_list>

namespace {

using Sub = OWsubstate;
using State = OWaIState;
using OWMalignityToolbox::Between;
using OWMalignityToolbox::InBuilding;
using OWMalignityToolbox::Number;
using OWMalignityToolbox::OneOf;

// Holds the soldier's state and substate and keeps what hangs on them in step: SetState releases
// neighbours, shooting places and detection records that the new substate has no use for, then
// sets attentive mode and alert colour. InitOneAI prepares him and, given a usable path, sends him
// out through ReturnToDuty, which picks what he does next after an interruption. The16thFrame
// watches over him meanwhile, and AnswerQuestion only reads, judging by alcohol, whereabouts,
// priorities and profile. SetState clears mbTimerRunning, so a timer for the new substate has to
// be launched after it, not before.
constexpr int kScriptEventBase = 100;
constexpr uint16_t kReservedAtStart = 50;
constexpr uint16_t kLifeMaximum = 10000;
constexpr float kLifeEasyFactor = 0.5f;
constexpr float kLifeHardFactor = 1.5f;
constexpr uint16_t kForestArrows = 3;
constexpr uint16_t kLastReserveCompany = 100;
constexpr uint16_t kFitEndurance = 50;
constexpr uint16_t kBraveQuestionValue = 49;
constexpr uint8_t kDrunk = 2;
constexpr uint8_t kTalkativeDrunk = 20;
constexpr uint8_t kEvery64thFrame = 0x3F;
constexpr uint16_t kStuckChecks = 2;
constexpr unsigned kGrumbleChance = 12;
constexpr uint32_t kReturnFrames = 20;
constexpr uint16_t kGoBackDistance = 40;
constexpr uint16_t kMoneyDistance = 20;
constexpr uint16_t kDistractionFlags = 0x200;
constexpr uint32_t kFightTimer = 10;
constexpr OWremark kRemarkIncapables = static_cast<OWremark>(61);
constexpr OWremark kRemarkWantBattle = static_cast<OWremark>(114);
constexpr OWremark kRemarkDrunk = static_cast<OWremark>(36);

// The list owns its records, so each is deleted before the list drops the pointers. A pointer to
// such a record must not be kept across this call.
void EmptyDetectables(OWElementActorNPC& npc, OWdetectableType type)
{
    auto& list = npc.marrayDetectables[static_cast<size_t>(type)];
    for (OWDetectable* record : list)
        delete record;
    list.Destroy();
}

// The substates in which the soldier is on his way somewhere, so that standing still means he is stuck.
bool IsMoving(Sub substate)
{
    // The16thFrame counts standing still only for the substates listed here by number. A new
    // walking substate has to be added, or its stuck count is reset at each check and he is never
    // freed.
    return OneOf(substate, {7,   9,   13,  23,  42,  43,  46,  51,  54,  63,  72,  73,  76,  77,
                            79,  92,  94,  102, 107, 110, 111, 121, 122, 125, 128, 134, 135, 141,
                            168, 181, 188, 193, 195, 198, 199, 204, 229, 230, 232, 236, 246, 250}) ||
           Between(substate, 155, 157) || Between(substate, 172, 174) || Between(substate, 207, 210) ||
           Between(substate, 220, 224) || Between(substate, 238, 241);
}

bool IsWalkCommand(OWcommand command)
{
    const auto number = static_cast<unsigned>(command);
    return (number >= 55 && number <= 58) || command == OWcommand::Wait;
}

// A path the level lacks is the level designer's fatal mistake; no path stays no path.
void InitPath(OWArtificialIntelligence& brain, uint16_t index)
{
    const OWHikingGuide* guide = OWHikingGuide::mpInstance;
    // A missing guide makes each real index illegal, just as an index past the last path does.
    // Init still runs in that case, with kNoPath, so that mpathPatrol holds no earlier path.
    if (index != OWPath::kNoPath && (!guide || index >= guide->mPaths.size())) {
        const OWElementActorNPC* npc = brain.mpBrainOwner;
        ZEError(true, __FILE__, __LINE__, "Assigned illegal path on point (%f,%f) !",
                static_cast<double>(npc->mSprite.mpointMapPosition.x),
                static_cast<double>(npc->mSprite.mpointMapPosition.y));
        index = OWPath::kNoPath;
    }
    brain.mpathPatrol.Init(index);
}

}   // namespace

// The clean-up compares the old mState and mSubstate with the new arguments, so it has to stay
// ahead of the two assignments. Whatever depends on the new state, the attentive mode and the
// alert, comes after them.
void OWArtificialMalignity::SetState(OWaIState state, OWsubstate substate)
{
    OWElementActorSoldier& soldier = *mpSoldier;
    const bool forcedAttentive = mbForcedAttentiveMode;
    RegisterLogLine(OWlogLineType::State, static_cast<uint16_t>(substate));
    mbTimerRunning = false;

    if (mState == State::Menacing && state != State::Menacing)
        SetGuardedPC(nullptr);
    // Until mbOnAlertPath is set, a soldier with an alert path is put on it by a change to any
    // state but Default, Sleeping included.
    if (!mbOnAlertPath && muwAlertPathIndex != OWPath::kNoPath && state != State::Default)
        TakeAlertPath();
    // mSubstate still holds the old value here, so a repeated SetState with the same substate
    // sends the script no second event. The event number is 100 plus the number of the state.
    if (soldier.IsBound() && gGlobalOptions.bScriptsEnabled && substate != mSubstate) {
        // The comparison relies on the order of the enumerators: up to Seeking the event concerns
        // the soldier himself, beyond it his enemy, who may be null.
        OWElement* concerned = state <= State::Seeking ? static_cast<OWElement*>(&soldier) : mpEnemy;
        // The script's current object is put back afterwards, so a state change made from inside
        // another script leaves that script with its own object.
        OWElement* previous = OWScript::pScriptThis;
        OWScript::pScriptThis = &soldier;
        soldier.FilterAIEvent(reinterpret_cast<intptr_t>(concerned),
                              kScriptEventBase + static_cast<int>(state));
        OWScript::pScriptThis = previous;
    }
    if (mState == State::Sleeping && state != State::Sleeping)
        soldier.SetViewStatus(OWviewStatus::Normal);
    // This link and the ones below are judged by the new substate alone. A substate that is to
    // keep its archer, shield bearer, neighbours or shooting place must be in the matching list,
    // otherwise entering it cuts the link.
    if (mpArcherBehindMe && !OneOf(substate, {183, 187, 188}))
        UpdateArcherBehindMe(nullptr);
    if (mpShieldBearerBeforeMe && !Between(substate, 176, 180) && !OneOf(substate, {185, 186}))
        UpdateShieldBearerBeforeMe(nullptr);
    if ((mpLeftCombatNeighbour || mpRightCombatNeighbour) &&
        !OneOf(substate, {160, 161, 162, 172, 173, 236, 183, 187, 188})) {
        soldier.UpdateLeftCombatNeighbour(nullptr);
        soldier.UpdateRightCombatNeighbour(nullptr);
    }
    if ((mpShootingPoint || mpArcherySector) && !OneOf(substate, {158, 159}) &&
        !Between(substate, 176, 180) && !Between(substate, 198, 202)) {
        SetMyShootingPoint(nullptr);
        SetMyArcherySector(nullptr);
    }
    // Going from one seeking substate to another keeps the beggar records and the sought human;
    // only leaving Seeking frees them.
    if (mState == State::Seeking && state != State::Seeking) {
        EmptyDetectables(soldier, OWdetectableType::Beggar);
        mpSoughtHuman = nullptr;
    }
    mState = state;
    mSubstate = substate;

    // Yellow stands unless a case below changes it, so Seeking, Fleeing, Menacing and most of
    // Wondering share it.
    OWalert alert = OWalert::Yellow;
    switch (state) {
    case State::Sleeping:
    case State::Default:
        soldier.SetAttentiveMode(forcedAttentive, false);
        alert = OWalert::Green;
        break;
    case State::Wondering:
        // Substate 45, for example, makes him attentive whatever mbForcedAttentiveMode says, while
        // 30 leaves the decision to that flag.
        if (Number(substate) == 29 || Number(substate) == 67 || Between(substate, 41, 52)) {
            soldier.SetAttentiveMode(true, false);
        } else {
            soldier.SetAttentiveMode(forcedAttentive, false);
            if (substate == Sub::WonderingUnderNet)
                alert = OWalert::Green;
        }
        break;
    case State::Seeking:
    case State::Fleeing:
        // The first matching branch decides. Substates not listed make him attentive, except
        // SeekingGotStopEvent, for which the last branch makes no call and the mode stays as it
        // was.
        if (OneOf(substate, {108, 245}) || Between(substate, 91, 95) || Between(substate, 133, 136))
            soldier.SetAttentiveMode(forcedAttentive, true);
        else if (OneOf(substate, {132, 248}))
            soldier.SetAttentiveMode(forcedAttentive, false);
        else if (substate != Sub::SeekingGotStopEvent)
            soldier.SetAttentiveMode(true, false);
        break;
    case State::Attacking:
        soldier.SetAttentiveMode(!OneOf(substate, {191, 192, 195}), false);
        alert = OWalert::Red;
        break;
    case State::Menacing: soldier.SetAttentiveMode(true, false); break;
    default: break;
    }
    SetAlertStatus(alert, 0);
}

// The order matters: the life is noted before it is scaled, the patrol IDs are resolved before the
// patrol is initialized, and his position is corrected before it is stored and before the path is
// tested from it.
void OWArtificialMalignity::InitOneAI()
{
    OWElementActorSoldier& soldier = *mpSoldier;
    OWEngine* engine = OWEngine::mpEngine;
    mubLifeAtStart = static_cast<uint8_t>(soldier.GetLifePoints());
    mubLifeAtStart2 = mubLifeAtStart;
    if (soldier.GetCamp() == 0 && soldier.mpBow && !soldier.IsRider() && engine && engine->mbForestLevel)
        soldier.SetAmmoAmount(OWaction::Bow, kForestArrows);

    muwReserved = kReservedAtStart;
    soldier.InitViewRadius();
    TransformPatrolIDsToRealPatrol();
    InitializePatrol();

    if (engine) {
        for (unsigned i = 0; i < engine->marrayElements.Size(); ++i) {
            OWElement* element = engine->marrayElements.Get(i);
            if (!element || !IsHuman(element->GetKind()) || IsCivilian(element->GetKind()))
                continue;
            // The cast holds because the kind was checked as human just above. Civilians and
            // friends get no record, so only possible opponents enter the Enemy list.
            if (!IsFriend(*static_cast<OWElementActorHuman*>(element)))
                soldier.AddDetectable(element, OWdetectableType::Enemy);
        }
    }

    if (soldier.GetCamp() == 0) {
        mbThereAreRoyalistSoldiers = true;
    } else if (soldier.GetCamp() == 1) {
        mbThereAreVarrenistSoldiers = true;
        // Only camp 1 has its life adjusted by GetModifiedCapacity, and its VIPs are left out, so
        // they keep the life they came with.
        if (!soldier.IsVIP()) {
            const auto life = static_cast<uint16_t>(soldier.GetLifePoints());
            soldier.SetLifePoints(GetModifiedCapacity(life, kLifeEasyFactor, kLifeHardFactor, kLifeMaximum),
                                  nullptr, false);
        }
    }

    // InitState stands first because the && would skip it for a locked soldier. He needs his state
    // in any case; the locks only decide whether he may set out on his path below.
    const bool ready = InitState() && !mbScriptLocked && mubNonScriptLocks == 0;

    if (OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid) {
        const ZEGeoBoundingBox2D& move = soldier.mSprite.GetMoveBox();
        const ZEGeoVector2D at(soldier.mSprite.mpointMapPosition);
        // The move box is relative to the soldier, so it is shifted by his map position before the
        // grid is asked. A box outside the grid is not examined, and he stays where he was placed.
        ZEGeoBoundingBox2D box(move.GetMin() + at, move.GetMax() + at);
        if (grid->mboxMap.IsInside(box)) {
            if (grid->FindAutorizedPosition(box, soldier.mSprite.muwLayer)) {
                soldier.mSprite.SetPositionMap(box.GetCenter());
                soldier.mSprite.ComputePositionAll();
            } else {
                if (engine)
                    engine->AddBadBoxToDisplay(box);
                ZEError(false, __FILE__, __LINE__,
                        "NPC at position (%u, %u) stuck in obstacle, unable to find a good position for him.",
                        static_cast<unsigned>(static_cast<uint16_t>(soldier.mSprite.mpointMapPosition.x)),
                        static_cast<unsigned>(static_cast<uint16_t>(soldier.mSprite.mpointMapPosition.y)));
            }
        }
    }

    // Stored only now, so that the place remembered as his start is the corrected one and not a
    // spot inside an obstacle.
    soldier.StoreInitialPositionParameters();
    InitPath(*this, muwPatrolPathIndex);
    if (OWBrainToolbox::WaypointCount(mpathPatrol) != 0 && !mpathPatrol.TestIfPathIsFine(&soldier))
        mpathPatrol.Init(OWPath::kNoPath);
    // The count is taken again because a path that failed the test has just been replaced by none.
    // Such a soldier is then treated like one who never had a path.
    if (OWBrainToolbox::WaypointCount(mpathPatrol) != 0) {
        mbOnPath = true;
        // Kept before SetState overwrites mSubstate, so mTimerSubstate holds the substate that
        // InitState left.
        mTimerSubstate = mSubstate;
        if (ready) {
            SetState(State::Default, Sub::DefaultEnroute);
            ReturnToDuty(0);
        }
    } else {
        mbOnPath = false;
    }

    mbAmbushStatusDirty = true;
    marrayAmbushStatus.Destroy();
    // One status for each ambush point, at the same index. The list is emptied first, so a second
    // start would not double the entries.
    for (unsigned i = 0; i < marrayAmbushPoints.Size(); ++i)
        marrayAmbushStatus.InsertLast(0);
    mulInitFrame = mpUniversalFrameCounter ? *mpUniversalFrameCounter : 0;
}

// Works as a list of jobs in falling order of urgency: back to the counterpart, alert an officer,
// money, back to the patrol, ale, and last the ordinary duty. The first job that takes him returns
// at once, and the later ones wait for the next call. With kDutyNoResume set, only the return to
// the patrol and the ordinary duty remain.
void OWArtificialMalignity::ReturnToDuty(uint16_t flags)
{
    OWElementActorSoldier& soldier = *mpSoldier;
    const bool resume = (flags & kDutyNoResume) == 0;
    EmptyDetectables(soldier, OWdetectableType::Beggar);
    mpSoughtHuman = nullptr;
    ClearSwordstrikeExperiences();
    soldier.Focus(static_cast<OWElement*>(nullptr));
    muwPanicCount = 0;

    if ((muwPendingJobs & kJobGoBack) != 0 && mpCounterpart && resume) {
        SetState(State::Seeking, Sub::SeekingSoldierReturnToOfficer);
        SetEmoticon(OWemoticonType::None);
        // The flag serves for a moment as an answer from GoNear: cleared before, read after, then
        // restored for whoever was waiting on it. If it was raised, he is near enough already and
        // goes on with the jobs below. If not, he returns with the job and counterpart still in
        // place, so that a later call can take it up again.
        const bool pending = mbPendingReachPoint;
        mbPendingReachPoint = false;
        GoNear(mpositionGoBack, kGoBackDistance, 1);
        const bool arrived = mbPendingReachPoint;
        mbPendingReachPoint = pending;
        if (!arrived) {
            LaunchTimer(kReturnFrames);
            return;
        }
    }
    if ((muwPendingJobs & kJobAlertOfficer) != 0 && resume) {
        // Cleared before the attempt, so an alert that fails is not tried again at the next return
        // to duty.
        muwPendingJobs = 0;
        if (AlertOfficer(mpositionSearchCentre, 0))
            return;
    }

    mbBattleAlertGiven = false;
    muwCharlyDetectionLevel = 0;
    muwPendingJobs = 0;
    mbPhalanxBroken = false;
    mpCounterpart = nullptr;
    // AnswerQuestion measures new tasks against the current priority, so leaving it high after an
    // interruption would make him refuse lesser ones.
    muwCurrentTaskPriority = muwDefaultTaskPriority;

    if (soldier.marrayDetectables[static_cast<size_t>(OWdetectableType::Partner)].Size() != 0 &&
        mpCheckpointCharly) {
        // The lookup keeps the list free of duplicates, and it must come before the pointer is
        // cleared below.
        if (mlistKnownCharlies.Find(mpCheckpointCharly) < 0)
            mlistKnownCharlies.InsertLast(mpCheckpointCharly);
        SetCheckpointCharly(nullptr);
    }

    if (Between(mSubstate, 41, 52) && AnswerQuestion(OWquestion::WantsMoney, false) && resume) {
        // Without money in view there is nothing an officer could be angry about.
        const bool angry = mpSeenObject && IsAnyAngryOfficerNear(Position(mpSeenObject, true));
        if (!angry) {
            // The object he already has in view goes first; only without one is the nearest taken
            // from the cleaned list. If an officer is angry, both are left alone and he goes on to
            // the next job.
            CleanUpListOfSeenMoney();
            if (!mpSeenObject)
                mpSeenObject = GetNearestSeenMoneyAndRemoveItFromList();
            if (mpSeenObject) {
                SetState(State::Wondering, Sub::WonderingApproachingMoney);
                GoNear(Position(mpSeenObject, true), kMoneyDistance, kDistractionFlags);
                LaunchTimer(5);
                return;
            }
        }
    }

    // A null sector means that no place is remembered. Only a soldier with patrol members walks
    // back to it; for others it is simply forgotten.
    if (mpositionBeforeDistraction.mpSector) {
        if (mlistPatrolMembers.Size() != 0) {
            SetState(State::Default, Sub::DefaultPatrolChiefReturnToPatrol);
            GoTo(mpositionBeforeDistraction, 0, 1.0f);
            // Cleared after GoTo, which takes this very position as its argument.
            mpositionBeforeDistraction.mpSector = nullptr;
            return;
        }
        mpositionBeforeDistraction.mpSector = nullptr;
    }

    if (mlistSeenAle.Size() != 0 && resume) {
        OWElementObject* ale = mlistSeenAle.Get(0);
        mlistSeenAle.DeleteFirst();
        mpSeenObject = ale;
        mpObjectInProgress = ale;
        SetState(State::Wondering, Sub::WonderingApproachingAle);
        GoNear(Position(ale, true), kMoneyDistance, kDistractionFlags);
        // The next call finds this place, so a patrol chief rejoins his patrol before he goes for
        // a second ale.
        mpositionBeforeDistraction = Position(&soldier, true);
        LaunchTimer(1);
        return;
    }

    InitializePatrol();
    ReturnToDutyCommonStuff(flags);
}

void OWArtificialMalignity::The16thFrame(uint8_t frame)
{
    OWElementActorSoldier& soldier = *mpSoldier;
    if (mSubstate == Sub::WonderingWaspInArmour && soldier.GetCommand() != OWcommand::WaspAttack)
        Think(OWstimulusType::EventWaspAway);
    if (mSubstate == Sub::FleeingFellhandRunToLeaveMap && soldier.GetCommand() == OWcommand::Wait)
        FellhandForestCassos();
    // A fighter or observer whose timer has stopped would wait for a tick that never comes, for
    // example after a SetState with no launch behind it.
    if (!mbTimerRunning && !mbFreeze &&
        (mSubstate == Sub::AttackingSwordfight || mSubstate == Sub::AttackingObserve))
        LaunchTimer(kFightTimer);

    const OWOrder* order = soldier.GetCurrentOrder();
    // The dice are thrown last, only for a bored soldier in Default. An officer who is also a VIP
    // makes the officer's remark, since rank is asked first.
    if (order && order->mAnimation == OWanimation::Bored && mState == State::Default &&
        static_cast<unsigned>(std::rand()) % kGrumbleChance == 0) {
        if (OWBrainToolbox::SoldierRank(&soldier) == OWProfileRank::Officer)
            Say(kRemarkIncapables, 0);
        else if (soldier.IsVIP())
            Say(kRemarkWantBattle, 0);
    }

    RefreshArrowProtection(true);

    // True for frame 0, 64, 128 and 192.
    if ((frame & kEvery64thFrame) == 0) {
        if (!IsMoving(mSubstate)) {
            muwStuckCount = 0;
        } else if (IsWalkCommand(soldier.GetCommand())) {
            const OWSequenceManager* manager = OWSequenceManager::mpInstance;
            if (manager && manager->SequenceElementIsAboutToBeLaunched(&soldier, OWcommand::None)) {
                muwStuckCount = 0;
            } else if (muwStuckCount <= kStuckChecks) {
                ++muwStuckCount;
            } else {
                if (mposDestination.mpSector)
                    GoTo(mposDestination, muwDestinationFlags, 1.0f);
                else
                    Think(OWstimulusType::EventCouldntReachpoint);
                muwStuckCount = 0;
            }
        }
    }

    // The counter is a byte, so it is 0 once in 256 frames, and the level falls by one each time.
    // From 22 he may remark on it at 22 and 21 and is silent from 20 on. The test for zero keeps
    // the unsigned level from wrapping round.
    if (frame == 0 && mubBloodAlcohol != 0) {
        if (mAlert == OWalert::Green && mState != State::Sleeping && mubBloodAlcohol > kTalkativeDrunk)
            Say(kRemarkDrunk, 0);
        --mubBloodAlcohol;
    }
}

// The cases go by the numbers of the questions, so the order of OWquestion is fixed by this
// method. Alcohol is judged first, then whereabouts, and the profile only for a sober soldier who
// is active and outdoors, or when ignoreWhereabouts is set.
bool OWArtificialMalignity::AnswerQuestion(OWquestion question, bool ignoreWhereabouts) const
{
    const auto number = static_cast<unsigned>(question);
    const auto takesNewStimulus = [&] {
        // A new task of equal priority wins. A lesser one is refused while he is wondering or
        // seeking, and otherwise taken only if his default priority is 0.
        if (muwNewTaskPriority >= muwCurrentTaskPriority)
            return true;
        if (mState == State::Wondering || mState == State::Seeking)
            return false;
        return muwDefaultTaskPriority == 0;
    };

    if (mubBloodAlcohol >= kDrunk)
        return number == 1 || (number >= 6 && number <= 9);
    if (!ignoreWhereabouts && (!mpSoldier->IsActive() || InBuilding(*mpSoldier))) {
        if (number >= 2 && number <= 4)
            return true;
        if (question == OWquestion::Fit)
            return mpSoldier->GetEndurance() > kFitEndurance;
        if (question == OWquestion::TakesNewStimulus)
            return takesNewStimulus();
        return false;
    }

    static const OWSoldierProfile kNoProfile;
    const OWSoldierProfile& profile = mpProfile ? *mpProfile : kNoProfile;
    const bool nearDeadBody = profile.flags.Has(OWsoldierFlag::DeadBodyAlert);
    const bool lastReserve = muwCompanyNumber == kLastReserveCompany;
    const auto stationary = [&] { return mbTowerGuard || nearDeadBody || lastReserve; };
    switch (number) {
    case 0:
    case 3:
    case 4: return !nearDeadBody && !lastReserve;
    case 1: return stationary();
    case 2: return !mbCombatTrainer && !lastReserve;
    case 5: return mpSoldier->GetEndurance() > kFitEndurance;
    case 6: return profile.executeValue != 0;
    case 7:
    case 9: return profile.moneyFightValue != 0;
    case 8: return profile.chaseValue != 0;
    case 10:
    case 11: return profile.questionValue > kBraveQuestionValue;
    // With a value of 50 he says yes to 10 and 11 and no to 12; with 49 it is the reverse. A
    // leader of patrol members says yes to 12 in both cases.
    case 12: return profile.questionValue <= kBraveQuestionValue || mlistPatrolMembers.Size() != 0;
    case 13: return profile.eventValue != 0;
    case 14: return profile.eventValue > 1 && !lastReserve;
    case 15: return takesNewStimulus();
    default: return stationary();
    }
}

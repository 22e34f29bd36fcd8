// What may turn a calm soldier into a searching or fighting one: an enemy seen or heard, a body, an
// object, a shadow, an arrow, a blow, a comrade's call to look somewhere, a tower guard's alarm; and the
// soldier's reaction delay.
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/ai/soldier/OWMalignityToolbox.h"
#include "game/campaign/OWCampaign.h"
#include "game/elements/OWElementObject.h"
#include "game/hud/OWTitbits.h"
#include "game/map/OWSector.h"
#include "game/profiles/OWSoldierProfile.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceManager.h"
#include "game/sight/OWnoise.h"

namespace {

using Sub = OWsubstate;
using State = OWaIState;
using Type = OWstimulusType;
using OWBrainToolbox::IsSoldier;
using OWBrainToolbox::SoldierRank;
using OWMalignityToolbox::Between;
using OWMalignityToolbox::HumanOf;
using OWMalignityToolbox::InBuilding;
using OWMalignityToolbox::IsFencing;
using OWMalignityToolbox::Number;

// The test is "greater than", so a count of 0 to 19 still lets a panic through and the twentieth
// panic is the last. A soldier who is hiding is exempt from the limit.
constexpr uint16_t kMostPanics = 19;
constexpr uint8_t kPanicRuns = 8;
constexpr uint32_t kForestReaction = 3;
constexpr uint16_t kTransientFrames = 10;
constexpr uint16_t kSwordfightEmoticonFrames = 30;
constexpr uint32_t kWatchFrames = 100;
constexpr uint32_t kSwordfightFrames = 20;
constexpr uint32_t kVisorFrames = 60;
constexpr uint32_t kShieldFrames = 15;
constexpr uint32_t kStopFrames = 100;
constexpr uint16_t kCombatAlertReaction = 50;
// AlertOfficer sets the task priority to 8, so this higher value has to be written after that call
// to last.
constexpr uint16_t kTowerGuardPriority = 11;

// A tower guard's alarm names where, and the guard himself.
OWhint HintOf(const OWStimulus& stimulus)
{
    OWhint hint;
    hint.mPosition = stimulus.minfo.mPosition;
    // A tower guard's alarm carries no element: facing a giver that is not there would read through
    // a null pointer, so the giver is then the one who sent it.
    hint.mpGiver = stimulus.minfo.mpElement ? stimulus.minfo.mpElement : stimulus.mpSender;
    return hint;
}

}   // namespace

// Each kind of stimulus is first checked against the soldier's state and then handed to one
// standard procedure or answered on the spot. The result is 0 in every case, so a caller cannot
// tell from it whether the soldier reacted.
int OWArtificialMalignity::ThinkAlertingEvent(OWStimulus& stimulus)
{
    OWElementActorSoldier& soldier = *mpSoldier;
    OWElementActorHuman* human = HumanOf(stimulus);
    const bool awake = mState <= State::Seeking;   // states 0 to 3
    // True means the patrol round has already dealt with the stimulus, including this soldier's
    // own share, so the case must do nothing more. The round sends marked copies back through
    // Think. For those copies this returns false, and the procedure behind it finally runs.
    const auto patrolFirst = [&] { return DispatchStimulusToWholePatrol(stimulus); };

    switch (stimulus.mType) {
    case Type::EventView:
        if (human)
            OnEnemyInView(stimulus, human);
        break;
    case Type::EventHear:
        if (awake && !patrolFirst()) {
            OWnoise noise;
            noise.mPosition = stimulus.minfo.mPosition;
            noise.meType = stimulus.minfo.mNoiseType;
            noise.muwVolume = stimulus.minfo.muwSecondValue;
            EventHearStandardProcedure(&noise);
        }
        break;
    case Type::EventSeesbody:
        if (awake && human && !patrolFirst())
            EventSeesBodyStandardProcedure(human);
        break;
    case Type::EventSeesobject:
        if (awake && !patrolFirst())
            if (auto* object = dynamic_cast<OWElementObject*>(stimulus.minfo.mpElement))
                EventSeesObjectStandardProcedure(object);
        break;
    case Type::EventGothit: OnGotHit(stimulus); break;
    case Type::EventEnterSwordfight:
        mpEnemy = stimulus.minfo.mpElement;
        mbEnemyIsBelowMe = false;
        SetTransientEmoticon(OWemoticonType::Alarmed, kSwordfightEmoticonFrames);
        SetState(State::Attacking, Sub::AttackingSwordfight);
        NearbyCiviliansPanic();
        LaunchTimer(kSwordfightFrames);
        break;
    case Type::EventApple:
        // A soldier who has opponents in a swordfight is not distracted. Everything below would
        // stop his movements and pull him out of the fight.
        if (soldier.mlistOpponents.Size() != 0)
            break;
        StopAll();
        mposAlert = stimulus.minfo.mPosition;
        SetState(State::Wondering, Sub::WonderingAppleSauceInTheVisor);
        // The stars are added only if he has none yet, so a second hit while he is still dizzy
        // does not pile up another set.
        if (OWTitbits* titbits = OWTitbits::mpTitbitsManager;
            titbits && !titbits->TitbitExists(OWtitbitKind::DizzyStars, &soldier))
            titbits->AddTitbit(soldier.ComputeStarsPoint(), soldier.mSprite.muwLayer,
                               OWtitbitKind::DizzyStars, &soldier, 0, nullptr, false);
        soldier.SlowlyOpenEyes();
        LaunchTimer(kVisorFrames);
        break;
    case Type::EventGetArrow:
        if (awake && !patrolFirst())
            EventGetArrowStandardProcedure(&stimulus.minfo.mPosition);
        break;
    case Type::CallLookthere:
        // There is no test of the soldier's state here. HeyFolksLookThere picks out the calm ones
        // before it sends this call, and any other sender has to do the same.
        if (!patrolFirst())
            CallLookThereStandardProcedure(stimulus.mpSender, stimulus.minfo.mPosition);
        break;
    case Type::CallTowerGuardAlert:
        if ((mState == State::Default || mState == State::Wondering) && !patrolFirst()) {
            OWhint hint = HintOf(stimulus);
            CallTowerGuardAlertStandardProcedure(hint);
        }
        break;
    case Type::CallTowerGuardCallsMe:
        if (mState == State::Default || mState == State::Wondering) {
            OWhint hint = HintOf(stimulus);
            CallTowerGuardCallsMeStandardProcedure(hint);
        }
        break;
    case Type::EventDoorCombat:
        mpEnemy = stimulus.minfo.mpElement;
        mposAlert = stimulus.minfo.mPosition;
        // The stimulus carries two numbers for this event: the second value is the direction to
        // take, and the first, used below, is how many frames to wait before the door fight goes
        // on.
        muwCommandedDirection = stimulus.minfo.muwSecondValue;
        SetState(State::Attacking, Sub::AttackingDoorFightDelay);
        LaunchTimer(stimulus.minfo.muwValue);
        break;
    case Type::EventSeesShadow:
        if (mState == State::Default && !patrolFirst())
            EventSeesShadowStandardProcedure(&stimulus.minfo.mPosition);
        break;
    case Type::EventArrowLaunched: OnArrowLaunched(stimulus, human); break;
    case Type::EventStone:
        if (mState <= State::Wondering)
            GetAngryAboutApple(stimulus.minfo.mPosition);
        break;
    case Type::EventStop:
        // A sleeping soldier and one in the middle of fencing ignore the stop. Other attacking
        // substates are interrupted and fall back to Seeking.
        if (mState == State::Sleeping || (mState == State::Attacking && IsFencing(mSubstate)))
            break;
        SetState(State::Seeking, Sub::SeekingGotStopEvent);
        StopAll();
        SetEmoticon(OWemoticonType::Suspicious);
        soldier.BlinkEnemy(nullptr);
        LaunchTimer(kStopFrames);
        break;
    default: break;
    }
    return 0;
}

// The reaction depends first on the state and, when attacking, on the exact substate. Calm and
// seeking soldiers share the sight with their patrol; menacing, fleeing and attacking ones decide
// for themselves.
void OWArtificialMalignity::OnEnemyInView(OWStimulus& stimulus, OWElementActorHuman* human)
{
    OWElementActorSoldier& soldier = *mpSoldier;
    switch (mState) {
    case State::Default:
    case State::Wondering:
    case State::Seeking:
        if (!DispatchStimulusToWholePatrol(stimulus))
            EventViewStandardProcedure(human);
        return;
    case State::Menacing:
        // The prisoner he is guarding stays in view the whole time, so seeing that one again must
        // not count as a new enemy. Anybody else does.
        if (human != static_cast<OWElement*>(mpGuardedPC))
            EventViewStandardProcedure(human);
        return;
    case State::Fleeing:
        // These two runs have a goal of their own and are not broken off by the sight of an enemy.
        if (mSubstate == Sub::FleeingRunForArrowReserves || mSubstate == Sub::FleeingFellhandRunToLeaveMap)
            return;
        if (mSubstate != Sub::FleeingHiding && muwPanicCount > kMostPanics)
            return;
        ++muwPanicCount;
        if (InBuilding(soldier))
            EnemyInHouseAlert();
        else
            Panic(Point(human), kPanicRuns, OWalert::Red);
        return;
    case State::Attacking: break;
    default: return;
    }

    const unsigned substate = Number(mSubstate);
    // The substates are compared by number, so inserting or moving a value in OWsubstate shifts
    // these groups without any error from the compiler. In this first group the enemy is only
    // noted for later, once per person, and the current action goes on.
    if ((substate >= 152 && substate <= 154) || substate == 158 || substate == 159 || substate == 192) {
        if (mlistThem.Find(human) < 0)
            mlistThem.InsertLast(human);
    } else if (substate == 201 || substate == 202 || substate == 213) {
        // The list of enemies is rebuilt before the battle decision, here and in the last branch,
        // so that the choice rests on who is there now and not on an older sighting.
        ReinitializeThemList();
        mbEnemyIsBelowMe = EnemyIsBelowMe(human);
        BattleDecisions();
    } else if (substate == 174 || substate == 175) {
        if (!human->mbUnconscious)
            EventViewStandardProcedure(human);
    } else if (substate == 203 || substate == 204) {
        if (InBuilding(soldier))
            EnemyInHouseAlert();
    } else if (substate == 207 || substate == 210 || substate == 211) {
        ReinitializeThemList();
        if (!MaybeMakeRiderAttack())
            BattleDecisions();
    }
}

// Three situations are taken in order: already in a swordfight, menacing a helpless prisoner, and
// everything else. The first two return early, so StopAll and the closing of the eyes happen only
// in the third.
void OWArtificialMalignity::OnGotHit(OWStimulus& stimulus)
{
    OWElementActorSoldier& soldier = *mpSoldier;
    // The kind is checked before the element is used, because a stimulus can carry other
    // information instead. The hitter may still be null when the element is there but is not a
    // human.
    const bool carriesElement =
        stimulus.mInfoKind == OWStimulus::InfoKind::Element && stimulus.minfo.mpElement;
    OWElementActorHuman* hitter = carriesElement ? HumanOf(stimulus) : nullptr;
    // A blow that names no hitter leaves a swordfight and a menace as they are: turning toward a
    // hitter who is not there would read through a null pointer.
    if (soldier.mlistOpponents.Size() != 0) {
        // Only somebody of another camp who is not yet an opponent joins the duel. A comrade's
        // stray blow or a further hit from a known opponent changes nothing.
        if (hitter && hitter->GetCamp() != soldier.GetCamp() && !soldier.HasAsOpponent(hitter))
            soldier.EnterSwordFight(hitter, false, nullptr);
        return;
    }
    if (mSubstate == Sub::MenacingPcInComa) {
        if (!hitter)
            return;
        SetState(State::Attacking, Sub::AttackingReturnToOtherPcAfterMenacing);
        // The enemy has to be set before the sprite's wanted direction is worked out below, since
        // that calculation reads the position of mpEnemy.
        mpEnemy = hitter;
        auto* draw = new OWSequenceElementGeneric(1, OWcommand::EnterSwordfight, &soldier);
        // He draws his sword with no opponent named: the hitter is kept in mpEnemy, and no duel is
        // opened at this point.
        draw->SetProperty(OWfield::Opponent, static_cast<OWElement*>(nullptr));
        draw->SetProperty(OWfield::JumpLineExit, static_cast<OWLine*>(nullptr));
        draw->SetProperty(OWfield::SwordfightFlag, false);
        OWSequenceManager::mpInstance->LaunchSequenceElement("", 0, draw);
        soldier.mSprite.muwWantedDirection = OWBrainToolbox::ViewSector(Point(mpEnemy) - Point(&soldier));
        return;
    }
    StopAll();
    if (!carriesElement) {
        mpEnemy = nullptr;
        return;
    }
    if (IsSoldier(stimulus.minfo.mpElement)) {
        auto* comrade = static_cast<OWElementActorSoldier*>(stimulus.minfo.mpElement);
        // A comrade's blow starts a brawl only if that comrade is himself in one of the substates
        // 45 to 52. Otherwise it merely stops the soldier, and no comrade becomes his enemy here.
        if (Between(comrade->GetMalignity().mSubstate, 45, 52)) {
            mpBrawlOpponent = comrade;
            SetState(State::Wondering, Sub::WonderingBrawlGothit);
            SetEmoticon(OWemoticonType::None);
        }
    } else {
        mpEnemy = stimulus.minfo.mpElement;
        if (hitter)
            AttackEnemy(hitter);
    }
    soldier.SetViewStatus(OWviewStatus::EyesClosing);
}

// This concerns soldiers who are busy with their shields: it turns the shield toward the new
// archer at once and restarts the short protection timer.
void OWArtificialMalignity::OnArrowLaunched(OWStimulus& stimulus, OWElementActorHuman* archer)
{
    OWElementActorSoldier& soldier = *mpSoldier;
    const OWOrder* order = soldier.GetCurrentOrder();
    const OWanimation animation = order ? order->mAnimation : static_cast<OWanimation>(283);
    const bool protecting =
        mSubstate == Sub::AttackingProtectingWithShield && animation != OWanimation::HoldShield;
    // A soldier who already stands behind his raised shield, playing HoldShield, is left alone.
    // One who is protecting himself but in another animation, advancing with the shield or running
    // to the phalanx must raise it now.
    if (!protecting && mSubstate != Sub::AttackingAdvancingWithShield &&
        mSubstate != Sub::AttackingRunningToPhalanx)
        return;
    if (!archer)
        return;
    mpEnemy = stimulus.minfo.mpElement;
    StopAll();
    auto* raise = new OWSequenceElementGeneric(1, OWcommand::RaiseShieldInstantly, &soldier);
    raise->SetProperty(OWfield::DangerPoint, archer->mSprite.mpoint3DPosition);
    OWSequenceManager::mpInstance->LaunchSequenceElement("", 0, raise);
    soldier.SetStates(OWposture::Upright, OWactionState::ShieldHeld);
    soldier.UpdateShield();
    soldier.Focus(archer);
    SetState(State::Attacking, Sub::AttackingProtectingWithShield);
    LaunchTimer(kShieldFrames);
}

// The delay shrinks as intelligence grows. With a base of 50 and an intelligence of 50 it is 50 *
// 0.01 * 50 + 1 = 26 frames; a factor of 2 makes it 51. An intelligence of 100 gives 1, and a
// missing profile counts as 0 and gives the longest wait.
void OWArtificialMalignity::React(uint16_t baseDelay)
{
    if (IsFellhandForest()) {
        LaunchTimer(kForestReaction);
        return;
    }
    double factor = 1.0;
    if (mpSoldier->GetCamp() == 1) {
        switch (OWCampaign::GetDifficulty()) {
        case OWdifficulty::Easy:
        case OWdifficulty::Hard: factor = 2.0; break;
        default: break;
        }
    }
    const int32_t intelligence = mpProfile ? mpProfile->intelligence : 0;
    const double delay = static_cast<double>(100 - intelligence) * 0.01 * baseDelay * factor + 1.0;
    // A profile brighter than 100 reacts as fast as the brightest, not after a wrapped-round delay.
    const auto ticks = static_cast<int32_t>(delay);
    LaunchTimer(static_cast<uint32_t>(ticks < 1 ? 1 : ticks));
}

// The sender is not used; only the place matters. StopAll comes first so that the soldier stands
// still before he turns and watches for a fixed time.
void OWArtificialMalignity::CallLookThereStandardProcedure(OWElementActorNPC*, OWposition& where)
{
    if (!IsFellhandForest())
        SetTransientEmoticon(OWemoticonType::Suspicious, kTransientFrames);
    StopAll();
    SetState(State::Wondering, Sub::WonderingWatching);
    mposAlert = where;
    mpSoldier->Focus(where);
    Face(mposAlert, -1, false);
    LaunchTimer(kWatchFrames);
}

// The wait goes through React and is not fixed, so a bright soldier joins the fight sooner than a
// dull one.
void OWArtificialMalignity::CallCombatAlertStandardProcedure(OWposition& where)
{
    SetTransientEmoticon(OWemoticonType::Suspicious, kTransientFrames);
    SetState(State::Seeking, Sub::SeekingCombatAlertReactiontime);
    mposAlert = where;
    mpSoldier->Focus(where);
    Face(mposAlert, -1, false);
    React(kCombatAlertReaction);
}

void OWArtificialMalignity::CallTowerGuardAlertStandardProcedure(OWhint& hint)
{
    SetTransientEmoticon(OWemoticonType::Suspicious, kTransientFrames);
    // Report types are ordered by weight. A report heavier than Enemy is kept, and an equal or
    // lighter one is replaced by the place of this alarm.
    if (mreport.mReportType <= OWreportType::Enemy) {
        mreport.mReportType = OWreportType::Enemy;
        mreport.mposReported = hint.mPosition;
    }
    // A knight moves to Seeking, where ThinkAlertingEvent no longer passes on tower alarms. The
    // others stay in Wondering and can still be called by the guard afterwards, which
    // TowerGuardCallAlert relies on for its messenger.
    if (SoldierRank(mpSoldier) == OWProfileRank::Knight)
        SetState(State::Seeking, Sub::SeekingKnightWatchingTowerGuard);
    else
        SetState(State::Wondering, Sub::WonderingWatchingTowerGuard);
    mposAlert = hint.mPosition;
    mpSoldier->Focus(mposAlert);
    // The focus is on the reported place, but the body turns to the guard who shouted, at his
    // height. Without a giver the soldier keeps his direction.
    if (hint.mpGiver)
        Face(Position(hint.mpGiver, true), ZENarrow<int16_t>(hint.mpGiver->mSprite.mpoint3DPosition.z),
             false);
    LaunchTimer(kWatchFrames);
}

void OWArtificialMalignity::CallTowerGuardCallsMeStandardProcedure(OWhint& hint)
{
    // This must be set before AlertOfficer is called, because that method ignores the position it
    // is given.
    mposAlert = hint.mPosition;
    if (mreport.mReportType <= OWreportType::Enemy) {
        mreport.mReportType = OWreportType::Enemy;
        mreport.mposReported = hint.mPosition;
    }
    // The rank decides who is fetched: a plain soldier runs for an officer, an officer gathers
    // soldiers at once. Other ranks only keep the report.
    switch (SoldierRank(mpSoldier)) {
    case OWProfileRank::Soldier:
        AlertOfficer(mposAlert, 0);
        muwCurrentTaskPriority = kTowerGuardPriority;
        break;
    case OWProfileRank::Officer: AlertSoldiers(mposAlert, 0); break;
    default: break;
    }
}

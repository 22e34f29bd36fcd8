// What a soldier makes of what he perceives by himself: an enemy in view, a noise, money or ale lying
// about, a body, an arrow striking near him, a shadow. Each decides whether he takes it on, notes it in
// his report, turns him toward it and starts his reaction.
#include "game/actors/combat/OWBow.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/ai/soldier/OWMalignityToolbox.h"
#include "game/elements/OWElementObject.h"
#include "game/map/OWSector.h"
#include "game/sight/OWnoise.h"

#include <cstdlib>

namespace {

using Sub = OWsubstate;
using State = OWaIState;
using OWBrainToolbox::IsPC;
using OWBrainToolbox::IsSoldier;
using OWBrainToolbox::SoldierRank;
using OWMalignityToolbox::Between;
using OWMalignityToolbox::InBuilding;
using OWMalignityToolbox::Number;

constexpr float kTooHighAbove = 100.0f;
constexpr float kCloseEnemy = 50.0f;
constexpr uint16_t kLookThereRadius = 100;
constexpr uint16_t kArrowLookThereRadius = 200;
constexpr uint16_t kArrowPriority = 10;
constexpr float kSeekPointReach = 0.3f;
constexpr uint16_t kShadowAlertFlags = 2;
constexpr OWremark kRemarkIdentity = static_cast<OWremark>(3);
constexpr OWremark kRemarkWhatsThat = static_cast<OWremark>(28);
constexpr OWremark kRemarkWhatIsIt = static_cast<OWremark>(33);
constexpr OWremark kRemarkWhoGoesThere = static_cast<OWremark>(47);
constexpr OWremark kRemarkLetsHelp = static_cast<OWremark>(27);
constexpr OWremark kRemarkAllRight = static_cast<OWremark>(0);

// A report only rises: a lower or equal level takes the new place, a higher one stays as it is.
void Raise(OWReconnaissanceReport& report, OWreportType level, const OWposition& where)
{
    if (report.mReportType > level)
        return;
    report.mReportType = level;
    report.mposReported = where;
}

// An element's sprite height is its height in the world, the z of its place, cut to 16 bits.
int16_t SpriteHeight(const OWElement& element)
{
    return ZENarrow<int16_t>(element.mSprite.mpoint3DPosition.z);
}

}   // namespace

// Asks first and changes nothing on a refusal. On acceptance the new task's priority becomes the
// current one and the object in progress is put off, so callers must stop at false before they
// touch state.
bool OWArtificialMalignity::TakePerceptionOn()
{
    if (!AnswerQuestion(OWquestion::TakesNewStimulus, false))
        return false;
    muwCurrentTaskPriority = muwNewTaskPriority;
    PostponeObjectInProgress();
    return true;
}

// Filters out humans not worth a reaction, writes down the sighting, then picks a reaction by the
// soldier's own movement and the distance. The sighting is recorded before the building test, so a
// soldier indoors still keeps the time and the report.
void OWArtificialMalignity::EventViewStandardProcedure(OWElementActorHuman* human)
{
    OWElementActorSoldier& soldier = *mpSoldier;
    if (!TakePerceptionOn())
        return;
    const bool friendly = soldier.GetCamp() == 0;
    // Only a soldier of camp 0 passes over someone unconscious, tied or carried; for the other
    // camps such a human goes on to the tests below.
    if (friendly &&
        (human->mbUnconscious || human->mSprite.mPosture == OWposture::Tied || human->IsCarried()))
        return;
    if (IsPC(human) && static_cast<OWElementActorPC*>(human)->mpGuard)
        return;
    // A soldier standing more than 100 higher is ignored unless he has a bow. At heights 250 and
    // 140 the difference of 110 rules him out; a difference of exactly 100 does not.
    if (friendly && IsSoldier(human) &&
        human->mSprite.mpoint3DPosition.z - soldier.mSprite.mpoint3DPosition.z > kTooHighAbove &&
        !human->mpBow)
        return;

    mulLastEnemySeenTime = mpUniversalFrameCounter ? *mpUniversalFrameCounter : 0;
    mbEnemyIsBelowMe = EnemyIsBelowMe(human);
    const OWposition where = Position(human, true);
    Raise(mreport, OWreportType::Enemy, where);
    // Indoors the house alert replaces the whole reaction below: no enemy is set here and no
    // comrade is told to look.
    if (InBuilding(soldier)) {
        EnemyInHouseAlert();
        return;
    }
    ReinitializeThemList();
    // Seeing the lost enemy himself ends the forecast about him; any other human leaves it
    // standing.
    if (mbLostEnemyForecast && human == mpLostEnemy)
        mbLostEnemyForecast = false;
    HeyFolksLookThere(where, kLookThereRadius);

    // A running soldier is not stopped. He keeps moving towards the enemy while his reaction time
    // of 10 frames runs.
    if (soldier.GetActionState() == OWactionState::Running) {
        SetState(State::Attacking, Sub::AttackingReactiontimeRunning);
        mpEnemy = human;
        soldier.Focus(mpEnemy);
        ReinitializeThemList();
        // A third of the distance, with the fraction dropped: from 200 away he is sent to within
        // 66.
        const auto distance = static_cast<uint16_t>(static_cast<int32_t>(Distance(human) / 3.0f));
        GoNear(where, distance, 1);
        LaunchTimer(10);
        return;
    }
    StopAll();
    Say(kRemarkIdentity, 0);
    mpEnemy = human;
    soldier.Focus(mpEnemy);
    ReinitializeThemList();
    // Closer than 50 there is no timer: the battle decisions are taken within this same call.
    if (MaxNormDistance(mpEnemy) < kCloseEnemy) {
        SetState(State::Attacking, Sub::AttackingReactiontime);
        BattleDecisions();
    } else if (mbEnemyIsBelowMe) {
        // For an enemy below he waits 5 frames without being turned; otherwise he turns first and
        // gets 20.
        SetState(State::Attacking, Sub::AttackingReactiontime);
        LaunchTimer(5);
    } else {
        SetState(State::Attacking, Sub::AttackingReactiontimeTurning);
        Face(human, true);
        LaunchTimer(20);
    }
}

// Sorts the noise by type. Each case returns by itself except the whistle, which breaks out of the
// switch and is handled after it.
void OWArtificialMalignity::EventHearStandardProcedure(OWnoise* noise)
{
    if (!TakePerceptionOn())
        return;
    const OWnoiseType type = noise->meType;
    const bool officer = SoldierRank(mpSoldier) == OWProfileRank::Officer;
    switch (type) {
    case OWnoiseType::Net:
    case OWnoiseType::Impact:
    case OWnoiseType::Purse:
        // Noises of objects disturb only a soldier in the default state; one who is already
        // wondering, seeking or attacking ignores them.
        if (mState != State::Default)
            return;
        StopAll();
        if (type == OWnoiseType::Impact)
            Say(kRemarkWhatsThat, 0);
        SetEmoticon(OWemoticonType::Suspicious);
        SetState(State::Wondering, Sub::WonderingWatching);
        mposAlert = noise->mPosition;
        Face(mposAlert, -1, false);
        LaunchTimer(50);
        return;
    case OWnoiseType::Script0:
    case OWnoiseType::Script1:
        if (mState != State::Default)
            return;
        StopAll();
        SetState(State::Wondering, Sub::WonderingWatching);
        mposAlert = noise->mPosition;
        Face(mposAlert, -1, false);
        // Gives 70 to 129 frames, so soldiers who hear the same scripted noise need not all stop
        // watching together.
        LaunchTimer(70 + static_cast<uint32_t>(std::rand() % 60));
        return;
    case OWnoiseType::Shout:
        // Riders and soldiers who are just watching ignore a shout; for everyone else it falls
        // through and is treated like steps.
        if (mpSoldier->IsRider() || mSubstate == Sub::SeekingJustWatching)
            return;
        [[fallthrough]];
    case OWnoiseType::Steps:
    case OWnoiseType::Pain:
    case OWnoiseType::StepsCarrying: OnHeardSteps(noise); return;
    case OWnoiseType::Whistle: break;
    default: return;
    }

    // A whistle.
    if (!AnswerQuestion(OWquestion::Curious, false)) {
        SetEmoticon(OWemoticonType::Suspicious);
        SetState(State::Seeking, Sub::SeekingJustWatching);
        mposAlert = noise->mPosition;
        StopAll();
        Face(mposAlert, -1, false);
        Say(kRemarkWhoGoesThere, 0);
        LaunchTimer(60);
        return;
    }
    StopAll();
    Raise(mreport, OWreportType::Noise, noise->mPosition);
    // Someone already seeking skips the wondering phase and goes on after one frame. An officer
    // takes the slower way below even while seeking.
    if (mState == State::Seeking && !officer) {
        SetState(State::Seeking, Sub::SeekingHeardstepsReactiontime);
        mposAlert = noise->mPosition;
        Say(kRemarkWhoGoesThere, 0);
        Face(mposAlert, -1, false);
        LaunchTimer(1);
        return;
    }
    SetEmoticon(OWemoticonType::Suspicious);
    Say(kRemarkWhoGoesThere, 0);
    SetState(State::Wondering, Sub::WonderingHeardWhistling);
    mposAlert = noise->mPosition;
    React(50);
}

// Handles steps, cries of pain and shouts alike, except that a cry of pain draws no challenge from
// him.
void OWArtificialMalignity::OnHeardSteps(OWnoise* noise)
{
    // Without this test, each further step would stop him and start the same reaction again, so he
    // would never get past it while the noise lasts.
    if (Between(mSubstate, 41, 52) || mSubstate == Sub::SeekingHeardstepsReactiontime ||
        mSubstate == Sub::SeekingHeardstepsPreReactiontime)
        return;
    StopAll();
    Raise(mreport, OWreportType::Noise, noise->mPosition);
    const bool cry = noise->meType == OWnoiseType::Pain;
    const bool officer = SoldierRank(mpSoldier) == OWProfileRank::Officer;
    // A soldier who is seeking turns to the noise at once. Officers, and seekers halted by a stop
    // event, go through the earlier reaction phase like everyone else.
    if (mState == State::Seeking && mSubstate != Sub::SeekingGotStopEvent && !officer) {
        SetState(State::Seeking, Sub::SeekingHeardstepsReactiontime);
        if (!cry)
            Say(kRemarkWhoGoesThere, 0);
        mposAlert = noise->mPosition;
        Face(mposAlert, -1, false);
        LaunchTimer(1);
        return;
    }
    if (!cry)
        Say(kRemarkWhoGoesThere, 0);
    // The turn is not made here; only the place is kept in mposAlert for what follows after one
    // frame.
    SetState(State::Seeking, Sub::SeekingHeardstepsPreReactiontime);
    SetEmoticon(OWemoticonType::Suspicious);
    mposAlert = noise->mPosition;
    LaunchTimer(1);
}

// Reacts to ale and money and ignores other objects. Unlike most reactions here it does not go
// through TakePerceptionOn, so the task priority stays as it was.
void OWArtificialMalignity::EventSeesObjectStandardProcedure(OWElementObject* object)
{
    OWElementActorSoldier& soldier = *mpSoldier;
    const OWobjectType type = object->GetObjectType();
    if (type == OWobjectType::Ale) {
        // In these substates further ale is only queued, so the current action is not interrupted.
        if (Between(mSubstate, 53, 56)) {
            mlistSeenAle.InsertLast(object);
            return;
        }
        BreakMacro();
        Say(kRemarkWhatIsIt, 0);
        Face(Position(object, true), SpriteHeight(*object), false);
        SetEmoticon(OWemoticonType::Suspicious);
        // Set before the focus, which is given this same pointer.
        mpSeenObject = object;
        soldier.Focus(mpSeenObject);
        SetState(State::Wondering, Sub::WonderingAleReactiontime);
        React(60);
        return;
    }
    if (type != OWobjectType::Purse && type != OWobjectType::Coin)
        return;
    // Money seen in one of these substates goes to the end of the list and the soldier carries on.
    if (Between(mSubstate, 41, 52) || Number(mSubstate) == 65 || Number(mSubstate) == 241 ||
        Number(mSubstate) == 242) {
        mlistSeenMoney.InsertLast(object);
        return;
    }
    StopAll();
    Say(kRemarkWhatIsIt, 0);
    mpSeenObject = object;
    Face(Position(object, true), SpriteHeight(*object), false);
    SetEmoticon(OWemoticonType::Suspicious);
    SetState(State::Wondering, Sub::WonderingMoneyReactiontime);
    soldier.Focus(mpSeenObject);
    // An officer hesitates twice as long as the other ranks, 60 frames against 30.
    LaunchTimer(SoldierRank(&soldier) == OWProfileRank::Officer ? 60 : 30);
}

// The body enters the list of humans seen, the report and, for a dead NPC, the known dead before
// the question is asked. A soldier who does not take it on therefore still remembers it.
void OWArtificialMalignity::EventSeesBodyStandardProcedure(OWElementActorHuman* body)
{
    OWElementActorSoldier& soldier = *mpSoldier;
    // Must be worked out before Raise, which may replace the MissingSoldier level with BodySeen;
    // tested afterwards, the missing man would not be recognised.
    const bool found = mState == State::Seeking && mreport.mReportType == OWreportType::MissingSoldier &&
                       body == static_cast<OWElementActorHuman*>(mreport.mpConcernedNPC);
    mreport.mlistHumansSeen.InsertLast(body);
    const OWposition where = Position(body, true);
    Raise(mreport, OWreportType::BodySeen, where);
    if (body->IsDead() && OWBrainToolbox::IsNPC(body)) {
        // The search first keeps a dead man from being entered twice when he is seen again.
        auto* npc = static_cast<OWElementActorNPC*>(body);
        if (mlistKnownCharlies.Find(npc) < 0)
            mlistKnownCharlies.InsertLast(npc);
    }
    if (!TakePerceptionOn())
        return;

    // In these substates he runs to the body at once, with neither reaction time nor remark. If it
    // is the missing man, the others searching for him are called off first.
    if (Number(mSubstate) == 73 || Between(mSubstate, 76, 78) || Number(mSubstate) == 128) {
        if (found)
            UnalertAllNearCharlySeekers(mreport.mpConcernedNPC);
        RunToExamineBody(body);
        return;
    }
    // He is already occupied with a body: a different one is queued, while the same one seen again
    // is dropped.
    if (Between(mSubstate, 109, 111) || Number(mSubstate) == 113 || Number(mSubstate) == 114) {
        if (body != mpBody)
            mlistSeenBodies.InsertLast(body);
        return;
    }
    // The remark depends on whether the body has nets on it.
    Say(body->muwNetCount != 0 ? kRemarkLetsHelp : kRemarkAllRight, 0);
    HeyFolksLookThere(where, kLookThereRadius);
    mbDeadBodyAnnounced = false;
    StopAll();
    mposAlert = where;
    mpBody = body;
    soldier.Focus(mpBody);
    SetState(State::Seeking, Sub::SeekingBodyReactiontime);
    Face(mposAlert, -1, false);
    SetEmoticon(OWemoticonType::Suspicious);
    if (found)
        UnalertAllNearCharlySeekers(mreport.mpConcernedNPC);
    React(80);
}

// Asks no question: the priority is set to 10 and the present action stopped whatever he was
// doing. The pointer is read without a test, so the caller must pass a real place.
void OWArtificialMalignity::EventGetArrowStandardProcedure(OWposition* where)
{
    muwCurrentTaskPriority = kArrowPriority;
    PostponeObjectInProgress();
    StopAll();
    Raise(mreport, OWreportType::Enemy, *where);
    const OWProfileRank rank = SoldierRank(mpSoldier);
    // Copies the place into mposAlert before it is adjusted to a seek point, and faces the result.
    // The caller's own place stays unchanged, so comrades are pointed to where the arrow struck.
    const auto watch = [&](Sub substate) {
        SetState(State::Seeking, substate);
        mposAlert = *where;
        SetPosOnNearSeekPoint(mposAlert, kSeekPointReach, 0);
        Face(mposAlert, -1, false);
    };
    // The state is read before the lambda sets it to Seeking. A soldier already seeking goes on
    // after one frame and does not alert his comrades again.
    if (mState == State::Seeking && rank != OWProfileRank::Officer) {
        watch(Sub::SeekingArrowReactiontime);
        LaunchTimer(1);
        return;
    }
    // An officer does not go into the arrow reaction himself: he sends the others' eyes there and
    // watches for 60 frames.
    if (rank == OWProfileRank::Officer) {
        SetEmoticon(OWemoticonType::Suspicious);
        watch(Sub::SeekingArrowJustWatching);
        mpSoldier->Focus(mpSeenObject);
        HeyFolksLookThere(*where, kArrowLookThereRadius);
        LaunchTimer(60);
        return;
    }
    // A man of any other rank who is not seeking gets no new state here; the stop, the priority
    // and the report above still apply.
    if (rank == OWProfileRank::Soldier || rank == OWProfileRank::Knight) {
        SetEmoticon(OWemoticonType::Suspicious);
        watch(Sub::SeekingArrowReactiontime);
        mpSoldier->Focus(mpSeenObject);
        HeyFolksLookThere(*where, kArrowLookThereRadius);
        React(100);
    }
}

// A shadow is a mild sign: he turns to it and goes to yellow alert, but stays in the default state
// and nothing enters his report. Indoors or leaning out he does not react.
void OWArtificialMalignity::EventSeesShadowStandardProcedure(OWposition* where)
{
    if (InBuilding(*mpSoldier) || mpSoldier->mSprite.mPosture == OWposture::LeaningOut)
        return;
    StopAll();
    SetState(State::Default, Sub::DefaultLookingShadow);
    SetAlertStatus(OWalert::Yellow, kShadowAlertFlags);
    Face(*where, -1, false);
    LaunchTimer(10);
}

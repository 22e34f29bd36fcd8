// What a civilian makes of what it sees and hears, of the unexpected, and of the ends of what it was
// doing: admiration, staring, screams and flight, a child's curiosity for a whistle, and going back to
// its day.
#include "game/ai/civilian/OWArtificialBonhomie.h"

#include "game/actors/npc/OWElementActorCivilian.h"
#include "game/map/OWSector.h"
#include "game/navigation/OWHikingGuide.h"

namespace {

using Sub = OWsubstate;
using Type = OWstimulusType;

constexpr uint8_t kPanicRuns = 8;
// The count is compared before it is raised, so the values 0 to 6 pass: seven renewed cries before
// a fleeing civilian stops reacting to new sights.
constexpr uint16_t kMostHelpCries = 6;
constexpr uint32_t kStopFrames = 100;
constexpr uint32_t kAdmireFrames = 60;
constexpr uint32_t kStareFrames = 30;
constexpr uint32_t kBodyFrames = 60;
constexpr uint32_t kWhistleFrames = 70;
constexpr uint32_t kApproachedFrames = 100;
constexpr uint32_t kPatrolWaitFrames = 200;
constexpr uint16_t kWhistleDistance = 50;
constexpr int16_t kNoHeight = -1;
constexpr uint16_t kRun = static_cast<uint16_t>(OWgoToFlag::Run);
constexpr uint16_t kEvenInside = static_cast<uint16_t>(OWsayFlag::InsideBuilding);

// The cast is not checked, so it may be used only for stimuli that name a human. A null element
// stays null, and the callers test for it.
OWElementActorHuman* HumanOf(const OWStimulus& stimulus)
{
    return static_cast<OWElementActorHuman*>(stimulus.minfo.mpElement);
}

// Compares by the order of the enum. It guards the report: news replaces what is already there
// only if that is of the same or a lower type, so a graver report is not lost to a lesser one.
bool AtMost(OWreportType type, OWreportType limit)
{
    return static_cast<uint32_t>(type) <= static_cast<uint32_t>(limit);
}

}   // namespace

void OWArtificialBonhomie::PanicAwayFrom(const ZEGeoPoint2D& point)
{
    Panic(point, kPanicRuns, OWalert::Red);
}

void OWArtificialBonhomie::PanicAnywhere()
{
    Panic(kPanicRuns, false, OWalert::Red);
}

// Reacts according to the state the civilian is in, so that a sight which starts something in a
// quiet one does not interrupt an errand. Stimuli of this family without a case here, such as an
// arrow or a lost consciousness, change nothing. The result is 0 throughout.
int OWArtificialBonhomie::ThinkAlertingEvent(const OWStimulus& stimulus)
{
    OWElementActorCivilian& civilian = *mpCivilian;
    switch (stimulus.mType) {
    case Type::EventView: {
        OWElementActorHuman* human = HumanOf(stimulus);
        if (human == nullptr)
            break;
        const bool stranger = human->GetCamp() != civilian.GetCamp();
        switch (mState) {
        case OWaIState::Default:
        case OWaIState::Wondering: EventViewStandardProcedure(human); break;
        case OWaIState::Seeking:
            // On its way to a soldier it does not stop for another stranger, but brings the report
            // up to date with the latest place.
            if (stranger && AtMost(mreport.mReportType, OWreportType::Enemy)) {
                mreport.mReportType = OWreportType::Enemy;
                mreport.mposReported = Position(human, false);
            }
            break;
        case OWaIState::Fleeing:
            // A fleeing civilian starts its panic anew from the person seen. The limit on cries
            // keeps repeated sights from renewing it without end; a civilian in hiding is not
            // bound by it. The count goes back to 0 on the return to duty or when the last panic
            // run is over.
            if ((stranger || human->mlistOpponents.Size() != 0) &&
                (mSubstate == Sub::FleeingHiding || muwHelpCries <= kMostHelpCries)) {
                ++muwHelpCries;
                Say(kRemarkHelp, kEvenInside);
                PanicAwayFrom(Point(human));
            }
            break;
        default: break;
        }
        break;
    }
    case Type::EventHear:
        // Rests on the order of the state enum: noises are heeded up to Seeking and ignored in the
        // states after it.
        if (mState <= OWaIState::Seeking)
            EventHearStandardProcedure(stimulus);
        break;
    case Type::EventSeesbody:
        if (mState == OWaIState::Default || mState == OWaIState::Wondering)
            EventSeesBodyStandardProcedure(HumanOf(stimulus));
        break;
    case Type::EventPanic:
        // The panic of others comes with the element that frightens, a panic of the scripts with a place.
        // A stimulus naming an element carries no place: taking its place would make the civilian flee
        // from the corner of the map instead of from the danger, so the element's own point is taken.
        mpointPanicSource =
            stimulus.mInfoKind == OWStimulus::InfoKind::Element && stimulus.minfo.mpElement != nullptr
                ? Point(stimulus.minfo.mpElement)
                : stimulus.minfo.mPosition.GetPoint();
        PanicAwayFrom(mpointPanicSource);
        break;
    case Type::EventStop:
        // A sleeper is not stopped. Anyone else drops what it was doing and returns to duty when
        // the 100 frames are over.
        if (mState != OWaIState::Sleeping) {
            StopAll();
            SetState(OWaIState::Seeking, Sub::SeekingGotStopEvent);
            LaunchTimer(kStopFrames);
        }
        break;
    default: break;
    }
    return 0;
}

// The order of the tests decides: a person in a fight frightens, whatever the camp; then one of
// the own camp is admired; then a stranger met inside a building causes panic; and only a stranger
// elsewhere is stared at before the civilian acts.
void OWArtificialBonhomie::EventViewStandardProcedure(OWElementActorHuman* human)
{
    OWElementActorCivilian& civilian = *mpCivilian;
    if (human->mlistOpponents.Size() != 0) {
        PanicAwayFrom(Point(human));
        return;
    }
    if (human->GetCamp() == civilian.GetCamp() &&
        (mState == OWaIState::Default || mState == OWaIState::Wondering)) {
        SetState(OWaIState::Wondering, Sub::WonderingCivilianAdmiringHero);
        // The kind is tested first, so only one of the player's characters is asked the second
        // question.
        if (human->GetKind() == OWelementKind::PC && human->IsTarlen())
            Say(kRemarkHandsome, 0);
        StopAll();
        Face(human, false);
        LaunchTimer(kAdmireFrames);
        return;
    }
    const OWSector* area = civilian.mSprite.mpSector;
    if (human->GetCamp() != civilian.GetCamp() && area != nullptr && area->HasKind(OWsectorType::Building)) {
        Say(kRemarkHelp, kEvenInside);
        // No place is given to flee from, unlike in the open, where the flight leads away from the
        // person.
        PanicAnywhere();
        return;
    }
    mpEnemy = human;
    // Remembered here because OnReactionTime, 30 frames later, uses this place for the soldier's
    // report or for the flight; by then the stranger may have moved on.
    mposAlert = Position(human, false);
    SetState(OWaIState::Wondering, Sub::WonderingCivilianEnemyReactiontime);
    StopAll();
    if (AtMost(mreport.mReportType, OWreportType::Enemy)) {
        mreport.mReportType = OWreportType::Enemy;
        mreport.mposReported = mposAlert;
    }
    Face(mposAlert, kNoHeight, false);
    LaunchTimer(kStareFrames);
}

void OWArtificialBonhomie::EventHearStandardProcedure(const OWStimulus& noise)
{
    switch (noise.minfo.mNoiseType) {
    case OWnoiseType::Pain:
        // Stored before a soldier is sought, since the later report points to this place and the
        // flight after it starts from there.
        mposAlert = noise.minfo.mPosition;
        // A civilian of camp 0 does not fetch a soldier for a cry of pain but flees at once; the
        // others flee only when no soldier can be alerted.
        if (mpCivilian->GetCamp() != 0 && AlertSoldier(mposAlert, 0))
            return;
        PanicAwayFrom(mposAlert.GetPoint());
        return;
    case OWnoiseType::Whistle:
        // Adults pay no heed to a whistle. A child first looks towards it for 70 frames, and
        // OnWatchingWhistling then sends it there.
        if (!mpCivilian->IsChild())
            return;
        SetEmoticon(OWemoticonType::Suspicious);
        SetState(OWaIState::Wondering, Sub::WonderingWatchingWhistling);
        mposAlert = noise.minfo.mPosition;
        Face(mposAlert, kNoHeight, false);
        LaunchTimer(kWhistleFrames);
        return;
    default: return;
    }
}

// Stops and stares for 60 frames, then goes on as after the sight of a stranger: OnReactionTime
// fetches a soldier, or flees from the body's place.
void OWArtificialBonhomie::EventSeesBodyStandardProcedure(OWElementActorHuman* body)
{
    if (body == nullptr)
        return;
    mposAlert = Position(body, false);
    SetState(OWaIState::Wondering, Sub::WonderingCivilianBodyReactiontime);
    StopAll();
    Say(kRemarkPoorOne, 0);
    if (AtMost(mreport.mReportType, OWreportType::BodySeen)) {
        mreport.mReportType = OWreportType::BodySeen;
        mreport.mposReported = Position(body, false);
    }
    Face(mposAlert, kNoHeight, false);
    LaunchTimer(kBodyFrames);
}

void OWArtificialBonhomie::EventSeesObjectStandardProcedure(OWElementObject*) {}

void OWArtificialBonhomie::UpdateNewTaskPriority(const OWStimulus&) {}

int OWArtificialBonhomie::ThinkUnexpectedEvent(OWStimulus& stimulus)
{
    switch (stimulus.mType) {
    case Type::EventCouldntReachpoint:
        // Outside a panic a failed walk ends the task. In a panic it counts as the end of one run,
        // and the common handling decides on the next.
        if (mSubstate != Sub::FleeingPanic) {
            ReturnToDuty(0);
            break;
        }
        // No run is left, so this panic is over and the cries for help may start again from 0.
        if (mubPanicRunsLeft == 0)
            muwHelpCries = 0;
        ThinkExpectedEventCommonStuff(stimulus);
        break;
    case Type::EventSeesSoldier: OnSeesSoldier(stimulus); break;
    case Type::EventFitagain:
        mpCivilian->InformEveryoneOnMyResurrection();
        mpCivilian->SetViewStatus(OWviewStatus::Normal);
        ReturnToDuty(0);
        break;
    case Type::EventAfterScriptGoOn: OnAfterScriptGoOn(stimulus); break;
    // Flees from the last place that alarmed it, as the stimulus's own data is not used.
    case Type::EventNetAway: PanicAwayFrom(mposAlert.GetPoint()); break;
    case Type::CallPatrolCoordinate: CoordinatePatrol(stimulus.minfo); break;
    case Type::CallYouJustWait:
    case Type::EventAppleChaseNear: OnAppleChase(stimulus); break;
    default: break;
    }
    return 0;
}

// Works off what was queued, oldest first, and then takes up the day again if nothing in the queue
// has drawn the civilian away from it.
void OWArtificialBonhomie::OnAfterScriptGoOn(OWStimulus& stimulus)
{
    while (mlistQueuedStimuli.Size() != 0) {
        // Tested before each stimulus, because handling one may lock the civilian again. The rest
        // then stays in the queue for a later call.
        if (mubNonScriptLocks != 0 || mbScriptLocked)
            return;
        // Copied and taken out before it is handled, so that changes Think makes to the queue
        // cannot touch the one in hand. One of this same type is dropped, as it would only lead
        // back into this method.
        stimulus = mlistQueuedStimuli.Get(0);
        mlistQueuedStimuli.Delete(0);
        if (stimulus.mType != Type::EventAfterScriptGoOn)
            Think(stimulus);
    }
    if (mState != OWaIState::Default)
        return;
    if (mpathPatrol.HasPath() && !mpathPatrol.mpPath->mWaypoints.empty()) {
        // Steps on before walking, so the civilian heads for the waypoint after the current one
        // and does not repeat the one it had.
        ++mpathPatrol;
        SetState(OWaIState::Default, Sub::DefaultEnroute);
        GoTo(mpathPatrol.mpPath->mWaypoints[mpathPatrol.mubCurrent].get(), muwPathWalkingFlags);
    } else {
        ReturnToDuty(0);
    }
}

// Chooses by the substate and not by the stimulus; each handler then picks out the events it waits
// for. A substate must therefore be set before its timer or arrival comes in, and a new one needs
// a case here, or its events are dropped and the civilian stays in it.
int OWArtificialBonhomie::ThinkExpectedEvent(OWStimulus& stimulus)
{
    switch (mSubstate) {
    case Sub::DefaultGotopost:
    case Sub::DefaultGotopostTurn:
    case Sub::DefaultGotoroute:
    case Sub::DefaultGotorouteTurn:
    case Sub::DefaultOnpost:
    case Sub::DefaultEnroute:
    case Sub::DefaultInmacro:
    case Sub::DefaultInmacroWaitingForDone:
    case Sub::FleeingRunToHide:
    case Sub::FleeingRunToDoor:
    case Sub::FleeingHiding: ThinkExpectedEventCommonStuff(stimulus); break;
    case Sub::FleeingPanic:
        if (mubPanicRunsLeft == 0)
            muwHelpCries = 0;
        ThinkExpectedEventCommonStuff(stimulus);
        break;
    case Sub::DefaultPatrolEnroute:
    case Sub::DefaultPatrolEnrouteRunning: OnPatrolEnroute(stimulus); break;
    case Sub::DefaultPatrolEnrouteWaiting: OnPatrolWaiting(stimulus); break;
    case Sub::DefaultChildApproachedWhistling:
    case Sub::WonderingCivilianAdmiringHero:
    case Sub::SeekingGotStopEvent: OnTimerReturnToDuty(stimulus); break;
    case Sub::WonderingCivilianEnemyReactiontime:
    case Sub::WonderingCivilianBodyReactiontime: OnReactionTime(stimulus); break;
    case Sub::WonderingWatchingWhistling: OnWatchingWhistling(stimulus); break;
    case Sub::WonderingChildApproachingWhistling: OnChildApproachingWhistling(stimulus); break;
    case Sub::SeekingCivilianRunningToSoldier: OnRunningToSoldier(stimulus); break;
    case Sub::SeekingCivilianRunningToSoldierSeen: OnRunningToSoldierSeen(stimulus); break;
    case Sub::SeekingCivilianGiveAlertingReportToSoldierStart: OnReportStart(stimulus); break;
    case Sub::SeekingCivilianGiveAlertingReportToSoldierPoint: OnReportPoint(stimulus); break;
    case Sub::SeekingCivilianGiveAlertingReportToSoldierEnd: OnReportEnd(stimulus); break;
    case Sub::FleeingChildChased: OnChildChased(stimulus); break;
    case Sub::FleeingChildChasedSupplementalRuns: OnChildChasedSupplementalRuns(stimulus); break;
    case Sub::FleeingChildChasedEnd: OnChildChasedEnd(stimulus); break;
    case Sub::FleeingChildFriendChased: OnChildFriendChased(stimulus); break;
    default: break;
    }
    return 0;
}

// The common end of several short pauses: admiring, being told to stop, standing where the whistle
// was, and a child's look back after a chase. Other events are ignored, so the pause runs its full
// time.
void OWArtificialBonhomie::OnTimerReturnToDuty(const OWStimulus& stimulus)
{
    if (stimulus.mType == Type::EventTimer)
        ReturnToDuty(0);
}

void OWArtificialBonhomie::OnPatrolEnroute(const OWStimulus& stimulus)
{
    if (stimulus.mType != Type::EventReachpoint)
        return;
    // Turns only when it does not already face the way the patrol was told to.
    if (muwInstructedPatrolDirection != mpCivilian->mSprite.muwDirection)
        FaceTo(muwInstructedPatrolDirection, false);
    SetState(OWaIState::Default, Sub::DefaultPatrolEnrouteWaiting);
}

void OWArtificialBonhomie::OnPatrolWaiting(const OWStimulus& stimulus)
{
    if (stimulus.mType != Type::EventTimer)
        return;
    // A missing chief counts as a sleeping one, so a civilian left without him returns to duty.
    // While he is on duty or merely wondering, the wait is renewed for another 200 frames.
    const OWaIState chief = mpPatrolChief != nullptr ? mpPatrolChief->GetBrain().mState : OWaIState::Sleeping;
    if (chief == OWaIState::Default || chief == OWaIState::Wondering)
        LaunchTimer(kPatrolWaitFrames);
    else
        ReturnToDuty(0);
}

void OWArtificialBonhomie::OnWatchingWhistling(const OWStimulus& stimulus)
{
    if (stimulus.mType != Type::EventTimer)
        return;
    Say(kRemarkStopWhistling, 0);
    // Set before the walk, so that the arrival finds the handler for approaching the whistle. The
    // child stops within 50 of the place and not on it.
    SetState(OWaIState::Wondering, Sub::WonderingChildApproachingWhistling);
    GoNear(mposAlert, kWhistleDistance, kRun);
}

void OWArtificialBonhomie::OnChildApproachingWhistling(const OWStimulus& stimulus)
{
    if (stimulus.mType != Type::EventReachpoint)
        return;
    // Already a state of normal duty, so the child can be distracted again during the 100 frames
    // it stands there before it returns to its day.
    SetState(OWaIState::Default, Sub::DefaultChildApproachedWhistling);
    LaunchTimer(kApproachedFrames);
}

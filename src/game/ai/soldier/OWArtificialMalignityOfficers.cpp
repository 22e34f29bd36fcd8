// The spoken exchanges of seeking soldiers: an officer calls one man or a group, tells them where to
// search and takes their reports; a soldier runs to his officer to report; a comrade missing at a
// checkpoint is found, sent to the officer and lectured; a soldier hears out a civilian's report. Each
// side checks at every timer that the other is still where the exchange wants him, and goes back to duty
// once he is not.
#include "game/ai/soldier/OWArtificialMalignity.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/soldier/OWMalignityToolbox.h"
#include "game/level/OWEngine.h"
#include "game/sight/OWDetectable.h"

#include <cstdlib>
#include <initializer_list>

namespace {

using Sub = OWsubstate;
using Type = OWstimulusType;
using Brain = OWArtificialMalignity;
using OWBrainToolbox::IsNPC;
using OWBrainToolbox::SoldierRank;
using OWMalignityToolbox::In;
using OWMalignityToolbox::Is;
using OWMalignityToolbox::Npc;
using OWMalignityToolbox::Remark;
using OWMalignityToolbox::Tell;
using OWMalignityToolbox::TellWith;

// Usual interval at which one side checks that the other is still in the expected substate. Each
// check that succeeds has to launch the timer again.
constexpr uint32_t kExchangeFrames = 20;
constexpr uint32_t kInstructedWaitFrames = 30;
constexpr uint32_t kReportHeardFrames = 100;
constexpr uint16_t kOfficerWaitLimit = 100;
constexpr uint16_t kWideRadius = 300;
constexpr uint16_t kAlertedSearchFlags = 0x02;
constexpr uint16_t kToOfficerReach = 40;
constexpr uint16_t kSentSearchFlags = 18;
constexpr uint16_t kSentPriority = 5;
constexpr uint32_t kGiveReportFrames = 100;
// The square of kReportReach, 70 * 70, for comparison with squared distances. The two have to be
// changed together.
constexpr float kReportSquareReach = 4900.0f;
constexpr uint16_t kReportReach = 70;
constexpr uint32_t kRunToOfficerFrames = 50;
constexpr uint32_t kReportRemarkFrames = 150;
constexpr uint32_t kShowPlaceFrames = 100;
constexpr uint32_t kReportEndFrames = 30;
using OWMalignityToolbox::kRun;
// A remark said with kSay1 is followed up under EventMytalk1, one said with kSay2 under
// EventMytalk2. The flag thus decides which case carries the talk on.
constexpr uint16_t kSay1 = static_cast<uint16_t>(OWsayFlag::ThinkMyTalk1);
constexpr uint16_t kSay2 = static_cast<uint16_t>(OWsayFlag::ThinkMyTalk2);
constexpr uint16_t kSay1Interrupt = kSay1 | static_cast<uint16_t>(OWsayFlag::Interrupt);

OWposition Here(Brain& brain)
{
    return brain.Position(brain.mpSoldier, true);
}

// An officer who has waited in vain calls his men, or searches alone.
void AlertOrSearch(Brain& brain, const OWposition& where)
{
    // The search is only the fallback for when no alert comes about. Jobs still pending are kept
    // and the search flag is added to them: 0x10 pending gives 0x12.
    if (!brain.AlertSoldiers(where, 0))
        brain.SeekArea(where, kWideRadius, static_cast<uint16_t>(brain.muwPendingJobs | kAlertedSearchFlags),
                       Brain::kNoDirection);
}

OWremark ReportRemark(OWreportType report)
{
    switch (report) {
    case OWreportType::BodySeen:
    case OWreportType::DeadBody: return Remark(13);
    case OWreportType::MissingSoldier: return Remark(16);
    case OWreportType::Enemy: return Remark(14);
    default: return Remark(15);
    }
}

// A soldier's report to his officer: one that alerts him is taken up at once; any other he hears out,
// facing the soldier, for the frames.
void HearReport(Brain& brain, OWStimulus& stimulus, uint32_t frames)
{
    // When this succeeds, the state is left as the call has set it. Setting the listening substate
    // afterwards would undo the officer's reaction.
    if (brain.GetReportFromSoldier(stimulus, false))
        return;
    brain.SetState(OWaIState::Seeking, Sub::SeekingOfficerGetReportFromSoldier);
    if (brain.mpCounterpart != nullptr)
        brain.Face(brain.mpCounterpart, false);
    brain.LaunchTimer(frames);
}

// ---- An officer calls one soldier.

int OnOfficerCallSoldier(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventDone))
        return 0;
    OWStimulus hey;
    hey.mType = Type::CallHey;
    hey.mInfoKind = OWStimulus::InfoKind::Element;
    hey.minfo.mpElement = brain.mpSoldier;
    OWElementActorNPC* soldier = Npc(brain.mpCounterpart);
    // The soldier's brain handles the call at once, and 0 means that he doesn't take it up. The
    // officer enters his waiting substate only after an acceptance, so a refusal leaves nothing to
    // undo.
    if (soldier == nullptr || soldier->GetBrain().Think(hey) == 0) {
        brain.ReturnToDuty(0);
        return 0;
    }
    brain.SetState(OWaIState::Seeking, Sub::SeekingOfficerWaitForSoldier);
    brain.SetTransientEmoticon(OWemoticonType::Alarmed, 20);
    brain.Say(Remark(65), 0);
    brain.LaunchTimer(kExchangeFrames);
    return 0;
}

int OnOfficerWaitForSoldier(Brain& brain, const OWStimulus& stimulus)
{
    if (Is(stimulus, Type::EventTimer)) {
        // The man is expected either to have just been called or to be on his way. Any other
        // substate means that something else has claimed him.
        if (In(brain.mpCounterpart, {Sub::SeekingSoldierCalledByOfficer, Sub::SeekingSoldierGoToOfficer})) {
            brain.Face(brain.mpCounterpart, false);
            brain.LaunchTimer(kExchangeFrames);
        } else {
            brain.ReturnToDuty(0);
        }
    } else if (Is(stimulus, Type::CallCoordinate)) {
        brain.SetState(OWaIState::Seeking, Sub::SeekingOfficerInstructSoldier);
        brain.PointTo(brain.mposReport);
        brain.LaunchTimer(kExchangeFrames);
    }
    return 0;
}

int OnOfficerInstructSoldier(Brain& brain, const OWStimulus& stimulus)
{
    // The talk passes back and forth. The soldier's remark 18 ends and sends CallYourtalk1, the
    // officer answers with 66, whose end sends CallYourtalk1 back, and the soldier closes with 77
    // and CallYourtalk2. If either side drops out, the other notices at its next timer.
    switch (stimulus.mType) {
    case Type::EventMytalk1: Tell(brain.mpCounterpart, Type::CallYourtalk1); break;
    case Type::EventTimer:
        if (In(brain.mpCounterpart, {Sub::SeekingSoldierGetInstructedByOfficer}))
            brain.LaunchTimer(kExchangeFrames);
        else
            brain.ReturnToDuty(0);
        break;
    case Type::CallYourtalk1: brain.Say(Remark(66), kSay1); break;
    // The soldier has taken his orders, so the officer starts a fresh wait with the count at zero.
    case Type::CallYourtalk2:
        brain.SetState(OWaIState::Seeking, Sub::SeekingOfficerWaitForInstructedSoldier);
        brain.muwOfficerWaitCount = 0;
        brain.LaunchTimer(kInstructedWaitFrames);
        break;
    default: break;
    }
    return 0;
}

int OnOfficerWaitForInstructedSoldier(Brain& brain, OWStimulus& stimulus)
{
    switch (stimulus.mType) {
    case Type::CallReport: HearReport(brain, stimulus, kReportHeardFrames); break;
    case Type::CallYourtalk1: brain.Say(Remark(62), 0); break;
    case Type::EventTimer: {
        OWElementActorNPC* soldier = Npc(brain.mpCounterpart);
        // A dead or unconscious man is treated like one out of sight, so his condition alone
        // doesn't send the officer back to duty.
        if (soldier != nullptr && brain.mpSoldier->IsDetecting180Degrees(soldier) && !soldier->IsDead() &&
            !soldier->mbUnconscious) {
            // Any Seeking substate will do here, since the man passes through several while he
            // searches. The count restarts whenever he is seen at it.
            if (soldier->GetBrain().mState == OWaIState::Seeking) {
                brain.muwOfficerWaitCount = 0;
                brain.LaunchTimer(kInstructedWaitFrames);
            } else {
                brain.ReturnToDuty(0);
            }
            break;
        }
        // Out of sight: the officer waits for the report without a timer of his own.
        ++brain.muwOfficerWaitCount;
        if (brain.muwOfficerWaitCount > kOfficerWaitLimit)
            AlertOrSearch(brain, Here(brain));
        break;
    }
    default: break;
    }
    return 0;
}

int OnOfficerGetReport(Brain& brain, const OWStimulus& stimulus)
{
    // The end of the officer's own answer or the timer closes the exchange, whichever comes first,
    // so he isn't held up if the soldier never speaks.
    if (Is(stimulus, Type::EventMytalk1) || Is(stimulus, Type::EventTimer))
        brain.ReturnToDuty(0);
    else if (Is(stimulus, Type::CallYourtalk1))
        brain.Say(Remark(64), kSay1);
    return 0;
}

int OnOfficerGetAlertingReport(Brain& brain, const OWStimulus& stimulus)
{
    if (Is(stimulus, Type::EventMytalk1))
        Tell(brain.mpCounterpart, Type::CallYourtalk1);
    else if (Is(stimulus, Type::CallYourtalk1))
        brain.Say(Remark(63), kSay1Interrupt);
    else if (Is(stimulus, Type::EventTimer) && !brain.AlertSoldiers(brain.mposAlert, 0))
        brain.ReturnToDuty(0);
    return 0;
}

// ---- The called soldier; the partner is the officer.

int OnSoldierCalledByOfficer(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventTimer) || brain.mpCounterpart == nullptr)
        return 0;
    brain.GoNear(brain.Position(brain.mpCounterpart, true), kToOfficerReach, 0);
    // The officer's timer accepts this substate as well as the previous one, so his wait goes on
    // while the man walks.
    brain.SetState(OWaIState::Seeking, Sub::SeekingSoldierGoToOfficer);
    brain.LaunchTimer(kExchangeFrames);
    return 0;
}

int OnSoldierGoToOfficer(Brain& brain, const OWStimulus& stimulus)
{
    // Read before anything is sent, because CallCoordinate moves the officer out of this very
    // substate.
    const bool waiting = In(brain.mpCounterpart, {Sub::SeekingOfficerWaitForSoldier});
    if (Is(stimulus, Type::EventReachpoint)) {
        if (!waiting) {
            brain.ReturnToDuty(0);
            return 0;
        }
        // The officer goes on to SeekingOfficerInstructSoldier, and from then on his timer looks
        // for the substate set on the next line.
        TellWith(brain, brain.mpCounterpart, Type::CallCoordinate);
        brain.SetState(OWaIState::Seeking, Sub::SeekingSoldierGetInstructedByOfficer);
        brain.LaunchTimer(kExchangeFrames);
        brain.Say(Remark(18), kSay1);
    } else if (Is(stimulus, Type::EventTimer)) {
        if (waiting)
            brain.LaunchTimer(kExchangeFrames);
        else
            brain.ReturnToDuty(0);
    }
    return 0;
}

int OnSoldierGetInstructed(Brain& brain, const OWStimulus& stimulus)
{
    OWElementActorNPC* officer = Npc(brain.mpCounterpart);
    switch (stimulus.mType) {
    case Type::EventMytalk1: Tell(officer, Type::CallYourtalk1); break;
    case Type::EventTimer:
        if (In(officer, {Sub::SeekingOfficerInstructSoldier}))
            brain.LaunchTimer(kExchangeFrames);
        else
            brain.ReturnToDuty(0);
        break;
    case Type::CallYourtalk1: {
        // The officer's mpBody is what the man is being sent to look at. If it is null or not a
        // human, the cast gives null and he is sent out as usual.
        OWElement* suspect = officer != nullptr ? officer->GetBrain().mpBody : nullptr;
        auto* human = dynamic_cast<OWElementActorHuman*>(suspect);
        if (human != nullptr && brain.mlistBodiesLookedAt.Find(human) >= 0) {
            // He has seen it already: he reports at once.
            Tell(officer, Type::CallYourtalk2);
            brain.SetState(OWaIState::Seeking, Sub::SeekingSoldierReturnToOfficer);
            brain.Think(Type::EventReachpoint);
        } else {
            brain.Say(Remark(77), kSay2);
        }
        break;
    }
    case Type::EventMytalk2: {
        Tell(officer, Type::CallYourtalk2);
        if (officer == nullptr)
            break;
        OWArtificialIntelligence& theirs = officer->GetBrain();
        // The body is made known to the soldier so that he can detect it, but only if he has no
        // record of it yet, which avoids a duplicate.
        if (theirs.mpBody != nullptr &&
            !brain.mpSoldier->FindDetectable(theirs.mpBody, OWdetectableType::Body))
            brain.mpSoldier->AddDetectable(theirs.mpBody, OWdetectableType::Body);
        brain.muwCurrentTaskPriority = kSentPriority;
        brain.mposReport = theirs.mposReport;
        // The officer's place at this moment is kept as the point to come back to.
        // OnSoldierReturnToOfficer measures against it once the officer no longer waits.
        brain.mpositionGoBack = brain.Position(officer, true);
        brain.SeekArea(brain.mposReport, 0, kSentSearchFlags, Brain::kNoDirection);
        break;
    }
    default: break;
    }
    return 0;
}

int OnSoldierReturnToOfficer(Brain& brain, const OWStimulus& stimulus)
{
    OWElementActorNPC* officer = Npc(brain.mpCounterpart);
    if (Is(stimulus, Type::EventReachpoint)) {
        // Arrival counts only while the officer waits for a man or a group. On the timer
        // SeekingDetectedCharly is accepted too, so the soldier keeps coming while the officer is
        // busy with that.
        if (!In(officer,
                {Sub::SeekingOfficerWaitForInstructedSoldier, Sub::SeekingOfficerWaitForInstructedGroup})) {
            brain.ReturnToDuty(0);
            return 0;
        }
        TellWith(brain, officer, Type::CallReport);
        brain.Say(Remark(19), kSay1);
        brain.SetState(OWaIState::Seeking, Sub::SeekingSoldierGiveReportToOfficer);
        brain.LaunchTimer(kGiveReportFrames);
    } else if (Is(stimulus, Type::EventTimer)) {
        if (In(officer, {Sub::SeekingOfficerWaitForInstructedGroup, Sub::SeekingDetectedCharly,
                         Sub::SeekingOfficerWaitForInstructedSoldier})) {
            brain.LaunchTimer(kExchangeFrames);
            return 0;
        }
        // With the officer no longer waiting, the soldier still walks on until the return point is
        // within the view radius, and only then gives up. With a radius of 300, 200 away gives
        // 40000 < 90000 and ends the walk, while 400 away goes on. Without an engine the radius is
        // 0 and the test can't succeed.
        const float discovery = OWEngine::mpEngine != nullptr ? OWEngine::mpEngine->muwViewRadius : 0.0f;
        if ((Here(brain) - brain.mpositionGoBack).SquareNorm() < discovery * discovery)
            brain.ReturnToDuty(0);
        else
            brain.LaunchTimer(kExchangeFrames);
    }
    return 0;
}

int OnSoldierGiveReport(Brain& brain, const OWStimulus& stimulus)
{
    if (Is(stimulus, Type::EventTimer)) {
        // The jobs are dropped only here, after the report. The ways back to duty in
        // OnSoldierReturnToOfficer leave them pending.
        brain.muwPendingJobs = 0;
        brain.ReturnToDuty(0);
    } else if (Is(stimulus, Type::EventMytalk1)) {
        TellWith(brain, brain.mpCounterpart, Type::CallYourtalk1);
        // Once his remark is over, the short interval replaces the remainder of the 100 frames.
        brain.LaunchTimer(kExchangeFrames);
    }
    return 0;
}

// ---- A soldier runs to his officer to report; the partner is the officer.

bool OfficerListens(OWElement* officer)
{
    return In(officer, {Sub::SeekingOfficerWaitForAlertingSoldier, Sub::SeekingDetectedCharly,
                        Sub::SeekingOfficerWaitForInstructedSoldier});
}

void RunAfterOfficer(Brain& brain, OWElementActorNPC* officer)
{
    // The direction is required by the call but not used. The forecast point stays in
    // mpositionCommanded, where the timer compares it with the officer's actual place.
    uint16_t direction = 0;
    officer->ForecastDestinationForIA(brain.mpositionCommanded, direction);
    brain.GoNear(brain.mpositionCommanded, kReportReach, kRun);
}

int OnRunningToOfficer(Brain& brain, const OWStimulus& stimulus)
{
    OWElementActorNPC* officer = Npc(brain.mpCounterpart);
    if (Is(stimulus, Type::EventTimer)) {
        if (officer != nullptr &&
            (brain.Position(officer, true) - brain.mpositionCommanded).SquareNorm() > kReportSquareReach)
            RunAfterOfficer(brain, officer);
        brain.LaunchTimer(kRunToOfficerFrames);
        return 0;
    }
    if (!Is(stimulus, Type::EventReachpoint))
        return 0;
    // An officer on ordinary duty can be approached, and so can one waiting for instructed men or
    // in SeekingDetectedCharly. A null partner counts as not free, so the code below may use the
    // pointer.
    const bool free = officer != nullptr &&
                      (officer->GetBrain().mState == OWaIState::Default ||
                       In(officer, {Sub::SeekingOfficerWaitForInstructedSoldier, Sub::SeekingDetectedCharly,
                                    Sub::SeekingOfficerWaitForInstructedGroup}));
    if (!free) {
        // Before he gives up, the soldier tries once more to alert an officer with the same alert
        // position.
        if (!brain.AlertOfficer(brain.mposAlert, 0))
            brain.ReturnToDuty(0);
        return 0;
    }
    // The run may have ended at a place the officer has since left, so reaching the point is not
    // enough and the chase starts again.
    if (brain.SquareDistance(officer) > kReportSquareReach) {
        RunAfterOfficer(brain, officer);
        return 0;
    }
    auto& officers = brain.mpSoldier->marrayDetectables[static_cast<size_t>(OWdetectableType::Soldier)];
    // The array holds owning pointers, so the records are deleted first and the array emptied
    // right after, leaving no dangling entries. This drops every record of the Soldier kind, not
    // just the officer's.
    for (OWDetectable* record : officers)
        delete record;
    officers.Destroy();
    // The substate has to change before the event is sent again. Dispatch goes by substate, so
    // EventReachpoint now lands in OnRunningToOfficerSeen instead of coming back here.
    brain.SetState(OWaIState::Seeking, Sub::SeekingRunningToOfficerSeen);
    brain.Think(Type::EventReachpoint);
    return 0;
}

int OnRunningToOfficerSeen(Brain& brain, const OWStimulus& stimulus)
{
    const bool listens = OfficerListens(brain.mpCounterpart);
    switch (stimulus.mType) {
    case Type::EventReachpoint:
        if (!listens) {
            brain.ReturnToDuty(0);
            break;
        }
        brain.SetState(OWaIState::Seeking, Sub::SeekingSoldierGiveAlertingReportToOfficerStart);
        brain.Say(ReportRemark(brain.mreport.mReportType), kSay1Interrupt);
        // The 150 frames are an upper limit. The next handler goes on at the end of the remark or
        // at this timer, whichever comes first.
        brain.LaunchTimer(kReportRemarkFrames);
        break;
    case Type::EventMytalk0:
        if (listens)
            Tell(brain.mpCounterpart, Type::CallYourtalk0);
        break;
    case Type::EventTimer:
        if (listens)
            brain.LaunchTimer(kExchangeFrames);
        else
            brain.ReturnToDuty(0);
        break;
    default: break;
    }
    return 0;
}

// Whether the officer still has to be shown the place: only news more urgent than his own.
bool OfficerNeedsShowing(OWreportType mine, OWreportType his)
{
    // The < tests depend on the order in which the OWreportType values are declared, so a new
    // value has to be placed with care. Equal news is never shown: an Enemy report to an officer
    // who already has one gives false, while a Noise report to an officer with None gives true.
    switch (mine) {
    case OWreportType::Noise:
    case OWreportType::MissingSoldier: return his == OWreportType::None;
    case OWreportType::BodySeen:
    case OWreportType::DeadBody: return his < OWreportType::BodySeen;
    case OWreportType::Enemy: return his < OWreportType::Enemy;
    default: return false;
    }
}

int OnGiveAlertingReportStart(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventTimer) && !Is(stimulus, Type::EventMytalk1))
        return 0;
    OWElementActorNPC* officer = Npc(brain.mpCounterpart);
    // Taken before CallReport hands over the news, so the comparison is with what the officer knew
    // beforehand. Without an officer it counts as None.
    const OWreportType his =
        officer != nullptr ? officer->GetBrain().mreport.mReportType : OWreportType::None;
    if (OfficerNeedsShowing(brain.mreport.mReportType, his)) {
        // The officer gets the report first and the cue to speak second, so his answer comes from
        // the substate in which the report has left him.
        TellWith(brain, officer, Type::CallReport);
        Tell(officer, Type::CallYourtalk1);
        brain.SetState(OWaIState::Seeking, Sub::SeekingSoldierGiveAlertingReportToOfficerPoint);
        brain.LaunchTimer(kShowPlaceFrames);
    } else {
        // Nothing to point out, so the pointing step is skipped and the exchange closes after 30
        // frames instead of 100.
        brain.SetState(OWaIState::Seeking, Sub::SeekingSoldierGiveAlertingReportToOfficerEnd);
        TellWith(brain, officer, Type::CallReport);
        brain.LaunchTimer(kReportEndFrames);
    }
    return 0;
}

int OnGiveAlertingReportPoint(Brain& brain, const OWStimulus& stimulus)
{
    // The officer's answer or the timer sets off the pointing, so a silent officer doesn't block
    // it. EventDone then turns the soldier back to him and closes the exchange.
    if (Is(stimulus, Type::EventTimer) || Is(stimulus, Type::CallYourtalk1)) {
        brain.Say(Remark(17), 0);
        brain.PointTo(brain.mposAlert);
    } else if (Is(stimulus, Type::EventDone)) {
        brain.SetState(OWaIState::Seeking, Sub::SeekingSoldierGiveAlertingReportToOfficerEnd);
        if (brain.mpCounterpart != nullptr)
            brain.Face(brain.mpCounterpart, false);
        brain.LaunchTimer(kReportEndFrames);
    }
    return 0;
}

int OnOfficerWaitForAlertingSoldier(Brain& brain, OWStimulus& stimulus)
{
    switch (stimulus.mType) {
    // The same handling as for an instructed soldier, but he listens for 30 frames instead of 100.
    case Type::CallReport: HearReport(brain, stimulus, kReportEndFrames); break;
    case Type::CallYourtalk0: brain.Say(Remark(62), 0); break;
    case Type::EventTimer:
        // These are the substates from the soldier's arrival to the end of his report.
        // SeekingRunningToOfficer is not among them, so a man still running when the timer fires
        // doesn't keep the officer waiting.
        if (In(brain.mpCounterpart,
               {Sub::SeekingSoldierGiveAlertingReportToOfficerStart,
                Sub::SeekingSoldierGiveAlertingReportToOfficerPoint,
                Sub::SeekingSoldierGiveAlertingReportToOfficerEnd, Sub::SeekingRunningToOfficerSeen})) {
            brain.Face(brain.mpCounterpart, false);
            brain.LaunchTimer(kExchangeFrames);
        } else {
            brain.ReturnToDuty(0);
        }
        break;
    default: break;
    }
    return 0;
}

}   // namespace

int OWArtificialMalignity::ThinkExpectedSeekingExchanges(OWStimulus& stimulus)
{
    // The substate picks the handler, and the handler picks out the stimuli it knows and ignores
    // the rest. Every case here returns 0. A substate without a case goes on to
    // ThinkExpectedSeekingGroups, so a new one for these exchanges needs its own entry.
    switch (mSubstate) {
    case Sub::SeekingOfficerCallSoldier: return OnOfficerCallSoldier(*this, stimulus);
    case Sub::SeekingOfficerWaitForSoldier: return OnOfficerWaitForSoldier(*this, stimulus);
    case Sub::SeekingOfficerInstructSoldier: return OnOfficerInstructSoldier(*this, stimulus);
    case Sub::SeekingOfficerWaitForInstructedSoldier:
        return OnOfficerWaitForInstructedSoldier(*this, stimulus);
    case Sub::SeekingOfficerGetReportFromSoldier: return OnOfficerGetReport(*this, stimulus);
    case Sub::SeekingOfficerGetAlertingReportFromSoldier: return OnOfficerGetAlertingReport(*this, stimulus);
    case Sub::SeekingSoldierCalledByOfficer: return OnSoldierCalledByOfficer(*this, stimulus);
    case Sub::SeekingSoldierGoToOfficer: return OnSoldierGoToOfficer(*this, stimulus);
    case Sub::SeekingSoldierGetInstructedByOfficer: return OnSoldierGetInstructed(*this, stimulus);
    case Sub::SeekingSoldierReturnToOfficer: return OnSoldierReturnToOfficer(*this, stimulus);
    case Sub::SeekingSoldierGiveReportToOfficer: return OnSoldierGiveReport(*this, stimulus);
    case Sub::SeekingRunningToOfficer: return OnRunningToOfficer(*this, stimulus);
    case Sub::SeekingRunningToOfficerSeen: return OnRunningToOfficerSeen(*this, stimulus);
    case Sub::SeekingSoldierGiveAlertingReportToOfficerStart:
        return OnGiveAlertingReportStart(*this, stimulus);
    case Sub::SeekingSoldierGiveAlertingReportToOfficerPoint:
        return OnGiveAlertingReportPoint(*this, stimulus);
    case Sub::SeekingSoldierGiveAlertingReportToOfficerEnd:
        // Only the timer ends this last step. The pending jobs are cleared before the return to
        // duty, as after an instructed soldier's report.
        if (Is(stimulus, Type::EventTimer)) {
            muwPendingJobs = 0;
            ReturnToDuty(0);
        }
        return 0;
    case Sub::SeekingOfficerWaitForAlertingSoldier: return OnOfficerWaitForAlertingSoldier(*this, stimulus);
    default: return ThinkExpectedSeekingGroups(stimulus);
    }
}

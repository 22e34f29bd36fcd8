// The seeking soldiers' exchanges in numbers: an officer gathers a group, instructs it and waits for its
// reports; an officer looks about for his men; the checkpoint's missing comrade is sought, sent to his
// officer and lectured; a soldier hears out a civilian who runs up to report.
#include "game/ai/soldier/OWArtificialMalignity.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/soldier/OWMalignityToolbox.h"
#include "game/navigation/OWHikingGuide.h"

#include <cstdlib>
#include <initializer_list>

namespace {

using Sub = OWsubstate;
using Type = OWstimulusType;
using Brain = OWArtificialMalignity;
using OWBrainToolbox::IsNPC;
using OWBrainToolbox::SoldierRank;
using OWMalignityToolbox::Between;
using OWMalignityToolbox::In;
using OWMalignityToolbox::Is;
using OWMalignityToolbox::IsAny;
using OWMalignityToolbox::Npc;
using OWMalignityToolbox::PostPosition;
using OWMalignityToolbox::RandomSide;
using OWMalignityToolbox::Remark;
using OWMalignityToolbox::Tell;
using OWMalignityToolbox::TellWith;
using OWMalignityToolbox::WalksAPath;

constexpr uint32_t kExchangeFrames = 20;
constexpr uint32_t kGroupReadyFrames = 10;
constexpr uint32_t kInstructedWaitFrames = 30;
constexpr float kFarFromAlert = 100.0f;
constexpr uint16_t kInstructNearFlags = 0x10;
// This is kInstructNearFlags with kSpreadFlag added: 0x10 | 0x02 = 0x12.
constexpr uint16_t kInstructFarFlags = 0x12;
constexpr uint16_t kInstructCharlyFlag = 0x40;
constexpr uint16_t kSpreadFlag = 0x02;
constexpr uint16_t kGroupReach = 70;
constexpr uint16_t kWideRadius = 300;
constexpr uint16_t kForbidFrames = 30;
constexpr uint16_t kForbidSameActor = static_cast<uint16_t>(OWforbidScope::SameActor);
constexpr uint32_t kLookAgainFrames = 30;
constexpr uint32_t kCharlyFrames = 10;
constexpr uint32_t kResurrectedFrames = 100;
constexpr uint32_t kReportEndFrames = 30;
constexpr uint16_t kToOfficerReach = 40;
constexpr uint16_t kCivilianSearchFlags = 10;
constexpr uint16_t kAlertedSearchFlags = 0x02;
using OWMalignityToolbox::kRun;
// For places that are not the last of a run; OnSeekingCharly gives the last one plain kRun.
constexpr uint16_t kRunOn = kRun | static_cast<uint16_t>(OWgoToFlag::NoStop);
// The flag decides which EventMytalk follows the remark, so a handler with several remarks can
// tell which of them has ended.
constexpr uint16_t kSay1 = static_cast<uint16_t>(OWsayFlag::ThinkMyTalk1);
constexpr uint16_t kSay2 = static_cast<uint16_t>(OWsayFlag::ThinkMyTalk2);
constexpr uint16_t kSay3 = static_cast<uint16_t>(OWsayFlag::ThinkMyTalk3);

// ---- An officer instructs a group.

int OnOfficerWaitForGroup(Brain& brain, const OWStimulus& stimulus)
{
    // Besides the timer, CallCoordinate brings him here. Each member sends it on arrival, so the
    // last man in starts the briefing.
    if (!Is(stimulus, Type::EventTimer) && !Is(stimulus, Type::CallCoordinate))
        return 0;
    ZEList<OWElementActorNPC*>& group = brain.mlistAlertedSoldiers;
    // The index advances only when an entry stays. Delete(i) moves the next entry into place i,
    // and stepping on would skip that man.
    for (unsigned i = 0; i < group.Size();) {
        const OWsubstate theirs = group.Get(i)->GetBrain().mSubstate;
        // One man on the way puts off the whole decision, though men dropped earlier in this pass
        // stay dropped. No timer is launched here; the next arrival's call repeats the count.
        if (theirs == Sub::SeekingGroupCalledByOfficer || theirs == Sub::SeekingGroupGoToOfficer)
            return 0;   // still on the way
        if (theirs != Sub::SeekingGroupGetInstructedByOfficer)
            group.Delete(i);
        else
            ++i;
    }
    if (group.Size() == 0) {
        brain.ReturnToDuty(0);
        return 0;
    }
    brain.SetState(OWaIState::Seeking, Sub::SeekingOfficerInstructGroup);
    brain.LaunchTimer(kGroupReadyFrames);
    return 0;
}

void HandOutInstructions(Brain& brain)
{
    const bool missing = brain.mreport.mReportType == OWreportType::MissingSoldier;
    // Far means that the larger offset exceeds 100. At (120, 30) the norm is 120 and the flags are
    // 0x12; at (80, 90) it is 90 and they are 0x10, though the straight distance is about 120.
    uint16_t flags = (brain.mposAlert - brain.Position(brain.mpSoldier, true)).MaxNorm() > kFarFromAlert
                         ? kInstructFarFlags
                         : kInstructNearFlags;
    if (missing)
        flags |= kInstructCharlyFlag;
    ZEList<OWElementActorNPC*>& group = brain.mlistAlertedSoldiers;
    const OWElementActorNPC* charly = brain.mreport.mpConcernedNPC;
    // The path stays null unless a missing soldier with a path is reported. If it is set, the men
    // are spread over its waypoints; otherwise they all get mposAlert.
    const OWPath* path = nullptr;
    if (missing && charly != nullptr && WalksAPath(charly->GetBrain()) && group.Size() != 0)
        path = &charly->GetBrain().mpathPatrol;
    size_t waypoint = 0;
    size_t step = 0;
    size_t count = 0;
    if (path != nullptr) {
        count = OWBrainToolbox::WaypointCount(*path);
        // Spreads the men from the first waypoint towards the last. Nine waypoints and three men
        // give 8 / 2 = 4, hence waypoints 0, 4 and 8. A lone man gets step 0, which also avoids
        // dividing by zero.
        step = group.Size() > 1 ? (count - 1) / (group.Size() - 1) : 0;
        flags |= kSpreadFlag;
    }
    OWStimulus instruction;
    instruction.mType = Type::CallInstruction;
    instruction.mInfoKind = OWStimulus::InfoKind::PositionValueElement;
    instruction.minfo.mpElement = brain.mpSoldier;
    bool first = true;
    for (unsigned i = 0; i < group.Size();) {
        if (path != nullptr) {
            instruction.minfo.mPosition =
                OWBrainToolbox::WaypointPosition(*path->mpPath->mWaypoints[waypoint]);
            // The modulo keeps the index inside the path, so count must not be zero here.
            waypoint = (waypoint + step) % count;
            instruction.minfo.muwValue = flags;
        } else {
            instruction.minfo.mPosition = brain.mposAlert;
            // Only the first man keeps kSpreadFlag. With far flags he gets 0x12 and the others
            // 0x10; with near flags the bit is not set and all get 0x10.
            instruction.minfo.muwValue = first ? flags : static_cast<uint16_t>(flags & ~kSpreadFlag);
        }
        first = false;
        // OnGroupGetInstructed answers 1 when it takes the order. A man who answers 0 is struck
        // off, so the officer does not wait for his report.
        if (group.Get(i)->GetBrain().Think(instruction) == 0)
            group.Delete(i);
        else
            ++i;
    }
    if (group.Size() == 0) {
        brain.ReturnToDuty(0);
        return;
    }
    brain.SetState(OWaIState::Seeking, Sub::SeekingOfficerWaitForInstructedGroup);
    brain.LaunchTimer(kInstructedWaitFrames);
}

bool IsSearchingForOfficer(OWsubstate substate)
{
    // The officer goes on waiting only for men in these sub-states. A new sub-state for searching
    // or reporting must be added here, or he will give up a man who is still busy. The range also
    // depends on the order in which the sub-states are declared.
    return Between(substate, Sub::SeekingSeekpoint, Sub::SeekingSeekpointIdentifyingBeggar2) ||
           IsAny(substate, {Sub::SeekingSoldierReturnToOfficer, Sub::SeekingSoldierGiveReportToOfficer,
                            Sub::SeekingBodyReactiontime, Sub::SeekingBody, Sub::SeekingNet,
                            Sub::SeekingBodyLookingDeadBody, Sub::SeekingBodyAwakeningSleeper,
                            Sub::SeekingRunningToOfficer, Sub::SeekingRunningToOfficerSeen,
                            Sub::SeekingDetectedCharly});
}

int OnOfficerWaitForInstructedGroup(Brain& brain, OWStimulus& stimulus)
{
    if (Is(stimulus, Type::CallReport)) {
        // On false the next step falls to him here: he faces the reporter and waits on. On true
        // nothing more is done at this point.
        if (!brain.GetReportFromSoldier(stimulus, true)) {
            if (stimulus.minfo.mpElement != nullptr)
                brain.Face(stimulus.minfo.mpElement, false);
            brain.LaunchTimer(kInstructedWaitFrames);
        }
        return 0;
    }
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    ZEList<OWElementActorNPC*>& group = brain.mlistAlertedSoldiers;
    // A man who has finished, or whom something else has drawn away, leaves the list, so the wait
    // cannot hang on him.
    for (unsigned i = 0; i < group.Size();) {
        if (IsSearchingForOfficer(group.Get(i)->GetBrain().mSubstate))
            ++i;
        else
            group.Delete(i);
    }
    if (group.Size() != 0) {
        brain.LaunchTimer(kInstructedWaitFrames);
        return 0;
    }
    // With his list empty he still waits while the missing comrade is on the way to him, so that
    // the comrade does not arrive to find him gone.
    const bool stillComing =
        brain.mreport.mReportType == OWreportType::MissingSoldier &&
        In(brain.mreport.mpConcernedNPC, {Sub::SeekingCharlySentToOfficer, Sub::SeekingCharlyGoToOfficer});
    if (stillComing)
        brain.LaunchTimer(kInstructedWaitFrames);
    else
        brain.ReturnToDuty(0);
    return 0;
}

// ---- A group member; the partner is the officer.

int OnGroupCalledByOfficer(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    // The flag chooses between going near the caller and going to the exact place ordered. In the
    // second case OnGroupGoToOfficer also turns him to muwCommandedDirection on arrival.
    if (!brain.mbCommandedFlag) {
        if (brain.mpCounterpart != nullptr)
            brain.GoNear(brain.Position(brain.mpCounterpart, true), kGroupReach, kRun);
    } else {
        brain.GoTo(brain.mpositionCommanded, kRun, 1.0f);
    }
    brain.SetState(OWaIState::Seeking, Sub::SeekingGroupGoToOfficer);
    brain.LaunchTimer(kExchangeFrames);
    return 0;
}

int OnGroupGoToOfficer(Brain& brain, const OWStimulus& stimulus)
{
    // SeekingDetectedCharly counts as gathering because OnSeekingDetectedCharly puts an officer
    // who still has men back into his former sub-state, so they need not turn round.
    const bool gathering =
        In(brain.mpCounterpart,
           {Sub::SeekingOfficerWaitForGroup, Sub::SeekingOfficerWaitInsideHouseToInstructGroup,
            Sub::SeekingOfficerLeavingHouseToInstructGroup, Sub::SeekingDetectedCharly});
    switch (stimulus.mType) {
    // Arriving takes two steps: EventReachpoint starts the turn towards the officer or the ordered
    // direction, and the EventDone that follows reports him ready.
    case Type::EventDone:
        if (!gathering) {
            brain.ReturnToDuty(0);
            break;
        }
        // OnOfficerWaitForGroup reads this sub-state when the call reaches it. If the call went
        // out before the change, he would still count as being on the way.
        brain.SetState(OWaIState::Seeking, Sub::SeekingGroupGetInstructedByOfficer);
        TellWith(brain, brain.mpCounterpart, Type::CallCoordinate);
        break;
    case Type::EventTimer:
        // While he walks, each timer checks that the officer is still gathering, so he does not
        // finish a walk that has lost its purpose.
        if (gathering)
            brain.LaunchTimer(kExchangeFrames);
        else
            brain.ReturnToDuty(0);
        break;
    case Type::EventReachpoint:
        if (!brain.mbCommandedFlag) {
            if (brain.mpCounterpart != nullptr)
                brain.Face(brain.mpCounterpart, false);
        } else {
            brain.FaceTo(brain.muwCommandedDirection, false);
        }
        break;
    default: break;
    }
    return 0;
}

int OnGroupGetInstructed(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::CallInstruction))
        return 0;
    brain.mposReport = stimulus.minfo.mPosition;
    // Keeps the place where the officer stood when he gave the order; OnSendCharlyToOfficer later
    // points the comrade there.
    if (stimulus.minfo.mpElement != nullptr)
        brain.mpositionGoBack = brain.Position(stimulus.minfo.mpElement, true);
    brain.ForbidRemark(Remark(19), kForbidFrames, kForbidSameActor);
    // The officer chose the search flags and sent them in muwValue. The 1 returned afterwards
    // keeps this man in the officer's list.
    brain.SeekArea(brain.mposReport, kWideRadius, stimulus.minfo.muwValue, Brain::kNoDirection);
    return 1;
}

// ---- An officer looks about for his men.

int OnOfficerLooking(Brain& brain, const OWStimulus& stimulus, Sub sidewards)
{
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    // This helper and the next alternate: look 1, sideways 1, look 2, and so on, until the third
    // sideways look ends in ReturnToDuty. The caller passes the sub-state that comes next.
    brain.SetState(OWaIState::Seeking, sidewards);
    brain.LookSidewards(RandomSide());
    return 0;
}

int OnOfficerLookingSidewards(Brain& brain, const OWStimulus& stimulus, Sub next)
{
    if (!Is(stimulus, Type::EventDone))
        return 0;
    brain.SetState(OWaIState::Seeking, next);
    // Turns him five sectors on, wrapped at 16: direction 14 gives 19 % 16 = 3.
    brain.FaceTo(static_cast<uint16_t>((brain.mpSoldier->mSprite.muwDirection + 5) % 16), false);
    // The timer is needed because OnOfficerLooking acts on nothing else; the EventDone of the turn
    // is ignored there.
    brain.LaunchTimer(kLookAgainFrames);
    return 0;
}

// ---- The missing comrade at a checkpoint.

int OnSeekingCharly(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventReachpoint))
        return 0;
    auto& places = brain.mlistCharlyPositions;
    // The list owns its positions, so the place just reached is deleted before its entry is
    // removed. If the list is already empty, this block is skipped.
    if (places.Size() != 0) {
        delete places.Get(0);
        places.DeleteFirst();
    }
    if (places.Size() != 0) {
        // With three places left he runs through the next without stopping; with one left he stops
        // there.
        brain.GoTo(*places.Get(0), places.Size() == 1 ? kRun : kRunOn, 1.0f);
    } else if (brain.mpCheckpointCharly != nullptr) {
        // All places are visited and the comrade is still missing. The look's EventDone leads to
        // MissedCharlyAlert from SeekingCharlyWatching. If the checkpoint comrade has been cleared
        // meanwhile, as OnCallCharlyIsBack does, there is nobody to miss.
        brain.SetState(OWaIState::Seeking, Sub::SeekingCharlyWatching);
        brain.LookSidewards(OWlookDirection::LeftThenRight);
    } else {
        brain.ReturnToDuty(0);
    }
    return 0;
}

int OnSeekingDetectedCharly(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    brain.mreport.mbConcernedNPCFlag = true;
    if (SoldierRank(brain.mpSoldier) == OWProfileRank::Officer && brain.mlistAlertedSoldiers.Size() != 0) {
        // An officer with men in his list takes up the sub-state he was drawn away from, so the
        // group's business goes on. The timer gives that sub-state a stimulus to move on with.
        brain.SetState(brain.mStateBeforeCharly, brain.mSubstateBeforeCharly);
        brain.LaunchTimer(kCharlyFrames);
    } else {
        brain.ReturnToDuty(0);
    }
    return 0;
}

int OnSendCharlyToOfficer(Brain& brain, const OWStimulus& stimulus)
{
    // In this exchange the comrade is in mpBrawlOpponent and the officer in mpCounterpart, and
    // either cast may give null.
    OWElementActorNPC* charly = Npc(brain.mpBrawlOpponent);
    if (Is(stimulus, Type::EventMytalk1)) {
        if (charly == nullptr) {
            brain.ReturnToDuty(0);
            return 0;
        }
        auto* officer = dynamic_cast<OWElementActorHuman*>(brain.mpCounterpart);
        // The officer goes with the call, not the speaker, because OnCallGoToOfficer stores the
        // element as the one to walk to. The second remark and the pointing follow only if the
        // comrade agrees.
        if (charly->GetBrain().Think(Type::CallGoToOfficer, officer) != 0) {
            brain.Say(Remark(24), kSay2);
            brain.PointTo(brain.mpositionGoBack);
        }
    } else if (Is(stimulus, Type::EventMytalk2)) {
        // This sub-state waits for nothing but its timer, which then returns him to duty.
        brain.SetState(OWaIState::Seeking, Sub::SeekingLookingResurrectedCharly);
        if (charly != nullptr)
            brain.Face(charly, false);
        brain.LaunchTimer(kResurrectedFrames);
    }
    return 0;
}

int OnCharlySentToOfficer(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventTimer) || brain.mpCounterpart == nullptr)
        return 0;
    brain.SetState(OWaIState::Seeking, Sub::SeekingCharlyGoToOfficer);
    // The officer's position is taken once and not followed if he moves. OnCharlyGoToOfficer
    // therefore keeps looking for him during the walk.
    brain.GoNear(brain.Position(brain.mpCounterpart, true), kToOfficerReach, 0);
    brain.UnalertAllNearCharlySeekers(brain.mpSoldier);
    brain.LaunchTimer(kCharlyFrames);
    return 0;
}

int OnCharlyGoToOfficer(Brain& brain, const OWStimulus& stimulus)
{
    if (Is(stimulus, Type::EventReachpoint)) {
        // Arriving without having sighted the officer ends the errand, since he is no longer to be
        // found where he stood.
        brain.ReturnToDuty(0);
        return 0;
    }
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    auto* officer = dynamic_cast<OWElementActorHuman*>(brain.mpCounterpart);
    // The null test guards the dereference behind it. Until the officer is detected this repeats
    // every 10 frames, and each time those near the comrade at that moment are told to stop
    // searching.
    if (officer == nullptr || !brain.mpSoldier->IsDetecting(officer)) {
        brain.UnalertAllNearCharlySeekers(brain.mpSoldier);
        brain.LaunchTimer(kCharlyFrames);
        return 0;
    }
    // OnCallOfficerIAmBack gives 0 when the officer is busy with something else, and then there is
    // nobody to report to.
    if (TellWith(brain, officer, Type::CallMrOfficerIAmBack) == 0) {
        brain.ReturnToDuty(0);
        return 0;
    }
    brain.SetState(OWaIState::Seeking, Sub::SeekingCharlyGoToOfficerSeen);
    brain.LaunchTimer(kCharlyFrames);
    return 0;
}

int OnCharlyGoToOfficerSeen(Brain& brain, const OWStimulus& stimulus)
{
    if (Is(stimulus, Type::EventReachpoint)) {
        // Opens the lecture: OnOfficerWaitForCharly accepts this call only if its sender is the
        // officer's own counterpart.
        TellWith(brain, brain.mpCounterpart, Type::CallCoordinate);
        brain.SetState(OWaIState::Seeking, Sub::SeekingCharlyGetLectureByOfficer);
    } else if (Is(stimulus, Type::EventTimer)) {
        // He walks on only while the officer waits for him. The officer checks him in the same way
        // on his own timer, so if either is drawn away, the other goes back to duty and does not
        // wait for good.
        if (In(brain.mpCounterpart, {Sub::SeekingOfficerWaitForCharly})) {
            brain.UnalertAllNearCharlySeekers(brain.mpSoldier);
            brain.LaunchTimer(kExchangeFrames);
        } else {
            brain.ReturnToDuty(0);
        }
    }
    return 0;
}

int OnOfficerWaitForCharly(Brain& brain, const OWStimulus& stimulus)
{
    OWElement* charly = brain.mpCounterpart;
    if (Is(stimulus, Type::EventTimer)) {
        if (In(charly, {Sub::SeekingCharlySentToOfficer, Sub::SeekingCharlyGoToOfficer,
                        Sub::SeekingCharlyGoToOfficerSeen})) {
            brain.Face(charly, false);
            brain.SetEmoticon(OWemoticonType::None);
            brain.LaunchTimer(kExchangeFrames);
        } else {
            brain.ReturnToDuty(0);
        }
    } else if (Is(stimulus, Type::CallCoordinate) && charly != nullptr &&
               stimulus.minfo.mpElement == charly) {
        brain.Face(charly, false);
        // The EventMytalk1 that follows this remark sets OnOfficerLectureCharly going.
        brain.Say(Remark(70), kSay1);
        brain.SetState(OWaIState::Seeking, Sub::SeekingOfficerLectureCharly);
    }
    return 0;
}

// Where the missing comrade should have stood: his post, or the waypoint of his path nearest to the
// officer.
OWposition CharlysPost(Brain& brain, const OWElementActorNPC& charly)
{
    const OWArtificialIntelligence& theirs = charly.GetBrain();
    // A comrade without a path has a fixed post. The test must come first, because the code below
    // reads mpPath and its first waypoint.
    if (!WalksAPath(theirs))
        return PostPosition(charly);
    const ZEGeoPoint2D here = brain.Position(brain.mpSoldier, true).GetPoint();
    const auto& waypoints = theirs.mpathPatrol.mpPath->mWaypoints;
    OWposition best = OWBrainToolbox::WaypointPosition(*waypoints[0]);
    float bestDistance = (best.GetPoint() - here).MaxNorm();
    for (size_t i = 1; i < waypoints.size(); ++i) {
        const OWposition there = OWBrainToolbox::WaypointPosition(*waypoints[i]);
        // The larger axis offset decides, not the straight line. A waypoint at offset (30, 30)
        // measures 30 and beats one at (0, 35), though the second is nearer in a straight line.
        const float distance = (there.GetPoint() - here).MaxNorm();
        // Strictly less, so of two equally near waypoints the earlier one on the path is kept.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = there;
        }
    }
    return best;
}

int OnOfficerLectureCharly(Brain& brain, const OWStimulus& stimulus)
{
    OWElementActorNPC* charly = Npc(brain.mpCounterpart);
    // The talk passes to and fro: the end of the officer's first remark calls the comrade, his
    // answer comes back as CallYourtalk1, the officer replies with remark 71, and its end leads to
    // the pointing.
    switch (stimulus.mType) {
    case Type::EventMytalk1: Tell(charly, Type::CallYourtalk1); break;
    case Type::CallYourtalk1: brain.Say(Remark(71), kSay2); break;
    case Type::EventMytalk2:
        if (charly != nullptr)
            brain.PointTo(CharlysPost(brain, *charly));
        // The sub-state changes before the last remark, because EventMytalk3 is handled only in
        // SeekingOfficerLectureCharlyPointing.
        brain.SetState(OWaIState::Seeking, Sub::SeekingOfficerLectureCharlyPointing);
        brain.Say(Remark(64), kSay3);
        brain.LaunchTimer(kExchangeFrames);
        break;
    default: break;
    }
    return 0;
}

// ---- A civilian reports to the soldier; the partner is the civilian.

int OnWaitForAlertingCivilian(Brain& brain, OWStimulus& stimulus)
{
    if (Is(stimulus, Type::EventTimer)) {
        OWElementActorNPC* civilian = Npc(brain.mpCounterpart);
        // He waits as long as the civilian is anywhere between sighting the soldier and ending the
        // report. The range depends on the order in which the civilians' sub-states are declared.
        if (civilian != nullptr &&
            Between(civilian->GetBrain().mSubstate, Sub::SeekingCivilianRunningToSoldierSeen,
                    Sub::SeekingCivilianGiveAlertingReportToSoldierEnd)) {
            brain.Face(civilian, false);
            brain.LaunchTimer(kExchangeFrames);
        } else {
            brain.ReturnToDuty(0);
        }
    } else if (Is(stimulus, Type::CallReport) && !brain.GetReportFromCivilian(stimulus)) {
        // Reached only when GetReportFromCivilian returns false. He faces the civilian, and the
        // timer then takes him back to duty.
        brain.SetState(OWaIState::Seeking, Sub::SeekingGetReportFromCivilian);
        if (brain.mpCounterpart != nullptr)
            brain.Face(brain.mpCounterpart, false);
        brain.LaunchTimer(kReportEndFrames);
    }
    return 0;
}

int OnGetAlertingReportFromCivilianLook(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    // Held as a copy, so that if AlertOfficer fails, the search after it still has the reported
    // place, whatever became of mposAlert meanwhile.
    const OWposition where = brain.mposAlert;
    switch (SoldierRank(brain.mpSoldier)) {
    case OWProfileRank::Officer:
        // An officer who fights alone searches with radius 0; any other tries to alert soldiers
        // and returns to duty if that fails.
        if (brain.AnswerQuestion(OWquestion::FightsAlone, false))
            brain.SeekArea(where, 0, kCivilianSearchFlags, Brain::kNoDirection);
        else if (!brain.AlertSoldiers(where, 0))
            brain.ReturnToDuty(0);
        break;
    case OWProfileRank::Knight:
        brain.SeekArea(where, kWideRadius, kAlertedSearchFlags, Brain::kNoDirection);
        break;
    default:
        // A brave soldier searches by himself at once. Any other tries an officer first and
        // searches only if none can be alerted, with flags 0x02 in place of 10.
        if (brain.AnswerQuestion(OWquestion::Brave, false))
            brain.SeekArea(where, kWideRadius, kCivilianSearchFlags, Brain::kNoDirection);
        else if (!brain.AlertOfficer(where, 0))
            brain.SeekArea(where, kWideRadius, kAlertedSearchFlags, Brain::kNoDirection);
        break;
    }
    return 0;
}

}   // namespace

int OWArtificialMalignity::ThinkExpectedSeekingGroups(OWStimulus& stimulus)
{
    // Each branch below reacts only to the stimulus its sub-state waits for and ignores the rest.
    // Whoever enters a sub-state must therefore start the timer, turn, walk or remark that
    // produces it.
    const bool timer = Is(stimulus, Type::EventTimer);
    const bool done = Is(stimulus, Type::EventDone);
    switch (mSubstate) {
    case Sub::SeekingOfficerCallGroup:
        // If nobody answers the alert there is no group to wait for, so he goes back to duty.
        if (timer && !AlertSoldiers(mposAlert, muwPendingJobs))
            ReturnToDuty(0);
        return 0;
    case Sub::SeekingOfficerWaitForGroup: return OnOfficerWaitForGroup(*this, stimulus);
    case Sub::SeekingOfficerWaitInsideHouseToInstructGroup:
        if (timer) {
            SetState(OWaIState::Seeking, Sub::SeekingOfficerLeavingHouseToInstructGroup);
            GoTo(mpositionCommanded, 0, 1.0f);
        }
        return 0;
    case Sub::SeekingOfficerLeavingHouseToInstructGroup:
        if (Is(stimulus, Type::EventReachpoint)) {
            // The walk out of the house ends in a turn, and the turn's EventDone leads to the
            // waiting for the group.
            FaceTo(muwCommandedDirection, false);
        } else if (done) {
            SetState(OWaIState::Seeking, Sub::SeekingOfficerWaitForGroup);
            // Men who arrived while he was still inside have already sent their CallCoordinate,
            // and those sub-states ignore it. The timer of 1 makes him count them almost at once.
            LaunchTimer(1);
        }
        return 0;
    case Sub::SeekingOfficerInstructGroup:
        if (timer) {
            // Set before the pointing starts, so that its EventDone finds the branch that hands
            // out the instructions.
            SetState(OWaIState::Seeking, Sub::SeekingOfficerInstructGroupPointing);
            Say(mreport.mReportType == OWreportType::MissingSoldier ? Remark(69) : Remark(68), 0);
            PointTo(mposAlert);
        }
        return 0;
    case Sub::SeekingOfficerInstructGroupPointing:
        if (done)
            HandOutInstructions(*this);
        return 0;
    case Sub::SeekingOfficerWaitForInstructedGroup: return OnOfficerWaitForInstructedGroup(*this, stimulus);
    case Sub::SeekingGroupCalledByOfficer: return OnGroupCalledByOfficer(*this, stimulus);
    case Sub::SeekingGroupGoToOfficer: return OnGroupGoToOfficer(*this, stimulus);
    case Sub::SeekingGroupGetInstructedByOfficer: return OnGroupGetInstructed(*this, stimulus);
    case Sub::SeekingOfficerLookingForSoldiers1:
        return OnOfficerLooking(*this, stimulus, Sub::SeekingOfficerLookingForSoldiers1Sidewards);
    case Sub::SeekingOfficerLookingForSoldiers2:
        return OnOfficerLooking(*this, stimulus, Sub::SeekingOfficerLookingForSoldiers2Sidewards);
    case Sub::SeekingOfficerLookingForSoldiers3:
        return OnOfficerLooking(*this, stimulus, Sub::SeekingOfficerLookingForSoldiers3Sidewards);
    case Sub::SeekingOfficerLookingForSoldiers1Sidewards:
        return OnOfficerLookingSidewards(*this, stimulus, Sub::SeekingOfficerLookingForSoldiers2);
    case Sub::SeekingOfficerLookingForSoldiers2Sidewards:
        return OnOfficerLookingSidewards(*this, stimulus, Sub::SeekingOfficerLookingForSoldiers3);
    case Sub::SeekingOfficerLookingForSoldiers3Sidewards:
        if (done)
            ReturnToDuty(0);
        return 0;
    case Sub::SeekingCharly: return OnSeekingCharly(*this, stimulus);
    case Sub::SeekingCharlyWatching:
        if (done)
            MissedCharlyAlert();
        return 0;
    case Sub::SeekingDetectedCharly: return OnSeekingDetectedCharly(*this, stimulus);
    case Sub::SeekingSendCharlyToOfficer: return OnSendCharlyToOfficer(*this, stimulus);
    case Sub::SeekingLookingResurrectedCharly:
    case Sub::SeekingGetReportFromCivilian:
        if (timer)
            ReturnToDuty(0);
        return 0;
    case Sub::SeekingCharlySentToOfficer: return OnCharlySentToOfficer(*this, stimulus);
    case Sub::SeekingCharlyGoToOfficer: return OnCharlyGoToOfficer(*this, stimulus);
    case Sub::SeekingCharlyGoToOfficerSeen: return OnCharlyGoToOfficerSeen(*this, stimulus);
    case Sub::SeekingCharlyGetLectureByOfficer:
        // The comrade's half of the lecture: he speaks only when called, and the end of his remark
        // hands the word back to the officer in the next sub-state.
        if (Is(stimulus, Type::CallYourtalk1)) {
            Say(Remark(20), kSay1);
            SetState(OWaIState::Seeking, Sub::SeekingCharlyGetLectureByOfficer2);
        }
        return 0;
    case Sub::SeekingCharlyGetLectureByOfficer2:
        if (Is(stimulus, Type::EventMytalk1))
            Tell(mpCounterpart, Type::CallYourtalk1);
        else if (Is(stimulus, Type::CallYourtalk2))
            ReturnToDuty(0);
        return 0;
    case Sub::SeekingOfficerWaitForCharly: return OnOfficerWaitForCharly(*this, stimulus);
    case Sub::SeekingOfficerLectureCharly: return OnOfficerLectureCharly(*this, stimulus);
    case Sub::SeekingOfficerLectureCharlyPointing:
        if (Is(stimulus, Type::EventMytalk3)) {
            // The comrade is released first: CallYourtalk2 ends his
            // SeekingCharlyGetLectureByOfficer2, and then the officer returns to duty himself.
            Tell(mpCounterpart, Type::CallYourtalk2);
            ReturnToDuty(0);
        }
        return 0;
    case Sub::SeekingWaitForAlertingCivilian: return OnWaitForAlertingCivilian(*this, stimulus);
    case Sub::SeekingGetAlertingReportFromCivilian:
        if (timer) {
            // He turns to the reported place first; the timer then leads to the decision, by rank,
            // between searching and alerting others.
            Face(mposAlert, -1, false);
            SetState(OWaIState::Seeking, Sub::SeekingGetAlertingReportFromCivilianLook);
            LaunchTimer(kReportEndFrames);
        }
        return 0;
    case Sub::SeekingGetAlertingReportFromCivilianLook:
        return OnGetAlertingReportFromCivilianLook(*this, stimulus);
    default: return 0;   // the civilians' own reporting sub-states: nothing is expected
    }
}

// What a seeking soldier expects of his own searches: steps heard and watched for, the walk from seek
// point to seek point with a look round at each, the ambush points and beggars met on the way, bodies
// examined and net victims freed, an arrow followed, a combat alert answered.
#include "game/ai/soldier/OWArtificialMalignity.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/soldier/OWMalignityToolbox.h"
#include "game/ai/soldier/OWSoldierLaunches.h"
#include "game/map/OWSeekPoint.h"
#include "zelibng/geometry/ZEGeoVector3D.h"

#include <cstdlib>

namespace {

using Sub = OWsubstate;
using Type = OWstimulusType;
using Brain = OWArtificialMalignity;
using OWBrainToolbox::IsNPC;
using OWBrainToolbox::IsPC;
using OWBrainToolbox::SoldierRank;
using OWBrainToolbox::ViewSector;
using OWMalignityToolbox::Human;
using OWMalignityToolbox::Is;
using OWMalignityToolbox::RandomSide;
using OWMalignityToolbox::Remark;
using OWSoldierLaunches::Plain;

constexpr float kOfficerWatchReach = 100.0f;
constexpr uint32_t kHeardStepsFrames = 60;
constexpr uint32_t kAdviceFrames = 100;
constexpr uint32_t kHeardStepsWalkFrames = 200;
// These search flags are bits that SeekArea reads: 2 begins at the centre and 4 walks instead of
// running, so 6 asks for both.
constexpr uint16_t kOwnSearchFlags = 6;
constexpr uint16_t kWideRadius = 300;
constexpr uint16_t kKnightSearchFlags = 2;
constexpr uint32_t kDirectionFrames = 20;
// The same bit by which SeekNextPoint chooses the pace; the two must stay equal, or a walk taken
// up again after an ambush point would change speed.
constexpr uint16_t kWalkingSearch = 0x04;
constexpr float kBeggarReach = 100.0f;
constexpr uint32_t kBowOnBeggarFrames = 50;
constexpr uint32_t kBowOnDisguiseFrames = 100;
constexpr uint32_t kBeggarFrames = 30;
constexpr uint32_t kShowFaceFrames = 50;
constexpr float kBodyNearReach = 150.0f;
constexpr uint32_t kBodyWaitFrames = 10;
constexpr float kBodyReach = 60.0f;
constexpr uint32_t kBodyLookFrames = 50;
constexpr uint16_t kRiderSearchFlags = 0x20;
constexpr uint16_t kAlertedSearchFlags = 0x02;
constexpr uint32_t kArrowWalkFrames = 200;
constexpr uint16_t kLookThereRadius = 100;
constexpr uint16_t kArrowSearchFlags = 6;
constexpr uint16_t kArrowSoldierSearchFlags = 14;
constexpr uint16_t kArrowAlertFlags = 0x12;
constexpr uint16_t kCombatAlertReach = 50;
constexpr uint32_t kAwakeningFrames = 30;
using OWMalignityToolbox::kRun;
constexpr uint16_t kSayMyTalk1 = static_cast<uint16_t>(OWsayFlag::ThinkMyTalk1);
constexpr unsigned kNetSearches = 4;

// ---- Steps heard and watching.

int OnHeardStepsPreReactiontime(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    // Decides between staying to watch and going on to OnHeardStepsReactiontime. An officer
    // watches if he has patrol members or the noise is more than 100 away; the others watch if the
    // InCompany question is answered with false.
    bool watches = false;
    if (SoldierRank(brain.mpSoldier) == OWProfileRank::Officer)
        watches = brain.mlistPatrolMembers.Size() != 0 ||
                  (brain.mposAlert - brain.Position(brain.mpSoldier, true)).MaxNorm() > kOfficerWatchReach;
    else
        watches = !brain.AnswerQuestion(OWquestion::InCompany, false);
    brain.SetEmoticon(OWemoticonType::Suspicious);
    brain.Face(brain.mposAlert, -1, false);
    // The timer launched below comes back through ThinkExpectedSeeking, which chooses the handler
    // by the substate set here.
    brain.SetState(OWaIState::Seeking,
                   watches ? Sub::SeekingJustWatching : Sub::SeekingHeardstepsReactiontime);
    brain.LaunchTimer(kHeardStepsFrames);
    return 0;
}

// A plain soldier near an officer who wonders about the same noise waits for his advice; the
// others go to the place themselves.
int OnHeardStepsReactiontime(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    if (SoldierRank(brain.mpSoldier) == OWProfileRank::Soldier &&
        brain.NearOfficerWhoIsWonderningAboutTheSameNoise(brain.mposAlert) != nullptr) {
        brain.SetState(OWaIState::Default, Sub::DefaultLookingOfficerForAdvice);
        brain.LaunchTimer(kAdviceFrames);
        return 0;
    }
    brain.SetState(OWaIState::Seeking, Sub::SeekingHeardsteps);
    brain.GoTo(brain.mposAlert, 0, 1.0f);
    // Limits the walk: the search starts on arrival or after 200 frames, whichever comes first, so
    // a far noise is not followed all the way.
    brain.LaunchTimer(kHeardStepsWalkFrames);
    return 0;
}

// Runs when the sideways look is finished. The soldier drops the matter, while the officer looks
// for a soldier with a noise to report.
int OnJustWatchingSidewards(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventDone))
        return 0;
    switch (SoldierRank(brain.mpSoldier)) {
    case OWProfileRank::Soldier: brain.ReturnToDuty(0); break;
    case OWProfileRank::Officer: brain.OfficerLookForSoldier(OWreportType::Noise); break;
    default: break;   // a knight goes on watching
    }
    return 0;
}

// ---- Seek points.

// The seek point's directions that do not lie behind the soldier, in a random order.
void ShuffleDirections(Brain& brain)
{
    brain.mlistDirectionsToWatch.Destroy();
    // The seek point is read without a test here; OnSeekPoint has already turned away a null one.
    const OWSeekPoint* point = brain.mpCurrentSeekPoint;
    const auto facing = static_cast<int>(brain.mpSoldier->mSprite.muwDirection);
    unsigned taken = 0;
    for (unsigned i = 0; i < point->marrayDirections.Size(); ++i) {
        const uint16_t d = point->marrayDirections.Get(i);
        // The turn from his facing, brought into 0 to 15; 7, 8 and 9 lie behind him. Facing 14 and
        // direction 6 give -8, then 8, and are skipped. The 16 is added because the C++ remainder
        // keeps the minus sign.
        const int behind = ((static_cast<int>(d) - facing) % 16 + 16) % 16;
        if (behind >= 7 && behind <= 9)
            continue;
        ++taken;
        // Each kept direction goes to a random place among those kept so far. taken already counts
        // this one, so r runs from 0 to the present size, and r equal to the size means the end of
        // the list.
        const auto r = static_cast<unsigned>(std::rand()) % taken;
        if (r == brain.mlistDirectionsToWatch.Size())
            brain.mlistDirectionsToWatch.InsertLast(d);
        else
            brain.mlistDirectionsToWatch.Insert(d, r);
    }
}

// Needs a list that is not empty. The direction is taken off the list before he turns, so the next
// round finds the following one. After the timer comes the sideways look, and after that the next
// direction or the next seek point.
void WatchNextDirection(Brain& brain)
{
    const uint16_t direction = brain.mlistDirectionsToWatch.Get(0);
    brain.mlistDirectionsToWatch.DeleteFirst();
    brain.SetState(OWaIState::Seeking, Sub::SeekingSeekpointWatching);
    brain.FaceTo(direction, false);
    brain.LaunchTimer(kDirectionFrames);
}

// The list can be empty after the shuffle, when the point has no directions or all of them lie
// behind him; then he goes on without a look.
int OnSeekPoint(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventReachpoint) || brain.mpCurrentSeekPoint == nullptr)
        return 0;
    ShuffleDirections(brain);
    if (brain.mlistDirectionsToWatch.Size() != 0)
        WatchNextDirection(brain);
    else
        brain.SeekNextPoint();
    return 0;
}

int OnSeekPointWatching(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    brain.SetState(OWaIState::Seeking, Sub::SeekingSeekpointWatchingSidewards);
    // Here an even draw looks right first, unlike the other looks.
    brain.LookSidewards(std::rand() % 2 == 0 ? OWlookDirection::RightThenLeft
                                             : OWlookDirection::LeftThenRight);
    return 0;
}

// Accepts the timer as well as the end of a look, because SeekArea enters this substate inside a
// building with a timer and no look. The direction list is empty then, so the first event sends
// him to the first seek point.
int OnSeekPointWatchingSidewards(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventDone) && !Is(stimulus, Type::EventTimer))
        return 0;
    if (brain.mlistDirectionsToWatch.Size() == 0) {
        brain.SeekNextPoint();
        return 0;
    }
    const uint16_t direction = brain.mlistDirectionsToWatch.Get(0);
    brain.mlistDirectionsToWatch.DeleteFirst();
    brain.FaceTo(direction, false);
    brain.mubFriendCheckCount = 0;
    brain.SetState(OWaIState::Seeking, Sub::SeekingSeekpointWatching);
    brain.LaunchTimer(kDirectionFrames);
    return 0;
}

// While he walks past an ambush point, either he arrives first or the timer ends first. The timer
// stops the walk for a look to the given side.
int OnPassedAmbushPoint(Brain& brain, const OWStimulus& stimulus, OWlookDirection side)
{
    if (Is(stimulus, Type::EventReachpoint)) {
        // The substate must change before the event is thought again: OnSeekPoint then treats it
        // as an ordinary arrival, whereas with the old substate the event would come back here
        // without end.
        brain.SetState(OWaIState::Seeking, Sub::SeekingSeekpoint);
        brain.Think(Type::EventReachpoint);
    } else if (Is(stimulus, Type::EventTimer)) {
        brain.StopAll();
        brain.SetState(OWaIState::Seeking, Sub::SeekingSeekpointCheckingAmbushPoint);
        brain.LookSidewards(side);
    }
    return 0;
}

int OnCheckingAmbushPoint(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventDone))
        return 0;
    brain.SetState(OWaIState::Seeking, Sub::SeekingSeekpoint);
    if (brain.mpCurrentSeekPoint != nullptr) {
        // The walk was stopped for the look, so it is ordered again to the same seek point and at
        // the pace the search was started with.
        const uint16_t pace = (brain.muwPendingJobs & kWalkingSearch) != 0 ? 0 : kRun;
        brain.GoTo(brain.mpCurrentSeekPoint->mPosition, pace, 1.0f);
    }
    return 0;
}

// ---- Beggars met at a seek point.

int OnApproachingBeggar(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventReachpoint))
        return 0;
    OWElementActorHuman* beggar = brain.mpSoughtHuman;
    // He walked to a noted position, and the beggar may be gone from it: at 100 or more from the
    // beggar he gives up and the search goes on.
    if (beggar == nullptr || brain.MaxNormDistance(beggar) >= kBeggarReach) {
        brain.SeekNextPoint();
        return 0;
    }
    OWElementActorSoldier* soldier = brain.mpSoldier;
    brain.StopAll();
    brain.SetState(OWaIState::Seeking, Sub::SeekingSeekpointIdentifyingBeggar1);
    brain.Say(Remark(48), 0);
    const bool bow = soldier->mpBow != nullptr;
    auto* sequence = new OWSequence;
    // Step 1 turns him to the beggar and step 2 readies the bow, or menaces if he has none, so the
    // threat starts once he faces the right way.
    auto* turn = new OWSequenceElementGeneric(1, OWcommand::TurnFast, soldier);
    turn->SetProperty(OWfield::Direction,
                      static_cast<uint8_t>(ViewSector(brain.Point(beggar) - brain.Point(soldier))));
    sequence->Append(turn);
    sequence->Append(new OWSequenceElement(2, bow ? OWcommand::ReadyBow : OWcommand::StartMenacing, soldier));
    OWSoldierLaunches::Launch(sequence);
    // The wait before OnIdentifyingBeggar is 30 frames without a bow. With one it is 50 for an NPC
    // and 100 for anyone else, so a disguised player character gets the longest time to react.
    if (!bow)
        brain.LaunchTimer(kBeggarFrames);
    else
        brain.LaunchTimer(IsNPC(beggar) ? kBowOnBeggarFrames : kBowOnDisguiseFrames);
    return 0;
}

// An NPC shows his face, and the search goes on 50 frames later. A player character is found out
// and becomes the enemy at once.
int OnIdentifyingBeggar(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    OWElementActorHuman* beggar = brain.mpSoughtHuman;
    if (IsNPC(beggar)) {
        Plain(OWcommand::ShowFace, beggar);
        static_cast<OWElementActorNPC*>(beggar)->GetBrain().Say(Remark(103), 0);
        brain.SetState(OWaIState::Seeking, Sub::SeekingSeekpointIdentifyingBeggar2);
        brain.LaunchTimer(kShowFaceFrames);
        return 0;
    }
    if (!IsPC(beggar))
        return 0;
    brain.mpEnemy = beggar;
    // The list is emptied first, so the unmasked beggar is the one opponent in it when the fight
    // starts.
    brain.mlistThem.Destroy();
    brain.mlistThem.InsertLast(beggar);
    if (brain.mpSoldier->mpBow == nullptr) {
        brain.BeginSwordfight();
        return 0;
    }
    Plain(OWcommand::StopBegging, beggar);
    brain.SetState(OWaIState::Attacking, Sub::AttackingBowShooting);
    brain.ShootArrowAt(beggar);
    return 0;
}

// ---- Bodies and nets.

int OnBodyReactiontime(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    OWElementActorHuman* body = Human(brain.mpBody);
    // If mpBody yields no human, there is nothing to run to and he goes back to duty.
    if (body == nullptr) {
        brain.ReturnToDuty(0);
        return 0;
    }
    // Everybody ends up examining the body himself, with two exceptions: an officer more than 150
    // away who is ready to call for help looks for a soldier, and a soldier near an officer who
    // knows of this body waits for advice.
    switch (SoldierRank(brain.mpSoldier)) {
    case OWProfileRank::Officer:
        if (brain.MaxNormDistance(body) > kBodyNearReach &&
            brain.AnswerQuestion(OWquestion::CallsForHelp, false))
            brain.OfficerLookForSoldier(OWreportType::BodySeen);
        else
            brain.RunToExamineBody(body);
        break;
    case OWProfileRank::Soldier:
        if (OWElementActorSoldier* officer = brain.NearOfficerWhoIsInformedAboutThisBody(body)) {
            brain.Face(officer, false);
            brain.SetState(OWaIState::Default, Sub::DefaultLookingOfficerForAdvice);
            brain.SetEmoticon(OWemoticonType::Suspicious);
            brain.LaunchTimer(kAdviceFrames);
        } else {
            brain.RunToExamineBody(body);
        }
        break;
    default: brain.RunToExamineBody(body); break;
    }
    return 0;
}

// Runs when the walk to the body ends, which may be short of it. Within reach he looks at a dead
// body or wakes a sleeper; out of reach he tries other bodies, then an officer's alert, and at
// last a search round his own place.
void ReachBody(Brain& brain, OWElementActorHuman* body)
{
    OWElementActorSoldier* soldier = brain.mpSoldier;
    brain.SetEmoticon(OWemoticonType::Alarmed);
    const OWposition here = brain.Position(soldier, true);
    // The reach is measured in the world itself, not stretched down the screen as the brain's distances are.
    const ZEGeoPoint3D& at = body->mSprite.mpoint3DPosition;
    const ZEGeoPoint3D& from = soldier->mSprite.mpoint3DPosition;
    // Height is part of the vector, so a body on another floor can be out of reach though it lies
    // right above or below him on the map.
    const float apart = ZEGeoVector3D(at.x - from.x, at.y - from.y, at.z - from.z).MaxNorm();
    if (apart <= kBodyReach) {
        // A rider does not wake anybody: whatever lies within his reach is looked at like a dead
        // body, and OnLookingDeadBody then sends him searching.
        if (soldier->IsRider() || body->IsDead()) {
            brain.SetState(OWaIState::Seeking, Sub::SeekingBodyLookingDeadBody);
            brain.mlistBodiesLookedAt.InsertLast(body);
            brain.LaunchTimer(kBodyLookFrames);
            brain.SetEmoticon(OWemoticonType::Alarmed);
            return;
        }
        // Being tied counts as asleep for anyone, while the brain's substate can be asked of an
        // NPC alone. A player character who is neither dead nor tied therefore sends the soldier
        // back to duty.
        const bool asleep = body->mSprite.mPosture == OWposture::Tied ||
                            (IsNPC(body) && static_cast<OWElementActorNPC*>(body)->GetBrain().mSubstate ==
                                                Sub::SleepingUnconscious);
        if (!asleep) {
            brain.ReturnToDuty(0);
            return;
        }
        brain.Say(Remark(1), 0);
        brain.SetState(OWaIState::Seeking, Sub::SeekingBodyAwakeningSleeper);
        OWSoldierLaunches::On(OWcommand::WakeHuman, soldier, body);
        brain.LaunchTimer(kBodyLookFrames);
        brain.SetEmoticon(OWemoticonType::None);
        return;
    }
    // True means the run to the next body is already ordered, so nothing below may change the
    // state any more.
    if (brain.ExamineOtherBodies())
        return;
    // He could not get to this one, so it is entered among the bodies he can detect, provided it
    // is still unconscious or dead.
    if (body->mbUnconscious || body->IsDead())
        soldier->AddDetectable(body, OWdetectableType::Body);
    brain.SetEmoticon(OWemoticonType::Suspicious);
    // An officer who calls in vain has handed his call's flags on as his pending jobs.
    if (SoldierRank(soldier) == OWProfileRank::Officer && brain.AlertSoldiers(here, 0))
        return;
    // The pending jobs are read into the argument before SeekArea overwrites them, so they carry
    // over into the search; the added bit makes it begin where he stands.
    brain.SeekArea(here, kWideRadius, static_cast<uint16_t>(brain.muwPendingJobs | kAlertedSearchFlags),
                   Brain::kNoDirection);
}

// During the run the timer comes back at intervals of 10 frames. It is launched anew at each
// check, since otherwise he would run on to someone who has long got up.
int OnBody(Brain& brain, const OWStimulus& stimulus)
{
    OWElementActorHuman* body = Human(brain.mpBody);
    if (body == nullptr)
        return 0;
    if (Is(stimulus, Type::EventReachpoint)) {
        ReachBody(brain, body);
    } else if (Is(stimulus, Type::EventTimer)) {
        if (!body->IsDead() && !body->mbUnconscious && brain.mpSoldier->IsDetecting(body))
            brain.ReturnToDuty(0);   // it was no body
        else
            brain.LaunchTimer(kBodyWaitFrames);
    }
    return 0;
}

// Runs after the 50 frames spent looking at the body.
int OnLookingDeadBody(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    const OWposition here = brain.Position(brain.mpSoldier, true);
    // A rider raises no alert here; he searches within 300 of his place.
    if (brain.mpSoldier->IsRider()) {
        brain.SeekArea(here, kWideRadius, kRiderSearchFlags, Brain::kNoDirection);
        return 0;
    }
    // The flag keeps the remark from being repeated at further bodies for as long as it stays set.
    if (!brain.mbDeadBodyAnnounced) {
        brain.mbDeadBodyAnnounced = true;
        brain.Say(Remark(2), 0);
    }
    // With no other body to see to, the alert goes out now. Otherwise it is put off: the find is
    // kept in the report, and OnAwakeningSleeper can raise it later. A report of Enemy rank or
    // above is left as it is.
    if (!brain.ExamineOtherBodies()) {
        brain.DeadBodyAlert(here, 0);
    } else if (brain.mreport.mReportType < OWreportType::Enemy) {
        brain.mreport.mReportType = OWreportType::DeadBody;
        brain.mreport.mposReported = here;
    }
    return 0;
}

// Other bodies come first here too. When none is left, a dead body noted in the report is
// announced with the place where it was found, not the place where he stands now.
int OnAwakeningSleeper(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventTimer) || brain.ExamineOtherBodies())
        return 0;
    if (brain.mreport.mReportType == OWreportType::DeadBody)
        brain.DeadBodyAlert(brain.mreport.mposReported, 0);
    else
        brain.ReturnToDuty(0);
    return 0;
}

// Like OnBody, the timer checks during the run whether the victim is already free and seen to be
// so. On arrival the net count is tested again, since someone else may have helped in the
// meantime.
int OnNet(Brain& brain, const OWStimulus& stimulus)
{
    OWElementActorHuman* victim = Human(brain.mpBody);
    if (victim == nullptr)
        return 0;
    if (Is(stimulus, Type::EventTimer)) {
        if (victim->muwNetCount == 0 && brain.mpSoldier->IsDetecting(victim))
            brain.ReturnToDuty(0);
        else
            brain.LaunchTimer(kBodyWaitFrames);
        return 0;
    }
    if (!Is(stimulus, Type::EventReachpoint))
        return 0;
    if (victim->muwNetCount == 0) {
        brain.ReturnToDuty(0);
        return 0;
    }
    OWElementActorSoldier* soldier = brain.mpSoldier;
    // A rider leaves the net alone and searches the surroundings instead.
    if (soldier->IsRider()) {
        brain.SeekArea(brain.Position(soldier, true), kWideRadius, kRiderSearchFlags, Brain::kNoDirection);
        return 0;
    }
    brain.SetState(OWaIState::Seeking, Sub::SeekingTakingNet);
    OWElement* net = brain.mpSeenObject;
    if (net == nullptr || !net->IsActive())
        return 0;
    brain.StopAll();
    auto* sequence = new OWSequence;
    // Steps 1 to 4 are searching movements and step 5 takes the net, so the victim is free only at
    // the end of the sequence. OnTakingNet waits for its done event.
    for (uint16_t step = 1; step <= kNetSearches; ++step)
        sequence->Append(new OWSequenceElementInteraction(step, OWcommand::Search, soldier, nullptr));
    sequence->Append(new OWSequenceElementInteraction(kNetSearches + 1, OWcommand::Take, soldier, net));
    OWSoldierLaunches::Launch(sequence);
    brain.SetEmoticon(OWemoticonType::None);
    return 0;
}

// A victim can lie under more than one net, so a count above zero sends him back for the next. At
// zero, a victim still down is examined as a body; RunToExamineBody does not turn back to the nets
// then.
int OnTakingNet(Brain& brain, const OWStimulus& stimulus)
{
    OWElementActorHuman* victim = Human(brain.mpBody);
    if (!Is(stimulus, Type::EventDone) || victim == nullptr)
        return 0;
    if (victim->muwNetCount != 0)
        brain.RunToFreeNetVictim(victim);
    else if (victim->IsDead() || victim->mbUnconscious)
        brain.RunToExamineBody(victim);
    else
        brain.ReturnToDuty(0);
    return 0;
}

// ---- Arrows and alerts.

int OnArrowReactiontime(Brain& brain, const OWStimulus& stimulus)
{
    // He runs to the alert position and points it out to others within 100. As with heard steps, a
    // timer limits the run, here to 200 frames.
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    brain.Say(Remark(28), 0);
    brain.SetState(OWaIState::Seeking, Sub::SeekingArrow);
    brain.GoTo(brain.mposAlert, kRun, 1.0f);
    brain.HeyFolksLookThere(brain.mposAlert, kLookThereRadius);
    brain.LaunchTimer(kArrowWalkFrames);
    return 0;
}

// Arrival and timer both start the search. Radius 0 gathers no seek points, so the route is the
// one point where he stands. A plain soldier's flags hold one bit more, 14 instead of 6.
int OnArrow(Brain& brain, const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventReachpoint) && !Is(stimulus, Type::EventTimer))
        return 0;
    const bool soldier = SoldierRank(brain.mpSoldier) == OWProfileRank::Soldier;
    brain.SeekArea(brain.Position(brain.mpSoldier, true), 0,
                   soldier ? kArrowSoldierSearchFlags : kArrowSearchFlags, Brain::kNoDirection);
    return 0;
}

// Works in two steps: the timer makes him speak with the ThinkMyTalk1 flag, and the EventMytalk1
// that follows makes him alert soldiers at the arrow's place. He returns to duty only if that
// alert fails.
int OnArrowJustWatching(Brain& brain, const OWStimulus& stimulus)
{
    if (Is(stimulus, Type::EventTimer))
        brain.Say(Remark(28), kSayMyTalk1);
    else if (Is(stimulus, Type::EventMytalk1) && !brain.AlertSoldiers(brain.mposAlert, kArrowAlertFlags))
        brain.ReturnToDuty(0);
    return 0;
}

}   // namespace

// Chooses the handler by the substate alone. The handlers ignore events they do not wait for and
// return 0 either way; substates not listed go on to ThinkExpectedSeekingExchanges, whose result
// is passed back.
int OWArtificialMalignity::ThinkExpectedSeeking(OWStimulus& stimulus)
{
    const bool timer = Is(stimulus, Type::EventTimer);
    switch (mSubstate) {
    case Sub::SeekingHeardstepsPreReactiontime: return OnHeardStepsPreReactiontime(*this, stimulus);
    case Sub::SeekingHeardstepsReactiontime: return OnHeardStepsReactiontime(*this, stimulus);
    case Sub::SeekingHeardsteps:
        // Arrival and the time limit of the walk end alike: he searches from wherever he has got
        // to, not from the alert position.
        if (timer || Is(stimulus, Type::EventReachpoint))
            SeekArea(Position(mpSoldier, true), 0, kOwnSearchFlags, kNoDirection);
        return 0;
    case Sub::SeekingJustWatching:
        if (timer) {
            SetState(OWaIState::Seeking, Sub::SeekingJustWatchingSidewards);
            LookSidewards(RandomSide());
        }
        return 0;
    case Sub::SeekingJustWatchingSidewards: return OnJustWatchingSidewards(*this, stimulus);
    case Sub::SeekingKnightWatchingTowerGuard:
        // The search is centred on the alert position and, through flag 2, begins there, so he
        // leaves his place for it.
        if (timer)
            SeekArea(mposAlert, kWideRadius, kKnightSearchFlags, kNoDirection);
        return 0;
    case Sub::SeekingGotStopEvent:
        if (timer) {
            TakeAlertPath();
            SetEmoticon(OWemoticonType::Suspicious);
            SetState(OWaIState::Wondering, Sub::WonderingLooking1);
            LaunchTimer(kAwakeningFrames);
        }
        return 0;
    case Sub::SeekingSeekpoint: return OnSeekPoint(*this, stimulus);
    case Sub::SeekingSeekpointWatching: return OnSeekPointWatching(*this, stimulus);
    case Sub::SeekingSeekpointWatchingSidewards: return OnSeekPointWatchingSidewards(*this, stimulus);
    case Sub::SeekingSeekpointPassedAmbushPointLeft:
        return OnPassedAmbushPoint(*this, stimulus, OWlookDirection::Left);
    case Sub::SeekingSeekpointPassedAmbushPointRight:
        return OnPassedAmbushPoint(*this, stimulus, OWlookDirection::Right);
    case Sub::SeekingSeekpointCheckingAmbushPoint: return OnCheckingAmbushPoint(*this, stimulus);
    case Sub::SeekingSeekpointApproachingBeggar: return OnApproachingBeggar(*this, stimulus);
    case Sub::SeekingSeekpointIdentifyingBeggar1: return OnIdentifyingBeggar(*this, stimulus);
    case Sub::SeekingSeekpointIdentifyingBeggar2:
        if (timer)
            SeekNextPoint();
        return 0;
    case Sub::SeekingBodyReactiontime: return OnBodyReactiontime(*this, stimulus);
    case Sub::SeekingBody: return OnBody(*this, stimulus);
    case Sub::SeekingBodyLookingDeadBody: return OnLookingDeadBody(*this, stimulus);
    case Sub::SeekingBodyAwakeningSleeper: return OnAwakeningSleeper(*this, stimulus);
    case Sub::SeekingNet: return OnNet(*this, stimulus);
    case Sub::SeekingTakingNet: return OnTakingNet(*this, stimulus);
    case Sub::SeekingArrowReactiontime: return OnArrowReactiontime(*this, stimulus);
    case Sub::SeekingArrow: return OnArrow(*this, stimulus);
    case Sub::SeekingArrowJustWatching: return OnArrowJustWatching(*this, stimulus);
    case Sub::SeekingCombatAlertReactiontime:
        if (timer) {
            SetState(OWaIState::Seeking, Sub::SeekingCombatAlert);
            // He stops within 50 of the alert. The search that follows has no flags, so he runs
            // from point to point and adds the centre itself only if no seek point was picked.
            GoNear(mposAlert, kCombatAlertReach, kRun);
        }
        return 0;
    case Sub::SeekingCombatAlert:
        if (Is(stimulus, Type::EventReachpoint))
            SeekArea(mposAlert, kWideRadius, 0, kNoDirection);
        return 0;
    default: return ThinkExpectedSeekingExchanges(stimulus);
    }
}

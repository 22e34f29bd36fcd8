// Back to duty, and what duty itself expects: the walk along the path with its macros, the post and
// its pose, the hide-out and the zig-zag flight of a panic. Soldiers and civilians share all of it.
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/level/OWEngine.h"
#include "game/map/OWSeekPoint.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceManager.h"

#include <cstdlib>

using namespace OWBrainToolbox;

namespace {

// ReturnToDutyCommonStuff picks where the NPC belongs, in the order chief, path, post, sets the
// matching substate and starts the walk. ThinkExpectedEventCommonStuff then receives the events
// and uses the substate to choose the next step: turn, take the pose, run a waypoint's macro or
// walk on. Because Think can be called again from within these steps, the substate has to be set
// before such a nested call. A failed walk shows itself through mbPendingCouldntReachPoint, which
// the code that started the walk tests and clears.
constexpr uint16_t kNoStop = static_cast<uint16_t>(OWgoToFlag::NoStop);
constexpr uint16_t kStraight = static_cast<uint16_t>(OWgoToFlag::Straight);
constexpr uint16_t kTakePost = static_cast<uint16_t>(OWgoToFlag::TakePost);
constexpr uint16_t kRun = static_cast<uint16_t>(OWgoToFlag::Run);
// A chief this near its path when the mission starts has its patrol formed at once.
constexpr float kFormedAtStartReach = 50.0f;
// Nearer than this, the NPC counts as being at the waypoint and heads for the next.
constexpr float kAtWaypointReach = 10.0f;
// A post-pose NPC this near its post takes the pose where it stands.
constexpr float kAtPostReach = 3.0f;
constexpr uint16_t kGoToChiefDistance = 70;
// Panic runs: a heading drawn near the chosen one, a length drawn in a range.
constexpr int kRunLengthSpread = 120;
// Together with the spread this gives runs of 50 to 169 units.
constexpr int kRunLengthBase = 50;
// The two panic run values differ in bit 0x0400 alone, which the last run leaves out.
constexpr uint16_t kPanicRunFlags = 0x0415;
constexpr uint16_t kLastPanicRunFlags = 0x0015;
constexpr uint16_t kFleeToSeekPointFlags = 0x0401;
constexpr int kHideSpread = 500;
constexpr int kHideBase = 500;

OWaIState Fleeing = OWaIState::Fleeing;

// Asking whether the walker will stop may draw the macro's forecast number, so this belongs after
// the path has moved to the waypoint being headed for.
uint16_t PathWalkFlags(OWArtificialIntelligence& brain)
{
    return brain.WillStopAtNextWaypoint() ? brain.muwPathWalkingFlags
                                          : static_cast<uint16_t>(brain.muwPathWalkingFlags | kNoStop);
}

OWposition PostOf(const OWElementActorNPC* npc)
{
    OWposition post;
    post.SetPoint(npc->mPostPosition);
    post.mpSector = npc->mpPostSector;
    post.muwLayer = npc->muwPostLayer;
    return post;
}

void LaunchBoredTimer(OWArtificialIntelligence& brain)
{
    brain.LaunchTimer(brain.GetBoredTime());
}

// Hidden, the NPC waits a while before it goes back to duty.
void StartHiding(OWArtificialIntelligence& brain)
{
    brain.SetAlertStatus(OWalert::Yellow, 0);
    brain.SetEmoticon(OWemoticonType::None);
    brain.Face(brain.mpointPanicSource, false);
    brain.mpBrainOwner->BlinkEnemy(nullptr);
    // The wait lasts 500 to 999 frames, and its timer event leads back to ReturnToDuty.
    brain.LaunchTimer(static_cast<uint32_t>(std::rand() % kHideSpread + kHideBase));
}

void ReturnOnPost(OWArtificialIntelligence& brain, OWposture posture)
{
    OWElementActorNPC* npc = brain.mpBrainOwner;
    const ZEGeoVector2D toPost = npc->mPostPosition - brain.Position(npc, true).GetPoint();
    // Both conditions must hold. An NPC that stands on its post in another posture still takes the
    // walk, because the pose is resumed at the end of the turn that follows the arrival.
    if (npc->mSprite.mPosture == posture && toPost.MaxNorm() < kAtPostReach) {
        brain.SetState(OWaIState::Default, OWsubstate::DefaultOnpost);
        LaunchBoredTimer(brain);
        return;
    }
    brain.SetState(OWaIState::Default, OWsubstate::DefaultGotopost);
    brain.GoTo(PostOf(npc), kTakePost, 1.0f);
}

}   // namespace

// Clears what the alarm left behind, then tries the destinations in order. Bit 0 of the flags
// leaves the emoticon above the NPC untouched.
void OWArtificialIntelligence::ReturnToDutyCommonStuff(uint16_t flags)
{
    OWElementActorNPC* npc = mpBrainOwner;
    SetAlertStatus(OWalert::Green, 0);
    if ((flags & 1) == 0)
        SetEmoticon(OWemoticonType::None);
    mpathPatrol.ResetHistory();
    mreport.mlistHumansSeen.Destroy();
    mreport.mReportType = OWreportType::None;
    mreport.mpConcernedNPC = nullptr;
    // The body is forgotten only if no soldier is among the detectables; otherwise it stays
    // remembered.
    if (npc->marrayDetectables[static_cast<size_t>(OWdetectableType::Soldier)].Size() == 0)
        mpBody = nullptr;

    // A chief is followed only if he can still fight and the NPC detects him; otherwise it finds
    // its own way back.
    if (mpPatrolChief && mpPatrolChief->IsAbleToFight() && npc->IsDetecting360Degrees(mpPatrolChief)) {
        SetState(OWaIState::Default, OWsubstate::DefaultGotochief);
        GoNear(Position(mpPatrolChief, true), kGoToChiefDistance, 0);
        // The failure is already known when GoNear returns. It is cleared and the code falls
        // through to the path or the post, which then replace the substate.
        if (!mbPendingCouldntReachPoint)
            return;
        mbPendingCouldntReachPoint = false;
    }
    if (mbOnPath && WaypointCount(mpathPatrol) != 0) {
        const auto& waypoints = mpathPatrol.mpPath->mWaypoints;
        const ZEGeoPoint2D own = Position(npc, true).GetPoint();
        uint16_t nearest = 0;
        float best = (WaypointPosition(*waypoints[0]).GetPoint() - own).MaxNorm();
        for (size_t i = 1; i < waypoints.size(); ++i) {
            // The comparison is strict, so of two waypoints equally near, the one with the lower
            // index wins.
            const float d = (WaypointPosition(*waypoints[i]).GetPoint() - own).MaxNorm();
            if (d < best) {
                best = d;
                nearest = static_cast<uint16_t>(i);
            }
        }
        // The index has to be set before LookupNextWaypoint below, which looks ahead from the
        // current waypoint.
        mpathPatrol.SetCurrentWaypointIndex(nearest);
        const ZEGeoVector2D v = WaypointPosition(*waypoints[nearest]).GetPoint() - own;
        if (nearest + 1u < waypoints.size()) {
            const ZEGeoVector2D ahead = WaypointPosition(*mpathPatrol.LookupNextWaypoint()).GetPoint() -
                                        WaypointPosition(*waypoints[nearest]).GetPoint();
            // A negative product means that the nearest waypoint lies behind. Standing at 30 with
            // waypoints at 20 and 100, v is -10 and ahead is 80, so the NPC heads for 100 instead
            // of turning back.
            if (v.MaxNorm() < kAtWaypointReach || v * ahead < 0.0f)
                ++mpathPatrol;
        }
        SetState(OWaIState::Default, OWsubstate::DefaultGotoroute);
        // This is for a chief with subordinates in frame 0, before anybody has walked and left a
        // history to follow.
        if (mlistSubordinates.Size() != 0 && OWEngine::mpEngine && OWEngine::mpEngine->mulFrame == 0 &&
            v.MaxNorm() < kFormedAtStartReach)
            mpathPatrol.InitializeHistoryEntriesOnPath();
        GoTo(CurrentWaypoint(mpathPatrol), PathWalkFlags(*this));
        return;
    }
    if (mbPostPosture8) {
        ReturnOnPost(*this, OWposture::Sitting);
        return;
    }
    if (mbPostPosture24) {
        ReturnOnPost(*this, OWposture::SpecialPose);
        return;
    }
    SetState(OWaIState::Default, OWsubstate::DefaultGotopost);
    GoTo(PostOf(npc), 0, 1.0f);
}

namespace {

// The waypoint the walker came from: one step back against its sense, turning at the ends.
const OWWaypoint* PreviousWaypoint(const OWPath& path)
{
    // The path needs at least two waypoints, or the index falls outside. Of four, a forward walker
    // at 3 came from 2, and one at 0 counts as coming from 1.
    const size_t count = WaypointCount(path);
    const size_t last = count - 1;
    size_t previous = path.mubCurrent;
    if (path.mbForward)
        previous = path.mubCurrent > 0 ? path.mubCurrent - 1u : 1u;
    else
        previous = path.mubCurrent < last ? path.mubCurrent + 1u : last - 1u;
    return path.mpPath->mWaypoints[previous].get();
}

// Turns the walker to the direction it would have had if it had arrived along the path, since it
// came from somewhere else.
void TurnAwayFromPreviousWaypoint(OWArtificialIntelligence& brain)
{
    OWElementActorNPC* npc = brain.mpBrainOwner;
    const ZEGeoVector2D away = brain.Position(npc, true).GetPoint() -
                               WaypointPosition(*PreviousWaypoint(brain.mpathPatrol)).GetPoint();
    auto* turn = new OWSequenceElementGeneric(1, OWcommand::Turn, npc);
    turn->SetProperty(OWfield::Direction, MapSector(away));
    OWSequenceManager::mpInstance->LaunchSequenceElement("", 0, turn);
}

// The NPCs waiting for this one to reach a waypoint hear of each arrival; those that stop waiting
// leave the list. Each may think, so the list is read afresh at every step.
void SignalSyncWaiters(OWArtificialIntelligence& brain)
{
    for (unsigned int i = 0; i < brain.mlistSyncWaiters.Size();) {
        OWElementActorNPC* waiter = brain.mlistSyncWaiters[i];
        OWArtificialIntelligence& other = waiter->GetBrain();
        bool waits = other.mSubstate == OWsubstate::DefaultSynchronizing;
        if (waits) {
            OWStimulus sync;
            sync.mType = OWstimulusType::EventSyncCharly;
            sync.mInfoKind = OWStimulus::InfoKind::Value;
            // The waiters are told the index just reached, so this has to run before the path is
            // advanced.
            sync.minfo.muwValue = brain.mpathPatrol.mubCurrent;
            other.Think(sync);
            waits = other.mSubstate == OWsubstate::DefaultSynchronizing;
        }
        // Thinking may have changed this list, so the entry is deleted only if the same waiter
        // still stands at this index. If it does not, the index simply moves on.
        if (i < brain.mlistSyncWaiters.Size() && brain.mlistSyncWaiters[i] == waiter && !waits)
            brain.mlistSyncWaiters.Delete(i);
        else
            ++i;
    }
}

// Handles both the first arrival on the route and the later ones. It returns 0 only for an empty
// path.
int ArriveAtWaypoint(OWArtificialIntelligence& brain)
{
    if (WaypointCount(brain.mpathPatrol) == 0) {
        brain.ReturnToDuty(0);
        return 0;
    }
    // Read before the waiters think and before the substate changes, because it decides about the
    // straight flag further down.
    const bool wasEnRoute = brain.mSubstate == OWsubstate::DefaultEnroute;
    SignalSyncWaiters(brain);
    OWWaypoint* waypoint = CurrentWaypoint(brain.mpathPatrol);
    // From here the macro is in charge of the path, including the step to the next waypoint.
    if (waypoint && HasMacro(*waypoint)) {
        brain.StartWaypointMacro(waypoint);
        return 1;
    }
    ++brain.mpathPatrol;
    if (brain.DefaultBoredStandardProcedure())
        return 1;
    // With a single waypoint and no macro there is nowhere to walk, so the path is given up, the
    // position parameters are stored and the NPC returns to duty without a path.
    if (WaypointCount(brain.mpathPatrol) == 1) {
        brain.mbOnPath = false;
        brain.mpBrainOwner->StoreInitialPositionParameters();
        brain.ReturnToDuty(0);
        return 1;
    }
    // The path has moved on by now, so the flags tell whether the walker stops at the next
    // waypoint, not at this one.
    uint16_t flags = PathWalkFlags(brain);
    if (wasEnRoute)
        flags |= kStraight;
    brain.SetState(OWaIState::Default, OWsubstate::DefaultEnroute);
    brain.GoTo(CurrentWaypoint(brain.mpathPatrol), flags);
    return 1;
}

// Headings are sixteenths of a full turn, and the mask with 15 wraps them round: 0 - 2 becomes 14.
// If the panic has no source to run from, the heading is drawn freely.
uint16_t PanicHeading(OWArtificialIntelligence& brain)
{
    if (!brain.mbPanicAwayFromSource)
        return static_cast<uint16_t>(std::rand() & 15);
    const ZEGeoVector2D away = brain.Position(brain.mpBrainOwner, true).GetPoint() - brain.mpointPanicSource;
    const int v = MapSector(away);
    if (brain.mbPanicRunStarted)
        return static_cast<uint16_t>((v + std::rand() % 5 - 2) & 15);
    // Neighbours scatter to both sides of the danger.
    const int turned = (brain.mpBrainOwner->GetCreationNumber() & 1) != 0 ? (v + 4) & 15 : (v + 12) & 15;
    return static_cast<uint16_t>((turned + std::rand() % 7 - 3) & 15);
}

void PanicRun(OWArtificialIntelligence& brain, OWstimulusType type)
{
    OWElementActorNPC* npc = brain.mpBrainOwner;
    // With no runs left the NPC hides where it is, for 500 to 999 frames.
    if (brain.mubPanicRunsLeft == 0) {
        brain.SetState(Fleeing, OWsubstate::FleeingHiding);
        if (brain.mbPanicAwayFromSource)
            brain.Face(brain.mpointPanicSource, false);
        else
            brain.FaceTo(static_cast<uint16_t>(std::rand() & 15), false);
        brain.SetEmoticon(OWemoticonType::None);
        brain.SetAlertStatus(OWalert::Yellow, 0);
        npc->BlinkEnemy(nullptr);
        brain.LaunchTimer(static_cast<uint32_t>(std::rand() % kHideSpread + kHideBase));
        return;
    }
    if (type == OWstimulusType::EventReachpoint) {
        // Lowered before the walk starts, so that the last run already sees 0 and takes its own
        // flags.
        --brain.mubPanicRunsLeft;
        const uint16_t heading = PanicHeading(brain);
        const ZEGeoVector2D run = SectorVector(heading, kZEGeoNoVerticalScale) *
                                  static_cast<float>(std::rand() % kRunLengthSpread + kRunLengthBase);
        // Set after PanicHeading has read it, so that the sideways turn applies to the first run
        // and not to those that follow it.
        brain.mbPanicRunStarted = true;
        brain.GoTo(brain.Position(npc, true) + run,
                   brain.mubPanicRunsLeft != 0 ? kPanicRunFlags : kLastPanicRunFlags, 1.0f);
        return;
    }
    // The run was blocked, so the nearest refuge is tried. Clearing this makes the next run
    // scatter sideways again.
    brain.mbPanicRunStarted = false;
    if (OWSeekPoint* refuge = brain.GetNearestSeekPointToFlee())
        brain.GoTo(refuge->mPosition, brain.mubPanicRunsLeft != 0 ? kFleeToSeekPointFlags : kRun, 1.0f);
    else
        brain.Think(OWstimulusType::EventReachpoint);
    // The refuge cannot be reached either. One run is spent and an arrival is feigned, which leads
    // back here for a free run or, at 0, for hiding, so the retries come to an end.
    if (brain.mbPendingCouldntReachPoint) {
        brain.mbPendingCouldntReachPoint = false;
        // A count that a nested run has already brought to 0 stays there: it would wrap to 255 runs.
        if (brain.mubPanicRunsLeft != 0)
            --brain.mubPanicRunsLeft;
        brain.Think(OWstimulusType::EventReachpoint);
    }
}

}   // namespace

// Events the current substate does not wait for are passed over, with 1 as the result.
int OWArtificialIntelligence::ThinkExpectedEventCommonStuff(OWStimulus& stimulus)
{
    using S = OWsubstate;
    using T = OWstimulusType;
    const T type = stimulus.mType;
    OWElementActorNPC* npc = mpBrainOwner;
    switch (mSubstate) {
    case S::DefaultGotopost:
        if (type == T::EventReachpoint) {
            FaceTo(npc->mPostDirection, false);
            SetState(OWaIState::Default, S::DefaultGotopostTurn);
        }
        return 1;
    case S::DefaultGotopostTurn:
        if (type == T::EventDone) {
            // The pose comes after the turn, when the NPC already faces the post's direction.
            if (mbPostPosture8)
                npc->SetPosture(OWposture::Sitting);
            else if (mbPostPosture24)
                npc->SetPosture(OWposture::SpecialPose);
            SetState(OWaIState::Default, S::DefaultOnpost);
            LaunchBoredTimer(*this);
        }
        return 1;
    case S::DefaultGotoroute:
        if (type == T::EventReachpoint) {
            // This has to come before Think below: in the old substate EventDone would be ignored
            // and the NPC would stay at the waypoint.
            SetState(OWaIState::Default, S::DefaultGotorouteTurn);
            InitializePatrol();
            const OWWaypoint* waypoint = CurrentWaypoint(mpathPatrol);
            // More than one waypoint is required because the turn needs a previous one. In the
            // other cases nothing has to turn, and the end of the turn is reported at once.
            if (WaypointCount(mpathPatrol) > 1 && waypoint && HasMacro(*waypoint))
                TurnAwayFromPreviousWaypoint(*this);
            else
                Think(T::EventDone);
        }
        return 1;
    case S::DefaultGotorouteTurn: return type == T::EventDone ? ArriveAtWaypoint(*this) : 1;
    case S::DefaultEnroute: return type == T::EventReachpoint ? ArriveAtWaypoint(*this) : 1;
    case S::DefaultOnpost:
        // The timer is started again only if the bored procedure has not taken over, so the NPC
        // keeps being asked at drawn intervals.
        if (type == T::EventTimer && !DefaultBoredStandardProcedure())
            LaunchBoredTimer(*this);
        return 1;
    case S::DefaultInmacroWaitingForDone:
        if (type == T::EventDone)
            ExecuteNextMacroCommand(false);
        return 1;
    case S::FleeingRunToHide:
    case S::FleeingRunToDoor:
        if (type == T::EventReachpoint) {
            SetState(Fleeing, S::FleeingHiding);
            StartHiding(*this);
        }
        return 1;
    case S::FleeingHiding:
        if (type == T::EventTimer)
            ReturnToDuty(0);
        return 1;
    case S::FleeingPanic:
        if (type == T::EventReachpoint || type == T::EventCouldntReachpoint)
            PanicRun(*this, type);
        return 1;
    default: return 1;
    }
}

// A civilian that fetches a soldier and shows him where it happened; a beggar's begging; and a child's
// flight from a soldier that chases it for an apple.
#include "game/ai/civilian/OWArtificialBonhomie.h"

#include "game/actors/npc/OWElementActorCivilian.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/sight/OWDetectable.h"
#include "zelibng/base/ZENarrow.h"

#include <array>
#include <cstdlib>

namespace {

using Sub = OWsubstate;
using Type = OWstimulusType;

constexpr uint32_t kOtherFloorPenalty = 1000;
constexpr uint16_t kCallDistance = 70;
// The square of the call distance, 70 * 70, so that distances are compared without a root; the two
// constants must change together.
constexpr float kCallSquareDistance = 4900.0f;
constexpr uint32_t kCalledFrames = 20;
constexpr uint32_t kReportStartFrames = 10;
constexpr uint32_t kReportEndFrames = 30;
constexpr uint32_t kChasedEndFrames = 20;
constexpr uint32_t kFriendChasedEndFrames = 50;
constexpr float kCloseChaser = 150.0f;
constexpr float kFastFlight = 1.2f;
constexpr int16_t kNoHeight = -1;
constexpr uint16_t kRun = static_cast<uint16_t>(OWgoToFlag::Run);
constexpr uint16_t kRunOn =
    static_cast<uint16_t>(OWgoToFlag::Run) | static_cast<uint16_t>(OWgoToFlag::NoStop);
constexpr uint16_t kSecondPass = 0x1;
constexpr unsigned kBegChance = 3;
constexpr unsigned kBegLines = 5;
constexpr unsigned kDirectionCount = 16;
constexpr unsigned kBaseTurnSpread = 5;
constexpr unsigned kBaseTurnMiddle = 2;
constexpr int kFarthestFlight = 300;
constexpr int kNearestFlight = 20;
constexpr int kFlightStep = 10;
// Turns in sixteenths of a circle, tried from straight ahead outwards, one side and then the
// other. They cover 15 of the 16 directions; the missing one, a turn of 8, would lead straight
// back against the base direction.
constexpr std::array<int, 15> kFlightTurns{0, 1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6, -6, 7, -7};

bool IsChasingAChild(OWsubstate substate)
{
    return substate == Sub::WonderingAppleChasingChild ||
           substate == Sub::WonderingAppleChasingChildWaiting ||
           substate == Sub::WonderingAppleChasingChildEnd;
}

}   // namespace

// Null when there is no counterpart or it is not a soldier. The check of the kind is what allows
// the downcast, so callers test the result instead of casting themselves.
OWArtificialIntelligence* OWArtificialBonhomie::CounterpartBrain() const
{
    if (mpCounterpart == nullptr || mpCounterpart->GetKind() != OWelementKind::Soldier)
        return nullptr;
    return &static_cast<OWElementActorSoldier*>(mpCounterpart)->GetBrain();
}

// The list holds plain pointers, so the entries are deleted before it is emptied. It is called
// when the search ends, whether a soldier was won or not, so that the civilian stops looking out
// for them.
void OWArtificialBonhomie::ForgetSoldiersToAlert()
{
    auto& soldiers = mpCivilian->marrayDetectables[static_cast<size_t>(OWdetectableType::Soldier)];
    for (OWDetectable* detectable : soldiers)
        delete detectable;
    soldiers.Destroy();
}

// Runs to where the soldier is expected to end up and not to where he stands, so that a walking
// soldier is met. The counterpart must already be set to a human: the cast is not checked here.
void OWArtificialBonhomie::RunNearCounterpart()
{
    OWposition destination;
    uint16_t direction = 0;
    static_cast<OWElementActorHuman*>(mpCounterpart)->ForecastDestinationForIA(destination, direction);
    GoNear(destination, kCallDistance, kRun);
}

void OWArtificialBonhomie::StopAndFaceCounterpart(uint32_t frames)
{
    SetState(OWaIState::Fleeing, Sub::FleeingChildChasedEnd);
    Face(mpCounterpart, false);
    LaunchTimer(frames);
}

// Picks the nearest soldier of the civilian's own camp who is on normal duty, and runs to him. The
// first pass goes by distance alone; if that run fails at once, a second pass accepts only
// soldiers who can be reached. When it returns false the soldiers to look out for are forgotten,
// but the substate may already be that of the run, so the caller must choose what comes next.
bool OWArtificialBonhomie::AlertSoldier(const OWposition& position, uint16_t flags)
{
    const bool second = (flags & kSecondPass) != 0;
    OWElementActorCivilian& civilian = *mpCivilian;
    OWEngine* engine = OWEngine::mpEngine;
    const uint32_t camp = civilian.GetCamp();
    // The camp is used as an index into the lists, so it is checked against their number first; an
    // empty list ends the search as well.
    if (engine == nullptr || camp >= engine->marraySoldiersByCamp.size() ||
        engine->marraySoldiersByCamp[camp].Size() == 0) {
        ForgetSoldiersToAlert();
        return false;
    }
    OWElementActorSoldier* best = nullptr;
    uint32_t bestDistance = UINT32_MAX;
    const auto& soldiers = engine->marraySoldiersByCamp[camp];
    for (unsigned i = 0; i < soldiers.Size(); ++i) {
        OWElementActorSoldier* soldier = soldiers.Get(i);
        const OWArtificialIntelligence& brain = soldier->GetBrain();
        if (!soldier->IsAbleToFight() || brain.mbScriptLocked)
            continue;
        // Added in the first pass only, as the second would enter the same soldiers twice. Seeing
        // any of them on the way can then end the run early, through OnSeesSoldier, even one whose
        // state keeps him from being chosen below.
        if (!second)
            civilian.AddDetectable(soldier, OWdetectableType::Soldier);
        switch (brain.mState) {
        case OWaIState::Default: {
            uint32_t distance = ZENarrow<uint32_t>(MaxNormDistance(soldier));
            // A soldier on another layer at 300 counts as 1300 and loses to one on the civilian's
            // own layer at 1200. He is still taken when nobody nearer is found.
            if (soldier->mSprite.muwLayer != civilian.mSprite.muwLayer)
                distance += kOtherFloorPenalty;
            // Tested before the route, so that no path is searched for a soldier who could not win
            // anyway. At equal distance the one found first stays.
            if (distance >= bestDistance)
                break;
            // In the second pass a soldier in the same sector is taken as reachable, and another
            // one needs a route through the gates. Without a grid the latter stays out of reach.
            bool reachable = !second || soldier->mSprite.mpSector == civilian.mSprite.mpSector;
            if (!reachable && OWFastFindGrid::mpFastFindGrid != nullptr) {
                ZEList<OWGate*> route;
                reachable = OWFastFindGrid::mpFastFindGrid->FindPathGates(
                    route, &civilian, Position(&civilian, false).GetPoint(), civilian.mSprite.mpSector,
                    civilian.mSprite.muwLayer, Position(soldier, false).GetPoint(), soldier->mSprite.mpSector,
                    soldier->mSprite.muwLayer, false);
            }
            if (reachable) {
                best = soldier;
                bestDistance = distance;
            }
            break;
        }
        case OWaIState::Attacking:
        case OWaIState::Menacing:
        case OWaIState::Fleeing:
            // One such soldier within the civilian's notice ends the whole search, even when a
            // good candidate was found before him. The caller then takes its other way out, such
            // as flight.
            if (civilian.IsDetecting360Degrees(soldier)) {
                ForgetSoldiersToAlert();
                return false;
            }
            break;
        default: break;
        }
    }
    if (best == nullptr) {
        ForgetSoldiersToAlert();
        return false;
    }
    SetState(OWaIState::Seeking, Sub::SeekingCivilianRunningToSoldier);
    mpCounterpart = best;
    RunNearCounterpart();
    if (mbPendingCouldntReachPoint) {
        // Cleared before the second pass, so that its own test sees only whether its own run
        // failed. The second pass does not call itself again, so there are at most two.
        mbPendingCouldntReachPoint = false;
        if (second) {
            ForgetSoldiersToAlert();
            return false;
        }
        return AlertSoldier(position, kSecondPass);
    }
    Say(kRemarkHelp, 0);
    return true;
}

// The end of the stare at a stranger or a body. AlertSoldier is tried only on the timer; when it
// finds nobody, the civilian cries out and flees from the place it remembered.
void OWArtificialBonhomie::OnReactionTime(const OWStimulus& stimulus)
{
    if (stimulus.mType != Type::EventTimer || AlertSoldier(mposAlert, 0))
        return;
    Say(kRemarkHelp, 0);
    PanicAwayFrom(mposAlert.GetPoint());
}

// On arrival the soldier may have moved or have other things to do, so both are checked before he
// is called.
void OWArtificialBonhomie::OnRunningToSoldier(const OWStimulus& stimulus)
{
    if (stimulus.mType != Type::EventReachpoint)
        return;
    OWArtificialIntelligence* soldier = CounterpartBrain();
    // He has left his normal duty since he was chosen, so another is looked for; with none to be
    // had the civilian goes back to its day.
    if (soldier == nullptr || soldier->mState != OWaIState::Default) {
        if (!AlertSoldier(mposAlert, 0))
            ReturnToDuty(0);
        return;
    }
    const OWposition there = Position(mpCounterpart, false);
    const OWposition here = Position(mpCivilian, false);
    const float dx = there.x - here.x;
    const float dy = there.y - here.y;
    // With 60 and 40 between them the sum is 5200, more than 4900, and the civilian runs after him
    // again; with 50 and 40 it is 4100, near enough to call.
    if (dx * dx + dy * dy > kCallSquareDistance) {
        RunNearCounterpart();
        return;
    }
    // A result of 0 is taken as no help, and the civilian panics.
    if (soldier->Think(Type::CallAlert, mpCivilian) == 0) {
        PanicAnywhere();
        return;
    }
    ForgetSoldiersToAlert();
    // The substate must change before Think, which chooses the handler by it: left as it was, the
    // stimulus would come straight back here. It is sent by hand because the civilian has already
    // arrived and the report should start now.
    SetState(OWaIState::Seeking, Sub::SeekingCivilianRunningToSoldierSeen);
    Think(Type::EventReachpoint);
}

void OWArtificialBonhomie::OnSeesSoldier(const OWStimulus& stimulus)
{
    if (mSubstate != Sub::SeekingCivilianRunningToSoldier || stimulus.minfo.mpElement == nullptr ||
        stimulus.minfo.mpElement->GetKind() != OWelementKind::Soldier)
        return;
    // Whoever is seen first replaces the soldier who was chosen. His kind was checked just above,
    // so CounterpartBrain cannot be null on the next call.
    mpCounterpart = stimulus.minfo.mpElement;
    ForgetSoldiersToAlert();
    if (CounterpartBrain()->Think(Type::CallAlert, mpCivilian) == 0) {
        PanicAnywhere();
        return;
    }
    SetState(OWaIState::Seeking, Sub::SeekingCivilianRunningToSoldierSeen);
    Say(kRemarkHeyGuard, 0);
    RunNearCounterpart();
    // Does not wait for the arrival alone: the timer lets OnRunningToSoldierSeen check on the way
    // that the soldier is still waiting.
    LaunchTimer(kCalledFrames);
}

// Each event first checks that the soldier still waits for this report; if not, the civilian
// returns to duty. The timer renews itself every 20 frames until the arrival, which starts the
// report 10 frames later.
void OWArtificialBonhomie::OnRunningToSoldierSeen(const OWStimulus& stimulus)
{
    const bool arrived = stimulus.mType == Type::EventReachpoint;
    if (!arrived && stimulus.mType != Type::EventTimer)
        return;
    const OWArtificialIntelligence* soldier = CounterpartBrain();
    if (soldier == nullptr || soldier->mSubstate != Sub::SeekingWaitForAlertingCivilian) {
        ReturnToDuty(0);
        return;
    }
    if (arrived) {
        SetState(OWaIState::Seeking, Sub::SeekingCivilianGiveAlertingReportToSoldierStart);
        LaunchTimer(kReportStartFrames);
    } else {
        LaunchTimer(kCalledFrames);
    }
}

void OWArtificialBonhomie::OnReportStart(const OWStimulus& stimulus)
{
    if (stimulus.mType != Type::EventTimer)
        return;
    // Set before the pointing starts, so that the EventDone that follows finds the substate whose
    // handler, OnReportPoint, expects it.
    SetState(OWaIState::Seeking, Sub::SeekingCivilianGiveAlertingReportToSoldierPoint);
    if (OWArtificialIntelligence* soldier = CounterpartBrain())
        soldier->Think(Type::CallReport, mpCivilian);
    Say(kRemarkWentThatWay, 0);
    PointTo(mposAlert);
}

void OWArtificialBonhomie::OnReportPoint(const OWStimulus& stimulus)
{
    if (stimulus.mType != Type::EventDone)
        return;
    SetState(OWaIState::Seeking, Sub::SeekingCivilianGiveAlertingReportToSoldierEnd);
    Face(mpCounterpart, false);
    LaunchTimer(kReportEndFrames);
}

// With the report given the civilian does not go back to its day but flees from the place it
// reported.
void OWArtificialBonhomie::OnReportEnd(const OWStimulus& stimulus)
{
    if (stimulus.mType == Type::EventTimer)
        PanicAwayFrom(mposAlert.GetPoint());
}

void OWArtificialBonhomie::RandomSpeech(uint8_t phase)
{
    if (phase != 0)
        return;
    OWElementActorCivilian& civilian = *mpCivilian;
    if (civilian.IsBeggar()) {
        // One period of silence is used up at each call with phase 0, and nothing is begged in
        // that call, not even when the count reaches 0.
        if (muwBeggingPause > 0) {
            --muwBeggingPause;
        } else if (mCurrentRemark == OWremark::None && static_cast<unsigned>(std::rand()) % kBegChance == 0) {
            const unsigned line = static_cast<unsigned>(std::rand()) % kBegLines;
            Say(line <= 2 ? kRemarkAlms : line == 3 ? kRemarkWhoDidThat : kRemarkDreadful, 0);
        }
    }
    if (civilian.GetAnimation() == OWanimation::Weep)
        Say(kRemarkDreadful, 0);
}

void OWArtificialBonhomie::OnAppleChase(const OWStimulus& stimulus)
{
    mpCounterpart = stimulus.minfo.mpElement;
    if (mpCounterpart == nullptr)
        return;
    OWposition destination;
    if (!ProposeGoodAppleChaseFleeDestination(destination)) {
        PanicAwayFrom(Point(mpCounterpart));
        return;
    }
    GoTo(destination, kRun, 1.0f);
    // The call to wait marks the child that is chased itself, which keeps running leg after leg.
    // The other stimulus marks a child nearby, which runs once and then looks back.
    SetState(OWaIState::Fleeing, stimulus.mType == Type::CallYouJustWait ? Sub::FleeingChildChased
                                                                         : Sub::FleeingChildFriendChased);
}

void OWArtificialBonhomie::OnChildChased(const OWStimulus& stimulus)
{
    if (stimulus.mType == Type::CallYourtalk1) {
        Say(kRemarkCantCatchMe, 0);
        return;
    }
    if (stimulus.mType != Type::EventReachpoint || mpCounterpart == nullptr)
        return;
    OWposition destination;
    if (!ProposeGoodAppleChaseFleeDestination(destination)) {
        PanicAwayFrom(Point(mpCounterpart));
        return;
    }
    // Runs on without stopping, as the next leg is chosen on arrival. A chaser nearer than 150
    // raises the factor to 1.2.
    GoTo(destination, kRunOn, MaxNormDistance(mpCounterpart) < kCloseChaser ? kFastFlight : 1.0f);
    const OWArtificialIntelligence* chaser = CounterpartBrain();
    // While the chase lasts the substate stays, so the next arrival comes here again and picks
    // another leg.
    if (chaser != nullptr && IsChasingAChild(chaser->mSubstate))
        return;
    // The chase is over, but the leg just begun is still run to its end, and the one run left adds
    // another after it.
    mubPanicRunsLeft = 1;
    SetState(OWaIState::Fleeing, Sub::FleeingChildChasedSupplementalRuns);
}

void OWArtificialBonhomie::OnChildChasedSupplementalRuns(const OWStimulus& stimulus)
{
    if (stimulus.mType != Type::EventReachpoint)
        return;
    if (mubPanicRunsLeft == 0) {
        StopAndFaceCounterpart(kChasedEndFrames);
        return;
    }
    // Counted down before the flags are chosen: with 1 left it becomes 0, and this last run is
    // made without NoStop, so the child halts at its end. The arrival after that finds 0 and turns
    // to face the chaser.
    --mubPanicRunsLeft;
    OWposition destination;
    if (mpCounterpart != nullptr && ProposeGoodAppleChaseFleeDestination(destination))
        GoTo(destination, mubPanicRunsLeft > 0 ? kRunOn : kRun, 1.0f);
    else
        StopAndFaceCounterpart(kChasedEndFrames);
}

void OWArtificialBonhomie::OnChildChasedEnd(const OWStimulus& stimulus)
{
    OnTimerReturnToDuty(stimulus);
}

void OWArtificialBonhomie::OnChildFriendChased(const OWStimulus& stimulus)
{
    if (stimulus.mType != Type::EventReachpoint || mpCounterpart == nullptr)
        return;
    Face(Position(mpCounterpart, false), kNoHeight, false);
    SetState(OWaIState::Fleeing, Sub::FleeingChildChasedEnd);
    LaunchTimer(kFriendChasedEndFrames);
}

// Looks for a free straight line away from the chaser and writes the destination only when it
// finds one; on false the caller's value is untouched and the callers choose another way out.
bool OWArtificialBonhomie::ProposeGoodAppleChaseFleeDestination(OWposition& destination)
{
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    if (grid == nullptr || mpCounterpart == nullptr)
        return false;
    const OWposition own = Position(mpCivilian, false);
    const OWposition chaser = Position(mpCounterpart, false);
    const ZEGeoVector2D away(own.x - chaser.x, own.y - chaser.y);
    const unsigned sector = away.GetSector0to15(kZEGeoViewVerticalScale);
    // Shifts the direction by -2 to +2 sixteenths, so that flights differ. Adding 16 before taking
    // 2 away keeps the unsigned sum from falling below zero: sector 0 with a remainder of 0 gives
    // 14.
    const unsigned base =
        (sector + static_cast<unsigned>(std::rand()) % kBaseTurnSpread + kDirectionCount - kBaseTurnMiddle) %
        kDirectionCount;
    const OWSprite& sprite = mpCivilian->mSprite;
    const ZEGeoBoundingBox2D& box = sprite.GetMoveBox(sprite.mPosture);
    // Distance is the outer loop, so a long run in a poor direction is preferred to a short one
    // straight away. From 300 down to 20 there are 29 distances with 15 turns each, at most 435
    // lines to test.
    for (int distance = kFarthestFlight; distance >= kNearestFlight; distance -= kFlightStep) {
        for (int turn : kFlightTurns) {
            ZEGeoVector2D direction;
            direction.SetSector0to15(static_cast<uint8_t>((base + kDirectionCount + turn) % kDirectionCount),
                                     kZEGeoViewVerticalScale);
            // Starts as a copy of the civilian's own position, so the candidate keeps its layer
            // and sector and only the point changes.
            OWposition candidate = own;
            candidate.SetPoint(own.GetPoint() + direction * static_cast<float>(distance));
            if (grid->IsStraightMovementAutorized(own.GetPoint(), candidate.GetPoint(), own.muwLayer, box)) {
                destination = candidate;
                return true;
            }
        }
    }
    return false;
}

// How a soldier calls the others: an officer gathers his men in a half circle before him, sends those
// who see him into the fight or picks one man to send; a soldier runs to his officer or fetches the
// reservists of a building; a tower guard raises the alarm; and the small questions of who may be called.
#include "game/ai/soldier/OWArtificialMalignity.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/soldier/OWMalignityToolbox.h"
#include "game/ai/soldier/OWSoldierLaunches.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWSector.h"
#include "zelibng/base/ZENarrow.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using Sub = OWsubstate;
using Type = OWstimulusType;
using OWBrainToolbox::IsSoldier;
using OWBrainToolbox::SoldierRank;
using OWBrainToolbox::ViewSector;
using OWMalignityToolbox::CampSoldiers;
using OWMalignityToolbox::InBuilding;

// With this bit in the flags, AlertSoldiers calls nobody yet. It stores the flags as pending jobs
// and starts a timer of 30 frames.
constexpr uint16_t kCallGroupLater = 0x80;
constexpr uint16_t kAlertPriority = 8;
constexpr unsigned kMostAlerted = 20;
constexpr float kCallReach = 500.0f;
// This is kCallReach squared, 500 * 500, and the two must be changed together. AlertSoldiers and
// CommandSoldiersToAttack test both.
constexpr float kCallSquareReach = 250000.0f;
constexpr float kChiefKeepsHisMen = 700.0f;
constexpr uint32_t kCallGroupFrames = 30;
constexpr uint32_t kWaitForGroupFrames = 20;
constexpr uint32_t kWaitInsideFrames = 50;
constexpr uint16_t kCallEmoticonFrames = 20;
constexpr float kHouseStep = 30.0f;
constexpr int kHouseAttempts = 10;
// It is two to the power of 32, a start value for the searches below that an ordinary distance or
// cost on the map undercuts at once.
constexpr float kNoPlaceYet = 4294967296.0f;
constexpr OWremark kRemarkToMeGuards = static_cast<OWremark>(67);
constexpr OWremark kRemarkAlarm = static_cast<OWremark>(51);

// The comparison is strict, so an officer whose cost is exactly 1400 is already too far.
constexpr int kOfficerCostLimit = 1400;
constexpr int kBuildingLayerCost = 100;
constexpr uint16_t kReportDistance = 70;
constexpr uint16_t kReturnDistance = 40;
constexpr uint32_t kRunToOfficerFrames = 50;
constexpr uint32_t kReturnFrames = 20;
using OWMalignityToolbox::kRun;

// A door counts only with more reservists than this, so at least three must be behind it.
constexpr uint16_t kFewestReservists = 2;
constexpr float kOtherFloorCost = 1000.0f;

constexpr uint32_t kTowerGuardReach = 639999;   // 800 squared, less one

constexpr uint16_t kLookForSoldierReach = 200;
constexpr uint16_t kIdleInDefault = 2;
constexpr uint16_t kLookingFrames = 20;

constexpr float kGestureDistance = 150.0f;
// The two brawl limits are squared distances, 200 and 350 squared, since they are compared with
// SquareDistance.
constexpr float kBrawlAlwaysSeen = 40000.0f;
constexpr float kBrawlSeenAhead = 122500.0f;
constexpr float kAngryOfficerReach = 150.0f;

OWStimulus Call(Type type, OWStimulus::InfoKind kind)
{
    OWStimulus stimulus;
    stimulus.mType = type;
    stimulus.mInfoKind = kind;
    return stimulus;
}

// The unit vector from one point to the other; two characters on one point give none.
ZEGeoVector2D UnitTowards(const ZEGeoPoint2D& from, const ZEGeoPoint2D& to)
{
    ZEGeoVector2D vector = to - from;
    if (vector.x == 0.0f && vector.y == 0.0f)
        return {0.0f, 0.0f};
    vector.Normalize();
    return vector;
}

// The two ranges go by the numeric order of OWsubstate and have to follow when values are inserted
// there. AlertOfficer uses this to see whether a comrade is already on his way.
bool IsWaitingForAnOfficer(OWsubstate substate)
{
    const auto s = static_cast<uint32_t>(substate);
    return (s >= 91 && s <= 98) || (s >= 106 && s <= 108) || substate == Sub::SeekingRunningToOfficer ||
           substate == Sub::SeekingRunningToOfficerSeen;
}

}   // namespace

// The men are called one by one, those who answer are sorted by distance, a free sector is sought
// for the half circle, and each man is given a place in it. True means the call is under way,
// which includes a call merely put off. False means that nobody answered or that an officer inside
// a building has no door to gather at.
bool OWArtificialMalignity::AlertSoldiers(OWposition position, uint16_t flags)
{
    const OWposition here = Position(mpSoldier, true);
    mposAlert = position;
    muwPendingJobs = flags;
    if ((flags & kCallGroupLater) != 0) {
        SetState(OWaIState::Seeking, Sub::SeekingOfficerCallGroup);
        SetEmoticon(OWemoticonType::Alarmed);
        LaunchTimer(kCallGroupFrames);
        return true;
    }
    mpSoldier->Focus(static_cast<OWElement*>(nullptr));
    muwCurrentTaskPriority = kAlertPriority;
    // The lists still hold the men of an earlier call. Left in place, they would be given places
    // again and would count toward the limit of 20.
    mlistAlertedSoldiers.Destroy();
    mlistAlertedSoldiers2.Destroy();
    mlistUs.Destroy();

    const bool inside = InBuilding(*mpSoldier);
    ZEGeoVector2D sum(0.0f, 0.0f);
    const ZEArray<OWElementActorSoldier*>* soldiers = CampSoldiers(mpSoldier);
    for (unsigned i = 0; soldiers != nullptr && i < soldiers->Size(); ++i) {
        OWElementActorSoldier* soldier = soldiers->Get(i);
        OWArtificialMalignity& brain = soldier->GetMalignity();
        if (SoldierRank(soldier) != OWProfileRank::Soldier || !soldier->IsAbleToHelp())
            continue;
        // A man on a stationary post leaves it only for his own patrol chief.
        if (brain.AnswerQuestion(OWquestion::Stationary, false) && brain.mpPatrolChief != mpSoldier)
            continue;
        if (!CanCallThisSoldier(soldier))
            continue;
        const ZEGeoVector2D away = Position(soldier, true) - here;
        if (away.MaxNorm() >= kCallReach || away.SquareNorm() >= kCallSquareReach)
            continue;
        // The limit is tested before the man is asked, so a twenty-first soldier never receives
        // the call and does not set off without a place.
        if (mlistAlertedSoldiers.Size() >= kMostAlerted)
            continue;
        OWStimulus call = Call(Type::CallAlert, OWStimulus::InfoKind::Element);
        call.minfo.mpElement = mpSoldier;
        // Asking and alerting are the same step: a non-zero answer from Think means the man
        // accepts. Only then does he enter the list and get the report.
        if (brain.Think(call) == 0)
            continue;
        soldier->mfSortKey = SquareDistance(soldier);
        if (mlistAlertedSoldiers.Find(soldier) < 0) {
            unsigned at = 0;
            // The list runs from the farthest man to the nearest. With keys 900, 400 and 100 in
            // it, a new key of 500 passes the 900, stops at the 400 and goes in at index 1.
            while (at < mlistAlertedSoldiers.Size() &&
                   static_cast<OWElementActorHuman*>(mlistAlertedSoldiers.Get(at))->mfSortKey >
                       soldier->mfSortKey)
                ++at;
            mlistAlertedSoldiers.Insert(soldier, at);
        }
        brain.ConsiderReport(&mreport, 6);
        // Each man adds a vector of length one, so the sum points to where most of them stand, and
        // a distant man does not outweigh several close ones. Inside a house the door gives the
        // direction instead.
        if (!inside)
            sum = sum + UnitTowards(here.GetPoint(), Position(soldier, true).GetPoint());
    }

    const auto count = static_cast<uint16_t>(mlistAlertedSoldiers.Size());
    ZEList<OWposition> places;
    bool fitted = false;
    uint16_t sector = 0;
    uint16_t first = 0;
    OWposition gathering;
    if (!inside) {
        first = ViewSector(sum);
        // All 16 sectors are tried, beginning with the one where the men are. From 14 the order is
        // 14, 15, 0, 1 and so on. The places are cleared before each try so that leftovers of a
        // failed sector are not handed out.
        for (uint16_t k = 0; k < 16 && !fitted; ++k) {
            sector = static_cast<uint16_t>((first + k) % 16);
            places.Destroy();
            fitted = count != 0 && CanPutSoldiersInThisDirection(here.GetPoint(), sector, count, places);
        }
    } else {
        // From inside, the group forms up in front of the house. Point A is the outer side of the
        // door, and the vector from the door to it points away from the building.
        auto* door = dynamic_cast<OWDoor*>(mpGate);
        if (door == nullptr)
            return false;
        const ZEGeoVector2D out = door->mPointA - door->mDoorPoint;
        first = ViewSector(out);
        const ZEGeoVector2D step = out.GetNormalized(kZEGeoViewVerticalScale) * kHouseStep;
        ZEGeoPoint2D centre = door->mPointA;
        const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
        const ZEGeoBoundingBox2D& box = mpSoldier->mSprite.GetMoveBox(mpSoldier->mSprite.mPosture);
        for (int attempt = 0; attempt < kHouseAttempts && !fitted && count != 0; ++attempt) {
            // The first try is at the door's outer point and needs no check. Each later centre
            // lies one step farther out and must be reachable in a straight line for a body of the
            // officer's size; the search ends at the first obstacle, or after ten tries.
            if (attempt > 0 && (grid == nullptr || !grid->IsStraightMovementAutorized(door->mPointA, centre,
                                                                                      door->muwLayerA, box)))
                break;
            // The whole circle is tried around each centre before moving outward, so the group
            // gathers as close to the door as it can.
            for (uint16_t k = 0; k < 16 && !fitted; ++k) {
                sector = static_cast<uint16_t>((first + k) % 16);
                places.Destroy();
                fitted = CanPutSoldiersInThisDirection(centre, sector, count, places);
            }
            centre = centre + step;
        }
        gathering.SetPoint(centre);
        gathering.mpSector = door->mpAreaA;
        gathering.muwLayer = door->muwLayerA;
    }

    if (fitted) {
        // Each man takes a place and it is struck from the list, so no two share one. The loop
        // also ends when the places run out; men left over get no commanded position here.
        for (unsigned i = 0; i < mlistAlertedSoldiers.Size() && places.Size() != 0; ++i) {
            auto* soldier = static_cast<OWElementActorSoldier*>(mlistAlertedSoldiers.Get(i));
            unsigned chosen = 0;
            // In the open each man picks the place nearest to him, and as the list begins with the
            // farthest, the one with the longest way chooses first. From inside a house the places
            // are simply dealt out in order.
            if (!inside) {
                const OWposition there = Position(soldier, true);
                float best = kNoPlaceYet;
                for (unsigned p = 0; p < places.Size(); ++p) {
                    const float d = (places.Get(p) - there).SquareNorm(kZEGeoViewVerticalScale);
                    if (d < best) {
                        best = d;
                        chosen = p;
                    }
                }
            }
            OWArtificialMalignity& brain = soldier->GetMalignity();
            brain.mpositionCommanded = places.Get(chosen);
            // Eight sectors are half a turn, so the men look back at the officer. For a group in
            // sector 12 this gives (12 + 8) % 16 = 4.
            brain.muwCommandedDirection = static_cast<uint16_t>((sector + 8) % 16);
            brain.mbCommandedFlag = true;
            places.Delete(chosen);
        }
    }

    // Nobody came, and the officer's state has not been touched by this call, so the caller is
    // free to try something else.
    if (mlistAlertedSoldiers.Size() == 0)
        return false;
    if (!inside) {
        StopAll();
        auto* sequence = new OWSequence;
        const auto facing = fitted ? sector : static_cast<uint16_t>((first + 8) % 16);
        sequence->Append(OWSoldierLaunches::Towards(1, OWcommand::Turn, mpSoldier, facing));
        sequence->Append(new OWSequenceElement(2, OWcommand::CallSoldiers, mpSoldier));
        OWSoldierLaunches::Launch(sequence);
        Say(kRemarkToMeGuards, 0);
        SetTransientEmoticon(OWemoticonType::Alarmed, kCallEmoticonFrames);
        SetState(OWaIState::Seeking, Sub::SeekingOfficerWaitForGroup);
        LaunchTimer(kWaitForGroupFrames);
        return true;
    }
    // Men have answered but there is no room outside for the formation. The officer then waits for
    // them as he would in the open, without a gathering point.
    if (!fitted) {
        SetState(OWaIState::Seeking, Sub::SeekingOfficerWaitForGroup);
        LaunchTimer(kWaitForGroupFrames);
        return true;
    }
    // The officer takes a place and a direction for himself, too: the gathering point before the
    // door, looking toward his group.
    mpositionCommanded = gathering;
    muwCommandedDirection = sector;
    SetState(OWaIState::Seeking, Sub::SeekingOfficerWaitInsideHouseToInstructGroup);
    LaunchTimer(kWaitInsideFrames);
    return true;
}

// A man belongs first to a patrol chief who is close by, then to the partner he is dealing with.
// Only when neither is somebody else may this soldier call him.
bool OWArtificialMalignity::CanCallThisSoldier(OWElementActorSoldier* soldier)
{
    const OWArtificialMalignity& brain = soldier->GetMalignity();
    const OWElementActorNPC* chief = brain.mpPatrolChief;
    if (chief != nullptr && chief != mpSoldier) {
        const ZEGeoVector2D apart = soldier->mSprite.mpointMapPosition - chief->mSprite.mpointMapPosition;
        // The distance is measured between the man and his chief, not to the caller. A chief 700
        // or more away has lost his claim.
        if (apart.MaxNorm() < kChiefKeepsHisMen)
            return false;
    }
    return brain.mpCounterpart == nullptr || brain.mpCounterpart == mpSoldier;
}

// Both arguments are ignored; the alert place must already be in mposAlert. If the soldier still
// has to go back to an officer who sent him out, that officer is preferred. Otherwise the cheapest
// free officer is looked for.
bool OWArtificialMalignity::AlertOfficer(OWposition, uint16_t)
{
    mpSoldier->Focus(static_cast<OWElement*>(nullptr));
    OWElementActorSoldier* officer = nullptr;
    if ((muwPendingJobs & kJobGoBack) != 0 && IsSoldier(mpCounterpart)) {
        auto* partner = static_cast<OWElementActorSoldier*>(mpCounterpart);
        const OWsubstate theirs = partner->GetMalignity().mSubstate;
        if (theirs == Sub::SeekingOfficerWaitForInstructedSoldier) {
            officer = partner;
        } else if (theirs == Sub::SeekingOfficerWaitForInstructedGroup) {
            SetState(OWaIState::Seeking, Sub::SeekingSoldierReturnToOfficer);
            SetEmoticon(OWemoticonType::None);
            GoNear(Position(partner, true), kReturnDistance, kRun);
            LaunchTimer(kReturnFrames);
            muwPendingJobs = static_cast<uint16_t>(muwPendingJobs & ~kJobGoBack);
            return true;
        }
    }
    if (officer == nullptr) {
        int best = kOfficerCostLimit;
        const ZEArray<OWElementActorSoldier*>* soldiers = CampSoldiers(mpSoldier);
        for (unsigned i = 0; soldiers != nullptr && i < soldiers->Size(); ++i) {
            OWElementActorSoldier* soldier = soldiers->Get(i);
            const OWArtificialMalignity& brain = soldier->GetMalignity();
            const OWProfileRank rank = SoldierRank(soldier);
            // One messenger is enough. As soon as a comrade in sight is found who is already
            // running to an officer or waiting for one, the search is given up, even if a suitable
            // officer has been found before.
            if (rank == OWProfileRank::Soldier && IsWaitingForAnOfficer(brain.mSubstate) &&
                mpSoldier->IsDetecting360Degrees(soldier))
                return false;
            if (rank != OWProfileRank::Officer || !soldier->IsAbleToFight() ||
                brain.mState != OWaIState::Default || brain.mbScriptLocked)
                continue;
            // Each layer of difference costs an extra 100 for an officer in a building. At a
            // distance of 600 and two layers away he costs 800 and is still chosen over one in the
            // open at 900.
            int cost = static_cast<int>(MaxNormDistance(soldier));
            if (InBuilding(*soldier))
                cost += kBuildingLayerCost * std::abs(static_cast<int>(soldier->mSprite.muwLayer) -
                                                      static_cast<int>(mpSoldier->mSprite.muwLayer));
            if (cost < best) {
                best = cost;
                officer = soldier;
            }
        }
    }
    if (officer == nullptr) {
        // With nobody to report to, the jobs tied to the report lose their sense and are dropped.
        muwPendingJobs = 0;
        return false;
    }
    muwCurrentTaskPriority = kAlertPriority;
    SetState(OWaIState::Seeking, Sub::SeekingRunningToOfficer);
    mpCounterpart = officer;
    mpSoldier->AddDetectable(officer, OWdetectableType::Soldier);
    uint16_t direction = 0;
    // The officer may be walking, so the soldier heads for where he is expected to be and not for
    // where he stands. The direction is required by the call but not used.
    officer->ForecastDestinationForIA(mpositionCommanded, direction);
    GoNear(mpositionCommanded, kReportDistance, kRun);
    LaunchTimer(kRunToOfficerFrames);
    // The flag is read right after GoNear and cleared in the same step, so that the failure is
    // reported once, through the return value, and is not met again later.
    if (mbPendingCouldntReachPoint) {
        mbPendingCouldntReachPoint = false;
        return false;
    }
    return true;
}

// The soldier runs to the door that offers the most men for the least way. It fails without a grid
// or without a door that he may use and that has enough reservists behind it. The flags are not
// used.
bool OWArtificialMalignity::RunAndAlertSoldiers(OWposition position, uint16_t)
{
    mpSoldier->Focus(static_cast<OWElement*>(nullptr));
    mposAlert = position;
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    if (grid == nullptr)
        return false;
    const OWposition here = Position(mpSoldier, true);
    OWDoor* best = nullptr;
    float bestCost = kNoPlaceYet;
    for (unsigned i = 0; i < grid->marrayGates.Size(); ++i) {
        OWGate* gate = grid->marrayGates.Get(i);
        auto* door =
            gate != nullptr && gate->mKind == OWgateKind::Door ? dynamic_cast<OWDoor*>(gate) : nullptr;
        if (door == nullptr)
            continue;
        const uint16_t reservists = NumberOfReservistsBehindDoor(door);
        if (reservists <= kFewestReservists || !door->IsActorAutorized(true, mpSoldier, false, false, false))
            continue;
        float cost = (door->mPointA - here.GetPoint()).MaxNorm();
        if (door->muwLayerA != mpSoldier->mSprite.muwLayer)
            cost += kOtherFloorCost;
        // Dividing by the number of men lets a larger group justify a longer way. Three men at 900
        // on the same layer cost 300; six men at 200 on another layer cost (200 + 1000) / 6 = 200
        // and win.
        cost /= static_cast<float>(reservists);
        if (cost < bestCost) {
            bestCost = cost;
            best = door;
        }
    }
    if (best == nullptr)
        return false;
    // The door is remembered because AlertSoldiers needs it in mpGate to place a group when it is
    // called from inside a house.
    mpGate = best;
    SetState(OWaIState::Fleeing, Sub::FleeingRunToAlertSoldiers);
    OWposition inside;
    inside.SetPoint(best->mPointB);
    inside.mpSector = best->mpAreaB;
    inside.muwLayer = best->muwLayerB;
    GoTo(inside, kRun, 1.0f);
    return true;
}

// Everybody suitable within reach hears the alarm first. Then a single one is called to act: the
// nearest officer in reach or, failing him, a soldier who can run to an officer farther off.
void OWArtificialMalignity::TowerGuardCallAlert(OWposition position)
{
    mposAlert = position;
    Say(kRemarkAlarm, 0);
    // The alarm names the place and its sender, the guard; it carries no element.
    OWStimulus alarm = Call(Type::CallTowerGuardAlert, OWStimulus::InfoKind::PositionValueElement);
    alarm.minfo.mPosition = position;
    alarm.mpSender = mpSoldier;
    std::vector<OWElementActorSoldier*> near;
    OWElementActorSoldier* nearOfficer = nullptr;
    OWElementActorSoldier* farOfficer = nullptr;
    uint32_t nearBest = 4294967295u;
    uint32_t farBest = 4294967295u;
    const ZEArray<OWElementActorSoldier*>* soldiers = CampSoldiers(mpSoldier);
    for (unsigned i = 0; soldiers != nullptr && i < soldiers->Size(); ++i) {
        OWElementActorSoldier* soldier = soldiers->Get(i);
        // The guard himself, other tower guards and people inside buildings are left out, both as
        // hearers and as officers to be called.
        if (soldier == mpSoldier || !soldier->IsAbleToHelp() || soldier->GetMalignity().mbTowerGuard ||
            InBuilding(*soldier))
            continue;
        const auto d = static_cast<uint32_t>(SquareDistance(soldier));
        const OWProfileRank rank = SoldierRank(soldier);
        if (d <= kTowerGuardReach) {
            soldier->GetMalignity().Think(alarm);
            if (rank == OWProfileRank::Soldier)
                near.push_back(soldier);
            else if (rank == OWProfileRank::Officer && d < nearBest) {
                nearBest = d;
                nearOfficer = soldier;
            }
        } else if (rank == OWProfileRank::Officer && d < farBest) {
            farBest = d;
            farOfficer = soldier;
        }
    }
    // The second call is a copy of the alarm with only the type changed, so it keeps the place and
    // the guard as sender.
    OWStimulus callsMe = alarm;
    callsMe.mType = Type::CallTowerGuardCallsMe;
    // This officer has already heard the alarm in the loop. The second call makes him gather his
    // men, and no messenger is needed.
    if (nearOfficer != nullptr) {
        nearOfficer->GetMalignity().Think(callsMe);
        return;
    }
    // Sending a messenger takes both an officer beyond the reach and a plain soldier within it.
    if (farOfficer == nullptr || near.empty())
        return;
    OWElementActorSoldier* messenger = nullptr;
    for (OWElementActorSoldier* soldier : near)
        if (static_cast<uint32_t>(farOfficer->GetMalignity().SquareDistance(soldier)) < farBest)
            messenger = soldier;
    if (messenger != nullptr)
        messenger->GetMalignity().Think(callsMe);
}

// The officer looks toward the first man of his patrol if that is a plain soldier, otherwise
// toward the nearest idle soldier within 200. With nobody found he just turns to look around.
void OWArtificialMalignity::OfficerLookForSoldier(OWreportType report)
{
    OWElementActorHuman* soldier = nullptr;
    if (mlistPatrolMembers.Size() != 0 && IsSoldier(mlistPatrolMembers.Get(0)) &&
        SoldierRank(mlistPatrolMembers.Get(0)) == OWProfileRank::Soldier)
        soldier = mlistPatrolMembers.Get(0);
    else
        soldier = GetNearestFighter(static_cast<OWcamp>(mpSoldier->GetCamp()), kLookForSoldierReach,
                                    kIdleInDefault, OWProfileRank::Soldier);
    CreateListOfSoldiersYouCanAlert(mposAlert, report);
    SetState(OWaIState::Seeking, Sub::SeekingOfficerLookingForSoldiers1);
    if (soldier != nullptr)
        Face(Position(soldier, true), ZENarrow<int16_t>(soldier->mSprite.mpoint3DPosition.z), false);
    else
        FaceTo(static_cast<uint16_t>((mpSoldier->mSprite.muwDirection + 5) % 16), false);
    LaunchTimer(kLookingFrames);
}

// Unlike AlertSoldiers, nobody is gathered in a formation: the men who can see the officer are
// sent straight to the place, and he only makes the gestures. False means that no one followed the
// order.
bool OWArtificialMalignity::CommandSoldiersToAttack(OWposition position)
{
    const OWposition here = Position(mpSoldier, true);
    mposAlert = position;
    muwCurrentTaskPriority = kAlertPriority;
    OWStimulus call = Call(Type::CallCombatAlert, OWStimulus::InfoKind::Position);
    call.minfo.mPosition = position;
    ZEGeoVector2D sum(0.0f, 0.0f);
    bool anybody = false;
    const OWEngine* engine = OWEngine::mpEngine;
    for (unsigned i = 0; engine != nullptr && i < engine->marrayNPCs.Size(); ++i) {
        OWElementActorNPC* npc = engine->marrayNPCs.Get(i);
        if (!IsSoldier(npc))
            continue;
        auto* soldier = static_cast<OWElementActorSoldier*>(npc);
        // It is the soldier who has to perceive the officer, not the other way round, since the
        // order is given by sight.
        if (SoldierRank(soldier) != OWProfileRank::Soldier || !soldier->IsAbleToFight() ||
            !soldier->IsDetecting360Degrees(mpSoldier))
            continue;
        const OWposition there = Position(soldier, true);
        const ZEGeoVector2D away = there - here;
        if (away.MaxNorm() >= kCallReach || away.SquareNorm() >= kCallSquareReach)
            continue;
        if (soldier->GetBrain().Think(call) == 0)
            continue;
        anybody = true;
        sum = sum + UnitTowards(here.GetPoint(), there.GetPoint());
    }
    if (!anybody)
        return false;
    const ZEGeoPoint3D target = PositionToPoint3D(mposAlert, true);
    const ZEGeoPoint3D& own = mpSoldier->mSprite.mpoint3DPosition;
    const uint16_t towards = ViewSector(ZEGeoVector2D(target.x - own.x, target.y - own.y));
    StopAll();
    auto* sequence = new OWSequence;
    uint16_t step = 1;
    // If the target is more than 150 away there is time to turn to the men and wave first, and
    // pointing becomes step 3. Close to the target the officer points at once, as step 1.
    if ((position - here).MaxNorm() > kGestureDistance) {
        sequence->Append(OWSoldierLaunches::Towards(1, OWcommand::Turn, mpSoldier, ViewSector(sum)));
        sequence->Append(new OWSequenceElement(2, OWcommand::CallSoldiers, mpSoldier));
        step = 3;
    }
    sequence->Append(OWSoldierLaunches::Towards(step, OWcommand::PointToDirection, mpSoldier, towards));
    OWSoldierLaunches::Launch(sequence);
    SetTransientEmoticon(OWemoticonType::Alarmed, kCallEmoticonFrames);
    SetState(OWaIState::Attacking, Sub::AttackingOfficerGivingOrders);
    LaunchTimer(kWaitForGroupFrames);
    return true;
}

// Only calm soldiers, or those who are just watching, are disturbed, because the receiving side
// does not check this itself.
void OWArtificialMalignity::HeyFolksLookThere(const OWposition& position, uint16_t radius)
{
    OWStimulus look = Call(Type::CallLookthere, OWStimulus::InfoKind::PositionValueElement);
    look.minfo.mPosition = position;
    look.mpSender = mpSoldier;
    const float reach = static_cast<float>(radius) * static_cast<float>(radius);
    const ZEGeoPoint3D& own = mpSoldier->mSprite.mpoint3DPosition;
    const ZEArray<OWElementActorSoldier*>* soldiers = CampSoldiers(mpSoldier);
    for (unsigned i = 0; soldiers != nullptr && i < soldiers->Size(); ++i) {
        OWElementActorSoldier* soldier = soldiers->Get(i);
        if (soldier == mpSoldier)
            continue;
        const OWArtificialMalignity& brain = soldier->GetMalignity();
        const bool calm =
            brain.mState == OWaIState::Default || brain.mState == OWaIState::Wondering ||
            (brain.mState == OWaIState::Seeking && (brain.mSubstate == Sub::SeekingJustWatching ||
                                                    brain.mSubstate == Sub::SeekingJustWatchingSidewards));
        const ZEGeoPoint3D& there = soldier->mSprite.mpoint3DPosition;
        const float dx = there.x - own.x;
        const float dy = there.y - own.y;
        const float dz = there.z - own.z;
        // Height counts in full. With a radius of 100 the limit is 10000: a man 60 away on each
        // axis comes to 10800 and does not hear, although on the ground alone he would be at 7200.
        if (calm && dx * dx + dy * dy + dz * dz < reach)
            soldier->GetBrain().Think(look);
    }
}

// A perception climbs to the highest chief who can be reached by sight, and he hands it down to
// himself and to the members he perceives. True tells the caller that it has been dealt with;
// false tells him to react on his own.
bool OWArtificialMalignity::DispatchStimulusToWholePatrol(OWStimulus& stimulus)
{
    // The soldiers a perception has passed through on its way up to a chief: a ring of chiefs would
    // hand it round for ever, so the one who meets a chief a second time hands it out himself.
    static std::vector<const OWArtificialMalignity*> sHandedOnBy;

    // The copies sent out below come back here through Think. The mark stops them from going round
    // again and lets each receiver react.
    if (stimulus.mbDispatchedToPatrol)
        return false;
    // The same noise, body or object as last time counts as handled, so a lasting perception does
    // not set off the patrol again and again. An enemy in view is not held back in this way.
    if ((stimulus.mType == Type::EventHear || stimulus.mType == Type::EventSeesbody ||
         stimulus.mType == Type::EventSeesobject) &&
        stimulus == mstimulusLastDispatched)
        return true;
    const bool calm = (mState == OWaIState::Default && mSubstate != Sub::DefaultPatrolEnrouteRunning) ||
                      mState == OWaIState::Wondering;
    if (!calm)
        return false;
    if (IsSoldier(mpPatrolChief) && mpSoldier->IsDetecting360Degrees(mpPatrolChief)) {
        OWArtificialMalignity& chief = static_cast<OWElementActorSoldier*>(mpPatrolChief)->GetMalignity();
        // With two soldiers who are each other's chief, the first passes it to the second. The
        // second finds the first already on the list and hands it out himself.
        bool seen = &chief == this;
        for (const OWArtificialMalignity* brain : sHandedOnBy)
            seen = seen || brain == this || brain == &chief;
        if (!seen) {
            sHandedOnBy.push_back(this);
            const bool result = chief.DispatchStimulusToWholePatrol(stimulus);
            // The entry is taken off again after the call, so the list holds only the chain now
            // being climbed and is empty for the next perception.
            sHandedOnBy.pop_back();
            return result;
        }
    }
    // It is noted by the one at whom the climb ends. A member who passed it up keeps no record;
    // the repeat is caught when it reaches the chief again.
    mstimulusLastDispatched = stimulus;
    if (mlistPatrolMembers.Size() == 0)
        return false;
    OWStimulus copy = stimulus;
    copy.mbDispatchedToPatrol = true;
    Think(copy);
    // The loop runs over a copy, because a member's reaction may change the patrol list while it
    // is being walked through.
    const ZEList<OWElementActorNPC*> members = mlistPatrolMembers;
    for (unsigned i = 0; i < members.Size(); ++i) {
        OWElementActorNPC* member = members.Get(i);
        if (IsSoldier(member) && mpSoldier->IsDetecting360Degrees(member))
            member->GetBrain().Think(copy);
    }
    return true;
}

// A plain soldier in a brawl checks whether an officer notices him. The first one who does is
// told, and the search ends there, so that not several officers step in at once.
void OWArtificialMalignity::MaybeOfficerSeesMeFighting()
{
    if (SoldierRank(mpSoldier) != OWProfileRank::Soldier)
        return;
    const ZEArray<OWElementActorSoldier*>* soldiers = CampSoldiers(mpSoldier);
    for (unsigned i = 0; soldiers != nullptr && i < soldiers->Size(); ++i) {
        OWElementActorSoldier* officer = soldiers->Get(i);
        const OWArtificialMalignity& brain = officer->GetMalignity();
        if (SoldierRank(officer) != OWProfileRank::Officer ||
            (brain.mState != OWaIState::Default && brain.mSubstate != Sub::WonderingMoneyReactiontime))
            continue;
        const float d = SquareDistance(officer);
        // Within 200 the officer notices in any case, up to 350 if the soldier is in the half
        // circle before him, and beyond that only by his normal sight. At a distance of 300 the
        // square is 90000, so the half circle decides.
        const bool notices =
            d < kBrawlAlwaysSeen || (d < kBrawlSeenAhead ? officer->IsDetecting180Degrees(mpSoldier)
                                                         : officer->IsDetecting(mpSoldier));
        if (!notices)
            continue;
        OWStimulus seen = Call(Type::EventSeesBrawl, OWStimulus::InfoKind::Element);
        seen.minfo.mpElement = mpSoldier;
        officer->GetBrain().Think(seen);
        return;
    }
}

bool OWArtificialMalignity::IsAnyAngryOfficerNear(const OWposition& position)
{
    const ZEArray<OWElementActorSoldier*>* soldiers = CampSoldiers(mpSoldier);
    for (unsigned i = 0; soldiers != nullptr && i < soldiers->Size(); ++i) {
        OWElementActorSoldier* soldier = soldiers->Get(i);
        const OWsubstate theirs = soldier->GetMalignity().mSubstate;
        // An officer counts as angry while he is seeing, approaching or ending a brawl; his
        // substate alone shows it, so his rank is not asked.
        if (theirs != Sub::WonderingOfficerSeeingBrawl && theirs != Sub::WonderingOfficerApproachingBrawl &&
            theirs != Sub::WonderingOfficerFinishingBrawl)
            continue;
        if ((Position(soldier, true) - position).MaxNorm() < kAngryOfficerReach)
            return true;
    }
    return false;
}

OWElementActorSoldier*
OWArtificialMalignity::NearOfficerWhoIsWonderningAboutTheSameNoise(OWposition& position)
{
    const ZEArray<OWElementActorSoldier*>* soldiers = CampSoldiers(mpSoldier);
    for (unsigned i = 0; soldiers != nullptr && i < soldiers->Size(); ++i) {
        OWElementActorSoldier* soldier = soldiers->Get(i);
        const OWArtificialMalignity& brain = soldier->GetMalignity();
        // Two soldiers are taken to be after the same noise when their alert positions are exactly
        // equal; a place close by does not count. He must also be in sight, able to fight and not
        // held by a script.
        if (SoldierRank(soldier) == OWProfileRank::Officer && soldier->IsAbleToFight() &&
            mpSoldier->IsDetecting360Degrees(soldier) && !brain.mbScriptLocked && brain.mposAlert == position)
            return soldier;
    }
    return nullptr;
}

OWElementActorSoldier* OWArtificialMalignity::NearOfficerWhoIsInformedAboutThisBody(OWElementActorHuman* body)
{
    const ZEArray<OWElementActorSoldier*>* soldiers = CampSoldiers(mpSoldier);
    for (unsigned i = 0; soldiers != nullptr && i < soldiers->Size(); ++i) {
        OWElementActorSoldier* soldier = soldiers->Get(i);
        // The sign used here is that the body is not among the officer's detectable ones. The
        // other conditions are the same as for the noise above, and the first match is returned.
        if (SoldierRank(soldier) == OWProfileRank::Officer && soldier->IsAbleToFight() &&
            mpSoldier->IsDetecting360Degrees(soldier) && !soldier->GetMalignity().mbScriptLocked &&
            !soldier->FindDetectable(body, OWdetectableType::Body))
            return soldier;
    }
    return nullptr;
}

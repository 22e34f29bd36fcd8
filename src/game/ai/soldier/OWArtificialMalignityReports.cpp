// What a soldier has found out and tells or is told: reports merged from civilians and comrades, the
// alarm over a dead body, and the checkpoints at which a soldier looks out for a comrade who should be
// in sight, searches for him when he does not turn up, and raises the alarm when he stays missing.
#include "game/ai/soldier/OWArtificialMalignity.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/soldier/OWMalignityToolbox.h"
#include "game/level/OWEngine.h"
#include "game/profiles/OWSoldierProfile.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/base/ZENarrow.h"

#include <cstdlib>

namespace {

using Sub = OWsubstate;
using OWBrainToolbox::IsSoldier;
using OWBrainToolbox::SoldierRank;
using OWMalignityToolbox::PostPosition;
using OWMalignityToolbox::WalksAPath;

// Bits for ConsiderReport, to be combined: each one lets a different part of the other report be
// merged into the receiver's own. With 0 nothing is copied, yet the pass over the humans still
// drops body detectables.
constexpr uint16_t kTakeHumans = 1;
constexpr uint16_t kTakeCharly = 2;
constexpr uint16_t kTakeLevel = 4;
constexpr uint16_t kTakeAll = kTakeHumans | kTakeCharly | kTakeLevel;
constexpr uint32_t kReportFrames = 30;
constexpr uint16_t kNearBodyRadius = 150;
constexpr uint16_t kBodyRadius = 300;
constexpr uint16_t kOfficerAlertFlags = 32;
constexpr uint16_t kBodySearchFlags = 33;
constexpr uint16_t kAloneBodySearchFlags = 41;
constexpr uint16_t kCharlyAlertValue = 64;
constexpr uint16_t kCharlySearchFlags = 66;
constexpr uint16_t kCharlyOnPathRadius = 200;
constexpr uint16_t kCharlyAtPostRadius = 400;
constexpr uint16_t kCharlyPriority = 4;
constexpr float kNoWaypointDistance = 65432.0f;
constexpr uint16_t kCharlyRoundFlags = 1025;
using OWMalignityToolbox::kRun;
constexpr uint32_t kAlarmMemoryFrames = 3000;
constexpr float kWhereaboutsHeight = 15.0f;
constexpr uint16_t kFirstRelativeWaypoint = 500;
// Offset for relative waypoint numbers, so that steps backwards can be written without a sign.
// With the soldier's current waypoint at 4, 1002 gives 1002 - 1000 + 4 = 6, and 999 gives 3.
constexpr uint16_t kRelativeWaypointBase = 1000;
constexpr uint16_t kCheckPeriod = 10;
// The periods a wrapped count of 0 stands for: one more than the byte can hold.
constexpr uint16_t kWrappedCheckPeriods = 256;
constexpr uint16_t kFullWorry = 1000;
constexpr OWremark kRemarkCharlyLost = static_cast<OWremark>(21);
constexpr OWremark kRemarkCharlyNotFound = static_cast<OWremark>(22);

// Compares pointers, so it finds the very same human and not one that is merely alike. An empty
// list gives false.
bool Contains(const ZEList<OWElementActorHuman*>& list, const OWElementActorHuman* human)
{
    for (unsigned i = 0; i < list.Size(); ++i)
        if (list.Get(i) == human)
            return true;
    return false;
}

// The soldier's place in a level-design message, cut to whole map units.
unsigned Unit(float value)
{
    // The step through int32_t matters: turning a negative float straight into an unsigned type is
    // undefined in C++. So 123.9 becomes 123, and -1.0 wraps to 65535.
    return static_cast<uint16_t>(static_cast<int32_t>(value));
}

}   // namespace

// Merges another report into this brain's own, as far as the flags allow. The other report is not
// read-only here: taking over its concerned NPC clears that report's flag as well.
void OWArtificialMalignity::ConsiderReport(OWReconnaissanceReport* report, uint16_t flags)
{
    for (unsigned i = 0; i < report->mlistHumansSeen.Size(); ++i) {
        OWElementActorHuman* human = report->mlistHumansSeen.Get(i);
        // A human already on the own list is skipped altogether, which keeps the list free of
        // duplicates and also leaves his body detectable as it is.
        if (Contains(mreport.mlistHumansSeen, human))
            continue;
        if ((flags & kTakeHumans) != 0)
            mreport.mlistHumansSeen.InsertLast(human);
        // Stands outside the flag test on purpose of the call with flags 0: the receiver stops
        // detecting these bodies although the humans are not added to his list.
        mpSoldier->DeleteDetectable(human, OWdetectableType::Body);
    }
    // The own slot must be empty, so a soldier who already has a concerned NPC keeps him and the
    // other report stays untouched.
    if ((flags & kTakeCharly) != 0 && report->mpConcernedNPC != nullptr &&
        mreport.mpConcernedNPC == nullptr) {
        mreport.mpConcernedNPC = report->mpConcernedNPC;
        report->mbConcernedNPCFlag = false;
        mpSoldier->AddDetectable(mreport.mpConcernedNPC, OWdetectableType::Partner);
    }
    // A report of equal type also wins, so the position is replaced by the one heard last. A lower
    // type changes neither type nor position.
    if ((flags & kTakeLevel) != 0 && report->mReportType >= mreport.mReportType) {
        mreport.mReportType = report->mReportType;
        mreport.mposReported = report->mposReported;
    }
}

// Returns true when the news was grave enough to stop and listen, with the state set to Seeking
// and the timer started. On false the reports may still have been merged, since the merge comes
// before the decision.
bool OWArtificialMalignity::GetReportFromCivilian(OWStimulus& stimulus)
{
    if (!OWBrainToolbox::IsNPC(stimulus.minfo.mpElement))
        return false;
    auto* civilian = static_cast<OWElementActorNPC*>(stimulus.minfo.mpElement);
    OWReconnaissanceReport& theirs = civilian->GetBrain().mreport;
    // Must be read before the merge: ConsiderReport raises mreport to the level of the other
    // report, and afterwards there would be no telling whether the news was new.
    const OWreportType before = mreport.mReportType;
    ConsiderReport(&theirs, kTakeAll);
    if (before >= theirs.mReportType || theirs.mReportType < OWreportType::BodySeen)
        return false;
    SetState(OWaIState::Seeking, Sub::SeekingGetAlertingReportFromCivilian);
    mpCounterpart = civilian;
    Face(Position(civilian, false), ZENarrow<int16_t>(civilian->mSprite.mpoint3DPosition.z), false);
    mposAlert = theirs.mposReported;
    if (theirs.mReportType >= mreport.mReportType) {
        mreport.mReportType = theirs.mReportType;
        mreport.mposReported = mposAlert;
    }
    LaunchTimer(kReportFrames);
    return true;
}

// Like the civilian variant, but a mere BodySeen is not enough from a soldier; the type must be
// higher. With onlyWhenMissing set, the soldier reacts only if his own report stood at
// MissingSoldier before the merge.
bool OWArtificialMalignity::GetReportFromSoldier(OWStimulus& stimulus, bool onlyWhenMissing)
{
    if (!IsSoldier(stimulus.minfo.mpElement))
        return false;
    auto* soldier = static_cast<OWElementActorSoldier*>(stimulus.minfo.mpElement);
    OWArtificialMalignity& brain = soldier->GetMalignity();
    const OWreportType before = mreport.mReportType;
    ConsiderReport(&brain.mreport, kTakeAll);
    // The exchange goes both ways. Flags 0 leave the comrade's report as it was, so his type read
    // on the next line is still his own, but he drops the body detectables for humans he did not
    // have on his list.
    brain.ConsiderReport(&mreport, 0);
    const OWreportType theirs = brain.mreport.mReportType;
    if (theirs <= before || theirs <= OWreportType::BodySeen ||
        (onlyWhenMissing && before != OWreportType::MissingSoldier))
        return false;
    SetState(OWaIState::Seeking, Sub::SeekingOfficerGetAlertingReportFromSoldier);
    mpCounterpart = soldier;
    Face(soldier, false);
    mposAlert = brain.mreport.mposReported;
    if (theirs >= mreport.mReportType) {
        mreport.mReportType = theirs;
        mreport.mposReported = mposAlert;
    }
    LaunchTimer(kReportFrames);
    return true;
}

// Files the body in the own report and then reacts by rank, asking for help first where the rank
// allows it and searching himself if that fails. The value is handed on to AlertOfficer and has no
// other use here.
void OWArtificialMalignity::DeadBodyAlert(OWposition position, uint16_t value)
{
    const OWSoldierProfile* profile = mpSoldier->GetProfile();
    const bool nearSearch = profile != nullptr && profile->flags.Has(OWsoldierFlag::DeadBodyAlert);
    const uint16_t radius = nearSearch ? kNearBodyRadius : kBodyRadius;
    const OWposition here = Position(mpSoldier, false);
    // A graver report keeps its type and position; the body is then still acted on below but no
    // longer recorded. An equal one takes the new position.
    if (mreport.mReportType <= OWreportType::DeadBody) {
        mreport.mReportType = OWreportType::DeadBody;
        mreport.mposReported = position;
    }
    switch (SoldierRank(mpSoldier)) {
    case OWProfileRank::Officer:
        // Directions run from 0 to 15, so adding 8 turns the officer right round: 3 becomes 11,
        // and 12 becomes 4.
        FaceTo(static_cast<uint16_t>((mpSoldier->mSprite.muwDirection + 8) % 16), false);
        if (AlertSoldiers(here, kOfficerAlertFlags))
            return;
        SeekArea(position, radius, kBodySearchFlags, kNoDirection);
        break;
    // The knight searches around his own place, unlike the other two ranks, who search around the
    // position passed in.
    case OWProfileRank::Knight: SeekArea(here, radius, kBodySearchFlags, kNoDirection); break;
    case OWProfileRank::Soldier:
        // A brave soldier without a counterpart goes alone and tells no officer. All others try
        // the officer first and search only when AlertOfficer returns false.
        if (AnswerQuestion(OWquestion::Brave, false) && mpCounterpart == nullptr) {
            SeekArea(position, radius, kAloneBodySearchFlags, kNoDirection);
            return;
        }
        if (AlertOfficer(position, value))
            return;
        SeekArea(position, radius, kBodySearchFlags, kNoDirection);
        break;
    default: break;
    }
}

void OWArtificialMalignity::MissedCharlyAlert()
{
    // The Charly may have turned up or the macro been broken off meanwhile: there is nobody to report
    // missing, and telling his brain he is no longer sent to an officer would go through a null pointer.
    OWElementActorNPC* charly = mpCheckpointCharly;
    if (charly == nullptr) {
        ReturnToDuty(0);
        return;
    }
    Say(kRemarkCharlyNotFound, 0);
    mposAlert = Position(mpSoldier, false);
    if (mreport.mReportType <= OWreportType::MissingSoldier) {
        mreport.mReportType = OWreportType::MissingSoldier;
        mreport.mposReported = mposAlert;
    }
    mreport.mpConcernedNPC = charly;
    mreport.mbConcernedNPCFlag = false;
    // The missing comrade counts as an enemy sighting for timing: InitializeFriendCheck compares
    // this stamp with the current frame and skips further checks for kAlarmMemoryFrames.
    if (mpUniversalFrameCounter != nullptr)
        mulLastEnemySeenTime = *mpUniversalFrameCounter;
    if (IsSoldier(charly))
        static_cast<OWElementActorSoldier*>(charly)->GetMalignity().mbSentToOfficer = false;
    const OWposition here = Position(mpSoldier, false);
    switch (SoldierRank(mpSoldier)) {
    case OWProfileRank::Soldier:
        if (AlertOfficer(here, kCharlyAlertValue))
            return;
        break;
    case OWProfileRank::Officer:
        if (AlertSoldiers(here, kCharlyAlertValue))
            return;
        break;
    default: break;
    }
    // Reached when nobody could be alerted, or when the rank is neither soldier nor officer. The
    // search runs around the soldier's own place, with a wider radius for a comrade who keeps a
    // post than for one on a path.
    const uint16_t radius = WalksAPath(charly->GetBrain()) ? kCharlyOnPathRadius : kCharlyAtPostRadius;
    SeekArea(here, radius, kCharlySearchFlags, kNoDirection);
}

// Builds the list of places to visit and sends the soldier to the first one. An officer does not
// walk the round himself but goes straight on to the alarm.
void OWArtificialMalignity::SearchCharly()
{
    SetEmoticon(OWemoticonType::Suspicious);
    if (SoldierRank(mpSoldier) == OWProfileRank::Officer) {
        MissedCharlyAlert();
        return;
    }
    Say(kRemarkCharlyLost, 0);
    // The list owns its positions, which are created with new further down. They have to be
    // deleted before the list is emptied, or a second search would leak the first one's places.
    for (OWposition* place : mlistCharlyPositions)
        delete place;
    mlistCharlyPositions.Destroy();
    mbMacroRunning = false;
    muwCurrentTaskPriority = kCharlyPriority;
    mbCharlySearched = true;
    OWElementActorNPC* charly = mpCheckpointCharly;
    if (charly == nullptr) {
        ReturnToDuty(0);
        return;
    }
    OWArtificialIntelligence& theirs = charly->GetBrain();
    if (WalksAPath(theirs)) {
        const ZEGeoPoint2D here = Position(mpSoldier, false).GetPoint();
        const auto& waypoints = theirs.mpathPatrol.mpPath->mWaypoints;
        const size_t count = waypoints.size();
        size_t nearest = 0;
        // Start value for the minimum. Should every waypoint lie at least this far away, nearest
        // stays 0. The strict comparison below lets the first of two equally distant waypoints
        // win.
        float best = kNoWaypointDistance;
        for (size_t i = 0; i < count; ++i) {
            const float distance =
                ZEGeoVector2D(here, OWBrainToolbox::WaypointPosition(*waypoints[i]).GetPoint()).MaxNorm();
            if (distance < best) {
                best = distance;
                nearest = i;
            }
        }
        // This changes the missing comrade's own patrol, not the searcher's: his current waypoint
        // becomes the one nearest to the searcher.
        theirs.mpathPatrol.SetCurrentWaypointIndex(static_cast<uint16_t>(nearest));
        const ZEGeoPoint2D a = OWBrainToolbox::WaypointPosition(*waypoints[nearest]).GetPoint();
        const ZEGeoPoint2D b = OWBrainToolbox::WaypointPosition(*waypoints[(nearest + 1) % count]).GetPoint();
        size_t start = nearest;
        // A negative product means the nearest waypoint lies behind him as seen along the path, so
        // he begins with the next one. With waypoints at x = 0, 100, 200 and the soldier at 120,
        // the nearest is index 1, the product is -20 * 100, and the round starts at index 2.
        if (ZEGeoVector2D(here, a) * ZEGeoVector2D(a, b) < 0.0f)
            start = nearest + 1;
        // Takes in each waypoint once, wrapping at the end of the path: with 3 waypoints and start
        // 2 the order is 2, 0, 1. The modulo also catches start being equal to count, when the
        // nearest was the last.
        for (size_t k = 0; k < count; ++k)
            mlistCharlyPositions.InsertLast(
                new OWposition(OWBrainToolbox::WaypointPosition(*waypoints[(start + k) % count])));
    } else {
        mlistCharlyPositions.InsertLast(new OWposition(PostPosition(*charly)));
    }
    SetState(OWaIState::Seeking, Sub::SeekingCharly);
    SetAlertStatus(OWalert::Yellow, 0);
    // Needs at least one entry, which both branches above provide. A path with a single waypoint
    // is approached like a post.
    GoTo(*mlistCharlyPositions.Get(0), mlistCharlyPositions.Size() > 1 ? kCharlyRoundFlags : kRun, 1.0f);
}

// Tells other soldiers that the comrade has been found, by handing each a CallCharlyIsBack
// stimulus that carries the comrade and not the caller. Without an engine or a comrade nothing
// happens.
void OWArtificialMalignity::UnalertAllNearCharlySeekers(OWElementActorNPC* charly)
{
    OWEngine* engine = OWEngine::mpEngine;
    if (engine == nullptr || charly == nullptr)
        return;
    const bool officer = SoldierRank(mpSoldier) == OWProfileRank::Officer;
    auto* charlyHuman = static_cast<OWElementActorHuman*>(charly);
    for (unsigned i = 0; i < engine->marrayNPCs.Size(); ++i) {
        OWElementActorNPC* npc = engine->marrayNPCs.Get(i);
        // Unless the caller is an officer, his counterpart is left out and gets no stimulus from
        // here.
        if (!IsSoldier(npc) || npc == mpSoldier || npc == charly || (!officer && npc == mpCounterpart))
            continue;
        // It is enough to detect either the comrade or this soldier. When both are the same man,
        // the second test is left out, as it would repeat the first.
        if (!npc->IsDetecting180Degrees(charlyHuman) &&
            (charly == mpSoldier || !npc->IsDetecting180Degrees(mpSoldier)))
            continue;
        OWStimulus stimulus;
        stimulus.mInfoKind = OWStimulus::InfoKind::Element;
        stimulus.mType = OWstimulusType::CallCharlyIsBack;
        stimulus.minfo.mpElement = charly;
        npc->GetBrain().Think(stimulus);
    }
}

// Carries out the macro command in one of two ways: the soldier looks out for the comrade, or he
// waits until the comrade reaches a waypoint. Where there is nothing to check or wait for, the
// state returns to DefaultInmacro and the next command runs.
void OWArtificialMalignity::InitializeFriendCheck(uint16_t identifier, uint16_t checkTime,
                                                  uint16_t syncWaypoint)
{
    const OWposition here = Position(mpSoldier, false);
    const unsigned x = Unit(here.x);
    const unsigned y = Unit(here.y);
    OWEngine* engine = OWEngine::mpEngine;
    if (engine == nullptr || identifier >= engine->marrayElements.Size()) {
        ZEError(true, __FILE__, __LINE__,
                "Waypoint command 'CheckFor' at (%u, %u): Illegal ID for guy to check.", x, y);
        return;
    }
    OWElement* element = engine->marrayElements.Get(identifier);
    if (!OWBrainToolbox::IsNPC(element)) {
        ZEError(true, __FILE__, __LINE__, "Waypoint command 'CheckFor' at (%u, %u): Can only check NPCs!", x,
                y);
        return;
    }
    auto* charly = static_cast<OWElementActorNPC*>(element);
    SetCheckpointCharly(charly);
    if (charly == mpSoldier) {
        const ZEGeoPoint2D point = Point(mpSoldier);
        ZEError(true, __FILE__, __LINE__, "CheckFor at (%u, %u) applied on yourself? Funny idea... ",
                Unit(point.x), Unit(point.y));
        return;
    }
    const uint32_t now = mpUniversalFrameCounter != nullptr ? *mpUniversalFrameCounter : 0;
    // A comrade already known, or a recent alarm, makes the check pointless. A stamp of 0 means no
    // alarm at all. With the stamp at 5000, frame 7000 still skips the check and frame 8000 does
    // not; the unsigned difference stays right when the counter wraps.
    if (mlistKnownCharlies.Find(charly) >= 0 ||
        (mulLastEnemySeenTime != 0 && now - mulLastEnemySeenTime < kAlarmMemoryFrames)) {
        SetCheckpointCharly(nullptr);
        SetState(OWaIState::Default, Sub::DefaultInmacro);
        ExecuteNextMacroCommand(false);
        return;
    }
    OWArtificialIntelligence& theirs = charly->GetBrain();
    // A value above 500 counts from the soldier's own current waypoint.
    const uint16_t waypoint =
        syncWaypoint > kFirstRelativeWaypoint
            ? static_cast<uint16_t>(syncWaypoint - kRelativeWaypointBase + mpathPatrol.mubCurrent)
            : syncWaypoint;
    // Looking out is chosen by any check time, or by the lack of a sync waypoint. Waiting below is
    // thus left for a check time of 0 with a real waypoint.
    if (checkTime != 0 || syncWaypoint == kNoSyncWaypoint) {
        if (WalksAPath(theirs)) {
            bool visible = false;
            const auto& waypoints = theirs.mpathPatrol.mpPath->mWaypoints;
            // One visible waypoint is enough and ends the loop. The test covers the full circle,
            // so the direction the soldier faces does not matter.
            for (size_t i = 0; i < waypoints.size() && !visible; ++i) {
                ZEGeoPoint3D point = PositionToPoint3D(OWBrainToolbox::WaypointPosition(*waypoints[i]), true);
                point.z += kWhereaboutsHeight;
                visible = mpSoldier->IsDetecting360Degrees(point);
            }
            if (!visible) {
                const OWposition first = OWBrainToolbox::WaypointPosition(*waypoints[0]);
                ZEError(false, __FILE__, __LINE__,
                        "Waypoint command 'CheckFor' at (%u, %u): No waypoint of the other guy's path is "
                        "visible. "
                        "Path begins at (%d, %d).",
                        x, y, static_cast<int>(first.x), static_cast<int>(first.y));
                SetState(OWaIState::Default, Sub::DefaultInmacro);
                ExecuteNextMacroCommand(false);
                return;
            }
        } else {
            const OWposition post = PostPosition(*charly);
            ZEGeoPoint3D point = PositionToPoint3D(post, true);
            bool visible = mpSoldier->IsDetecting360Degrees(point);
            // The post is tried at its plain height first and then 15 units higher, whereas
            // waypoints are tested at the raised height alone.
            if (!visible) {
                point.z += kWhereaboutsHeight;
                visible = mpSoldier->IsDetecting360Degrees(point);
            }
            if (!visible) {
                ZEError(true, __FILE__, __LINE__,
                        "Waypoint command 'CheckFor' at (%u, %u): The other guy's post at (%u, %u) is not "
                        "visible.",
                        x, y, Unit(post.x), Unit(post.y));
                return;
            }
            if (syncWaypoint != kNoSyncWaypoint) {
                ZEError(true, __FILE__, __LINE__,
                        "Waypoint command 'CheckForSynch' at (%u, %u): Hey, you cannot synchronize with the "
                        "path pf "
                        "someone who has no path!",
                        x, y);
                return;
            }
        }
        if (syncWaypoint == kNoSyncWaypoint) {
            mpCheckpointPartner = nullptr;
            muwSyncWaypoint = kNoSyncWaypoint;
        } else {
            mpCheckpointPartner = charly;
            muwSyncWaypoint = waypoint;
        }
        // The count holds 8 bits: a check time of 2550 or more wraps round.
        mubFriendCheckCount = static_cast<uint8_t>(checkTime / kCheckPeriod + 1);
        // A count wrapped to 0 (check times 2550 to 2559, 5110 to 5119...) would divide the worry by
        // zero and end the game; it stands for the 256 periods the byte could not hold.
        const uint16_t periods = mubFriendCheckCount != 0 ? mubFriendCheckCount : kWrappedCheckPeriods;
        // Share of worry per period, rounded down. A check time of 40 gives 5 periods of 200 each;
        // 60 gives 7 of 142, which add up to 994. A check time of 0 gives one period with the full
        // 1000.
        muwCharlyWorryStep = static_cast<uint16_t>(kFullWorry / periods);
        SetState(OWaIState::Default, Sub::DefaultLookingSidewardsForCharly);
        LookSidewards(std::rand() % 2 == 0 ? OWlookDirection::RightThenLeft : OWlookDirection::LeftThenRight);
        return;
    }

    muwSyncWaypoint = waypoint;
    mpCheckpointPartner = charly;
    SetCheckpointCharly(nullptr);
    // A comrade who is dead or out of his default state is not following his patrol, so waiting
    // for him could hold this soldier up; the macro goes on at once.
    if (theirs.mState != OWaIState::Default || charly->IsDead()) {
        SetState(OWaIState::Default, Sub::DefaultInmacro);
        ExecuteNextMacroCommand(false);
        return;
    }
    bool arrived = false;
    bool compared = true;
    uint16_t reached = 0;
    // During a macro the current waypoint counts as reached; on the way it is the previous one,
    // since the current one still lies ahead. In any other substate there is nothing to compare
    // and the soldier waits.
    if (theirs.mbMacroRunning)
        reached = theirs.mpathPatrol.mubCurrent;
    else if (theirs.mSubstate == Sub::DefaultEnroute)
        reached = theirs.mpathPatrol.mubPrevious;
    else
        compared = false;
    if (compared) {
        // A fixed waypoint must match exactly. A relative one also counts when passed, if both
        // walk the same way: with 6 as the target, a partner going forward satisfies it at 6 or 7,
        // one going backward at 6 or 5. If they walk opposite ways, the soldier's own direction
        // decides: forward goes on, backward waits.
        if (syncWaypoint < kFirstRelativeWaypoint)
            arrived = reached == muwSyncWaypoint;
        else if (theirs.mpathPatrol.mbForward == mpathPatrol.mbForward)
            arrived = theirs.mpathPatrol.mbForward ? reached >= muwSyncWaypoint : reached <= muwSyncWaypoint;
        else
            arrived = mpathPatrol.mbForward;
    }
    if (arrived) {
        SetState(OWaIState::Default, Sub::DefaultInmacro);
        ExecuteNextMacroCommand(false);
        return;
    }
    // The waiting soldier is entered in the partner's list, not his own, and the search beforehand
    // keeps him from being entered twice.
    if (theirs.mlistSyncWaiters.Find(mpSoldier) < 0)
        theirs.mlistSyncWaiters.InsertLast(mpSoldier);
    SetState(OWaIState::Default, Sub::DefaultSynchronizing);
}

// A missing soldier turns up: an officer sends him to be lectured, a soldier sends him to the officer,
// and a soldier at a checkpoint who was watching for him picks up his round where he left it.
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/ai/soldier/OWMalignityToolbox.h"

namespace {

using Sub = OWsubstate;
using State = OWaIState;
using OWBrainToolbox::IsSoldier;
using OWBrainToolbox::SoldierRank;
using OWMalignityToolbox::Between;

// A bit in muwPendingJobs, which a seeking soldier clears once he has found Charly.
constexpr uint16_t kGoBackJob = 0x10;
constexpr uint16_t kTellWhenSaid = 0x100;
constexpr uint32_t kLectureFrames = 10;
constexpr uint32_t kSyncFrames = 20;
constexpr uint32_t kDetectedFrames = 50;
constexpr OWremark kRemarkCharlyBack = static_cast<OWremark>(23);

// Only a soldier is sent to an officer; a civilian Charly is no rank-0 soldier and was never sent.
bool IsPrivate(const OWElementActorNPC* charly)
{
    // IsSoldier has to come first, so that the rank is asked only of soldiers.
    return IsSoldier(charly) && SoldierRank(charly) == OWProfileRank::Soldier;
}

bool WasSentToOfficer(const OWElementActorNPC* charly)
{
    // The type test guards the cast: treating a civilian as a soldier would read a mind he does
    // not have.
    return IsSoldier(charly) &&
           static_cast<const OWElementActorSoldier*>(charly)->GetMalignity().mbSentToOfficer;
}

// Turns the next waypoint, known by its address, into an index that can be compared with
// muwSyncWaypoint. Gives -1 for an empty path or when the waypoint is not in the list.
int NextWaypointIndex(const OWPath& path)
{
    // Tested before mpPath is followed below.
    if (OWBrainToolbox::WaypointCount(path) == 0)
        return -1;
    const OWWaypoint* next = path.LookupNextWaypoint();
    const auto& waypoints = path.mpPath->mWaypoints;
    for (size_t i = 0; i < waypoints.size(); ++i)
        if (waypoints[i].get() == next)
            return static_cast<int>(i);
    return -1;
}

}   // namespace

void OWArtificialMalignity::EventSeesCharlyStandardProcedure(OWElementActorNPC* charly)
{
    if (mState == State::Seeking && !SeesCharlyWhileSeeking(charly))
        return;

    muwCharlyDetectionLevel = 0;
    SetCheckpointCharly(nullptr);

    // Applies to a soldier whose macro is running and who has a partner to meet at a waypoint. He
    // resumes that round and returns, without halting or facing Charly.
    if (muwSyncWaypoint != kNoSyncWaypoint && mpCheckpointPartner && mbMacroRunning) {
        OWArtificialIntelligence& partner = mpCheckpointPartner->GetBrain();
        // With sync waypoint 3, the partner counts as there if his macro runs at waypoint 3, or if
        // he is en route and 3 is his next one.
        const bool atSync = (partner.mbMacroRunning && muwSyncWaypoint == partner.mpathPatrol.mubCurrent) ||
                            (partner.mSubstate == Sub::DefaultEnroute &&
                             muwSyncWaypoint == NextWaypointIndex(partner.mpathPatrol));
        // Waiting makes sense only for a partner on his normal round who is not there yet. If he
        // has arrived, or is busy with something else, the macro goes on at once.
        if (partner.mState == State::Default && !atSync) {
            // The search keeps him from being entered twice if he sees Charly again while waiting.
            if (partner.mlistSyncWaiters.Find(mpSoldier) < 0)
                partner.mlistSyncWaiters.InsertLast(mpSoldier);
            SetState(State::Default, Sub::DefaultSynchronizing);
            LaunchTimer(kSyncFrames);
        } else {
            SetState(State::Default, Sub::DefaultInmacro);
            ExecuteNextMacroCommand(false);
        }
        return;
    }

    mpSoldier->Halt();
    SetAlertStatus(OWalert::Green, 0);
    Face(Position(charly, true), ZENarrow<int16_t>(charly->mSprite.mpoint3DPosition.z), false);
    if (mState == State::Default) {
        SetState(State::Default, Sub::DefaultDetectedCharly);
    } else {
        // Saved before SetState overwrites both; on the default branch nothing is saved.
        mStateBeforeCharly = mState;
        mSubstateBeforeCharly = mSubstate;
        UnalertAllNearCharlySeekers(charly);
        SetState(State::Seeking, Sub::SeekingDetectedCharly);
    }
    LaunchTimer(kDetectedFrames);
}

// True when the seeker is done with the Charly himself and goes on as anyone who saw him would.
bool OWArtificialMalignity::SeesCharlyWhileSeeking(OWElementActorNPC* charly)
{
    switch (SoldierRank(mpSoldier)) {
    case OWProfileRank::Officer:
        // An officer already dealing with a Charly, or seeing one who was already sent, does
        // nothing. The false also keeps the caller from resetting the detection level.
        if (mSubstate == Sub::SeekingOfficerWaitForCharly || mSubstate == Sub::SeekingOfficerLectureCharly ||
            WasSentToOfficer(charly))
            return false;
        UnalertAllNearCharlySeekers(charly);
        Say(kRemarkCharlyBack, 0);
        if (!IsPrivate(charly))
            return true;
        // Charly is called to this officer first, and the officer then waits for him as his
        // counterpart.
        charly->GetBrain().Think(OWstimulusType::CallGoToOfficer, mpSoldier);
        mpCounterpart = charly;
        Face(charly, false);
        SetState(State::Seeking, Sub::SeekingOfficerWaitForCharly);
        LaunchTimer(kLectureFrames);
        return false;
    case OWProfileRank::Soldier:
        // Needs a counterpart, and a private who was not sent yet; any other Charly gets the
        // remark and the standard procedure.
        if (mpCounterpart && IsPrivate(charly) && !WasSentToOfficer(charly)) {
            muwPendingJobs = static_cast<uint16_t>(muwPendingJobs & ~kGoBackJob);
            const Sub theirs = charly->GetBrain().mSubstate;
            // A Charly in one of these sub-states needs no sending, so the seeker returns to duty
            // without a word.
            if (Between(theirs, 133, 136) || theirs == Sub::SeekingCharlyGetLectureByOfficer2) {
                ReturnToDuty(0);
            } else {
                SetState(State::Seeking, Sub::SeekingSendCharlyToOfficer);
                UnalertAllNearCharlySeekers(charly);
                Say(kRemarkCharlyBack, kTellWhenSaid);
                // Charly is kept here because mpCounterpart is still in use and must not be
                // overwritten.
                mpBrawlOpponent = charly;
                Face(charly, false);
            }
            return false;
        }
        Say(kRemarkCharlyBack, 0);
        return true;
    default: Say(kRemarkCharlyBack, 0); return true;
    }
}

// What soldiers tell one another: reports merged and taken from civilians and comrades, the search for
// a comrade missing at a checkpoint, the alarm when he stays missing, and the start of a check.
#include "DutyLevel.h"

#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/sequences/OWSequenceElementGeneric.h"

#include <vector>

namespace {

using Sub = OWsubstate;
using R = OWreportType;

// The helpers set post, sector, layer, path and state by hand, so that a test can call a single
// method of the brain and read the fields it leaves behind, without running the game frame by
// frame.
class Reports : public DutyLevel
{
protected:
    // Both profiles get the Camp flag and differ only in rank, so where a test loops over the two,
    // a difference in the outcome comes from the rank.
    void SetUp() override
    {
        DutyLevel::SetUp();
        mEnemy.flags.Set(OWsoldierFlag::Camp);
        mOfficer.flags.Set(OWsoldierFlag::Camp);
        mOfficer.rank = OWProfileRank::Officer;
    }

    // A null profile stands for mEnemy, the plain soldier. The post is put where he starts, and
    // the search for a comrade without a path relies on it. The state is set to Default because
    // the tests of refused reports read an unchanged Default as the sign that nothing happened.
    OWElementActorSoldier* Soldier(const ZEGeoPoint2D& at, const OWSoldierProfile* profile = nullptr)
    {
        OWElementActorSoldier* soldier = Guard(at, profile ? profile : &mEnemy);
        soldier->mViewParameters.muwEffectiveRadius = 400;
        soldier->mPostPosition = at;
        soldier->mpPostSector = Yard();
        soldier->muwPostLayer = Yard()->GetLayer();
        soldier->GetMalignity().mState = OWaIState::Default;
        return soldier;
    }
    // Detectables lie in one container for each type, indexed by the value of the enum, hence the
    // cast.
    static size_t Bodies(OWElementActorNPC* npc)
    {
        return npc->marrayDetectables[static_cast<size_t>(OWdetectableType::Body)].Size();
    }
    // The Charly walks a path of the yard.
    void OnPath(OWElementActorNPC* charly, const std::vector<ZEGeoPoint2D>& points)
    {
        OWArtificialIntelligence& brain = charly->GetBrain();
        // AddPath gives back the index of the path in the hiking guide, which goes on owning it;
        // the brain gets a bare pointer. mbOnPath is set even for an empty list of points, which
        // lets a test build a path that exists but has no waypoints.
        brain.mpathPatrol.mpPath = mpEngine->mpHikingGuide->mPaths[AddPath(points)].get();
        brain.mbOnPath = true;
    }

    OWSoldierProfile mEnemy;
    OWSoldierProfile mOfficer;
};

TEST_F(Reports, AReportMergesItsHumansCharlyLevelAndPositionByTheFlags)
{
    // The flags are bits: 4 alone brings the level and the position, 7 brings the humans and the
    // Charly as well, and 0 brings nothing over. The levels are ordered, Noise below
    // MissingSoldier and MissingSoldier below DeadBody, so the last case offers a lower level and
    // the soldier keeps his own while still taking the humans and the Charly.
    const struct
    {
        const char* what;
        uint16_t flags;
        R own;
        R theirs;
        bool takesHumans;
        bool takesCharly;
        bool takesLevel;
    } cases[] = {
        {"flags 0 only forget the bodies", 0, R::Noise, R::DeadBody, false, false, false},
        {"everything, from a higher level", 7, R::Noise, R::DeadBody, true, true, true},
        {"an equal level takes the position", 4, R::DeadBody, R::DeadBody, false, false, true},
        {"a lower level changes no level", 7, R::DeadBody, R::MissingSoldier, true, true, false},
    };
    for (const auto& c : cases) {
        OWElementActorSoldier* soldier = Soldier({100, 250});
        OWElementActorSoldier* charly = Soldier({150, 250});
        OWElementActorHuman* body = Walker({200, 250});
        OWArtificialMalignity& brain = soldier->GetMalignity();
        // The soldier has already noticed the body, so that the emptying of his detectables can be
        // seen. The same man also stands in the other report's list of humans.
        soldier->AddDetectable(body, OWdetectableType::Body);
        brain.mreport.mReportType = c.own;
        // With 10 here and 200 in the other report, x alone tells whose position was kept.
        brain.mreport.mposReported = InYard(10, 10);
        OWReconnaissanceReport other;
        other.mReportType = c.theirs;
        other.mposReported = InYard(200, 250);
        other.mlistHumansSeen.InsertLast(body);
        other.mpConcernedNPC = charly;
        other.mbConcernedNPCFlag = true;
        brain.ConsiderReport(&other, c.flags);
        EXPECT_EQ(Bodies(soldier), 0u) << c.what;
        EXPECT_EQ(brain.mreport.mlistHumansSeen.Size(), c.takesHumans ? 1u : 0u) << c.what;
        EXPECT_EQ(brain.mreport.mpConcernedNPC, c.takesCharly ? charly : nullptr) << c.what;
        // The other report is changed too: its flag is cleared when its Charly is taken over and
        // stays set when he is not. A caller can't treat the report he passes in as read-only.
        EXPECT_EQ(other.mbConcernedNPCFlag, !c.takesCharly) << c.what;
        EXPECT_EQ(brain.mreport.mReportType, c.takesLevel ? c.theirs : c.own) << c.what;
        // The position goes with the level, not with the humans or the Charly. With DeadBody on
        // both sides and flags 4 the level looks the same, but x turns from 10 to 200. With
        // MissingSoldier offered against DeadBody and flags 7 it stays at 10.
        EXPECT_FLOAT_EQ(brain.mreport.mposReported.x, c.takesLevel ? 200.0f : 10.0f) << c.what;
    }
}

TEST_F(Reports, OnlyAMoreUrgentReportIsTakenFromACivilianOrASoldier)
{
    // How grave a report must be depends on who brings it. From a civilian BodySeen is enough and
    // Noise is not, and a report equal to the soldier's own is refused. From a soldier BodySeen is
    // refused even by a man who has no report at all, while MissingSoldier is taken.
    const struct
    {
        const char* what;
        bool fromSoldier;
        // Passed only to GetReportFromSoldier. With it set, a DeadBody is turned down by a
        // listener at Noise and taken by one at MissingSoldier.
        bool onlyWhenMissing;
        R own;
        R theirs;
        bool taken;
    } cases[] = {
        {"a civilian's noise", false, false, R::None, R::Noise, false},
        {"a civilian's body", false, false, R::Noise, R::BodySeen, true},
        {"a civilian's report no worse than ours", false, false, R::DeadBody, R::DeadBody, false},
        {"a soldier's body", true, false, R::None, R::BodySeen, false},
        {"a soldier's missing comrade", true, false, R::Noise, R::MissingSoldier, true},
        {"only when missing, and missing", true, true, R::MissingSoldier, R::DeadBody, true},
        {"only when missing, but not missing", true, true, R::Noise, R::DeadBody, false},
    };
    for (const auto& c : cases) {
        OWElementActorSoldier* soldier = Soldier({100, 250}, &mOfficer);
        // The two helpers return different pointer types, so one branch is cast to the common base
        // for the conditional to compile. Below, the reporter is reached through GetBrain because
        // he may be a civilian.
        OWElementActorNPC* reporter =
            c.fromSoldier ? static_cast<OWElementActorNPC*>(Soldier({140, 250})) : Villager({140, 250});
        OWArtificialMalignity& brain = soldier->GetMalignity();
        brain.mreport.mReportType = c.own;
        reporter->GetBrain().mreport.mReportType = c.theirs;
        reporter->GetBrain().mreport.mposReported = InYard(220, 240);
        OWStimulus stimulus;
        // The kind has to agree with the member of minfo that is filled in, here the element that
        // calls.
        stimulus.mInfoKind = OWStimulus::InfoKind::Element;
        stimulus.mType = OWstimulusType::CallReport;
        stimulus.minfo.mpElement = reporter;
        const bool taken = c.fromSoldier ? brain.GetReportFromSoldier(stimulus, c.onlyWhenMissing)
                                         : brain.GetReportFromCivilian(stimulus);
        EXPECT_EQ(taken, c.taken) << c.what;
        if (!c.taken) {
            // A refusal leaves the state as it was. The checks further down concern a report that
            // was taken, so the round ends here.
            EXPECT_EQ(brain.mState, OWaIState::Default) << c.what;
            continue;
        }
        EXPECT_EQ(brain.mSubstate, c.fromSoldier ? Sub::SeekingOfficerGetAlertingReportFromSoldier
                                                 : Sub::SeekingGetAlertingReportFromCivilian)
            << c.what;
        EXPECT_EQ(brain.mpCounterpart, reporter) << c.what;
        // The alert lies at the reported place, x 220, and not where the reporter stands, x 140.
        EXPECT_FLOAT_EQ(brain.mposAlert.x, 220.0f) << c.what;
        EXPECT_EQ(brain.mreport.mReportType, c.theirs) << c.what;
        EXPECT_TRUE(brain.mbTimerRunning) << c.what;
    }
}

TEST_F(Reports, ASoldierFacesTheCivilianWhoReportsAtTheCiviliansHeight)
{
    OWElementActorSoldier* soldier = Soldier({100, 250});
    OWElementActorCivilian* civilian = Villager({160, 250});
    // Raising z alone leaves both men at the same y, so a turn away from due east can be put down
    // to the height.
    civilian->mSprite.mpoint3DPosition.z = soldier->mSprite.mpoint3DPosition.z + 60.0f;
    civilian->GetBrain().mreport.mReportType = R::BodySeen;
    OWStimulus stimulus;
    stimulus.mInfoKind = OWStimulus::InfoKind::Element;
    stimulus.mType = OWstimulusType::CallReport;
    stimulus.minfo.mpElement = civilian;
    ASSERT_TRUE(soldier->GetMalignity().GetReportFromCivilian(stimulus));
    const std::vector<OWSequenceElement*> turn = LastLaunched(soldier);
    // Exactly one element must have been launched. The assertion also guards the index and the
    // unchecked cast below.
    ASSERT_EQ(turn.size(), 1u);
    // The expected vector is 60 in x, from 160 - 100, and 60 in y, which is the height difference
    // alone since both men stand at y 250. With the height left out it would be (60, 0), which is
    // another sector.
    EXPECT_EQ(static_cast<const OWSequenceElementGeneric*>(turn[0])->GetPropertyAsInteger(OWfield::Direction),
              ZEGeoVector2D(60, 60).GetSector0to15(kZEGeoViewVerticalScale));
}

TEST_F(Reports, TheCharlysPathIsSearchedFromTheWaypointNearestTheSearcher)
{
    // The nearest waypoint and the start differ when the searcher has already passed the nearest
    // one. From x 190 the nearest is 200, still ahead, and the round starts there. From 210 it is
    // 200 again, 10 away against 40 to 250, but it lies behind him, so the round starts at 250 and
    // wraps: 250, 100, 200.
    const struct
    {
        const char* what{};
        ZEGeoPoint2D searcher;
        uint8_t nearest{};
        uint8_t start{};
    } cases[] = {
        // The path runs east along y = 250 and back.
        {"before the nearest waypoint", {190, 250}, 1, 1},
        {"beyond the nearest waypoint", {210, 250}, 1, 2},
    };
    for (const auto& c : cases) {
        OWElementActorSoldier* soldier = Soldier(c.searcher);
        // He stands well off his path, so positions that match the waypoints can't have come from
        // where he is.
        OWElementActorSoldier* charly = Soldier({400, 100});
        OnPath(charly, {{100, 250}, {200, 250}, {250, 250}});
        OWArtificialMalignity& brain = soldier->GetMalignity();
        // The Charly has to be set first: without one, SearchCharly sends the soldier back to
        // duty.
        brain.SetCheckpointCharly(charly);
        brain.SearchCharly();
        // The nearest waypoint is kept in the Charly's own patrol, so a search changes the brain
        // of the man who is looked for.
        EXPECT_EQ(charly->GetBrain().mpathPatrol.mubCurrent, c.nearest) << c.what;
        ASSERT_EQ(brain.mlistCharlyPositions.Size(), 3u) << c.what;
        const float xs[] = {100, 200, 250};
        for (unsigned k = 0; k < 3; ++k)
            EXPECT_FLOAT_EQ(brain.mlistCharlyPositions.Get(k)->x, xs[(c.start + k) % 3]) << c.what;
        EXPECT_EQ(brain.mSubstate, Sub::SeekingCharly) << c.what;
        EXPECT_EQ(brain.mAlert, OWalert::Yellow) << c.what;
        // The mask tests the bits 1024 and 1 together and leaves the others open. A Charly without
        // a path gives bit 1 alone.
        EXPECT_EQ(brain.muwDestinationFlags & 1025, 1025) << c.what;
        EXPECT_TRUE(brain.mbCharlySearched) << c.what;
        // A second search starts the round afresh and lets go of the old one.
        brain.SearchCharly();
        // Appending to the old list would give six positions.
        EXPECT_EQ(brain.mlistCharlyPositions.Size(), 3u) << c.what;
    }
}

// The path pointer is set and mbOnPath is true here, so the brain has to look at the number of
// waypoints before it falls back on the post.
TEST_F(Reports, ACharlyWithoutAPathIsLookedForAtHisPost)
{
    OWElementActorSoldier* soldier = Soldier({100, 250});
    OWElementActorSoldier* charly = Soldier({220, 260});
    // A path of no waypoints is no path.
    OnPath(charly, {});
    OWArtificialMalignity& brain = soldier->GetMalignity();
    brain.SetCheckpointCharly(charly);
    brain.SearchCharly();
    ASSERT_EQ(brain.mlistCharlyPositions.Size(), 1u);
    EXPECT_FLOAT_EQ(brain.mlistCharlyPositions.Get(0)->x, charly->mPostPosition.x);
    EXPECT_EQ(brain.muwDestinationFlags & 1025, 1);
}

TEST_F(Reports, AMissingCharlyRaisesTheReportAndTheSoldierSearchesAlone)
{
    // Nobody answers the call here, so every rank ends with a search around where it stands.
    for (bool civilianCharly : {false, true}) {
        // A plain soldier raises the alarm through MissedCharlyAlert and an officer through
        // SearchCharly. Both ways must leave the same fields behind, for a civilian Charly as for
        // a soldier.
        for (const OWSoldierProfile* profile : {&mEnemy, &mOfficer}) {
            OWElementActorSoldier* soldier = Soldier({100, 250}, profile);
            OWElementActorNPC* charly =
                civilianCharly ? static_cast<OWElementActorNPC*>(Villager({300, 100})) : Soldier({300, 100});
            // The flag is set beforehand so that its clearing by the alarm can be seen. It is
            // reached through the soldier's brain, hence the cast.
            if (!civilianCharly)
                static_cast<OWElementActorSoldier*>(charly)->GetMalignity().mbSentToOfficer = true;
            OWArtificialMalignity& brain = soldier->GetMalignity();
            // BodySeen ranks below MissingSoldier, so the alarm has a level to raise.
            brain.mreport.mReportType = R::BodySeen;
            brain.SetCheckpointCharly(charly);
            // The frame must be set before the alarm, which stamps it into mulLastEnemySeenTime.
            // InitializeFriendCheck measures the age of an alarm from that stamp.
            mpEngine->mulFrame = 4321;
            // An officer's search for the Charly is the alarm.
            if (profile == &mOfficer)
                brain.SearchCharly();
            else
                brain.MissedCharlyAlert();
            EXPECT_EQ(brain.mreport.mReportType, R::MissingSoldier);
            // The place reported is where the soldier stands, 100, not the Charly's 300.
            EXPECT_FLOAT_EQ(brain.mreport.mposReported.x, 100.0f);
            EXPECT_EQ(brain.mreport.mpConcernedNPC, charly);
            EXPECT_EQ(brain.mulLastEnemySeenTime, 4321u);
            if (!civilianCharly) {
                EXPECT_FALSE(static_cast<OWElementActorSoldier*>(charly)->GetMalignity().mbSentToOfficer);
            }
            // The jobs are compared whole: 66 is 64 + 2, and a further bit would fail the test.
            EXPECT_EQ(brain.muwPendingJobs, 66);
            EXPECT_FLOAT_EQ(brain.mpositionSearchCentre.x, 100.0f);
        }
    }
}

TEST_F(Reports, WithoutACharlyTheAlarmAndTheSearchGoBackToDuty)
{
    // No Charly is set. The plain soldier meets that in the search itself, the officer in the
    // alarm that his search amounts to, and both must end in the same way.
    for (const OWSoldierProfile* profile : {&mEnemy, &mOfficer}) {
        OWElementActorSoldier* soldier = Soldier({100, 250}, profile);
        OWArtificialMalignity& brain = soldier->GetMalignity();
        brain.mreport.mReportType = R::Noise;
        brain.SearchCharly();
        // The return to duty empties the report.
        EXPECT_EQ(brain.mreport.mReportType, R::None);
        EXPECT_EQ(brain.mreport.mpConcernedNPC, nullptr);
        EXPECT_EQ(brain.mlistCharlyPositions.Size(), 0u);
        // Which duty he goes back to is left open; he must just not be seeking.
        EXPECT_NE(brain.mState, OWaIState::Seeking);
    }
}

TEST_F(Reports, ACheckIsSkippedForAKnownCharlyOrSoonAfterAnAlarm)
{
    // An alarm blocks a check for less than 3000 frames. At frame 10000 a stamp of 7001 is 2999
    // old and the check is skipped; a stamp of 7000 is 3000 old and the check starts.
    const struct
    {
        const char* what;
        bool known;
        uint32_t alarmAge;   // 0 for no alarm
        bool skipped;
    } cases[] = {
        {"a Charly already missing", true, 0, true},
        {"an alarm 2999 frames ago", false, 2999, true},
        {"an alarm 3000 frames ago", false, 3000, false},
        {"no alarm", false, 0, false},
    };
    for (const auto& c : cases) {
        OWElementActorSoldier* soldier = Soldier({100, 250});
        OWElementActorSoldier* charly = Soldier({200, 250});
        OWArtificialMalignity& brain = soldier->GetMalignity();
        // The frame is large enough that taking 3000 from the unsigned number can't wrap, and that
        // a stamp of 0 counts as long past.
        mpEngine->mulFrame = 10000;
        if (c.known)
            brain.mlistKnownCharlies.InsertLast(charly);
        brain.mulLastEnemySeenTime = c.alarmAge ? mpEngine->mulFrame - c.alarmAge : 0;
        // InitializeFriendCheck names the man by his index in the engine's elements, so he must
        // already be in that array when Find is called.
        const unsigned int index = static_cast<unsigned int>(mpEngine->marrayElements.Find(charly));
        brain.InitializeFriendCheck(static_cast<uint16_t>(index), 100,
                                    OWArtificialMalignity::kNoSyncWaypoint);
        if (c.skipped) {
            // The macro goes on at once.
            EXPECT_EQ(brain.mpCheckpointCharly, nullptr) << c.what;
            EXPECT_NE(brain.mSubstate, Sub::DefaultLookingSidewardsForCharly) << c.what;
        } else {
            EXPECT_EQ(brain.mpCheckpointCharly, charly) << c.what;
            EXPECT_EQ(brain.mSubstate, Sub::DefaultLookingSidewardsForCharly) << c.what;
            // The check time is cut into periods of 10 and one is added: 100 / 10 + 1 = 11.
            EXPECT_EQ(brain.mubFriendCheckCount, 11) << c.what;
            // This is 1000 shared over the 11 checks, 90.9 rounded down.
            EXPECT_EQ(brain.muwCharlyWorryStep, 90) << c.what;
        }
    }
}

// A count that wraps to 0 would divide the worry by zero: it worries as for 256 periods.
TEST_F(Reports, ACheckCountThatWrapsToZeroWorriesAsForTheFullByte)
{
    // The count is checkTime / 10 + 1 kept in a byte, and the step is 1000 divided by it. 2540
    // gives 255 and a step of 3. 2550 and 2559 give 256, and 5115 gives 512, each of which is 0 in
    // a byte; the divisor is then 256 and the step 3 again. A check time of 0 still makes one
    // period, with the full 1000 as its step.
    const struct
    {
        uint16_t checkTime;
        uint8_t count;
        uint16_t step;
    } cases[] = {{0, 1, 1000}, {2540, 255, 3}, {2550, 0, 3}, {2559, 0, 3}, {5115, 0, 3}};
    for (const auto& c : cases) {
        OWElementActorSoldier* soldier = Soldier({100, 250});
        OWElementActorSoldier* charly = Soldier({200, 250});
        OWArtificialMalignity& brain = soldier->GetMalignity();
        const unsigned int index = static_cast<unsigned int>(mpEngine->marrayElements.Find(charly));
        brain.InitializeFriendCheck(static_cast<uint16_t>(index), c.checkTime,
                                    OWArtificialMalignity::kNoSyncWaypoint);
        // Only the divisor is replaced. The stored count stays 0, so code that reads it must
        // expect that value.
        EXPECT_EQ(brain.mubFriendCheckCount, c.count) << c.checkTime;
        EXPECT_EQ(brain.muwCharlyWorryStep, c.step) << c.checkTime;
    }
}

// The count is a byte: a check time past the limit wraps round instead of stopping at 255.
TEST_F(Reports, ACheckCountBeyondTheLimitKeepsItsLowEightBits)
{
    // The step follows the wrapped count, not the true one. 2560 gives 257, kept as 1, so the step
    // jumps back to 1000. 2600 gives 261, kept as 5, step 200. 5000 gives 501, kept as 245, step
    // 4.
    const struct
    {
        uint16_t checkTime;
        uint8_t count;
        uint16_t step;
    } cases[] = {{2560, 1, 1000}, {2600, 5, 200}, {5000, 245, 4}};
    for (const auto& c : cases) {
        OWElementActorSoldier* soldier = Soldier({100, 250});
        OWElementActorSoldier* charly = Soldier({200, 250});
        OWArtificialMalignity& brain = soldier->GetMalignity();
        const unsigned int index = static_cast<unsigned int>(mpEngine->marrayElements.Find(charly));
        brain.InitializeFriendCheck(static_cast<uint16_t>(index), c.checkTime,
                                    OWArtificialMalignity::kNoSyncWaypoint);
        EXPECT_EQ(brain.mubFriendCheckCount, c.count) << c.checkTime;
        EXPECT_EQ(brain.muwCharlyWorryStep, c.step) << c.checkTime;
    }
}

TEST_F(Reports, ASyncWaitsUntilThePartnerHasReachedItsWaypoint)
{
    // Which field counts depends on what the partner is doing. While his macro runs it is
    // mubCurrent, so 2 matches the waypoint 2 and 3 does not. While he is enroute it is
    // mubPrevious, so heading for 3 with 2 behind him counts as having reached 2. On his post he
    // has not arrived, even with both fields at 2.
    const struct
    {
        const char* what;
        bool macroRunning;
        OWsubstate partnerSubstate;
        uint8_t current;
        uint8_t previous;
        uint16_t waypoint;
        bool arrived;
    } cases[] = {
        {"at the waypoint in its macro", true, Sub::DefaultInmacro, 2, 1, 2, true},
        {"past the waypoint in its macro", true, Sub::DefaultInmacro, 3, 2, 2, false},
        {"walking on from it", false, Sub::DefaultEnroute, 3, 2, 2, true},
        {"standing elsewhere", false, Sub::DefaultOnpost, 2, 2, 2, false},
        // From 500 on the waypoint counts in the partner's direction.
        {"forward beyond 500", true, Sub::DefaultInmacro, 2, 1, 500, false},
    };
    for (const auto& c : cases) {
        OWElementActorSoldier* soldier = Soldier({100, 250});
        OWElementActorSoldier* partner = Soldier({200, 250});
        // Four waypoints make the 3 used as current a valid index. The partner needs a path
        // because synchronising with a man who has none ends the program.
        OnPath(partner, {{100, 250}, {200, 250}, {250, 250}, {300, 250}});
        OWArtificialIntelligence& theirs = partner->GetBrain();
        // His brain must be filled in before the call, since InitializeFriendCheck decides at once
        // whether he has arrived.
        theirs.mbMacroRunning = c.macroRunning;
        theirs.mSubstate = c.partnerSubstate;
        theirs.mpathPatrol.mubCurrent = c.current;
        theirs.mpathPatrol.mubPrevious = c.previous;
        OWArtificialMalignity& brain = soldier->GetMalignity();
        const unsigned int index = static_cast<unsigned int>(mpEngine->marrayElements.Find(partner));
        brain.InitializeFriendCheck(static_cast<uint16_t>(index), 0, c.waypoint);
        EXPECT_EQ(brain.mpCheckpointPartner, partner) << c.what;
        EXPECT_EQ(brain.muwSyncWaypoint, c.waypoint) << c.what;
        // A synchronisation keeps its man in mpCheckpointPartner and leaves the Charly empty.
        EXPECT_EQ(brain.mpCheckpointCharly, nullptr) << c.what;
        // Once the partner has arrived the macro goes on at once.
        EXPECT_EQ(brain.mSubstate == Sub::DefaultSynchronizing, !c.arrived) << c.what;
        // The soldier stands in the partner's list of waiters just when he has to wait. Find gives
        // a negative index for a man who is not there.
        EXPECT_EQ(theirs.mlistSyncWaiters.Find(soldier) >= 0, !c.arrived) << c.what;
    }
}

TEST_F(Reports, ACheckSkippedOnAOneWaypointPathStillPausesTheMacro)
{
    OWElementActorSoldier* soldier = Soldier({100, 250});
    OWElementActorSoldier* charly = Soldier({200, 250});
    OWArtificialMalignity& brain = soldier->GetMalignity();
    brain.mlistKnownCharlies.InsertLast(charly);
    // The index is narrowed to a byte for the macro, so the Charly has to lie among the first 256
    // elements.
    const auto index = static_cast<uint8_t>(mpEngine->marrayElements.Find(charly));
    const uint16_t path =
        AddPath({{100, 250}}, {Macro({static_cast<uint8_t>(OWmacroOpcode::CheckFor), index, 0, 100, 0})});
    // The path has to be in place before the macro starts, since this case is about a path with a
    // single waypoint.
    brain.mpathPatrol.mpPath = mpEngine->mpHikingGuide->mPaths[path].get();
    brain.mbOnPath = true;
    brain.StartWaypointMacro(brain.mpathPatrol.mpPath->mWaypoints[0].get());
    // The check of a Charly known to be missing is skipped, and the macro that never waited pauses.
    EXPECT_EQ(brain.mpCheckpointCharly, nullptr);
    EXPECT_EQ(brain.mSubstate, Sub::DefaultInmacro);
    EXPECT_TRUE(brain.mbMacroTimerRunning);
    // The timer holds an absolute frame, so the current one is taken off. The pause lasts 100
    // frames, the number given in the macro.
    EXPECT_EQ(brain.mulMacroTimerEnd - mpEngine->mulFrame, 100u);
}

TEST_F(Reports, ACheckOfAPostOutOfSightOrOfAPathlessPartnerIsFatal)
{
    // The child process starts afresh rather than forking the pathfinder's thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The soldier stands at x 200. A post at 400 is hidden from him by the wall, one at 150 is in
    // sight. The second case breaks both rules, with a hidden post and no path, and its message
    // shows which check comes first.
    const struct
    {
        const char* what{};
        // The man himself stands 40 farther down, so the outcome depends on the post and not on
        // his own place.
        ZEGeoPoint2D post;
        uint16_t checkTime{};
        uint16_t waypoint{};
        const char* message{};
    } cases[] = {
        {"a post behind the wall", {400, 250}, 100, OWArtificialMalignity::kNoSyncWaypoint, "post at"},
        // The post is looked for before the path the synchronisation needs.
        {"a hidden post, synchronising", {400, 250}, 100, 3, "post at"},
        {"synchronising with a post in sight", {150, 250}, 100, 3, "path pf someone who has no path"},
    };
    for (const auto& c : cases) {
        // The statement runs in a child process, which must end with code 1 and write the message.
        // What it changes, the pathfinder included, does not reach the parent.
        EXPECT_EXIT(
            {
                mpEngine->mpPathFinder->TurnOff();
                OWElementActorSoldier* soldier = Soldier({200, 250});
                OWElementActorSoldier* charly = Soldier({c.post.x, c.post.y + 40});
                charly->mPostPosition = c.post;
                const auto index = static_cast<uint16_t>(mpEngine->marrayElements.Find(charly));
                soldier->GetMalignity().InitializeFriendCheck(index, c.checkTime, c.waypoint);
            },
            testing::ExitedWithCode(1), c.message)
            << c.what;
    }
}

}   // namespace

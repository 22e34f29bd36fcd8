// The spoken exchanges of seeking soldiers: an officer waits for the man he sent, gathers and instructs
// a group, hears a report; a missing comrade comes back to his officer.
#include "SoldierCallsLevel.h"

#include <gtest/gtest.h>

namespace {

using Sub = OWsubstate;
using State = OWaIState;
using Type = OWstimulusType;
using R = OWreportType;

// Gives these tests officers and men from SoldierCallsLevel plus a way to put one of them on a
// patrol path. A test sets a brain's sub-state by hand, sends one event, then reads the new
// sub-state, the last timer and the messages queued for the others.
class SoldierOfficers : public SoldierCallsLevel
{
protected:
    // Adds a path to the level and points the brain straight at it. The level's list keeps
    // ownership, so the brain holds a borrowed pointer. An empty list of points still gives him a
    // path, only one without waypoints, and mbOnPath is set all the same.
    void OnPath(OWElementActorNPC* npc, const std::vector<ZEGeoPoint2D>& points)
    {
        OWArtificialIntelligence& brain = npc->GetBrain();
        brain.mpathPatrol.mpPath = mpEngine->mpHikingGuide->mPaths[AddPath(points)].get();
        brain.mbOnPath = true;
    }
};

TEST_F(SoldierOfficers, AnOfficerWhoCannotSeeHisManWaitsWithoutATimerUntilHisPatienceEnds)
{
    OWElementActorSoldier* officer = Officer({100, 250});
    OWElementActorSoldier* soldier = Man({150, 250});
    // The counterpart stays set but has no life points, which is what leaves the officer with
    // nobody to call once his patience ends.
    soldier->muwLifePoints = 0;
    OWArtificialMalignity& brain = officer->GetMalignity();
    brain.mpCounterpart = soldier;
    In(officer, State::Seeking, Sub::SeekingOfficerWaitForInstructedSoldier);
    // One short of the limit: the first event brings the count to 100 and he still waits, the
    // second goes past it and ends the waiting.
    brain.muwOfficerWaitCount = 99;
    ForgetLog(officer);
    Send(officer, Type::EventTimer);
    EXPECT_EQ(brain.muwOfficerWaitCount, 100u);
    // The log was emptied just before the event, so 0 means that this event started no timer.
    EXPECT_EQ(LastTimer(officer), 0u);
    EXPECT_EQ(brain.mSubstate, Sub::SeekingOfficerWaitForInstructedSoldier);
    // The 101st: nobody to call, so he searches around himself.
    brain.mTimerSubstate = brain.mSubstate;
    Send(officer, Type::EventTimer);
    EXPECT_NE(brain.mSubstate, Sub::SeekingOfficerWaitForInstructedSoldier);
    // 100 is the officer's own x; the man he waited for stands at 150.
    EXPECT_FLOAT_EQ(brain.mpositionSearchCentre.x, 100.0f);
}

// Each member is in a different stage: one stands ready, one is still walking, one has already
// moved on to another task. Only the walking one holds the officer back.
TEST_F(SoldierOfficers, AnOfficerWaitsForHisGroupWhileOneIsStillOnTheWay)
{
    OWElementActorSoldier* officer = Officer({100, 250});
    OWElementActorSoldier* arrived = Man({130, 250});
    OWElementActorSoldier* coming = Man({160, 250});
    OWElementActorSoldier* gone = Man({190, 250});
    In(arrived, State::Seeking, Sub::SeekingGroupGetInstructedByOfficer);
    In(coming, State::Seeking, Sub::SeekingGroupGoToOfficer);
    In(gone, State::Seeking, Sub::SeekingSoldierGiveReportToOfficer);
    OWArtificialMalignity& brain = officer->GetMalignity();
    for (OWElementActorSoldier* member : {arrived, coming, gone})
        brain.mlistAlertedSoldiers.InsertLast(member);
    In(officer, State::Seeking, Sub::SeekingOfficerWaitForGroup);
    ForgetLog(officer);
    Send(officer, Type::EventTimer);
    EXPECT_EQ(brain.mSubstate, Sub::SeekingOfficerWaitForGroup);
    // While he waits, even the member who has moved on stays in the list; it is thinned out only
    // when the waiting ends.
    EXPECT_EQ(brain.mlistAlertedSoldiers.Size(), 3u);
    EXPECT_EQ(LastTimer(officer), 0u);

    // With the last walker arrived, the next call ends the waiting. The member giving a report is
    // dropped, so 3 becomes 2, and the two who are ready get instructed.
    In(coming, State::Seeking, Sub::SeekingGroupGetInstructedByOfficer);
    Send(officer, Type::CallCoordinate);
    EXPECT_EQ(brain.mlistAlertedSoldiers.Size(), 2u);
    EXPECT_EQ(brain.mSubstate, Sub::SeekingOfficerInstructGroup);
    EXPECT_EQ(LastTimer(officer), 10u);
}

// Members get the waypoints of the missing man's path in group order, one each. Without waypoints
// they are all sent to the alert position instead.
TEST_F(SoldierOfficers, TheGroupIsSpreadAlongTheMissingSoldiersPath)
{
    const struct
    {
        const char* what;
        size_t members;
        size_t waypoints;
        // Waypoint i lies at x = 10 * (i + 1), so four of them are 10, 20, 30 and 40, and three
        // members take the first three. The 250s of the last case come from mposAlert.
        std::vector<float> xs;   // of the targets, in the group's order
    } cases[] = {
        {"one soldier goes to waypoint 0", 1, 4, {10}},
        {"three soldiers on four waypoints", 3, 4, {10, 20, 30}},
        {"an empty path is no path", 2, 0, {250, 250}},
    };
    // Each case makes its own officer, missing man and group, so no list or report carries over
    // from the case before.
    for (const auto& c : cases) {
        OWElementActorSoldier* officer = Officer({100, 250});
        OWElementActorSoldier* charly = Man({400, 250});
        std::vector<ZEGeoPoint2D> points;
        for (size_t i = 0; i < c.waypoints; ++i)
            points.push_back({static_cast<float>(10 * (i + 1)), 300});
        // Called even with no points, so the last case tests a path that exists but is empty, not
        // a man without a path.
        OnPath(charly, points);
        OWArtificialMalignity& brain = officer->GetMalignity();
        // The report type and the man it concerns belong together: they lead the officer to the
        // path of charly rather than to his own.
        brain.mreport.mReportType = R::MissingSoldier;
        brain.mreport.mpConcernedNPC = charly;
        brain.mposAlert = InYard(250, 250);
        std::vector<OWElementActorSoldier*> group;
        for (size_t i = 0; i < c.members; ++i) {
            group.push_back(Man({static_cast<float>(120 + 10 * i), 200}));
            // Held before the officer speaks, because the test reads the instruction from the
            // member's queue afterwards.
            Holds(group.back());
            brain.mlistAlertedSoldiers.InsertLast(group.back());
        }
        In(officer, State::Seeking, Sub::SeekingOfficerInstructGroupPointing);
        Send(officer, Type::EventDone);
        for (size_t i = 0; i < c.members; ++i) {
            const std::vector<OWStimulus> got = Queued(group[i]);
            ASSERT_EQ(got.size(), 1u) << c.what;
            EXPECT_EQ(got[0].mType, Type::CallInstruction) << c.what;
            EXPECT_EQ(got[0].minfo.mpElement, officer) << c.what;
            EXPECT_FLOAT_EQ(got[0].minfo.mPosition.x, c.xs[i]) << c.what << " " << i;
            // Far from the place, on a missing soldier's errand: 0x12 and 0x40, and the spread.
            const uint16_t spread = c.waypoints != 0 || i == 0 ? 0x02 : 0;
            // On a path with waypoints each member gets 0x10 | 0x40 | 0x02 = 0x52. Without
            // waypoints the first still gets 0x52, but the second gets 0x50.
            EXPECT_EQ(got[0].minfo.muwValue, 0x10 | 0x40 | spread) << c.what << " " << i;
        }
        EXPECT_EQ(brain.mSubstate, Sub::SeekingOfficerWaitForInstructedGroup) << c.what;
        EXPECT_EQ(LastTimer(officer), 30u) << c.what;
    }
}

TEST_F(SoldierOfficers, AnInstructedMemberTakesTheInstructionAndGoesSearching)
{
    OWElementActorSoldier* officer = Officer({100, 250});
    OWElementActorSoldier* member = Man({150, 250});
    In(member, State::Seeking, Sub::SeekingGroupGetInstructedByOfficer);
    OWStimulus instruction;
    instruction.mType = Type::CallInstruction;
    // The kind declares which fields of minfo are filled; position, value and element are all set
    // below to match it.
    instruction.mInfoKind = OWStimulus::InfoKind::PositionValueElement;
    instruction.minfo.mPosition = InYard(220, 260);
    instruction.minfo.muwValue = 0x10;
    instruction.minfo.mpElement = officer;
    // Handed directly to Think, since this stimulus carries a payload of its own and the return
    // value is checked too.
    EXPECT_EQ(member->GetMalignity().Think(instruction), 1);
    EXPECT_FLOAT_EQ(member->GetMalignity().mposReport.x, 220.0f);
    // He will go back to the officer at 100, not to the 150 where he stood when he was instructed.
    EXPECT_FLOAT_EQ(member->GetMalignity().mpositionGoBack.x, 100.0f);
    EXPECT_FLOAT_EQ(member->GetMalignity().mpositionSearchCentre.x, 220.0f);
}

// The remark follows from the soldier's own report alone, while showing the place depends on
// comparing it with what the officer already knows.
TEST_F(SoldierOfficers, AReporterSaysWhatHeFoundAndShowsThePlaceOnlyWhenItIsNews)
{
    // Noise against None is news and is shown; Noise against Noise is not. A dead body adds
    // nothing for an officer who already knows of a body seen, though both an enemy and a missing
    // man are worth showing in the cases below.
    const struct
    {
        R mine;
        R officers;
        uint16_t remark;
        bool shows;
    } cases[] = {
        {R::None, R::None, 15, false},         {R::Noise, R::None, 15, true},
        {R::Noise, R::Noise, 15, false},       {R::BodySeen, R::Noise, 13, true},
        {R::DeadBody, R::BodySeen, 13, false}, {R::MissingSoldier, R::None, 16, true},
        {R::Enemy, R::DeadBody, 14, true},     {R::Enemy, R::Enemy, 14, false},
    };
    for (const auto& c : cases) {
        OWElementActorSoldier* officer = Officer({100, 250});
        OWElementActorSoldier* soldier = Man({150, 250});
        Holds(officer);
        In(officer, State::Seeking, Sub::SeekingOfficerWaitForAlertingSoldier);
        officer->GetMalignity().mreport.mReportType = c.officers;
        OWArtificialMalignity& brain = soldier->GetMalignity();
        brain.mpCounterpart = officer;
        brain.mreport.mReportType = c.mine;
        In(soldier, State::Seeking, Sub::SeekingRunningToOfficerSeen);
        Send(soldier, Type::EventReachpoint);
        EXPECT_EQ(brain.mSubstate, Sub::SeekingSoldierGiveAlertingReportToOfficerStart);
        EXPECT_EQ(Said(soldier), std::vector<uint16_t>{c.remark}) << static_cast<int>(c.mine);
        EXPECT_EQ(LastTimer(soldier), 150u);

        Send(soldier, Type::EventTimer);
        EXPECT_EQ(brain.mSubstate, c.shows ? Sub::SeekingSoldierGiveAlertingReportToOfficerPoint
                                           : Sub::SeekingSoldierGiveAlertingReportToOfficerEnd)
            << static_cast<int>(c.mine) << " " << static_cast<int>(c.officers);
        const std::vector<OWStimulus> told = Queued(officer);
        // The report itself is sent in every case and comes first; showing the place adds a second
        // message.
        ASSERT_EQ(told.size(), c.shows ? 2u : 1u);
        EXPECT_EQ(told[0].mType, Type::CallReport);
        EXPECT_EQ(told[0].minfo.mpElement, soldier);
        EXPECT_EQ(LastTimer(soldier), c.shows ? 100u : 30u);
    }
}

TEST_F(SoldierOfficers, AMissingComradeWhoCannotSeeHisOfficerKeepsCallingOffTheSearch)
{
    OWElementActorSoldier* charly = Man({250, 250});
    OWElementActorSoldier* officer = Officer({350, 250});   // behind the wall
    OWArtificialMalignity& brain = charly->GetMalignity();
    brain.mpCounterpart = officer;
    Holds(officer);
    for (int round = 0; round < 3; ++round) {
        In(charly, State::Seeking, Sub::SeekingCharlyGoToOfficer);
        // Emptied in each round, so the timer of 10 read below was started in that round and not
        // left from an earlier one.
        ForgetLog(charly);
        Send(charly, Type::EventTimer);
        EXPECT_EQ(brain.mSubstate, Sub::SeekingCharlyGoToOfficer);
        EXPECT_EQ(LastTimer(charly), 10u);
    }
    EXPECT_TRUE(Queued(officer).empty());

    // Once he sees him, he tells him he is back.
    officer->mSprite.SetPositionMap({200, 250});
    // The sprite keeps its map position and its world position apart, so both must move for the
    // officer to stand in front of the wall everywhere.
    officer->mSprite.mpoint3DPosition.x = 200.0f;
    Send(charly, Type::EventTimer);
    ASSERT_EQ(Queued(officer).size(), 1u);
    EXPECT_EQ(Queued(officer)[0].mType, Type::CallMrOfficerIAmBack);
    // The same timer event that kept him calling now moves him on, because sight of the officer is
    // checked anew each time.
    EXPECT_EQ(brain.mSubstate, Sub::SeekingCharlyGoToOfficerSeen);
}

}   // namespace

// A soldier's alert path: it replaces his patrol once the alarm is up, again when a script says so, even
// when it has no waypoints; a path the level lacks is a broken mission.
#include "SoldierCallsLevel.h"

#include <gtest/gtest.h>

namespace {

using Sub = OWsubstate;
using State = OWaIState;

// Each test starts with a guard on duty, walking a patrol path, in a level that also has an alert
// path and an empty one. The tests choose his alert path by index, change his state and compare
// which path he walks.
class SoldierPaths : public SoldierCallsLevel
{
protected:
    void SetUp() override
    {
        SoldierCallsLevel::SetUp();
        mpGuard = Man({100, 250});
        mPatrol = AddPath({{100, 250}, {200, 250}});
        mAlert = AddPath({{100, 300}, {300, 300}});
        // Must be the last path added: the test of a lacking path takes mEmpty + 1 as an index
        // beyond the list.
        mEmpty = AddPath({});
        Mind().mpathPatrol.Init(mPatrol);
        Mind().mbOnPath = true;
        In(mpGuard, State::Default, Sub::DefaultOnpost);
    }
    OWArtificialMalignity& Mind() const { return mpGuard->GetMalignity(); }
    // Paths are compared by address, so a test tells which path of the level he walks even where a
    // path has no waypoints to compare.
    const OWPatrolPath* Walked() const { return Mind().mpathPatrol.mpPath; }
    const OWPatrolPath* Path(uint16_t index) const { return mpEngine->mpHikingGuide->mPaths[index].get(); }

    OWElementActorSoldier* mpGuard = nullptr;
    uint16_t mPatrol = 0;
    uint16_t mAlert = 0;
    uint16_t mEmpty = 0;
};

TEST_F(SoldierPaths, TheAlarmPutsHimOnHisAlertPathOnceAndAScriptAgain)
{
    Mind().muwAlertPathIndex = mAlert;
    Mind().SetState(State::Default, Sub::DefaultEnroute);
    EXPECT_FALSE(Mind().mbOnAlertPath) << "on duty he keeps his patrol";
    EXPECT_EQ(Walked(), Path(mPatrol));

    // Leaving duty for any of the alarmed states tried here is what triggers the switch; the
    // change within Default above did not.
    Mind().SetState(State::Wondering, Sub::WonderingLooking1);
    EXPECT_TRUE(Mind().mbOnAlertPath);
    EXPECT_EQ(Walked(), Path(mAlert));
    EXPECT_TRUE(Mind().mbOnPath);

    // Puts him back on patrol by hand but leaves mbOnAlertPath set, so the next change of state
    // finds the alert path already taken and leaves the patrol alone.
    Mind().mpathPatrol.Init(mPatrol);
    Mind().SetState(State::Seeking, Sub::SeekingSeekpoint);
    EXPECT_EQ(Walked(), Path(mPatrol)) << "taken once only";

    In(mpGuard, State::Seeking, Sub::SeekingSeekpoint);
    Mind().SwitchToAlertPathByScript();
    EXPECT_EQ(Walked(), Path(mAlert)) << "a script puts him on it again";
    EXPECT_EQ(Mind().mSubstate, Sub::SeekingSeekpoint) << "busy, he is not sent back to duty";
}

TEST_F(SoldierPaths, WakingUpPutsHimOnHisAlertPathEvenWithoutWaypoints)
{
    Mind().muwAlertPathIndex = mEmpty;
    In(mpGuard, State::Sleeping, Sub::SleepingAwakening);
    // The timer ends his awakening in WonderingLooking1, which is no longer a sleeping state, and
    // entering it brings the alert path with it.
    Send(mpGuard, OWstimulusType::EventTimer);
    EXPECT_EQ(Mind().mSubstate, Sub::WonderingLooking1);
    EXPECT_TRUE(Mind().mbOnAlertPath);
    EXPECT_EQ(Walked(), Path(mEmpty));
    EXPECT_TRUE(Mind().mbOnPath);
}

TEST_F(SoldierPaths, APathTheLevelLacksIsAFatalMistake)
{
    // In this style the child process runs the test again from its start, so SetUp builds the
    // level there as well.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const uint16_t lacking = static_cast<uint16_t>(mEmpty + 1);
    Mind().muwAlertPathIndex = lacking;
    // The exit happens in a child process. The guard here keeps his state and his index, so the
    // script call below meets the same lacking path.
    EXPECT_EXIT(Mind().SetState(State::Wondering, Sub::WonderingLooking1), testing::ExitedWithCode(1),
                "Assigned illegal path on point");
    EXPECT_EXIT(Mind().SwitchToAlertPathByScript(), testing::ExitedWithCode(1),
                "Assigned illegal path on point");
    // With no alert path assigned, only the patrol index can cause the exit of InitOneAI.
    Mind().muwAlertPathIndex = OWPath::kNoPath;
    Mind().muwPatrolPathIndex = lacking;
    EXPECT_EXIT(Mind().InitOneAI(), testing::ExitedWithCode(1), "Assigned illegal path on point");
}

TEST_F(SoldierPaths, AnAlertPathOfTheLevelIsTakenEvenWithoutWaypoints)
{
    Mind().muwAlertPathIndex = mEmpty;
    Mind().SetState(State::Wondering, Sub::WonderingLooking1);
    EXPECT_TRUE(Mind().mbOnAlertPath) << "the alarm";
    EXPECT_EQ(Walked(), Path(mEmpty));
    EXPECT_TRUE(Mind().mbOnPath);

    // Undoes what the alarm did, flag and path both, so the checks below can pass only through the
    // script's own switch.
    Mind().mbOnAlertPath = false;
    Mind().mpathPatrol.Init(mPatrol);
    In(mpGuard, State::Seeking, Sub::SeekingSeekpoint);
    Mind().SwitchToAlertPathByScript();
    EXPECT_TRUE(Mind().mbOnAlertPath) << "a script";
    EXPECT_EQ(Walked(), Path(mEmpty));
}

}   // namespace

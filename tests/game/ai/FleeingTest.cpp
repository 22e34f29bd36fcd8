// What a fleeing soldier expects: the arrows he fetches, the comrades he cannot find, the end of his
// panic, and the way off the map for a soldier who leaves a forest.
#include "DutyLevel.h"

#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWSectorBuilding.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"

namespace {

using Sub = OWsubstate;

// Each test takes a soldier from Runner already in the middle of his flight, gives his brain one
// event through Think or calls one of its methods directly, and reads the fields afterwards. The
// doors are locals of the tests, so a test whose brain holds one in mpGate sets it back to null
// before the door goes out of scope.
class Fleeing : public DutyLevel
{
protected:
    // State and substate are written straight into the brain, so the soldier starts in the wanted
    // phase without passing through what leads there. The timer's substate gets the same value, so
    // that it agrees with the current one. He stands at (100, 250), the point from which the
    // distances in the tests are reckoned.
    OWElementActorSoldier* Runner(OWsubstate substate)
    {
        mProfile.flags.Set(OWsoldierFlag::Camp);
        OWElementActorSoldier* soldier = Guard({100, 250}, &mProfile);
        OWArtificialMalignity& brain = soldier->GetMalignity();
        brain.mState = OWaIState::Fleeing;
        brain.mSubstate = substate;
        brain.mTimerSubstate = substate;
        return soldier;
    }
    static OWStimulus Event(OWstimulusType type)
    {
        OWStimulus stimulus;
        stimulus.mType = type;
        return stimulus;
    }

    // A member and not a local of Runner, because its address is handed to Guard and must still be
    // good after Runner has returned.
    OWSoldierProfile mProfile;
};

TEST_F(Fleeing, ASoldierBackWithArrowsHasTwentyAndSearches)
{
    OWElementActorSoldier* soldier = Runner(Sub::FleeingRunForArrowReserves);
    OWArtificialMalignity& brain = soldier->GetMalignity();
    // Starting from 2 tells filling up from adding: 20 more arrows would make 22, but the test
    // wants exactly 20.
    soldier->muwAmmoAmount = 2;
    brain.mposAlert = InYard(220, 260);
    OWStimulus arrived = Event(OWstimulusType::EventReachpoint);
    brain.Think(arrived);
    EXPECT_EQ(soldier->muwAmmoAmount, 20);
    EXPECT_EQ(brain.muwPendingJobs, 2);
    EXPECT_FLOAT_EQ(brain.mpositionSearchCentre.x, 220.0f);
    EXPECT_EQ(brain.mState, OWaIState::Seeking);
}

// With 0 runs left the run just ended was the last, and the count falls from 3 to 0. With 2 left
// the panic goes on and the count keeps its 3.
TEST_F(Fleeing, TheLastPanicRunClearsThePanicCount)
{
    for (uint8_t runsLeft : {0, 2}) {
        OWElementActorSoldier* soldier = Runner(Sub::FleeingPanic);
        OWArtificialMalignity& brain = soldier->GetMalignity();
        brain.muwPanicCount = 3;
        brain.mubPanicRunsLeft = runsLeft;
        OWStimulus arrived = Event(OWstimulusType::EventReachpoint);
        brain.Think(arrived);
        // The braces turn the uint8_t into an int, as the stream would otherwise print it as a
        // character.
        EXPECT_EQ(brain.muwPanicCount, runsLeft == 0 ? 0 : 3) << int{runsLeft};
    }
}

// No comrade is placed for him to find. The test asks only that he leaves this substate, not which
// one follows.
TEST_F(Fleeing, NobodyToAlertSendsTheSoldierOnAsIfAtADoor)
{
    OWElementActorSoldier* soldier = Runner(Sub::FleeingRunToAlertSoldiers);
    OWArtificialMalignity& brain = soldier->GetMalignity();
    OWStimulus arrived = Event(OWstimulusType::EventReachpoint);
    brain.Think(arrived);
    EXPECT_NE(brain.mSubstate, Sub::FleeingRunToAlertSoldiers);
}

// The limit is strict. At exactly 10 he keeps running with his timer on; at 9.5 he goes over to
// leaving and the timer is off.
TEST_F(Fleeing, ASoldierLeavingTheMapRunsOnUntilNearerThan10)
{
    const struct
    {
        float away;
        bool leaves;
    } cases[] = {{10.0f, false}, {9.5f, true}};
    for (const auto& c : cases) {
        OWElementActorSoldier* soldier = Runner(Sub::FleeingFellhandRunToLeaveMap);
        OWArtificialMalignity& brain = soldier->GetMalignity();
        OWDoor door;
        // The door's point lies 40 beyond the destination, so the two cannot be confused: in the
        // second case it is 49.5 away, and he leaves all the same because the destination is only
        // 9.5 away.
        door.mPointA = {100 + c.away + 40, 250};
        brain.mpGate = &door;
        brain.mposDestination = InYard(100 + c.away, 250);
        OWStimulus arrived = Event(OWstimulusType::EventReachpoint);
        brain.Think(arrived);
        EXPECT_EQ(brain.mSubstate,
                  c.leaves ? Sub::FleeingFellhandLeaveMap : Sub::FleeingFellhandRunToLeaveMap)
            << c.away;
        EXPECT_EQ(brain.mbTimerRunning, !c.leaves) << c.away;
        brain.mpGate = nullptr;
    }
}

// At the door he runs for the door itself, the border crossing, not for its side beyond the border;
// the movement stops right at that point and keeps the normal speed.
TEST_F(Fleeing, ASoldierAtTheReinforcementDoorRunsForTheDoorsOwnPoint)
{
    OWElementActorSoldier* soldier = Runner(Sub::FleeingFellhandRunToLeaveMap);
    OWArtificialMalignity& brain = soldier->GetMalignity();
    OWDoor door;
    door.mPointB = {105, 250};
    door.mDoorPoint = {130, 250};
    door.mPointA = {200, 250};
    brain.mpGate = &door;
    // Only 5 from where he stands, under the limit of 10, so this one event is enough to start him
    // on the way out.
    brain.mposDestination = InYard(105, 250);
    OWStimulus arrived = Event(OWstimulusType::EventReachpoint);
    brain.Think(arrived);
    ASSERT_EQ(brain.mSubstate, Sub::FleeingFellhandLeaveMap);
    const auto elements = LastLaunched(soldier);
    ASSERT_EQ(elements.size(), 1u);
    // The kind is asserted before the static_cast below, which checks nothing itself.
    ASSERT_EQ(elements[0]->mubKind, OWsequenceElementKind::Movement);
    const auto* out = static_cast<const OWSequenceElementMovement*>(elements[0]);
    EXPECT_EQ(out->mCommand, OWcommand::Move);
    EXPECT_EQ(out->muwStep, 1);
    EXPECT_EQ(out->mAnimation, OWanimation::Run);
    EXPECT_FLOAT_EQ(out->mTargetPoint.x, 130.0f);
    EXPECT_FLOAT_EQ(out->mTargetPoint.y, 250.0f);
    EXPECT_EQ(out->mpTargetElement, nullptr);
    EXPECT_FLOAT_EQ(out->mfDistance, 0.0f);
    EXPECT_FLOAT_EQ(out->mfSpeedFactor, 1.0f);
    // The whole flag word is compared, so one more flag beside OffMap would fail too.
    EXPECT_EQ(out->mulFlags.GetBits(), static_cast<uint32_t>(OWmovementFlag::OffMap));
    OWSequenceManager::mpInstance->StopNotYetLaunchedSequenceElements(soldier, OWpriority::Uninterruptible);
    brain.mpGate = nullptr;
}

TEST_F(Fleeing, OffTheMapTheSoldierIsOutOfPlay)
{
    OWElementActorSoldier* soldier = Runner(Sub::FleeingFellhandLeaveMap);
    OWArtificialMalignity& brain = soldier->GetMalignity();
    OWStimulus arrived = Event(OWstimulusType::EventReachpoint);
    brain.Think(arrived);
    EXPECT_FALSE(soldier->IsActive());
    // Only the Held bit is looked at; other locks may be set beside it.
    EXPECT_NE(brain.mubNonScriptLocks & static_cast<uint8_t>(OWaiLock::Held), 0);
}

TEST_F(Fleeing, AForestSoldierRunsToTheNearestReinforcementDoor)
{
    OWElementActorSoldier* soldier = Runner(Sub::FleeingRetireFromCombat);
    OWArtificialMalignity& brain = soldier->GetMalignity();
    // Without a door there is no way out, and nothing changes.
    EXPECT_FALSE(brain.FellhandForestCassos());
    EXPECT_EQ(brain.mSubstate, Sub::FleeingRetireFromCombat);
    EXPECT_EQ(brain.mpGate, nullptr);

    // Two doors as far away, and a farther one: the first of the two is taken.
    OWDoor first;
    OWDoor second;
    OWDoor farther;
    const struct
    {
        OWDoor* door{};
        // From (100, 250) the distances are 150, 100 and 100. The farther door goes in first, so
        // simply taking the head of the array would fail, and the tie falls to the door inserted
        // earlier.
        ZEGeoPoint2D onMap;
    } doors[] = {{&farther, {100, 100}}, {&first, {200, 250}}, {&second, {100, 350}}};
    auto& reinforcements = OWFastFindGrid::mpFastFindGrid->marrayReinforcementDoors;
    for (const auto& d : doors) {
        d.door->mPointB = d.onMap;
        d.door->mpAreaB = Yard();
        d.door->muwLayerB = Yard()->GetLayer();
        reinforcements.InsertLast(d.door);
    }
    const bool leaving = brain.FellhandForestCassos();
    EXPECT_EQ(brain.mpGate, &first);
    EXPECT_EQ(brain.mSubstate, Sub::FleeingFellhandRunToLeaveMap);
    EXPECT_TRUE(brain.mbTimerRunning);
    EXPECT_TRUE(leaving);
    EXPECT_FLOAT_EQ(brain.mposDestination.x, 200.0f);
    // The array belongs to the level's grid and would keep pointers to dead locals. Deleting from
    // the end takes out just the three doors added above.
    for (size_t i = 0; i < 3; ++i)
        reinforcements.Delete(reinforcements.Size() - 1);
    brain.mpGate = nullptr;
}

// One tenant meets every condition and the other four each miss one: consciousness, a peaceful
// state, plain rank or the Camp flag. Hence the count of 1.
TEST_F(Fleeing, OnlyPlainSoldiersOfTheCampAbleToHelpCountAsReservists)
{
    OWElementActorSoldier* soldier = Runner(Sub::FleeingRunToDoor);
    OWArtificialMalignity& brain = soldier->GetMalignity();
    auto* hut = dynamic_cast<OWSectorBuilding*>(Hut());
    ASSERT_NE(hut, nullptr);
    OWSoldierProfile officer;
    officer.flags.Set(OWsoldierFlag::Camp);
    officer.rank = OWProfileRank::Officer;
    OWSoldierProfile friendly;
    OWElementActorSoldier* plain = Guard({140, 100}, &mProfile);
    OWElementActorSoldier* knockedOut = Guard({140, 100}, &mProfile);
    OWElementActorSoldier* fighting = Guard({140, 100}, &mProfile);
    OWElementActorSoldier* chief = Guard({140, 100}, &officer);
    OWElementActorSoldier* ours = Guard({140, 100}, &friendly);
    for (OWElementActorSoldier* tenant : {plain, knockedOut, fighting, chief, ours}) {
        tenant->GetMalignity().mState = OWaIState::Default;
        hut->mlistOccupants.InsertLast(tenant);
    }
    // This and the next line come after the loop, which puts every tenant into the Default state
    // and would undo the attack.
    knockedOut->mbUnconscious = true;
    fighting->GetMalignity().mState = OWaIState::Attacking;
    OWDoor door;
    door.mpAreaB = hut;
    door.mDoorType = OWdoorType::Outside;
    // The house and its tenants are the same for both calls; the door's type alone turns 0 into 1.
    EXPECT_EQ(brain.NumberOfReservistsBehindDoor(&door), 0);
    door.mDoorType = OWdoorType::Building;
    EXPECT_EQ(brain.NumberOfReservistsBehindDoor(&door), 1);
    hut->mlistOccupants.Destroy();
}

}   // namespace

/*
 * Follows path requests through a loaded level, from a waiting movement to its orders or its
 * refusal, and then the state changes that bring walls back. The first fixture loads the level
 * twice, once to build a navigation graph and once to run with it. Requests reach the engine
 * through the path finder or straight through its failed list, and ProcessPathRequests settles
 * them from there. The second fixture adds its obstacles before the level is written, so that a
 * state change can be followed to the actors standing there.
 */
#include "LevelFixture.h"

#include "game/actors/npc/OWElementActorCivilian.h"
#include "game/core/OWCommand.h"
#include "game/map/OWFastFindGrid.h"
#include "game/navigation/OWPathFinder.h"
#include "game/navigation/OWpathRequest.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"
#include "sampledata/level/SDPathGraphBuilder.h"

#include <memory>
#include <utility>

namespace {

class PathRequests : public LevelTest
{
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        WriteDayPictures();
        WriteProto();
        WriteMission(1);
        // The graph of the open yard is made from the level as the game reads it.
        Load();
        // The graph needs a loaded level, and the proto needs the graph. So the proto is written
        // again once mGraph is set, and the load after it is the one the tests run on.
        mGraph = SDPathGraphBuilder::Make(mMap);
        // The script tables are cleared through a static call and do not go with the engine, so
        // both are dropped before the second load.
        mpEngine.reset();
        OWScript::ClearLevelTables();
        WriteProto();
        Load();
        mpWalker = std::make_unique<OWElementActorCivilian>(false, nullptr);
        mpWalker->mSprite.mboxMoveMap = ZEGeoBoundingBox2D(95.0f, 95.0f, 105.0f, 105.0f);
        mpOther = std::make_unique<OWElementActorCivilian>(false, nullptr);
    }

    void TearDown() override
    {
        // The path finder is turned off first, while mpEngine still exists.
        mpEngine->TurnPathFinderOff();
        LevelTest::TearDown();
    }

    // The caller owns the movement while requests hold only its raw pointer, so it must outlive
    // any processing of them. The command is changed after construction because waiting for a path
    // is the state that the engine resolves.
    std::unique_ptr<OWSequenceElementMovement> Movement()
    {
        auto movement = std::make_unique<OWSequenceElementMovement>(1, OWcommand::Move, nullptr);
        movement->mCommand = OWcommand::WaitForPath;
        return movement;
    }

    // Puts a request into the state it has after a failed search without running one. The tick is
    // compared with the engine's mulFrame, so a test sets the age by choosing both numbers.
    OWpathRequest* Failed(OWElementActor* actor, OWSequenceElementMovement* movement, uint32_t tick)
    {
        auto* request = new OWpathRequest;
        request->mpActor = actor;
        request->mpElement = movement;
        request->mulFailureTick = tick;
        mpEngine->mlistFailedPathRequests.InsertLast(request);
        return request;
    }

    std::unique_ptr<OWElementActorCivilian> mpWalker;
    std::unique_ptr<OWElementActorCivilian> mpOther;
};

}   // namespace

TEST_F(PathRequests, AFoundPathBecomesTheOrdersOfTheWaitingMovement)
{
    OWEngine& engine = *mpEngine;
    auto movement = Movement();
    auto* walking = new OWOrder;
    walking->mAnimation = OWanimation::Walk;
    movement->InsertOrderAsLast(walking);
    // The order object is reused and given a new id, so the old id has to be read before the
    // engine runs.
    const uint32_t oldID = walking->mulID;

    auto* request = new OWpathRequest;
    request->muwSector = mMap.SerialOfArea(0, 0);
    request->mStart = ZEGeoPoint2D(100.0f, 100.0f);
    request->mGoal = ZEGeoPoint2D(400.0f, 300.0f);
    request->mpElement = movement.get();
    request->mpActor = mpWalker.get();
    request->mpTarget = mpOther.get();
    request->mAnimation = OWanimation::Run;
    request->mubOrderFlag = 1;
    request->mfDistance = 2.5f;
    ASSERT_TRUE(engine.mpPathFinder->TurnOn());
    engine.mpPathFinder->AddPathRequest(request);

    // One round need not be enough for the answer to arrive. The loop stops when the command
    // changes, and after 100 rounds it gives up, so a lost path fails the check below instead of
    // hanging.
    for (int tick = 0; tick < 100 && movement->mCommand == OWcommand::WaitForPath; ++tick) {
        ASSERT_TRUE(OWPathFinder::WaitUntilSettled(2000));
        engine.ProcessPathRequests(ZEGeoBoundingBox2D(0.0f, 0.0f, 1000.0f, 700.0f));
    }
    EXPECT_EQ(movement->mCommand, OWcommand::MoveAlongPath);
    // A straight way of two points: the walker stands on the first, so one order leads to the second,
    // and the order it had is the one reused.
    ASSERT_EQ(movement->mlistOrders.Size(), 1u);
    OWOrder* order = movement->mlistOrders.Get(0);
    EXPECT_EQ(order, walking);
    EXPECT_NE(order->mulID, oldID);
    EXPECT_EQ(order->mAnimation, OWanimation::Run);
    EXPECT_EQ(order->mPoint, ZEGeoPoint2D(400.0f, 300.0f));
    EXPECT_TRUE(order->mbFlag1);
    EXPECT_EQ(order->mfParameter, 2.5f);
    EXPECT_EQ(order->mpElement, mpOther.get());
    EXPECT_EQ(engine.mlistFailedPathRequests.Size(), 0u);
}

TEST_F(PathRequests, AFailedPathWaitsAHundredTicksBeforeItsMovementIsRefused)
{
    OWEngine& engine = *mpEngine;
    auto running = Movement();
    running->SetState(OWsequenceState::Running, {});
    auto waiting = Movement();
    Failed(mpWalker.get(), running.get(), 1000);
    Failed(mpOther.get(), waiting.get(), 1050);

    // 1100 - 1000 is exactly 100, which is not yet too old. At 1101 the first request is 101 ticks
    // old and goes, while the second is only 51.
    engine.mulFrame = 1100;
    engine.ProcessPathRequests({});
    EXPECT_EQ(engine.mlistFailedPathRequests.Size(), 2u);
    EXPECT_EQ(running->mCommand, OWcommand::WaitForPath);

    engine.mulFrame = 1101;
    engine.ProcessPathRequests({});
    ASSERT_EQ(engine.mlistFailedPathRequests.Size(), 1u);
    EXPECT_EQ(engine.mlistFailedPathRequests.Get(0)->mpElement, waiting.get());
    EXPECT_EQ(running->mCommand, OWcommand::MoveAlongPath);
    EXPECT_EQ(running->mState, OWsequenceState::Refused);

    // 1151 - 1050 is 101, the first tick at which the second request is too old.
    engine.mulFrame = 1151;
    engine.ProcessPathRequests({});
    EXPECT_EQ(engine.mlistFailedPathRequests.Size(), 0u);
    // A movement that was not running is only told that the way is known.
    EXPECT_EQ(waiting->mCommand, OWcommand::MoveAlongPath);
    EXPECT_EQ(waiting->mState, OWsequenceState::New);
}

TEST_F(PathRequests, AMovementDropsEveryFailedRequestOfItsActor)
{
    OWEngine& engine = *mpEngine;
    auto movement = Movement();
    // All three share one movement, so only the actor tells them apart. The one that stays lies
    // between the two that go, which covers removal at both ends of the list.
    Failed(mpWalker.get(), movement.get(), 5);
    Failed(mpOther.get(), movement.get(), 6);
    Failed(mpWalker.get(), movement.get(), 7);
    engine.RemoveFailedPathRequest(mpWalker.get());
    ASSERT_EQ(engine.mlistFailedPathRequests.Size(), 1u);
    EXPECT_EQ(engine.mlistFailedPathRequests.Get(0)->mpActor, mpOther.get());
}

namespace {

// A yard with two stalls side by side that a patch puts up: they are off until field 0 of the yard's
// state is turned.
class Crushing : public LevelTest
{
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        SDMotionArea& yard = mMap.mFloors[0][0];
        yard.mObstacles.push_back({0x2, SDOutline::Box(100, 100, 140, 140)});
        yard.mObstacles.push_back({0x2, SDOutline::Box(140, 100, 180, 140)});
        WriteDayPictures();
        WriteProto();
        WriteMission(1);
        Load();
        OWSector* area = mpEngine->mpFastFindGrid->marraySectors.Get(mMap.SerialOfArea(0, 0));
        // The boxes reach 10 to each side of x. The one round 140 spans 130 to 150 and so meets
        // both stalls, which share the edge at 140, while the one round 600 meets neither.
        for (auto [actor, x] : {std::pair{&mpBetween, 140.0f}, std::pair{&mpAside, 600.0f}}) {
            *actor = new OWElementActorCivilian(false, nullptr);
            (*actor)->mSprite.mpSector = area;
            (*actor)->mSprite.mboxMoveMap = ZEGeoBoundingBox2D(x - 10.0f, 110.0f, x + 10.0f, 130.0f);
            mpEngine->AddElement(*actor, false, true);
        }
    }

    OWElementActorCivilian* mpBetween = nullptr;
    OWElementActorCivilian* mpAside = nullptr;
};

}   // namespace

TEST_F(Crushing, AWallThatComesBackCrushesWhoStandsInIt)
{
    OWEngine& engine = *mpEngine;
    engine.PerformPathFinderStateChange(0, mMap.SerialOfArea(0, 0), 0, true);
    // One blow for each stall that the walker's box meets.
    EXPECT_TRUE(mpBetween->mbCrushed);
    EXPECT_FALSE(mpAside->mbCrushed);
    EXPECT_EQ(engine.mpSequenceManager->mlistSequences.Size(), 2u);
}

TEST_F(Crushing, ASavedStateReplayedCrushesNobody)
{
    OWEngine& engine = *mpEngine;
    // The last argument decides whether actors are struck. With false the state is still changed,
    // as the value read back from the path finder shows.
    engine.PerformPathFinderStateChange(0, mMap.SerialOfArea(0, 0), 0, false);
    EXPECT_FALSE(mpBetween->mbCrushed);
    EXPECT_EQ(engine.mpSequenceManager->mlistSequences.Size(), 0u);
    EXPECT_EQ(OWPathFinder::GetState(0, 0), 0x55555556u);
}

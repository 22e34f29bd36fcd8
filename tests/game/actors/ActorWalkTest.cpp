// Walks in the yard: a walk the wall bars waits for its path, into the hut by its door, up the ladder
// onto the rock, and one walk given up for another.
#include "ActorLevel.h"

#include "game/map/OWSectorBuilding.h"
#include "game/map/OWSectorLift.h"
#include "game/sequences/OWOrder.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

namespace {

bool Near(const OWElementActor& actor, const ZEGeoPoint2D& point, float tolerance = 3.0f)
{
    return (actor.mSprite.mpointMapPosition - point).Norm() <= tolerance;
}

bool IsIdle(const OWElementActor& actor)
{
    return actor.GetCommand() == OWcommand::Wait;
}

}   // namespace

TEST_F(ActorLevel, AWalkThatTheWallBarsAsksForAPathAndWaitsForIt)
{
    OWElementActorHuman* walker = Walker({200, 250});
    const ZEGeoPoint2D goal(400, 250);
    OWSequenceElementMovement* move = Move(*walker, goal);
    mpEngine->mpPathFinder->TurnOff();
    Tick();
    ASSERT_EQ(walker->mpCurrentElement, move);
    EXPECT_EQ(move->mCommand, OWcommand::WaitForPath);
    ASSERT_EQ(move->mlistOrders.Size(), 1u);
    EXPECT_EQ(move->GetCurrentOrder()->mAnimation, OWanimation::WaitForPath);
    OWPathFinder& pathFinder = *mpEngine->mpPathFinder;
    ASSERT_EQ(pathFinder.GetRequestCount(), 1u);
    const OWpathRequest& request = pathFinder.GetRequest(0);
    EXPECT_EQ(request.mpElement, move);
    EXPECT_EQ(request.mpActor, walker);
    EXPECT_EQ(request.mGoal, goal);
    EXPECT_EQ(request.muwSector, Yard()->GetSerial());
    EXPECT_EQ(request.mAnimation, OWanimation::Walk);
    EXPECT_EQ(request.mubPriority, OWpathRequest::kPriorityOther);

    // While it waits the walker holds its gait a moment, then stands.
    for (int tick = 0; tick < 10; ++tick)
        Tick();
    EXPECT_EQ(walker->mSprite.mpointMapPosition, ZEGeoPoint2D(200, 250));
    EXPECT_EQ(walker->GetActionState(), OWactionState::Idle);

    // A new order cancels the request it waited on.
    OWSequenceElementMovement* next = Move(*walker, {200, 100});
    Tick();
    EXPECT_EQ(move->mState, OWsequenceState::Stopped);
    ASSERT_EQ(pathFinder.GetRequestCount(), 1u) << "the head stays in the worker's hands";
    EXPECT_TRUE(pathFinder.GetRequest(0).mbDropPath) << "but its path will answer nobody";
    EXPECT_EQ(walker->mpCurrentElement, next);
    pathFinder.TurnOn();
}

TEST_F(ActorLevel, AWalkGoesRoundTheWallOnAPathAndNeverThroughIt)
{
    OWElementActorHuman* walker = Walker({200, 250});
    const ZEGeoPoint2D goal(400, 250);
    OWSequenceElementMovement* move = Move(*walker, goal);
    bool waitedForPath = false;
    bool throughWall = false;
    ASSERT_TRUE(RunUntil([&] {
        waitedForPath |= walker->GetCommand() == OWcommand::WaitForPath;
        const ZEGeoPoint2D p = walker->mSprite.mpointMapPosition;
        throughWall |= p.x > kWallX - kWallHalfWidth && p.x < kWallX + kWallHalfWidth && p.y > kWallTop &&
                       p.y < kWallBottom;
        return move->mState != OWsequenceState::Running && move->mState != OWsequenceState::New;
    }));
    EXPECT_TRUE(waitedForPath) << "the wall is in the way: the walk asked for a path";
    EXPECT_FALSE(throughWall);
    EXPECT_EQ(move->mState, OWsequenceState::Done);
    EXPECT_TRUE(Near(*walker, goal)) << walker->mSprite.mpointMapPosition.x << ", "
                                     << walker->mSprite.mpointMapPosition.y;
    Tick();
    EXPECT_TRUE(IsIdle(*walker)) << "idling begins once nothing is left to do";
    EXPECT_EQ(walker->GetActionState(), OWactionState::Idle);
}

TEST_F(ActorLevel, AWalkEntersTheHutByItsDoor)
{
    OWElementActorHuman* walker = Walker({300, 450});
    OWSector* hut = Hut();
    ASSERT_NE(hut, nullptr);
    OWSequence* walk = LaunchWalk(*walker, {kHutDoorX, 400}, hut);
    bool passing = false;
    ASSERT_TRUE(RunUntil([&] {
        passing |= walker->IsPassingDoor();
        return walker->mSprite.mpSector == hut && IsIdle(*walker);
    }));
    EXPECT_TRUE(passing);
    EXPECT_TRUE(walker->IsInsideBuilding());
    EXPECT_GE(static_cast<OWSectorBuilding*>(hut)->mlistOccupants.Find(walker), 0);
    EXPECT_EQ(walker->mSprite.mpGate, nullptr) << "the passage is forgotten once done";
    EXPECT_TRUE(walk->IsToBeDeleted());
    EXPECT_GT(walker->muwHulkCountdown, 0) << "who goes in is outlined a moment";
}

TEST_F(ActorLevel, AWalkClimbsTheLadderOntoTheRockAndLeavesTheLiftFree)
{
    OWElementActorHuman* walker = Walker({kLadderX + 40, 260});
    OWSector* top = RockTop();
    OWSectorLift* lift = nullptr;
    for (OWSector* sector : OWFastFindGrid::mpFastFindGrid->marraySectors)
        if (sector && sector->HasKind(OWsectorType::Lift))
            lift = static_cast<OWSectorLift*>(sector);
    ASSERT_NE(lift, nullptr);
    ASSERT_EQ(lift->mLiftKind, OWliftKind::Ladder);

    LaunchWalk(*walker, {kLadderX + 30, 70}, top);
    bool climbed = false;
    bool heldTheLift = false;
    ASSERT_TRUE(RunUntil([&] {
        climbed |= walker->mSprite.mPosture == OWposture::OnLadder;
        heldTheLift |= walker->mpOccupiedLift == lift;
        return walker->mSprite.mpSector == top && IsIdle(*walker);
    }));
    EXPECT_TRUE(climbed);
    EXPECT_TRUE(heldTheLift);
    EXPECT_EQ(walker->mSprite.muwLayer, top->GetLayer());
    EXPECT_EQ(walker->mSprite.mPosture, OWposture::Upright) << "off the ladder it stands again";
    EXPECT_EQ(walker->mpOccupiedLift, nullptr);
    EXPECT_EQ(lift->mswOccupants, 0) << "the lift's mark is given back once";
    EXPECT_TRUE(Near(*walker, {kLadderX + 30, 70}));
}

TEST_F(ActorLevel, ANewWalkReplacesTheOneUnderWay)
{
    OWElementActorHuman* walker = Walker({100, 250});
    OWSequenceElementMovement* first = Move(*walker, {100, 80});
    for (int tick = 0; tick < 8; ++tick)
        Tick();
    ASSERT_EQ(walker->mpCurrentElement, first);
    ASSERT_EQ(walker->GetActionState(), OWactionState::Walking);
    const ZEGeoPoint2D second(60, 300);
    OWSequenceElementMovement* next = Move(*walker, second);
    Tick();
    EXPECT_EQ(first->mState, OWsequenceState::Stopped);
    EXPECT_EQ(walker->mpCurrentElement, next);
    ASSERT_TRUE(RunUntil([&] { return next->mState == OWsequenceState::Done; }));
    EXPECT_TRUE(Near(*walker, second));
}

/*
 * Drives a walker past walls, repulsive points and repulsive lines, checking the stages of its
 * steering alone as well as the whole step. Objects are first sorted by their distance from the
 * planned way, then the step is bent away from them, while a separate box notices when the walker
 * no longer gets ahead. The fixture gives each test one floor with a single motion wall and a
 * walker at (100, 100) heading right for (200, 100).
 */
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWRepulsiveLine.h"
#include "game/map/OWRepulsivePoint.h"
#include "game/sprites/OWPositionInterface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

constexpr ZEGeoPoint2D kWallTop(50.5f, 0.0f);
constexpr ZEGeoPoint2D kWallBottom(50.5f, 200.0f);

class AntiCollision : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mpGrid = std::make_unique<OWFastFindGrid>();
        mpGrid->SizeMap(4, 4);
        mpGrid->SetLayerCount(1);
        // A wall well left of the walker's way, for the tests that need the way to a goal barred.
        mpGrid->AddLine(new OWLine(kWallTop, kWallBottom, OWlineType::Motion), 0, true);
        mpGrid->Finalize();
        mWalker.mboxMove = ZEGeoBoundingBox2D(-3, -2, 3, 2);
        mWalker.SetPositionMap({100, 100});
        mWalker.mpointGoal = {200, 100};
        // Position and goal have to be set before this, as the increment is the unit vector from
        // one to the other, here (1, 0).
        mWalker.ComputeIncrementAll(true);
        mWalker.ResetBoxBlocked();
    }
    std::unique_ptr<OWFastFindGrid> mpGrid;
    OWPositionInterface mWalker{12};
};

TEST_F(AntiCollision, NothingNearMeansAStraightStep)
{
    // Starts as true so that the check after the call proves it was cleared.
    bool blockedByCart = true;
    EXPECT_FALSE(mWalker.UpdatePositionAntiCollision(nullptr, 2.5f, blockedByCart, false));
    EXPECT_FALSE(blockedByCart);
    EXPECT_FALSE(mWalker.mbDeviating);
    EXPECT_EQ(mWalker.mpointMapPosition, ZEGeoPoint2D(102.5f, 100));
    EXPECT_EQ(mWalker.GetMoveBoxMap(), ZEGeoBoundingBox2D(99.5f, 98, 105.5f, 102));
}

TEST_F(AntiCollision, ASteeredWalkerWhoseWayIsFreeGoesStraightAgain)
{
    mWalker.mbDeviating = true;
    mWalker.mvectorIncrement = {0, 1};   // still bent off its way, down the map
    bool blockedByCart = true;
    EXPECT_FALSE(mWalker.UpdatePositionAntiCollision(nullptr, 2.0f, blockedByCart, false));
    EXPECT_FALSE(blockedByCart);
    EXPECT_FALSE(mWalker.mbDeviating);
    EXPECT_EQ(mWalker.mpointMapPosition, ZEGeoPoint2D(100, 102)) << "this tick's step is taken as planned";
    // The increment is turned to the goal only after the step, so it is measured from the new
    // place: (100, 102) to (200, 100) gives (100, -2) before normalising.
    const ZEGeoVector2D towardGoal =
        ZEGeoVector2D(mWalker.mpointMapPosition, mWalker.mpointGoal).GetNormalized();
    EXPECT_EQ(mWalker.mvectorIncrement, towardGoal);
    EXPECT_EQ(mWalker.muwWantedDirection, towardGoal.GetSector0to15());
}

TEST_F(AntiCollision, OldGroundWearsTheClearanceDownAndBlocksOnThe51stTick)
{
    // No box exists after the reset, so the first call returns true and lays one around (100,
    // 100). Later positions inside it count as old ground: (100.2, 100.1) is inside, (101, 100) is
    // not.
    EXPECT_TRUE(mWalker.UpdateBoxBlocked({100, 100}));
    EXPECT_TRUE(mWalker.mboxBlocked.IsInside(ZEGeoPoint2D(100.49f, 99.51f)));
    int reductions = 0;
    for (int tick = 1; tick <= 51; ++tick) {
        const float before = mWalker.mfRadius;
        EXPECT_FALSE(mWalker.UpdateBoxBlocked({100.2f, 100.1f})) << tick;
        reductions += mWalker.mfRadius < before ? 1 : 0;
        EXPECT_EQ(mWalker.IsBlocked(), tick == 51) << tick;
    }
    // Fifteen cuts spread over the 51 ticks bring the radius from 4.0 to between 0.8 and 1.0, so a
    // stalled walker asks for less and less room before it counts as blocked.
    EXPECT_EQ(reductions, 15);
    EXPECT_LT(mWalker.mfRadius, 1.0f);
    EXPECT_GT(mWalker.mfRadius, 0.8f);

    EXPECT_TRUE(mWalker.UpdateBoxBlocked({101, 100})) << "new ground";
    EXPECT_EQ(mWalker.muwBlockedCount, 0);
    EXPECT_FLOAT_EQ(mWalker.mfRadius, 4.0f);
    mWalker.ResetBoxBlocked();
    EXPECT_FALSE(mWalker.mboxBlocked.IsSomewhere());
}

TEST_F(AntiCollision, ObjectsAreSortedNearestFirstAndThoseOutOfReachDropped)
{
    // In these sums 4 is the walker's radius and 1 the point's. The offset keeps its sign, so for
    // this motion a point below the way sorts ahead of a nearer one above it: -15 comes before -2.
    OWRepulsivePoint right({105, 97}, 1, 2);   // sideways offset 3: 3 - 4 - 1 = -2
    OWRepulsivePoint left({105, 110}, 1, 2);   // -10 - 4 - 1 = -15
    OWRepulsivePoint far({105, 80}, 1, 2);     // 20 - 5 = 15, beyond its reach of 3
    OWRepulsivePoint twin({120, 97}, 1, 2);    // the same offset as the first: stays after it
    ZEList<OWRepulsivePoint*> points;
    for (OWRepulsivePoint* point : {&right, &far, &left, &twin})
        points.InsertLast(point);
    ZEList<float> pointDistances;
    // The distances run parallel to the objects, one slot for each, and are sized before the call.
    pointDistances.Resize(4);

    // Walls below the way, facing it: 8 and 30 away.
    OWRepulsiveLine wall({90, 108}, {130, 108}, 0, 5);
    OWRepulsiveLine farWall({90, 130}, {130, 130}, 0, 5);
    ZEList<OWRepulsiveLine*> lines;
    for (OWRepulsiveLine* line : {&farWall, &wall}) {
        line->InitializeNormal();
        lines.InsertLast(line);
    }
    ZEList<float> lineDistances;
    lineDistances.Resize(2);

    mWalker.SortRepulsiveObjects({102, 100}, points, pointDistances, lines, lineDistances);
    ASSERT_EQ(points.Size(), 3u);
    EXPECT_EQ(points.Get(0), &left);
    EXPECT_EQ(points.Get(1), &right);
    EXPECT_EQ(points.Get(2), &twin);
    EXPECT_FLOAT_EQ(pointDistances.Get(0), -15.0f);
    EXPECT_FLOAT_EQ(pointDistances.Get(1), -2.0f);
    ASSERT_EQ(lines.Size(), 1u);
    EXPECT_EQ(lines.Get(0), &wall);
    // The 8 to the wall less the walker's radius of 4 leaves 4, within the line's reach of 5; the
    // far wall leaves 26 and is dropped.
    EXPECT_FLOAT_EQ(lineDistances.Get(0), 4.0f);

    // Without a motion there is no side: every offset is 0, and nothing becomes NaN.
    mWalker.SortRepulsiveObjects(mWalker.mpointMapPosition, points, pointDistances, lines, lineDistances);
    for (const float distance : pointDistances)
        EXPECT_FLOAT_EQ(distance, -5.0f);
}

TEST_F(AntiCollision, APointBesideTheWayBendsTheStepAwayAtItsLength)
{
    OWRepulsivePoint post({103, 101}, 2, 6);
    ZEList<OWRepulsivePoint*> points;
    points.InsertLast(&post);
    ZEList<float> pointDistances;
    pointDistances.Resize(1);
    ZEList<OWRepulsiveLine*> lines;
    ZEList<float> lineDistances;
    ZEGeoPoint2D end(102, 100);
    mWalker.SortRepulsiveObjects(end, points, pointDistances, lines, lineDistances);
    // Works on the lists as the sort above left them, and rewrites end in place.
    ASSERT_TRUE(mWalker.DeflectStep(end, 2.0f, points, pointDistances, lines, lineDistances));
    EXPECT_EQ(points.Size(), 0u) << "every object is visited once";
    const ZEGeoVector2D step(mWalker.mpointMapPosition, end);
    EXPECT_NEAR(step.Norm(), 2.0f, 1e-4f);
    // The straight step would end at (102, 100), about 1.41 from the post; the bent one has the
    // same length but must end farther off.
    EXPECT_GT(ZEGeoVector2D(post, end).Norm(), ZEGeoVector2D(post, ZEGeoPoint2D(102, 100)).Norm());
}

TEST_F(AntiCollision, AStalledWalkerOnItsGoalStaysPut)
{
    // Right beside the wall, which bars the way back from the planned step.
    mWalker.SetPositionMap({50, 100});
    mWalker.mbDeviating = true;
    mWalker.mpointGoal = mWalker.mpointMapPosition;
    // The planned step would end at (51, 100), beyond the wall at x = 50.5, so the way back to the
    // goal is barred and the walker remains steered. Position and goal coincide, which makes the
    // vector between them zero long; normalising it must not put NaN into the position.
    mWalker.mvectorIncrement = {1, 0};
    // Sixty ticks go past the 51 after which old ground counts as blocked, so the stalled state is
    // covered too.
    for (int tick = 0; tick < 60; ++tick) {
        bool blockedByCart = false;
        EXPECT_TRUE(mWalker.UpdatePositionAntiCollision(nullptr, 1.0f, blockedByCart, false));
        ASSERT_TRUE(std::isfinite(mWalker.mpointMapPosition.x) && std::isfinite(mWalker.mpointMapPosition.y));
    }
    EXPECT_TRUE(mWalker.mbDeviating);
    EXPECT_EQ(mWalker.mpointMapPosition, ZEGeoPoint2D(50, 100));
}

TEST_F(AntiCollision, NoCartNoBlock)
{
    const ZEList<OWElement*> carts;
    EXPECT_FALSE(mWalker.IsBlockedByMobile({0, 0}, {1, 0}, carts));
    EXPECT_EQ(mWalker.mpBlockingMobile, nullptr);
}

}   // namespace

/*
 * Tests seek points, which gather nearby directions and hold an interest that drains and recovers
 * with time, and hot corners, which turn positions into directions to fire and hide. Directions
 * are sectors, sixteen to the full circle: 0 is up, 4 right and 8 down. The interest follows from
 * the clock and the recovery tick, so the tests move that tick to let time pass.
 */
#include "game/map/OWSeekPoint.h"
#include "game/map/OWTacticalPoints.h"

#include "MapRecords.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

OWSeekPointDirection DirectionAt(float x, float y, uint16_t direction)
{
    OWSeekPointDirection d;
    d.mPosition.x = x;
    d.mPosition.y = y;
    d.muwDirection = direction;
    return d;
}

OWposition At(float x, float y)
{
    OWposition p;
    p.x = x;
    p.y = y;
    return p;
}

}   // namespace

TEST(SeekPoint, NearbyDirectionsJoinAPointOnce)
{
    const OWSeekPointDirection first = DirectionAt(100, 100, 3);
    OWSeekPoint point(&first);
    EXPECT_EQ(point.mubInterest, OWSeekPoint::kFullInterest);
    EXPECT_FALSE(point.mbTaken);

    // Nearness is no plain straight-line distance: this one is 8 and 10 off, about 12.8 away, and
    // joins, while the one 11 to the side is refused.
    const OWSeekPointDirection near = DirectionAt(108, 110, 9);
    const OWSeekPointDirection twice = DirectionAt(95, 95, 3);
    const OWSeekPointDirection far = DirectionAt(111, 100, 5);
    EXPECT_TRUE(point.AddIfNear(&near));
    // True means near enough, not that a direction was added.
    EXPECT_TRUE(point.AddIfNear(&twice));   // joined, but its direction is already there
    EXPECT_FALSE(point.AddIfNear(&far));
    ASSERT_EQ(point.marrayDirections.Size(), 2u);
    EXPECT_EQ(point.marrayDirections.Get(0), 3);
    EXPECT_EQ(point.marrayDirections.Get(1), 9);
}

TEST(SeekPoint, InterestRecoversAPointEveryHundredTicks)
{
    // The level's clock stands at 0 here; the recovery tick is moved instead of the clock.
    OWSeekPoint point;
    EXPECT_EQ(point.CalculateInterest(), 100);
    point.SubtractInterest(50);
    // Each point of interest takes 100 ticks to come back, so 50 points put the recovery tick at
    // 5000.
    EXPECT_EQ(point.mulRecoveryTick, 5000u);
    EXPECT_EQ(point.CalculateInterest(), 50);
    // Moving the tick back by 2500 has the effect of 2500 ticks passing: 25 points return.
    point.mulRecoveryTick -= 2500;
    EXPECT_EQ(point.CalculateInterest(), 75);
    point.mulRecoveryTick -= 2500;
    EXPECT_EQ(point.CalculateInterest(), 100);

    OWSeekPoint drained;
    drained.SubtractInterest(100);
    // The interest stops at 0, so draining an empty point does not push its recovery beyond 10000
    // ticks.
    drained.SubtractInterest(100);
    EXPECT_EQ(drained.mulRecoveryTick, 10000u);
    EXPECT_EQ(drained.CalculateInterest(), 0);
    drained.AddInterest(30);
    EXPECT_EQ(drained.CalculateInterest(), 30);
    drained.AddInterest(200);
    EXPECT_EQ(drained.CalculateInterest(), 100);

    const struct
    {
        // The argument is the amount missing from full interest, not the interest itself: 40
        // leaves 60. The result is held between 0 and 100, so 120 gives 0 and -20 gives 100.
        int8_t set;
        uint8_t interest;
    } cases[] = {{120, 0}, {100, 0}, {40, 60}, {0, 100}, {-20, 100}};
    for (const auto& c : cases) {
        OWSeekPoint p;
        p.SetInterest(c.set);
        EXPECT_EQ(p.CalculateInterest(), c.interest) << int(c.set);
    }
}

TEST(SeekPoint, ARandomPointLooksAroundOneOfTheFourSets)
{
    const OWposition where = At(10, 10);
    // The sequence behind a seed depends on the C library, so only the possible sizes are checked,
    // not which set comes up.
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        std::srand(seed);
        const OWSeekPoint point(&where);
        const unsigned size = point.marrayDirections.Size();
        EXPECT_TRUE(size == 3 || size == 4) << seed;
    }
}

TEST(SeekPoint, ItsStatusSurvivesARoundTrip)
{
    OWSeekPoint point;
    point.mulRecoveryTick = 1234;
    point.mubInterest = 42;
    point.mbTaken = true;
    TemporaryFolder folder;
    {
        ZEFile out(folder / "status", ZEfileMode::Write);
        ASSERT_TRUE(point.SerializeStatus(out));
        // The last three terms are the recovery tick, the interest and the taken flag.
        EXPECT_EQ(out.GetPosition(), 16 + 4 + 1 + 1);
    }
    ZEFile in(folder / "status", ZEfileMode::Read);
    OWSeekPoint loaded;
    ASSERT_TRUE(loaded.SerializeStatus(in));
    EXPECT_EQ(loaded.mulRecoveryTick, 1234u);
    EXPECT_EQ(loaded.mubInterest, 42);
    EXPECT_TRUE(loaded.mbTaken);
}

TEST(HotCorner, DirectionsAroundTheCorner)
{
    OWHotCorner corner;
    // The corner lies straight to the right of the position: sector 4.
    corner.SetPositions(At(0, 0), At(100, 0));
    EXPECT_EQ(corner.muwCornerDirection, 4);
    EXPECT_TRUE(corner.IsHotCorner());

    const OWposition below = At(100, 50);   // the threat turns the corner clockwise
    const OWposition above = At(100, -50);
    // Firing points from the corner straight at the threat, down or up. Hiding turns three sectors
    // from the corner's direction, to the side set by the threat: 4 - 3 = 1 for the one below, 4 +
    // 3 = 7 for the one above.
    EXPECT_EQ(corner.GetFireDirection(below), 8);
    EXPECT_EQ(corner.GetHideDirection(below), 1);
    EXPECT_EQ(corner.GetFireDirection(above), 0);
    EXPECT_EQ(corner.GetHideDirection(above), 7);

    // A threat on the corner's own line (sector 5 from the hiding point, d = 1) is no flank threat.
    corner.mHidePoint = {0, 0, 0};
    EXPECT_EQ(corner.IsGoodHidingPlace({100, 20, 0}, nullptr), OWhidingPlace::Hidden);
    EXPECT_FALSE(OWHidePoint().IsHotCorner());
}

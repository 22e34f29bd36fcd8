#include "PathGraphFixture.h"

namespace {

// A yard of 630 by 470 with a wall from (300, 0) to (340, 380); the grid's map is 640 by 512.
class Yard : public PathGraphTest
{
protected:
    void SetUp() override
    {
        PathGraphTest::SetUp();
        SDMotionArea& yard = mMap.AddArea(0, SDOutline::Box(0, 0, 630, 470));
        yard.mObstacles.push_back({0, SDOutline::Box(300, 0, 340, 380)});
        mGraph.mLayers = {{{}}};
        Load();
    }

    static ZEGeoBoundingBox2D Box(float x, float y, float hx = 8, float hy = 5)
    {
        return ZEGeoBoundingBox2D(x - hx, y - hy, x + hx, y + hy);
    }

    const OWFastFindGrid& Grid() const { return *mpGrid; }
};

TEST_F(Yard, APlaceIsAuthorisedOnTheMapAndOffEveryMotionLine)
{
    const struct
    {
        const char* what;
        ZEGeoBoundingBox2D box;
        bool authorised;
    } cases[] = {
        {"free", Box(100, 100), true},
        {"across the wall's edge", Box(300, 100), false},
        {"inside the wall", Box(320, 100), true},   // only lines count
        {"across the yard's edge", Box(100, 470), false},
        {"off the map", Box(-100, 100), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Grid().IsPositionAutorized(c.box, 0), c.authorised) << c.what;
}

TEST_F(Yard, ABoxIsPushedOffTheLinesThatCrossIt)
{
    ZEGeoBoundingBox2D box = Box(296, 100);
    ASSERT_TRUE(Grid().FindAutorizedPosition(box, 0));
    EXPECT_TRUE(Grid().IsPositionAutorized(box, 0));
    EXPECT_LT(box.GetMax().x, 300.0f);   // to the free side, left of the wall

    ZEGeoBoundingBox2D free = Box(100, 100);
    ASSERT_TRUE(Grid().FindAutorizedPosition(free, 0));
    EXPECT_EQ(free.GetMin(), Box(100, 100).GetMin());

    // The point form takes the box to the point's side of the wall it stands behind.
    ZEGeoBoundingBox2D beside = Box(344, 100);
    ASSERT_TRUE(Grid().FindAutorizedPosition(beside, ZEGeoPoint2D(200, 100), 0));
    EXPECT_TRUE(Grid().IsPositionAutorized(beside, 0));
    ZEGeoBoundingBox2D straight = Box(344, 100);
    ASSERT_TRUE(Grid().FindAutorizedPositionStraight(straight, ZEGeoPoint2D(200, 100), 0));
    EXPECT_TRUE(Grid().IsPositionAutorized(straight, 0));
    EXPECT_TRUE(Grid().IsIntersectingSectorBoundary(0, Box(300, 100)));
    EXPECT_FALSE(Grid().IsIntersectingSectorBoundary(0, Box(100, 100)));
}

TEST_F(Yard, ABoxWhollyOffTheMapIsBroughtBackFirst)
{
    ZEGeoBoundingBox2D box(-40, 600, -20, 620);
    Grid().FindAutorizedPosition(box, 0);
    EXPECT_GE(box.GetMax().x, 0.0f);
    EXPECT_LE(box.GetMin().y, 511.0f);
}

TEST_F(Yard, WaysAreFreeOnlyWhereNoMotionLineIsCrossed)
{
    const ZEGeoVector2D half(8, 5);
    const struct
    {
        const char* what{};
        ZEGeoPoint2D from, to;
        bool thin{}, thick{};
    } cases[] = {
        {"in the open", {100, 100}, {250, 200}, true, true},
        {"through the wall", {100, 100}, {500, 100}, false, false},
        {"under the wall", {100, 430}, {500, 430}, true, true},
        {"grazing its end", {280, 383}, {360, 383}, true, false},
        {"standing still in it", {320, 100}, {320, 100}, true, true},
        {"down beside it", {294, 100}, {294, 420}, true, false},
        {"down clear of it", {291, 100}, {291, 420}, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Grid().IsReachable(c.from, c.to, 0), c.thin) << c.what;
        EXPECT_EQ(Grid().IsReachableThick(c.from, c.to, 0, half), c.thick) << c.what;
        EXPECT_EQ(Grid().IsReachableThickMobile(c.from, c.to, 0, half), c.thick) << c.what;
    }
    const ZEGeoBoundingBox2D mover(-8, -5, 8, 5);
    EXPECT_TRUE(Grid().IsStraightMovementAutorized({100, 100}, {250, 200}, 0, mover));
    EXPECT_FALSE(Grid().IsStraightMovementAutorized({100, 100}, {296, 100}, 0, mover));
}

TEST_F(Yard, TheBorderPointLiesWhereTheWayLeavesTheMap)
{
    ZEGeoPoint2D border, beyond;
    Grid().ComputeBorderPoint(border, beyond, {200, 400}, 0);   // facing up: the map is left downwards
    EXPECT_NEAR(border.x, 200.0f, 1e-3f);
    EXPECT_NEAR(border.y, 511.0f, 1e-3f);
    EXPECT_NEAR(beyond.x, 200.0f, 1e-3f);
    EXPECT_NEAR(beyond.y, 591.0f, 1e-3f);   // the box reaches 70 above its point
}

TEST_F(Yard, AnEdgeAlongTheWayOfAMainDirectionIsNoBorder)
{
    // From a point on the map's top edge, sideways: the way runs along that edge, which does not count,
    // so the border is where the way meets the nearest side edge.
    for (const int16_t direction : {4, 12, -4}) {
        ZEGeoPoint2D border(-1, -1), beyond(-1, -1);
        Grid().ComputeBorderPoint(border, beyond, {200, 0}, direction);
        EXPECT_EQ(border, ZEGeoPoint2D(0, 0)) << direction;
    }
}

TEST_F(Yard, WithoutAGroundObstacleUnderItAPointFindsNoGround)
{
    ZEGeoPoint3D point(100, 100, 0);
    ZEGeoBoundingBox2D unused;
    OWSector* sector = nullptr;
    uint16_t layer = 7;
    EXPECT_FALSE(mpGrid->FindAutorizedPosition(point, unused, sector, layer));
    // The probes start 5 above the point, which keeps that height.
    EXPECT_FLOAT_EQ(point.z, 5.0f);
    EXPECT_FLOAT_EQ(point.x, 100.0f);
    EXPECT_EQ(sector, nullptr);
    EXPECT_EQ(layer, 7);
}

}   // namespace

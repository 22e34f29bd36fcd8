/*
 * Checks two sources of repulsion: static points added from script points, and the lines and
 * points derived from a cart zone's outline. The static tests add points to the fixture's grid,
 * then look them up by mover, layer and box and compare serials. The zone tests build a sector
 * from an outline and let a short-lived grid derive its lines and points. The caller then owns
 * these and checks their number, order and geometry. Y grows downwards, which decides what is
 * clockwise and what lies outside.
 */
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWPointScript.h"
#include "game/map/OWRepulsiveLine.h"
#include "game/map/OWRepulsivePoint.h"
#include "game/map/OWSector.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A mask of mover kinds: in the cases below a point with 0x2 is found for a Soldier but not for a
// PC or a Civilian.
constexpr uint32_t kSoldiersOnly = 0x2;
constexpr uint32_t kEveryMover = 0xF;
const ZEGeoBoundingBox2D kEverywhere(-1000, -1000, 1000, 1000);

class StaticPoints : public ::testing::Test
{
protected:
    uint32_t Add(ZEGeoPoint2D at, uint32_t movers, uint16_t layer = 0)
    {
        // The script point ends with this call, so the tests read the grid's own OWRepulsivePoint
        // instead.
        OWPointScript point;
        static_cast<ZEGeoPoint2D&>(point) = at;
        point.muwLayer = layer;
        // The core of 3 and the 5 beyond it add up to the outer reach of 8 that the first test
        // expects.
        return mGrid.AddStaticRepulsivePoint(&point, 3.0f, 5.0f, movers);
    }

    // Gives the serials in the grid's own order, so the comparisons check order as well. The
    // lookup must answer true even when it finds nothing.
    std::vector<uint32_t> Found(OWelementKind mover, const ZEGeoBoundingBox2D& box = kEverywhere,
                                uint16_t layer = 0) const
    {
        ZEList<OWRepulsivePoint*> points;
        EXPECT_TRUE(mGrid.GetStaticRepulsivePoints(points, layer, box, static_cast<uint32_t>(mover)));
        std::vector<uint32_t> ids;
        for (const OWRepulsivePoint* point : points)
            ids.push_back(point->mulSerial);
        return ids;
    }

    OWFastFindGrid mGrid;
};

TEST_F(StaticPoints, IdsFollowOnAndADeletedPointLeavesTheOthers)
{
    const uint32_t first = Add({10, 10}, kEveryMover);
    const uint32_t second = Add({20, 10}, kEveryMover);
    EXPECT_EQ(second, first + 1);
    // Read this reference before the delete below, which removes the entry it refers to.
    const OWRepulsivePoint& made = mGrid.mStaticRepulsivePoints[0];
    EXPECT_FLOAT_EQ(made.mfOuterReach, 8.0f);
    EXPECT_FLOAT_EQ(made.mfCore, 3.0f);
    EXPECT_TRUE(made.HasKind(OWpointType::RepulsiveCorner));   // all round

    mGrid.DeleteStaticRepulsivePoint(first);
    EXPECT_EQ(Found(OWelementKind::PC), std::vector<uint32_t>{second});
    mGrid.DeleteStaticRepulsivePoint(first);   // no longer there: nothing changes
    // The layers are kept in a list beside the points: two adds and one delete that took effect
    // leave one entry in it.
    EXPECT_EQ(mGrid.mStaticRepulsivePointLayers.size(), 1u);
    EXPECT_EQ(Add({30, 10}, kEveryMover), second + 1);
}

TEST_F(StaticPoints, APointActsOnTheMoversItWasGivenOnItsLayerInTheBox)
{
    const uint32_t soldiers = Add({10, 10}, kSoldiersOnly);
    // With no mover bit set this point must not turn up, though it shares the soldiers' point's
    // place and layer.
    Add({10, 10}, 0);
    const uint32_t upstairs = Add({10, 10}, kEveryMover, 1);
    const uint32_t far = Add({500, 10}, kEveryMover, 1);
    const struct
    {
        const char* what;
        OWelementKind mover;
        uint16_t layer;
        ZEGeoBoundingBox2D box;
        std::vector<uint32_t> found;
    } cases[] = {
        {"soldier", OWelementKind::Soldier, 0, kEverywhere, {soldiers}},
        {"player character", OWelementKind::PC, 0, kEverywhere, {}},
        {"civilian", OWelementKind::Civilian, 0, kEverywhere, {}},
        {"animal upstairs", OWelementKind::Animal, 1, kEverywhere, {upstairs, far}},
        {"upstairs in a small box", OWelementKind::Civilian, 1, {0, 0, 20, 20}, {upstairs}},
        {"no mover kind", OWelementKind::Object, 1, kEverywhere, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Found(c.mover, c.box, c.layer), c.found) << c.what;
}

// A cart's zone, as the mission gives it.
std::unique_ptr<OWSector> Zone(const std::vector<ZEGeoPoint2D>& points)
{
    auto zone = std::make_unique<OWSector>(OWsectorTypes{OWsectorType::Motion, OWsectorType::Pickable});
    for (const ZEGeoPoint2D& point : points)
        zone->AddLast(point);
    // Switched off so that the lines can be seen to take over the zone's state.
    zone->mbActive = false;
    return zone;
}

// Owns what the grid made, since the ZELists hold bare pointers.
struct Made
{
    std::vector<std::unique_ptr<OWRepulsiveLine>> lines;
    std::vector<std::unique_ptr<OWRepulsivePoint>> points;
};

Made Make(OWSector& zone)
{
    // This grid is gone when the function returns, while its lines and points live on in the
    // result.
    OWFastFindGrid grid;
    ZEList<OWRepulsiveLine*> lines;
    ZEList<OWRepulsivePoint*> points;
    grid.CreateRepulsiveLines(lines, &zone);
    grid.CreateRepulsivePoints(points, &zone);
    Made made;
    for (OWRepulsiveLine* line : lines)
        made.lines.emplace_back(line);
    for (OWRepulsivePoint* point : points)
        made.points.emplace_back(point);
    return made;
}

// Corners count by their turn: at (10, 0) the clockwise square turns outwards, but the notch's (5,
// 5) turns inwards, so five edges give four points. A lone point still gives one line, from itself
// to itself.
TEST(CartZone, OutwardCornersGetPointsAndEveryEdgeALine)
{
    const struct
    {
        const char* what;
        std::vector<ZEGeoPoint2D> outline;
        size_t lines, points;
    } cases[] = {
        {"clockwise on the screen", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 4, 4},
        {"anticlockwise", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 4, 0},
        {"a notch", {{0, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}}, 5, 4},
        {"two points", {{0, 0}, {10, 0}}, 2, 0},
        {"one point", {{0, 0}}, 1, 0},
        {"none", {}, 0, 0},
    };
    for (const auto& c : cases) {
        auto zone = Zone(c.outline);
        const Made made = Make(*zone);
        EXPECT_EQ(made.lines.size(), c.lines) << c.what;
        EXPECT_EQ(made.points.size(), c.points) << c.what;
    }
}

TEST(CartZone, TheLinesCloseTheOutlineAndTheCornersActOutside)
{
    auto zone = Zone({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const Made made = Make(*zone);
    ASSERT_EQ(made.lines.size(), 4u);
    // The first line runs from the last outline point to the first.
    const OWRepulsiveLine& closing = *made.lines[0];
    EXPECT_EQ(closing.p0, ZEGeoPoint2D(0, 10));
    EXPECT_EQ(closing.p1, ZEGeoPoint2D(0, 0));
    EXPECT_FALSE(closing.mbActive);   // as the zone
    EXPECT_FLOAT_EQ(closing.mfOuterReach, 5.0f);
    // Up the screen along the left edge: the normal points out of the zone, to the left.
    EXPECT_EQ(closing.mNormal, ZEGeoVector2D(-1, 0));

    // The first corner visited is the second point, between the top and the right edges.
    ASSERT_EQ(made.points.size(), 4u);
    const OWRepulsivePoint& corner = *made.points[0];
    EXPECT_EQ(static_cast<const ZEGeoPoint2D&>(corner), ZEGeoPoint2D(10, 0));
    EXPECT_FALSE(corner.HasKind(OWpointType::RepulsiveCorner));
    // The fields are the two edges turned outwards, (dx, dy) becoming (dy, -dx): the top edge (10,
    // 0) gives (0, -10) and the right edge (0, 10) gives (10, 0).
    EXPECT_EQ(corner.mFirstField, ZEGeoVector2D(0, -10));
    EXPECT_EQ(corner.mSecondField, ZEGeoVector2D(10, 0));
    float distance = 0;
    EXPECT_TRUE(corner.IsDeviating({12, -1}, distance));   // outside, by the corner
    EXPECT_FALSE(corner.IsDeviating({8, 1}, distance));    // inside the cart
}

}   // namespace

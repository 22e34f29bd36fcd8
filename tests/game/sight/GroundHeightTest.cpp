/*
 * Checks how places on the drawn map become points in space, and which ground plane is found at a
 * point of the view. Something at height z is drawn z further up, so y - z in space equals y in
 * the view, and the expected numbers follow from that. The first test takes the height from the
 * position's sector; the others add blocks and must call Finalize before they ask the grid.
 */
#include "SightGrid.h"

#include "game/map/OWSectorKinds.h"
#include "game/map/OWSectorMotionArea.h"
#include "support/PlaneGround.h"
#include "zelibng/geometry/ZEGeoPlane3D.h"

namespace {

constexpr OWsightObstacleType kGround = OWsightObstacleType::Ground;

// A ground block standing on the map, with the zone of its drawn top filed in the grid, as the
// level reader makes one.
class GroundBlocks : public SightGrid
{
protected:
    OWSightObstacle* AddGround(float x0, float y0, float x1, float y1, float top, float bottom = 0)
    {
        OWSightObstacle* ground = AddBlock(x0, y0, x1, y1, top, bottom, 0x7);
        OWSectorPlane* plane = ground->CreateSectorPlane();
        ground->mpSectorPlane = plane;
        plane->muwLayer = 0;
        Grid().AddSector(plane, 0, true);
        return ground;
    }
};

}   // namespace

TEST(GroundHeight, APositionStandsOnTheGroundOfItsMotionArea)
{
    OWSector script(OWsectorType::Script);
    OWSectorMotionArea bare;
    PlaneGround level(0, 0, 10);
    // With z = 0.5 * y and a position drawn at y = 100, the point has y = 100 + z, so z = 50 + 0.5
    // * z gives z = 100 and y = 200. For edgeOn, z = y + 40 and z = y - 100 never meet, and the
    // height falls back to 0.
    PlaneGround slope(0, 0.5f, 0);
    PlaneGround edgeOn(0, 1, 40);
    const OWFastFindGrid grid;
    const struct
    {
        const char* what{};
        OWposition position;
        ZEGeoPoint3D point;
    } cases[] = {
        {"no sector", {100, 200, nullptr, 0}, {100, 200, 0}},
        {"not a motion area", {100, 200, &script, 0}, {100, 200, 0}},
        {"no ground under it", {100, 200, &bare, 0}, {100, 200, 0}},
        {"ground outside the ground's outline", {1500, 200, &level.area, 0}, {1500, 200, 0}},
        {"a ground at height 10", {100, 200, &level.area, 0}, {100, 210, 10}},
        {"a slope rising toward the viewer", {0, 100, &slope.area, 0}, {0, 200, 100}},
        {"a slope seen edge-on has no height", {0, 100, &edgeOn.area, 0}, {0, 100, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(grid.PositionToPoint3D(c.position), c.point) << c.what;
}

TEST_F(GroundBlocks, APointOfTheViewIsFoundInSpace)
{
    OWSightObstacle* block = AddGround(100, 100, 200, 200, 20);
    AddBlock(400, 100, 500, 200, 30);   // not a ground: picking the ground passes through it
    Finalize();
    // At view y = 150 the top at 20 is met at y = 170, inside the block. At 190 it would be 210,
    // past the edge at 200, so the side at y = 200 is hit, 10 high.
    const struct
    {
        const char* what{};
        ZEGeoPoint2D view;
        ZEGeoPoint3D point;
    } cases[] = {
        {"open ground", {300, 150}, {300, 150, 0}},
        {"the top, over its lower edge", {150, 150}, {150, 170, 20}},
        {"the side facing the viewer", {150, 190}, {150, 200, 10}},
        {"just below the block", {150, 205}, {150, 205, 0}},
        {"an obstacle of another kind", {450, 150}, {450, 150, 0}},
    };
    for (const auto& c : cases) {
        ZEGeoPoint3D point(-1, -1, -1);
        Grid().Convert2DTo3D(point, c.view, kGround);
        EXPECT_NEAR(point.x, c.point.x, 1e-3f) << c.what;
        EXPECT_NEAR(point.y, c.point.y, 1e-3f) << c.what;
        EXPECT_NEAR(point.z, c.point.z, 1e-3f) << c.what;
        EXPECT_FLOAT_EQ(point.y - point.z, c.view.y) << c.what << ": shows where it was picked";
    }
    ZEGeoPoint3D point;
    Grid().Convert2DTo3D(point, {150, 150}, OWsightObstacleType::Projectiles);
    EXPECT_EQ(point, ZEGeoPoint3D(150, 170, 20)) << "the block stops projectiles too";
    EXPECT_NE(block, nullptr);
}

TEST_F(GroundBlocks, TheHighestGroundPlaneDrawnOverAPoint)
{
    OWSightObstacle* low = AddGround(100, 100, 200, 200, 10);
    OWSightObstacle* high = AddGround(100, 100, 200, 200, 30, 20);
    OWSightObstacle* edgeOn = AddGround(300, 100, 400, 200, 20);
    // The zones are filed while all tops are flat. The plane changed below is therefore still
    // found at (350, 150), within rows 80 to 180, where a top at 20 is drawn.
    Finalize();
    // A plane that rises as steeply as the view looks down counts as height 0.
    edgeOn->mTopPlane.a = 0;
    edgeOn->mTopPlane.b = 1;
    edgeOn->mTopPlane.c = 0;
    // At y = 185 the top at 30 would need y = 215, outside the block, while the top at 10 needs
    // 195. A miss still writes the height, from -1 to 0.
    const struct
    {
        const char* what{};
        ZEGeoPoint2D point;
        const ZEGeoPlane3D* plane{};
        float height{};
    } cases[] = {
        {"two stacked: the higher", {150, 140}, &high->mTopPlane, 30},
        {"the lower shows further down", {150, 185}, &low->mTopPlane, 10},
        {"none", {250, 150}, nullptr, 0},
        {"edge-on", {350, 150}, &edgeOn->mTopPlane, 0},
        {"off the map", {-20, 150}, nullptr, 0},
        {"far off the map", {150, 1e9f}, nullptr, 0},
    };
    for (const auto& c : cases) {
        float height = -1;
        EXPECT_EQ(Grid().GetPlane(c.point, height), c.plane) << c.what;
        EXPECT_FLOAT_EQ(height, c.height) << c.what;
    }
}

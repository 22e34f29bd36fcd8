// The grounds under a point of a motion area, and the light zones lifted onto them.
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSectorKinds.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/sight/OWSightObstacle.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A ground over the square (x0, y0)-(x1, y1) whose top is at the given height. The plane zone may be
// narrower than the map box, as a slope's is.
struct Ground
{
    Ground(float x0, float y0, float x1, float y1, float top, float planeX1)
    {
        obstacle.mBox2D = ZEGeoBoundingBox2D(x0, y0, x1, y1);
        obstacle.mBox3D.SetTopLeftFront({x0, y0, 0.0f});
        obstacle.mBox3D.SetBottomRightBack({x1, y1, top});
        for (const ZEGeoPoint2D& p : {ZEGeoPoint2D(x0, y0), ZEGeoPoint2D(planeX1, y0),
                                      ZEGeoPoint2D(planeX1, y1), ZEGeoPoint2D(x0, y1)})
            plane.AddLast(p);
        plane.mpObstacle = &obstacle;
        obstacle.mpSectorPlane = &plane;
    }

    OWSightObstacle obstacle;
    OWSectorPlane plane;
};

}   // namespace

TEST(ProjectionArea, TheHighestGroundUnderThePointWins)
{
    OWSectorMotionArea area;
    EXPECT_EQ(area.GetProjectionArea({5, 5}), nullptr);

    Ground low(0, 0, 100, 100, 10, 100);
    Ground slope(0, 0, 100, 100, 50, 40);   // its plane stops at x = 40
    Ground high(0, 0, 100, 100, 30, 100);
    Ground tie(0, 0, 100, 100, 30, 100);
    area.mlistProjectionAreas.InsertLast(&slope.obstacle);
    EXPECT_EQ(area.GetProjectionArea({60, 5}), nullptr);   // in its box, not on its plane
    EXPECT_EQ(area.GetProjectionArea({20, 5}), &slope.obstacle);

    for (Ground* g : {&low, &high, &tie})
        area.mlistProjectionAreas.InsertLast(&g->obstacle);
    const struct
    {
        const char* what{};
        ZEGeoPoint2D point;
        const OWSightObstacle* ground{};
    } cases[] = {
        {"on the slope, the highest", {20, 5}, &slope.obstacle},
        {"off the slope: the earlier of two equal tops", {60, 5}, &high.obstacle},
        {"outside every box", {150, 5}, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(area.GetProjectionArea(c.point), c.ground) << c.what;

    // With no top above 0 the first ground under the point is the answer.
    Ground flatA(0, 0, 10, 10, 0, 10);
    Ground flatB(0, 0, 10, 10, -5, 10);
    OWSectorMotionArea flat;
    flat.mlistProjectionAreas.InsertLast(&flatB.obstacle);
    flat.mlistProjectionAreas.InsertLast(&flatA.obstacle);
    EXPECT_EQ(flat.GetProjectionArea({5, 5}), &flatB.obstacle);
}

TEST(ShadowZone, ItsCentreLiesOnTheGroundBeneathIt)
{
    OWFastFindGrid grid;
    grid.SizeMap(10, 10);
    grid.SetLayerCount(1);
    Ground ground(0, 0, 200, 200, 20, 200);
    // The walking surface is the top plane, z = 0.5 y + 10: a ground that rises toward the bottom of the
    // picture. The bottom plane lies elsewhere, so a centre set on it would show.
    ground.obstacle.mTopPlane.a = 0.0f;
    ground.obstacle.mTopPlane.b = 0.5f;
    ground.obstacle.mTopPlane.c = 10.0f;
    ground.obstacle.mBottomPlane.a = 0.0f;
    ground.obstacle.mBottomPlane.b = 0.0f;
    ground.obstacle.mBottomPlane.c = -40.0f;
    auto* plane = new OWSectorPlane;
    for (unsigned int i = 0; i < ground.plane.Size(); ++i)
        plane->AddLast(ground.plane.Get(i));
    plane->mboxBounds = ground.obstacle.mBox2D;
    plane->mpObstacle = &ground.obstacle;
    grid.AddSector(plane, 0, true);
    auto* shadow = new OWSectorShadow;
    for (const ZEGeoPoint2D& p :
         {ZEGeoPoint2D(40, 40), ZEGeoPoint2D(60, 40), ZEGeoPoint2D(60, 60), ZEGeoPoint2D(40, 60)})
        shadow->AddLast(p);
    shadow->muwLayer = 0;
    grid.AddSector(shadow, 0, true);
    grid.Finalize();   // not in fog or at night: the zone is left alone here
    shadow->Initialize();
    const float z = (0.5f * 50.0f + 10.0f) / (1.0f - 0.5f) + 0.1f;
    EXPECT_EQ(shadow->mCentre, ZEGeoPoint2D(50, 50));
    EXPECT_FLOAT_EQ(shadow->mCentre3D.x, 50.0f);
    EXPECT_FLOAT_EQ(shadow->mCentre3D.y, 50.0f + z);
    EXPECT_FLOAT_EQ(shadow->mCentre3D.z, z);

    // A ground that is seen edge-on gives no height.
    ground.obstacle.mTopPlane.b = 1.0f;
    shadow->Initialize();
    EXPECT_EQ(shadow->mCentre3D, ZEGeoVector3D(50.0f, 50.0f, 0.0f));
}

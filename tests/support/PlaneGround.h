// A ground whose top is the plane z = a x + b y + c over the square from -1000 to 1000 on both axes, as
// the position of someone standing on it finds it through its motion area.
#pragma once

#include "game/map/OWSectorKinds.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/sight/OWSightObstacle.h"

struct PlaneGround
{
    PlaneGround(float a, float b, float c)
    {
        obstacle.mBox2D = ZEGeoBoundingBox2D(-1000, -1000, 1000, 1000);
        for (const ZEGeoPoint2D& p : {ZEGeoPoint2D(-1000, -1000), ZEGeoPoint2D(1000, -1000),
                                      ZEGeoPoint2D(1000, 1000), ZEGeoPoint2D(-1000, 1000)})
            plane.AddLast(p);
        plane.UpdateSpeciesOfPolygon();
        obstacle.mpSectorPlane = &plane;
        obstacle.mTopPlane.a = a;
        obstacle.mTopPlane.b = b;
        obstacle.mTopPlane.c = c;
        area.mlistProjectionAreas.InsertLast(&obstacle);
    }
    PlaneGround(const PlaneGround&) = delete;
    PlaneGround& operator=(const PlaneGround&) = delete;

    OWSightObstacle obstacle;
    OWSectorPlane plane;
    OWSectorMotionArea area;
};

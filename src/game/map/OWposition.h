// A place on the map as the people of the level know it: the point, the motion area that holds it and
// its floor. Passed by value.
#pragma once

#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cstdint>

class OWSector;

struct OWposition
{
    float x = 0.0f;
    float y = 0.0f;
    OWSector* mpSector = nullptr;   // the motion area; not owned
    uint16_t muwLayer = 0;

    ZEGeoPoint2D GetPoint() const { return {x, y}; }
    void SetPoint(const ZEGeoPoint2D& point)
    {
        x = point.x;
        y = point.y;
    }
};

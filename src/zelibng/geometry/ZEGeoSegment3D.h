// A segment between two points with a height.
#pragma once

#include "zelibng/geometry/ZEGeoPoint3D.h"

class ZEGeoSegment3D
{
public:
    void Set(ZEGeoPoint3D a, ZEGeoPoint3D b)
    {
        p0 = a;
        p1 = b;
    }
    // The same ends in either order.
    bool operator==(const ZEGeoSegment3D& other) const
    {
        return (p0 == other.p0 && p1 == other.p1) || (p0 == other.p1 && p1 == other.p0);
    }

    ZEGeoPoint3D p0;
    ZEGeoPoint3D p1;
};

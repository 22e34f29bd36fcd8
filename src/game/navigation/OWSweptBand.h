// The band a box sweeps on a straight move, as the movers' and the pathfinder's free-way tests see it:
// four corners with two side edges, a box to look for lines in, and a strict inside test.
#pragma once

#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoSegment2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

struct OWsweptBand
{
    ZEGeoPoint2D B, C, D, A;
    ZEGeoBoundingBox2D mQueryBox;

    ZEGeoSegment2D GetSide1() const { return ZEGeoSegment2D(B, C); }
    ZEGeoSegment2D GetSide2() const { return ZEGeoSegment2D(D, A); }
    // Strictly inside: on no edge.
    bool IsInside(const ZEGeoPoint2D& point) const;
};

// The band of a move from a to b of a box with the half size h (already reduced by the caller). A
// horizontal band reaches one unit further behind its smaller x and one unit less beyond its larger x.
OWsweptBand MakeSweptBand(const ZEGeoPoint2D& a, const ZEGeoPoint2D& b, const ZEGeoVector2D& h);

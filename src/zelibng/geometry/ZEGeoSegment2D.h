// The points from p0 to p1, both ends included. The game's map lines derive from it.
#pragma once

#include "zelibng/geometry/ZEGeoHalfLine2D.h"

class ZEGeoBoundingBox2D;

class ZEGeoSegment2D : public ZEGeoHalfLine2D
{
public:
    constexpr ZEGeoSegment2D() = default;
    constexpr ZEGeoSegment2D(const ZEGeoPoint2D& a, const ZEGeoPoint2D& b) : ZEGeoHalfLine2D(a, b) {}
    constexpr explicit ZEGeoSegment2D(const ZEGeoLine2D& line) : ZEGeoHalfLine2D(line) {}

    // The same ends in either order.
    bool operator==(const ZEGeoSegment2D& other) const
    {
        return (p0 == other.p0 && p1 == other.p1) || (p0 == other.p1 && p1 == other.p0);
    }

    // The parameter in [0, 1] of the segment's point nearest to q (0 at p0, 1 at p1), and that point.
    float ComputeNearestPoint(const ZEGeoPoint2D& q) const;
    void ComputeNearestPoint(ZEGeoPoint2D& nearest, const ZEGeoPoint2D& q) const;
    // Whether q lies between the perpendiculars through the two ends, both included.
    bool IsBetween(const ZEGeoPoint2D& q) const;
    float ComputeDistance(const ZEGeoPoint2D& q) const;

    bool IsIntersecting(const ZEGeoBoundingBox2D& box) const;
    bool IsIntersecting(const ZEGeoLine2D& line) const;
    bool IsIntersecting(const ZEGeoHalfLine2D& halfLine) const;
    bool IsIntersecting(const ZEGeoSegment2D& other) const;
    bool IsIntersecting(const ZEGeoPoint2D& q) const;
    bool IsIntersecting(const ZEGeoPolyLine2DList& polyline) const;
    bool IsIntersecting(const ZEGeoPolyLine2DArray& polyline) const;
    bool IsIntersecting(const ZEGeoPolygon2DList& polygon) const;
    bool IsIntersecting(const ZEGeoPolygon2DArray& polygon) const;

    ZEGeoIntersection2D operator^(const ZEGeoLine2D& line) const;
    ZEGeoIntersection2D operator^(const ZEGeoHalfLine2D& halfLine) const;
    ZEGeoIntersection2D operator^(const ZEGeoSegment2D& other) const;
    // One entry per polyline segment or polygon edge met; no indexes.
    ZEList<ZEGeoIntersection2D> operator^(const ZEGeoPolyLine2DList& polyline) const;
    ZEList<ZEGeoIntersection2D> operator^(const ZEGeoPolyLine2DArray& polyline) const;
    ZEList<ZEGeoIntersection2D> operator^(const ZEGeoPolygon2DList& polygon) const;
    ZEList<ZEGeoIntersection2D> operator^(const ZEGeoPolygon2DArray& polygon) const;
};

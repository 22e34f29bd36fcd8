// A ray: it starts at p0 and runs through p1 without end. It goes forward when p1 lies to the right
// of p0 (below it when the ray is vertical), backward otherwise.
#pragma once

#include "zelibng/geometry/ZEGeoLine2D.h"

class ZEGeoHalfLine2D : public ZEGeoLine2D
{
public:
    constexpr ZEGeoHalfLine2D() = default;
    constexpr ZEGeoHalfLine2D(const ZEGeoPoint2D& start, const ZEGeoPoint2D& through)
        : ZEGeoLine2D(start, through)
    {}
    constexpr explicit ZEGeoHalfLine2D(const ZEGeoLine2D& line) : ZEGeoLine2D(line) {}

    bool IsForward() const { return IsVertical() ? p1.y > p0.y : p1.x > p0.x; }

    // The same start and parallel directions; rays from one start in opposite directions are equal.
    bool operator==(const ZEGeoHalfLine2D& other) const;
    // The ray from the same start in the opposite direction.
    ZEGeoHalfLine2D operator-() const { return {p0, p0 - GetVector()}; }

    bool IsIntersecting(const ZEGeoLine2D& line) const;
    bool IsIntersecting(const ZEGeoHalfLine2D& other) const;
    bool IsIntersecting(const ZEGeoSegment2D& segment) const;
    bool IsIntersecting(const ZEGeoPolyLine2DList& polyline) const;
    bool IsIntersecting(const ZEGeoPolyLine2DArray& polyline) const;
    bool IsIntersecting(const ZEGeoPolygon2DList& polygon) const;
    bool IsIntersecting(const ZEGeoPolygon2DArray& polygon) const;

    ZEGeoIntersection2D operator^(const ZEGeoLine2D& line) const;
    ZEGeoIntersection2D operator^(const ZEGeoHalfLine2D& other) const;
    ZEGeoIntersection2D operator^(const ZEGeoSegment2D& segment) const;
    ZEList<ZEGeoIntersection2D> operator^(const ZEGeoPolyLine2DList& polyline) const;
    ZEList<ZEGeoIntersection2D> operator^(const ZEGeoPolyLine2DArray& polyline) const;
    ZEList<ZEGeoIntersection2D> operator^(const ZEGeoPolygon2DList& polygon) const;
    ZEList<ZEGeoIntersection2D> operator^(const ZEGeoPolygon2DArray& polygon) const;
};

// An infinite line through two points, the first of the three straight shapes (ZEGeoHalfLine2D and
// ZEGeoSegment2D derive from it and add nothing but meaning). Sight, projectiles, reachability and the
// actors' line crossings rest on their meeting tests (IsIntersecting) and their intersections (^).
// The intersections keep slopes and crossings in double and widen their range tests by kZEGeoTolerance;
// every other comparison is exact.
#pragma once

#include "zelibng/containers/ZEList.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <concepts>

class ZEGeoHalfLine2D;
class ZEGeoSegment2D;
class ZEGeoIntersection2D;
class ZEGeoPolyLine2DList;
class ZEGeoPolyLine2DArray;
class ZEGeoPolygon2DList;
class ZEGeoPolygon2DArray;

inline constexpr float kZEGeoTolerance = 1e-9f;

class ZEGeoLine2D
{
public:
    constexpr ZEGeoLine2D() = default;
    constexpr ZEGeoLine2D(const ZEGeoPoint2D& a, const ZEGeoPoint2D& b) : p0(a), p1(b) {}
    // Through a along a direction. A template, so that a braced pair always reads as a second point.
    template <std::same_as<ZEGeoVector2D> Vector>
    ZEGeoLine2D(const ZEGeoPoint2D& a, const Vector& direction) : p0(a), p1(a + direction)
    {}

    void Set(const ZEGeoPoint2D& a, const ZEGeoPoint2D& b)
    {
        p0 = a;
        p1 = b;
    }
    void SetVector(const ZEGeoVector2D& direction) { p1 = p0 + direction; }
    void Copy(const ZEGeoLine2D& other) { *this = other; }
    void Destroy() {}

    ZEGeoVector2D GetVector() const { return p1 - p0; }
    bool IsVertical() const { return p0.x == p1.x; }

    // The line's x at height y (its x everywhere when vertical), and its y at abscissa x (its y
    // everywhere when horizontal).
    float EvalX(float y) const;
    float EvalY(float x) const;

    // Parallel with the same height at x = 0. Two vertical lines are equal when they share their x.
    bool operator==(const ZEGeoLine2D& other) const;

    bool IsIntersecting(const ZEGeoLine2D& other) const;
    bool IsIntersecting(const ZEGeoHalfLine2D& other) const;
    bool IsIntersecting(const ZEGeoSegment2D& other) const;
    bool IsIntersecting(const ZEGeoPolyLine2DList& polyline) const;
    bool IsIntersecting(const ZEGeoPolyLine2DArray& polyline) const;
    bool IsIntersecting(const ZEGeoPolygon2DList& polygon) const;
    bool IsIntersecting(const ZEGeoPolygon2DArray& polygon) const;

    ZEGeoIntersection2D operator^(const ZEGeoLine2D& other) const;
    ZEGeoIntersection2D operator^(const ZEGeoHalfLine2D& other) const;
    ZEGeoIntersection2D operator^(const ZEGeoSegment2D& other) const;
    // One entry per polyline segment met, its second index naming that segment.
    ZEList<ZEGeoIntersection2D> operator^(const ZEGeoPolyLine2DList& polyline) const;
    ZEList<ZEGeoIntersection2D> operator^(const ZEGeoPolyLine2DArray& polyline) const;
    // One entry per edge met, the closing edge first.
    ZEList<ZEGeoIntersection2D> operator^(const ZEGeoPolygon2DList& polygon) const;
    ZEList<ZEGeoIntersection2D> operator^(const ZEGeoPolygon2DArray& polygon) const;

    ZEGeoPoint2D p0;
    ZEGeoPoint2D p1;
};

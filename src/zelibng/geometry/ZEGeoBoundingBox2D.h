// The axis-aligned rectangle of the float geometry: screen, widget and sprite areas, the extent of
// polygons and map objects, the grid's query areas. An empty box (not somewhere) contains nothing,
// whatever its corners hold; no setter reorders the corners. Beside growth and moves it answers
// containment and overlap, rejects shapes that cannot touch it by a few comparisons, decides exactly
// whether they do, and clips lines, polylines and polygons to itself.
#pragma once

#include "zelibng/containers/ZEList.h"
#include "zelibng/containers/ZEListAutoDelete.h"
#include "zelibng/geometry/ZEGeoSegment2D.h"

#include <cstdint>
#include <memory>

class ZEFile;
class ZEGeoIntersection2D;
class ZEGeoPolyLine2DList;
class ZEGeoPolyLine2DArray;
class ZEGeoPolygon2DList;
class ZEGeoPolygon2DArray;

class ZEGeoBoundingBox2D
{
public:
    // Each output vertex of ClipAttached is marked with the box edges it lies on.
    static constexpr std::uint8_t kBorderMinY = 1;
    static constexpr std::uint8_t kBorderMaxX = 2;
    static constexpr std::uint8_t kBorderMaxY = 4;
    static constexpr std::uint8_t kBorderMinX = 8;
    static constexpr std::uint8_t kBorderCorner = 16;

    ZEGeoBoundingBox2D() = default;
    ZEGeoBoundingBox2D(float minX, float minY, float maxX, float maxY)
        : mMin(minX, minY), mMax(maxX, maxY), mbSomewhere(true)
    {}
    ZEGeoBoundingBox2D(const ZEGeoPoint2D& minimum, const ZEGeoPoint2D& maximum)
        : mMin(minimum), mMax(maximum), mbSomewhere(true)
    {}
    explicit ZEGeoBoundingBox2D(const ZEGeoPoint2D& p) : mMin(p), mMax(p), mbSomewhere(true) {}
    ZEGeoBoundingBox2D(float px, float py) : ZEGeoBoundingBox2D(ZEGeoPoint2D(px, py)) {}
    // A box from a corner and a signed extent on each axis.
    ZEGeoBoundingBox2D(const ZEGeoPoint2D& p, float width, float height);
    explicit ZEGeoBoundingBox2D(const ZEGeoSegment2D& segment) { Expand(segment); }
    explicit ZEGeoBoundingBox2D(const ZEGeoPolyLine2DList& polyline);
    explicit ZEGeoBoundingBox2D(const ZEGeoPolyLine2DArray& polyline);
    ZEGeoBoundingBox2D(const ZEGeoBoundingBox2D& other) { Copy(other); }
    // Takes the other's flag, and its corners only when it is somewhere.
    ZEGeoBoundingBox2D& operator=(const ZEGeoBoundingBox2D& other)
    {
        if (this != &other)
            Copy(other);
        return *this;
    }
    ~ZEGeoBoundingBox2D() = default;

    const ZEGeoPoint2D& GetMin() const { return mMin; }
    const ZEGeoPoint2D& GetMax() const { return mMax; }

    void Reset() { mbSomewhere = false; }
    void Destroy() {}
    bool IsSomewhere() const { return mbSomewhere; }
    // Empty, or not turned inside out on either axis.
    bool IsOK() const { return !mbSomewhere || (mMax.x >= mMin.x && mMax.y >= mMin.y); }
    // Returns whether the maximum is at least the minimum on both axes.
    bool Set(const ZEGeoPoint2D& minimum, const ZEGeoPoint2D& maximum)
    {
        mMin = minimum;
        mMax = maximum;
        mbSomewhere = true;
        return mMax.x >= mMin.x && mMax.y >= mMin.y;
    }
    void Copy(const ZEGeoBoundingBox2D& other)
    {
        mbSomewhere = other.mbSomewhere;
        if (other.mbSomewhere) {
            mMin = other.mMin;
            mMax = other.mMax;
        }
    }

    void Expand(const ZEGeoPoint2D& p)
    {
        if (!mbSomewhere) {
            mMin = mMax = p;
            mbSomewhere = true;
            return;
        }
        if (p.x < mMin.x)
            mMin.x = p.x;
        if (p.x > mMax.x)
            mMax.x = p.x;
        if (p.y < mMin.y)
            mMin.y = p.y;
        if (p.y > mMax.y)
            mMax.y = p.y;
    }
    void Expand(const ZEGeoSegment2D& segment)
    {
        Expand(segment.p0);
        Expand(segment.p1);
    }
    // Takes in the other's corners even when it is empty.
    void Expand(const ZEGeoBoundingBox2D& other)
    {
        Expand(other.mMin);
        Expand(other.mMax);
    }
    void Expand(const ZEGeoPolyLine2DList& polyline);
    void Expand(const ZEGeoPolyLine2DArray& polyline);

    // Edges included.
    bool IsInside(const ZEGeoPoint2D& p) const
    {
        return mbSomewhere && mMin.x <= p.x && p.x <= mMax.x && mMin.y <= p.y && p.y <= mMax.y;
    }
    // Minimum edges included, maximum edges excluded.
    bool IsBoxed(const ZEGeoPoint2D& p) const
    {
        return mbSomewhere && mMin.x <= p.x && p.x < mMax.x && mMin.y <= p.y && p.y < mMax.y;
    }
    // On an edge, by exact comparison; the flag is not consulted.
    bool IsOnBoundary(const ZEGeoPoint2D& p) const;
    bool IsInside(const ZEGeoSegment2D& segment) const
    {
        return IsInside(segment.p0) && IsInside(segment.p1);
    }
    bool IsInside(const ZEGeoBoundingBox2D& other) const
    {
        return other.mbSomewhere && IsInside(other.mMin) && IsInside(other.mMax);
    }
    // A polyline without points is inside any box.
    bool IsInside(const ZEGeoPolyLine2DList& polyline) const;
    bool IsInside(const ZEGeoPolyLine2DArray& polyline) const;

    ZEGeoBoundingBox2D& operator*=(float factor);
    ZEGeoBoundingBox2D& operator+=(const ZEGeoVector2D& v)
    {
        mMin += v;
        mMax += v;
        return *this;
    }
    ZEGeoBoundingBox2D& operator-=(const ZEGeoVector2D& v)
    {
        mMin -= v;
        mMax -= v;
        return *this;
    }
    // The moved box is somewhere even when this one is empty.
    ZEGeoBoundingBox2D operator+(const ZEGeoVector2D& v) const { return {mMin + v, mMax + v}; }
    ZEGeoBoundingBox2D operator-(const ZEGeoVector2D& v) const { return {mMin - v, mMax - v}; }
    // Corners only; the flags are not compared.
    bool operator==(const ZEGeoBoundingBox2D& other) const
    {
        return mMin == other.mMin && mMax == other.mMax;
    }

    ZEGeoPoint2D GetCenter() const
    {
        return {static_cast<float>((double(mMin.x) + double(mMax.x)) / 2),
                static_cast<float>((double(mMin.y) + double(mMax.y)) / 2)};
    }

    // True when a few comparisons prove that the shape cannot touch the box; always for an empty box.
    bool IsTriviallyRejected(const ZEGeoLine2D& line) const;
    bool IsTriviallyRejected(const ZEGeoHalfLine2D& halfLine) const;
    bool IsTriviallyRejected(const ZEGeoSegment2D& segment) const;
    bool IsTriviallyRejected(const ZEGeoBoundingBox2D& other) const;
    bool IsTriviallyRejected(const ZEGeoPolyLine2DList& polyline) const;
    bool IsTriviallyRejected(const ZEGeoPolyLine2DArray& polyline) const;
    bool IsTriviallyRejected(const ZEGeoPolygon2DList& polygon) const;
    bool IsTriviallyRejected(const ZEGeoPolygon2DArray& polygon) const;

    // Exact touch tests: an edge or a corner counts. Never true for an empty box.
    bool IsIntersecting(const ZEGeoPoint2D& p) const { return IsInside(p); }
    bool IsIntersecting(const ZEGeoLine2D& line) const;
    bool IsIntersecting(const ZEGeoHalfLine2D& halfLine) const;
    bool IsIntersecting(const ZEGeoSegment2D& segment) const;
    bool IsIntersecting(const ZEGeoBoundingBox2D& other) const { return !IsTriviallyRejected(other); }
    bool IsIntersecting(const ZEGeoPolyLine2DList& polyline) const;
    bool IsIntersecting(const ZEGeoPolyLine2DArray& polyline) const;
    // A polygon that encloses the box without touching it intersects it too.
    bool IsIntersecting(const ZEGeoPolygon2DList& polygon) const;
    bool IsIntersecting(const ZEGeoPolygon2DArray& polygon) const;

    // The overlap of the two boxes; empty when they are apart.
    ZEGeoBoundingBox2D Clip(const ZEGeoBoundingBox2D& other) const;
    // The piece inside the box, oriented like the shape: a segment result, or none.
    ZEGeoIntersection2D Clip(const ZEGeoSegment2D& segment) const;
    ZEGeoIntersection2D Clip(const ZEGeoHalfLine2D& halfLine) const;
    ZEGeoIntersection2D Clip(const ZEGeoLine2D& line) const;
    // The piece of the line a + t (b - a) with t in [tMin, tMax] that lies in the box.
    ZEGeoIntersection2D MyClip(const ZEGeoLine2D& line, double tMin, double tMax) const;
    // The pieces of the polyline inside the box, one per visit, in order.
    std::unique_ptr<ZEListAutoDelete<ZEGeoPolyLine2DList*>> Clip(const ZEGeoPolyLine2DList& polyline) const;
    std::unique_ptr<ZEListAutoDelete<ZEGeoPolyLine2DList*>> Clip(const ZEGeoPolyLine2DArray& polyline) const;
    // The indexes of the segments that touch the box, ascending.
    ZEList<std::uint32_t> IntersectionIndexList(const ZEGeoPolyLine2DList& polyline) const;
    ZEList<std::uint32_t> IntersectionIndexList(const ZEGeoPolyLine2DArray& polyline) const;
    ZEList<std::uint32_t> MyIntersectionIndexList(const ZEGeoPolyLine2DList& polyline) const;
    ZEList<std::uint32_t> MyIntersectionIndexList(const ZEGeoPolyLine2DArray& polyline) const;
    // The same with the closing edge, listed last.
    ZEList<std::uint32_t> IntersectionIndexList(const ZEGeoPolygon2DList& polygon) const;
    ZEList<std::uint32_t> IntersectionIndexList(const ZEGeoPolygon2DArray& polygon) const;
    // The polygon clipped to the box as one polygon that may run along the box's edges.
    void ClipAttached(const ZEGeoPolygon2DList& polygon, ZEGeoPolygon2DList& output) const;
    void ClipAttached(const ZEGeoPolygon2DArray& polygon, ZEGeoPolygon2DList& output) const;

    // Minimum x, minimum y, maximum x, maximum y as 4-byte floats, then the flag as one byte.
    bool Serialize(ZEFile& file);

private:
    ZEGeoPoint2D mMin;
    ZEGeoPoint2D mMax;
    bool mbSomewhere = false;
};

// What the intersection operators ^ answer: nothing, a point, or a whole shape (line, half-line,
// segment, polyline, polygon) when the operands share more than a point, with two indexes naming the
// segment of each operand on which it lies when that operand is made of segments. Points and straight
// shapes are held inline, so the common results cost no allocation; polylines and polygons are owned
// copies in list form.
#pragma once

#include "zelibng/geometry/ZEGeoSegment2D.h"

#include <cstdint>
#include <memory>

class ZEGeoPolyLine2DList;
class ZEGeoPolyLine2DArray;
class ZEGeoPolygon2DList;
class ZEGeoPolygon2DArray;

enum class ZEintersectionKind : std::uint8_t
{
    None = 0,
    Point = 1,
    Line = 2,
    HalfLine = 3,
    Segment = 4,
    PolyLine = 5,
    Polygon = 6,
};

class ZEGeoIntersection2D
{
public:
    ZEGeoIntersection2D();
    explicit ZEGeoIntersection2D(const ZEGeoPoint2D& point);
    explicit ZEGeoIntersection2D(const ZEGeoLine2D& line);
    explicit ZEGeoIntersection2D(const ZEGeoHalfLine2D& halfLine);
    explicit ZEGeoIntersection2D(const ZEGeoSegment2D& segment);
    explicit ZEGeoIntersection2D(const ZEGeoPolyLine2DList& polyline);
    explicit ZEGeoIntersection2D(const ZEGeoPolyLine2DArray& polyline);
    explicit ZEGeoIntersection2D(const ZEGeoPolygon2DList& polygon);
    explicit ZEGeoIntersection2D(const ZEGeoPolygon2DArray& polygon);
    ZEGeoIntersection2D(const ZEGeoIntersection2D& other);
    ZEGeoIntersection2D(ZEGeoIntersection2D&& other) noexcept;
    ZEGeoIntersection2D& operator=(const ZEGeoIntersection2D& other);
    ZEGeoIntersection2D& operator=(ZEGeoIntersection2D&& other) noexcept;
    ~ZEGeoIntersection2D();

    // Takes a copy of the other's shape, kind and indexes.
    void Copy(const ZEGeoIntersection2D& other);
    // Frees the shape and keeps kind and indexes: afterwards the result is only assigned, set or
    // discarded.
    void Destroy();
    void DeleteIntersection() { Destroy(); }

    // The setters leave the indexes alone.
    void SetNone();
    void SetPoint(const ZEGeoPoint2D& point);
    void SetLine(const ZEGeoLine2D& line);
    void SetHalfLine(const ZEGeoHalfLine2D& halfLine);
    void SetSegment(const ZEGeoSegment2D& segment);
    void SetPolyLine(const ZEGeoPolyLine2DList& polyline);
    void SetPolyLine(const ZEGeoPolyLine2DArray& polyline);
    void SetPolygon(const ZEGeoPolygon2DList& polygon);
    void SetPolygon(const ZEGeoPolygon2DArray& polygon);

    ZEintersectionKind GetType() const { return mKind; }
    // Callers ask only for the kind the result has.
    const ZEGeoPoint2D& GetPoint() const { return mStraight.p0; }
    const ZEGeoLine2D& GetLine() const { return mStraight; }
    const ZEGeoHalfLine2D& GetHalfLine() const { return mStraight; }
    const ZEGeoSegment2D& GetSegment() const { return mStraight; }
    const ZEGeoPolyLine2DList& GetPolyLine() const;
    const ZEGeoPolygon2DList& GetPolygon() const;

    ZEGeoIntersection2D& SetFirstIndex(std::uint16_t index)
    {
        muwFirstIndex = index;
        return *this;
    }
    ZEGeoIntersection2D& SetSecondIndex(std::uint16_t index)
    {
        muwSecondIndex = index;
        return *this;
    }
    std::uint16_t GetFirstIndex() const { return muwFirstIndex; }
    std::uint16_t GetSecondIndex() const { return muwSecondIndex; }
    ZEGeoIntersection2D& ReverseIndexes();

    // Whether this point result is already covered by r: the same point, or an end of r's segment.
    bool BelongsTo(const ZEGeoIntersection2D& r) const;
    // The same kind and shape, segments in either order of their ends; polylines and polygons are
    // never equal. Indexes are not compared.
    bool operator==(const ZEGeoIntersection2D& r) const;

private:
    void FreeShape();

    ZEintersectionKind mKind = ZEintersectionKind::None;
    std::uint16_t muwFirstIndex = 0;
    std::uint16_t muwSecondIndex = 0;
    // A point is held as p0; lines, half-lines and segments share the two points.
    ZEGeoSegment2D mStraight;
    std::unique_ptr<ZEGeoPolyLine2DList> mpPolyLine;
    std::unique_ptr<ZEGeoPolygon2DList> mpPolygon;
};

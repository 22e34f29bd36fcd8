/*
 * Holds one crossing result in one of three stores: an inline pair of points for points and
 * straight shapes, or an owned list for a polyline or a polygon. Each setter frees both lists
 * before it writes the new kind and shape, so a set result owns at most one list. The converting
 * constructors go through the setters and leave both indexes at 0. Copies clone the lists, while
 * moves hand them over.
 */
#include "zelibng/geometry/ZEGeoIntersection2D.h"

#include "zelibng/geometry/ZEGeoPolygon2DArray.h"
#include "zelibng/geometry/ZEGeoPolygon2DList.h"

#include <cassert>
#include <utility>

ZEGeoIntersection2D::ZEGeoIntersection2D() = default;

ZEGeoIntersection2D::ZEGeoIntersection2D(const ZEGeoPoint2D& point)
{
    SetPoint(point);
}

ZEGeoIntersection2D::ZEGeoIntersection2D(const ZEGeoLine2D& line)
{
    SetLine(line);
}

ZEGeoIntersection2D::ZEGeoIntersection2D(const ZEGeoHalfLine2D& halfLine)
{
    SetHalfLine(halfLine);
}

ZEGeoIntersection2D::ZEGeoIntersection2D(const ZEGeoSegment2D& segment)
{
    SetSegment(segment);
}

ZEGeoIntersection2D::ZEGeoIntersection2D(const ZEGeoPolyLine2DList& polyline)
{
    SetPolyLine(polyline);
}

ZEGeoIntersection2D::ZEGeoIntersection2D(const ZEGeoPolyLine2DArray& polyline)
{
    SetPolyLine(polyline);
}

ZEGeoIntersection2D::ZEGeoIntersection2D(const ZEGeoPolygon2DList& polygon)
{
    SetPolygon(polygon);
}

ZEGeoIntersection2D::ZEGeoIntersection2D(const ZEGeoPolygon2DArray& polygon)
{
    SetPolygon(polygon);
}

ZEGeoIntersection2D::ZEGeoIntersection2D(const ZEGeoIntersection2D& other)
{
    Copy(other);
}

// The source keeps its kind but loses its list, so a moved-from polyline or polygon result has to
// be set or assigned before it is read again.
ZEGeoIntersection2D::ZEGeoIntersection2D(ZEGeoIntersection2D&& other) noexcept
    : mKind(other.mKind), muwFirstIndex(other.muwFirstIndex), muwSecondIndex(other.muwSecondIndex),
      mStraight(other.mStraight), mpPolyLine(std::move(other.mpPolyLine)),
      mpPolygon(std::move(other.mpPolygon))
{}

ZEGeoIntersection2D& ZEGeoIntersection2D::operator=(const ZEGeoIntersection2D& other)
{
    // Without this test, assigning a result to itself would free its list in Destroy before Copy
    // could read it.
    if (this != &other) {
        Destroy();
        Copy(other);
    }
    return *this;
}

ZEGeoIntersection2D& ZEGeoIntersection2D::operator=(ZEGeoIntersection2D&& other) noexcept
{
    if (this != &other) {
        mKind = other.mKind;
        muwFirstIndex = other.muwFirstIndex;
        muwSecondIndex = other.muwSecondIndex;
        mStraight = other.mStraight;
        mpPolyLine = std::move(other.mpPolyLine);
        mpPolygon = std::move(other.mpPolygon);
    }
    return *this;
}

// Defaulted here because unique_ptr needs the complete polyline and polygon classes to delete
// them, and the header only declares them.
ZEGeoIntersection2D::~ZEGeoIntersection2D() = default;

void ZEGeoIntersection2D::Copy(const ZEGeoIntersection2D& other)
{
    mStraight = other.mStraight;
    mpPolyLine = other.mpPolyLine ? std::make_unique<ZEGeoPolyLine2DList>(*other.mpPolyLine) : nullptr;
    mpPolygon = other.mpPolygon ? std::make_unique<ZEGeoPolygon2DList>(*other.mpPolygon) : nullptr;
    mKind = other.mKind;
    muwFirstIndex = other.muwFirstIndex;
    muwSecondIndex = other.muwSecondIndex;
}

// Leaves mStraight as it was: it owns nothing, and mKind decides whether it is read.
void ZEGeoIntersection2D::FreeShape()
{
    mpPolyLine.reset();
    mpPolygon.reset();
}

void ZEGeoIntersection2D::Destroy()
{
    FreeShape();
}

void ZEGeoIntersection2D::SetNone()
{
    FreeShape();
    mKind = ZEintersectionKind::None;
}

void ZEGeoIntersection2D::SetPoint(const ZEGeoPoint2D& point)
{
    FreeShape();
    mKind = ZEintersectionKind::Point;
    // GetPoint reads p0 only; filling p1 too keeps no end of an earlier shape behind.
    mStraight = {point, point};
}

void ZEGeoIntersection2D::SetLine(const ZEGeoLine2D& line)
{
    FreeShape();
    mKind = ZEintersectionKind::Line;
    mStraight = ZEGeoSegment2D(line);
}

void ZEGeoIntersection2D::SetHalfLine(const ZEGeoHalfLine2D& halfLine)
{
    FreeShape();
    mKind = ZEintersectionKind::HalfLine;
    mStraight = ZEGeoSegment2D(halfLine);
}

void ZEGeoIntersection2D::SetSegment(const ZEGeoSegment2D& segment)
{
    FreeShape();
    mKind = ZEintersectionKind::Segment;
    mStraight = segment;
}

void ZEGeoIntersection2D::SetPolyLine(const ZEGeoPolyLine2DList& polyline)
{
    FreeShape();
    mKind = ZEintersectionKind::PolyLine;
    mpPolyLine = std::make_unique<ZEGeoPolyLine2DList>(polyline);
}

void ZEGeoIntersection2D::SetPolyLine(const ZEGeoPolyLine2DArray& polyline)
{
    FreeShape();
    mKind = ZEintersectionKind::PolyLine;
    // The array form is converted to a list here, so GetPolyLine has one return type whichever
    // setter ran.
    mpPolyLine = std::make_unique<ZEGeoPolyLine2DList>(polyline);
}

void ZEGeoIntersection2D::SetPolygon(const ZEGeoPolygon2DList& polygon)
{
    FreeShape();
    mKind = ZEintersectionKind::Polygon;
    mpPolygon = std::make_unique<ZEGeoPolygon2DList>(polygon);
}

void ZEGeoIntersection2D::SetPolygon(const ZEGeoPolygon2DArray& polygon)
{
    FreeShape();
    mKind = ZEintersectionKind::Polygon;
    mpPolygon = std::make_unique<ZEGeoPolygon2DList>(polygon);
}

const ZEGeoPolyLine2DList& ZEGeoIntersection2D::GetPolyLine() const
{
    // With NDEBUG defined the check vanishes and a null list would be dereferenced. The kind alone
    // is no proof after Destroy, which frees the list but leaves mKind at PolyLine.
    assert(mpPolyLine);
    return *mpPolyLine;
}

const ZEGeoPolygon2DList& ZEGeoIntersection2D::GetPolygon() const
{
    assert(mpPolygon);
    return *mpPolygon;
}

ZEGeoIntersection2D& ZEGeoIntersection2D::ReverseIndexes()
{
    std::swap(muwFirstIndex, muwSecondIndex);
    return *this;
}

// The test is one-sided and exact. Against the segment (0,0)-(2,0), the point (2,0) belongs but
// (1,0) does not, since only the ends are compared; a segment never belongs to a point.
bool ZEGeoIntersection2D::BelongsTo(const ZEGeoIntersection2D& r) const
{
    if (mKind != ZEintersectionKind::Point)
        return false;
    if (r.mKind == ZEintersectionKind::Point)
        return GetPoint() == r.GetPoint();
    if (r.mKind == ZEintersectionKind::Segment)
        return GetPoint() == r.mStraight.p0 || GetPoint() == r.mStraight.p1;
    return false;
}

bool ZEGeoIntersection2D::operator==(const ZEGeoIntersection2D& r) const
{
    if (mKind != r.mKind)
        return false;
    switch (mKind) {
    case ZEintersectionKind::None: return true;
    case ZEintersectionKind::Point: return GetPoint() == r.GetPoint();
    case ZEintersectionKind::Line: return GetLine() == r.GetLine();
    case ZEintersectionKind::HalfLine: return GetHalfLine() == r.GetHalfLine();
    case ZEintersectionKind::Segment: return GetSegment() == r.GetSegment();
    // This holds even for a result compared with itself, so equality cannot be used to find a
    // polyline or polygon entry again.
    case ZEintersectionKind::PolyLine:
    case ZEintersectionKind::Polygon: return false;
    }
    return false;
}

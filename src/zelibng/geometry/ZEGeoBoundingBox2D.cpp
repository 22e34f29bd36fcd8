/*
 * Builds, tests, scales, overlaps and stores the axis-aligned box. The exact tests for lines,
 * half-lines and segments first ask IsTriviallyRejected, which also settles the empty box, and
 * then rely on what that rejection has ruled out. Polylines and polygons go through shared
 * templates that break an outline into segments and hand them back to those same tests, with the
 * closing edge and the enclosing case added for closed outlines. The comparisons take the corners
 * as ordered, minimum at or below maximum on both axes.
 */
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"

#include "zelibng/geometry/ZEGeoOutline.h"
#include "zelibng/geometry/ZEGeoSerialize.h"

namespace {

// Rule for segments: both ends strictly beyond the same edge.
bool SegmentBeyondEdges(const ZEGeoPoint2D& a, const ZEGeoPoint2D& b, const ZEGeoPoint2D& min,
                        const ZEGeoPoint2D& max)
{
    // Strict comparisons keep a shape that only touches an edge from being rejected. False does
    // not prove contact: with a box from 0 to 4 on both axes, the segment (-2, 3) to (1, 6) misses
    // the corner (0, 4), yet its ends are not both beyond one edge.
    return (a.x < min.x && b.x < min.x) || (a.x > max.x && b.x > max.x) || (a.y < min.y && b.y < min.y) ||
           (a.y > max.y && b.y > max.y);
}

}   // namespace

ZEGeoBoundingBox2D::ZEGeoBoundingBox2D(const ZEGeoPoint2D& p, float width, float height) : mbSomewhere(true)
{
    // A negative extent grows the box to the other side, so the corners are sorted here: p.x = 10
    // with width -4 gives farX = 6, hence a minimum of 6 and a maximum of 10.
    const float farX = p.x + width;
    const float farY = p.y + height;
    mMin = {p.x < farX ? p.x : farX, p.y < farY ? p.y : farY};
    mMax = {p.x < farX ? farX : p.x, p.y < farY ? farY : p.y};
}

ZEGeoBoundingBox2D::ZEGeoBoundingBox2D(const ZEGeoPolyLine2DList& polyline)
{
    // The box starts empty, so the first point becomes both corners; a polyline without points
    // leaves it empty.
    Expand(polyline);
}

ZEGeoBoundingBox2D::ZEGeoBoundingBox2D(const ZEGeoPolyLine2DArray& polyline)
{
    Expand(polyline);
}

void ZEGeoBoundingBox2D::Expand(const ZEGeoPolyLine2DList& polyline)
{
    for (const ZEGeoPoint2D& p : polyline.GetPoints())
        Expand(p);
}

void ZEGeoBoundingBox2D::Expand(const ZEGeoPolyLine2DArray& polyline)
{
    for (const ZEGeoPoint2D& p : polyline.GetPoints())
        Expand(p);
}

bool ZEGeoBoundingBox2D::IsOnBoundary(const ZEGeoPoint2D& p) const
{
    // The span check on the other axis matters: for a box from 0 to 4 by 0 to 3, the point (4, 5)
    // has the x of the right edge but lies only on its extension.
    const bool onVerticalEdge = (p.x == mMin.x || p.x == mMax.x) && mMin.y <= p.y && p.y <= mMax.y;
    const bool onHorizontalEdge = (p.y == mMin.y || p.y == mMax.y) && mMin.x <= p.x && p.x <= mMax.x;
    return onVerticalEdge || onHorizontalEdge;
}

namespace {

// Testing the points is enough: the box is convex, so a segment between two inside points cannot
// leave it.
template <typename Outline> bool AllPointsInside(const ZEGeoBoundingBox2D& box, const Outline& outline)
{
    for (const ZEGeoPoint2D& p : outline.GetPoints()) {
        if (!box.IsInside(p))
            return false;
    }
    return true;
}

}   // namespace

bool ZEGeoBoundingBox2D::IsInside(const ZEGeoPolyLine2DList& polyline) const
{
    return AllPointsInside(*this, polyline);
}

bool ZEGeoBoundingBox2D::IsInside(const ZEGeoPolyLine2DArray& polyline) const
{
    return AllPointsInside(*this, polyline);
}

// Scales about the origin, not about the box's centre, so the box moves as well as grows. The
// corners are not reordered: the factor must not be negative if the minimum is to stay below the
// maximum.
ZEGeoBoundingBox2D& ZEGeoBoundingBox2D::operator*=(float factor)
{
    mMin.x *= factor;
    mMin.y *= factor;
    mMax.x *= factor;
    mMax.y *= factor;
    return *this;
}

bool ZEGeoBoundingBox2D::IsTriviallyRejected(const ZEGeoLine2D& line) const
{
    if (!mbSomewhere)
        return true;
    const ZEGeoPoint2D& a = line.p0;
    const ZEGeoPoint2D& b = line.p1;
    // Only an exactly vertical or horizontal line can be ruled out by comparisons alone; a slanted
    // one crosses every x and y and is left to the corner test in IsIntersecting.
    if (a.x == b.x && (a.x < mMin.x || a.x > mMax.x))
        return true;
    return a.y == b.y && (a.y < mMin.y || a.y > mMax.y);
}

bool ZEGeoBoundingBox2D::IsTriviallyRejected(const ZEGeoHalfLine2D& halfLine) const
{
    if (!mbSomewhere)
        return true;
    const ZEGeoPoint2D& a = halfLine.p0;
    const ZEGeoPoint2D& b = halfLine.p1;
    // The start is beyond an edge and the direction does not lead back towards it. Equality covers
    // a half-line running parallel to that edge.
    return (a.x < mMin.x && b.x <= a.x) || (a.x > mMax.x && b.x >= a.x) || (a.y < mMin.y && b.y <= a.y) ||
           (a.y > mMax.y && b.y >= a.y);
}

bool ZEGeoBoundingBox2D::IsTriviallyRejected(const ZEGeoSegment2D& segment) const
{
    return !mbSomewhere || SegmentBeyondEdges(segment.p0, segment.p1, mMin, mMax);
}

bool ZEGeoBoundingBox2D::IsTriviallyRejected(const ZEGeoBoundingBox2D& other) const
{
    // The other box's two corners serve as segment ends: both are beyond an edge exactly when the
    // whole box is, given ordered corners. Boxes that share just an edge are therefore not
    // rejected.
    return !mbSomewhere || !other.mbSomewhere || SegmentBeyondEdges(other.mMin, other.mMax, mMin, mMax);
}

namespace {

template <typename Outline> bool RejectsOutline(const ZEGeoBoundingBox2D& box, const Outline& outline)
{
    if (!box.IsSomewhere())
        return true;
    const unsigned int n = outline.Size();
    if (n == 0)
        return true;
    // A single point has no segments, so the loop below would reject it wherever it lay.
    if (n == 1)
        return !box.IsInside(outline.Get(0));
    for (unsigned int i = 0; i + 1 < n; ++i) {
        if (!box.IsTriviallyRejected(ZEGeoSegment2D(outline.Get(i), outline.Get(i + 1))))
            return false;
    }
    if constexpr (ZEGeoOutline::kIsClosed<Outline>) {
        if (!box.IsTriviallyRejected(ZEGeoSegment2D(outline.Get(0), outline.Get(n - 1))))
            return false;
        // Every edge passing beside the box does not keep a polygon from enclosing it; rejected, a polygon
        // round the box would clip whatever lies inside it away to nothing.
        return !outline.IsInside(box.GetMin());
    }
    return true;
}

template <typename Outline> bool MeetsOutline(const ZEGeoBoundingBox2D& box, const Outline& outline)
{
    if (!box.IsSomewhere())
        return false;
    const unsigned int n = outline.Size();
    if (n == 0)
        return false;
    if (n == 1)
        return box.IsInside(outline.Get(0));
    for (unsigned int i = 0; i < n; ++i) {
        if (box.IsInside(outline.Get(i)))
            return true;
    }
    // Reached with every vertex outside, so what remains to find is an edge that crosses the box
    // between two outside vertices.
    for (unsigned int i = 0; i + 1 < n; ++i) {
        if (box.IsIntersecting(ZEGeoSegment2D(outline.Get(i), outline.Get(i + 1))))
            return true;
    }
    if constexpr (ZEGeoOutline::kIsClosed<Outline>) {
        if (box.IsIntersecting(ZEGeoSegment2D(outline.Get(0), outline.Get(n - 1))))
            return true;
        // No edge touches: the box lies wholly inside the polygon or wholly outside it.
        return outline.IsInside(box.GetMin());
    }
    return false;
}

}   // namespace

bool ZEGeoBoundingBox2D::IsTriviallyRejected(const ZEGeoPolyLine2DList& polyline) const
{
    return RejectsOutline(*this, polyline);
}

bool ZEGeoBoundingBox2D::IsTriviallyRejected(const ZEGeoPolyLine2DArray& polyline) const
{
    return RejectsOutline(*this, polyline);
}

bool ZEGeoBoundingBox2D::IsTriviallyRejected(const ZEGeoPolygon2DList& polygon) const
{
    return RejectsOutline(*this, polygon);
}

bool ZEGeoBoundingBox2D::IsTriviallyRejected(const ZEGeoPolygon2DArray& polygon) const
{
    return RejectsOutline(*this, polygon);
}

bool ZEGeoBoundingBox2D::IsIntersecting(const ZEGeoLine2D& line) const
{
    if (IsTriviallyRejected(line))
        return false;
    const ZEGeoVector2D d = line.GetVector();
    const ZEGeoPoint2D corners[] = {mMin, {mMax.x, mMin.y}, mMax, {mMin.x, mMax.y}};
    // The sign of Det tells on which side of the line a corner lies. The line meets the box unless
    // all four corners are strictly on one side; zero means that it runs through the corner. Two
    // equal points give zero at once, which is right because the rejection has already dropped a
    // point outside the box.
    const float first = d.Det(corners[0] - line.p0);
    if (first == 0.0f)
        return true;
    for (int i = 1; i < 4; ++i) {
        const float side = d.Det(corners[i] - line.p0);
        if (first > 0.0f ? side <= 0.0f : side >= 0.0f)
            return true;
    }
    return false;
}

bool ZEGeoBoundingBox2D::IsIntersecting(const ZEGeoHalfLine2D& halfLine) const
{
    if (IsTriviallyRejected(halfLine))
        return false;
    // The endless line can stand in for the half-line here. Had it met the box only behind an
    // outside start, the start would be beyond some edge and heading away from it, which the
    // rejection has caught.
    return IsInside(halfLine.p0) || IsIntersecting(static_cast<const ZEGeoLine2D&>(halfLine));
}

bool ZEGeoBoundingBox2D::IsIntersecting(const ZEGeoSegment2D& segment) const
{
    if (IsTriviallyRejected(segment))
        return false;
    // With both ends outside, a line that met the box only past one end would have both ends
    // beyond the same edge, and that was rejected above. So the test of the whole line is exact
    // for the segment.
    return IsInside(segment.p0) || IsInside(segment.p1) ||
           IsIntersecting(static_cast<const ZEGeoLine2D&>(segment));
}

bool ZEGeoBoundingBox2D::IsIntersecting(const ZEGeoPolyLine2DList& polyline) const
{
    return MeetsOutline(*this, polyline);
}

bool ZEGeoBoundingBox2D::IsIntersecting(const ZEGeoPolyLine2DArray& polyline) const
{
    return MeetsOutline(*this, polyline);
}

bool ZEGeoBoundingBox2D::IsIntersecting(const ZEGeoPolygon2DList& polygon) const
{
    return MeetsOutline(*this, polygon);
}

bool ZEGeoBoundingBox2D::IsIntersecting(const ZEGeoPolygon2DArray& polygon) const
{
    return MeetsOutline(*this, polygon);
}

ZEGeoBoundingBox2D ZEGeoBoundingBox2D::Clip(const ZEGeoBoundingBox2D& other) const
{
    ZEGeoBoundingBox2D clipped(other);
    if (!mbSomewhere || IsTriviallyRejected(other)) {
        clipped.Reset();
        return clipped;
    }
    // The larger minimum and the smaller maximum bound the overlap. Boxes that only touch give a
    // flat but non-empty box: 0 to 4 and 4 to 9 leave 4 to 4.
    clipped.mMin = {mMin.x > other.mMin.x ? mMin.x : other.mMin.x,
                    mMin.y > other.mMin.y ? mMin.y : other.mMin.y};
    clipped.mMax = {mMax.x < other.mMax.x ? mMax.x : other.mMax.x,
                    mMax.y < other.mMax.y ? mMax.y : other.mMax.y};
    return clipped;
}

bool ZEGeoBoundingBox2D::Serialize(ZEFile& file)
{
    constexpr const char* kSource = "src/zelibng/ZEGeoBoundingBox2D";
    // The corners are transferred even for an empty box, so the layout does not depend on the
    // flag. If they fail, the flag is not attempted and keeps its value.
    return ZEGeoSerialize::Floats(file, kSource, {&mMin.x, &mMin.y, &mMax.x, &mMax.y}) &&
           ZEGeoSerialize::Flag(file, kSource, mbSomewhere);
}

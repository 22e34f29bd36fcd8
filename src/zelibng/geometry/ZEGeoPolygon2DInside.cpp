// The polygons' inside tests, their meeting tests with other shapes and the distance to the outline.
// The point test runs for every sector query of the map: one pass, no division, no allocation.
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoOutline.h"

#include <cmath>

namespace {

// Where the previous point lies against the horizontal line through the tested point.
enum class Side
{
    Below,   // smaller y
    Above,   // larger y
    On,
};

Side SideOf(float y, float py)
{
    return y < py ? Side::Below : y > py ? Side::Above : Side::On;
}

}   // namespace

// An even-odd count of the edges that cross the horizontal line through p to its right. A point on the
// outline is inside. A polygon stored as convex is left at its second crossing.
template <typename PolyLine> bool ZEGeoPolygon2DOf<PolyLine>::IsInside(const ZEGeoPoint2D& p) const
{
    const unsigned int n = Size();
    if (n == 0)
        return false;
    const float px = p.x;
    const float py = p.y;
    // Starting from the last point makes the first pass test the closing edge; side then travels
    // with prev, so each pass classifies one new corner.
    ZEGeoPoint2D prev = Get(n - 1);
    Side side = SideOf(prev.y, py);
    bool inside = false;
    // The stored species is read as it stands, without IsConvex(), so a query classifies nothing:
    // a polygon still Unknown or Valid takes the full count.
    const bool convexShortcut = mSpecies == ZEpolygonSpecies::Convex;
    for (unsigned int i = 0; i < n; ++i) {
        const ZEGeoPoint2D& cur = Get(i);
        bool onOutline = false;
        bool crossing = false;
        const Side next = SideOf(cur.y, py);
        // A corner exactly on the line is counted with the lower side: On to Above and Above to On
        // can cross, On to Below and Below to On can't. Right of p, a corner with both neighbours
        // above thus counts twice, one with both below not at all, and one where the outline
        // passes through once.
        if (side == Side::On) {
            if (next == Side::On)
                onOutline = (prev.x <= px && px <= cur.x) || (cur.x <= px && px <= prev.x);
            else if (next == Side::Above)
                crossing = prev.x >= px;
            side = next;
        } else if (next == Side::On) {
            onOutline = cur.x == px;
            crossing = side == Side::Above && cur.x >= px;
            side = Side::On;
        } else if (next != side) {
            const bool prevRight = prev.x >= px;
            const bool curRight = cur.x >= px;
            // With both ends at or right of px the crossing is too, whatever the slope, so no
            // products are needed. p is on such an edge only if it is vertical at px.
            if (prevRight && curRight) {
                crossing = true;
                onOutline = prev.x == px && cur.x == px;
            } else if (prevRight != curRight) {
                // The edge meets the line at prev.x + a / (cur.y - prev.y). The comparison with px
                // is multiplied out by that height, which is negative for an edge coming from
                // Above and so reverses it. For p (1, 2) and the edge (0, 0) to (4, 4), a is 8 and
                // b is 4: a crossing to the right, at x = 2.
                const float a = (cur.x - prev.x) * (py - prev.y);
                const float b = (cur.y - prev.y) * (px - prev.x);
                crossing = side == Side::Below ? !(a < b) : !(b < a);
                onOutline = a == b;
            }
            side = next;
        }
        if (onOutline)
            return true;
        if (crossing) {
            if (convexShortcut && inside)
                return false;
            inside = !inside;
        }
        prev = cur;
    }
    return inside;
}

template <typename PolyLine> bool ZEGeoPolygon2DOf<PolyLine>::IsInside(const ZEGeoSegment2D& segment) const
{
    const ZEGeoPoint2D& a = segment.p0;
    const ZEGeoPoint2D& b = segment.p1;
    const unsigned int n = Size();
    if (n == 0 || !IsInside(a) || !IsInside(b))
        return false;
    // The two ends settle it only for a convex polygon: in a U shape they can lie in the two arms
    // with the middle outside.
    if (mSpecies == ZEpolygonSpecies::Convex)
        return true;
    bool endTouch = false;
    bool vertexTouch = false;
    for (unsigned int i = 0; i < n; ++i) {
        const ZEGeoSegment2D edge = GetSegment(i);
        if (!segment.IsIntersecting(edge))
            continue;
        const ZEGeoIntersection2D crossing = segment ^ edge;
        if (crossing.GetType() != ZEintersectionKind::Point)
            continue;
        const ZEGeoPoint2D& q = crossing.GetPoint();
        // An end of the segment on the outline, or a corner of the outline on the segment, leaves
        // open on which side the segment goes on. A meeting inside both is a true crossing, so
        // part of the segment is outside.
        if (q == a || q == b)
            endTouch = true;
        else if (q == edge.p0 || q == edge.p1)
            vertexTouch = true;
        else
            return false;
    }
    const auto midpoint = [](const ZEGeoPoint2D& from, const ZEGeoPoint2D& to) {
        return ZEGeoPoint2D((from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f);
    };
    // With no crossing and no corner in the way, the segment stays on one side between its ends,
    // so its middle speaks for all of it.
    if (!vertexTouch)
        return !endTouch || IsInside(midpoint(a, b));

    // The segment passes through corners: cut it there and look at the middle of every piece.
    ZEList<ZEGeoSegment2D> pieces;
    // A segment from (0, 0) to (6, 0) with corners at (2, 0) and (4, 0) ends up as three pieces,
    // whose middles are at x = 1, 3 and 5.
    pieces.InsertLast(segment);
    for (unsigned int i = 0; i < n; ++i) {
        const ZEGeoPoint2D& v = Get(i);
        if (v == a || v == b || !segment.IsIntersecting(v))
            continue;
        const unsigned int count = pieces.Size();
        for (unsigned int k = 0; k < count; ++k) {
            // A copy, because Set overwrites the entry while its p1 is still needed for the second
            // half. Inserting at k + 1 keeps the pieces in order, and the break leaves before
            // count goes stale.
            const ZEGeoSegment2D piece = pieces.Get(k);
            if (!piece.IsIntersecting(v))
                continue;
            pieces.Set(ZEGeoSegment2D(piece.p0, v), k);
            pieces.Insert(ZEGeoSegment2D(v, piece.p1), k + 1);
            break;
        }
    }
    for (const ZEGeoSegment2D& piece : pieces) {
        if (!IsInside(midpoint(piece.p0, piece.p1)))
            return false;
    }
    return true;
}

namespace {

// The corners of other are tested first, being cheaper. Unless the polygon is convex its edges
// follow, since an edge between two inside corners can still leave through a notch. An empty other
// is not held.
template <typename Polygon, typename Other> bool HoldsPolygon(const Polygon& polygon, const Other& other)
{
    const unsigned int m = other.Size();
    if (m == 0)
        return false;
    for (unsigned int i = 0; i < m; ++i) {
        if (!polygon.IsInside(other.Get(i)))
            return false;
    }
    if (polygon.IsConvex())
        return true;
    for (unsigned int i = 0; i < m; ++i) {
        if (!polygon.IsInside(other.GetSegment(i)))
            return false;
    }
    return true;
}

// This polygon's points as an open polyline, and then its closing edge, against the other shape.
template <typename Polygon, typename Other> bool OutlineMeets(const Polygon& polygon, const Other& other)
{
    const unsigned int n = polygon.Size();
    if (n == 0)
        return false;
    for (unsigned int i = 0; i + 1 < n; ++i) {
        if (ZEGeoSegment2D(polygon.Get(i), polygon.Get(i + 1)).IsIntersecting(other))
            return true;
    }
    // For a single point this is the segment from the point to itself; for two points it is the
    // one edge again, reversed.
    return ZEGeoSegment2D(polygon.Get(n - 1), polygon.Get(0)).IsIntersecting(other);
}

// After the bounding box has turned distant polylines away, the point loop finds one lying wholly
// inside, which touches no edge, and the edge loop one that passes through with all its points
// outside. Without points the loops find nothing.
template <typename Polygon, typename PolyLine>
bool MeetsPolyLine(const Polygon& polygon, const PolyLine& polyline)
{
    if (ZEGeoBoundingBox2D(polygon).IsTriviallyRejected(polyline))
        return false;
    const unsigned int m = polyline.Size();
    for (unsigned int i = 0; i < m; ++i) {
        if (polygon.IsInside(polyline.Get(i)))
            return true;
    }
    for (unsigned int i = 0; i + 1 < m; ++i) {
        if (OutlineMeets(polygon, polyline.GetSegment(i)))
            return true;
    }
    return false;
}

}   // namespace

template <typename PolyLine> bool ZEGeoPolygon2DOf<PolyLine>::IsInside(const ZEGeoPolygon2DList& other) const
{
    return HoldsPolygon(*this, other);
}

template <typename PolyLine> bool ZEGeoPolygon2DOf<PolyLine>::IsInside(const ZEGeoPolygon2DArray& other) const
{
    return HoldsPolygon(*this, other);
}

template <typename PolyLine>
bool ZEGeoPolygon2DOf<PolyLine>::IsIntersecting(const ZEGeoBoundingBox2D& box) const
{
    // As in the three methods below, the other shape does the work. *this is typed as the base
    // template here, while ZEGeoSegment2D, for one, takes the two concrete polygon classes.
    return box.IsIntersecting(ZEGeoOutline::AsPolygon(*this));
}

template <typename PolyLine> bool ZEGeoPolygon2DOf<PolyLine>::IsIntersecting(const ZEGeoLine2D& line) const
{
    return line.IsIntersecting(ZEGeoOutline::AsPolygon(*this));
}

template <typename PolyLine>
bool ZEGeoPolygon2DOf<PolyLine>::IsIntersecting(const ZEGeoHalfLine2D& halfLine) const
{
    return halfLine.IsIntersecting(ZEGeoOutline::AsPolygon(*this));
}

template <typename PolyLine>
bool ZEGeoPolygon2DOf<PolyLine>::IsIntersecting(const ZEGeoSegment2D& segment) const
{
    return segment.IsIntersecting(ZEGeoOutline::AsPolygon(*this));
}

template <typename PolyLine>
bool ZEGeoPolygon2DOf<PolyLine>::IsIntersecting(const ZEGeoPolygon2DList& other) const
{
    return OutlineMeets(*this, other);
}

template <typename PolyLine>
bool ZEGeoPolygon2DOf<PolyLine>::IsIntersecting(const ZEGeoPolygon2DArray& other) const
{
    return OutlineMeets(*this, other);
}

template <typename PolyLine>
bool ZEGeoPolygon2DOf<PolyLine>::IsIntersecting(const ZEGeoPolyLine2DList& polyline) const
{
    return MeetsPolyLine(*this, polyline);
}

template <typename PolyLine>
bool ZEGeoPolygon2DOf<PolyLine>::IsIntersecting(const ZEGeoPolyLine2DArray& polyline) const
{
    return MeetsPolyLine(*this, polyline);
}

template <typename PolyLine>
float ZEGeoPolygon2DOf<PolyLine>::GetApproximativeDistanceToBoundary(const ZEGeoPoint2D& p,
                                                                     float verticalFactor) const
{
    // The largest float below 2^127: what an empty polygon answers, and the start of the search.
    constexpr float kFar = 1.7014117e38f;
    // Larger than kFar, so an edge that wasn't measured can't win against best.
    constexpr float kUnmeasured = 3.4028235e38f;
    const unsigned int n = Size();
    if (n == 0)
        return kFar;
    const auto scaled = [verticalFactor](const ZEGeoPoint2D& q) {
        return ZEGeoPoint2D(q.x, q.y * verticalFactor);
    };
    // From here on lengths have y stretched by verticalFactor, and so has the result.
    const ZEGeoPoint2D from = scaled(p);
    float best = kFar;
    for (unsigned int i = 0; i < n; ++i) {
        // The sum of the x and y gaps to a corner is an upper bound for the distance; the smallest
        // one narrows the edge tests below.
        const float oneNorm = (from - scaled(Get(i))).OneNorm();
        if (oneNorm < best)
            best = oneNorm;
    }
    ZEGeoPoint2D a = scaled(Get(n - 1));
    for (unsigned int i = 0; i < n; ++i) {
        const ZEGeoPoint2D b = scaled(Get(i));
        const ZEGeoVector2D e = b - a;
        // Flat edges are measured straight up or down, steep ones sideways, which overstates the
        // distance by up to about 1.41 times at 45 degrees. The divisor can't be zero: a flat edge
        // has e.x != 0, and the strict range test on y lets no edge with e.y == 0 through.
        const bool horizontal = std::fabs(e.x) > std::fabs(e.y) || (e.x == e.y && e.y < 0.0f);
        const float x0 = a.x < b.x ? a.x : b.x, x1 = a.x < b.x ? b.x : a.x;
        const float y0 = a.y < b.y ? a.y : b.y, y1 = a.y < b.y ? b.y : a.y;
        float d = kUnmeasured;
        if (horizontal) {
            // Measured only between the ends and within best of the edge's box, as a larger gap
            // couldn't lower best. For the edge (0, 0) to (10, 0), p (5, 3) and a factor of 1, the
            // corners give 5 + 3 = 8 and the edge then 3.
            if (x0 < from.x && from.x < x1 && y0 - best < from.y && from.y < y1 + best)
                d = std::fabs(from.y - (a.y + (from.x - a.x) / e.x * e.y));
        } else if (y0 < from.y && from.y < y1 && x0 - best < from.x && from.x < x1 + best) {
            d = std::fabs(from.x - (a.x + (from.y - a.y) / e.y * e.x));
        }
        if (d < best)
            best = d;
        a = b;
    }
    return best;
}

// The bodies are in a source file, so other files can link to them only through these
// instantiations. A member added here needs its own entry.
#define ZE_POLYGON_INSIDE_FOR(PolyLine)                                                                      \
    template bool ZEGeoPolygon2DOf<PolyLine>::IsInside(const ZEGeoPoint2D&) const;                           \
    template bool ZEGeoPolygon2DOf<PolyLine>::IsInside(const ZEGeoSegment2D&) const;                         \
    template bool ZEGeoPolygon2DOf<PolyLine>::IsInside(const ZEGeoPolygon2DList&) const;                     \
    template bool ZEGeoPolygon2DOf<PolyLine>::IsInside(const ZEGeoPolygon2DArray&) const;                    \
    template bool ZEGeoPolygon2DOf<PolyLine>::IsIntersecting(const ZEGeoBoundingBox2D&) const;               \
    template bool ZEGeoPolygon2DOf<PolyLine>::IsIntersecting(const ZEGeoLine2D&) const;                      \
    template bool ZEGeoPolygon2DOf<PolyLine>::IsIntersecting(const ZEGeoHalfLine2D&) const;                  \
    template bool ZEGeoPolygon2DOf<PolyLine>::IsIntersecting(const ZEGeoSegment2D&) const;                   \
    template bool ZEGeoPolygon2DOf<PolyLine>::IsIntersecting(const ZEGeoPolygon2DList&) const;               \
    template bool ZEGeoPolygon2DOf<PolyLine>::IsIntersecting(const ZEGeoPolygon2DArray&) const;              \
    template bool ZEGeoPolygon2DOf<PolyLine>::IsIntersecting(const ZEGeoPolyLine2DList&) const;              \
    template bool ZEGeoPolygon2DOf<PolyLine>::IsIntersecting(const ZEGeoPolyLine2DArray&) const;             \
    template float ZEGeoPolygon2DOf<PolyLine>::GetApproximativeDistanceToBoundary(const ZEGeoPoint2D&,       \
                                                                                  float) const;

ZE_POLYGON_INSIDE_FOR(ZEGeoPolyLine2DList)
ZE_POLYGON_INSIDE_FOR(ZEGeoPolyLine2DArray)

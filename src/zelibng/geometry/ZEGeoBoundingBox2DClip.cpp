// Clipping to the box: lines and segments for the drawing of every map line, polylines into the pieces
// that visit the box, and polygons into one polygon that may run along the box's edges.
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"

#include "zelibng/geometry/ZEGeoIntersection2D.h"
#include "zelibng/geometry/ZEGeoOutline.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace {

// Marks an open end of the parameter range. It is kept as a double because multiplying it by a
// coordinate difference would overflow a float.
constexpr double kLargestFloat = std::numeric_limits<float>::max();

// The point at parameter t, computed in double and rounded to float just once, at the end.
ZEGeoPoint2D Along(const ZEGeoPoint2D& a, double dx, double dy, double t)
{
    return {static_cast<float>(double(a.x) + t * dx), static_cast<float>(double(a.y) + t * dy)};
}

}   // namespace

ZEGeoIntersection2D ZEGeoBoundingBox2D::Clip(const ZEGeoSegment2D& segment) const
{
    // The rejection is also what keeps an empty box, whose corners mean nothing, away from MyClip.
    if (IsTriviallyRejected(segment))
        return {};
    return MyClip(segment, 0.0, 1.0);
}

ZEGeoIntersection2D ZEGeoBoundingBox2D::Clip(const ZEGeoHalfLine2D& halfLine) const
{
    if (IsTriviallyRejected(halfLine))
        return {};
    return MyClip(halfLine, 0.0, kLargestFloat);
}

ZEGeoIntersection2D ZEGeoBoundingBox2D::Clip(const ZEGeoLine2D& line) const
{
    if (IsTriviallyRejected(line))
        return {};
    return MyClip(line, -kLargestFloat, kLargestFloat);
}

// The rejection test has run: a vertical or horizontal shape is known to lie within the box across.
ZEGeoIntersection2D ZEGeoBoundingBox2D::MyClip(const ZEGeoLine2D& line, double tMin, double tMax) const
{
    const ZEGeoPoint2D& a = line.p0;
    const ZEGeoPoint2D& b = line.p1;
    const double dx = double(b.x) - double(a.x);
    const double dy = double(b.y) - double(a.y);
    // On one axis: where the clipped piece starts and ends, given the direction along that axis.
    const auto clampStart = [tMin](float v, double d, float low, float high) {
        // A negative tMin means that the shape has no start, so the piece begins at the side it
        // comes from: low when it runs upwards, high when it runs downwards. Otherwise the start
        // is merely clamped to the box. The end works the same way, with tMax above 1 meaning no
        // end.
        if ((tMin < 0 && d > 0) || v < low)
            return low;
        if ((tMin < 0 && d < 0) || v > high)
            return high;
        return v;
    };
    const auto clampEnd = [tMax](float v, double d, float low, float high) {
        if ((tMax > 1 && d < 0) || v < low)
            return low;
        if ((tMax > 1 && d > 0) || v > high)
            return high;
        return v;
    };
    // Parallel shapes are handled apart because narrow divides by the difference. In a box from 0
    // to 3, a vertical segment from y = -1 to 5 becomes 0 to 3. Only whether tMin is below 0 and
    // tMax above 1 counts on this path, which fits the ranges that the Clip overloads pass.
    if (dx == 0) {
        return ZEGeoIntersection2D(ZEGeoSegment2D({a.x, clampStart(a.y, dy, mMin.y, mMax.y)},
                                                  {b.x, clampEnd(b.y, dy, mMin.y, mMax.y)}));
    }
    if (dy == 0) {
        return ZEGeoIntersection2D(ZEGeoSegment2D({clampStart(a.x, dx, mMin.x, mMax.x), a.y},
                                                  {clampEnd(b.x, dx, mMin.x, mMax.x), b.y}));
    }
    double t0 = tMin;
    double t1 = tMax;
    // Cuts the range [t0, t1] down to the part between the two sides of one axis, and answers
    // false once nothing is left. In a box from 0 to 4, the segment (-2, 1) to (6, 5) has x enter
    // at 0.25 and leave at 0.75, and y enter at -0.25 and leave at 0.75, so the piece runs from
    // (0, 2) to (4, 4). Equal limits pass: touching a corner gives a segment of zero length.
    const auto narrow = [&t0, &t1](double origin, double d, float low, float high) {
        const double enter = ((d > 0 ? low : high) - origin) / d;
        const double leave = ((d > 0 ? high : low) - origin) / d;
        if (enter > t0)
            t0 = enter;
        if (leave < t1)
            t1 = leave;
        return t0 <= t1;
    };
    if (!narrow(a.x, dx, mMin.x, mMax.x) || !narrow(a.y, dy, mMin.y, mMax.y))
        return {};
    return ZEGeoIntersection2D(ZEGeoSegment2D(Along(a, dx, dy, t0), Along(a, dx, dy, t1)));
}

namespace {

// Walks the polyline with one open piece. Between steps, piece holds a polyline exactly when p is
// inside the box: it is opened by an inside first point or by an entry, and handed to the result
// on leaving. The result is never null, just empty when nothing touches the box.
template <typename PolyLine>
std::unique_ptr<ZEListAutoDelete<ZEGeoPolyLine2DList*>> ClipPieces(const ZEGeoBoundingBox2D& box,
                                                                   const PolyLine& polyline)
{
    auto result = std::make_unique<ZEListAutoDelete<ZEGeoPolyLine2DList*>>();
    const unsigned int n = polyline.Size();
    if (n == 0)
        return result;
    ZEGeoPoint2D p = polyline.Get(0);
    bool pOutside = !box.IsInside(p);
    std::unique_ptr<ZEGeoPolyLine2DList> piece;
    if (!pOutside)
        piece = std::make_unique<ZEGeoPolyLine2DList>(p);
    // In a box from 0 to 4, the points (-1, 1), (2, 1), (5, 1), (5, 3), (2, 3) give two pieces:
    // (0, 1), (2, 1), (4, 1), closed on leaving, and (4, 3), (2, 3), still open when the loop
    // ends.
    for (unsigned int i = 1; i < n; ++i) {
        const ZEGeoPoint2D q = polyline.Get(i);
        const bool qOutside = !box.IsInside(q);
        const ZEGeoIntersection2D clipped = box.Clip(ZEGeoSegment2D(p, q));
        if (clipped.GetType() == ZEintersectionKind::Segment) {
            const ZEGeoSegment2D& s = clipped.GetSegment();
            if (pOutside)
                piece = std::make_unique<ZEGeoPolyLine2DList>(s.p0);
            // Skips repeated points and mere touches, so a polyline that only grazes a corner
            // yields a piece of one point.
            if (!(s.p1 == s.p0))
                piece->AddLast(s.p1);
            if (qOutside)
                result->InsertLast(piece.release());
        }
        p = q;
        pOutside = qOutside;
    }
    // A polyline that ends inside never reaches the hand-over in the loop, so its last piece is
    // added here. This also covers a polyline of one inside point.
    if (!pOutside && piece && piece->Size() > 0)
        result->InsertLast(piece.release());
    return result;
}

// Index k names the segment from point k to point k + 1. Writing the bound as k + 1 < n avoids the
// unsigned wrap of n - 1 for an empty outline.
template <typename Outline>
ZEList<std::uint32_t> TouchingSegments(const ZEGeoBoundingBox2D& box, const Outline& outline)
{
    ZEList<std::uint32_t> indexes;
    const unsigned int n = outline.Size();
    for (unsigned int k = 0; k + 1 < n; ++k) {
        if (box.IsIntersecting(ZEGeoSegment2D(outline.Get(k), outline.Get(k + 1))))
            indexes.InsertLast(k);
    }
    if constexpr (ZEGeoOutline::kIsClosed<Outline>) {
        // The closing edge takes the index of its starting point, n - 1. A polygon of one point
        // has no edge, so nothing is listed for it.
        if (n >= 2 && box.IsIntersecting(ZEGeoSegment2D(outline.Get(n - 1), outline.Get(0))))
            indexes.InsertLast(n - 1);
    }
    return indexes;
}

// The Liang-Barsky walk over the polygon's edges, then the clean-up of the corners that runs along the
// box's edges leave behind.
template <typename Polygon>
void ClipPolygon(const ZEGeoBoundingBox2D& box, const Polygon& polygon, ZEGeoPolygon2DList& output)
{
    // Runs before the polygon is read, so the output must not be the polygon being clipped.
    output.Delete();
    const unsigned int n = polygon.Size();
    if (n == 0)
        return;
    const float xMin = box.GetMin().x, xMax = box.GetMax().x;
    const float yMin = box.GetMin().y, yMax = box.GetMax().y;
    // Single precision throughout, intermediates too: only the line clip above works in double.
    constexpr float kLargest = std::numeric_limits<float>::max();
    std::vector<ZEGeoPoint2D> points;
    const auto add = [&points](float x, float y) { points.emplace_back(x, y); };
    // Starting from the last vertex makes the closing edge the first one walked.
    ZEGeoPoint2D prev = polygon.Get(n - 1);
    for (unsigned int i = 0; i < n; ++i) {
        const ZEGeoPoint2D cur = polygon.Get(i);
        const float px = prev.x, py = prev.y;
        const float dx = cur.x - px;
        const float dy = cur.y - py;
        // An edge without extent on an axis has no direction there. If it lies beyond the maximum
        // it counts as rising, so that xOut or yOut names the side it is on; the corner added
        // further down depends on that.
        const bool rightward = dx > 0 || (dx == 0 && px > xMax);
        const bool downward = dy > 0 || (dy == 0 && py > yMax);
        const float xIn = rightward ? xMin : xMax, xOut = rightward ? xMax : xMin;
        const float yIn = downward ? yMin : yMax, yOut = downward ? yMax : yMin;
        const float tOutX = dx != 0 ? (xOut - px) / dx : (px < xMin || px > xMax ? -kLargest : kLargest);
        const float tOutY = dy != 0 ? (yOut - py) / dy : (py < yMin || py > yMax ? -kLargest : kLargest);
        // tOut1 and tOut2 are the earlier and the later exit. An edge whose later exit is not
        // above 0 starts past both exit sides and adds nothing.
        const float tOut1 = tOutY <= tOutX ? tOutY : tOutX;
        const float tOut2 = tOutY <= tOutX ? tOutX : tOutY;
        if (tOut2 > 0) {
            const float tInX = dx != 0 ? (xIn - px) / dx : -kLargest;
            const float tInY = dy != 0 ? (yIn - py) / dy : -kLargest;
            const float tIn2 = tInY <= tInX ? tInX : tInY;
            // The edge is inside from the last entry to the first exit. In a box from 0 to 4, the
            // edge (-2, 1) to (6, 3) has tIn2 = 0.25 and tOut1 = 0.75, and adds (0, 1.5) and (4,
            // 2.5). The coordinate on the crossed side is copied from the box, not computed,
            // because the border codes below compare exactly.
            if (tIn2 <= tOut1 && tOut1 > 0 && tIn2 <= 1) {
                if (tIn2 > 0) {
                    if (tInX <= tInY)
                        add(px + tInY * dx, yIn);
                    else
                        add(xIn, py + tInX * dy);
                }
                if (tOut1 >= 1)
                    points.push_back(cur);
                else if (tOutY <= tOutX)
                    add(px + tOutY * dx, yOut);
                else
                    add(xOut, py + tOutX * dy);
            }
            // The edge passes the box by and turns round one of its corners, which keeps the
            // outline attached. In a box from 0 to 4, the edge (-4, 2) to (4, 10) leaves in y at
            // 0.25 before it enters in x at 0.5, so (0, 4) is added. Its later exit is at 1, so
            // the next test adds (4, 4) too.
            if (tOut1 < tIn2 && 0 < tOut1 && tOut1 <= 1) {
                if (tInY <= tInX)
                    add(xIn, yOut);
                else
                    add(xOut, yIn);
            }
            if (tOut2 <= 1)
                add(xOut, yOut);
        }
        prev = cur;
    }
    if (points.size() <= 2)
        return;

    const float fxMin = box.GetMin().x, fxMax = box.GetMax().x;
    const float fyMin = box.GetMin().y, fyMax = box.GetMax().y;
    std::vector<std::uint8_t> borders;
    for (const ZEGeoPoint2D& p : points) {
        std::uint8_t code = 0;
        if (p.x == fxMin)
            code |= ZEGeoBoundingBox2D::kBorderMinX;
        else if (p.x == fxMax)
            code |= ZEGeoBoundingBox2D::kBorderMaxX;
        const bool onVertical = code != 0;
        if (p.y == fyMin)
            code |= ZEGeoBoundingBox2D::kBorderMinY;
        else if (p.y == fyMax)
            code |= ZEGeoBoundingBox2D::kBorderMaxY;
        // The corner bit is masked out by kEdges when borders are compared; otherwise two opposite
        // corners would seem to share an edge.
        if (onVertical && (p.y == fyMin || p.y == fyMax))
            code |= ZEGeoBoundingBox2D::kBorderCorner;
        borders.push_back(code);
    }
    constexpr std::uint8_t kEdges = 15;
    const auto share = [](std::uint8_t u, std::uint8_t v) { return (u & v & kEdges) != 0; };
    std::size_t i = 0;
    while (i < points.size()) {
        const std::size_t count = points.size();
        const std::uint8_t p = borders[(i + count - 1) % count];
        const std::uint8_t c = borders[i];
        const std::uint8_t j = borders[(i + 1) % count];
        // A corner goes when the next point has the same code, or when it and both neighbours
        // share a border. In a box from 0 to 4, the run (0, 0), (4, 0), (2, 0) has codes 25, 19
        // and 1, all with the minimum y bit, so the detour to (4, 0) is dropped.
        const bool redundant = (c & ZEGeoBoundingBox2D::kBorderCorner) != 0 &&
                               (c == j || (share(p, c) && share(c, j) && share(p, j)));
        if (!redundant) {
            ++i;
            continue;
        }
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
        borders.erase(borders.begin() + static_cast<std::ptrdiff_t>(i));
        if (points.size() < 3)
            return;
        // A removal gives the points around it new neighbours, so the scan starts over; it ends
        // because each removal shortens the list. Both vectors must be erased together to keep
        // codes and points aligned.
        i = 0;
    }
    for (const ZEGeoPoint2D& p : points)
        output.AddLast(p);
}

}   // namespace

std::unique_ptr<ZEListAutoDelete<ZEGeoPolyLine2DList*>>
ZEGeoBoundingBox2D::Clip(const ZEGeoPolyLine2DList& polyline) const
{
    return ClipPieces(*this, polyline);
}

std::unique_ptr<ZEListAutoDelete<ZEGeoPolyLine2DList*>>
ZEGeoBoundingBox2D::Clip(const ZEGeoPolyLine2DArray& polyline) const
{
    return ClipPieces(*this, polyline);
}

ZEList<std::uint32_t> ZEGeoBoundingBox2D::IntersectionIndexList(const ZEGeoPolyLine2DList& polyline) const
{
    return TouchingSegments(*this, polyline);
}

ZEList<std::uint32_t> ZEGeoBoundingBox2D::IntersectionIndexList(const ZEGeoPolyLine2DArray& polyline) const
{
    return TouchingSegments(*this, polyline);
}

// Gives the same list as IntersectionIndexList, since both run TouchingSegments.
ZEList<std::uint32_t> ZEGeoBoundingBox2D::MyIntersectionIndexList(const ZEGeoPolyLine2DList& polyline) const
{
    return TouchingSegments(*this, polyline);
}

ZEList<std::uint32_t> ZEGeoBoundingBox2D::MyIntersectionIndexList(const ZEGeoPolyLine2DArray& polyline) const
{
    return TouchingSegments(*this, polyline);
}

ZEList<std::uint32_t> ZEGeoBoundingBox2D::IntersectionIndexList(const ZEGeoPolygon2DList& polygon) const
{
    return TouchingSegments(*this, polygon);
}

ZEList<std::uint32_t> ZEGeoBoundingBox2D::IntersectionIndexList(const ZEGeoPolygon2DArray& polygon) const
{
    return TouchingSegments(*this, polygon);
}

// The output is replaced, not extended, and gets no points when fewer than three remain. A square
// enclosing the box comes out as the box's four corners, one from each passing edge.
void ZEGeoBoundingBox2D::ClipAttached(const ZEGeoPolygon2DList& polygon, ZEGeoPolygon2DList& output) const
{
    ClipPolygon(*this, polygon, output);
}

void ZEGeoBoundingBox2D::ClipAttached(const ZEGeoPolygon2DArray& polygon, ZEGeoPolygon2DList& output) const
{
    ClipPolygon(*this, polygon, output);
}

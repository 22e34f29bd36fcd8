// Shapes and reference answers for the geometry tests: seeded random polygons with whole-number
// corners, so that every product the library forms is exact, and a plain even-odd test to compare with.
#pragma once

#include "zelibng/geometry/ZEGeoPolygon2DArray.h"
#include "zelibng/geometry/ZEGeoPolygon2DList.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace GeoTest {

using Points = std::vector<ZEGeoPoint2D>;

// Corners go in through AddLast in the given order and the first is not repeated at the end, since
// the polygon supplies its own closing edge. Array and list polygons can both be built this way.
template <typename Polygon> Polygon PolygonOf(const Points& points)
{
    Polygon polygon;
    for (const ZEGeoPoint2D& p : points)
        polygon.AddLast(p);
    return polygon;
}

template <typename Outline> Points PointsOf(const Outline& outline)
{
    Points points;
    for (unsigned int i = 0; i < outline.Size(); ++i)
        points.push_back(outline.Get(i));
    return points;
}

inline bool OnEdge(const ZEGeoPoint2D& p, const ZEGeoPoint2D& a, const ZEGeoPoint2D& b)
{
    // A zero cross product puts p on the endless line through a and b; the range checks then hold
    // it between the two ends. With a (0,0) and b (10,10), both (5,5) and (12,12) give 0, but 12
    // is past 10.
    const double cross =
        (double(b.x) - a.x) * (double(p.y) - a.y) - (double(b.y) - a.y) * (double(p.x) - a.x);
    return cross == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
           std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

inline bool OnOutline(const Points& polygon, const ZEGeoPoint2D& p)
{
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        // The remainder pairs the last corner with the first, so the closing edge is tested too.
        if (OnEdge(p, polygon[i], polygon[(i + 1) % polygon.size()]))
            return true;
    }
    return false;
}

// Closer to the outline than rounding can be trusted: the sampled tests skip such points.
inline bool NearOutline(const Points& polygon, const ZEGeoPoint2D& p, double tolerance = 1e-3)
{
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const ZEGeoPoint2D& a = polygon[i];
        const ZEGeoPoint2D& b = polygon[(i + 1) % polygon.size()];
        const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
        const double length2 = dx * dx + dy * dy;
        // t is the place of the nearest point along the edge, 0 at a and 1 at b. A repeated corner
        // makes an edge of no length, where t = 0 avoids a division by zero.
        double t = length2 == 0 ? 0 : ((double(p.x) - a.x) * dx + (double(p.y) - a.y) * dy) / length2;
        // Without the clamp the distance would be taken to the endless line, not to the edge.
        t = std::clamp(t, 0.0, 1.0);
        const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
        if (ex * ex + ey * ey < tolerance * tolerance)
            return true;
    }
    return false;
}

// Even-odd with half-open edges, the outline counted as inside.
inline bool Inside(const Points& polygon, const ZEGeoPoint2D& p)
{
    if (polygon.empty())
        return false;
    if (OnOutline(polygon, p))
        return true;
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const ZEGeoPoint2D& a = polygon[i];
        const ZEGeoPoint2D& b = polygon[j];
        // Just one end may lie strictly above p. A corner at p's own height is thus counted once:
        // for p.y = 5, an edge from 0 to 5 is passed over and the next, from 5 to 10, counts.
        // Level edges drop out as well, so the division below has a nonzero divisor.
        if ((a.y > p.y) != (b.y > p.y)) {
            const double x = double(a.x) + (double(p.y) - a.y) * (double(b.x) - a.x) / (double(b.y) - a.y);
            if (x > p.x)
                inside = !inside;
        }
    }
    return inside;
}

// A simple polygon: corners at increasing angles round a centre, at random whole-number radii.
inline Points RandomStar(std::mt19937& random, int corners)
{
    std::uniform_real_distribution<double> radius(2.0, 9.0);
    Points points;
    for (int i = 0; i < corners; ++i) {
        const double angle = 2 * 3.14159265358979 * i / corners;
        const double r = radius(random);
        const ZEGeoPoint2D p(static_cast<float>(std::round(10 + r * std::cos(angle))),
                             static_cast<float>(std::round(10 + r * std::sin(angle))));
        // Rounding can bring two neighbouring corners together; the repeat is dropped, so fewer
        // points than asked for may come back.
        if (points.empty() || !(points.back() == p))
            points.push_back(p);
    }
    return points;
}

// Positive when the path o, a, b turns counterclockwise, zero when the three are in line: (0,0),
// (1,0), (0,1) gives 1.
inline double Cross(const ZEGeoPoint2D& o, const ZEGeoPoint2D& a, const ZEGeoPoint2D& b)
{
    return (double(a.x) - o.x) * (double(b.y) - o.y) - (double(a.y) - o.y) * (double(b.x) - o.x);
}

// The convex hull of random whole-number points, without collinear corners.
inline Points RandomConvex(std::mt19937& random, int count)
{
    std::uniform_int_distribution<int> coordinate(0, 20);
    Points points;
    for (int i = 0; i < count; ++i)
        points.emplace_back(static_cast<float>(coordinate(random)), static_cast<float>(coordinate(random)));
    // Both passes below rely on this order: the first builds the lower chain from left to right,
    // the second the upper chain back again.
    std::sort(points.begin(), points.end(), [](const ZEGeoPoint2D& a, const ZEGeoPoint2D& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    Points hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Drops the last corner while it fails to make a strict counterclockwise turn. For (0,0),
        // (1,1), (2,2) the product is 0, so (1,1) goes.
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    // t stops the second pass from removing corners of the finished lower chain. The count must be
    // at least 1, or size() - 1 wraps round.
    for (std::size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0)
            --k;
        hull[k++] = points[i - 1];
    }
    // The second pass ends on the starting point again, so that last entry is cut off.
    hull.resize(k - 1);
    return hull;
}

}   // namespace GeoTest

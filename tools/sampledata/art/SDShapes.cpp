/*
 * Measures how far a point lies from an outline, with the sign telling inside from outside. The
 * functions share no state; the polygon takes its size from the segment distance and its sign from
 * a crossing count. A segment has no inside, so its distance is never negative.
 */
#include "sampledata/art/SDShapes.h"

#include <algorithm>
#include <cmath>

float SDDistanceToRoundedBox(SDPoint p, const SDRect& box, float radius)
{
    const SDPoint centre = box.Centre();
    // In a box of 20 by 10 with radius 2, a point 12 right of the centre has qx = 12 - 8 = 4 and
    // qy = 0 - 3 = -3, so the result is 4 + 0 - 2 = 2.
    const float qx = std::fabs(p.x - centre.x) - (box.Width() * 0.5f - radius);
    const float qy = std::fabs(p.y - centre.y) - (box.Height() * 0.5f - radius);
    const float outside = SDLength(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float SDDistanceToCircle(SDPoint p, SDPoint centre, float radius)
{
    return SDLength(p.x - centre.x, p.y - centre.y) - radius;
}

float SDDistanceToEllipse(SDPoint p, SDPoint centre, float radiusX, float radiusY)
{
    // Scaled to the unit circle and back by the smaller radius: exact enough for the soft edge.
    const float dx = (p.x - centre.x) / radiusX;
    const float dy = (p.y - centre.y) / radiusY;
    return (SDLength(dx, dy) - 1.0f) * std::min(radiusX, radiusY);
}

float SDDistanceToSegment(SDPoint p, SDPoint a, SDPoint b)
{
    const float abx = b.x - a.x;
    const float aby = b.y - a.y;
    const float lengthSquared = abx * abx + aby * aby;
    // When both ends coincide, t stays 0 and the result is the distance to a.
    float t = 0;
    if (lengthSquared > 0)
        t = std::clamp(((p.x - a.x) * abx + (p.y - a.y) * aby) / lengthSquared, 0.0f, 1.0f);
    return SDLength(p.x - (a.x + abx * t), p.y - (a.y + aby * t));
}

float SDDistanceToPolygon(SDPoint p, const std::vector<SDPoint>& corners)
{
    // Without an area there is nothing to cover, and so large a distance gives zero coverage.
    if (corners.size() < 3)
        return 1e9f;
    float nearest = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const SDPoint& a = corners[i];
        const SDPoint& b = corners[j];
        nearest = std::min(nearest, SDDistanceToSegment(p, a, b));
        // Crossing count along a ray to the right decides inside from outside.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside ? -nearest : nearest;
}

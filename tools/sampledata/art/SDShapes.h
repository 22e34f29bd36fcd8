// Signed distances from a point to the outlines the art is drawn with: negative inside, positive
// outside, in pixels. The canvas turns a distance into coverage, which gives every edge the same soft
// anti-aliasing whatever the shape.
#pragma once

#include <vector>

struct SDPoint
{
    float x = 0;
    float y = 0;
};

// A box in pixels, from its top-left corner (x0, y0) to its bottom-right corner (x1, y1).
struct SDRect
{
    float x0 = 0;
    float y0 = 0;
    float x1 = 0;
    float y1 = 0;

    float Width() const { return x1 - x0; }
    float Height() const { return y1 - y0; }
    SDPoint Centre() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
    SDRect Inset(float by) const { return {x0 + by, y0 + by, x1 - by, y1 - by}; }
    SDRect Moved(float dx, float dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
};

// The length of the vector (x, y); the library's hypot guards against overflow that pixels never reach,
// and costs several times more.
inline float SDLength(float x, float y)
{
    return __builtin_sqrtf(x * x + y * y);
}

float SDDistanceToRoundedBox(SDPoint p, const SDRect& box, float radius);
float SDDistanceToCircle(SDPoint p, SDPoint centre, float radius);
float SDDistanceToEllipse(SDPoint p, SDPoint centre, float radiusX, float radiusY);
// To the segment's centre line; subtract half the stroke width for a stroke.
float SDDistanceToSegment(SDPoint p, SDPoint a, SDPoint b);
// Any simple polygon, either winding.
float SDDistanceToPolygon(SDPoint p, const std::vector<SDPoint>& corners);

// How much of the pixel a shape at that distance covers: a one-pixel ramp across the edge.
inline float SDCoverage(float distance)
{
    const float c = 0.5f - distance;
    return c <= 0 ? 0.0f : (c >= 1 ? 1.0f : c);
}

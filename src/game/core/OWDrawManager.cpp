/*
 * Draws simple shapes on a surface: lines, dotted lines, circles, boxes, translucent polygons and
 * gauges. SetView has to come first, since the view box, zoom and surfaces it stores steer the
 * drawing that follows. Lines and boxes given in map coordinates are clipped against the view box
 * there, then shifted and scaled by ToSurface and handed to the engine's draw manager. Circles and
 * ellipses instead write pixels straight into a viewport and test them one by one.
 * DrawPolyLineNoClip and DisplayGauge expect surface coordinates.
 */
#include "game/core/OWDrawManager.h"

#include "zelibng/base/ZENarrow.h"
#include "zelibng/geometry/ZEGeoIntersection2D.h"
#include "zelibng/geometry/ZEGeoPolyLine2DList.h"
#include "zelibng/geometry/ZEGeoPolygon2DList.h"
#include "zelibng/geometry/ZEGeoSegment2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEDrawViewport.h"

#include <cmath>
#include <cstdio>

// Points to the newest instance: the constructor overwrites it unconditionally.
OWDrawManager* OWDrawManager::mpDrawManager = nullptr;

namespace {

// The map is seen from 35 degrees above: a circle on the ground is this much flatter than wide.
constexpr float kForeshortening = static_cast<float>(0.573576436351046);

constexpr int kBitDepth15 = 15;
constexpr int kBitDepth16 = 16;

constexpr float kGaugeWidth = 64.0f;
constexpr float kGaugeHeight = 14.0f;
constexpr float kGaugeTextOffset = 24.0f;
// Half a percent, added before scaling to 100: a ratio of 0.278 becomes 28.3 instead of 27.8, so
// dropping the fraction gives the nearest whole percent.
constexpr float kPercentRounding = 0.005f;

}   // namespace

OWDrawManager::OWDrawManager(ZEDrawManager* drawManager) : mpEngineDrawManager(drawManager)
{
    mpDrawManager = this;
}

OWDrawManager::~OWDrawManager()
{
    // If a newer instance has taken over the pointer, destroying the older one must leave it
    // alone.
    if (mpDrawManager == this)
        mpDrawManager = nullptr;
}

void OWDrawManager::SetView(const ZEGeoBoundingBox2D& viewBox, float zoom, uint32_t surface,
                            uint32_t backgroundSurface)
{
    mViewBox = viewBox;
    mfZoom = zoom;
    mulSurface = surface;
    mulBackgroundSurface = backgroundSurface;
}

// With the view's minimum at (100, 50) and zoom 2, the map point (130, 60) lands on (60, 20).
// Nothing is clipped here, so a point left of or above the view comes out negative.
ZEGeoPoint2D OWDrawManager::ToSurface(const ZEGeoPoint2D& point) const
{
    const ZEGeoPoint2D& origin = mViewBox.GetMin();
    if (mfZoom == 1.0f)
        return {point.x - origin.x, point.y - origin.y};
    return {(point.x - origin.x) * mfZoom, (point.y - origin.y) * mfZoom};
}

// Takes 0xRRGGBB and keeps the top bits of each channel: 5-5-5 at depth 15, 5-6-5 at depth 16. For
// example 0xFF8040 packs to 0x7E08 and 0xFC08 respectively. Any other depth yields 0.
uint16_t OWDrawManager::GetPackedColor(uint32_t rgb) const
{
    switch (mpEngineDrawManager->GetBitDepth()) {
    case kBitDepth15:
        return static_cast<uint16_t>(((rgb & 0xF80000) >> 9) | ((rgb & 0xF800) >> 6) | ((rgb & 0xFC) >> 3));
    case kBitDepth16:
        return static_cast<uint16_t>(((rgb & 0xF80000) >> 8) | ((rgb & 0xFC00) >> 5) | ((rgb & 0xFC) >> 3));
    default: return 0;
    }
}

bool OWDrawManager::CheckPointForDrawing(int16_t x, int16_t y, uint16_t width, uint16_t height)
{
    // The 16-bit operands are promoted to int, so a negative coordinate stays negative beside the
    // unsigned size. The far edge is excluded: width 640 admits x up to 639.
    return x >= 0 && x < width && y >= 0 && y < height;
}

// Mirrors one offset of the first quadrant into all four. On an axis two of the points coincide
// and are merely written twice in the same colour.
void OWDrawManager::DrawEllipsePoints(const ZEDrawViewport& viewport, const ZEGeoPoint2D& centre, int16_t x,
                                      int16_t y, uint16_t colour)
{
    const float dx = static_cast<float>(x);
    const float dy = static_cast<float>(y);
    const ZEGeoPoint2D points[] = {
        {centre.x + dx, centre.y + dy},
        {centre.x + dx, centre.y - dy},
        {centre.x - dx, centre.y + dy},
        {centre.x - dx, centre.y - dy},
    };
    for (const ZEGeoPoint2D& point : points) {
        const auto px = ZENarrow<int16_t>(point.x);
        const auto py = ZENarrow<int16_t>(point.y);
        // The viewport write does no clipping of its own here, so this test on the already
        // narrowed coordinates is what lets a circle hang over the edge.
        if (CheckPointForDrawing(px, py, viewport.muwWidth, viewport.muwHeight))
            *viewport[ZEGeoPoint2D(px, py)] = colour;
    }
}

void OWDrawManager::DrawCircle(const ZEDrawViewport& viewport, const ZEGeoPoint2D& centre, uint16_t radius,
                               uint16_t colour) const
{
    DrawConic(viewport, centre, radius, colour, Shape::Circle);
}

void OWDrawManager::DrawEllipse(const ZEDrawViewport& viewport, const ZEGeoPoint2D& centre, uint16_t radius,
                                uint16_t colour) const
{
    DrawConic(viewport, centre, radius, colour, Shape::Ellipse);
}

// The midpoint algorithm over the first quadrant, mirrored into the other three. Single precision
// throughout, so that the plotted points are those of the float arithmetic.
void OWDrawManager::DrawConic(const ZEDrawViewport& viewport, const ZEGeoPoint2D& centre, uint16_t radius,
                              uint16_t colour, Shape shape) const
{
    const ZEGeoPoint2D middle = ToSurface(centre);
    uint16_t scaledRadius = radius;
    if (mfZoom != 1.0f)
        scaledRadius = ZENarrow<uint16_t>(static_cast<float>(radius) * mfZoom);

    const float rx = static_cast<float>(scaledRadius);
    // Only the vertical radius shrinks: a scaled radius of 100 gives an ellipse about 57 high on
    // either side of its centre.
    const float ry = shape == Shape::Ellipse ? rx * kForeshortening : rx;
    int16_t y = ZENarrow<int16_t>(ry);
    int16_t x = 0;
    const float a2 = rx * rx;
    const float b2 = ry * ry;
    // The topmost and bottommost points. With radius 0 neither loop below runs, and this leaves a
    // single dot.
    DrawEllipsePoints(viewport, middle, 0, y, colour);

    const auto fx = [&x] { return static_cast<float>(x); };
    const auto fy = [&y] { return static_cast<float>(y); };
    // The flat part of the arc, where x advances at every step. This is the loop's own condition
    // at x = 0; a circle of radius 1 fails it and goes directly to the steep part.
    if ((fy() - 0.5f) * a2 > b2) {
        // The sign of p tells whether the midpoint between the two candidate pixels lies inside
        // the curve. For a circle of radius 10 it runs -875, -575, -75, 625: y stays 10 up to x =
        // 3, then drops to 9 at x = 4.
        float p = b2 - a2 * ry + a2 * 0.25f;
        do {
            if (p < 0.0f) {
                p += (2.0f * fx() + 3.0f) * b2;
            } else {
                p += (2.0f * fx() + 3.0f) * b2 + (2.0f - 2.0f * fy()) * a2;
                --y;
            }
            ++x;
            DrawEllipsePoints(viewport, middle, x, y, colour);
        } while ((fy() - 0.5f) * a2 > (fx() + 1.0f) * b2);
    }

    // The steep part: y now falls at every step and p is set up afresh for the midpoint half a
    // pixel right and one down. A negative p means that midpoint is inside, so x moves outwards
    // too. The loop ends on the horizontal axis.
    float p = b2 * (fx() + 0.5f) * (fx() + 0.5f) + a2 * (fy() - 1.0f) * (fy() - 1.0f) - a2 * b2;
    while (y > 0) {
        if (p < 0.0f) {
            p += (2.0f * fx() + 2.0f) * b2 + (3.0f - 2.0f * fy()) * a2;
            ++x;
        } else {
            p += (3.0f - 2.0f * fy()) * a2;
        }
        --y;
        DrawEllipsePoints(viewport, middle, x, y, colour);
    }
}

void OWDrawManager::DrawSegment(const ZEGeoSegment2D& segment, uint16_t colour) const
{
    // Clipping happens in map coordinates, so it must precede ToSurface.
    const ZEGeoIntersection2D clipped = mViewBox.Clip(segment);
    if (clipped.GetType() != ZEintersectionKind::Segment)
        return;
    const ZEGeoSegment2D& inside = clipped.GetSegment();
    mpEngineDrawManager->DrawLine(mulSurface, ToSurface(inside.p0), ToSurface(inside.p1), colour);
}

void OWDrawManager::DrawPolyLine(const ZEGeoPolyLine2DList& polyline, uint16_t colour) const
{
    // A single point has no segment to draw. Segments are clipped separately, so a polyline that
    // leaves the view and returns keeps its visible stretches.
    if (polyline.Size() < 2)
        return;
    for (unsigned int i = 0; i + 1 < polyline.Size(); ++i)
        DrawSegment(polyline.GetSegment(i), colour);
}

void OWDrawManager::DrawPolyLineNoClip(const ZEGeoPolyLine2DList& polyline, uint16_t colour) const
{
    if (polyline.Size() < 2)
        return;
    // The points bypass ToSurface as well as the clipping, so view origin and zoom have no effect
    // on them.
    for (unsigned int i = 0; i + 1 < polyline.Size(); ++i)
        mpEngineDrawManager->DrawLine(mulSurface, polyline.Get(i), polyline.Get(i + 1), colour);
}

void OWDrawManager::DrawAlphaConstantPolygon(const ZEGeoPolygon2DList& polygon, uint32_t rgb, uint32_t alpha,
                                             bool unused) const
{
    static_cast<void>(unused);
    ZEGeoPolygon2DList clipped;
    mViewBox.ClipAttached(polygon, clipped);
    if (clipped.Size() < 3)
        return;

    // The fill walks the edges from the last point round, so the closing edge is drawn too.
    ZEList<ZEGeoPoint2D> points;
    points.InsertLast(clipped.Get(clipped.Size() - 1));
    for (unsigned int i = 0; i < clipped.Size(); ++i)
        points.InsertLast(clipped.Get(i));
    const ZEGeoPoint2D& origin = mViewBox.GetMin();
    // Unlike the other shapes, the points go over in map coordinates, with the origin and zoom
    // beside them. The zoom is doubled to pass as an integer: 0.5 becomes 1 and 1 becomes 2.
    mpEngineDrawManager->FillAlphaConstantPolygon(
        mulBackgroundSurface, mulSurface, points, ZENarrow<uint32_t>(mfZoom * 2.0f),
        ZENarrow<uint32_t>(origin.x), ZENarrow<uint32_t>(origin.y), rgb, alpha);
}

// On entry phase is the distance from the start to the first dot; on return it is the same for the
// next line, so dots stay evenly spaced round corners. The step must be positive, as it divides
// the length.
void OWDrawManager::DrawDottedLine(const ZEGeoPoint2D& from, const ZEGeoPoint2D& to, float& phase, float step,
                                   float halfSize, uint16_t colour) const
{
    const ZEGeoVector2D line = to - from;
    const float length = line.Norm();
    // The line ends before its first dot: with phase 6 and length 4 nothing is drawn and 2 is
    // carried on.
    if (phase > length) {
        if (length != 0.0f)
            phase -= length;
        return;
    }
    // A line of no length has no direction: its one dot stands on the point.
    const ZEGeoVector2D unit = length != 0.0f ? line / length : ZEGeoVector2D(0.0f, 0.0f);
    const auto count = ZENarrow<int32_t>((length - phase) / step);
    const float firstDot = phase;
    // With length 24, step 10 and phase 0 the dots stand at 0, 10 and 20, and phase becomes 30 -
    // 24 = 6: the remaining 4 plus 6 make one step.
    phase = static_cast<float>(count + 1) * step - (length - phase);

    for (int32_t i = 0; i <= count; ++i) {
        const ZEGeoPoint2D dot = from + unit * (firstDot + static_cast<float>(i) * step);
        FillClipped(
            ZEGeoBoundingBox2D(dot.x - halfSize, dot.y - halfSize, dot.x + halfSize, dot.y + halfSize),
            colour);
    }
}

void OWDrawManager::DisplayGauge(const ZEGeoPoint2D& position, float ratio, uint16_t backColour,
                                 uint16_t barColour) const
{
    const ZEGeoVector2D viewSize = mViewBox.GetMax() - mViewBox.GetMin();
    // The view's extent in surface units, starting at zero because position is not a map point.
    // The gauge keeps its size at any zoom.
    const ZEGeoBoundingBox2D surfaceBox(0.0f, 0.0f, viewSize.x * mfZoom, viewSize.y * mfZoom);
    const ZEGeoBoundingBox2D boxes[] = {
        {position.x, position.y, position.x + kGaugeWidth, position.y + kGaugeHeight},
        {position.x, position.y, position.x + ratio * kGaugeWidth, position.y + kGaugeHeight},
    };
    const uint16_t colours[] = {backColour, barColour};
    // The background goes first and the bar over it; a ratio of 0.25 covers 16 of the 64 units.
    for (size_t i = 0; i < 2; ++i) {
        const ZEGeoBoundingBox2D clipped = surfaceBox.Clip(boxes[i]);
        if (clipped.IsSomewhere() && clipped.IsOK())
            mpEngineDrawManager->Fill(mulSurface, &clipped, colours[i], ZEBlitFlags());
    }
    mpEngineDrawManager->PrintNice(ZENarrow<uint16_t>(position.x + kGaugeTextOffset),
                                   ZENarrow<uint16_t>(position.y), "%d",
                                   ZENarrow<int>((ratio + kPercentRounding) * 100.0f));
}

void OWDrawManager::FillBox(const ZEGeoBoundingBox2D& box, uint16_t colour) const
{
    FillClipped(box, colour);
}

void OWDrawManager::FillClipped(const ZEGeoBoundingBox2D& box, uint16_t colour) const
{
    if (!mViewBox.IsIntersecting(box))
        return;
    const ZEGeoBoundingBox2D clipped = mViewBox.Clip(box);
    if (!clipped.IsSomewhere())
        return;
    // Converting the two corners is enough, since ToSurface only shifts and scales and the box
    // stays upright.
    const ZEGeoBoundingBox2D onSurface(ToSurface(clipped.GetMin()), ToSurface(clipped.GetMax()));
    mpEngineDrawManager->Fill(mulSurface, &onSurface, colour, ZEBlitFlags());
}

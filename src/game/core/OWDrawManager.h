// The game's drawing front end over the engine's draw manager. It knows the view of the level (the box of
// map coordinates shown, the zoom and the surface the view is drawn on), takes map coordinates, clips
// them to the view, turns them into surface pixels and draws: circles and flattened ellipses for
// overlays and shadows, segments and polylines, tinted polygons for sectors, dotted lines for titbits
// and filled boxes for gauges. The level engine sets the view at the start of each frame's drawing.
#pragma once

#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cstdint>

class ZEDrawManager;
class ZEDrawViewport;
class ZEGeoPolyLine2DList;
class ZEGeoPolygon2DList;
class ZEGeoSegment2D;

class OWDrawManager
{
public:
    // The one instance: the last one constructed.
    static OWDrawManager* mpDrawManager;

    explicit OWDrawManager(ZEDrawManager* drawManager);
    ~OWDrawManager();
    OWDrawManager(const OWDrawManager&) = delete;
    OWDrawManager& operator=(const OWDrawManager&) = delete;

    // The view, set by the level engine for each frame, with the level's map picture that tinted
    // polygons show through.
    void SetView(const ZEGeoBoundingBox2D& viewBox, float zoom, uint32_t surface, uint32_t backgroundSurface);
    const ZEGeoBoundingBox2D& GetViewBox() const { return mViewBox; }
    float GetZoom() const { return mfZoom; }
    uint32_t GetSurface() const { return mulSurface; }
    ZEDrawManager* GetEngineDrawManager() const { return mpEngineDrawManager; }
    // A map point in surface pixels.
    ZEGeoPoint2D ToSurface(const ZEGeoPoint2D& point) const;

    // 0xRRGGBB in the screen's 15- or 16-bit format; 0 at any other depth.
    uint16_t GetPackedColor(uint32_t rgb) const;

    // Circles and ellipses go into a viewport that the caller has taken on the view's surface. An
    // ellipse is a circle flattened by the map's foreshortening.
    static bool CheckPointForDrawing(int16_t x, int16_t y, uint16_t width, uint16_t height);
    static void DrawEllipsePoints(const ZEDrawViewport& viewport, const ZEGeoPoint2D& centre, int16_t x,
                                  int16_t y, uint16_t colour);
    void DrawCircle(const ZEDrawViewport& viewport, const ZEGeoPoint2D& centre, uint16_t radius,
                    uint16_t colour) const;
    void DrawEllipse(const ZEDrawViewport& viewport, const ZEGeoPoint2D& centre, uint16_t radius,
                     uint16_t colour) const;

    // The rest names the view's surface itself.
    void DrawSegment(const ZEGeoSegment2D& segment, uint16_t colour) const;
    void DrawPolyLine(const ZEGeoPolyLine2DList& polyline, uint16_t colour) const;
    // Surface pixels as given: no clipping, no view transform.
    void DrawPolyLineNoClip(const ZEGeoPolyLine2DList& polyline, uint16_t colour) const;
    // The background map shows under the polygon, tinted with the colour (0xRRGGBB) at that opacity.
    void DrawAlphaConstantPolygon(const ZEGeoPolygon2DList& polygon, uint32_t rgb, uint32_t alpha,
                                  bool unused) const;
    // The phase is the distance from the first end to the first dot; it comes back ready for the next
    // segment of a path, so that the dots run on evenly.
    void DrawDottedLine(const ZEGeoPoint2D& from, const ZEGeoPoint2D& to, float& phase, float step,
                        float halfSize, uint16_t colour) const;
    void DisplayGauge(const ZEGeoPoint2D& position, float ratio, uint16_t backColour,
                      uint16_t barColour) const;
    void FillBox(const ZEGeoBoundingBox2D& box, uint16_t colour) const;

private:
    enum class Shape
    {
        Circle,
        Ellipse
    };
    void DrawConic(const ZEDrawViewport& viewport, const ZEGeoPoint2D& centre, uint16_t radius,
                   uint16_t colour, Shape shape) const;
    // Clips a map box to the view and fills it in surface pixels.
    void FillClipped(const ZEGeoBoundingBox2D& box, uint16_t colour) const;

    ZEGeoBoundingBox2D mViewBox;
    float mfZoom = 1.0f;
    uint32_t mulSurface = 0;
    uint32_t mulBackgroundSurface = 0;
    ZEDrawManager* mpEngineDrawManager;   // not owned
};

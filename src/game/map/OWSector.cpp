/*
 * Builds map polygons from outline records, gives each a serial number and draws it as an outline
 * or a fill. Every constructor takes its serial from one shared counter, so the order in which
 * zones are made decides their numbers. Reading a record fills the polygon and its bounding box
 * together, and both must agree for the point tests. The outline drawers clip each edge in map
 * coordinates first, then move and scale it into the view; the fill hands the whole polygon to the
 * game's draw manager.
 */
#include "game/map/OWSector.h"

#include "game/core/OWDrawManager.h"
#include "game/map/OWFastFindGrid.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/geometry/ZEGeoIntersection2D.h"
#include "zelibng/geometry/ZEGeoPolygon2DList.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <algorithm>
#include <cmath>

// At 16 bits, the first 65535 zones get the serials 0 to 65534, all distinct and clear of
// kNoSerial.
uint16_t gswTotalNumberOfSectors = 0;

namespace {

constexpr unsigned int kFilledPolygonMinimum = 3;
constexpr float kAntialiasShift = 2.0f;
constexpr float kThinAntialiasZoom = 0.5f;

// Clips one edge to the view and draws it in view coordinates.
template <class Draw>
void DrawClipped(const ZEGeoBoundingBox2D& view, float zoom, const ZEGeoSegment2D& edge, Draw&& draw)
{
    // Clipping comes before the shift and zoom because the view box is in map coordinates. Any
    // result but a segment draws nothing.
    const ZEGeoIntersection2D clipped = view.Clip(edge);
    if (clipped.GetType() != ZEintersectionKind::Segment)
        return;
    ZEGeoPoint2D from = clipped.GetSegment().p0;
    ZEGeoPoint2D to = clipped.GetSegment().p1;
    // The view's corner is taken off before scaling: with the corner at (100, 50) and zoom 0.5,
    // map point (300, 250) becomes (200, 200), then (100, 100).
    from -= ZEGeoVector2D(view.GetMin());
    to -= ZEGeoVector2D(view.GetMin());
    if (zoom != 1.0f) {
        from = from * zoom;
        to = to * zoom;
    }
    draw(from, to);
}

}   // namespace

OWSector::OWSector() : muwSerial(gswTotalNumberOfSectors++) {}

OWSector::OWSector(OWsectorTypes kind) : mKind(kind), muwSerial(gswTotalNumberOfSectors++) {}

// A copy uses up a number too, so an added or dropped copy shifts the serials of all zones made
// after it.
OWSector::OWSector(const OWSector& other)
    : ZEGeoPolygon2DArray(other), mKind(other.mKind), mbActive(other.mbActive), muwLayer(other.muwLayer),
      muwSerial(gswTotalNumberOfSectors++), mboxBounds(other.mboxBounds), mulParameter(other.mulParameter)
{}

OWSector::~OWSector() = default;

// Points and box are only added to, so the zone should be empty beforehand. Read errors are not
// reported here; a caller that cares asks the file afterwards.
int OWSector::InitializeFromProtoStream(ZEFile& file, bool clamp)
{
    const int start = file.GetPosition();
    uint8_t reserved = 0;
    uint16_t count = 0;
    file.Serialize(reserved);
    file.Serialize(count);
    int16_t right = 0;
    int16_t bottom = 0;
    if (clamp && OWFastFindGrid::mpFastFindGrid) {
        // The bounds are worked out in 16 bits, as the files were made with them.
        const OWFastFindGrid& grid = *OWFastFindGrid::mpFastFindGrid;
        // A grid 100 cells wide gives 6400. One of 600 cells gives 38400, which wraps to -27136 in
        // a signed 16-bit value.
        right = static_cast<int16_t>(static_cast<uint16_t>(grid.muwWidth * 64u));
        bottom = static_cast<int16_t>(static_cast<uint16_t>(grid.muwHeight * 64u));
    }
    for (uint16_t i = 0; i < count; ++i) {
        int16_t x = 0;
        int16_t y = 0;
        file.Serialize(x);
        file.Serialize(y);
        if (clamp) {
            // std::clamp needs a lower bound no greater than the upper one, so a wrapped, negative
            // bound counts as 0.
            x = std::clamp<int16_t>(x, 0, std::max<int16_t>(right, 0));
            y = std::clamp<int16_t>(y, 0, std::max<int16_t>(bottom, 0));
        }
        const ZEGeoPoint2D point(static_cast<float>(x), static_cast<float>(y));
        AddLast(point);
        mboxBounds.Expand(point);
    }
    file.Serialize(reserved);
    UpdateSpeciesOfPolygon();
    return file.GetPosition() - start;
}

void OWSector::DisplayDoors(ZEDrawManager*, uint32_t, const ZEGeoBoundingBox2D&, float, uint16_t) const {}

// Succeeds without touching the file; a zone kind with state to save, even just its active flag,
// overrides this.
bool OWSector::Serialize(ZEFile&)
{
    return true;
}

void OWSector::Display(ZEDrawManager* drawManager, uint32_t surface, const ZEGeoBoundingBox2D& view,
                       float zoom, uint16_t colour) const
{
    const unsigned int count = Size();
    for (unsigned int i = 0; i < count; ++i) {
        // Edge i runs from point i - 1 to point i, and edge 0 closes the outline from the last
        // point. An empty zone never enters the loop, so count - 1 cannot wrap.
        const ZEGeoSegment2D edge(Get(i == 0 ? count - 1 : i - 1), Get(i));
        DrawClipped(view, zoom, edge, [&](const ZEGeoPoint2D& from, const ZEGeoPoint2D& to) {
            drawManager->DrawLine(surface, from, to, colour);
        });
    }
}

void OWSector::DisplayAntialiased(ZEDrawManager* drawManager, uint32_t surface,
                                  const ZEGeoBoundingBox2D& view, float zoom, uint16_t colour) const
{
    const ZEGeoVector2D shift(kAntialiasShift, kAntialiasShift);
    const float margin = zoom + 1.0f;
    // Wide lines would spill over the view's edges across their run: those edges are pulled in.
    const ZEGeoBoundingBox2D loweredTop(view.GetMin().x, view.GetMin().y + margin, view.GetMax().x,
                                        view.GetMax().y);
    const ZEGeoBoundingBox2D narrowed(view.GetMin().x + margin, view.GetMin().y, view.GetMax().x - margin,
                                      view.GetMax().y);
    const unsigned int count = Size();
    for (unsigned int i = 0; i < count; ++i) {
        const ZEGeoSegment2D edge(Get(i == 0 ? count - 1 : i - 1) + shift, Get(i) + shift);
        // An edge wider than it is high spreads its thickness up and down, so it is clipped at the
        // lowered top. Steeper edges and exact diagonals spread sideways and use the box narrowed
        // left and right. At zoom 1 the margin is 2.
        const bool flat = std::fabs(edge.p1.x - edge.p0.x) > std::fabs(edge.p1.y - edge.p0.y);
        const ZEGeoBoundingBox2D& clip = flat ? loweredTop : narrowed;
        const ZEGeoIntersection2D clipped = clip.Clip(edge);
        if (clipped.GetType() != ZEintersectionKind::Segment)
            continue;
        // The full view's corner stays the origin whichever box clipped the edge; otherwise the
        // pulled-in sides would displace the line.
        ZEGeoPoint2D from = clipped.GetSegment().p0 - ZEGeoVector2D(view.GetMin());
        ZEGeoPoint2D to = clipped.GetSegment().p1 - ZEGeoVector2D(view.GetMin());
        if (zoom != 1.0f) {
            from = from * zoom;
            to = to * zoom;
        }
        // Only a zoom of exactly 0.5 takes the thin line; otherwise the width follows the zoom, 2
        // at zoom 1 and 4 at zoom 2.
        if (zoom == kThinAntialiasZoom)
            drawManager->DrawAntiAliasedLine(surface, from, to, colour);
        else
            drawManager->DrawThickAntiAliasedLine(surface, from, to, 2.0f * zoom, colour);
    }
}

void OWSector::DisplayAlpha(uint32_t rgb, uint32_t alpha, bool flag) const
{
    // Unlike the outlines, the fill obeys the active flag. It takes no view or zoom: the points go
    // out in map coordinates.
    if (Size() < kFilledPolygonMinimum || !mbActive || !OWDrawManager::mpDrawManager)
        return;
    const ZEGeoPolygon2DList polygon(*this);
    OWDrawManager::mpDrawManager->DrawAlphaConstantPolygon(polygon, rgb, alpha, flag);
}

/*
 * Reads a line's end points, tests whether a move crosses it and draws it clipped to the view.
 */
#include "game/map/OWLine.h"

#include "game/map/OWLevelReferences.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/geometry/ZEGeoIntersection2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"
#include "zelibng/graphics/ZEDrawManager.h"

namespace {

constexpr uint32_t kScreenSurface = 0;

using OWLevelReferences::ReadPoint;

}   // namespace

void OWLine::InitializeFromProtoStream(ZEFile& file)
{
    p0 = ReadPoint(file);
    p1 = ReadPoint(file);
}

// For a line from (0,0) to (10,0), a move from (5,0) to (5,5) gives 10 * 0 - 0 * 5 = 0 in the
// first determinant: it starts on the line and does not cross.
bool OWLine::IsCrossed(const ZEGeoSegment2D& move) const
{
    if (!IsIntersecting(move))
        return false;
    // A NaN determinant is not 0: such a move counts as crossing.
    if (ZEGeoVector2D(p0, p1).Det(ZEGeoVector2D(p0, move.p0)) == 0.0f)
        return false;
    // Zero here means that p0 lies on the move's own support.
    if (ZEGeoVector2D(move.p0, move.p1).Det(ZEGeoVector2D(p0, move.p0)) == 0.0f)
        return false;
    return true;
}

void OWLine::DrawSegment(ZEDrawManager* drawManager, const ZEGeoBoundingBox2D& view, float zoom,
                         const ZEGeoSegment2D& segment, uint16_t colour)
{
    const ZEGeoIntersection2D clipped = view.Clip(segment);
    if (clipped.GetType() != ZEintersectionKind::Segment)
        return;
    // Clipping is done in map units, then the view's corner is taken off, then the zoom applied.
    // With the corner at (100,50) and zoom 2, (120,60) lands on (40,20).
    ZEGeoPoint2D from = clipped.GetSegment().p0 - ZEGeoVector2D(view.GetMin());
    ZEGeoPoint2D to = clipped.GetSegment().p1 - ZEGeoVector2D(view.GetMin());
    if (zoom != 1.0f) {
        from = from * zoom;
        to = to * zoom;
    }
    drawManager->DrawLine(kScreenSurface, from, to, colour);
}

void OWLine::Display(ZEDrawManager* drawManager, const ZEGeoBoundingBox2D& view, float zoom, uint16_t colour)
{
    DrawSegment(drawManager, view, zoom, *this, colour);
}

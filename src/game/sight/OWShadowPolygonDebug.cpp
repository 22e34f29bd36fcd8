// Debug pictures of the view field's inner structures, drawn on the screen over the game view: the boxes
// and outlines of the projection areas, and the edges of the slice with its cover count along the top.
#include "game/sight/OWShadowPolygon.h"
#include "zelibng/base/ZENarrow.h"
#include "zelibng/geometry/ZEGeoIntersection2D.h"
#include "zelibng/graphics/ZEDrawManager.h"

namespace {

constexpr uint16_t kViewInFanColour = 0x0FF0;
constexpr uint16_t kClipBoxColour = 0xF000;
constexpr uint32_t kNumberColour = 0xFFFFFFFF;
constexpr uint16_t kOutlineColour = 0xFFFF;
constexpr uint16_t kRightToLeftColour = 0x07E0;
constexpr uint16_t kLeftToRightColour = 0x001F;
constexpr uint16_t kCountColour = 0xFFFF;
// The count is drawn as lines this many rows apart above or below the slice's top.
constexpr int32_t kCountSpacing = 2;

// Draws the four sides in order round the box from its minimum corner. The lines are handed over
// as they are: the callers clip a box to the view first where they want that.
void DrawBox(ZEDrawManager* draw, const ZEGeoBoundingBox2D& box, uint16_t colour)
{
    const ZEGeoPoint2D& a = box.GetMin();
    const ZEGeoPoint2D& c = box.GetMax();
    const ZEGeoPoint2D b(c.x, a.y);
    const ZEGeoPoint2D d(a.x, c.y);
    draw->DrawLine(ZEDrawManager::kScreen, a, b, colour);
    draw->DrawLine(ZEDrawManager::kScreen, b, c, colour);
    draw->DrawLine(ZEDrawManager::kScreen, c, d, colour);
    draw->DrawLine(ZEDrawManager::kScreen, d, a, colour);
}

}   // namespace

// Shifts map positions to the screen by taking away the view's minimum corner; no zoom factor is
// applied. Nothing is computed here, so the areas, their clip boxes and their fans must already
// have been built.
void OWShadowPolygon::DisplayBoxesScreen()
{
    if (!mpDrawManager)
        return;
    const ZEGeoVector2D origin(mViewBox.GetMin());
    const ZEGeoBoundingBox2D inFan = mViewBox.Clip(mFanBox);
    if (inFan.IsSomewhere())
        DrawBox(mpDrawManager, inFan - origin, kViewInFanColour);
    int number = 0;
    for (const auto& area : mProjectionAreas) {
        const ZEGeoBoundingBox2D clip = area->mClipBox - origin;
        DrawBox(mpDrawManager, clip, kClipBoxColour);
        // The number is the area's place in mProjectionAreas, counted from 0, which ties a box on
        // the screen to its entry in the list.
        mpDrawManager->Print(kNumberColour, ZENarrow<uint16_t>(clip.GetMin().x),
                             ZENarrow<uint16_t>(clip.GetMin().y), "%d", number++);
        const ZEGeoPolygon2DList& fan = area->mClippedFan;
        const unsigned int n = fan.Size();
        // Edge 0 joins the last point to the first and so closes the outline. With an empty fan
        // the loop does not run, so n - 1 is never taken from zero.
        for (unsigned int i = 0; i < n; ++i)
            mpDrawManager->DrawLine(ZEDrawManager::kScreen, fan.Get(i == 0 ? n - 1 : i - 1) - origin,
                                    fan.Get(i) - origin, kOutlineColour);
        const ZEGeoBoundingBox2D inArea = mViewBox.Clip(area->mBox);
        if (inArea.IsSomewhere())
            DrawBox(mpDrawManager, inArea - origin, kOutlineColour);
    }
}

// Shows the edges and events gathered for the current slice, so it has to run while PrepareSlice's
// results are still in mIterators and mEvents.
void OWShadowPolygon::DisplayIterators(uint16_t)
{
    if (!mpDrawManager)
        return;
    const float width = static_cast<float>(mpDrawManager->GetWidth(mulSurface));
    const float height = static_cast<float>(mpDrawManager->GetHeight(mulSurface));
    // Edges are clipped in unzoomed units and scaled only when drawn. A screen 800 wide at zoom 2
    // gives a box from 0 to 399, and column 399 lands on pixel 798.
    const ZEGeoBoundingBox2D screen(0.0f, 0.0f, width / mfZoom - 1.0f, height / mfZoom - 1.0f);
    const auto line = [&](float x0, float y0, float x1, float y1, uint16_t colour) {
        const ZEGeoIntersection2D clipped = screen.Clip(ZEGeoSegment2D({x0, y0}, {x1, y1}));
        if (clipped.GetType() != ZEintersectionKind::Segment)
            return;
        const ZEGeoSegment2D& piece = clipped.GetSegment();
        mpDrawManager->DrawLine(ZEDrawManager::kScreen,
                                ZEGeoPoint2D(piece.p0.x * mfZoom, piece.p0.y * mfZoom),
                                ZEGeoPoint2D(piece.p1.x * mfZoom, piece.p1.y * mfZoom), colour);
    };
    const auto f = [](int32_t v) { return static_cast<float>(v); };

    // The colour follows mbDirection, which is set on a plain edge running right to left but on a
    // limit or alpha edge running left to right.
    for (const OWdrawIterator* it : mIterators)
        line(f(it->mlStartX), f(it->mlStartY), f(it->mlEndX), f(it->mlEndY),
             it->mbDirection ? kRightToLeftColour : kLeftToRightColour);

    int32_t count = mwFirstCount;
    const int32_t base = mpCurrentArea && mpCurrentArea->mpObstacle ? 2 : 1;
    int32_t previous = mlSliceLeft;
    for (const OWdrawEvent* event : mEvents) {
        if (event->mlKind != OWeventKind::Cover)
            continue;
        const int32_t x = event->mlX;
        for (int32_t l = base; l < count; ++l)
            line(f(previous), f(mlSliceTop - kCountSpacing * l), f(x), f(mlSliceTop - kCountSpacing * l),
                 kCountColour);
        for (int32_t l = count; l < base; ++l)
            line(f(previous), f(mlSliceTop + kCountSpacing * l), f(x), f(mlSliceTop + kCountSpacing * l),
                 kCountColour);
        // The lines up to x are drawn before the count moves, because the event takes effect from
        // its own column on. This relies on mEvents being ordered by column.
        count += event->mlAction == OWeventAction::End ? -1 : 1;
        previous = x;
    }
    // The count reached after the last event, on to the slice's last column.
    for (int32_t l = base; l < count; ++l)
        line(f(previous), f(mlSliceTop - kCountSpacing * l), f(mlSliceRight),
             f(mlSliceTop - kCountSpacing * l), kCountColour);
    for (int32_t l = count; l < base; ++l)
        line(f(previous), f(mlSliceTop + kCountSpacing * l), f(mlSliceRight),
             f(mlSliceTop + kCountSpacing * l), kCountColour);
}

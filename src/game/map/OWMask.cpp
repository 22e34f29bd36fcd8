/*
 * Reads the masks of a level and answers whether a point or a box is hidden behind one. The kind
 * bits read first decide which blocks follow in the record: a polyline for characters, one for
 * projectiles and a list of obstacles. Characters and boxes are tested against the base polyline,
 * points with a height against the projectile polyline and then the obstacles. Screen y grows
 * downwards, so a larger y is lower and a point is hidden when the outline's y exceeds its own.
 */
#include "game/map/OWMask.h"

#include "game/map/OWFastFindGrid.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/geometry/ZEGeoPoint3D.h"

namespace {

// How far below an obstacle's bottom a point must lie to be hidden by it.
constexpr float kBottomTolerance = 0.1f;

template <typename T> T Read(ZEFile& file)
{
    T value{};
    if (file.Serialize(value) != ZEFile::kNoError)
        ZEError(true, __FILE__, __LINE__, "VERBOTEN : The level file ends inside a mask record !");
    return value;
}

// Called before a counted block is read, so a damaged count is reported before memory is taken for
// it. The 64-bit difference keeps large counts from wrapping.
void CheckLeft(ZEFile& file, uint32_t bytes)
{
    if (static_cast<int64_t>(file.GetSize()) - file.GetPosition() < static_cast<int64_t>(bytes))
        ZEError(true, __FILE__, __LINE__, "VERBOTEN : The level file ends inside a mask record !");
}

// Reads a polyline; the lowest outline y follows its points.
void ReadPolyLine(ZEFile& file, ZEGeoPolyLine2DArray& line, float& lowestY)
{
    constexpr uint32_t kPointBytes = 4;
    // This byte and the one after the points are read only to keep the stream in step.
    Read<uint8_t>(file);
    const uint16_t count = Read<uint16_t>(file);
    CheckLeft(file, count * kPointBytes);
    for (uint16_t i = 0; i < count; ++i) {
        const int16_t x = Read<int16_t>(file);
        const int16_t y = Read<int16_t>(file);
        const ZEGeoPoint2D point(x, y);
        // Lowest on the screen means the largest y. The first point sets the value whatever it
        // held, and an empty polyline leaves it alone.
        if (i == 0 || point.y > lowestY)
            lowestY = point.y;
        line.AddLast(point);
    }
    Read<uint8_t>(file);
}

// Whether the point lies above the polyline on the screen, that is behind it.
bool IsBehind(const ZEGeoPolyLine2DArray& line, const ZEGeoPoint2D& point)
{
    const unsigned int n = line.Size();
    // The points are expected from left to right: the first and last give the outline's extent,
    // with both ends included.
    if (n < 2 || point.x < line.Get(0).x || point.x > line.Get(n - 1).x)
        return false;
    unsigned int i = 1;
    // Stops at the first segment whose right end is not left of the point; the bound n - 1 keeps i
    // on a real point.
    while (i < n - 1 && line.Get(i).x < point.x)
        ++i;
    const ZEGeoPoint2D& a = line.Get(i - 1);
    const ZEGeoPoint2D& b = line.Get(i);
    if (b.x == a.x)
        return false;   // a vertical segment has no height to compare with
    // Between (0,10) and (10,20), x = 4 gives y = 14, so a point at y = 12 is behind. A point
    // exactly on the outline is not.
    const float y = a.y + (b.y - a.y) * (point.x - a.x) / (b.x - a.x);
    return y > point.y;
}

bool IsInBox(const ZEGeoBoundingBox2D& box, const ZEGeoPoint2D& p)
{
    return p.x >= box.GetMin().x && p.x <= box.GetMax().x && p.y >= box.GetMin().y && p.y <= box.GetMax().y;
}

}   // namespace

bool OWMask::InitializeFromProtoStream(ZEFile& file, OWFastFindGrid* grid)
{
    mKind = OWmaskTypes::FromBits(Read<uint8_t>(file));
    if (mKind.Has(OWmaskType::Characters))
        ReadPolyLine(file, mBasePolyLine, mfLowestOutlineY);
    if (mKind.Has(OWmaskType::Projectiles))
        ReadPolyLine(file, mProjectilePolyLine, mfLowestOutlineY);
    const int16_t x = Read<int16_t>(file);
    const int16_t y = Read<int16_t>(file);
    const int16_t width = Read<int16_t>(file);
    const int16_t height = Read<int16_t>(file);
    // The record holds a corner and a size, while the box takes two corners: x 10 and width 5 give
    // a right side of 15.
    mboxBounds = ZEGeoBoundingBox2D(x, y, static_cast<float>(x + width), static_cast<float>(y + height));
    muwPixelBlockSize = Read<uint16_t>(file);
    CheckLeft(file, muwPixelBlockSize);
    maubPixels.resize(muwPixelBlockSize);
    for (uint8_t& pixel : maubPixels)
        pixel = Read<uint8_t>(file);
    if (!mKind.Has(OWmaskType::Obstacles))
        return true;
    const uint16_t count = Read<uint16_t>(file);
    if (count == 0) {
        mKind.Clear(OWmaskType::Projectiles);
        ZEError(false, __FILE__, __LINE__, "VERBOTEN : Obstacle-mask with no obstacle associated !");
        return true;
    }
    // Indices refer to the obstacles of layer 0, which must be loaded in the same order before the
    // masks.
    const ZEArray<OWSightObstacle*>* obstacles = grid ? &grid->GetLayer(0).marrayObstacles : nullptr;
    for (uint16_t i = 0; i < count; ++i) {
        const uint16_t index = Read<uint16_t>(file);
        if (!obstacles || index >= obstacles->Size())
            ZEError(true, __FILE__, __LINE__,
                    "VERBOTEN : A mask names sight obstacle %u, which does not exist !",
                    static_cast<unsigned>(index));
        // Only the pointer is kept; the grid's layer list owns the obstacle.
        marrayObstacles.InsertLast(obstacles->Get(index));
    }
    return true;
}

bool OWMask::IsAppliedToPointCharacter(const ZEGeoPoint2D& point) const
{
    return IsBehind(mBasePolyLine, point);
}

bool OWMask::IsAppliedToPointProjectile(const ZEGeoPoint2D& point) const
{
    return IsBehind(mProjectilePolyLine, point);
}

bool OWMask::IsAppliedToPoint(const ZEGeoPoint3D& point, bool useTop) const
{
    const ZEGeoPoint2D ground(point.x, point.y);
    if (IsAppliedToPointProjectile(ground))
        return true;
    if (!mKind.Has(OWmaskType::Obstacles))
        return false;
    for (const OWSightObstacle* obstacle : marrayObstacles) {
        // The box test spares the polygon test for obstacles that are far off.
        if (!IsInBox(obstacle->mBox2D, ground) || !obstacle->mPolygon.IsInside(ground))
            continue;
        // With useTop, being under the top plane is enough. Otherwise the point must lie clearly
        // under the bottom: for a bottom at 50, z = 49.8 is hidden and z = 49.95 is not.
        if (useTop ? obstacle->mTopPlane.ComputeZ(point.x, point.y) > point.z
                   : obstacle->mBottomPlane.ComputeZ(point.x, point.y) > point.z + kBottomTolerance)
            return true;
    }
    return false;
}

// Only the top edge of the box and its two sides count; the bottom edge is not looked at.
bool OWMask::IsAppliedToBox(const ZEGeoBoundingBox2D& box) const
{
    const unsigned int n = mBasePolyLine.Size();
    if (n < 2)
        return false;
    const float x0 = box.GetMin().x;
    const float y0 = box.GetMin().y;
    const float x1 = box.GetMax().x;
    const float first = mBasePolyLine.Get(0).x;
    const float last = mBasePolyLine.Get(n - 1).x;
    // The box reaches past the outline on both sides, so every outline point is within its width
    // and the lowest one decides.
    if (first > x0 && x1 > last)
        return mfLowestOutlineY > y0;
    const bool x0In = x0 >= first && x0 <= last;
    const bool x1In = x1 >= first && x1 <= last;
    // Neither side falls within the outline, so the box lies wholly to the left or right of it.
    if (!x0In && !x1In)
        return false;
    bool anyWithin = false;
    bool outsideBelowTop = false;
    for (unsigned int i = 0; i < n; ++i) {
        const ZEGeoPoint2D& p = mBasePolyLine.Get(i);
        if (p.x >= x0 && p.x <= x1) {
            if (p.y > y0)
                return true;
            anyWithin = true;
        } else if (p.y > y0) {
            outsideBelowTop = true;
        }
    }
    // No outline point within the width means the box fits between two neighbouring points; one
    // lower point elsewhere then suffices, without interpolation.
    if (outsideBelowTop && !anyWithin)
        return true;
    // The points within the width may all be above the top edge while the outline still dips below
    // it at a side. For an outline (0,30), (10,10), (20,10) and a box from x 5 to 15 with its top
    // at 15, the point at x = 10 does not hide it, but the outline is at 20 where x = 5, so the
    // box is hidden.
    return IsAppliedToPointCharacter({x0, y0}) || IsAppliedToPointCharacter({x1, y0});
}

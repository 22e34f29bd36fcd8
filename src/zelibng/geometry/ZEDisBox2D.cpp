/*
 * Builds, grows and intersects half-open pixel rectangles, with in-place forms that pass the box
 * itself as the result.
 */
#include "zelibng/geometry/ZEDisBox2D.h"

#include "zelibng/geometry/ZEGeoBoundingBox2D.h"

#include <algorithm>

// A float maximum of 9.7 truncates to 9 and is stored as 10, so pixel 9 is inside.
ZEDisBox2D::ZEDisBox2D(const ZEGeoBoundingBox2D& box)
    : mlMinX(ZENarrow<std::int32_t>(box.GetMin().x)), mlMaxX(ZENarrow<std::int32_t>(box.GetMax().x) + 1),
      mlMinY(ZENarrow<std::int32_t>(box.GetMin().y)), mlMaxY(ZENarrow<std::int32_t>(box.GetMax().y) + 1)
{}

ZEDisBox2D& ZEDisBox2D::Expand(std::int32_t px, std::int32_t py)
{
    // The four tests are independent because the first point must set both ends: (5, 7) turns the
    // empty box into 5 to 6 by 7 to 8.
    if (px < mlMinX)
        mlMinX = px;
    if (py < mlMinY)
        mlMinY = py;
    if (px >= mlMaxX)
        mlMaxX = px + 1;
    if (py >= mlMaxY)
        mlMaxY = py + 1;
    return *this;
}

ZEDisBox2D& ZEDisBox2D::Expand(const ZEDisBox2D& other)
{
    Expand(*this, other);
    return *this;
}

void ZEDisBox2D::Expand(ZEDisBox2D& result, const ZEDisBox2D& other) const
{
    // All four values are worked out before the assignment, so result may be either input.
    result = {std::min(mlMinX, other.mlMinX), std::min(mlMinY, other.mlMinY), std::max(mlMaxX, other.mlMaxX),
              std::max(mlMaxY, other.mlMaxY)};
}

ZEDisBox2D& ZEDisBox2D::Clip(const ZEDisBox2D& other)
{
    Clip(*this, other);
    return *this;
}

void ZEDisBox2D::Clip(ZEDisBox2D& result, const ZEDisBox2D& other) const
{
    result = {std::max(mlMinX, other.mlMinX), std::max(mlMinY, other.mlMinY), std::min(mlMaxX, other.mlMaxX),
              std::min(mlMaxY, other.mlMaxY)};
}

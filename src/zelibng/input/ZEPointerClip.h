// Where a pointer may stand on a display: inside its clipping box, short of the box's maximum edges,
// which lie one pixel outside the screen.
#pragma once

#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

// Before the pointer is attached to a display there is no box to stay inside, and it stays where it is.
inline void ZEClipPointer(ZEGeoPoint2D& position, const ZEGeoBoundingBox2D& box)
{
    if (!box.IsSomewhere())
        return;
    const ZEGeoPoint2D& low = box.GetMin();
    const ZEGeoPoint2D& high = box.GetMax();
    if (position.x < low.x)
        position.x = low.x;
    if (position.x >= high.x)
        position.x = high.x - 1.0f;
    if (position.y < low.y)
        position.y = low.y;
    if (position.y >= high.y)
        position.y = high.y - 1.0f;
}

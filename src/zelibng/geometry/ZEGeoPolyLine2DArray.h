// A polyline whose points live in a ZEArray: the fixed outlines read from level data (masks, effect
// outlines, moving targets).
#pragma once

#include "zelibng/geometry/ZEGeoPolyLine2D.h"

class ZEGeoPolyLine2DArray : public ZEGeoPolyLine2DOf<ZEArray<ZEGeoPoint2D>>
{
public:
    static constexpr int kType = 2;

    ZEGeoPolyLine2DArray() = default;
    explicit ZEGeoPolyLine2DArray(const ZEGeoPoint2D& p) { AddLast(p); }
    ZEGeoPolyLine2DArray(const ZEGeoPolyLine2DArray& other) = default;
    explicit ZEGeoPolyLine2DArray(const ZEGeoPolyLine2DList& other) { Copy(other); }
    // Appends the other's points to these: array polylines are only ever assigned into empty ones,
    // and stored outlines were built this way.
    ZEGeoPolyLine2DArray& operator=(const ZEGeoPolyLine2DArray& other)
    {
        if (this != &other)
            Copy(other);
        return *this;
    }
    ~ZEGeoPolyLine2DArray() = default;

    int GetType() const { return kType; }
    // Leaves the points in place.
    void Destroy() {}
};

// A polyline whose points live in a ZEList: cheap to grow at either end, read in index order through
// the list's cursor. The pathfinder's paths and the mouse trail are kept in it.
#pragma once

#include "zelibng/geometry/ZEGeoPolyLine2D.h"

class ZEGeoPolyLine2DList : public ZEGeoPolyLine2DOf<ZEList<ZEGeoPoint2D>>
{
public:
    static constexpr int kType = 1;

    ZEGeoPolyLine2DList() = default;
    explicit ZEGeoPolyLine2DList(const ZEGeoPoint2D& p) { AddLast(p); }
    ZEGeoPolyLine2DList(const ZEGeoPolyLine2DList& other) = default;
    explicit ZEGeoPolyLine2DList(const ZEGeoPolyLine2DArray& other) { Copy(other); }
    // Replaces the points.
    ZEGeoPolyLine2DList& operator=(const ZEGeoPolyLine2DList& other)
    {
        if (this != &other) {
            Destroy();
            Copy(other);
        }
        return *this;
    }
    ~ZEGeoPolyLine2DList() = default;

    int GetType() const { return kType; }
    // Removes every point.
    void Destroy() { Delete(); }
};

// A polygon whose points live in a ZEArray: the map's zones and the base outlines of sight obstacles,
// which bring their species up to date after loading.
#pragma once

#include "zelibng/geometry/ZEGeoPolygon2D.h"

class ZEGeoPolygon2DArray : public ZEGeoPolygon2DOf<ZEGeoPolyLine2DArray>
{
public:
    ZEGeoPolygon2DArray() = default;
    // The polyline's points, nothing known of the shape yet.
    explicit ZEGeoPolygon2DArray(const ZEGeoPolyLine2DList& polyline);
    explicit ZEGeoPolygon2DArray(const ZEGeoPolyLine2DArray& polyline);
    // The box's corners from (max x, min y) round to (max x, max y); no points for an empty box.
    explicit ZEGeoPolygon2DArray(const ZEGeoBoundingBox2D& box);
    // Copy takes the points and the kind of polygon they make, as assignment does.
    // NOLINTNEXTLINE(bugprone-copy-constructor-init)
    ZEGeoPolygon2DArray(const ZEGeoPolygon2DArray& other) : ZEGeoPolygon2DOf() { Copy(other); }
    ZEGeoPolygon2DArray(const ZEGeoPolygon2DList& other) { Copy(other); }
    ZEGeoPolygon2DArray& operator=(const ZEGeoPolygon2DArray& other)
    {
        if (this != &other)
            Copy(other);
        return *this;
    }
    ZEGeoPolygon2DArray& operator=(const ZEGeoPolygon2DList& other)
    {
        Copy(other);
        return *this;
    }
    ~ZEGeoPolygon2DArray() = default;
};

// A polygon whose points live in a ZEList: the short-lived polygons that the game builds point by
// point (a charge's area, the view-field display) and the output of every polygon clip.
#pragma once

#include "zelibng/geometry/ZEGeoPolygon2D.h"

class ZEGeoPolygon2DList : public ZEGeoPolygon2DOf<ZEGeoPolyLine2DList>
{
public:
    ZEGeoPolygon2DList() = default;
    // The polyline's points, nothing known of the shape yet.
    explicit ZEGeoPolygon2DList(const ZEGeoPolyLine2DList& polyline);
    explicit ZEGeoPolygon2DList(const ZEGeoPolyLine2DArray& polyline);
    // The box's corners from (max x, min y) round to (max x, max y); no points for an empty box.
    explicit ZEGeoPolygon2DList(const ZEGeoBoundingBox2D& box);
    // Copy takes the points and the kind of polygon they make, as assignment does.
    // NOLINTNEXTLINE(bugprone-copy-constructor-init)
    ZEGeoPolygon2DList(const ZEGeoPolygon2DList& other) : ZEGeoPolygon2DOf() { Copy(other); }
    ZEGeoPolygon2DList(const ZEGeoPolygon2DArray& other) { Copy(other); }
    ZEGeoPolygon2DList& operator=(const ZEGeoPolygon2DList& other)
    {
        if (this != &other)
            Copy(other);
        return *this;
    }
    ZEGeoPolygon2DList& operator=(const ZEGeoPolygon2DArray& other)
    {
        Copy(other);
        return *this;
    }
    ~ZEGeoPolygon2DList() = default;
};

// A position of the map with a height. It is a ZEGeoVector3D read as a place, and converts to and from
// one without change.
#pragma once

#include "zelibng/geometry/ZEGeoVector3D.h"

class ZEGeoPoint3D : public ZEGeoVector3D
{
public:
    constexpr ZEGeoPoint3D() = default;
    constexpr ZEGeoPoint3D(float px, float py, float pz) : ZEGeoVector3D(px, py, pz) {}
    constexpr ZEGeoPoint3D(const ZEGeoVector3D& v) : ZEGeoVector3D(v) {}
};

inline ZEGeoVector3D::ZEGeoVector3D(const ZEGeoPoint3D& a, const ZEGeoPoint3D& b)
    : x(b.x - a.x), y(b.y - a.y), z(b.z - a.z)
{}

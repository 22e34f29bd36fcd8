// A vector of the map with a height: x, y on the map and z above the ground; the game shows the point
// (x, y, z) at the map point (x, y - z). Sight obstacles, flights of shots and thrown objects, hand and
// aim points use it. Nothing here takes a vertical scale.
#pragma once

#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cmath>

class ZEFile;
class ZEGeoPoint3D;

class ZEGeoVector3D
{
public:
    constexpr ZEGeoVector3D() = default;
    constexpr ZEGeoVector3D(float px, float py, float pz) : x(px), y(py), z(pz) {}
    // The vector from a to b (defined with ZEGeoPoint3D).
    ZEGeoVector3D(const ZEGeoPoint3D& a, const ZEGeoPoint3D& b);
    constexpr ZEGeoVector3D(const ZEGeoPoint2D& p, float pz) : x(p.x), y(p.y), z(pz) {}

    constexpr bool operator==(const ZEGeoVector3D& other) const = default;
    ZEGeoVector3D operator-(const ZEGeoVector3D& w) const { return {x - w.x, y - w.y, z - w.z}; }
    ZEGeoVector3D operator+(const ZEGeoVector3D& w) const { return {x + w.x, y + w.y, z + w.z}; }
    // The dot product.
    float operator*(const ZEGeoVector3D& w) const { return x * w.x + y * w.y + z * w.z; }
    // The cross product.
    ZEGeoVector3D operator^(const ZEGeoVector3D& w) const
    {
        return {y * w.z - z * w.y, z * w.x - x * w.z, x * w.y - y * w.x};
    }
    float Norm() const { return std::sqrt(x * x + y * y + z * z); }
    float MaxNorm() const
    {
        const float ax = std::fabs(x), ay = std::fabs(y), az = std::fabs(z);
        return ax > ay ? (ax > az ? ax : az) : (ay > az ? ay : az);
    }

    // The offset of this point from the infinite line through a and b: the vector from the line's
    // nearest point to this one. Its Norm is the distance.
    ZEGeoVector3D DistanceVectorToLine(const ZEGeoVector3D& a, const ZEGeoVector3D& b) const;

    // x, y, z as 4-byte floats: 1, or 0 after reporting a stream error.
    int Serialize(ZEFile& file);

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// Each coordinate times the reciprocal of f, rounded to a float first.
inline ZEGeoVector3D operator/(const ZEGeoVector3D& v, float f)
{
    const float reciprocal = 1.0f / f;
    return {v.x * reciprocal, v.y * reciprocal, v.z * reciprocal};
}
inline ZEGeoVector3D operator*(const ZEGeoVector3D& v, float f)
{
    return {v.x * f, v.y * f, v.z * f};
}

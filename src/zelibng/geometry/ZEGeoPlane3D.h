// A plane through three points, with its unit normal and both of its equations kept ready: the
// homogeneous n . P + d = 0 and the height z = a x + b y + c, so that the height over a map point costs
// two multiplications. Sight obstacles keep their top and bottom as planes and store them in saves.
#pragma once

#include "zelibng/geometry/ZEGeoPoint3D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

class ZEFile;

class ZEGeoPlane3D
{
public:
    ZEGeoPlane3D() = default;
    // Stores the three points only; InitializeAll derives the rest.
    ZEGeoPlane3D(const ZEGeoPoint3D& q0, const ZEGeoPoint3D& q1, const ZEGeoPoint3D& q2)
        : p0(q0), p1(q1), p2(q2)
    {}

    ZEGeoPlane3D& SetPoints(const ZEGeoPoint3D& q0, const ZEGeoPoint3D& q1, const ZEGeoPoint3D& q2)
    {
        p0 = q0;
        p1 = q1;
        p2 = q2;
        return *this;
    }
    // Stores p0 and the edge vectors only.
    void SetFrame(const ZEGeoPoint3D& q0, const ZEGeoVector3D& edge1, const ZEGeoVector3D& edge2)
    {
        p0 = q0;
        e1 = edge1;
        e2 = edge2;
    }

    void ComputeVectors();
    void ComputeNormal();
    void ComputeHomogenEquation();
    void ComputeZEquation();
    // All four, in that order; the order of the three points decides the normal's side.
    ZEGeoPlane3D& InitializeAll();

    const ZEGeoVector3D& GetNormal() const { return n; }
    float ComputeZ(float px, float py) const { return a * px + b * py + c; }
    // The plane's rise from p0 over an offset on the map.
    float ComputeZIncrement(float dx, float dy) const { return ComputeZ(p0.x + dx, p0.y + dy) - p0.z; }

    // Moves the plane; only the two constants that change are recomputed.
    ZEGeoPlane3D& operator+=(const ZEGeoVector3D& v);
    // Moves it on the map, its heights unchanged.
    ZEGeoPlane3D& operator+=(const ZEGeoVector2D& v);

    // 88 bytes: p1, p2, n, p0, e1, e2, then a, b, c and d. 1, or 0 after reporting a stream error.
    int Serialize(ZEFile& file);

    ZEGeoPoint3D p0, p1, p2;
    ZEGeoVector3D e1, e2;
    ZEGeoVector3D n;
    float d = 0.0f;
    float a = 0.0f, b = 0.0f, c = 0.0f;
};

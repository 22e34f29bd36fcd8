// The 3D vector's offset from a line, the plane's equations and moves, the 3D box, and their stream
// forms.
#include "zelibng/geometry/ZEGeoBoundingBox3D.h"
#include "zelibng/geometry/ZEGeoPlane3D.h"
#include "zelibng/geometry/ZEGeoSerialize.h"

#include <cmath>

namespace {

constexpr const char* kSource = "src/ze3dstuff";

}   // namespace

ZEGeoVector3D ZEGeoVector3D::DistanceVectorToLine(const ZEGeoVector3D& a, const ZEGeoVector3D& b) const
{
    const ZEGeoVector3D line = b - a;
    const ZEGeoVector3D unit = line * (1.0f / std::sqrt(line * line));
    const ZEGeoVector3D offset = *this - a;
    return offset - unit * (offset * unit);
}

// Every transfer is checked: answering 1 whatever the stream did would pass a cut or unwritable file
// off as read or written.
int ZEGeoVector3D::Serialize(ZEFile& file)
{
    return ZEGeoSerialize::Floats(file, kSource, {&x, &y, &z}) ? 1 : 0;
}

void ZEGeoPlane3D::ComputeVectors()
{
    e1 = p1 - p0;
    e2 = p2 - p0;
}

void ZEGeoPlane3D::ComputeNormal()
{
    const ZEGeoVector3D cross = e1 ^ e2;
    n = cross / cross.Norm();
}

void ZEGeoPlane3D::ComputeHomogenEquation()
{
    d = -(p0 * n);
}

void ZEGeoPlane3D::ComputeZEquation()
{
    const float r = -1.0f / n.z;
    a = r * n.x;
    b = r * n.y;
    c = r * d;
}

ZEGeoPlane3D& ZEGeoPlane3D::InitializeAll()
{
    ComputeVectors();
    ComputeNormal();
    ComputeHomogenEquation();
    ComputeZEquation();
    return *this;
}

ZEGeoPlane3D& ZEGeoPlane3D::operator+=(const ZEGeoVector3D& v)
{
    p0 = p0 + v;
    p1 = p1 + v;
    p2 = p2 + v;
    d = -(p0 * n);
    c = -d / n.z;
    return *this;
}

ZEGeoPlane3D& ZEGeoPlane3D::operator+=(const ZEGeoVector2D& v)
{
    return *this += ZEGeoVector3D(v, 0.0f);
}

// The points and vectors are checked like the equations, so that a failure inside them is not answered
// as a plane read or written whole.
int ZEGeoPlane3D::Serialize(ZEFile& file)
{
    const bool done = ZEGeoSerialize::Floats(
        file, kSource, {&p1.x, &p1.y, &p1.z, &p2.x, &p2.y, &p2.z, &n.x,  &n.y, &n.z, &p0.x, &p0.y,
                        &p0.z, &e1.x, &e1.y, &e1.z, &e2.x, &e2.y, &e2.z, &a,   &b,   &c,    &d});
    return done ? 1 : 0;
}

void ZEGeoBoundingBox3D::Expand(ZEGeoVector3D p)
{
    const auto take = [](float value, float& minimum, float& maximum) {
        if (minimum > value)
            minimum = value;
        if (value > maximum)
            maximum = value;
    };
    take(p.x, mfMinX, mfMaxX);
    take(p.y, mfMinY, mfMaxY);
    take(p.z, mfMinZ, mfMaxZ);
}

int ZEGeoBoundingBox3D::Serialize(ZEFile& file)
{
    return ZEGeoSerialize::Floats(file, kSource, {&mfMinX, &mfMaxX, &mfMinY, &mfMaxY, &mfMinZ, &mfMaxZ}) ? 1
                                                                                                         : 0;
}

/*
 * Turns a point about a centre by rotating its offset and adding the centre back, and serializes
 * both coordinates through a shared float routine, answering 1 or 0.
 */
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include "zelibng/geometry/ZEGeoSerialize.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

void ZEGeoPoint2D::Rotate(const ZEGeoPoint2D& centre, float angle, bool flag)
{
    *this = GetRotated(centre, angle, flag);
}

ZEGeoPoint2D ZEGeoPoint2D::GetRotated(const ZEGeoPoint2D& centre, float angle, bool /*flag*/) const
{
    return centre + (*this - centre).GetRotated(angle, kZEGeoNoVerticalScale);
}

int ZEGeoPoint2D::Serialize(ZEFile& file)
{
    return ZEGeoSerialize::Floats(file, "src/zelibng/ZEGeoPoint2D", {&x, &y}) ? 1 : 0;
}

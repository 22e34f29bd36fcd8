// An axis-aligned box with a height. The empty box has every minimum at 1e30 and every maximum at
// -1e30, so that the first point expanded into it becomes the whole box. Top, left and front are the
// minimum y, x and z; bottom, right and back the maxima.
#pragma once

#include "zelibng/geometry/ZEGeoVector3D.h"

class ZEFile;

class ZEGeoBoundingBox3D
{
public:
    static constexpr float kEmptyMinimum = 1e30f;
    static constexpr float kEmptyMaximum = -1e30f;

    void SetTopLeftFront(ZEGeoVector3D v)
    {
        mfMinX = v.x;
        mfMinY = v.y;
        mfMinZ = v.z;
    }
    void SetBottomRightBack(ZEGeoVector3D v)
    {
        mfMaxX = v.x;
        mfMaxY = v.y;
        mfMaxZ = v.z;
    }
    void Expand(ZEGeoVector3D p);
    bool IsInside(const ZEGeoVector3D& p) const
    {
        return mfMinX <= p.x && p.x <= mfMaxX && mfMinY <= p.y && p.y <= mfMaxY && mfMinZ <= p.z &&
               p.z <= mfMaxZ;
    }
    ZEGeoVector3D GetMin() const { return {mfMinX, mfMinY, mfMinZ}; }
    ZEGeoVector3D GetMax() const { return {mfMaxX, mfMaxY, mfMaxZ}; }

    // Minimum x, maximum x, minimum y, maximum y, minimum z, maximum z as 4-byte floats. 1, or 0 after
    // reporting a stream error.
    int Serialize(ZEFile& file);

private:
    float mfMinX = kEmptyMinimum, mfMaxX = kEmptyMaximum;
    float mfMinY = kEmptyMinimum, mfMaxY = kEmptyMaximum;
    float mfMinZ = kEmptyMinimum, mfMaxZ = kEmptyMaximum;
};

// A place on the map as the people of the level know it: the point, the motion area that holds it and
// its floor. Passed by value.
#pragma once

#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <cstdint>

class OWSector;

struct OWposition
{
    float x = 0.0f;
    float y = 0.0f;
    OWSector* mpSector = nullptr;   // the motion area; not owned
    uint16_t muwLayer = 0;

    ZEGeoPoint2D GetPoint() const { return {x, y}; }
    void SetPoint(const ZEGeoPoint2D& point)
    {
        x = point.x;
        y = point.y;
    }
};

// A position moved by an offset or a vector keeps its area and floor; the difference of two places is
// the vector between their points.
inline OWposition operator+(const OWposition& position, const ZEGeoPoint2D& offset)
{
    OWposition moved = position;
    moved.x = position.x + offset.x;
    moved.y = position.y + offset.y;
    return moved;
}
inline OWposition operator+(const ZEGeoPoint2D& offset, const OWposition& position)
{
    return position + offset;
}
inline OWposition operator-(const OWposition& position, const ZEGeoVector2D& vector)
{
    OWposition moved = position;
    moved.x = position.x - vector.x;
    moved.y = position.y - vector.y;
    return moved;
}
inline ZEGeoVector2D operator-(const OWposition& position, const ZEGeoPoint2D& point)
{
    return {position.x - point.x, position.y - point.y};
}
inline ZEGeoVector2D operator-(const ZEGeoPoint2D& point, const OWposition& position)
{
    return {point.x - position.x, point.y - position.y};
}
inline ZEGeoVector2D operator-(const OWposition& first, const OWposition& second)
{
    return {first.x - second.x, first.y - second.y};
}
// The same point, area and floor; points compare exactly.
inline bool operator==(const OWposition& first, const OWposition& second)
{
    return first.x == second.x && first.y == second.y && first.mpSector == second.mpSector &&
           first.muwLayer == second.muwLayer;
}
inline ZEGeoBoundingBox2D operator+(const ZEGeoBoundingBox2D& box, const OWposition& position)
{
    return box + ZEGeoVector2D(position.x, position.y);
}
// A floor is a signed number in the files of the people; the top bit marks none.
inline bool IsNegativeLayer(uint16_t layer)
{
    return (layer & 0x8000u) != 0;
}

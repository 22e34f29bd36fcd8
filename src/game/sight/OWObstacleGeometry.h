// What the line-of-sight and impact searches of the grid share about a segment in space and the
// obstacles it passes: the rule of the open ground, the side edges of an outline, the points where the
// segment crosses a plane, and the segment's height along its map shadow.
#pragma once

#include "game/sight/OWSightObstacle.h"
#include "zelibng/geometry/ZEGeoPoint3D.h"
#include "zelibng/geometry/ZEGeoSegment2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <cstdint>
#include <iterator>

class OWFastFindGrid;

namespace OWObstacleGeometry {

// Height 0 is the open ground: a point strictly above it and one strictly below never see each other.
// A point at exactly 0 is on neither side.
inline bool IsAcrossTheGround(const ZEGeoPoint3D& from, const ZEGeoPoint3D& to)
{
    return (from.z > 0.0f && to.z < 0.0f) || (from.z < 0.0f && to.z > 0.0f);
}

// Visits the side edges in outline order, edge k running from corner k - 1 to corner k and edge 0 from
// the last corner to the first, until visit answers true.
template <class Visit> void ForEachEdge(const OWSightObstacle& obstacle, Visit visit)
{
    const ZEList<OWObstaclePoint>& points = obstacle.mPoints;
    if (points.Size() == 0)
        return;
    auto previous = std::prev(points.end());
    int16_t index = 0;
    for (auto corner = points.begin(); corner != points.end(); previous = corner, ++corner, ++index) {
        const ZEGeoSegment2D edge({previous->mfX, previous->mfY}, {corner->mfX, corner->mfY});
        if (visit(edge, index))
            return;
    }
}

// Where the map shadow from from2D to to2D passes the point at which the ends' heights over a plane,
// dFrom and dTo, meet zero.
inline ZEGeoPoint2D Crossing(const ZEGeoPoint2D& from2D, const ZEGeoPoint2D& to2D, float dFrom, float dTo)
{
    return from2D + (to2D - from2D) * dFrom / (dFrom - dTo);
}

// The footprint box and the base polygon both hold the point, their outlines included.
inline bool IsUnder(const OWSightObstacle& obstacle, const ZEGeoPoint2D& point)
{
    return obstacle.mBox2D.IsInside(point) && obstacle.mPolygon.IsInside(point);
}

// The block of the ground floor that holds a map point, taken as 16-bit pixels; false for a point off
// the grid.
bool FindGroundCell(const OWFastFindGrid& grid, const ZEGeoPoint2D& point, uint32_t& cell);

// The segment's height over a map point of its shadow, from the ray equation, which is worked out the
// first time it is needed. A segment with no length on the map has no height anywhere (NaN).
class Ray
{
public:
    Ray(const OWFastFindGrid& grid, const ZEGeoPoint3D& from, const ZEGeoPoint3D& to);

    float HeightAt(const ZEGeoPoint2D& point);
    // The point of the line through the two ends, beyond them perhaps, where its height is 0. A
    // segment level at another height never gets there: its start is taken, at height 0.
    ZEGeoPoint3D GroundPoint();

private:
    void Solve();

    const OWFastFindGrid& mGrid;
    const ZEGeoPoint3D& mFrom;
    const ZEGeoPoint3D& mTo;
    bool mbKnown = false;
    bool mbAlongX = false;
    float mfSlope = 0.0f;
    float mfIntercept = 0.0f;
};

}   // namespace OWObstacleGeometry

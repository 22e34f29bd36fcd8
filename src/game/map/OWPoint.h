// A point of the map with a kind: a repulsive corner that walkers keep clear of, or a point named by the
// level script. The grid owns its points.
#pragma once

#include "game/core/OWMapVocabulary.h"
#include "zelibng/base/ZEFlags.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cstdint>

class ZEFile;

using OWpointTypes = ZEFlags<OWpointType>;

class OWPoint : public ZEGeoPoint2D
{
public:
    OWPoint() = default;
    explicit OWPoint(OWpointTypes kind) : mKind(kind) {}
    OWPoint(float px, float py, OWpointTypes kind) : ZEGeoPoint2D(px, py), mKind(kind) {}
    OWPoint(const ZEGeoPoint2D& point, OWpointTypes kind) : ZEGeoPoint2D(point), mKind(kind) {}
    OWPoint(const OWPoint&) = default;
    OWPoint& operator=(const OWPoint&) = default;
    virtual ~OWPoint() = default;

    // x and y as signed 16-bit map pixels.
    void InitializeFromOldLevelFile(ZEFile& file);

    bool HasKind(OWpointType kind) const { return mKind.Has(kind); }

    OWpointTypes mKind;
    bool mbActive = true;
};

// A point of the map with a kind: a repulsive corner that walkers keep clear of, or a point named by the
// level script. The grid owns its points.
#pragma once

#include "game/core/OWMapVocabulary.h"
#include "zelibng/base/ZEFlags.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cstdint>

using OWpointTypes = ZEFlags<OWpointType>;

class OWPoint : public ZEGeoPoint2D
{
public:
    OWPoint() = default;
    OWPoint(const ZEGeoPoint2D& point, OWpointTypes kind) : ZEGeoPoint2D(point), mKind(kind) {}
    OWPoint(const OWPoint&) = delete;
    OWPoint& operator=(const OWPoint&) = delete;
    virtual ~OWPoint() = default;

    bool HasKind(OWpointType kind) const { return mKind.Has(kind); }

    OWpointTypes mKind;
    bool mbActive = true;
};

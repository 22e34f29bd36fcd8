// How the geometry walks polylines and polygons alike: a polyline of n points has n - 1 segments, a
// polygon n edges, its closing edge last. Internal to the geometry's own sources.
#pragma once

#include "zelibng/geometry/ZEGeoPolygon2DArray.h"
#include "zelibng/geometry/ZEGeoPolygon2DList.h"

#include <type_traits>

namespace ZEGeoOutline {

template <typename Outline>
inline constexpr bool kIsClosed = std::is_base_of_v<ZEGeoPolygon2DOf<ZEGeoPolyLine2DList>, Outline> ||
                                  std::is_base_of_v<ZEGeoPolygon2DOf<ZEGeoPolyLine2DArray>, Outline>;

// The number of segments, edges for a polygon; outlines of fewer than two points have none.
template <typename Outline> unsigned int SegmentCount(const Outline& outline)
{
    const unsigned int n = outline.Size();
    if (n < 2)
        return 0;
    return kIsClosed<Outline> ? n : n - 1;
}

}   // namespace ZEGeoOutline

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

// The polygon as its own class, for handing it on to the other shapes' operations.
template <typename PolyLine> const auto& AsPolygon(const ZEGeoPolygon2DOf<PolyLine>& polygon)
{
    if constexpr (std::is_same_v<PolyLine, ZEGeoPolyLine2DList>)
        return static_cast<const ZEGeoPolygon2DList&>(polygon);
    else
        return static_cast<const ZEGeoPolygon2DArray&>(polygon);
}

}   // namespace ZEGeoOutline

// The measures of the view volume and the small conversions that the stages of the view field share.
#pragma once

#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <cmath>
#include <cstdint>
#include <limits>

// The view volume is a sphere flattened to this fraction of its radius in height.
inline constexpr float kViewVerticalHalfAxis = 0.35f;
// 1 / 0.35^2: the section of the volume at height d has the radius sqrt(R^2 - this d^2).
inline constexpr float kInverseSquaredHalfAxis = 8.163265f;
// In cone mode the radius over a surface grows with the eye's height over it.
inline constexpr float kConeRadiusPerHeight = 0.8f;
// A standing character's head, above the surface it stands on.
inline constexpr float kHeadHeight = 40.0f;

// A direction of the ground as drawn on the map.
inline ZEGeoVector2D Squashed(const ZEGeoVector2D& v)
{
    return {v.x, v.y * kZEGeoViewVerticalScale};
}

// The plain determinant u.x v.y - u.y v.x in single precision.
inline float Determinant(const ZEGeoVector2D& u, const ZEGeoVector2D& v)
{
    return u.x * v.y - u.y * v.x;
}

// Truncation toward zero that stops at the ends of the 32-bit range; NaN gives 0. Far points of the
// shadows lie thousands of map units away and must not wrap round.
inline int32_t SaturatedInt32(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// The row of a 16.16 position.
inline int32_t RowOf(int64_t fixed)
{
    const int64_t row = fixed >> 16;
    if (row > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (row < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(row);
}

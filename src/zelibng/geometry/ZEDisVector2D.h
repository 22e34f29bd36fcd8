// Whole-number points and offsets on a display surface, the integer counterparts of the float point
// and vector.
#pragma once

#include "zelibng/base/ZENarrow.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <cstdint>

struct ZEDisPoint2D
{
    std::int32_t x = 0;
    std::int32_t y = 0;
};

class ZEDisVector2D
{
public:
    constexpr ZEDisVector2D() = default;
    constexpr ZEDisVector2D(std::int32_t px, std::int32_t py) : x(px), y(py) {}
    // Each coordinate truncated toward zero.
    explicit ZEDisVector2D(const ZEGeoVector2D& v)
        : x(ZENarrow<std::int32_t>(v.x)), y(ZENarrow<std::int32_t>(v.y))
    {}

    std::int32_t x = 0;
    std::int32_t y = 0;
};

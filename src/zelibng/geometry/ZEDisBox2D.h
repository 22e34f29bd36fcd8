// A pixel rectangle of a display surface: the minima are inside it, the maxima are the first column and
// row outside (half-open). The empty box has its minima at 32767 and its maxima at -32767, so that the
// first point or box expanded into it becomes the whole box. Clipping never normalises: boxes that do
// not overlap clip to one whose minimum is not below its maximum on some axis.
#pragma once

#include "zelibng/geometry/ZEDisVector2D.h"

#include <cstdint>

class ZEGeoBoundingBox2D;

class ZEDisBox2D
{
public:
    static constexpr std::int32_t kEmptyMinimum = 32767;
    static constexpr std::int32_t kEmptyMaximum = -32767;

    constexpr ZEDisBox2D() = default;
    constexpr ZEDisBox2D(std::int32_t minX, std::int32_t minY, std::int32_t maxX, std::int32_t maxY)
        : mlMinX(minX), mlMaxX(maxX), mlMinY(minY), mlMaxY(maxY)
    {}
    // The float box's corners truncated toward zero, the maxima one further; its flag is not read.
    explicit ZEDisBox2D(const ZEGeoBoundingBox2D& box);

    ZEDisBox2D& Expand(std::int32_t px, std::int32_t py);
    ZEDisBox2D& Expand(const ZEDisPoint2D& p) { return Expand(p.x, p.y); }
    ZEDisBox2D& Expand(const ZEDisBox2D& other);
    void Expand(ZEDisBox2D& result, const ZEDisBox2D& other) const;
    ZEDisBox2D& Clip(const ZEDisBox2D& other);
    void Clip(ZEDisBox2D& result, const ZEDisBox2D& other) const;

    std::int32_t GetMinX() const { return mlMinX; }
    std::int32_t GetMaxX() const { return mlMaxX; }
    std::int32_t GetMinY() const { return mlMinY; }
    std::int32_t GetMaxY() const { return mlMaxY; }
    constexpr bool operator==(const ZEDisBox2D&) const = default;

private:
    std::int32_t mlMinX = kEmptyMinimum;
    std::int32_t mlMaxX = kEmptyMaximum;
    std::int32_t mlMinY = kEmptyMinimum;
    std::int32_t mlMaxY = kEmptyMaximum;
};

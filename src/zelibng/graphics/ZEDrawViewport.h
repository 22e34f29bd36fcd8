#pragma once

// A caller's locked view of one surface of the draw manager: the address of its 16-bit pixels and the
// numbers needed to walk them. Taken with ZEDrawManager::GetSurfaceViewport and given back with
// ReleaseSurfaceViewport; it owns nothing, and its fields mean nothing until it has been taken.

#include <cstddef>
#include <cstdint>

class ZEGeoBoundingBox2D;
class ZEGeoPoint2D;

class ZEDrawViewport
{
public:
    // The pixel at a point whose coordinates are truncated toward zero. Bounds are not checked.
    std::uint16_t* operator[](const ZEGeoPoint2D& point) const;
    std::uint16_t GetPixel(std::uint16_t x, std::uint16_t y) const
    {
        return mpPixels[static_cast<std::size_t>(y) * (mulPitch / 2) + x];
    }
    // Zeroes the pixels from the box's truncated minimum up to, not including, its truncated maximum,
    // cut to the viewport; without a box, the whole viewport.
    bool Clear(const ZEGeoBoundingBox2D* box);

    std::uint32_t mulSurface = 0;   // id 1 already turned into 0
    std::uint16_t muwWidth = 0;
    std::uint16_t muwHeight = 0;
    std::uint32_t mulPitch = 0;      // bytes from one row to the next
    std::uint16_t muwBitDepth = 0;   // 15 (5-5-5) or 16 (5-6-5)
    std::uint16_t muwColorKey = 0;
    std::uint16_t* mpPixels = nullptr;
    bool mbLocked = false;
};

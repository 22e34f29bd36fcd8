// The 16-bit pixels of a draw manager's surface, painted and read back by the cursor's tests.

#pragma once

#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEDrawViewport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

// Gives every pixel of the surface the colour of its place.
inline void PaintSurface(ZEDrawManager& draw, std::uint32_t surface,
                         const std::function<std::uint16_t(int, int)>& colour)
{
    ZEDrawViewport view;
    ASSERT_TRUE(draw.GetSurfaceViewport(surface, view, 0));
    for (int y = 0; y < view.muwHeight; ++y)
        for (int x = 0; x < view.muwWidth; ++x)
            view.mpPixels[y * (view.mulPitch / 2) + x] = colour(x, y);
    draw.ReleaseSurfaceViewport(view);
}

inline std::uint16_t SurfacePixel(ZEDrawManager& draw, std::uint32_t surface, int x, int y)
{
    ZEDrawViewport view;
    EXPECT_TRUE(draw.GetSurfaceViewport(surface, view, 0));
    const std::uint16_t pixel = view.GetPixel(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y));
    draw.ReleaseSurfaceViewport(view);
    return pixel;
}

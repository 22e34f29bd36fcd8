#pragma once

// Rectangles of the blit entry points: boxes truncated into pixel rectangles, and the cuts that keep
// a blit inside its surfaces. Sizes from boxes come from pictures and glyphs read from files, so every
// entry point confines itself here once per call rather than trusting its caller.

#include "zelibng/base/ZENarrow.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/graphics/ZEBlitWalks.h"

#include <algorithm>
#include <cstdint>

struct ZEBlitRect
{
    std::int64_t x = 0, y = 0, w = 0, h = 0;

    // An inverted box counts as empty: its negative size, read as an unsigned one, would reach far
    // past the box and write over the rest of the surface.
    bool IsEmpty() const { return w <= 0 || h <= 0; }
};

// x, y from the truncated minimum; width and height from the truncated float difference.
inline ZEBlitRect RectFromBox(const ZEGeoBoundingBox2D& box)
{
    return {ZENarrow<std::int64_t>(box.GetMin().x), ZENarrow<std::int64_t>(box.GetMin().y),
            ZENarrow<std::int64_t>(box.GetMax().x - box.GetMin().x),
            ZENarrow<std::int64_t>(box.GetMax().y - box.GetMin().y)};
}

inline ZEBlitRect RectOrWhole(const ZEGeoBoundingBox2D* box, std::int64_t width, std::int64_t height)
{
    return box != nullptr ? RectFromBox(*box) : ZEBlitRect{0, 0, width, height};
}

// Cuts an unstretched copy of destination.w x destination.h pixels so that the destination rectangle
// lies inside a surface of destinationWidth x destinationHeight and the source rectangle (same size,
// only its corner is read) inside each of the source surfaces. Both corners move together.
inline void ClipPlain(ZEBlitRect& destination, ZEBlitRect& source, std::int64_t destinationWidth,
                      std::int64_t destinationHeight, std::int64_t sourceWidth, std::int64_t sourceHeight)
{
    const std::int64_t left = std::max({std::int64_t{0}, -destination.x, -source.x});
    const std::int64_t top = std::max({std::int64_t{0}, -destination.y, -source.y});
    destination.x += left;
    source.x += left;
    destination.y += top;
    source.y += top;
    destination.w =
        std::min({destination.w - left, destinationWidth - destination.x, sourceWidth - source.x});
    destination.h =
        std::min({destination.h - top, destinationHeight - destination.y, sourceHeight - source.y});
    source.w = destination.w;
    source.h = destination.h;
}

// The window of a stretched walk whose destination area starts at destination (x, y) and whose source
// starts at (sourceX, sourceY): what of each lies inside its surface, relative to those corners.
inline ZEBlitWalk::ZEBlitWindow StretchWindow(const ZEBlitRect& destination, std::int64_t destinationWidth,
                                              std::int64_t destinationHeight, std::int64_t sourceX,
                                              std::int64_t sourceY, std::int64_t sourceWidth,
                                              std::int64_t sourceHeight)
{
    ZEBlitWalk::ZEBlitWindow window;
    window.destinationMinX = std::max<std::int64_t>(0, -destination.x);
    window.destinationMinY = std::max<std::int64_t>(0, -destination.y);
    window.destinationMaxX = std::min(destination.w, destinationWidth - destination.x);
    window.destinationMaxY = std::min(destination.h, destinationHeight - destination.y);
    window.sourceMinX = -sourceX;
    window.sourceMinY = -sourceY;
    window.sourceMaxX = sourceWidth - sourceX;
    window.sourceMaxY = sourceHeight - sourceY;
    return window;
}

inline bool IsWindowEmpty(const ZEBlitWalk::ZEBlitWindow& window)
{
    return window.destinationMinX >= window.destinationMaxX ||
           window.destinationMinY >= window.destinationMaxY || window.sourceMinX >= window.sourceMaxX ||
           window.sourceMinY >= window.sourceMaxY;
}

// Where a pixel rectangle starts. The corner may lie outside the surface when the window of the walk
// keeps every access inside it.
template <class P> inline P* PixelAt(P* pixels, std::int64_t pitchBytes, std::int64_t x, std::int64_t y)
{
    return pixels + y * (pitchBytes / 2) + x;
}

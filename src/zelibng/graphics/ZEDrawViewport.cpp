/*
 * Turns points and boxes into 16-bit pixel positions within a viewport, stepping rows by half the
 * byte pitch.
 */
#include "zelibng/graphics/ZEDrawViewport.h"

#include "zelibng/base/ZENarrow.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <algorithm>
#include <cstddef>

std::uint16_t* ZEDrawViewport::operator[](const ZEGeoPoint2D& point) const
{
    const std::ptrdiff_t x = ZENarrow<std::ptrdiff_t>(point.x);
    const std::ptrdiff_t y = ZENarrow<std::ptrdiff_t>(point.y);
    return mpPixels + y * static_cast<std::ptrdiff_t>(mulPitch / 2) + x;
}

bool ZEDrawViewport::Clear(const ZEGeoBoundingBox2D* box)
{
    // The maxima are exclusive. A box from x -3.5 to 4.9 clears columns 0 to 3; one wholly outside
    // leaves a minimum at or above its maximum, and nothing is written.
    std::int64_t minX = 0, minY = 0, maxX = muwWidth, maxY = muwHeight;
    if (box != nullptr) {
        minX = std::max<std::int64_t>(minX, ZENarrow<std::int64_t>(box->GetMin().x));
        minY = std::max<std::int64_t>(minY, ZENarrow<std::int64_t>(box->GetMin().y));
        maxX = std::min<std::int64_t>(maxX, ZENarrow<std::int64_t>(box->GetMax().x));
        maxY = std::min<std::int64_t>(maxY, ZENarrow<std::int64_t>(box->GetMax().y));
    }
    for (std::int64_t y = minY; y < maxY; ++y)
        for (std::int64_t x = minX; x < maxX; ++x)
            mpPixels[static_cast<std::size_t>(y) * (mulPitch / 2) + static_cast<std::size_t>(x)] = 0;
    return true;
}

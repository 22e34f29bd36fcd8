/*
 * Flattens one obstacle into its bytes in a single pass over the corners: each is put out as x, y,
 * bottom and top while the extremes are gathered, because the bounding box follows the corner
 * list.
 */
#include "sampledata/level/SDSightObstacleRecord.h"

#include <algorithm>
#include <cstring>

std::vector<uint8_t> SDSightObstacleRecord::Bytes() const
{
    SDChunkWriter out;
    const auto f32 = [&out](float value) {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        out.U32(bits);
    };
    out.U16(static_cast<uint16_t>(mCorners.mPoints.size()));
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    // Starting from a real corner height keeps the box right when every top lies below zero: tops
    // of -20 and -10 give -10.
    float highest = mfTops.empty() ? mfTop : mfTops.front();
    for (size_t c = 0; c < mCorners.mPoints.size(); ++c) {
        const auto& corner = mCorners.mPoints[c];
        const float top = c < mfTops.size() ? mfTops[c] : mfTop;
        highest = std::max(highest, top);
        f32(corner.x);
        f32(corner.y);
        f32(mfBottom);
        f32(top);
        minX = std::min(minX, static_cast<float>(corner.x));
        minY = std::min(minY, static_cast<float>(corner.y));
        maxX = std::max(maxX, static_cast<float>(corner.x));
        maxY = std::max(maxY, static_cast<float>(corner.y));
    }
    for (float value : {minX, minY, mfBottom, maxX, maxY, highest})
        f32(value);
    out.U8(mbGround ? 1 : 0);
    // The area and layer exist in the record only after a set flag, so a reader must test it to
    // find the next field.
    if (mbGround) {
        out.U16(muwMotionArea);
        out.U16(muwLayer);
    }
    out.U8(mbStopsSight ? 1 : 0);
    out.U8(mbStopsArrows ? 1 : 0);
    out.U8(mbPicking ? 1 : 0);
    out.U8(mbGround ? 1 : 0);   // a walkable top is a projection area
    out.U8(mubMaterial);
    out.U16(static_cast<uint16_t>(muwMaterialZones.size()));
    for (uint16_t zone : muwMaterialZones)
        out.U16(zone);
    return out.GetBytes();
}

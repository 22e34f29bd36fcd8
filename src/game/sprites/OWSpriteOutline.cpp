// The outline of a highlighted sprite: the runs of opaque pixels of each row of its rendered frame,
// kept as run bounds, and the marks drawn either side of every run.
#include "game/sprites/OWFrameHolder.h"
#include "game/sprites/OWSprite.h"
#include "zelibng/geometry/ZEDisBox2D.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEDrawViewport.h"

#include <algorithm>

namespace {

// The edge map starts with the number of rows and its own length; the rows follow.
constexpr size_t kEdgeMapRowsEntry = 0;
constexpr size_t kEdgeMapLengthEntry = 1;
constexpr size_t kEdgeMapHeader = 2;
// The only thickness of outline the game draws, in pixels either side of a run.
constexpr uint32_t kOutlineThickness = 2;
constexpr uint32_t kShiftWhenTooNearTheLeft = 0x1;

}   // namespace

const std::vector<uint16_t>& OWSprite::GenerateEdgeMap(const ZEDrawViewport& viewport,
                                                       const ZEGeoVector2D& size)
{
    const uint16_t shadow = OWFrameHolder::GetShadowColour();
    const uint16_t key = viewport.muwColorKey;
    // Never outside the surface, whatever the frame claims.
    const int width = std::min(static_cast<int>(size.x), static_cast<int>(viewport.muwWidth));
    const int height = std::min(static_cast<int>(size.y), static_cast<int>(viewport.muwHeight));
    const size_t pitch = viewport.mulPitch / 2;
    std::vector<uint16_t>& map = mpEdgeMap;
    map.assign(kEdgeMapHeader, 0);
    map[kEdgeMapRowsEntry] = static_cast<uint16_t>(height);
    muwEdgeMapMinX = static_cast<uint16_t>(width);
    muwEdgeMapMaxX = 0;
    for (int y = 0; y < height; ++y) {
        const uint16_t* pixels = viewport.mpPixels + static_cast<size_t>(y) * pitch;
        const size_t countSlot = map.size();
        map.push_back(0);
        const auto rowHasEntries = [&] { return map.size() > countSlot + 1; };
        bool inRun = false;
        for (int x = 0; x < width; ++x) {
            const bool opaque = pixels[x] != key && pixels[x] != shadow;
            if (!inRun && opaque) {
                // A gap of one pixel joins two runs.
                if (rowHasEntries() && map.back() == x - 2) {
                    map.pop_back();
                } else {
                    map.push_back(static_cast<uint16_t>(x));
                    muwEdgeMapMinX = std::min(muwEdgeMapMinX, static_cast<uint16_t>(x));
                }
                inRun = true;
            } else if (inRun && !opaque) {
                // A run of one pixel is dropped.
                if (map.back() == x - 1) {
                    map.pop_back();
                } else {
                    map.push_back(static_cast<uint16_t>(x - 1));
                    muwEdgeMapMaxX = std::max(muwEdgeMapMaxX, static_cast<uint16_t>(x - 1));
                }
                inRun = false;
            }
        }
        if (inRun)
            map.push_back(static_cast<uint16_t>(width));
        map[countSlot] = static_cast<uint16_t>(map.size() - countSlot - 1);
    }
    map[kEdgeMapLengthEntry] = static_cast<uint16_t>(map.size());
    mbEdgeMapValid = true;
    return map;
}

// Walks the edge map's runs, row by row, and lets the marker decide which bounds get their marks.
template <class Marker>
void OWSprite::ApplyEdgeMap(uint32_t surface, uint32_t thickness, ZEGeoVector2D& offset, uint32_t flags,
                            Marker&& mark)
{
    mbEdgeMapValid = false;
    ZEDrawViewport viewport;
    if (mpDrawManager == nullptr || !mpDrawManager->GetSurfaceViewport(surface, viewport, 0))
        return;
    int shift = 0;
    if ((flags & kShiftWhenTooNearTheLeft) != 0 && muwEdgeMapMinX < thickness) {
        offset = ZEGeoVector2D(static_cast<float>(thickness), 0.0f);
        shift = static_cast<int>(thickness);
    }
    const std::vector<uint16_t>& map = mpEdgeMap;
    if (thickness == kOutlineThickness && map.size() >= kEdgeMapHeader) {
        const size_t pitch = viewport.mulPitch / 2;
        const int rows =
            std::min(static_cast<int>(map[kEdgeMapRowsEntry]), static_cast<int>(viewport.muwHeight));
        const auto plot = [&](int row, int x, uint16_t colour) {
            if (x >= 0 && x < viewport.muwWidth)
                viewport.mpPixels[static_cast<size_t>(row) * pitch + static_cast<size_t>(x)] = colour;
        };
        size_t entry = kEdgeMapHeader;
        for (int row = 0; row < rows && entry < map.size(); ++row) {
            const size_t count = map[entry++];
            for (size_t i = 0; i < count && entry < map.size(); ++i, ++entry) {
                const int x = map[entry];
                const bool start = i % 2 == 0;
                uint16_t colour = 0;
                if (!mark(row, x, colour))
                    continue;
                if (start) {
                    plot(row, x + shift - 2, colour);
                    plot(row, x + shift - 1, colour);
                } else {
                    plot(row, x + shift + 1, colour);
                    plot(row, x + shift + 2, colour);
                }
            }
        }
    }
    mpDrawManager->ReleaseSurfaceViewport(viewport);
}

void OWSprite::ApplyEdgeMapToCreateOutline(uint32_t surface, uint16_t colour, uint32_t thickness,
                                           ZEGeoVector2D& offset, uint32_t flags)
{
    ApplyEdgeMap(surface, thickness, offset, flags, [colour](int, int, uint16_t& ink) {
        ink = colour;
        return true;
    });
}

void OWSprite::ApplyEdgeMapToCreatePartialOutline(uint32_t surface, uint16_t colour, uint32_t thickness,
                                                  ZEGeoVector2D& offset, uint32_t flags, uint16_t bands,
                                                  const bool* bandShown)
{
    if (bands == 0 || bandShown == nullptr)
        return;
    const int rows = mpEdgeMap.empty() ? 0 : mpEdgeMap[kEdgeMapRowsEntry];
    // Fewer rows than bands still gives every row a band; the rows past the last whole band belong to
    // the last one.
    const int bandHeight = std::max(1, rows / bands);
    ApplyEdgeMap(surface, thickness, offset, flags, [&](int row, int, uint16_t& ink) {
        ink = colour;
        return bandShown[std::min(row / bandHeight, bands - 1)];
    });
}

void OWSprite::ApplyEdgeMapToCreatePartialOutlineDirectional(uint32_t surface, uint16_t colour,
                                                             uint32_t thickness, ZEGeoVector2D& offset,
                                                             uint32_t flags, uint16_t,
                                                             const ZEDisBox2D& first,
                                                             const ZEDisBox2D& second, bool withSecond)
{
    const auto holds = [](const ZEDisBox2D& box, int x, int y) {
        return x >= box.GetMinX() && x < box.GetMaxX() && y >= box.GetMinY() && y < box.GetMaxY();
    };
    ApplyEdgeMap(surface, thickness, offset, flags, [&](int row, int x, uint16_t& ink) {
        ink = colour;
        return holds(first, x, row) || (withSecond && holds(second, x, row));
    });
}

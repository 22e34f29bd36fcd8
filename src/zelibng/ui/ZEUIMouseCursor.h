// One cursor that the UI mouse could draw by itself: its frames, how long each shows, and its shadow.
// The game draws its pointer with the software cursor instead, so these stay unused.
#pragma once

#include "zelibng/containers/ZEArray.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <cstdint>

enum class ZEUIMouseCursorKind : std::uint32_t
{
    Normal = 1,
    Shadow = 2,
};

struct ZEUIMouseCursor
{
    ZEUIMouseCursorKind mKind = ZEUIMouseCursorKind::Normal;
    std::uint16_t muwShadowKey = 0;
    std::uint16_t muwShadowLevel = 0;
    ZEArray<std::uint32_t> maulFrames;      // surface ids
    ZEArray<std::uint32_t> maulDurations;   // input passes per frame
    ZEGeoVector2D mvectorHotSpot;
};

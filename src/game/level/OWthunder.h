// A thunderbolt that the kill-on-select cheat throws at an actor: drawn a few frames, then forgotten.
#pragma once

#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cstdint>

struct OWthunder
{
    static constexpr uint16_t kDisplays = 4;

    uint16_t muwDisplaysLeft = kDisplays;
    ZEGeoPoint2D mPoint;   // struck on the map
};

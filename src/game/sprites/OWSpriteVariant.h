// The colour variant a frame is drawn in: the mission's ambiance.
#pragma once

#include <cstdint>

enum class OWSpriteVariant : uint16_t
{
    Day = 0,
    Night = 1,
    Fog = 2,
};

// The colour variant a frame is decoded in: the mission's light chooses it.
#pragma once

#include <cstdint>

enum class OWSpriteVariant : uint32_t
{
    Day = 0,
    Night = 1,
    Fog = 2,
};

// The raw mouse record of one queued input: the relative motion of that step, the last wheel direction
// and the three buttons. The queue clears the motion at every pop; the wheel and buttons persist.
#pragma once

#include <cstdint>

inline constexpr std::int16_t kWheelUp = -1;
inline constexpr std::int16_t kWheelDown = 1;

struct ZEInputMouseState
{
    std::int16_t mswX = 0;       // relative motion, pixels
    std::int16_t mswY = 0;       // downwards positive
    std::int16_t mswWheel = 0;   // kWheelUp or kWheelDown after a wheel event; motion leaves it alone
    bool mbLeft = false;
    bool mbRight = false;
    bool mbMiddle = false;
};

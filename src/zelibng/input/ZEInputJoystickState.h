// What one reading of a joystick gives: the first three axes and up to 32 buttons.
#pragma once

#include <array>
#include <cstdint>

inline constexpr std::uint32_t kJoystickAxisSlots = 12;
inline constexpr std::uint32_t kJoystickReadAxes = 3;
inline constexpr std::uint32_t kJoystickButtons = 32;

struct ZEInputJoystickState
{
    // Only the first kJoystickReadAxes slots are ever written; SDL's 16-bit readings, sign-extended.
    std::array<std::int32_t, kJoystickAxisSlots> malAxis{};
    std::array<std::uint8_t, kJoystickButtons> maubButton{};   // 1 while pressed
};

// The raw key-down flags that the input queue keeps up to date, one byte per SDL key symbol.
// Loops keep one record for the length of a loop and let every popped key event change one byte.
#pragma once

#include <array>
#include <cstdint>

// SDL 1.2 numbers its key symbols 0 to 322; key sets stored in files use the same numbers.
inline constexpr std::uint32_t kKeyCodeCount = 323;

inline constexpr std::uint16_t kKeyEscape = 27;
inline constexpr std::uint16_t kKeyRightShift = 303;
inline constexpr std::uint16_t kKeyLeftShift = 304;

struct ZEInputKeyboardState
{
    std::array<std::uint8_t, kKeyCodeCount> maubKey{};   // 1 while the key is down

    // A code outside SDL's range reads as up, so that a key number from a file cannot reach past the table.
    bool IsDown(std::uint32_t key) const { return key < kKeyCodeCount && maubKey[key] != 0; }
    void Set(std::uint32_t key, bool down)
    {
        if (key < kKeyCodeCount)
            maubKey[key] = down ? 1 : 0;
    }
};

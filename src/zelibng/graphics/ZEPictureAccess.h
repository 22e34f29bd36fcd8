#pragma once

// Reading and writing the 16-bit pixels of a picture's byte block, which has no alignment of its own.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace ZEPictureAccess {

inline std::uint16_t Read16(const std::uint8_t* bytes, std::size_t offset)
{
    std::uint16_t value;
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

inline void Write16(std::uint8_t* bytes, std::size_t offset, std::uint16_t value)
{
    std::memcpy(bytes + offset, &value, sizeof value);
}

}   // namespace ZEPictureAccess

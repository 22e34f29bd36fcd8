#pragma once

// The two 16-bit pixel layouts that the screen and every surface use, and the per-channel arithmetic
// that all blitters share: widening a channel to eight bits, narrowing it back and packing it.

#include <cstdint>

namespace ZEPixel {

// Full green of 5-5-5, carried into each format: every surface's default transparent colour.
inline constexpr std::uint16_t kTransparent15 = 0x03E0;
inline constexpr std::uint16_t kTransparent16 = 0x07C0;

inline constexpr std::uint16_t kGreenMask15 = 0x03E0;
inline constexpr std::uint16_t kGreenMask16 = 0x07E0;

inline constexpr unsigned kFullWeight = 256;    // weights in 256ths: 256 keeps the source whole
inline constexpr unsigned kFullWeight64 = 64;   // weights in 64ths

// 5-5-5: red bits 10..14, green 5..9, blue 0..4; bit 15 is spare.
struct Format15
{
    static constexpr std::uint16_t kTransparent = kTransparent15;
    static constexpr unsigned kGreenBits = 5;

    static constexpr unsigned Red(unsigned p) { return (p >> 10) & 0x1F; }
    static constexpr unsigned Green(unsigned p) { return (p >> 5) & 0x1F; }
    static constexpr unsigned Blue(unsigned p) { return p & 0x1F; }
    static constexpr unsigned Pack(unsigned r, unsigned g, unsigned b)
    {
        return static_cast<std::uint16_t>(((r & 0x1F) << 10) | ((g & 0x1F) << 5) | (b & 0x1F));
    }
    // Widened to eight bits with zero low bits, so full intensity is 248.
    static constexpr unsigned Red8(unsigned p) { return Red(p) << 3; }
    static constexpr unsigned Green8(unsigned p) { return Green(p) << 3; }
    static constexpr unsigned Blue8(unsigned p) { return Blue(p) << 3; }
    static constexpr unsigned Pack8(unsigned r8, unsigned g8, unsigned b8)
    {
        return static_cast<std::uint16_t>(((r8 & 0xF8) << 7) | ((g8 & 0xF8) << 2) | ((b8 & 0xF8) >> 3));
    }
    // The green channel cut to five bits, as the stretchers take their green alpha.
    static constexpr unsigned Green5(unsigned p) { return Green(p); }
};

// 5-6-5: red bits 11..15, green 5..10, blue 0..4.
struct Format16
{
    static constexpr std::uint16_t kTransparent = kTransparent16;
    static constexpr unsigned kGreenBits = 6;

    static constexpr unsigned Red(unsigned p) { return (p >> 11) & 0x1F; }
    static constexpr unsigned Green(unsigned p) { return (p >> 5) & 0x3F; }
    static constexpr unsigned Blue(unsigned p) { return p & 0x1F; }
    static constexpr unsigned Pack(unsigned r, unsigned g, unsigned b)
    {
        return static_cast<std::uint16_t>(((r & 0x1F) << 11) | ((g & 0x3F) << 5) | (b & 0x1F));
    }
    static constexpr unsigned Red8(unsigned p) { return Red(p) << 3; }
    static constexpr unsigned Green8(unsigned p) { return Green(p) << 2; }
    static constexpr unsigned Blue8(unsigned p) { return Blue(p) << 3; }
    static constexpr unsigned Pack8(unsigned r8, unsigned g8, unsigned b8)
    {
        return static_cast<std::uint16_t>(((r8 & 0xF8) << 8) | ((g8 & 0xFC) << 3) | ((b8 & 0xF8) >> 3));
    }
    static constexpr unsigned Green5(unsigned p) { return Green(p) >> 1; }
};

}   // namespace ZEPixel

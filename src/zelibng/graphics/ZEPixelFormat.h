#pragma once

// The two 16-bit pixel layouts that the screen and every surface use, and the per-channel arithmetic
// that all blitters share: widening a channel to eight bits, narrowing it back and packing it.

#include <cstdint>

namespace ZEPixel {

// Channel arithmetic stays in 16 bits: every product of a widened channel and a weight in 256ths
// fits, and the compiler can then work on eight pixels per 128-bit vector.
using Word = std::uint16_t;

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

    static constexpr Word Red(Word p) { return Word((p >> 10) & 0x1F); }
    static constexpr Word Green(Word p) { return Word((p >> 5) & 0x1F); }
    static constexpr Word Blue(Word p) { return Word(p & 0x1F); }
    static constexpr Word Pack(unsigned r, unsigned g, unsigned b)
    {
        return Word(Word(Word(r & 0x1F) << 10) | Word(Word(g & 0x1F) << 5) | Word(b & 0x1F));
    }
    // Widened to eight bits with zero low bits, so full intensity is 248.
    static constexpr Word Red8(Word p) { return Word(Red(p) << 3); }
    static constexpr Word Green8(Word p) { return Word(Green(p) << 3); }
    static constexpr Word Blue8(Word p) { return Word(Blue(p) << 3); }
    static constexpr Word Pack8(Word r8, Word g8, Word b8)
    {
        return Word(Word(Word(r8 & 0xF8) << 7) | Word(Word(g8 & 0xF8) << 2) | Word(Word(b8 & 0xF8) >> 3));
    }
    // The green channel cut to five bits, as the stretchers take their green alpha.
    static constexpr Word Green5(Word p) { return Word(Green(p)); }
};

// 5-6-5: red bits 11..15, green 5..10, blue 0..4.
struct Format16
{
    static constexpr std::uint16_t kTransparent = kTransparent16;
    static constexpr unsigned kGreenBits = 6;

    static constexpr Word Red(Word p) { return Word((p >> 11) & 0x1F); }
    static constexpr Word Green(Word p) { return Word((p >> 5) & 0x3F); }
    static constexpr Word Blue(Word p) { return Word(p & 0x1F); }
    static constexpr Word Pack(unsigned r, unsigned g, unsigned b)
    {
        return Word(Word(Word(r & 0x1F) << 11) | Word(Word(g & 0x3F) << 5) | Word(b & 0x1F));
    }
    static constexpr Word Red8(Word p) { return Word(Red(p) << 3); }
    static constexpr Word Green8(Word p) { return Word(Green(p) << 2); }
    static constexpr Word Blue8(Word p) { return Word(Blue(p) << 3); }
    static constexpr Word Pack8(Word r8, Word g8, Word b8)
    {
        return Word(Word(Word(r8 & 0xF8) << 8) | Word(Word(g8 & 0xFC) << 3) | Word(Word(b8 & 0xF8) >> 3));
    }
    static constexpr Word Green5(Word p) { return Word(Green(p) >> 1); }
};

}   // namespace ZEPixel

#pragma once

// The five ways the blitters mix a source into a destination pixel. Each family of blitters keeps its
// own rounding, and stored pictures and the look of the game depend on those exact values, so every
// routine goes through one of these and nothing rounds on its own.

#include "zelibng/graphics/ZEPixelFormat.h"

#include <cstdint>

namespace ZEPixel {

// Rule 1: eight-bit channels, each term truncated, the sum narrowed. a is the source weight in 256ths.
template <class F> constexpr std::uint16_t BlendTruncatedSum(Word s, Word d, unsigned a)
{
    const Word wa = Word(a);
    const Word wd = Word(kFullWeight - a);
    const Word red = Word(Word(Word(F::Red8(s) * wa) >> 8) + Word(Word(F::Red8(d) * wd) >> 8));
    const Word green = Word(Word(Word(F::Green8(s) * wa) >> 8) + Word(Word(F::Green8(d) * wd) >> 8));
    const Word blue = Word(Word(Word(F::Blue8(s) * wa) >> 8) + Word(Word(F::Blue8(d) * wd) >> 8));
    return F::Pack8(red, green, blue);
}

// Rule 2: eight-bit channels, each term narrowed on its own before the sum.
template <class F> constexpr std::uint16_t BlendTruncatedTerms(Word s, Word d, unsigned a)
{
    const Word wa = Word(a);
    const Word wd = Word(kFullWeight - a);
    constexpr unsigned greenShift = F::kGreenBits == 6 ? 10 : 11;
    return F::Pack(
        Word(Word(Word(F::Red8(s) * wa) >> 11) + Word(Word(F::Red8(d) * wd) >> 11)),
        Word(Word(Word(F::Green8(s) * wa) >> greenShift) + Word(Word(F::Green8(d) * wd) >> greenShift)),
        Word(Word(Word(F::Blue8(s) * wa) >> 11) + Word(Word(F::Blue8(d) * wd) >> 11)));
}

// Rule 3: channels at their own width, weight A in 64ths.
template <class F> constexpr std::uint16_t Blend64(Word s, Word d, unsigned a)
{
    const Word ws = Word(a);
    const Word wd = Word(kFullWeight64 - a);
    return F::Pack(Word(Word(F::Red(s) * ws + F::Red(d) * wd) >> 6),
                   Word(Word(F::Green(s) * ws + F::Green(d) * wd) >> 6),
                   Word(Word(F::Blue(s) * ws + F::Blue(d) * wd) >> 6));
}

// Rule 4 with the keying denominator: k in 256ths, 256 keeps the pixel.
template <class F> constexpr std::uint16_t Darken256(Word d, unsigned k)
{
    const Word w = Word(k);
    return F::Pack(Word(Word(F::Red(d) * w) >> 8), Word(Word(F::Green(d) * w) >> 8),
                   Word(Word(F::Blue(d) * w) >> 8));
}

// Rule 4 with the no-source denominator: k in 64ths.
template <class F> constexpr std::uint16_t Darken64(Word d, unsigned k)
{
    const Word w = Word(k);
    return F::Pack(Word(Word(F::Red(d) * w) >> 6), Word(Word(F::Green(d) * w) >> 6),
                   Word(Word(F::Blue(d) * w) >> 6));
}

// Rule 5: a colour already multiplied by its own weight (eight-bit channels 0xRRGGBB) over a pixel
// kept with weight A in 256ths. The 6-bit green loses its lowest product bit, as it always has.
template <class F> constexpr std::uint16_t BlendPremultiplied(unsigned p, std::uint32_t colour, unsigned a)
{
    const unsigned qr = (colour >> 16) & 0xFF;
    const unsigned qg = (colour >> 8) & 0xFF;
    const unsigned qb = colour & 0xFF;
    const unsigned green =
        F::kGreenBits == 6 ? (((F::Green(p) * a) >> 1) + 32 * qg) >> 7 : (F::Green(p) * a + 32 * qg) >> 8;
    return F::Pack((F::Red(p) * a + 32 * qr) >> 8, green, (F::Blue(p) * a + 32 * qb) >> 8);
}

}   // namespace ZEPixel

/*
 * Offers the alpha blend as separate functions, one for each supported mix of alpha channel, 15-
 * or 16-bit layout, cap and key, so a caller settles those choices by which function it calls. It
 * hands in raw pointers already placed at the first pixel of the area, the size in pixels and a
 * row skip for each of the three pictures. No surface size is passed, so clipping has to be
 * finished before the call. Without a cap only green has a transparent form; with one, all three
 * channels have it.
 */
#pragma once

// The portable blitters that blend a source onto a destination with a per-pixel alpha taken from one
// channel of a third picture, read at the source's position (eight-bit channels, terms truncated
// before the sum). The clipped ones cap the alpha at a limit; the transparent ones leave out source
// pixels equal to the key (all 16 bits). Skips are bytes after each row (pitch - 2 x width). All
// answer true.

#include <cstddef>
#include <cstdint>

namespace ZEBlitters {

using Pixel = std::uint16_t;
using Count = std::uint32_t;
using Skip = std::ptrdiff_t;

// The skips count bytes although the pointers are to pixels: a 100-pixel area on a surface with a
// pitch of 1280 has a skip of 1280 - 200 = 1080. Each picture needs its own, since their pitches
// may differ.
bool BlitRedAlpha15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width, Count height,
                    Skip sourceSkip, Skip destinationSkip, Skip alphaSkip);
// Width and height are unsigned: a size of -1 would arrive as 4294967295, so a negative size has
// to be caught before the call.
bool BlitGreenAlpha15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width, Count height,
                      Skip sourceSkip, Skip destinationSkip, Skip alphaSkip);
bool BlitBlueAlpha15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width, Count height,
                     Skip sourceSkip, Skip destinationSkip, Skip alphaSkip);
// The key test covers the top bit as well, which the 15-bit layout does not use for colour: 0x7C1F
// does not match a key of 0xFC1F.
bool BlitGreenAlphaTransparent15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                                 Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip,
                                 Pixel key);
// Green has six bits in this layout and five in the other, so the function must match the format
// of the surfaces or the channels are split at the wrong bits.
bool BlitRedAlpha16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width, Count height,
                    Skip sourceSkip, Skip destinationSkip, Skip alphaSkip);
bool BlitGreenAlpha16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width, Count height,
                      Skip sourceSkip, Skip destinationSkip, Skip alphaSkip);
bool BlitBlueAlpha16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width, Count height,
                     Skip sourceSkip, Skip destinationSkip, Skip alphaSkip);
bool BlitGreenAlphaTransparent16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                                 Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip,
                                 Pixel key);

// The last parameter is a limit here but a key in BlitGreenAlphaTransparent15, and both functions
// have the same type. A function pointer set to the wrong one still compiles.
bool BlitClippedRedAlpha15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                           Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip, Pixel limit);
bool BlitClippedGreenAlpha15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                             Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip,
                             Pixel limit);
bool BlitClippedBlueAlpha15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                            Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip, Pixel limit);
// Key comes before limit, and both have the same type, so the compiler accepts them swapped.
bool BlitClippedRedAlphaTransparent15(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                      Count width, Count height, Skip sourceSkip, Skip destinationSkip,
                                      Skip alphaSkip, Pixel key, Pixel limit);
bool BlitClippedGreenAlphaTransparent15(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                        Count width, Count height, Skip sourceSkip, Skip destinationSkip,
                                        Skip alphaSkip, Pixel key, Pixel limit);
bool BlitClippedBlueAlphaTransparent15(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                       Count width, Count height, Skip sourceSkip, Skip destinationSkip,
                                       Skip alphaSkip, Pixel key, Pixel limit);
bool BlitClippedRedAlpha16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                           Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip, Pixel limit);
bool BlitClippedGreenAlpha16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                             Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip,
                             Pixel limit);
bool BlitClippedBlueAlpha16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                            Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip, Pixel limit);
bool BlitClippedRedAlphaTransparent16(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                      Count width, Count height, Skip sourceSkip, Skip destinationSkip,
                                      Skip alphaSkip, Pixel key, Pixel limit);
bool BlitClippedGreenAlphaTransparent16(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                        Count width, Count height, Skip sourceSkip, Skip destinationSkip,
                                        Skip alphaSkip, Pixel key, Pixel limit);
bool BlitClippedBlueAlphaTransparent16(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                       Count width, Count height, Skip sourceSkip, Skip destinationSkip,
                                       Skip alphaSkip, Pixel key, Pixel limit);

}   // namespace ZEBlitters

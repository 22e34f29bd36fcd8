#pragma once

// The fast inner loops of the keying, channel-alpha and constant-alpha blits, one pixel rule each and
// both pixel formats. They keep the names of the lane-arithmetic loops they stand for; the pixels they
// write are fixed exactly (keying darkens by 256ths, channel alpha blends in 64ths, the constant line
// takes a premultiplied colour), and the code is plain per-channel arithmetic that the compiler turns
// into vector instructions. They test source pixels against the fixed transparent colour of their
// format, whatever key the surface has.
//
// Unscaled routines take per-row skips in bytes (pitch - 2 x width); _200 (factor 2) and _050
// (factor 0.5) take pitches in bytes, with width and height of the destination area. The scaled ones
// accept a window that keeps them inside the surfaces (see ZEBlitWalks.h); without one they trust
// their arguments.

#include "zelibng/graphics/ZEBlitWalks.h"

#include <cstddef>
#include <cstdint>

namespace ZEBlitters {

using Pixel = std::uint16_t;
using Count = std::uint32_t;
using Skip = std::ptrdiff_t;
using Window = const ZEBlitWalk::ZEBlitWindow*;

// Keying: key-coloured source pixels darken the destination by factor/256, others are copied.
void AsmMMXBlitAlphaKeying16(const Pixel* source, Pixel* destination, Count width, Count height,
                             Skip sourceSkip, Skip destinationSkip, Count factor, Count key);
void AsmMMXBlitAlphaKeying16_200(const Pixel* source, Pixel* destination, Count width, Count height,
                                 Skip sourcePitch, Skip destinationPitch, Count factor, Count key,
                                 Window window = nullptr);
void AsmMMXBlitAlphaKeying16_050(const Pixel* source, Pixel* destination, Count width, Count height,
                                 Skip sourcePitch, Skip destinationPitch, Count factor, Count key,
                                 Window window = nullptr);
void AsmMMXBlitAlphaKeyingTransparent16(const Pixel* source, Pixel* destination, Count width, Count height,
                                        Skip sourceSkip, Skip destinationSkip, Count factor, Count key);
void AsmMMXBlitAlphaKeyingTransparent16_200(const Pixel* source, Pixel* destination, Count width,
                                            Count height, Skip sourcePitch, Skip destinationPitch,
                                            Count factor, Count key, Window window = nullptr);
void AsmMMXBlitAlphaKeyingTransparent16_050(const Pixel* source, Pixel* destination, Count width,
                                            Count height, Skip sourcePitch, Skip destinationPitch,
                                            Count factor, Count key, Window window = nullptr);
void AsmMMXBlitAlphaKeying15(const Pixel* source, Pixel* destination, Count width, Count height,
                             Skip sourceSkip, Skip destinationSkip, Count factor, Count key);
void AsmMMXBlitAlphaKeying15_200(const Pixel* source, Pixel* destination, Count width, Count height,
                                 Skip sourcePitch, Skip destinationPitch, Count factor, Count key,
                                 Window window = nullptr);
void AsmMMXBlitAlphaKeying15_050(const Pixel* source, Pixel* destination, Count width, Count height,
                                 Skip sourcePitch, Skip destinationPitch, Count factor, Count key,
                                 Window window = nullptr);
void AsmMMXBlitAlphaKeyingTransparent15(const Pixel* source, Pixel* destination, Count width, Count height,
                                        Skip sourceSkip, Skip destinationSkip, Count factor, Count key);
void AsmMMXBlitAlphaKeyingTransparent15_200(const Pixel* source, Pixel* destination, Count width,
                                            Count height, Skip sourcePitch, Skip destinationPitch,
                                            Count factor, Count key, Window window = nullptr);
void AsmMMXBlitAlphaKeyingTransparent15_050(const Pixel* source, Pixel* destination, Count width,
                                            Count height, Skip sourcePitch, Skip destinationPitch,
                                            Count factor, Count key, Window window = nullptr);

// Channel alpha over the fixed transparent colour: red (64 levels from red and the top of green),
// blue (2 x blue in 64ths), and no-source (the destination darkened by 2 x blue / 64).
void AsmMMXBlitRedAlphaTransparent16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                                     Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip);
void AsmMMXBlitRedAlphaTransparent16_200(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                         Count width, Count height, Skip sourcePitch, Skip destinationPitch,
                                         Skip alphaPitch, Window window = nullptr);
void AsmMMXBlitRedAlphaTransparent16_050(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                         Count width, Count height, Skip sourcePitch, Skip destinationPitch,
                                         Skip alphaPitch, Window window = nullptr);
void AsmMMXBlitRedAlphaTransparent15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                                     Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip);
void AsmMMXBlitRedAlphaTransparent15_200(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                         Count width, Count height, Skip sourcePitch, Skip destinationPitch,
                                         Skip alphaPitch, Window window = nullptr);
void AsmMMXBlitRedAlphaTransparent15_050(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                         Count width, Count height, Skip sourcePitch, Skip destinationPitch,
                                         Skip alphaPitch, Window window = nullptr);
void AsmMMXBlitBlueAlphaTransparent16(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                      Count width, Count height, Skip sourceSkip, Skip destinationSkip,
                                      Skip alphaSkip);
void AsmMMXBlitBlueAlphaTransparent16_200(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                          Count width, Count height, Skip sourcePitch, Skip destinationPitch,
                                          Skip alphaPitch, Window window = nullptr);
void AsmMMXBlitBlueAlphaTransparent16_050(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                          Count width, Count height, Skip sourcePitch, Skip destinationPitch,
                                          Skip alphaPitch, Window window = nullptr);
void AsmMMXBlitBlueAlphaTransparent15(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                      Count width, Count height, Skip sourceSkip, Skip destinationSkip,
                                      Skip alphaSkip);
void AsmMMXBlitBlueAlphaTransparent15_200(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                          Count width, Count height, Skip sourcePitch, Skip destinationPitch,
                                          Skip alphaPitch, Window window = nullptr);
void AsmMMXBlitBlueAlphaTransparent15_050(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                          Count width, Count height, Skip sourcePitch, Skip destinationPitch,
                                          Skip alphaPitch, Window window = nullptr);
void AsmMMXBlitBlueAlphaTransparentNoSource16(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                              Count width, Count height, Skip sourceSkip,
                                              Skip destinationSkip, Skip alphaSkip);
void AsmMMXBlitBlueAlphaTransparentNoSource16_200(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                                  Count width, Count height, Skip sourcePitch,
                                                  Skip destinationPitch, Skip alphaPitch,
                                                  Window window = nullptr);
void AsmMMXBlitBlueAlphaTransparentNoSource16_050(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                                  Count width, Count height, Skip sourcePitch,
                                                  Skip destinationPitch, Skip alphaPitch,
                                                  Window window = nullptr);
void AsmMMXBlitBlueAlphaTransparentNoSource15(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                              Count width, Count height, Skip sourceSkip,
                                              Skip destinationSkip, Skip alphaSkip);
void AsmMMXBlitBlueAlphaTransparentNoSource15_200(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                                  Count width, Count height, Skip sourcePitch,
                                                  Skip destinationPitch, Skip alphaPitch,
                                                  Window window = nullptr);
void AsmMMXBlitBlueAlphaTransparentNoSource15_050(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                                  Count width, Count height, Skip sourcePitch,
                                                  Skip destinationPitch, Skip alphaPitch,
                                                  Window window = nullptr);

// Inverted alpha: the source's own blue is the destination's weight in 32nds.
void AsmMMXBlitBlueAlphaInvTransparent16(const Pixel* source, Pixel* destination, Count width, Count height,
                                         Skip sourceSkip, Skip destinationSkip);
void AsmMMXBlitBlueAlphaInvTransparent16_200(const Pixel* source, Pixel* destination, Count width,
                                             Count height, Skip sourcePitch, Skip destinationPitch,
                                             Window window = nullptr);
void AsmMMXBlitBlueAlphaInvTransparent16_050(const Pixel* source, Pixel* destination, Count width,
                                             Count height, Skip sourcePitch, Skip destinationPitch,
                                             Window window = nullptr);
void AsmMMXBlitBlueAlphaInvTransparent15(const Pixel* source, Pixel* destination, Count width, Count height,
                                         Skip sourceSkip, Skip destinationSkip);
void AsmMMXBlitBlueAlphaInvTransparent15_200(const Pixel* source, Pixel* destination, Count width,
                                             Count height, Skip sourcePitch, Skip destinationPitch,
                                             Window window = nullptr);
void AsmMMXBlitBlueAlphaInvTransparent15_050(const Pixel* source, Pixel* destination, Count width,
                                             Count height, Skip sourcePitch, Skip destinationPitch,
                                             Window window = nullptr);

// The constant-alpha span of the polygon fill: colour holds 0xRRGGBB already multiplied by its own
// weight, weight is what is kept of the existing pixels. Source and destination may be the same run.
// Unscaled: count pixels; _200: each source pixel to a 2x2 block (the second row one pitch below);
// _050: floor(count / 2) pixels from every other source pixel. A count of 0 or less draws nothing.
void AsmMMXDrawAlphaConstantHorizontalLine16(const Pixel* source, Pixel* destination, Skip destinationPitch,
                                             std::int32_t count, std::uint32_t colour, Count weight);
void AsmMMXDrawAlphaConstantHorizontalLine16_200(const Pixel* source, Pixel* destination,
                                                 Skip destinationPitch, std::int32_t count,
                                                 std::uint32_t colour, Count weight);
void AsmMMXDrawAlphaConstantHorizontalLine16_050(const Pixel* source, Pixel* destination,
                                                 Skip destinationPitch, std::int32_t count,
                                                 std::uint32_t colour, Count weight);
void AsmMMXDrawAlphaConstantHorizontalLine15(const Pixel* source, Pixel* destination, Skip destinationPitch,
                                             std::int32_t count, std::uint32_t colour, Count weight);
void AsmMMXDrawAlphaConstantHorizontalLine15_200(const Pixel* source, Pixel* destination,
                                                 Skip destinationPitch, std::int32_t count,
                                                 std::uint32_t colour, Count weight);
void AsmMMXDrawAlphaConstantHorizontalLine15_050(const Pixel* source, Pixel* destination,
                                                 Skip destinationPitch, std::int32_t count,
                                                 std::uint32_t colour, Count weight);

// Keying with the key fixed at pure blue, for callers without a key of their own. Sizes are counted in
// full: a size of 0 draws nothing instead of wrapping round and running past the area, and a size
// beyond 16 bits is not cut short, which would leave the caller's skips pointing into the wrong rows.
void AsmBlitAlphaKeying16(const Pixel* source, Pixel* destination, Count width, Count height, Skip sourceSkip,
                          Skip destinationSkip, Count factor);
void AsmBlitAlphaKeying16Transparent(const Pixel* source, Pixel* destination, Count width, Count height,
                                     Skip sourceSkip, Skip destinationSkip, Count factor);
void AsmBlitAlphaKeying15(const Pixel* source, Pixel* destination, Count width, Count height, Skip sourceSkip,
                          Skip destinationSkip, Count factor);
void AsmBlitAlphaKeying15Transparent(const Pixel* source, Pixel* destination, Count width, Count height,
                                     Skip sourceSkip, Skip destinationSkip, Count factor);

// Whether the processor has the MMX unit. Nothing depends on the answer: the loops above are portable.
int AsmIsMMXAccelerated();

}   // namespace ZEBlitters

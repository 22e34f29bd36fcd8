/*
 * Declares free functions that blend a source picture into a destination of 16-bit pixels. Source,
 * alpha picture and window arrive as pointers to const, so the destination is the one picture
 * written through the arguments. No argument carries the pixel layout: the caller picks it, like
 * the blend, by function name. The unstretched functions take three skips and the key last; the
 * stretchers take two pitches and a pair of float factors. Many arguments are plain integers, so a
 * call with two of them exchanged can still compile.
 */
#pragma once

// The member blitters behind the alpha, keying and constant-alpha entry points: thin wrappers that hand
// transparent, inverted, no-source and keying blits to the fast loops of ZEFastBlitters.h (which only
// double or halve), and portable stretchers that blend along the float walk by any factor (eight-bit
// terms narrowed on their own). Width and height are the destination area's; stretchers take pitches
// in bytes, and the alpha picture is walked with the source's pitch. The optional window keeps a blit
// inside its surfaces (see ZEBlitWalks.h). All answer true, also when they draw nothing.

#include "zelibng/graphics/ZEBlitWalks.h"

#include <cstddef>
#include <cstdint>

namespace ZEBlitters {

using Pixel = std::uint16_t;
using Count = std::uint32_t;
using Skip = std::ptrdiff_t;
using Window = const ZEBlitWalk::ZEBlitWindow*;

// Unstretched: the key is not used, the fast loops leave out the fixed transparent colour.
bool BlitRedAlphaTransparent15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                               Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip,
                               Pixel key);
// The parameter list equals that of the 15 form, so the compiler accepts either one for any
// surface; the caller has to choose by the surface's pixel layout.
bool BlitRedAlphaTransparent16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                               Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip,
                               Pixel key);
// Source, destination and alpha each have their own skip here, so their rows may differ in length.
// The stretchers further down have no separate step for the alpha picture.
bool BlitBlueAlphaTransparent15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                                Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip,
                                Pixel key);
// Skips are signed, but width and height are not: a width computed as -1 arrives as 4294967295. A
// clipped size has to be checked before it is converted to Count.
bool BlitBlueAlphaTransparent16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                                Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip,
                                Pixel key);
// The unused key keeps all the unstretched functions on one signature, so a single
// function-pointer type fits them all. Dropping it from one of them would break that.
bool BlitBlueAlphaTransparentNoSource15(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                        Count width, Count height, Skip sourceSkip, Skip destinationSkip,
                                        Skip alphaSkip, Pixel key);
bool BlitBlueAlphaTransparentNoSource16(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                        Count width, Count height, Skip sourceSkip, Skip destinationSkip,
                                        Skip alphaSkip, Pixel key);
bool BlitBlueAlphaInvTransparent15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                                   Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip,
                                   Pixel key);
bool BlitBlueAlphaInvTransparent16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                                   Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip,
                                   Pixel key);

// Stretched by exactly 2 or 0.5 on both axes; any other factors report and draw nothing.
bool BlitRedAlphaTransparentStretching15(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                         Pixel key, Count width, Count height, Skip sourcePitch,
                                         Skip destinationPitch, float factorX, float factorY,
                                         Window window = nullptr);
bool BlitRedAlphaTransparentStretching16(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                         Pixel key, Count width, Count height, Skip sourcePitch,
                                         Skip destinationPitch, float factorX, float factorY,
                                         Window window = nullptr);
// A 40 by 30 picture needs 80 and 60 as width and height when doubled, 20 and 15 when halved.
// Passing the source's own size for a doubling would cover only a quarter of the area.
bool BlitBlueAlphaTransparentStretching15(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                          Pixel key, Count width, Count height, Skip sourcePitch,
                                          Skip destinationPitch, float factorX, float factorY,
                                          Window window = nullptr);
// The key stands before the width here but last in the unstretched form, so arguments must be
// reordered when a call moves between the two. A key of 0xF81F taken for a width would ask for
// 63519 pixels.
bool BlitBlueAlphaTransparentStretching16(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                          Pixel key, Count width, Count height, Skip sourcePitch,
                                          Skip destinationPitch, float factorX, float factorY,
                                          Window window = nullptr);
// With one pitch for source and alpha, both pictures need rows of the same byte length; 640 pixels
// without padding make 1280. An alpha picture with 1024-byte rows would drift by 256 bytes, or 128
// pixels, with each source row.
bool BlitBlueAlphaTransparentNoSourceStretching15(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                                  Pixel key, Count width, Count height, Skip sourcePitch,
                                                  Skip destinationPitch, float factorX, float factorY,
                                                  Window window = nullptr);
// Pitches count bytes, but the pointers step in Pixels: to begin at column 10 of row 5 with a
// pitch of 1280, a pointer moves by 5 * 1280 / 2 + 10 = 3210 elements. The alpha pointer needs the
// same move to stay level with the source.
bool BlitBlueAlphaTransparentNoSourceStretching16(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                                  Pixel key, Count width, Count height, Skip sourcePitch,
                                                  Skip destinationPitch, float factorX, float factorY,
                                                  Window window = nullptr);
// The default for the window belongs to this declaration alone; C++ rejects a definition in the
// same scope that repeats it. With no window given, the caller must have cut the area to the
// surfaces already.
bool BlitBlueAlphaInvTransparentStretching15(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                             Pixel key, Count width, Count height, Skip sourcePitch,
                                             Skip destinationPitch, float factorX, float factorY,
                                             Window window = nullptr);
bool BlitBlueAlphaInvTransparentStretching16(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                             Pixel key, Count width, Count height, Skip sourcePitch,
                                             Skip destinationPitch, float factorX, float factorY,
                                             Window window = nullptr);

// The integer factor is separate from the stretch factors factorX and factorY. It is a Count, so a
// fraction passed there is cut: 0.5f becomes 0.
bool BlitAlphaKeyingStretching15(const Pixel* source, Pixel* destination, Count width, Count height,
                                 Skip sourcePitch, Skip destinationPitch, float factorX, float factorY,
                                 Pixel key, Count factor, Window window = nullptr);
// The keying forms take no alpha picture. Their key is a 16-bit pixel value, and a 32-bit colour
// passed instead loses its upper half: 0x00FF00FF arrives as 0x00FF.
bool BlitAlphaKeyingStretchingTransparent15(const Pixel* source, Pixel* destination, Count width,
                                            Count height, Skip sourcePitch, Skip destinationPitch,
                                            float factorX, float factorY, Pixel key, Count factor,
                                            Window window = nullptr);
bool BlitAlphaKeyingStretching16(const Pixel* source, Pixel* destination, Count width, Count height,
                                 Skip sourcePitch, Skip destinationPitch, float factorX, float factorY,
                                 Pixel key, Count factor, Window window = nullptr);
// Key and factor stand side by side and convert into each other silently, so their order needs
// care in every call.
bool BlitAlphaKeyingStretchingTransparent16(const Pixel* source, Pixel* destination, Count width,
                                            Count height, Skip sourcePitch, Skip destinationPitch,
                                            float factorX, float factorY, Pixel key, Count factor,
                                            Window window = nullptr);

// Portable stretchers by any factor along the float walk.
bool BlitRedAlphaStretching15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                              Count height, Skip sourcePitch, Skip destinationPitch, float factorX,
                              float factorY, Window window = nullptr);
// The red, green and blue forms share one signature and take no key. Exchanging one for another
// compiles and shows only in the picture.
bool BlitGreenAlphaStretching15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                                Count height, Skip sourcePitch, Skip destinationPitch, float factorX,
                                float factorY, Window window = nullptr);
bool BlitBlueAlphaStretching15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                               Count height, Skip sourcePitch, Skip destinationPitch, float factorX,
                               float factorY, Window window = nullptr);
// A factor such as 1.5 is allowed here, and 100 source pixels then cover 150. Size and factors are
// passed separately, so the caller has to keep them in agreement.
bool BlitRedAlphaStretching16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                              Count height, Skip sourcePitch, Skip destinationPitch, float factorX,
                              float factorY, Window window = nullptr);
bool BlitGreenAlphaStretching16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                                Count height, Skip sourcePitch, Skip destinationPitch, float factorX,
                                float factorY, Window window = nullptr);
// Narrowing each term before the sum can lose a step: 15 and 9 without their three low bits give 1
// + 1 = 2, while their sum 24 would give 3. Adding first would therefore change the resulting
// colours.
bool BlitBlueAlphaStretching16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                               Count height, Skip sourcePitch, Skip destinationPitch, float factorX,
                               float factorY, Window window = nullptr);
// The key (all 16 bits) leaves its whole run; so does the rest of a run whose blend equals the key.
bool BlitGreenAlphaTransparentStretching15(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                           Pixel key, Count width, Count height, Skip sourcePitch,
                                           Skip destinationPitch, float factorX, float factorY,
                                           Window window = nullptr);
// Comparing all 16 bits means that 0xF81E does not match a key of 0xF81F. When doubling, a source
// pixel makes a run of two: the key leaves both, and a first blend that comes out as 0xF81F leaves
// the second.
bool BlitGreenAlphaTransparentStretching16(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                           Pixel key, Count width, Count height, Skip sourcePitch,
                                           Skip destinationPitch, float factorX, float factorY,
                                           Window window = nullptr);
// One weight in 256ths for the whole copy; the fixed transparent colour leaves its run.
bool BlitAlphaConstantStretching15(const Pixel* source, Pixel* destination, Pixel alpha, Count width,
                                   Count height, Skip sourcePitch, Skip destinationPitch, float factorX,
                                   float factorY, Window window = nullptr);
// Here alpha is a number and not a picture: 128 stands for one half. The type can carry values up
// to 65535, so it does not itself hold the weight to 256.
bool BlitAlphaConstantStretching16(const Pixel* source, Pixel* destination, Pixel alpha, Count width,
                                   Count height, Skip sourcePitch, Skip destinationPitch, float factorX,
                                   float factorY, Window window = nullptr);
// Blue alpha over the fixed transparent colour, capped by a limit in the clipped two.
bool BlitAlphaStretching15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                           Count height, Skip sourcePitch, Skip destinationPitch, float factorX,
                           float factorY, Window window = nullptr);
// The limit has no default and stands before the window, so a call to BlitAlphaStretching15 does
// not compile under this name until a limit is added.
bool BlitClippedAlphaStretching15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                                  Count height, Skip sourcePitch, Skip destinationPitch, float factorX,
                                  float factorY, Pixel limit, Window window = nullptr);
bool BlitClippedAlphaStretching16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                                  Count height, Skip sourcePitch, Skip destinationPitch, float factorX,
                                  float factorY, Pixel limit, Window window = nullptr);

}   // namespace ZEBlitters

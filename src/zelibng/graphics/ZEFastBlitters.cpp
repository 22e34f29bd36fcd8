/*
 * Gives each pairing of blend rule, pixel layout and size a plain function of its own, built by
 * handing an operation to a walker. Among the blits, Plain serves the unscaled names, Double the
 * _200 names and Halve the _050 names, while the operation carries the layout as Format15 or
 * Format16. The horizontal lines follow the same scheme with templates of their own. Nothing is
 * remembered between calls, and arguments are passed on unchecked, so clipping and valid pointers
 * are up to the caller.
 */
#include "zelibng/graphics/ZEFastBlitters.h"

#include "zelibng/graphics/ZEBlitterOps.h"

namespace ZEBlitters {

namespace {

using namespace ZEBlitWalk;
using ZEPixel::Format15;
using ZEPixel::Format16;

// Settles the optional window of the scaled blits. Without one, the area is built from the same
// width and height that the walker gets, so a 64 by 32 blit uses Area(64, 32). A window that is
// given is used as it stands and is not compared with the size.
ZEBlitWindow WindowOr(Window window, Count width, Count height)
{
    return window != nullptr ? *window : ZEBlitWindow::Area(width, height);
}

}   // namespace

// Takes factor before key, while KeyingOp takes key before factor. Both have the same type, so the
// compiler would not notice a swap.
void AsmMMXBlitAlphaKeying16(const Pixel* source, Pixel* destination, Count width, Count height,
                             Skip sourceSkip, Skip destinationSkip, Count factor, Count key)
{
    // The null pointer and the 0 after the skips stand in for the alpha plane and its skip, which
    // keying does not have.
    Plain(source, destination, nullptr, width, height, sourceSkip, destinationSkip, 0,
          KeyingOp<Format16, false>(key, factor));
}

// The scaled forms take pitches where the plain one takes skips. The values go to the walker
// unconverted, so a caller that changes size must also change what it passes here.
void AsmMMXBlitAlphaKeying16_200(const Pixel* source, Pixel* destination, Count width, Count height,
                                 Skip sourcePitch, Skip destinationPitch, Count factor, Count key,
                                 Window window)
{
    // The operation is the same as in the unscaled form; only the walker and the window differ, so
    // a change to the blend rule reaches all sizes at once.
    Double(source, destination, nullptr, width, height, sourcePitch, destinationPitch, 0,
           KeyingOp<Format16, false>(key, factor), WindowOr(window, width, height));
}

// Has the same parameters as the _200 form, so a caller can choose between the two by scale alone.
void AsmMMXBlitAlphaKeying16_050(const Pixel* source, Pixel* destination, Count width, Count height,
                                 Skip sourcePitch, Skip destinationPitch, Count factor, Count key,
                                 Window window)
{
    Halve(source, destination, nullptr, width, height, sourcePitch, destinationPitch, 0,
          KeyingOp<Format16, false>(key, factor), WindowOr(window, width, height));
}

// Differs from AsmMMXBlitAlphaKeying16 only in the true passed to KeyingOp; key, factor and skips
// mean the same in both.
void AsmMMXBlitAlphaKeyingTransparent16(const Pixel* source, Pixel* destination, Count width, Count height,
                                        Skip sourceSkip, Skip destinationSkip, Count factor, Count key)
{
    Plain(source, destination, nullptr, width, height, sourceSkip, destinationSkip, 0,
          KeyingOp<Format16, true>(key, factor));
}

// Window comes last and may be null, in which case WindowOr covers the full width and height.
void AsmMMXBlitAlphaKeyingTransparent16_200(const Pixel* source, Pixel* destination, Count width,
                                            Count height, Skip sourcePitch, Skip destinationPitch,
                                            Count factor, Count key, Window window)
{
    Double(source, destination, nullptr, width, height, sourcePitch, destinationPitch, 0,
           KeyingOp<Format16, true>(key, factor), WindowOr(window, width, height));
}

// The flag given to KeyingOp has to stay true in all three sizes, or the picture would change its
// blending with the zoom.
void AsmMMXBlitAlphaKeyingTransparent16_050(const Pixel* source, Pixel* destination, Count width,
                                            Count height, Skip sourcePitch, Skip destinationPitch,
                                            Count factor, Count key, Window window)
{
    Halve(source, destination, nullptr, width, height, sourcePitch, destinationPitch, 0,
          KeyingOp<Format16, true>(key, factor), WindowOr(window, width, height));
}

// The 5-5-5 twin of AsmMMXBlitAlphaKeying16. The layouts cannot be mixed: 0x7C00 is full red in
// 5-5-5, but in 5-6-5 it reads as red 15 and green 32.
void AsmMMXBlitAlphaKeying15(const Pixel* source, Pixel* destination, Count width, Count height,
                             Skip sourceSkip, Skip destinationSkip, Count factor, Count key)
{
    Plain(source, destination, nullptr, width, height, sourceSkip, destinationSkip, 0,
          KeyingOp<Format15, false>(key, factor));
}

// The layout is fixed by the name and not tested here, so the caller must pick the 15 or 16 form
// from the surface's bit depth.
void AsmMMXBlitAlphaKeying15_200(const Pixel* source, Pixel* destination, Count width, Count height,
                                 Skip sourcePitch, Skip destinationPitch, Count factor, Count key,
                                 Window window)
{
    Double(source, destination, nullptr, width, height, sourcePitch, destinationPitch, 0,
           KeyingOp<Format15, false>(key, factor), WindowOr(window, width, height));
}

// Key and factor again change places on the way into KeyingOp, as in the 16-bit forms.
void AsmMMXBlitAlphaKeying15_050(const Pixel* source, Pixel* destination, Count width, Count height,
                                 Skip sourcePitch, Skip destinationPitch, Count factor, Count key,
                                 Window window)
{
    Halve(source, destination, nullptr, width, height, sourcePitch, destinationPitch, 0,
          KeyingOp<Format15, false>(key, factor), WindowOr(window, width, height));
}

// Combines the two choices made at compile time, Format15 for the layout and true for the
// transparent rule, so neither is tested while drawing.
void AsmMMXBlitAlphaKeyingTransparent15(const Pixel* source, Pixel* destination, Count width, Count height,
                                        Skip sourceSkip, Skip destinationSkip, Count factor, Count key)
{
    Plain(source, destination, nullptr, width, height, sourceSkip, destinationSkip, 0,
          KeyingOp<Format15, true>(key, factor));
}

// Pitches are handed over as received, for source and destination separately, so the two surfaces
// may have rows of different length.
void AsmMMXBlitAlphaKeyingTransparent15_200(const Pixel* source, Pixel* destination, Count width,
                                            Count height, Skip sourcePitch, Skip destinationPitch,
                                            Count factor, Count key, Window window)
{
    Double(source, destination, nullptr, width, height, sourcePitch, destinationPitch, 0,
           KeyingOp<Format15, true>(key, factor), WindowOr(window, width, height));
}

// Needs the same kind of arguments as the _200 form; the halving is left entirely to the walker.
void AsmMMXBlitAlphaKeyingTransparent15_050(const Pixel* source, Pixel* destination, Count width,
                                            Count height, Skip sourcePitch, Skip destinationPitch,
                                            Count factor, Count key, Window window)
{
    Halve(source, destination, nullptr, width, height, sourcePitch, destinationPitch, 0,
          KeyingOp<Format15, true>(key, factor), WindowOr(window, width, height));
}

// Takes a third plane, alpha, with a skip of its own, so the mask need not share the row length of
// the source. One width and height serve all three planes, so each must cover that area.
void AsmMMXBlitRedAlphaTransparent16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                                     Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip)
{
    // The operation is built without a factor or a key: unlike keying, there is no constant
    // strength to set for the whole blit.
    Plain(source, destination, alpha, width, height, sourceSkip, destinationSkip, alphaSkip,
          RedAlphaOp<Format16>());
}

// The alpha plane is passed with a pitch here, in line with the other two planes, and not with the
// skip of the unscaled form.
void AsmMMXBlitRedAlphaTransparent16_200(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                         Count width, Count height, Skip sourcePitch, Skip destinationPitch,
                                         Skip alphaPitch, Window window)
{
    Double(source, destination, alpha, width, height, sourcePitch, destinationPitch, alphaPitch,
           RedAlphaOp<Format16>(), WindowOr(window, width, height));
}

// The single window is handed over once for all planes; there is no separate one for the mask.
void AsmMMXBlitRedAlphaTransparent16_050(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                         Count width, Count height, Skip sourcePitch, Skip destinationPitch,
                                         Skip alphaPitch, Window window)
{
    Halve(source, destination, alpha, width, height, sourcePitch, destinationPitch, alphaPitch,
          RedAlphaOp<Format16>(), WindowOr(window, width, height));
}

// Source, destination and alpha have the same pixel type, and source and alpha are both read-only,
// so exchanging those two would compile without complaint.
void AsmMMXBlitRedAlphaTransparent15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                                     Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip)
{
    Plain(source, destination, alpha, width, height, sourceSkip, destinationSkip, alphaSkip,
          RedAlphaOp<Format15>());
}

// Matches the 16-bit _200 form except for Format15, so both must be kept in step when the
// parameters change.
void AsmMMXBlitRedAlphaTransparent15_200(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                         Count width, Count height, Skip sourcePitch, Skip destinationPitch,
                                         Skip alphaPitch, Window window)
{
    Double(source, destination, alpha, width, height, sourcePitch, destinationPitch, alphaPitch,
           RedAlphaOp<Format15>(), WindowOr(window, width, height));
}

// A null window is replaced before the walker is called, as in the other scaled blits.
void AsmMMXBlitRedAlphaTransparent15_050(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                         Count width, Count height, Skip sourcePitch, Skip destinationPitch,
                                         Skip alphaPitch, Window window)
{
    Halve(source, destination, alpha, width, height, sourcePitch, destinationPitch, alphaPitch,
          RedAlphaOp<Format15>(), WindowOr(window, width, height));
}

// Has the same shape as the red alpha blit and differs only in the operation, BlueAlphaOp. A mask
// made for one is not interchangeable with the other unless both operations read it alike.
void AsmMMXBlitBlueAlphaTransparent16(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                      Count width, Count height, Skip sourceSkip, Skip destinationSkip,
                                      Skip alphaSkip)
{
    Plain(source, destination, alpha, width, height, sourceSkip, destinationSkip, alphaSkip,
          BlueAlphaOp<Format16>());
}

// The three pitches follow the order source, destination, alpha, although the pointers and pitches
// are separated by the size; mixing them up is not caught by the types.
void AsmMMXBlitBlueAlphaTransparent16_200(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                          Count width, Count height, Skip sourcePitch, Skip destinationPitch,
                                          Skip alphaPitch, Window window)
{
    Double(source, destination, alpha, width, height, sourcePitch, destinationPitch, alphaPitch,
           BlueAlphaOp<Format16>(), WindowOr(window, width, height));
}

// Uses the operation of the unscaled form, so what a mask pixel means does not depend on the zoom.
void AsmMMXBlitBlueAlphaTransparent16_050(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                          Count width, Count height, Skip sourcePitch, Skip destinationPitch,
                                          Skip alphaPitch, Window window)
{
    Halve(source, destination, alpha, width, height, sourcePitch, destinationPitch, alphaPitch,
          BlueAlphaOp<Format16>(), WindowOr(window, width, height));
}

// Format15 is handed to the operation and not to Plain, so the walker gets no layout argument from
// here.
void AsmMMXBlitBlueAlphaTransparent15(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                      Count width, Count height, Skip sourceSkip, Skip destinationSkip,
                                      Skip alphaSkip)
{
    Plain(source, destination, alpha, width, height, sourceSkip, destinationSkip, alphaSkip,
          BlueAlphaOp<Format15>());
}

// The window, when there is one, is dereferenced during the call and need not outlive it on
// account of WindowOr.
void AsmMMXBlitBlueAlphaTransparent15_200(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                          Count width, Count height, Skip sourcePitch, Skip destinationPitch,
                                          Skip alphaPitch, Window window)
{
    Double(source, destination, alpha, width, height, sourcePitch, destinationPitch, alphaPitch,
           BlueAlphaOp<Format15>(), WindowOr(window, width, height));
}

// Completes the 15-bit set; a new size would need a walker of its own, while the operation could
// be used again as it is.
void AsmMMXBlitBlueAlphaTransparent15_050(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                          Count width, Count height, Skip sourcePitch, Skip destinationPitch,
                                          Skip alphaPitch, Window window)
{
    Halve(source, destination, alpha, width, height, sourcePitch, destinationPitch, alphaPitch,
          BlueAlphaOp<Format15>(), WindowOr(window, width, height));
}

// Despite the name, source and its skip are still passed to the walker, in the same places as in
// the other alpha blits. What changes is the operation, NoSourceOp.
void AsmMMXBlitBlueAlphaTransparentNoSource16(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                              Count width, Count height, Skip sourceSkip,
                                              Skip destinationSkip, Skip alphaSkip)
{
    Plain(source, destination, alpha, width, height, sourceSkip, destinationSkip, alphaSkip,
          NoSourceOp<Format16>());
}

// Keeps the full parameter list of the blue alpha _200 blit, so the two can be exchanged at a call
// without rearranging arguments.
void AsmMMXBlitBlueAlphaTransparentNoSource16_200(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                                  Count width, Count height, Skip sourcePitch,
                                                  Skip destinationPitch, Skip alphaPitch, Window window)
{
    Double(source, destination, alpha, width, height, sourcePitch, destinationPitch, alphaPitch,
           NoSourceOp<Format16>(), WindowOr(window, width, height));
}

// Source pitch and alpha pitch remain separate arguments and must each describe their own plane.
void AsmMMXBlitBlueAlphaTransparentNoSource16_050(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                                  Count width, Count height, Skip sourcePitch,
                                                  Skip destinationPitch, Skip alphaPitch, Window window)
{
    Halve(source, destination, alpha, width, height, sourcePitch, destinationPitch, alphaPitch,
          NoSourceOp<Format16>(), WindowOr(window, width, height));
}

// Differs from the 16-bit form only in the layout given to NoSourceOp.
void AsmMMXBlitBlueAlphaTransparentNoSource15(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                              Count width, Count height, Skip sourceSkip,
                                              Skip destinationSkip, Skip alphaSkip)
{
    Plain(source, destination, alpha, width, height, sourceSkip, destinationSkip, alphaSkip,
          NoSourceOp<Format15>());
}

// The walker gets the same width and height that WindowOr falls back on, so the default area and
// the blit size cannot disagree.
void AsmMMXBlitBlueAlphaTransparentNoSource15_200(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                                  Count width, Count height, Skip sourcePitch,
                                                  Skip destinationPitch, Skip alphaPitch, Window window)
{
    Double(source, destination, alpha, width, height, sourcePitch, destinationPitch, alphaPitch,
           NoSourceOp<Format15>(), WindowOr(window, width, height));
}

// The window follows the operation in the call, while in the parameter list it comes after the
// alpha pitch.
void AsmMMXBlitBlueAlphaTransparentNoSource15_050(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                                  Count width, Count height, Skip sourcePitch,
                                                  Skip destinationPitch, Skip alphaPitch, Window window)
{
    Halve(source, destination, alpha, width, height, sourcePitch, destinationPitch, alphaPitch,
          NoSourceOp<Format15>(), WindowOr(window, width, height));
}

// Takes no alpha plane in spite of its name: null and 0 are passed in its place, and InvertedOp is
// built without parameters, so the blit has neither key nor factor.
void AsmMMXBlitBlueAlphaInvTransparent16(const Pixel* source, Pixel* destination, Count width, Count height,
                                         Skip sourceSkip, Skip destinationSkip)
{
    Plain(source, destination, nullptr, width, height, sourceSkip, destinationSkip, 0,
          InvertedOp<Format16>());
}

// Without a mask there are just two pitches, so this signature does not match the _200 forms of
// the other blue alpha blits.
void AsmMMXBlitBlueAlphaInvTransparent16_200(const Pixel* source, Pixel* destination, Count width,
                                             Count height, Skip sourcePitch, Skip destinationPitch,
                                             Window window)
{
    Double(source, destination, nullptr, width, height, sourcePitch, destinationPitch, 0,
           InvertedOp<Format16>(), WindowOr(window, width, height));
}

// The fixed 0 after the pitches belongs to the absent alpha plane and must keep its place between
// the destination pitch and the operation.
void AsmMMXBlitBlueAlphaInvTransparent16_050(const Pixel* source, Pixel* destination, Count width,
                                             Count height, Skip sourcePitch, Skip destinationPitch,
                                             Window window)
{
    Halve(source, destination, nullptr, width, height, sourcePitch, destinationPitch, 0,
          InvertedOp<Format16>(), WindowOr(window, width, height));
}

// The 5-5-5 version; calling it on a 5-6-5 surface would split the colour channels at the wrong
// bits.
void AsmMMXBlitBlueAlphaInvTransparent15(const Pixel* source, Pixel* destination, Count width, Count height,
                                         Skip sourceSkip, Skip destinationSkip)
{
    Plain(source, destination, nullptr, width, height, sourceSkip, destinationSkip, 0,
          InvertedOp<Format15>());
}

// Relies on WindowOr for the full area, so a caller with nothing to cut can pass null.
void AsmMMXBlitBlueAlphaInvTransparent15_200(const Pixel* source, Pixel* destination, Count width,
                                             Count height, Skip sourcePitch, Skip destinationPitch,
                                             Window window)
{
    Double(source, destination, nullptr, width, height, sourcePitch, destinationPitch, 0,
           InvertedOp<Format15>(), WindowOr(window, width, height));
}

// Shares InvertedOp<Format15> with the other two sizes, which keeps the result for a pixel tied to
// one definition.
void AsmMMXBlitBlueAlphaInvTransparent15_050(const Pixel* source, Pixel* destination, Count width,
                                             Count height, Skip sourcePitch, Skip destinationPitch,
                                             Window window)
{
    Halve(source, destination, nullptr, width, height, sourcePitch, destinationPitch, 0,
          InvertedOp<Format15>(), WindowOr(window, width, height));
}

// BlendSpan uses this for spans at 1:1. It expects a colour already multiplied by alpha, the
// background's remaining share as weight, and a count already clipped to both surfaces.
void AsmMMXDrawAlphaConstantHorizontalLine16(const Pixel* source, Pixel* destination, Skip destinationPitch,
                                             std::int32_t count, std::uint32_t colour, Count weight)
{
    ConstantLine<Format16>(source, destination, destinationPitch, count, colour, weight);
}

// The polygon fill does not come through here when enlarging: BlendSpan writes its own 2 by 2
// blocks and checks each pixel against the view.
void AsmMMXDrawAlphaConstantHorizontalLine16_200(const Pixel* source, Pixel* destination,
                                                 Skip destinationPitch, std::int32_t count,
                                                 std::uint32_t colour, Count weight)
{
    ConstantLineDouble<Format16>(source, destination, destinationPitch, count, colour, weight);
}

// Takes no window, unlike the halving blits, so any cutting has to be expressed through the
// pointers and the count.
void AsmMMXDrawAlphaConstantHorizontalLine16_050(const Pixel* source, Pixel* destination,
                                                 Skip destinationPitch, std::int32_t count,
                                                 std::uint32_t colour, Count weight)
{
    ConstantLineHalve<Format16>(source, destination, destinationPitch, count, colour, weight);
}

// Chosen by BlendSpan when the format has 5 green bits. The colour stays in 8-bit channels for
// both layouts, so callers need not convert it first.
void AsmMMXDrawAlphaConstantHorizontalLine15(const Pixel* source, Pixel* destination, Skip destinationPitch,
                                             std::int32_t count, std::uint32_t colour, Count weight)
{
    ConstantLine<Format15>(source, destination, destinationPitch, count, colour, weight);
}

// Count is signed here while the blits use Count for their sizes; it is passed on without a test
// for zero or negative values.
void AsmMMXDrawAlphaConstantHorizontalLine15_200(const Pixel* source, Pixel* destination,
                                                 Skip destinationPitch, std::int32_t count,
                                                 std::uint32_t colour, Count weight)
{
    ConstantLineDouble<Format15>(source, destination, destinationPitch, count, colour, weight);
}

// Colour and weight depend on each other: changing the opacity means working out both again, as
// FillAlphaConstantPolygon does.
void AsmMMXDrawAlphaConstantHorizontalLine15_050(const Pixel* source, Pixel* destination,
                                                 Skip destinationPitch, std::int32_t count,
                                                 std::uint32_t colour, Count weight)
{
    ConstantLineHalve<Format15>(source, destination, destinationPitch, count, colour, weight);
}

// A keying blit without a key parameter: kPureBlue is built in. The result is that of
// AsmMMXBlitAlphaKeying16 called with kPureBlue, as both run the same walker and operation.
void AsmBlitAlphaKeying16(const Pixel* source, Pixel* destination, Count width, Count height, Skip sourceSkip,
                          Skip destinationSkip, Count factor)
{
    Plain(source, destination, nullptr, width, height, sourceSkip, destinationSkip, 0,
          KeyingOp<Format16, false>(kPureBlue, factor));
}

// Here Transparent stands after the bit depth, unlike in the MMX names, but it selects the same
// true flag of KeyingOp.
void AsmBlitAlphaKeying16Transparent(const Pixel* source, Pixel* destination, Count width, Count height,
                                     Skip sourceSkip, Skip destinationSkip, Count factor)
{
    Plain(source, destination, nullptr, width, height, sourceSkip, destinationSkip, 0,
          KeyingOp<Format16, true>(kPureBlue, factor));
}

// The same kPureBlue constant is passed for 5-5-5 as for 5-6-5, so changing it affects both
// layouts.
void AsmBlitAlphaKeying15(const Pixel* source, Pixel* destination, Count width, Count height, Skip sourceSkip,
                          Skip destinationSkip, Count factor)
{
    Plain(source, destination, nullptr, width, height, sourceSkip, destinationSkip, 0,
          KeyingOp<Format15, false>(kPureBlue, factor));
}

// Like the other three blits with the fixed key, this exists at 1:1 only; for scaling, use the
// _200 and _050 forms and pass the key.
void AsmBlitAlphaKeying15Transparent(const Pixel* source, Pixel* destination, Count width, Count height,
                                     Skip sourceSkip, Skip destinationSkip, Count factor)
{
    Plain(source, destination, nullptr, width, height, sourceSkip, destinationSkip, 0,
          KeyingOp<Format15, true>(kPureBlue, factor));
}

// Reports whether the processor has MMX, as 1 or 0. The blits above do not consult it and take the
// same path either way, so 0 does not mean that they cannot be called.
int AsmIsMMXAccelerated()
{
#if defined(__i386__) || defined(__x86_64__)
    // The builtin promises only a non-zero value for a supported feature, so it is reduced to
    // exactly 1.
    return __builtin_cpu_supports("mmx") ? 1 : 0;
#else
    // On other processors the builtin does not know the name "mmx", so the answer is fixed at
    // compile time.
    return 0;
#endif
}

}   // namespace ZEBlitters

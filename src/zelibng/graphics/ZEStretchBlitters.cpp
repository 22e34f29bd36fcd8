/*
 * Draws blocks of 15-bit and 16-bit pixels with alpha or a colour key, at their own size or
 * stretched, by handing each call to a loop. The unstretched functions call one loop directly.
 * Stretching takes one of two routes: DoubleOrHalve picks between a doubling and a halving loop
 * and accepts no other factor, while Stretch gives Float an operation object and whatever factors
 * the caller passed. The function called settles the pixel format, and nothing here checks it
 * against the surfaces. The code here keeps no state between calls, and its blits answer true
 * whenever they return.
 */
#include "zelibng/graphics/ZEStretchBlitters.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/graphics/ZEBlitterOps.h"
#include "zelibng/graphics/ZEFastBlitters.h"

namespace ZEBlitters {

namespace {

using namespace ZEBlitWalk;
using ZEPixel::Format15;
using ZEPixel::Format16;

// A float holds both values exactly, so the equality tests in FixedFactor work for a caller that
// passes 2 or 0.5. Nothing is rounded: a factor computed as 1.9999 does not count as 2.
constexpr float kDouble = 2.0f;
constexpr float kHalve = 0.5f;

// Other is needed as a real outcome because FixedFactor must still answer something if ZEError
// returns.
enum class ZEFixedFactor
{
    Double,
    Halve,
    Other,
};

// The fast loops only double or halve, both axes alike; any other factor is refused.
ZEFixedFactor FixedFactor(float factorX, float factorY)
{
    // Both axes have to agree: 2 by 2 passes here, but 2 by 0.5 fails this test and the next one
    // and ends as Other.
    if (factorX == kDouble && factorY == kDouble)
        return ZEFixedFactor::Double;
    if (factorX == kHalve && factorY == kHalve)
        return ZEFixedFactor::Halve;
    // Reached by mixed factors and also by 1, zero, negative values and NaN, which equals nothing.
    // A block at its natural size therefore cannot go through the fixed loops.
    ZEError(false, __FILE__, __LINE__,
            "This method is not supported for stretching factors different of 2 or 0.5 !");
    return ZEFixedFactor::Other;
}

// Runs the loop that doubles or the one that halves, as the factors ask; both take the same arguments.
template <class Loop, class... Args>
bool DoubleOrHalve(float factorX, float factorY, Loop* twice, Loop* half, Args... args)
{
    // Both loops share the one type Loop, so a pair with different parameters does not compile. A
    // swapped pair does compile, and would halve where 2 was asked. The arguments are copied and
    // handed on by position.
    switch (FixedFactor(factorX, factorY)) {
    case ZEFixedFactor::Double: twice(args...); break;
    case ZEFixedFactor::Halve: half(args...); break;
    // No loop runs, so the destination keeps its pixels.
    case ZEFixedFactor::Other: break;
    }
    return true;
}

// A null window stands for the area of width by height. The result is a copy, so the caller's
// window is left alone. Stretch is the one user: the fixed loops are given the raw pointer, null
// included.
ZEBlitWindow WindowOr(Window window, Count width, Count height)
{
    return window != nullptr ? *window : ZEBlitWindow::Area(width, height);
}

// The factors are passed on without the FixedFactor test, so 1.5 by 3 reaches Float as it is. The
// alpha plane has no pitch of its own in this list. It may be null for an operation that does
// without it, as in the constant alpha functions.
template <class Op>
bool Stretch(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width, Count height,
             Skip sourcePitch, Skip destinationPitch, float factorX, float factorY, const Op& op,
             Window window)
{
    // The window is settled before the walk starts, so Float is given a real ZEBlitWindow and
    // needs no null case.
    Float(source, destination, alpha, width, height, sourcePitch, destinationPitch, factorX, factorY, op,
          WindowOr(window, width, height));
    return true;
}

}   // namespace

// The loop has no parameter for the key, so passing another colour changes nothing; the cast
// merely marks the parameter as used. The alpha plane has its own skip here, so its rows may be
// laid out differently from the source rows, which the stretched form does not allow.
bool BlitRedAlphaTransparent15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                               Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip, Pixel key)
{
    static_cast<void>(key);
    AsmMMXBlitRedAlphaTransparent15(source, destination, alpha, width, height, sourceSkip, destinationSkip,
                                    alphaSkip);
    return true;
}

// Keeps the contract of the 15-bit form: the key is ignored and the alpha plane follows its own
// skip.
bool BlitRedAlphaTransparent16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                               Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip, Pixel key)
{
    static_cast<void>(key);
    AsmMMXBlitRedAlphaTransparent16(source, destination, alpha, width, height, sourceSkip, destinationSkip,
                                    alphaSkip);
    return true;
}

// Takes the same arguments in the same order as the red form, and drops the key likewise. The
// choice of loop is the whole difference between them.
bool BlitBlueAlphaTransparent15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                                Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip,
                                Pixel key)
{
    static_cast<void>(key);
    AsmMMXBlitBlueAlphaTransparent15(source, destination, alpha, width, height, sourceSkip, destinationSkip,
                                     alphaSkip);
    return true;
}

bool BlitBlueAlphaTransparent16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                                Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip,
                                Pixel key)
{
    static_cast<void>(key);
    AsmMMXBlitBlueAlphaTransparent16(source, destination, alpha, width, height, sourceSkip, destinationSkip,
                                     alphaSkip);
    return true;
}

// The source pointer and its skip are still handed on, in the same places as in
// BlitBlueAlphaTransparent15, so callers have to supply both.
bool BlitBlueAlphaTransparentNoSource15(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                        Count width, Count height, Skip sourceSkip, Skip destinationSkip,
                                        Skip alphaSkip, Pixel key)
{
    static_cast<void>(key);
    AsmMMXBlitBlueAlphaTransparentNoSource15(source, destination, alpha, width, height, sourceSkip,
                                             destinationSkip, alphaSkip);
    return true;
}

bool BlitBlueAlphaTransparentNoSource16(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                        Count width, Count height, Skip sourceSkip, Skip destinationSkip,
                                        Skip alphaSkip, Pixel key)
{
    static_cast<void>(key);
    AsmMMXBlitBlueAlphaTransparentNoSource16(source, destination, alpha, width, height, sourceSkip,
                                             destinationSkip, alphaSkip);
    return true;
}

// The loop gets no alpha plane, alpha skip or key. Those parameters are unnamed and remain so that
// the signature matches the other unstretched alpha blits.
bool BlitBlueAlphaInvTransparent15(const Pixel* source, Pixel* destination, const Pixel*, Count width,
                                   Count height, Skip sourceSkip, Skip destinationSkip, Skip, Pixel)
{
    AsmMMXBlitBlueAlphaInvTransparent15(source, destination, width, height, sourceSkip, destinationSkip);
    return true;
}

bool BlitBlueAlphaInvTransparent16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                                   Count height, Skip sourceSkip, Skip destinationSkip, Skip, Pixel)
{
    // The loop below works from the source alone, so a separate alpha plane would have no effect
    // on the picture. Callers must pass the same pointer twice; a different one, null included, is
    // reported. If ZEError returns, the blit still goes ahead with the source.
    if (alpha != source)
        ZEError(true, __FILE__, __LINE__, "This method does not support different alpha & source pointer");
    AsmMMXBlitBlueAlphaInvTransparent16(source, destination, width, height, sourceSkip, destinationSkip);
    return true;
}

// The key comes between alpha and width here, while the unstretched form takes it last. Mind the
// order when changing a call from one to the other. The key is dropped in both.
bool BlitRedAlphaTransparentStretching15(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                         Pixel key, Count width, Count height, Skip sourcePitch,
                                         Skip destinationPitch, float factorX, float factorY, Window window)
{
    static_cast<void>(key);
    // The source pitch goes in twice. The second one stands where the unstretched loop takes its
    // alpha skip, so the alpha plane must have rows spaced like the source rows, whatever its own
    // width.
    return DoubleOrHalve(factorX, factorY, AsmMMXBlitRedAlphaTransparent15_200,
                         AsmMMXBlitRedAlphaTransparent15_050, source, destination, alpha, width, height,
                         sourcePitch, destinationPitch, sourcePitch, window);
}

bool BlitRedAlphaTransparentStretching16(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                         Pixel key, Count width, Count height, Skip sourcePitch,
                                         Skip destinationPitch, float factorX, float factorY, Window window)
{
    static_cast<void>(key);
    return DoubleOrHalve(factorX, factorY, AsmMMXBlitRedAlphaTransparent16_200,
                         AsmMMXBlitRedAlphaTransparent16_050, source, destination, alpha, width, height,
                         sourcePitch, destinationPitch, sourcePitch, window);
}

// Accepts the factors 2 and 0.5 alone, like the red form. The green form further down goes through
// Stretch instead and takes other factors too.
bool BlitBlueAlphaTransparentStretching15(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                          Pixel key, Count width, Count height, Skip sourcePitch,
                                          Skip destinationPitch, float factorX, float factorY, Window window)
{
    static_cast<void>(key);
    return DoubleOrHalve(factorX, factorY, AsmMMXBlitBlueAlphaTransparent15_200,
                         AsmMMXBlitBlueAlphaTransparent15_050, source, destination, alpha, width, height,
                         sourcePitch, destinationPitch, sourcePitch, window);
}

bool BlitBlueAlphaTransparentStretching16(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                          Pixel key, Count width, Count height, Skip sourcePitch,
                                          Skip destinationPitch, float factorX, float factorY, Window window)
{
    static_cast<void>(key);
    return DoubleOrHalve(factorX, factorY, AsmMMXBlitBlueAlphaTransparent16_200,
                         AsmMMXBlitBlueAlphaTransparent16_050, source, destination, alpha, width, height,
                         sourcePitch, destinationPitch, sourcePitch, window);
}

// The alpha plane is again walked with the source pitch, and the source pointer is passed on as in
// the unstretched form.
bool BlitBlueAlphaTransparentNoSourceStretching15(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                                  Pixel key, Count width, Count height, Skip sourcePitch,
                                                  Skip destinationPitch, float factorX, float factorY,
                                                  Window window)
{
    static_cast<void>(key);
    return DoubleOrHalve(factorX, factorY, AsmMMXBlitBlueAlphaTransparentNoSource15_200,
                         AsmMMXBlitBlueAlphaTransparentNoSource15_050, source, destination, alpha, width,
                         height, sourcePitch, destinationPitch, sourcePitch, window);
}

bool BlitBlueAlphaTransparentNoSourceStretching16(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                                  Pixel key, Count width, Count height, Skip sourcePitch,
                                                  Skip destinationPitch, float factorX, float factorY,
                                                  Window window)
{
    static_cast<void>(key);
    return DoubleOrHalve(factorX, factorY, AsmMMXBlitBlueAlphaTransparentNoSource16_200,
                         AsmMMXBlitBlueAlphaTransparentNoSource16_050, source, destination, alpha, width,
                         height, sourcePitch, destinationPitch, sourcePitch, window);
}

// Neither the key nor the alpha pointer reaches a loop, and alpha is not compared with source as
// BlitBlueAlphaInvTransparent16 does. The picture depends on the source alone.
bool BlitBlueAlphaInvTransparentStretching15(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                             Pixel key, Count width, Count height, Skip sourcePitch,
                                             Skip destinationPitch, float factorX, float factorY,
                                             Window window)
{
    static_cast<void>(key);
    static_cast<void>(alpha);
    // This list lacks the alpha pointer and the second source pitch, because these loops take no
    // alpha plane. DoubleOrHalve accepts any argument list, so the shorter one can share the same
    // choice of loop.
    return DoubleOrHalve(factorX, factorY, AsmMMXBlitBlueAlphaInvTransparent15_200,
                         AsmMMXBlitBlueAlphaInvTransparent15_050, source, destination, width, height,
                         sourcePitch, destinationPitch, window);
}

bool BlitBlueAlphaInvTransparentStretching16(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                             Pixel key, Count width, Count height, Skip sourcePitch,
                                             Skip destinationPitch, float factorX, float factorY,
                                             Window window)
{
    static_cast<void>(key);
    static_cast<void>(alpha);
    return DoubleOrHalve(factorX, factorY, AsmMMXBlitBlueAlphaInvTransparent16_200,
                         AsmMMXBlitBlueAlphaInvTransparent16_050, source, destination, width, height,
                         sourcePitch, destinationPitch, window);
}

// Here the key does reach the loop, unlike in the red and blue alpha forms above. There is no
// alpha plane; one factor is passed for the whole block. It is not a scale: factorX and factorY
// alone choose between doubling and halving.
bool BlitAlphaKeyingStretching15(const Pixel* source, Pixel* destination, Count width, Count height,
                                 Skip sourcePitch, Skip destinationPitch, float factorX, float factorY,
                                 Pixel key, Count factor, Window window)
{
    // The loops take factor before key, the reverse of this function's own parameters. Since the
    // arguments travel by position, keep this order when editing the call.
    return DoubleOrHalve(factorX, factorY, AsmMMXBlitAlphaKeying15_200, AsmMMXBlitAlphaKeying15_050, source,
                         destination, width, height, sourcePitch, destinationPitch, factor, key, window);
}

// Differs from BlitAlphaKeyingStretching15 in the pair of loops alone; the arguments and their
// order are the same.
bool BlitAlphaKeyingStretchingTransparent15(const Pixel* source, Pixel* destination, Count width,
                                            Count height, Skip sourcePitch, Skip destinationPitch,
                                            float factorX, float factorY, Pixel key, Count factor,
                                            Window window)
{
    return DoubleOrHalve(factorX, factorY, AsmMMXBlitAlphaKeyingTransparent15_200,
                         AsmMMXBlitAlphaKeyingTransparent15_050, source, destination, width, height,
                         sourcePitch, destinationPitch, factor, key, window);
}

bool BlitAlphaKeyingStretching16(const Pixel* source, Pixel* destination, Count width, Count height,
                                 Skip sourcePitch, Skip destinationPitch, float factorX, float factorY,
                                 Pixel key, Count factor, Window window)
{
    // As in the 15-bit form, factor goes before key.
    return DoubleOrHalve(factorX, factorY, AsmMMXBlitAlphaKeying16_200, AsmMMXBlitAlphaKeying16_050, source,
                         destination, width, height, sourcePitch, destinationPitch, factor, key, window);
}

bool BlitAlphaKeyingStretchingTransparent16(const Pixel* source, Pixel* destination, Count width,
                                            Count height, Skip sourcePitch, Skip destinationPitch,
                                            float factorX, float factorY, Pixel key, Count factor,
                                            Window window)
{
    return DoubleOrHalve(factorX, factorY, AsmMMXBlitAlphaKeyingTransparent16_200,
                         AsmMMXBlitAlphaKeyingTransparent16_050, source, destination, width, height,
                         sourcePitch, destinationPitch, factor, key, window);
}

// Goes through Stretch, so the factors are not limited to 2 and 0.5, and a null window is replaced
// before the walk.
bool BlitRedAlphaStretching15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                              Count height, Skip sourcePitch, Skip destinationPitch, float factorX,
                              float factorY, Window window)
{
    // The template arguments choose the pixel format, the channel of the alpha pixel that serves
    // as alpha, the replication rule and the limit. The last is true just in the clipped
    // functions, which also set mLimit. With Always there is no key to set. The temporary
    // operation lives until Stretch returns, so passing it by reference is sound.
    return Stretch(source, destination, alpha, width, height, sourcePitch, destinationPitch, factorX, factorY,
                   StretchAlphaOp<Format15, ZEAlphaChannel::Red, ZEReplicate::Always, false>(), window);
}

bool BlitGreenAlphaStretching15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                                Count height, Skip sourcePitch, Skip destinationPitch, float factorX,
                                float factorY, Window window)
{
    return Stretch(source, destination, alpha, width, height, sourcePitch, destinationPitch, factorX, factorY,
                   StretchAlphaOp<Format15, ZEAlphaChannel::Green, ZEReplicate::Always, false>(), window);
}

bool BlitBlueAlphaStretching15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                               Count height, Skip sourcePitch, Skip destinationPitch, float factorX,
                               float factorY, Window window)
{
    return Stretch(source, destination, alpha, width, height, sourcePitch, destinationPitch, factorX, factorY,
                   StretchAlphaOp<Format15, ZEAlphaChannel::Blue, ZEReplicate::Always, false>(), window);
}

// The format argument must suit the surface, since the same bits mean different colours: 0x07E0 is
// green 63 alone in Format16, but green 31 plus red 1 in Format15.
bool BlitRedAlphaStretching16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                              Count height, Skip sourcePitch, Skip destinationPitch, float factorX,
                              float factorY, Window window)
{
    return Stretch(source, destination, alpha, width, height, sourcePitch, destinationPitch, factorX, factorY,
                   StretchAlphaOp<Format16, ZEAlphaChannel::Red, ZEReplicate::Always, false>(), window);
}

// Green has six bits in this format against five for red and blue. Format16::Green5 brings it to
// their range by a shift, 63 >> 1 = 31, which makes 62 and 63 equal.
bool BlitGreenAlphaStretching16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                                Count height, Skip sourcePitch, Skip destinationPitch, float factorX,
                                float factorY, Window window)
{
    return Stretch(source, destination, alpha, width, height, sourcePitch, destinationPitch, factorX, factorY,
                   StretchAlphaOp<Format16, ZEAlphaChannel::Green, ZEReplicate::Always, false>(), window);
}

bool BlitBlueAlphaStretching16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                               Count height, Skip sourcePitch, Skip destinationPitch, float factorX,
                               float factorY, Window window)
{
    return Stretch(source, destination, alpha, width, height, sourcePitch, destinationPitch, factorX, factorY,
                   StretchAlphaOp<Format16, ZEAlphaChannel::Blue, ZEReplicate::Always, false>(), window);
}

// Unlike the red and blue transparent stretches, this one honours the caller's key and is not tied
// to the factors 2 and 0.5.
bool BlitGreenAlphaTransparentStretching15(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                           Pixel key, Count width, Count height, Skip sourcePitch,
                                           Skip destinationPitch, float factorX, float factorY, Window window)
{
    // DoubledGreen is a different selector from the Green used by BlitGreenAlphaStretching15, so
    // the two functions are not interchangeable even for pictures without key pixels.
    StretchAlphaOp<Format15, ZEAlphaChannel::DoubledGreen, ZEReplicate::UnlessKeyValue, false> op;
    op.mKey = key;
    return Stretch(source, destination, alpha, width, height, sourcePitch, destinationPitch, factorX, factorY,
                   op, window);
}

bool BlitGreenAlphaTransparentStretching16(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                           Pixel key, Count width, Count height, Skip sourcePitch,
                                           Skip destinationPitch, float factorX, float factorY, Window window)
{
    StretchAlphaOp<Format16, ZEAlphaChannel::DoubledGreen, ZEReplicate::UnlessKeyValue, false> op;
    // UnlessKeyValue goes with a key in mKey. It has to be set before Stretch, or the caller's
    // colour would be lost.
    op.mKey = key;
    return Stretch(source, destination, alpha, width, height, sourcePitch, destinationPitch, factorX, factorY,
                   op, window);
}

// Alpha is a single value here, not a pointer to a plane, and it applies to the whole block. There
// is no key parameter.
bool BlitAlphaConstantStretching15(const Pixel* source, Pixel* destination, Pixel alpha, Count width,
                                   Count height, Skip sourcePitch, Skip destinationPitch, float factorX,
                                   float factorY, Window window)
{
    ConstantStretchOp<Format15> op;
    op.mAlpha = alpha;
    // The null alpha plane goes with an operation that carries its alpha in mAlpha. Changing to a
    // StretchAlphaOp would mean supplying a real plane.
    return Stretch(source, destination, nullptr, width, height, sourcePitch, destinationPitch, factorX,
                   factorY, op, window);
}

bool BlitAlphaConstantStretching16(const Pixel* source, Pixel* destination, Pixel alpha, Count width,
                                   Count height, Skip sourcePitch, Skip destinationPitch, float factorX,
                                   float factorY, Window window)
{
    ConstantStretchOp<Format16> op;
    op.mAlpha = alpha;
    return Stretch(source, destination, nullptr, width, height, sourcePitch, destinationPitch, factorX,
                   factorY, op, window);
}

// Takes its alpha from the blue channel and has no key parameter: the transparent colour is fixed
// by the format.
bool BlitAlphaStretching15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                           Count height, Skip sourcePitch, Skip destinationPitch, float factorX,
                           float factorY, Window window)
{
    StretchAlphaOp<Format15, ZEAlphaChannel::Blue, ZEReplicate::UnlessKeyValue, false> op;
    // This is 0x03E0, which unpacks as red 0, green 31, blue 0: full green in 5-5-5.
    op.mKey = Format15::kTransparent;
    return Stretch(source, destination, alpha, width, height, sourcePitch, destinationPitch, factorX, factorY,
                   op, window);
}

// The same operation as BlitAlphaStretching15, with the limit switched on by the last template
// argument.
bool BlitClippedAlphaStretching15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                                  Count height, Skip sourcePitch, Skip destinationPitch, float factorX,
                                  float factorY, Pixel limit, Window window)
{
    StretchAlphaOp<Format15, ZEAlphaChannel::Blue, ZEReplicate::UnlessKeyValue, true> op;
    op.mKey = Format15::kTransparent;
    // The limit goes with that true argument: the operations built with false leave mLimit alone.
    op.mLimit = limit;
    return Stretch(source, destination, alpha, width, height, sourcePitch, destinationPitch, factorX, factorY,
                   op, window);
}

bool BlitClippedAlphaStretching16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                                  Count height, Skip sourcePitch, Skip destinationPitch, float factorX,
                                  float factorY, Pixel limit, Window window)
{
    StretchAlphaOp<Format16, ZEAlphaChannel::Blue, ZEReplicate::UnlessKeyValue, true> op;
    // This is 0x07C0, whose green is 62, the 5-5-5 value 31 doubled. Full green in 5-6-5 is
    // 0x07E0, with green 63, and is a different value from the key.
    op.mKey = Format16::kTransparent;
    op.mLimit = limit;
    return Stretch(source, destination, alpha, width, height, sourcePitch, destinationPitch, factorX, factorY,
                   op, window);
}

}   // namespace ZEBlitters

#include "zelibng/graphics/ZEStretchBlitters.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/graphics/ZEBlitterOps.h"
#include "zelibng/graphics/ZEFastBlitters.h"

namespace ZEBlitters {

namespace {

using namespace ZEBlitWalk;
using ZEPixel::Format15;
using ZEPixel::Format16;

constexpr float kDouble = 2.0f;
constexpr float kHalve = 0.5f;

enum class ZEFixedFactor
{
    Double,
    Halve,
    Other,
};

// The fast loops only double or halve, both axes alike; any other factor is refused.
ZEFixedFactor FixedFactor(float factorX, float factorY)
{
    if (factorX == kDouble && factorY == kDouble)
        return ZEFixedFactor::Double;
    if (factorX == kHalve && factorY == kHalve)
        return ZEFixedFactor::Halve;
    ZEError(false, __FILE__, __LINE__,
            "This method is not supported for stretching factors different of 2 or 0.5 !");
    return ZEFixedFactor::Other;
}

ZEBlitWindow WindowOr(Window window, Count width, Count height)
{
    return window != nullptr ? *window : ZEBlitWindow::Area(width, height);
}

template <class Op>
bool Stretch(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width, Count height,
             Skip sourcePitch, Skip destinationPitch, float factorX, float factorY, const Op& op,
             Window window)
{
    Float(source, destination, alpha, width, height, sourcePitch, destinationPitch, factorX, factorY, op,
          WindowOr(window, width, height));
    return true;
}

}   // namespace

bool BlitRedAlphaTransparent15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                               Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip, Pixel key)
{
    static_cast<void>(key);
    AsmMMXBlitRedAlphaTransparent15(source, destination, alpha, width, height, sourceSkip, destinationSkip,
                                    alphaSkip);
    return true;
}

bool BlitRedAlphaTransparent16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                               Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip, Pixel key)
{
    static_cast<void>(key);
    AsmMMXBlitRedAlphaTransparent16(source, destination, alpha, width, height, sourceSkip, destinationSkip,
                                    alphaSkip);
    return true;
}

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

bool BlitBlueAlphaInvTransparent15(const Pixel* source, Pixel* destination, const Pixel*, Count width,
                                   Count height, Skip sourceSkip, Skip destinationSkip, Skip, Pixel)
{
    AsmMMXBlitBlueAlphaInvTransparent15(source, destination, width, height, sourceSkip, destinationSkip);
    return true;
}

bool BlitBlueAlphaInvTransparent16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                                   Count height, Skip sourceSkip, Skip destinationSkip, Skip, Pixel)
{
    if (alpha != source)
        ZEError(true, __FILE__, __LINE__, "This method does not support different alpha & source pointer");
    AsmMMXBlitBlueAlphaInvTransparent16(source, destination, width, height, sourceSkip, destinationSkip);
    return true;
}

bool BlitRedAlphaTransparentStretching15(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                         Pixel key, Count width, Count height, Skip sourcePitch,
                                         Skip destinationPitch, float factorX, float factorY, Window window)
{
    static_cast<void>(key);
    static_cast<void>(alpha);
    switch (FixedFactor(factorX, factorY)) {
    case ZEFixedFactor::Double:
        AsmMMXBlitRedAlphaTransparent15_200(source, destination, alpha, width, height, sourcePitch,
                                            destinationPitch, sourcePitch, window);
        break;
    case ZEFixedFactor::Halve:
        AsmMMXBlitRedAlphaTransparent15_050(source, destination, alpha, width, height, sourcePitch,
                                            destinationPitch, sourcePitch, window);
        break;
    case ZEFixedFactor::Other: break;
    }
    return true;
}

bool BlitRedAlphaTransparentStretching16(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                         Pixel key, Count width, Count height, Skip sourcePitch,
                                         Skip destinationPitch, float factorX, float factorY, Window window)
{
    static_cast<void>(key);
    static_cast<void>(alpha);
    switch (FixedFactor(factorX, factorY)) {
    case ZEFixedFactor::Double:
        AsmMMXBlitRedAlphaTransparent16_200(source, destination, alpha, width, height, sourcePitch,
                                            destinationPitch, sourcePitch, window);
        break;
    case ZEFixedFactor::Halve:
        AsmMMXBlitRedAlphaTransparent16_050(source, destination, alpha, width, height, sourcePitch,
                                            destinationPitch, sourcePitch, window);
        break;
    case ZEFixedFactor::Other: break;
    }
    return true;
}

bool BlitBlueAlphaTransparentStretching15(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                          Pixel key, Count width, Count height, Skip sourcePitch,
                                          Skip destinationPitch, float factorX, float factorY, Window window)
{
    static_cast<void>(key);
    static_cast<void>(alpha);
    switch (FixedFactor(factorX, factorY)) {
    case ZEFixedFactor::Double:
        AsmMMXBlitBlueAlphaTransparent15_200(source, destination, alpha, width, height, sourcePitch,
                                             destinationPitch, sourcePitch, window);
        break;
    case ZEFixedFactor::Halve:
        AsmMMXBlitBlueAlphaTransparent15_050(source, destination, alpha, width, height, sourcePitch,
                                             destinationPitch, sourcePitch, window);
        break;
    case ZEFixedFactor::Other: break;
    }
    return true;
}

bool BlitBlueAlphaTransparentStretching16(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                          Pixel key, Count width, Count height, Skip sourcePitch,
                                          Skip destinationPitch, float factorX, float factorY, Window window)
{
    static_cast<void>(key);
    static_cast<void>(alpha);
    switch (FixedFactor(factorX, factorY)) {
    case ZEFixedFactor::Double:
        AsmMMXBlitBlueAlphaTransparent16_200(source, destination, alpha, width, height, sourcePitch,
                                             destinationPitch, sourcePitch, window);
        break;
    case ZEFixedFactor::Halve:
        AsmMMXBlitBlueAlphaTransparent16_050(source, destination, alpha, width, height, sourcePitch,
                                             destinationPitch, sourcePitch, window);
        break;
    case ZEFixedFactor::Other: break;
    }
    return true;
}

bool BlitBlueAlphaTransparentNoSourceStretching15(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                                  Pixel key, Count width, Count height, Skip sourcePitch,
                                                  Skip destinationPitch, float factorX, float factorY,
                                                  Window window)
{
    static_cast<void>(key);
    static_cast<void>(alpha);
    switch (FixedFactor(factorX, factorY)) {
    case ZEFixedFactor::Double:
        AsmMMXBlitBlueAlphaTransparentNoSource15_200(source, destination, alpha, width, height, sourcePitch,
                                                     destinationPitch, sourcePitch, window);
        break;
    case ZEFixedFactor::Halve:
        AsmMMXBlitBlueAlphaTransparentNoSource15_050(source, destination, alpha, width, height, sourcePitch,
                                                     destinationPitch, sourcePitch, window);
        break;
    case ZEFixedFactor::Other: break;
    }
    return true;
}

bool BlitBlueAlphaTransparentNoSourceStretching16(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                                  Pixel key, Count width, Count height, Skip sourcePitch,
                                                  Skip destinationPitch, float factorX, float factorY,
                                                  Window window)
{
    static_cast<void>(key);
    static_cast<void>(alpha);
    switch (FixedFactor(factorX, factorY)) {
    case ZEFixedFactor::Double:
        AsmMMXBlitBlueAlphaTransparentNoSource16_200(source, destination, alpha, width, height, sourcePitch,
                                                     destinationPitch, sourcePitch, window);
        break;
    case ZEFixedFactor::Halve:
        AsmMMXBlitBlueAlphaTransparentNoSource16_050(source, destination, alpha, width, height, sourcePitch,
                                                     destinationPitch, sourcePitch, window);
        break;
    case ZEFixedFactor::Other: break;
    }
    return true;
}

bool BlitBlueAlphaInvTransparentStretching15(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                             Pixel key, Count width, Count height, Skip sourcePitch,
                                             Skip destinationPitch, float factorX, float factorY,
                                             Window window)
{
    static_cast<void>(key);
    static_cast<void>(alpha);
    switch (FixedFactor(factorX, factorY)) {
    case ZEFixedFactor::Double:
        AsmMMXBlitBlueAlphaInvTransparent15_200(source, destination, width, height, sourcePitch,
                                                destinationPitch, window);
        break;
    case ZEFixedFactor::Halve:
        AsmMMXBlitBlueAlphaInvTransparent15_050(source, destination, width, height, sourcePitch,
                                                destinationPitch, window);
        break;
    case ZEFixedFactor::Other: break;
    }
    return true;
}

bool BlitBlueAlphaInvTransparentStretching16(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                             Pixel key, Count width, Count height, Skip sourcePitch,
                                             Skip destinationPitch, float factorX, float factorY,
                                             Window window)
{
    static_cast<void>(key);
    static_cast<void>(alpha);
    switch (FixedFactor(factorX, factorY)) {
    case ZEFixedFactor::Double:
        AsmMMXBlitBlueAlphaInvTransparent16_200(source, destination, width, height, sourcePitch,
                                                destinationPitch, window);
        break;
    case ZEFixedFactor::Halve:
        AsmMMXBlitBlueAlphaInvTransparent16_050(source, destination, width, height, sourcePitch,
                                                destinationPitch, window);
        break;
    case ZEFixedFactor::Other: break;
    }
    return true;
}

bool BlitAlphaKeyingStretching15(const Pixel* source, Pixel* destination, Count width, Count height,
                                 Skip sourcePitch, Skip destinationPitch, float factorX, float factorY,
                                 Pixel key, Count factor, Window window)
{
    switch (FixedFactor(factorX, factorY)) {
    case ZEFixedFactor::Double:
        AsmMMXBlitAlphaKeying15_200(source, destination, width, height, sourcePitch, destinationPitch, factor,
                                    key, window);
        break;
    case ZEFixedFactor::Halve:
        AsmMMXBlitAlphaKeying15_050(source, destination, width, height, sourcePitch, destinationPitch, factor,
                                    key, window);
        break;
    case ZEFixedFactor::Other: break;
    }
    return true;
}

bool BlitAlphaKeyingStretchingTransparent15(const Pixel* source, Pixel* destination, Count width,
                                            Count height, Skip sourcePitch, Skip destinationPitch,
                                            float factorX, float factorY, Pixel key, Count factor,
                                            Window window)
{
    switch (FixedFactor(factorX, factorY)) {
    case ZEFixedFactor::Double:
        AsmMMXBlitAlphaKeyingTransparent15_200(source, destination, width, height, sourcePitch,
                                               destinationPitch, factor, key, window);
        break;
    case ZEFixedFactor::Halve:
        AsmMMXBlitAlphaKeyingTransparent15_050(source, destination, width, height, sourcePitch,
                                               destinationPitch, factor, key, window);
        break;
    case ZEFixedFactor::Other: break;
    }
    return true;
}

bool BlitAlphaKeyingStretching16(const Pixel* source, Pixel* destination, Count width, Count height,
                                 Skip sourcePitch, Skip destinationPitch, float factorX, float factorY,
                                 Pixel key, Count factor, Window window)
{
    switch (FixedFactor(factorX, factorY)) {
    case ZEFixedFactor::Double:
        AsmMMXBlitAlphaKeying16_200(source, destination, width, height, sourcePitch, destinationPitch, factor,
                                    key, window);
        break;
    case ZEFixedFactor::Halve:
        AsmMMXBlitAlphaKeying16_050(source, destination, width, height, sourcePitch, destinationPitch, factor,
                                    key, window);
        break;
    case ZEFixedFactor::Other: break;
    }
    return true;
}

bool BlitAlphaKeyingStretchingTransparent16(const Pixel* source, Pixel* destination, Count width,
                                            Count height, Skip sourcePitch, Skip destinationPitch,
                                            float factorX, float factorY, Pixel key, Count factor,
                                            Window window)
{
    switch (FixedFactor(factorX, factorY)) {
    case ZEFixedFactor::Double:
        AsmMMXBlitAlphaKeyingTransparent16_200(source, destination, width, height, sourcePitch,
                                               destinationPitch, factor, key, window);
        break;
    case ZEFixedFactor::Halve:
        AsmMMXBlitAlphaKeyingTransparent16_050(source, destination, width, height, sourcePitch,
                                               destinationPitch, factor, key, window);
        break;
    case ZEFixedFactor::Other: break;
    }
    return true;
}

bool BlitRedAlphaStretching15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                              Count height, Skip sourcePitch, Skip destinationPitch, float factorX,
                              float factorY, Window window)
{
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

bool BlitRedAlphaStretching16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                              Count height, Skip sourcePitch, Skip destinationPitch, float factorX,
                              float factorY, Window window)
{
    return Stretch(source, destination, alpha, width, height, sourcePitch, destinationPitch, factorX, factorY,
                   StretchAlphaOp<Format16, ZEAlphaChannel::Red, ZEReplicate::Always, false>(), window);
}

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

bool BlitGreenAlphaTransparentStretching15(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                           Pixel key, Count width, Count height, Skip sourcePitch,
                                           Skip destinationPitch, float factorX, float factorY, Window window)
{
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
    op.mKey = key;
    return Stretch(source, destination, alpha, width, height, sourcePitch, destinationPitch, factorX, factorY,
                   op, window);
}

bool BlitAlphaConstantStretching15(const Pixel* source, Pixel* destination, Pixel alpha, Count width,
                                   Count height, Skip sourcePitch, Skip destinationPitch, float factorX,
                                   float factorY, Window window)
{
    ConstantStretchOp<Format15> op;
    op.mAlpha = alpha;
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

bool BlitAlphaStretching15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                           Count height, Skip sourcePitch, Skip destinationPitch, float factorX,
                           float factorY, Window window)
{
    StretchAlphaOp<Format15, ZEAlphaChannel::Blue, ZEReplicate::UnlessKeyValue, false> op;
    op.mKey = Format15::kTransparent;
    return Stretch(source, destination, alpha, width, height, sourcePitch, destinationPitch, factorX, factorY,
                   op, window);
}

bool BlitClippedAlphaStretching15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                                  Count height, Skip sourcePitch, Skip destinationPitch, float factorX,
                                  float factorY, Pixel limit, Window window)
{
    StretchAlphaOp<Format15, ZEAlphaChannel::Blue, ZEReplicate::UnlessKeyValue, true> op;
    op.mKey = Format15::kTransparent;
    op.mLimit = limit;
    return Stretch(source, destination, alpha, width, height, sourcePitch, destinationPitch, factorX, factorY,
                   op, window);
}

bool BlitClippedAlphaStretching16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                                  Count height, Skip sourcePitch, Skip destinationPitch, float factorX,
                                  float factorY, Pixel limit, Window window)
{
    StretchAlphaOp<Format16, ZEAlphaChannel::Blue, ZEReplicate::UnlessKeyValue, true> op;
    op.mKey = Format16::kTransparent;
    op.mLimit = limit;
    return Stretch(source, destination, alpha, width, height, sourcePitch, destinationPitch, factorX, factorY,
                   op, window);
}

}   // namespace ZEBlitters

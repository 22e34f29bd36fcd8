/*
 * Blends a 16-bit picture onto a 16-bit destination at its own size, with a weight per pixel read
 * from one colour channel of a second, alpha picture. Every entry point is a thin choice of pixel
 * format, alpha channel, keying and limit, made through template arguments of Run, which fills a
 * ChannelAlphaOp and hands it to the Plain walk. Nothing is kept between calls. Plain takes no
 * window, so all three pictures must cover the full width x height and clipping has to be done
 * before the call.
 */
#include "zelibng/graphics/ZEChannelBlitters.h"

#include "zelibng/graphics/ZEBlitterOps.h"

namespace ZEBlitters {

namespace {

using ZEBlitWalk::Plain;
using ZEPixel::Format15;
using ZEPixel::Format16;

// The skips are the bytes from the end of one row to the start of the next, not pitches: 100
// pixels out of a picture with a 1280-byte pitch need 1280 - 200 = 1080. A zero width or height
// touches no pixel and still gives true. Key and limit have the same type and stand side by side,
// so swapping them compiles without complaint.
template <class F, ZEAlphaChannel kChannel, bool kKeyed, bool kLimited>
bool Run(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width, Count height,
         Skip sourceSkip, Skip destinationSkip, Skip alphaSkip, Pixel key, Pixel limit)
{
    ChannelAlphaOp<F, kChannel, kKeyed, kLimited> op;
    // Set even when kKeyed is false. Skip tests kKeyed first, so the 0 that unkeyed callers pass
    // does not make black source pixels transparent.
    op.mKey = key;
    op.mLimit = limit;
    // A skipped pixel is not left alone in memory: Plain stores the old destination value back, so
    // the whole rectangle must be writable.
    Plain(source, destination, alpha, width, height, sourceSkip, destinationSkip, alphaSkip, op);
    return true;
}

}   // namespace

// The alpha picture is decoded with the same format as the other two, so one in the 16-bit layout
// would give its weights from the wrong bits here.
bool BlitRedAlpha15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width, Count height,
                    Skip sourceSkip, Skip destinationSkip, Skip alphaSkip)
{
    return Run<Format15, ZEAlphaChannel::Red, false, false>(source, destination, alpha, width, height,
                                                            sourceSkip, destinationSkip, alphaSkip, 0, 0);
}

bool BlitGreenAlpha15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width, Count height,
                      Skip sourceSkip, Skip destinationSkip, Skip alphaSkip)
{
    return Run<Format15, ZEAlphaChannel::Green, false, false>(source, destination, alpha, width, height,
                                                              sourceSkip, destinationSkip, alphaSkip, 0, 0);
}

bool BlitBlueAlpha15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width, Count height,
                     Skip sourceSkip, Skip destinationSkip, Skip alphaSkip)
{
    return Run<Format15, ZEAlphaChannel::Blue, false, false>(source, destination, alpha, width, height,
                                                             sourceSkip, destinationSkip, alphaSkip, 0, 0);
}

// The only entry point with doubled green: a green of 10 weighs 10 << 4 = 160, and 16 gives 256,
// capped to 255. The key is compared over all 16 bits, so a source pixel 0xFC1F does not match the
// key 0x7C1F although their colour bits agree.
bool BlitGreenAlphaTransparent15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                                 Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip,
                                 Pixel key)
{
    return Run<Format15, ZEAlphaChannel::DoubledGreen, true, false>(
        source, destination, alpha, width, height, sourceSkip, destinationSkip, alphaSkip, key, 0);
}

bool BlitRedAlpha16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width, Count height,
                    Skip sourceSkip, Skip destinationSkip, Skip alphaSkip)
{
    return Run<Format16, ZEAlphaChannel::Red, false, false>(source, destination, alpha, width, height,
                                                            sourceSkip, destinationSkip, alphaSkip, 0, 0);
}

// Green is widened from all its bits here, while StretchAlpha cuts it to five first, so the same
// alpha picture can weigh slightly differently in a stretched copy.
bool BlitGreenAlpha16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width, Count height,
                      Skip sourceSkip, Skip destinationSkip, Skip alphaSkip)
{
    return Run<Format16, ZEAlphaChannel::Green, false, false>(source, destination, alpha, width, height,
                                                              sourceSkip, destinationSkip, alphaSkip, 0, 0);
}

bool BlitBlueAlpha16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width, Count height,
                     Skip sourceSkip, Skip destinationSkip, Skip alphaSkip)
{
    return Run<Format16, ZEAlphaChannel::Blue, false, false>(source, destination, alpha, width, height,
                                                             sourceSkip, destinationSkip, alphaSkip, 0, 0);
}

// Takes plain green, unlike its 15-bit counterpart, so the same alpha picture converted between
// formats does not give equal opacity in the two.
bool BlitGreenAlphaTransparent16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                                 Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip,
                                 Pixel key)
{
    return Run<Format16, ZEAlphaChannel::Green, true, false>(source, destination, alpha, width, height,
                                                             sourceSkip, destinationSkip, alphaSkip, key, 0);
}

// The limit caps the alpha after it is widened to eight bits: with 100, an alpha of 180 becomes
// 100 and 60 stays 60. A limit of 0 means weight 0 everywhere, not "no limit"; 255 or more changes
// nothing.
bool BlitClippedRedAlpha15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                           Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip, Pixel limit)
{
    return Run<Format15, ZEAlphaChannel::Red, false, true>(source, destination, alpha, width, height,
                                                           sourceSkip, destinationSkip, alphaSkip, 0, limit);
}

bool BlitClippedGreenAlpha15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                             Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip, Pixel limit)
{
    return Run<Format15, ZEAlphaChannel::Green, false, true>(
        source, destination, alpha, width, height, sourceSkip, destinationSkip, alphaSkip, 0, limit);
}

bool BlitClippedBlueAlpha15(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                            Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip, Pixel limit)
{
    return Run<Format15, ZEAlphaChannel::Blue, false, true>(source, destination, alpha, width, height,
                                                            sourceSkip, destinationSkip, alphaSkip, 0, limit);
}

// The key is tested before any alpha is worked out, so the limit has no effect on key-coloured
// pixels.
bool BlitClippedRedAlphaTransparent15(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                      Count width, Count height, Skip sourceSkip, Skip destinationSkip,
                                      Skip alphaSkip, Pixel key, Pixel limit)
{
    return Run<Format15, ZEAlphaChannel::Red, true, true>(source, destination, alpha, width, height,
                                                          sourceSkip, destinationSkip, alphaSkip, key, limit);
}

// Green is not doubled here, so even a limit of 255 does not reproduce
// BlitGreenAlphaTransparent15.
bool BlitClippedGreenAlphaTransparent15(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                        Count width, Count height, Skip sourceSkip, Skip destinationSkip,
                                        Skip alphaSkip, Pixel key, Pixel limit)
{
    return Run<Format15, ZEAlphaChannel::Green, true, true>(
        source, destination, alpha, width, height, sourceSkip, destinationSkip, alphaSkip, key, limit);
}

// No key value turns keying off: 0 leaves out black source pixels. BlitClippedBlueAlpha15 is the
// one to call when every pixel counts.
bool BlitClippedBlueAlphaTransparent15(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                       Count width, Count height, Skip sourceSkip, Skip destinationSkip,
                                       Skip alphaSkip, Pixel key, Pixel limit)
{
    return Run<Format15, ZEAlphaChannel::Blue, true, true>(
        source, destination, alpha, width, height, sourceSkip, destinationSkip, alphaSkip, key, limit);
}

// The limit is on the same eight-bit scale as in the 15-bit versions, so it needs no conversion
// between formats.
bool BlitClippedRedAlpha16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                           Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip, Pixel limit)
{
    return Run<Format16, ZEAlphaChannel::Red, false, true>(source, destination, alpha, width, height,
                                                           sourceSkip, destinationSkip, alphaSkip, 0, limit);
}

bool BlitClippedGreenAlpha16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                             Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip, Pixel limit)
{
    return Run<Format16, ZEAlphaChannel::Green, false, true>(
        source, destination, alpha, width, height, sourceSkip, destinationSkip, alphaSkip, 0, limit);
}

bool BlitClippedBlueAlpha16(const Pixel* source, Pixel* destination, const Pixel* alpha, Count width,
                            Count height, Skip sourceSkip, Skip destinationSkip, Skip alphaSkip, Pixel limit)
{
    return Run<Format16, ZEAlphaChannel::Blue, false, true>(source, destination, alpha, width, height,
                                                            sourceSkip, destinationSkip, alphaSkip, 0, limit);
}

// The key, unlike the limit, is a raw pixel and must be encoded in the 16-bit format to match.
bool BlitClippedRedAlphaTransparent16(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                      Count width, Count height, Skip sourceSkip, Skip destinationSkip,
                                      Skip alphaSkip, Pixel key, Pixel limit)
{
    return Run<Format16, ZEAlphaChannel::Red, true, true>(source, destination, alpha, width, height,
                                                          sourceSkip, destinationSkip, alphaSkip, key, limit);
}

// Both keyed green copies of this format use plain green, so a limit of 255 or more gives the same
// pixels as BlitGreenAlphaTransparent16.
bool BlitClippedGreenAlphaTransparent16(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                        Count width, Count height, Skip sourceSkip, Skip destinationSkip,
                                        Skip alphaSkip, Pixel key, Pixel limit)
{
    return Run<Format16, ZEAlphaChannel::Green, true, true>(
        source, destination, alpha, width, height, sourceSkip, destinationSkip, alphaSkip, key, limit);
}

// The weight comes from the blue of the alpha picture, while the key is compared with the source
// picture; a key-coloured alpha pixel is just another weight.
bool BlitClippedBlueAlphaTransparent16(const Pixel* source, Pixel* destination, const Pixel* alpha,
                                       Count width, Count height, Skip sourceSkip, Skip destinationSkip,
                                       Skip alphaSkip, Pixel key, Pixel limit)
{
    return Run<Format16, ZEAlphaChannel::Blue, true, true>(
        source, destination, alpha, width, height, sourceSkip, destinationSkip, alphaSkip, key, limit);
}

}   // namespace ZEBlitters

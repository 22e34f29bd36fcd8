#pragma once

// The pixel rules of every blitter family as small objects for the walks of ZEBlitWalks.h: where the
// alpha comes from, which source pixels are left out, and which blend rule makes the new pixel.

#include "zelibng/graphics/ZEBlendRules.h"
#include "zelibng/graphics/ZEBlitWalks.h"
#include "zelibng/graphics/ZEPixelFormat.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace ZEBlitters {

using ZEBlitWalk::ZEReplicate;
using Pixel = std::uint16_t;

inline constexpr Pixel kPureBlue = 0x001F;

// Weights and alphas that do not depend on a format.
inline constexpr unsigned kDoubledGreenCap = 255;
inline constexpr unsigned kRedAlpha64Cap = 63;

// Keying: the darkening factor in 256ths under key-coloured source pixels, a plain copy elsewhere.
template <class F, bool kTransparent> struct KeyingOp
{
    static constexpr bool kUsesAlpha = false;
    static constexpr ZEReplicate kReplicate = ZEReplicate::UnlessSkipped;
    Pixel mKey;
    unsigned mFactor;

    KeyingOp(std::uint32_t key, std::uint32_t factor) : mKey(static_cast<Pixel>(key)), mFactor(factor) {}
    bool Skip(Pixel s) const { return kTransparent && s == F::kTransparent; }
    Pixel Blend(Pixel s, Pixel d, Pixel) const { return s == mKey ? ZEPixel::Darken256<F>(d, mFactor) : s; }
};

// 64 levels from red and the top two bits of green, full from red 16 on.
template <class F> constexpr unsigned RedAlpha64(Pixel a)
{
    const unsigned topOfGreen = F::kGreenBits == 6 ? F::Green(a) >> 4 : F::Green(a) >> 3;
    return std::min(kRedAlpha64Cap, 4u * F::Red(a) + topOfGreen);
}

template <class F> struct FixedTransparentOp
{
    static constexpr ZEReplicate kReplicate = ZEReplicate::UnlessSkipped;
    Pixel mKey = F::kTransparent;
    bool Skip(Pixel s) const { return s == F::kTransparent; }
};

template <class F> struct RedAlphaOp : FixedTransparentOp<F>
{
    static constexpr bool kUsesAlpha = true;
    Pixel Blend(Pixel s, Pixel d, Pixel a) const { return ZEPixel::Blend64<F>(s, d, RedAlpha64<F>(a)); }
};

template <class F> struct BlueAlphaOp : FixedTransparentOp<F>
{
    static constexpr bool kUsesAlpha = true;
    Pixel Blend(Pixel s, Pixel d, Pixel a) const { return ZEPixel::Blend64<F>(s, d, 2 * F::Blue(a)); }
};

template <class F> struct NoSourceOp : FixedTransparentOp<F>
{
    static constexpr bool kUsesAlpha = true;
    Pixel Blend(Pixel, Pixel d, Pixel a) const { return ZEPixel::Darken64<F>(d, 2 * F::Blue(a)); }
};

template <class F> struct InvertedOp : FixedTransparentOp<F>
{
    static constexpr bool kUsesAlpha = false;
    Pixel Blend(Pixel s, Pixel d, Pixel) const
    {
        return ZEPixel::Blend64<F>(s, d, ZEPixel::kFullWeight64 - 2 * F::Blue(s));
    }
};

// Where the portable channel blitters take their alpha, widened to eight bits.
enum class ZEAlphaChannel
{
    Red,
    Green,
    Blue,
    DoubledGreen,   // the green doubled and capped at 255: as opaque as it gets from green 16 on
};

template <class F, ZEAlphaChannel kChannel> constexpr unsigned ChannelAlpha(Pixel a)
{
    switch (kChannel) {
    case ZEAlphaChannel::Red: return F::Red8(a);
    case ZEAlphaChannel::Green: return F::Green8(a);
    case ZEAlphaChannel::Blue: return F::Blue8(a);
    case ZEAlphaChannel::DoubledGreen: return std::min(kDoubledGreenCap, unsigned{F::Green(a)} << 4);
    }
    return 0;
}

// The stretchers read green at five bits in both formats.
template <class F, ZEAlphaChannel kChannel> constexpr unsigned StretchAlpha(Pixel a)
{
    switch (kChannel) {
    case ZEAlphaChannel::Red: return F::Red8(a);
    case ZEAlphaChannel::Green: return F::Green5(a) << 3;
    case ZEAlphaChannel::Blue: return F::Blue8(a);
    case ZEAlphaChannel::DoubledGreen: return std::min(kDoubledGreenCap, unsigned{F::Green5(a)} << 4);
    }
    return 0;
}

// Rule 1 with a channel alpha, optionally keyed (all 16 bits) and capped by a limit.
template <class F, ZEAlphaChannel kChannel, bool kKeyed, bool kLimited> struct ChannelAlphaOp
{
    static constexpr bool kUsesAlpha = true;
    static constexpr ZEReplicate kReplicate = ZEReplicate::UnlessSkipped;
    Pixel mKey = 0;
    unsigned mLimit = 0;

    bool Skip(Pixel s) const { return kKeyed && s == mKey; }
    Pixel Blend(Pixel s, Pixel d, Pixel a) const
    {
        unsigned alpha = ChannelAlpha<F, kChannel>(a);
        if constexpr (kLimited)
            alpha = std::min(alpha, mLimit);
        return ZEPixel::BlendTruncatedSum<F>(s, d, alpha);
    }
};

// Rule 2 with a channel alpha along the float walk. kPolicy tells what a keyed run does.
template <class F, ZEAlphaChannel kChannel, ZEReplicate kPolicy, bool kLimited> struct StretchAlphaOp
{
    static constexpr bool kUsesAlpha = true;
    static constexpr ZEReplicate kReplicate = kPolicy;
    static constexpr bool kKeyed = kPolicy == ZEReplicate::UnlessKeyValue;
    Pixel mKey = 0;
    unsigned mLimit = 0;

    bool Skip(Pixel s) const { return kKeyed && s == mKey; }
    Pixel Blend(Pixel s, Pixel d, Pixel a) const
    {
        unsigned alpha = StretchAlpha<F, kChannel>(a);
        if constexpr (kLimited)
            alpha = std::min(alpha, mLimit);
        return ZEPixel::BlendTruncatedTerms<F>(s, d, alpha);
    }
};

// Rule 2 with one weight for the whole copy; the fixed transparent colour leaves its run.
template <class F> struct ConstantStretchOp : FixedTransparentOp<F>
{
    static constexpr bool kUsesAlpha = false;
    unsigned mAlpha = 0;
    Pixel Blend(Pixel s, Pixel d, Pixel) const { return ZEPixel::BlendTruncatedTerms<F>(s, d, mAlpha); }
};

// The unstretched constant-alpha copy of the blit entry point: rule 1, optionally keyed.
template <class F, bool kKeyed> struct ConstantOp
{
    static constexpr bool kUsesAlpha = false;
    static constexpr ZEReplicate kReplicate = ZEReplicate::UnlessSkipped;
    Pixel mKey = 0;
    unsigned mAlpha = 0;
    bool Skip(Pixel s) const { return kKeyed && s == mKey; }
    Pixel Blend(Pixel s, Pixel d, Pixel) const
    {
        return s == d ? d : ZEPixel::BlendTruncatedSum<F>(s, d, mAlpha);
    }
};

// Rule 1 at the weight 128 is the floor of the mean of each pair of channels, which whole words give
// at once: the common bits, plus the differing bits halved with each channel's lowest bit cut off.
template <class F> constexpr Pixel kChannelLowBits = F::kGreenBits == 6 ? 0x0821 : 0x8421;
template <class F> constexpr Pixel kPixelBits = F::kGreenBits == 6 ? 0xFFFF : 0x7FFF;

template <class F, bool kKeyed> struct ConstantHalfOp
{
    static constexpr bool kUsesAlpha = false;
    static constexpr ZEReplicate kReplicate = ZEReplicate::UnlessSkipped;
    Pixel mKey = 0;
    unsigned mAlpha = 0;
    bool Skip(Pixel s) const { return kKeyed && s == mKey; }
    Pixel Blend(Pixel s, Pixel d, Pixel) const
    {
        const Pixel common = Pixel(s & d);
        const Pixel halved = Pixel(Pixel(Pixel(s ^ d) & Pixel(~kChannelLowBits<F>)) >> 1);
        return Pixel(Pixel(common + halved) & kPixelBits<F>);
    }
};

// The cursor's tinted keying: key pixels tint the destination, others are copied, transparent green
// of the format is left out. The tint's channels come premultiplied by its weight.
template <class F> struct TintedKeyingOp
{
    static constexpr bool kUsesAlpha = false;
    static constexpr ZEReplicate kReplicate = ZEReplicate::UnlessSkipped;
    Pixel mKey = 0;
    unsigned mKeep = 0;   // weight of the destination in 256ths
    unsigned mTintRed8 = 0, mTintGreen8 = 0, mTintBlue8 = 0;

    bool Skip(Pixel s) const { return s != mKey && s == F::kTransparent; }
    Pixel Blend(Pixel s, Pixel d, Pixel) const
    {
        if (s != mKey)
            return s;
        return F::Pack8(mTintRed8 + ((F::Red8(d) * mKeep) >> 8), mTintGreen8 + ((F::Green8(d) * mKeep) >> 8),
                        mTintBlue8 + ((F::Blue8(d) * mKeep) >> 8));
    }
};

template <class F>
inline void ConstantLine(const Pixel* source, Pixel* destination, std::ptrdiff_t, std::int32_t count,
                         std::uint32_t colour, unsigned weight)
{
    for (std::int32_t i = 0; i < count; ++i)
        destination[i] = ZEPixel::BlendPremultiplied<F>(source[i], colour, weight);
}

template <class F>
inline void ConstantLineDouble(const Pixel* source, Pixel* destination, std::ptrdiff_t destinationPitch,
                               std::int32_t count, std::uint32_t colour, unsigned weight)
{
    Pixel* below = ZEBlitWalk::AdvanceBytes(destination, destinationPitch);
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const Pixel value = ZEPixel::BlendPremultiplied<F>(source[i], colour, weight);
        destination[2 * i] = destination[2 * i + 1] = value;
        below[2 * i] = below[2 * i + 1] = value;
    }
}

template <class F>
inline void ConstantLineHalve(const Pixel* source, Pixel* destination, std::ptrdiff_t, std::int32_t count,
                              std::uint32_t colour, unsigned weight)
{
    for (std::ptrdiff_t i = 0; i < count / 2; ++i)
        destination[i] = ZEPixel::BlendPremultiplied<F>(source[2 * i], colour, weight);
}

}   // namespace ZEBlitters

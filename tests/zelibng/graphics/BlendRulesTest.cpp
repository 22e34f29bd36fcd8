// Every blend rule of the blitters, run through the routines that use it, against its formula written
// out plainly for each of the two pixel layouts.

#include "zelibng/graphics/ZEBlitterOps.h"
#include "zelibng/graphics/ZEChannelBlitters.h"
#include "zelibng/graphics/ZEFastBlitters.h"
#include "zelibng/graphics/ZEStretchBlitters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using namespace ZEBlitters;

// A pixel's channels at their own width, and the width of its green.
struct Channels
{
    unsigned r, g, b;
};

// Describes a pixel layout with plain shifts and masks. The expected values are built from it
// alone, without the library's own format types, so an error in those types cannot cancel itself
// out on both sides of a comparison.
struct Layout
{
    const char* name;
    bool is565;
    unsigned greenBits;
    // The fixed colour that the lane routines and the constant stretchers leave out without being
    // passed a key. It is full green in 5-5-5 (31), but in 5-6-5 it is 0x07C0 >> 5 = 62, one short
    // of full green.
    std::uint16_t transparent;

    // The mask on red drops bit 15 of a 5-5-5 word, so a set spare bit does not change any
    // channel.
    Channels Split(unsigned p) const
    {
        if (is565)
            return {(p >> 11) & 31, (p >> 5) & 63, p & 31};
        return {(p >> 10) & 31, (p >> 5) & 31, p & 31};
    }
    // Nothing is masked here. A formula that gave a channel more than its width, such as 64 for a
    // six-bit green, would spill into the neighbouring field, so each rule has to stay within
    // range by itself.
    std::uint16_t Join(Channels c) const
    {
        if (is565)
            return static_cast<std::uint16_t>((c.r << 11) | (c.g << 5) | c.b);
        return static_cast<std::uint16_t>((c.r << 10) | (c.g << 5) | c.b);
    }
    // Takes the low 16 bits of the generator. For 5-5-5 bit 15 is cleared, because Join never sets
    // it and results are compared as whole words.
    std::uint16_t Random(std::minstd_rand& random) const
    {
        const auto value = static_cast<std::uint16_t>(random());
        return is565 ? value : static_cast<std::uint16_t>(value & 0x7FFF);
    }
};

const Layout kLayouts[] = {{"5-5-5", false, 5, 0x03E0}, {"5-6-5", true, 6, 0x07C0}};

// Applies a per-channel formula f(s, d, bits) to the three channels.
template <class Formula> std::uint16_t PerChannel(const Layout& layout, unsigned s, unsigned d, Formula f)
{
    const Channels cs = layout.Split(s);
    const Channels cd = layout.Split(d);
    // Only green changes its width with the layout; red and blue are five bits wide in both.
    return layout.Join({f(cs.r, cd.r, 5u), f(cs.g, cd.g, layout.greenBits), f(cs.b, cd.b, 5u)});
}

// Rule 1: widen to eight bits, blend each term with truncation, add, narrow.
std::uint16_t Rule1(const Layout& layout, unsigned s, unsigned d, unsigned a)
{
    return PerChannel(layout, s, d, [a](unsigned cs, unsigned cd, unsigned bits) {
        const unsigned s8 = cs << (8 - bits);
        const unsigned d8 = cd << (8 - bits);
        // The two terms are added before the narrowing, so their low bits still count. With
        // five-bit channels s = d = 1 and a = 128 the terms are 4 and 4, and 8 >> 3 = 1.
        return ((s8 * a) / 256 + (d8 * (256 - a)) / 256) >> (8 - bits);
    });
}

// Rule 2: each eight-bit term narrowed on its own, then added.
std::uint16_t Rule2(const Layout& layout, unsigned s, unsigned d, unsigned a)
{
    return PerChannel(layout, s, d, [a](unsigned cs, unsigned cd, unsigned bits) {
        const unsigned s8 = cs << (8 - bits);
        const unsigned d8 = cd << (8 - bits);
        const unsigned divisor = 256u << (8 - bits);
        // Each term loses its low bits before the sum, so results can be darker than under rule 1.
        // With five-bit s = d = 1 and a = 128 each term is 1024 / 2048 = 0, and the pixel falls to
        // 0 where rule 1 keeps 1.
        return (s8 * a) / divisor + (d8 * (256 - a)) / divisor;
    });
}

// Rule 3: channels at their own width, weights in 64ths.
std::uint16_t Rule3(const Layout& layout, unsigned s, unsigned d, unsigned a)
{
    // There is a single division after the sum, so no term is truncated alone. A weight of 64
    // copies the source and 0 keeps the destination.
    return PerChannel(layout, s, d,
                      [a](unsigned cs, unsigned cd, unsigned) { return (cs * a + cd * (64 - a)) / 64; });
}

// Rule 4: the destination scaled toward black by k / denominator.
std::uint16_t Rule4(const Layout& layout, unsigned d, unsigned k, unsigned denominator)
{
    // The source handed to PerChannel is a dummy 0 that the formula ignores. With k equal to the
    // denominator the pixel is unchanged.
    return PerChannel(layout, 0, d, [=](unsigned, unsigned cd, unsigned) { return cd * k / denominator; });
}

// Rule 5: a premultiplied eight-bit colour q over the pixel kept by A.
std::uint16_t Rule5(const Layout& layout, unsigned p, std::uint32_t colour, unsigned a)
{
    const Channels c = layout.Split(p);
    const unsigned qr = (colour >> 16) & 0xFF, qg = (colour >> 8) & 0xFF, qb = colour & 0xFF;
    // The colour is not weighted again: 32 * q / 256 only narrows it from eight bits to five, and
    // for a six-bit green 32 * q / 128 narrows it to six. Halving c.g * a first drops one bit,
    // which must be repeated here for results to agree exactly.
    const unsigned green = layout.is565 ? ((c.g * a) / 2 + 32 * qg) / 128 : (c.g * a + 32 * qg) / 256;
    return layout.Join({(c.r * a + 32 * qr) / 256, green, (c.b * a + 32 * qb) / 256});
}

struct Case
{
    // The alpha is a whole pixel word. Each test splits it and reads the channel it needs, or
    // reduces it to a constant factor.
    std::uint16_t s, d, alpha;
};

std::vector<Case> Cases(const Layout& layout)
{
    // The fixed seed gives the same cases on every run, so a failure can be repeated.
    std::minstd_rand random(1234);
    // The first two cases are the extremes, white over black at full alpha and black over white at
    // none. The third has a red alpha of 16, the point at which the lane red weight reaches its
    // cap.
    std::vector<Case> cases = {
        {layout.Join({31, layout.is565 ? 63u : 31u, 31}), 0, layout.Join({31, layout.is565 ? 63u : 31u, 31})},
        {0, layout.Join({31, layout.is565 ? 63u : 31u, 31}), 0},
        {layout.Join({16, 8, 4}), layout.Join({3, 7, 9}), layout.Join({16, 1, 31})},
    };
    for (int i = 0; i < 400; ++i)
        cases.push_back({layout.Random(random), layout.Random(random), layout.Random(random)});
    return cases;
}

// One pixel through an unstretched routine with an alpha picture.
template <class Routine>
std::uint16_t RunPlain(Routine routine, std::uint16_t s, std::uint16_t d, std::uint16_t a)
{
    // Source, destination and alpha are each a single pixel, so width and height are 1 and the
    // three skips are 0. The routine writes into the local copy of d, which is then returned.
    routine(&s, &d, &a, 1, 1, 0, 0, 0);
    return d;
}

template <class Routine>
std::uint16_t RunKeyed(Routine routine, std::uint16_t s, std::uint16_t d, std::uint16_t a, std::uint16_t key)
{
    routine(&s, &d, &a, 1, 1, 0, 0, 0, key);
    return d;
}

TEST(BlendRules, Rule1PortableChannelAlpha)
{
    for (const Layout& layout : kLayouts) {
        const bool is565 = layout.is565;
        for (const Case& c : Cases(layout)) {
            const Channels a = layout.Split(c.alpha);
            // Alpha channels are widened by shifting, without filling the low bits. Full red
            // therefore gives 248 and full six-bit green 252, never 256.
            const unsigned red = a.r << 3, blue = a.b << 3, green = is565 ? a.g << 2 : a.g << 3;
            const auto redRoutine = is565 ? BlitRedAlpha16 : BlitRedAlpha15;
            const auto greenRoutine = is565 ? BlitGreenAlpha16 : BlitGreenAlpha15;
            const auto blueRoutine = is565 ? BlitBlueAlpha16 : BlitBlueAlpha15;
            EXPECT_EQ(RunPlain(redRoutine, c.s, c.d, c.alpha), Rule1(layout, c.s, c.d, red)) << layout.name;
            EXPECT_EQ(RunPlain(greenRoutine, c.s, c.d, c.alpha), Rule1(layout, c.s, c.d, green))
                << layout.name;
            EXPECT_EQ(RunPlain(blueRoutine, c.s, c.d, c.alpha), Rule1(layout, c.s, c.d, blue)) << layout.name;

            // The transparent green doubles its alpha on 5-5-5 (capped at 255) and is plain on 5-6-5.
            const unsigned keyedGreen = is565 ? a.g << 2 : std::min(255u, a.g << 4);
            const auto keyed = is565 ? BlitGreenAlphaTransparent16 : BlitGreenAlphaTransparent15;
            // Flipping the lowest bit gives a key that is sure to differ from the source, so this
            // pixel has to be blended. The next check passes the source itself as the key.
            const std::uint16_t key = static_cast<std::uint16_t>(c.s ^ 1);
            EXPECT_EQ(RunKeyed(keyed, c.s, c.d, c.alpha, key), Rule1(layout, c.s, c.d, keyedGreen))
                << layout.name;
            EXPECT_EQ(RunKeyed(keyed, c.s, c.d, c.alpha, c.s), c.d) << "a key pixel leaves the destination";

            // Clipped: the alpha capped by the limit.
            const auto clipped = is565 ? BlitClippedRedAlpha16 : BlitClippedRedAlpha15;
            // Fresh copies are needed because the call goes straight to the routine, which writes
            // through the destination pointer, while c is still wanted for the expected value.
            std::uint16_t s = c.s, d = c.d, alpha = c.alpha;
            clipped(&s, &d, &alpha, 1, 1, 0, 0, 0, 100);
            EXPECT_EQ(d, Rule1(layout, c.s, c.d, std::min(red, 100u))) << layout.name;
        }
    }
}

// Three pictures of different pitches: every pointer must move on by its own skip after each row, or
// the second row blends with pixels of the wrong row or the wrong picture.
TEST(BlendRules, UnstretchedBlitsMoveEachPictureByItsOwnSkip)
{
    using Routine = void (*)(const Pixel*, Pixel*, const Pixel*, Count, Count, Skip, Skip, Skip);
    // All the routines are called through one signature. Lambdas without captures convert to that
    // pointer type and supply the extra key or limit; the lane routines fit as they are.
    const struct
    {
        const char* what;
        Routine routine;
    } routines[] = {
        {"portable red 5-6-5", [](const Pixel* s, Pixel* d, const Pixel* a, Count w, Count h, Skip ss,
                                  Skip ds, Skip as) { BlitRedAlpha16(s, d, a, w, h, ss, ds, as); }},
        {"portable transparent green 5-5-5",
         [](const Pixel* s, Pixel* d, const Pixel* a, Count w, Count h, Skip ss, Skip ds, Skip as) {
             BlitGreenAlphaTransparent15(s, d, a, w, h, ss, ds, as, 0x7FFF);
         }},
        {"clipped transparent blue 5-6-5",
         [](const Pixel* s, Pixel* d, const Pixel* a, Count w, Count h, Skip ss, Skip ds, Skip as) {
             BlitClippedBlueAlphaTransparent16(s, d, a, w, h, ss, ds, as, 0xFFFF, 200);
         }},
        {"lane red 5-6-5", AsmMMXBlitRedAlphaTransparent16},
        {"lane blue 5-5-5", AsmMMXBlitBlueAlphaTransparent15},
        {"lane no-source 5-6-5", AsmMMXBlitBlueAlphaTransparentNoSource16},
    };
    constexpr int kWidth = 2, kHeight = 2;
    // The three row lengths differ from each other and from the width, so a skip applied to the
    // wrong picture lands on a different pixel.
    constexpr int kSourceRow = 3, kAlphaRow = 5, kDestinationRow = 4;
    auto pixel = [](int x, int y, unsigned seed) {
        // The mask clears bits 15, 10, 5 and 0. As 0x07C0 needs bit 10, 0x03E0 needs bit 5, and
        // the keys 0x7FFF and 0xFFFF need bit 0, no pixel can match a key and be skipped.
        return static_cast<std::uint16_t>(((x * 0x1357u + y * 0x2468u) ^ seed) & 0x7BDE);
    };
    for (const auto& r : routines) {
        std::vector<std::uint16_t> source(kSourceRow * kHeight), alpha(kAlphaRow * kHeight),
            destination(kDestinationRow * kHeight);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kSourceRow; ++x)
                source[y * kSourceRow + x] = pixel(x, y, 0x5A5A);
            for (int x = 0; x < kAlphaRow; ++x)
                alpha[y * kAlphaRow + x] = pixel(x, y, 0x6B3C);
            for (int x = 0; x < kDestinationRow; ++x)
                destination[y * kDestinationRow + x] = pixel(x, y, 0x1C47);
        }
        // Starting from a copy of the destination keeps the two unused pixels at the end of each
        // row in the comparison, so a write past the width also fails. The blended pixels come
        // from one-pixel calls, which use no skips.
        std::vector<std::uint16_t> expected = destination;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                r.routine(&source[y * kSourceRow + x], &expected[y * kDestinationRow + x],
                          &alpha[y * kAlphaRow + x], 1, 1, 0, 0, 0);
        // Skips are in bytes and count from the end of the drawn part to the next row: for the
        // source 2 * (3 - 2) = 2, for the destination 4 and for the alpha 6.
        r.routine(source.data(), destination.data(), alpha.data(), kWidth, kHeight, 2 * (kSourceRow - kWidth),
                  2 * (kDestinationRow - kWidth), 2 * (kAlphaRow - kWidth));
        EXPECT_EQ(destination, expected) << r.what;
    }
}

TEST(BlendRules, Rule1AtHalfWeightIsTheMeanOfWholeWords)
{
    // At weight 128 rule 1 loses nothing before its final shift, so each channel is (s + d) / 2
    // rounded down: 31 over 0 gives 15. That is why a mean taken on whole words can agree with it.
    const ConstantHalfOp<ZEPixel::Format15, false> half15;
    const ConstantHalfOp<ZEPixel::Format16, false> half16;
    for (const Layout& layout : kLayouts) {
        for (const Case& c : Cases(layout)) {
            // Bit 15 of a 5-5-5 pixel is spare and must not leak into the result.
            const std::uint16_t s = layout.is565 ? c.s : static_cast<std::uint16_t>(c.s | (c.alpha & 0x8000));
            const std::uint16_t blended = layout.is565 ? half16.Blend(s, c.d, 0) : half15.Blend(s, c.d, 0);
            EXPECT_EQ(blended, Rule1(layout, s, c.d, 128)) << layout.name << " " << s << " " << c.d;
        }
    }
}

TEST(BlendRules, Rule1WhiteOverBlackNeverReachesWhite)
{
    std::uint16_t s = 0xFFFF, d = 0, alpha = 0xF800;
    // Full red alpha widens to 248, so the term is 248 * 248 / 256 = 240, and 240 >> 3 = 30.
    BlitRedAlpha16(&s, &d, &alpha, 1, 1, 0, 0, 0);
    EXPECT_EQ(d >> 11, 30u);
}

TEST(BlendRules, Rule2PortableStretchers)
{
    for (const Layout& layout : kLayouts) {
        for (const Case& c : Cases(layout)) {
            const Channels a = layout.Split(c.alpha);
            // The stretchers read a 5-6-5 green alpha at five bits: 63 becomes 31 and then 248,
            // not 252.
            const unsigned green5 = layout.is565 ? a.g >> 1 : a.g;
            std::uint16_t d = c.d;
            (layout.is565 ? BlitRedAlphaStretching16 : BlitRedAlphaStretching15)(&c.s, &d, &c.alpha, 1, 1, 2,
                                                                                 2, 1.0f, 1.0f, nullptr);
            EXPECT_EQ(d, Rule2(layout, c.s, c.d, a.r << 3)) << layout.name;
            d = c.d;
            (layout.is565 ? BlitGreenAlphaStretching16
                          : BlitGreenAlphaStretching15)(&c.s, &d, &c.alpha, 1, 1, 2, 2, 1.0f, 1.0f, nullptr);
            EXPECT_EQ(d, Rule2(layout, c.s, c.d, green5 << 3)) << layout.name;

            // The remainder by 257 covers 0 to 256 with both ends included. At 256 rule 2 gives
            // back the source exactly, and at 0 the destination.
            const unsigned constant = c.alpha % 257;
            d = c.d;
            (layout.is565 ? BlitAlphaConstantStretching16 : BlitAlphaConstantStretching15)(
                &c.s, &d, static_cast<std::uint16_t>(constant), 1, 1, 2, 2, 1.0f, 1.0f, nullptr);
            const std::uint16_t expected =
                c.s == layout.transparent ? c.d : Rule2(layout, c.s, c.d, constant);
            EXPECT_EQ(d, expected) << layout.name;
        }
    }
}

TEST(BlendRules, Rule3LaneChannelAlpha)
{
    for (const Layout& layout : kLayouts) {
        for (const Case& c : Cases(layout)) {
            // The fixed transparent colour would be skipped instead of blended, so it is moved on
            // by one here and tested separately below.
            const std::uint16_t s = c.s == layout.transparent ? static_cast<std::uint16_t>(c.s + 1) : c.s;
            const Channels a = layout.Split(c.alpha);
            const unsigned topOfGreen = layout.is565 ? a.g >> 4 : a.g >> 3;
            // The red weight takes in the top two bits of green as well. Red 15 with those bits
            // set gives 4 * 15 + 3 = 63, and from red 16 on the cap holds it there.
            const unsigned red = std::min(63u, 4 * a.r + topOfGreen);
            EXPECT_EQ(
                RunPlain(layout.is565 ? AsmMMXBlitRedAlphaTransparent16 : AsmMMXBlitRedAlphaTransparent15, s,
                         c.d, c.alpha),
                Rule3(layout, s, c.d, red))
                << layout.name;
            // The blue weight is twice the five-bit blue, at most 62, so green has no part in it
            // and no cap is needed.
            EXPECT_EQ(
                RunPlain(layout.is565 ? AsmMMXBlitBlueAlphaTransparent16 : AsmMMXBlitBlueAlphaTransparent15,
                         s, c.d, c.alpha),
                Rule3(layout, s, c.d, 2 * a.b))
                << layout.name;
            // The inverse routine takes no alpha picture: the source's own blue is the alpha. Blue
            // 0 gives weight 64, a plain copy, and blue 31 gives only 2.
            std::uint16_t d = c.d;
            (layout.is565 ? AsmMMXBlitBlueAlphaInvTransparent16
                          : AsmMMXBlitBlueAlphaInvTransparent15)(&s, &d, 1, 1, 0, 0);
            EXPECT_EQ(d, Rule3(layout, s, c.d, 64 - 2 * layout.Split(s).b)) << layout.name;
        }
        // The fixed transparent colour is left out whatever the alpha.
        EXPECT_EQ(RunPlain(layout.is565 ? AsmMMXBlitRedAlphaTransparent16 : AsmMMXBlitRedAlphaTransparent15,
                           layout.transparent, 0x1234, 0xFFFF),
                  0x1234);
    }
}

TEST(BlendRules, Rule3RedSaturatesAtSixteenAndNeverCopies)
{
    std::uint16_t d16 = 0, d31 = 0;
    // Both reds end at weight 63, since 4 * 16 = 64 and 4 * 31 = 124 are capped. White over black
    // then gives 31 * 63 / 64 = 30 in red and 63 * 63 / 64 = 62 in green.
    const std::uint16_t s = 0xFFFF, red16 = 16 << 11, red31 = 31 << 11;
    AsmMMXBlitRedAlphaTransparent16(&s, &d16, &red16, 1, 1, 0, 0, 0);
    AsmMMXBlitRedAlphaTransparent16(&s, &d31, &red31, 1, 1, 0, 0, 0);
    EXPECT_EQ(d16, d31);
    EXPECT_EQ(d16 >> 11, 30u);
    EXPECT_EQ((d16 >> 5) & 63, 62u);
}

TEST(BlendRules, Rule4KeyingAndNoSource)
{
    for (const Layout& layout : kLayouts) {
        for (const Case& c : Cases(layout)) {
            const unsigned factor = c.alpha % 257;
            const std::uint16_t key = 0x001F;
            for (const bool transparent : {false, true}) {
                std::uint16_t d = c.d;
                // The source is the key itself, so its colour must not show in the result. Only
                // the destination, scaled by factor / 256, remains.
                const std::uint16_t s = key;
                if (layout.is565)
                    (transparent ? AsmMMXBlitAlphaKeyingTransparent16
                                 : AsmMMXBlitAlphaKeying16)(&s, &d, 1, 1, 0, 0, factor, key);
                else
                    (transparent ? AsmMMXBlitAlphaKeyingTransparent15
                                 : AsmMMXBlitAlphaKeying15)(&s, &d, 1, 1, 0, 0, factor, key);
                EXPECT_EQ(d, Rule4(layout, c.d, factor, 256)) << layout.name;
            }
            std::uint16_t d = c.d;
            // The replacement 0x0001 is neither the key nor the fixed transparent colour, which
            // leaves a plain copy as the only expected result.
            const std::uint16_t other = c.s == key || c.s == layout.transparent ? 0x0001 : c.s;
            (layout.is565 ? AsmMMXBlitAlphaKeying16 : AsmMMXBlitAlphaKeying15)(&other, &d, 1, 1, 0, 0, factor,
                                                                               key);
            EXPECT_EQ(d, other) << "other pixels are copied";

            // Here the source only decides whether a pixel is touched. Any value but the
            // transparent colour darkens the destination, by at most 62 / 64 since the factor
            // comes from blue.
            const std::uint16_t s = c.s == layout.transparent ? 0 : c.s;
            EXPECT_EQ(RunPlain(layout.is565 ? AsmMMXBlitBlueAlphaTransparentNoSource16
                                            : AsmMMXBlitBlueAlphaTransparentNoSource15,
                               s, c.d, c.alpha),
                      Rule4(layout, c.d, 2 * layout.Split(c.alpha).b, 64))
                << layout.name;
        }
    }
}

TEST(BlendRules, Rule4KeyingEdgeFactors)
{
    const std::uint16_t key = 0x001F;
    // Factor 128 halves each channel and rounds down, 31 to 15 and 63 to 31. The calls after it
    // show 256 leaving the pixel alone and 0 making it black.
    std::uint16_t d = 0xFFFF;
    AsmMMXBlitAlphaKeying16(&key, &d, 1, 1, 0, 0, 128, key);
    EXPECT_EQ(d, (15 << 11) | (31 << 5) | 15);
    d = 0x1234;
    AsmMMXBlitAlphaKeying16(&key, &d, 1, 1, 0, 0, 256, key);
    EXPECT_EQ(d, 0x1234);
    AsmMMXBlitAlphaKeying16(&key, &d, 1, 1, 0, 0, 0, key);
    EXPECT_EQ(d, 0);
    // A key equal to the fixed green: the transparent kind skips it rather than darkening.
    const std::uint16_t green = 0x07C0;
    d = 0x1234;
    AsmMMXBlitAlphaKeyingTransparent16(&green, &d, 1, 1, 0, 0, 0, green);
    EXPECT_EQ(d, 0x1234);
}

TEST(BlendRules, Rule5ConstantLine)
{
    for (const Layout& layout : kLayouts) {
        std::minstd_rand random(99);
        for (int i = 0; i < 400; ++i) {
            // The weights g and 256 - g always add up to 256. The colour is multiplied by g here,
            // before the call, and the routine applies only the other weight to the pixel
            // underneath.
            const unsigned g = random() % 257;
            const std::uint32_t colour = static_cast<std::uint32_t>(random()) & 0xFFFFFF;
            const std::uint32_t premultiplied = (((colour >> 16) & 0xFF) * g / 256) << 16 |
                                                (((colour >> 8) & 0xFF) * g / 256) << 8 |
                                                ((colour & 0xFF) * g / 256);
            const std::uint16_t p = layout.Random(random);
            std::uint16_t out = 0;
            (layout.is565 ? AsmMMXDrawAlphaConstantHorizontalLine16
                          : AsmMMXDrawAlphaConstantHorizontalLine15)(&p, &out, 0, 1, premultiplied, 256 - g);
            // The pixel is read from p and written to a separate out, so the expected value can
            // still be worked out from the untouched p. White with g = 128 and a white colour
            // gives (31 * 128 + 32 * 127) / 256 = 31 in red, which still fits the field.
            EXPECT_EQ(out, Rule5(layout, p, premultiplied, 256 - g)) << layout.name;
            const Channels c = layout.Split(out);
            EXPECT_LE(c.r, 31u);
            EXPECT_LE(c.g, layout.is565 ? 63u : 31u);
        }
    }
}

}   // namespace

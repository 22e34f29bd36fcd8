// The span painters of the view field. A painter does not blend with the target: it takes the level's
// background pixel under the same map point, mixes it with the tint by the span's opacity and writes
// the result, wherever the stencil lets the slice's layer through. One painter for each pixel format,
// zoom and fill style; only integer multiplies, shifts and masks run per pixel.
#include "game/sight/OWShadowPolygon.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <cstddef>

namespace {

// Opacity is a fixed-point number with 24 fraction bits. At full opacity a tint of up to 255 still
// gives a product that fits in 32 bits.
constexpr uint32_t kFullOpacity = 1u << 24;
// The five highest bits of a 16-bit channel sum, which are all that reaches the pixel.
constexpr uint32_t kFieldMask = 0xF800;
constexpr uint16_t kOpaqueColour = 0x0AA0;

// Spans come in map-scale view pixels at each zoom. Double turns one of them into a block of two
// by two target pixels, Half turns two by two of them into one target pixel.
enum class Zoom
{
    One,
    Double,
    Half,
};

// The background pixel s and the tint mixed: each channel (1 - a) s + a tint / 8 on the 5-bit scale,
// with the tint products already multiplied by the opacity. Green keeps five bits in 5-6-5 too.
template <bool Sixteen>
inline uint16_t Mix(uint32_t s, uint32_t inverse, uint32_t red, uint32_t green, uint32_t blue)
{
    // Both shares are brought to a 16-bit scale before they are added. A background of 16 and a
    // tint of 128 at half opacity give 16384 + 16384 = 32768, and the shift by 11 below makes that
    // 16 again.
    const uint32_t b = (((s & 31) * inverse >> 13) + (blue >> 16)) & kFieldMask;
    if constexpr (Sixteen) {
        const uint32_t r = (((s >> 11) * inverse >> 13) + (red >> 16)) & kFieldMask;
        // The green field has six bits here, so it is shifted by one more to reach the same scale
        // as the others.
        const uint32_t g = ((((s >> 5) & 63) * inverse >> 14) + (green >> 16)) & kFieldMask;
        return static_cast<uint16_t>(r | (g >> 5) | (b >> 11));
    } else {
        const uint32_t r = (((s >> 10) * inverse >> 13) + (red >> 16)) & kFieldMask;
        const uint32_t g = ((((s >> 5) & 31) * inverse >> 13) + (green >> 16)) & kFieldMask;
        // Moves the three five-bit results to bits 14 to 10, 9 to 5 and 4 to 0.
        return static_cast<uint16_t>((r >> 1) | (g >> 6) | (b >> 11));
    }
}

inline bool PassesStencil(uint8_t stencil, uint16_t layer)
{
    // A mask blocks its own layer and lower ones: for layer 3 a stencil of 2 passes and a stencil
    // of 3 does not. Both bytes are compared as signed, so 0xFF counts as -1 and lets layer 0
    // through.
    return static_cast<int8_t>(stencil) < static_cast<int8_t>(layer & 0xFF);
}

}   // namespace

// The common frame of the painters; the member painters below only choose its arguments.
template <bool Sixteen, Zoom Z, bool Pattern> struct OWSpan
{
    // Paints column x from y0 down to y1. The opacity is alpha at y0 and changes by step for each
    // map row. A span with y1 equal to y0 paints nothing.
    static void Paint(OWShadowPolygon& field, uint16_t layer, int32_t x, int32_t y0, int32_t y1,
                      int32_t alpha, int32_t step)
    {
        if (y1 <= y0)
            return;
        if constexpr (Pattern) {
            // Only rows of the same parity as x are painted, which makes neighbouring columns form
            // a chequerboard. For x = 3 and y0 = 10 the span starts at row 11, and alpha takes one
            // step along so that the gradient stays in place.
            if (((x ^ y0) & 1) != 0) {
                ++y0;
                alpha += step;
                if (y0 >= y1)
                    return;
            }
        }
        // Map rows for each turn of the loop: a pattern leaves out every second row, and the half
        // view has one target row for two map rows.
        constexpr int32_t rows = (Pattern || Z == Zoom::Half) ? 2 : 1;
        const auto stencilPitch = static_cast<ptrdiff_t>(field.mulStencilPitch);
        const ptrdiff_t targetPitch = field.mlTargetPitch;
        const ptrdiff_t backgroundPitch = field.mlBackgroundPitch;

        const uint8_t* stencil = nullptr;
        uint16_t* target = nullptr;
        ptrdiff_t stencilStep = 0, targetStep = 0;
        const uint16_t* background = nullptr;
        // The background is kept at map resolution, so its step follows the map rows at each zoom.
        ptrdiff_t backgroundStep = backgroundPitch * rows;
        if constexpr (Z == Zoom::One) {
            // The first row is found with the target's width as the stencil's row length.
            const auto width = static_cast<ptrdiff_t>(field.mpDrawManager->GetWidth(field.mulSurface));
            stencil = field.mpStencilBuffer.get() + y0 * width + x;
            stencilStep = stencilPitch * rows;
            target = field.mpTarget + y0 * targetPitch + x;
            targetStep = targetPitch * rows;
            background = field.mpBackground + (y0 + field.mlViewY) * backgroundPitch + x + field.mlViewX;
        } else if constexpr (Z == Zoom::Double) {
            stencil = field.mpStencilBuffer.get() + static_cast<ptrdiff_t>(y0) * stencilPitch + x;
            stencilStep = stencilPitch * rows;
            target =
                field.mpTarget + 2 * static_cast<ptrdiff_t>(y0) * targetPitch + 2 * static_cast<ptrdiff_t>(x);
            // Each map row takes two target rows, so a pattern moves on by four.
            targetStep = 2 * targetPitch * rows;
            background = field.mpBackground + (y0 + field.mlViewY) * backgroundPitch + x + field.mlViewX;
        } else {
            // The same halved layout that ApplyMaskToStencilBufferHalf writes. For x = 10 and y0 =
            // 6 this is column 5 of row 3, while the background is taken at column 11 of row 7,
            // plus the view's offset.
            stencil = field.mpStencilBuffer.get() + (y0 >> 1) * stencilPitch + (x >> 1);
            stencilStep = stencilPitch;
            target = field.mpTarget + (y0 >> 1) * targetPitch + (x >> 1);
            targetStep = targetPitch;
            // The half view shows the pixel below and to the right of the one it stands for.
            background =
                field.mpBackground + (y0 + 1 + field.mlViewY) * backgroundPitch + x + 1 + field.mlViewX;
        }

        // The sums are unsigned so that a falling opacity works by wrapping: adding a negative
        // step of -10 to 1000 gives 990. The tint products wrap in the same way.
        auto a = static_cast<uint32_t>(alpha);
        const auto rowStep = static_cast<uint32_t>(step * rows);
        // Instead of three multiplications for each pixel, the products are kept as running sums;
        // red, green and blue stay equal to the tint times a.
        uint32_t red = field.muwRed * a, green = field.muwGreen * a, blue = field.muwBlue * a;
        const uint32_t redStep = field.muwRed * rowStep, greenStep = field.muwGreen * rowStep,
                       blueStep = field.muwBlue * rowStep;
        // The row y1 is included. With steps of two the last row can be the one before it: from 4
        // to 7, rows 4 and 6 are painted.
        for (int32_t y = y0; y <= y1; y += rows) {
            if (PassesStencil(*stencil, layer)) {
                const uint16_t mixed = Mix<Sixteen>(*background, kFullOpacity - a, red, green, blue);
                target[0] = mixed;
                if constexpr (Z == Zoom::Double) {
                    target[1] = mixed;
                    target[targetPitch] = mixed;
                    target[targetPitch + 1] = mixed;
                }
            }
            stencil += stencilStep;
            target += targetStep;
            background += backgroundStep;
            // Opacity and products move on even when the stencil blocks the pixel, or the gradient
            // would lag below a mask.
            a += rowStep;
            red += redStep;
            green += greenStep;
            blue += blueStep;
        }
    }
};

// In this and the painters below, l is the layer, a the opacity at y0 and s its change for each
// map row. Format, zoom and pattern are template arguments, so the loop does not test them for
// each pixel.
void OWShadowPolygon::DrawVerticalLine16(uint16_t l, int32_t x, int32_t y0, int32_t y1, int32_t a, int32_t s)
{
    OWSpan<true, Zoom::One, false>::Paint(*this, l, x, y0, y1, a, s);
}

// Reads the background and writes the target in 5-5-5; both must have the same format, as Mix
// takes one layout for the two.
void OWShadowPolygon::DrawVerticalLine15(uint16_t l, int32_t x, int32_t y0, int32_t y1, int32_t a, int32_t s)
{
    OWSpan<false, Zoom::One, false>::Paint(*this, l, x, y0, y1, a, s);
}

void OWShadowPolygon::DrawVerticalLinePattern16(uint16_t l, int32_t x, int32_t y0, int32_t y1, int32_t a,
                                                int32_t s)
{
    OWSpan<true, Zoom::One, true>::Paint(*this, l, x, y0, y1, a, s);
}

void OWShadowPolygon::DrawVerticalLinePattern15(uint16_t l, int32_t x, int32_t y0, int32_t y1, int32_t a,
                                                int32_t s)
{
    OWSpan<false, Zoom::One, true>::Paint(*this, l, x, y0, y1, a, s);
}

void OWShadowPolygon::DrawVerticalLineDouble16(uint16_t l, int32_t x, int32_t y0, int32_t y1, int32_t a,
                                               int32_t s)
{
    OWSpan<true, Zoom::Double, false>::Paint(*this, l, x, y0, y1, a, s);
}

void OWShadowPolygon::DrawVerticalLineDouble15(uint16_t l, int32_t x, int32_t y0, int32_t y1, int32_t a,
                                               int32_t s)
{
    OWSpan<false, Zoom::Double, false>::Paint(*this, l, x, y0, y1, a, s);
}

// The pattern is counted in map pixels, so on the target it appears as blocks of two by two.
void OWShadowPolygon::DrawVerticalLineDoublePattern16(uint16_t l, int32_t x, int32_t y0, int32_t y1,
                                                      int32_t a, int32_t s)
{
    OWSpan<true, Zoom::Double, true>::Paint(*this, l, x, y0, y1, a, s);
}

void OWShadowPolygon::DrawVerticalLineDoublePattern15(uint16_t l, int32_t x, int32_t y0, int32_t y1,
                                                      int32_t a, int32_t s)
{
    OWSpan<false, Zoom::Double, true>::Paint(*this, l, x, y0, y1, a, s);
}

void OWShadowPolygon::DrawVerticalLineHalf16(uint16_t l, int32_t x, int32_t y0, int32_t y1, int32_t a,
                                             int32_t s)
{
    OWSpan<true, Zoom::Half, false>::Paint(*this, l, x, y0, y1, a, s);
}

void OWShadowPolygon::DrawVerticalLineHalf15(uint16_t l, int32_t x, int32_t y0, int32_t y1, int32_t a,
                                             int32_t s)
{
    OWSpan<false, Zoom::Half, false>::Paint(*this, l, x, y0, y1, a, s);
}

// Paints only the two end pixels of the span, for 5-6-5 pixels at map scale. Joined over
// neighbouring columns they show the outline of the slice.
void OWShadowPolygon::DrawVerticalLineWireframe16(uint16_t layer, int32_t x, int32_t y0, int32_t y1,
                                                  int32_t alpha, int32_t step)
{
    if (y1 <= y0)
        return;
    const auto width = static_cast<ptrdiff_t>(mpDrawManager->GetWidth(mulSurface));
    const auto plot = [&](int32_t y, uint32_t a) {
        const uint8_t stencil = mpStencilBuffer[static_cast<size_t>(
            y0 * width + x + (y - y0) * static_cast<ptrdiff_t>(mulStencilPitch))];
        if (!PassesStencil(stencil, layer))
            return;
        const uint16_t s =
            mpBackground[(y + mlViewY) * static_cast<ptrdiff_t>(mlBackgroundPitch) + x + mlViewX];
        mpTarget[y * static_cast<ptrdiff_t>(mlTargetPitch) + x] =
            Mix<true>(s, kFullOpacity - a, muwRed * a, muwGreen * a, muwBlue * a);
    };
    plot(y0, static_cast<uint32_t>(alpha));
    // The opacity at the far end is worked out in one go, as the filled span would reach it: 1000
    // at row 10 with a step of 100 gives 1400 at row 14.
    plot(y1, static_cast<uint32_t>(alpha) + static_cast<uint32_t>(y1 - y0) * static_cast<uint32_t>(step));
}

// Draws a plain line on the screen surface, without the stencil, the background or an opacity; the
// layer is ignored.
void OWShadowPolygon::DrawVerticalLineOpaque(uint16_t, int32_t x, int32_t y0, int32_t y1)
{
    if (mpDrawManager)
        mpDrawManager->DrawLine(ZEDrawManager::kScreen,
                                ZEGeoPoint2D(static_cast<float>(x), static_cast<float>(y0)),
                                ZEGeoPoint2D(static_cast<float>(x), static_cast<float>(y1)), kOpaqueColour);
}

void OWShadowPolygon::ResetBackgroundBlock(uint16_t, uint16_t) {}

namespace {

constexpr uint16_t kBlockRowPixels = 64;
// The top two bits of a code say what it sets. The value 0xC0, which has no constant of its own,
// is a blue code.
constexpr uint8_t kCodeKind = 0xC0;
constexpr uint8_t kCodeFull = 0x00;
constexpr uint8_t kCodeRed = 0x40;
constexpr uint8_t kCodeGreen = 0x80;

size_t CodeLength(uint8_t first)
{
    return (first & kCodeKind) == kCodeFull ? 2 : 1;
}

// The two bytes hold five bits of red, five of green and four of blue; green and blue are doubled
// to reach the six and five bits of the run values. 0x21 0x58 gives red 16, green 42 and blue 16.
void ReadFullColour(OWShadowPolygon::OWbackgroundPosition& position, const uint8_t* code)
{
    position.muwRunRed = static_cast<uint16_t>((code[0] >> 1) & 31);
    position.muwRunGreen = static_cast<uint16_t>((((code[0] & 1) << 4) | (code[1] >> 4)) * 2);
    position.muwRunBlue = static_cast<uint16_t>((code[1] & 15) * 2);
}

// Takes the code of one pixel and moves data past it. A one-byte code replaces a single channel
// and the other two stay from the pixels before, so codes must be applied in order: 0x45 sets red
// to 5 and nothing else.
void ApplyCode(OWShadowPolygon::OWbackgroundPosition& position, const uint8_t*& data)
{
    const uint8_t first = *data;
    switch (first & kCodeKind) {
    case kCodeFull: ReadFullColour(position, data); break;
    case kCodeRed: position.muwRunRed = first & 31; break;
    case kCodeGreen: position.muwRunGreen = first & 63; break;
    default: position.muwRunBlue = first & 31; break;
    }
    data += CodeLength(first);
}

}   // namespace

// Moves forward only; a place before the current one leaves the position as it is. Afterwards
// mpData stands at the code of the pixel asked for, and the run colour is that of the pixel before
// it.
void OWShadowPolygon::AdvanceInBackgroundBlock(OWbackgroundPosition* position, uint16_t row, uint16_t column)
{
    if (row < position->muwRow || (row == position->muwRow && column < position->muwColumn))
        return;
    const uint8_t* data = position->mpData;
    uint16_t from = position->muwColumn;
    if (row > position->muwRow) {
        for (uint16_t r = position->muwRow; r < row; ++r) {
            // Skipped rows need only the lengths of their codes. From row 0, column 60 to row 2,
            // column 3 this passes 4 codes and then 64, and the last loop applies 3.
            for (uint16_t c = from; c < kBlockRowPixels; ++c)
                data += CodeLength(*data);
            from = 0;
        }
        // The colour carried into the new row is read from the two bytes before it, so the row
        // above must end in a full colour code.
        ReadFullColour(*position, data - 2);
    }
    for (uint16_t c = from; c < column; ++c)
        ApplyCode(*position, data);
    position->mpData = data;
    position->muwRow = row;
    position->muwColumn = column;
}

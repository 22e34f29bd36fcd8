// One-pixel lines, anti-aliased lines of one pixel and of any thickness, rectangle fills and box
// outlines. The lines step in 16.16 fixed point; their pixels are exactly those the game has always
// drawn, and any that fall outside the surface are left out.

#include "zelibng/base/ZEError.h"
#include "zelibng/base/ZENarrow.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEPixelFormat.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using ZEPixel::Format15;
using ZEPixel::Format16;

// The value of one whole pixel in 16.16 fixed point; the float twin scales float coordinates
// before they are narrowed.
constexpr std::int64_t kFixedOne = 65536;
constexpr float kFixedOneFloat = 65536.0f;
// Shift and mask together take the top eight bits of the fraction: 2.75 is 180224, shifted 704,
// masked 192, which is three quarters of 256.
constexpr std::int64_t kFractionShift = 8;
constexpr std::int64_t kFractionMask = 0xFF;
// Half of full coverage. The area under a slanted edge in one pixel is the mean of its two
// heights, so their sum times 128 gives the weight in 256ths.
constexpr float kHalfWeight = 128.0f;
constexpr std::int32_t kFullCoverage = 256;

// Writes and blends pixels of one viewport, leaving out those outside it.
class PixelWriter
{
public:
    // Only a reference is kept, so the viewport has to outlive the writer and must not be released
    // before the last write.
    explicit PixelWriter(const ZEDrawViewport& view) : mView(view) {}

    bool IsInside(std::int64_t x, std::int64_t y) const
    {
        // The coordinates are signed and wide, so a negative one fails the test here and does not
        // wrap into range.
        return x >= 0 && y >= 0 && x < mView.muwWidth && y < mView.muwHeight;
    }
    void Set(std::int64_t x, std::int64_t y, std::uint16_t colour) const
    {
        if (IsInside(x, y))
            At(x, y) = colour;
    }
    // The coverage blend: w in 256ths of the pixel is covered by the colour.
    void Blend(std::int64_t x, std::int64_t y, std::uint16_t colour, std::int32_t w) const
    {
        if (!IsInside(x, y))
            return;
        // The thick line's weights come from float arithmetic and may stray past either end; a
        // negative one cast to unsigned would become huge.
        const unsigned weight = static_cast<unsigned>(std::clamp(w, 0, kFullCoverage));
        std::uint16_t& pixel = At(x, y);
        // Any depth other than 15 is blended as 16-bit.
        pixel = mView.muwBitDepth == 15 ? Cover<Format15>(pixel, colour, weight)
                                        : Cover<Format16>(pixel, colour, weight);
    }

private:
    template <class F> static std::uint16_t Cover(unsigned old, unsigned colour, unsigned w)
    {
        // w must not exceed kFullWeight, or this unsigned subtraction wraps; the clamp in Blend
        // keeps to that. Each product below is cut to a whole number before the sum, so a blend
        // may come out slightly darker than the exact mix.
        const unsigned keep = ZEPixel::kFullWeight - w;
        return F::Pack8(((F::Red8(old) * keep) >> 8) + ((F::Red8(colour) * w) >> 8),
                        ((F::Green8(old) * keep) >> 8) + ((F::Green8(colour) * w) >> 8),
                        ((F::Blue8(old) * keep) >> 8) + ((F::Blue8(colour) * w) >> 8));
    }
    // Does no check of its own: Set and Blend test IsInside first. The pitch is in bytes, so it is
    // halved to count pixels: with a pitch of 1280, column 5 of row 2 is element 1285.
    std::uint16_t& At(std::int64_t x, std::int64_t y) const
    {
        return mView
            .mpPixels[static_cast<std::size_t>(y) * (mView.mulPitch / 2) + static_cast<std::size_t>(x)];
    }

    const ZEDrawViewport& mView;
};

std::int32_t Weight(float value)
{
    return ZENarrow<std::int32_t>(value);
}

// The anti-aliased line: two pixels across the walk per step, weighted by the fraction f of the
// position in 256ths: 256 - f and f, or with an opacity that runs along the line, a(255 - f)/256 and
// af/256.
void DrawPairedLine(const ZEDrawViewport& view, const ZEGeoPoint2D& from, std::int64_t fromAlpha,
                    const ZEGeoPoint2D& to, std::int64_t toAlpha, std::uint16_t colour, bool opaque)
{
    const PixelWriter writer(view);
    const float adx = std::fabs(to.x - from.x);
    const float ady = std::fabs(to.y - from.y);
    // A tie goes to x. Walking the longer axis keeps the move across it to one pixel a step at
    // most, so the line has no gaps.
    const bool alongX = ady <= adx;
    const auto along = [alongX](const ZEGeoPoint2D& p) { return alongX ? p.x : p.y; };
    const auto across = [alongX](const ZEGeoPoint2D& p) { return alongX ? p.y : p.x; };
    // The ends are ordered so that the walk always counts upwards, and each opacity travels with
    // its own end.
    const bool fromFirst = along(from) <= along(to);
    const ZEGeoPoint2D& start = fromFirst ? from : to;
    const ZEGeoPoint2D& end = fromFirst ? to : from;
    const std::int64_t startAlpha = fromFirst ? fromAlpha : toAlpha;
    const std::int64_t endAlpha = fromFirst ? toAlpha : fromAlpha;
    const float length = alongX ? adx : ady;
    // Ends that coincide draw nothing, which also keeps the divisions below from dividing by zero.
    if (!(length > 0.0f))
        return;
    // From (0,10) to (8,12) the step is 16384, a quarter of a row. At column 2 the position is
    // 10.5, so rows 10 and 11 get 128 each.
    const std::int64_t step = ZENarrow<std::int64_t>((across(end) - across(start)) * kFixedOneFloat / length);
    std::int64_t value = ZENarrow<std::int64_t>(across(start) * kFixedOneFloat);
    const std::int64_t alphaStep =
        ZENarrow<std::int64_t>(static_cast<float>(endAlpha - startAlpha) * kFixedOneFloat / length);
    std::int64_t alpha = startAlpha * kFixedOne;
    // Steps outside the surface are taken in one go.
    const std::int64_t alongSize = alongX ? view.muwWidth : view.muwHeight;
    const std::int64_t begin = ZENarrow<std::int64_t>(along(start));
    const std::int64_t first = std::max<std::int64_t>(begin, 0);
    const std::int64_t last = std::min<std::int64_t>(ZENarrow<std::int64_t>(along(end)), alongSize - 1);
    // Position and opacity must skip the same number of steps, or the part inside the surface
    // would shift or fade differently from the whole line.
    value += (first - begin) * step;
    alpha += (first - begin) * alphaStep;
    for (std::int64_t i = first; i <= last; ++i) {
        // The shifts round downwards, so positions above the surface work too: -0.25 gives row -1
        // and f 192. Row -1 is left out by the writer and row 0 gets its 192.
        const auto f = static_cast<std::int32_t>((value >> kFractionShift) & kFractionMask);
        const std::int64_t row = value >> 16;
        std::int32_t nearWeight = kFullCoverage - f;
        std::int32_t farWeight = f;
        if (!opaque) {
            // With opacity 128 and f 64 the weights are 95 and 32. Since the first uses 255 - f,
            // even opacity 256 reaches only 255 and leaves a trace of the old pixel.
            const std::int64_t a = alpha >> 16;
            nearWeight = static_cast<std::int32_t>(a * (255 - f) / 256);
            farWeight = static_cast<std::int32_t>(a * f / 256);
        }
        if (alongX) {
            writer.Blend(i, row, colour, nearWeight);
            writer.Blend(i, row + 1, colour, farWeight);
        } else {
            writer.Blend(row, i, colour, nearWeight);
            writer.Blend(row + 1, i, colour, farWeight);
        }
        value += step;
        alpha += alphaStep;
    }
}

}   // namespace

bool ZEDrawManager::DrawLine(std::uint32_t surface, const ZEGeoPoint2D& from, const ZEGeoPoint2D& to,
                             std::uint16_t colour)
{
    ZEDrawViewport view;
    if (!GetSurfaceViewport(surface, view, 0))
        return false;
    const PixelWriter writer(view);
    // Signed, so that a line reaching past the surface draws its part inside: as 16-bit unsigned
    // values a negative end would wrap round to columns far outside it, written past its pixels.
    std::int32_t x1 = ZENarrow<std::int32_t>(from.x);
    std::int32_t y1 = ZENarrow<std::int32_t>(from.y);
    std::int32_t x2 = ZENarrow<std::int32_t>(to.x);
    std::int32_t y2 = ZENarrow<std::int32_t>(to.y);
    // Widened before subtracting, since the difference of two 32-bit ends may not fit in 32 bits.
    const std::int64_t dx = std::abs(std::int64_t{x2} - x1);
    const std::int64_t dy = std::abs(std::int64_t{y2} - y1);
    if (dx >= dy) {
        // Both coordinates are swapped together, so the line keeps its slope while x runs upwards.
        if (x1 > x2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        // The numerator is a 16-bit value, and the rows reach one further than the columns below.
        const std::int64_t numerator = static_cast<std::int16_t>(std::int64_t{y2} - y1 + 1);
        // From (0,0) to (9,4) the step is 5 * 65536 / 10 = 32768, two columns a row, ending in row
        // 4. A level line has a numerator of 1 and never gathers a whole row. The added one in the
        // divisor also lets a single point through, drawn as one pixel.
        const std::int64_t step = numerator * kFixedOne / (std::int64_t{dx} + 1);
        // Columns outside the surface are stepped over in one go.
        const std::int64_t first = std::max<std::int64_t>(x1, 0);
        const std::int64_t last = std::min<std::int64_t>(x2, view.muwWidth - 1);
        // 64-bit arithmetic holds the skipped distance times the step even for ends far outside
        // the surface.
        std::int64_t value = y1 * kFixedOne + (first - x1) * step;
        for (std::int64_t x = first; x <= last; ++x, value += step)
            writer.Set(x, value >> 16, colour);
    } else {
        if (y1 > y2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        // No one is added to the numerator here, unlike in the flat case: from (0,0) to (4,9) the
        // step is 26214 and the last pixel falls in column 3.
        const std::int64_t step = (std::int64_t{x2} - x1) * kFixedOne / (std::int64_t{dy} + 1);
        const std::int64_t first = std::max<std::int64_t>(y1, 0);
        const std::int64_t last = std::min<std::int64_t>(y2, view.muwHeight - 1);
        std::int64_t value = x1 * kFixedOne + (first - y1) * step;
        for (std::int64_t y = first; y <= last; ++y, value += step)
            writer.Set(value >> 16, y, colour);
    }
    // Comes after the last write, because the writer works directly on the viewport's pixels.
    ReleaseSurfaceViewport(view);
    return true;
}

bool ZEDrawManager::DrawAntiAliasedLine(std::uint32_t surface, const ZEGeoPoint2D& from,
                                        const ZEGeoPoint2D& to, std::uint16_t colour)
{
    ZEDrawViewport view;
    if (!GetSurfaceViewport(surface, view, 0)) {
        ZEError(false, __FILE__, __LINE__, "Cannot get source surface viewport");
        return true;
    }
    // With opaque set, the weights come from the position alone and the two coverages passed here
    // do not affect them.
    DrawPairedLine(view, from, kFullCoverage, to, kFullCoverage, colour, true);
    ReleaseSurfaceViewport(view);
    return true;
}

bool ZEDrawManager::DrawAlphaAntiAliasedLine(std::uint32_t surface, const ZEGeoPoint2D& from,
                                             std::uint16_t fromAlpha, const ZEGeoPoint2D& to,
                                             std::uint16_t toAlpha, std::uint16_t colour)
{
    // A line invisible at both ends is done before any surface is taken. With just one end at zero
    // it is still drawn, fading along its length.
    if (fromAlpha == 0 && toAlpha == 0)
        return true;
    ZEDrawViewport view;
    if (!GetSurfaceViewport(surface, view, 0)) {
        ZEError(false, __FILE__, __LINE__, "Cannot get source surface viewport");
        return true;
    }
    DrawPairedLine(view, from, fromAlpha, to, toAlpha, colour, false);
    ReleaseSurfaceViewport(view);
    return true;
}

bool ZEDrawManager::DrawThickAntiAliasedLine(std::uint32_t surface, const ZEGeoPoint2D& from,
                                             const ZEGeoPoint2D& to, float thickness, std::uint16_t colour)
{
    // A line without length has no direction for the normal, and the slope below would divide by
    // zero.
    if (from == to)
        return false;
    ZEDrawViewport view;
    if (!GetSurfaceViewport(surface, view, 0)) {
        ZEError(false, __FILE__, __LINE__, "Cannot get source surface viewport");
        return false;
    }
    const PixelWriter writer(view);
    float dx = to.x - from.x;
    float dy = to.y - from.y;
    ZEGeoVector2D normal = ZEGeoVector2D(from, to).GetNormal(true);
    normal.Normalize();

    // The walk runs along the longer axis; "rows" below are the pixels across it.
    const bool alongX = std::fabs(dx) > std::fabs(dy);
    float walk = alongX ? dx : dy;
    const float rise = alongX ? dy : dx;
    // Starts at the end with the lower coordinate along the walk. The slope below still uses the
    // signed dx and dy, so it is the same from either end.
    const ZEGeoPoint2D& start = walk < 0.0f ? to : from;
    if (walk < 0.0f)
        walk = -walk;
    // c is how far the edges move across per pixel walked, between -1 and 1, so in one column an
    // edge crosses one pixel border at most. s is its inverse, and its 0 for a level line is not
    // used, because such an edge crosses no border.
    const float c = rise / (alongX ? dx : dy);
    const float s = rise != 0.0f ? (alongX ? dx : dy) / rise : 0.0f;
    const float normalAlong = alongX ? normal.x : normal.y;
    const float normalAcross = alongX ? normal.y : normal.x;
    // The thickness is measured square to the line, the band along a column, so a slanted line
    // needs more: with slope 0.75 and normal (0.6, 0.8), a thickness of 4 gives 4 * (0.45 + 0.8) =
    // 5.
    const float band = thickness * (std::fabs(normalAlong * c) + std::fabs(normalAcross));
    const float top = (alongX ? start.y : start.x) - band / 2.0f;
    // Each edge is kept as a whole pixel and a position within it: o and d for the top of the
    // band, h and e for its bottom.
    std::int64_t o = ZENarrow<std::int64_t>(top);
    float d = top - static_cast<float>(o);
    std::int64_t h = ZENarrow<std::int64_t>(top + band);
    float e = (top + band) - static_cast<float>(h);
    const std::int64_t first = ZENarrow<std::int64_t>(alongX ? start.x : start.y);
    // The walk stops where it leaves the surface.
    const std::int64_t alongSize = alongX ? view.muwWidth : view.muwHeight;
    // A start at 600 with a walk of 100 on a surface 640 wide leaves 40 columns. Columns before
    // the surface are still walked, as each one's edges come from the one before; the writer
    // leaves their pixels out.
    const std::int64_t columns =
        std::min(ZENarrow<std::int64_t>(walk) + 1, std::max<std::int64_t>(0, alongSize - first));

    const auto put = [&](std::int64_t column, std::int64_t row, std::int32_t w) {
        if (alongX)
            writer.Blend(column, row, colour, w);
        else
            writer.Blend(row, column, colour, w);
    };
    const auto fill = [&](std::int64_t column, std::int64_t row) {
        if (alongX)
            writer.Set(column, row, colour);
        else
            writer.Set(row, column, colour);
    };

    for (std::int64_t i = 0; i < columns; ++i) {
        const std::int64_t column = first + i;
        // d and e are where the edges enter the column, g and hh where they leave it.
        float g = c + d;
        float hh = c + e;
        const std::int64_t oBefore = o;
        const std::int64_t hBefore = h;
        int topPixels = 1;
        std::int64_t fillFrom = o + 1;
        if (c >= 0.0f) {
            if (g <= 1.0f) {
                // The band covers what lies below the top edge, the mean of 1 - d and 1 - g:
                // entering at 0.25 and leaving at 0.75 gives 128.
                put(column, o, Weight((2.0f - d - g) * kHalfWeight));
            } else {
                // The edge leaves through the bottom of this pixel, so only a triangle is covered.
                // With d 0.75, c 0.5 and s 2 it weighs 16.
                put(column, o, Weight((1.0f - d) * s * (1.0f - d) * kHalfWeight));
                g = g - 1.0f;
                // The next pixel is full except for the triangle above the edge: in the same
                // example g is now 0.25 and the weight 240.
                put(column, o + 1, Weight(256.0f - g * (1.0f - s * (1.0f - d)) * kHalfWeight));
                topPixels = 2;
                fillFrom = o + 2;
                ++o;
            }
        } else if (g >= 0.0f) {
            put(column, o, Weight((2.0f - d - g) * kHalfWeight));
        } else {
            // The edge climbs into the pixel before: a small triangle there, and this pixel full
            // but for a corner. With d 0.25 and c -0.5 the two weigh 16 and 240.
            put(column, o - 1, Weight(-g * (1.0f + d * s) * kHalfWeight));
            put(column, o, Weight(256.0f - d * (-d * s) * kHalfWeight));
            topPixels = 2;
            --o;
            g = g + 1.0f;
        }
        // Uses the rows as they were on entry, since o may have moved by now. With c not negative,
        // o 10 and h 15, one top pixel leaves rows 11 to 14 to fill and two leave 12 to 14. In a
        // thin band the count is zero or less and nothing is filled.
        const std::int64_t fillCount = hBefore - oBefore - topPixels;
        for (std::int64_t k = 0; k < fillCount; ++k)
            fill(column, fillFrom + k);
        if (c >= 0.0f) {
            if (hh <= 1.0f) {
                // The bottom edge mirrors the top: the band lies above it, so the weight is the
                // mean of e and hh themselves.
                put(column, h, Weight((e + hh) * kHalfWeight));
            } else {
                // Crossing downwards, this pixel loses a corner and the next gains a triangle.
                // With e 0.75, c 0.5 and s 2 they weigh 240 and 16.
                put(column, h, Weight(256.0f - (1.0f - e) * s * (1.0f - e) * kHalfWeight));
                hh = hh - 1.0f;
                put(column, h + 1, Weight(hh * (1.0f - s * (1.0f - e)) * kHalfWeight));
                ++h;
            }
        } else if (hh >= 0.0f) {
            put(column, h, Weight((e + hh) * kHalfWeight));
        } else {
            // Crossing upwards, the pixel above is nearly full and this one keeps only a triangle.
            put(column, h - 1, Weight(256.0f + hh * (1.0f + e * s) * kHalfWeight));
            put(column, h, Weight(e * (-e * s) * kHalfWeight));
            --h;
            hh = hh + 1.0f;
        }
        // Where the edges left this column is where they enter the next, which is why columns
        // cannot be drawn on their own or out of order.
        d = g;
        e = hh;
    }
    ReleaseSurfaceViewport(view);
    return true;
}

bool ZEDrawManager::Fill(std::uint32_t surface, const ZEGeoBoundingBox2D* box, std::uint16_t colour,
                         ZEBlitFlags flags)
{
    const ZEDrawSurfaceInfo* info = Find(surface);
    if (info == nullptr) {
        ZEError(false, __FILE__, __LINE__, "Invalid surface for the fill");
        return false;
    }
    SDL_Surface* target = info->mpSurface;
    std::int64_t x = 0, y = 0, w = target->w, h = target->h;
    if (box != nullptr) {
        // An inverted box is refused like an empty one: taken as a 16-bit unsigned size, its negative
        // width would fill from its corner to the far edge of the surface.
        x = ZENarrow<std::int64_t>(box->GetMin().x);
        y = ZENarrow<std::int64_t>(box->GetMin().y);
        w = ZENarrow<std::int64_t>(box->GetMax().x - box->GetMin().x);
        h = ZENarrow<std::int64_t>(box->GetMax().y - box->GetMin().y);
        // Refused before any drawing, so an update asked for in the flags does not happen either.
        if (w <= 0 || h <= 0)
            return false;
    }
    // SDL's rectangles are 16-bit: cut to the surface first.
    const std::int64_t left = std::max<std::int64_t>(x, 0);
    // A box at -10 with a width of 50 is cut to start at 0 and be 40 wide.
    const std::int64_t topRow = std::max<std::int64_t>(y, 0);
    const std::int64_t right = std::min<std::int64_t>(x + w, target->w);
    const std::int64_t bottom = std::min<std::int64_t>(y + h, target->h);
    // A box wholly off the surface fills nothing, yet the call still returns true.
    if (right > left && bottom > topRow) {
        SDL_Rect area{static_cast<Sint16>(left), static_cast<Sint16>(topRow),
                      static_cast<Uint16>(right - left), static_cast<Uint16>(bottom - topRow)};
        SDL_FillRect(target, &area, colour);
    }
    // The update gets the box before the cut, or the whole screen when no box was given.
    if (flags.Has(ZEBlit::UpdateAtOnce)) {
        if (box != nullptr)
            UpdateScreen(x, y, w, h);
        else
            UpdateScreen(0, 0, muwScreenWidth, muwScreenHeight);
    }
    return true;
}

bool ZEDrawManager::DrawBoundingBox(std::uint32_t surface, const ZEGeoBoundingBox2D& box,
                                    std::uint16_t colour, std::uint32_t)
{
    ZEDrawViewport view;
    // The screen's size clips the outline whatever the surface is. On a surface smaller than the
    // screen (the minimap's) that would write past the surface's pixels: the writer leaves those out.
    const float width = muwScreenWidth;
    const float height = muwScreenHeight;
    // Tested before the viewport is taken, so this return has nothing to release.
    if (!box.IsIntersecting(ZEGeoBoundingBox2D(0.0f, 0.0f, width, height)))
        return false;
    if (!GetSurfaceViewport(surface, view, 0)) {
        ZEError(false, __FILE__, __LINE__, "Cannot get source surface viewport");
        return false;
    }
    const PixelWriter writer(view);
    const ZEGeoPoint2D& low = box.GetMin();
    const ZEGeoPoint2D& high = box.GetMax();
    // Clamped to the screen before the narrowing, as a negative coordinate has no place in an
    // unsigned value. A low edge at -3 becomes 0 and so no longer equals itself in the test below,
    // which leaves it undrawn.
    const std::int64_t x0 = ZENarrow<std::uint16_t>(std::max(0.0f, low.x));
    const std::int64_t x1 = ZENarrow<std::uint16_t>(std::min(width, high.x));
    const std::int64_t y0 = ZENarrow<std::uint16_t>(std::max(0.0f, low.y));
    const std::int64_t y1 = ZENarrow<std::uint16_t>(std::min(height, high.y));
    // An edge is drawn only where it lies on a whole pixel inside the screen; the far corner never is.
    if (low.y == static_cast<float>(y0))
        for (std::int64_t x = x0; x < x1; ++x)
            writer.Set(x, y0, colour);
    // A high edge equal to the screen's height would be the row just past the last one, so it has
    // to be strictly less.
    if (high.y == static_cast<float>(y1) && static_cast<float>(y1) < height)
        for (std::int64_t x = x0; x < x1; ++x)
            writer.Set(x, y1, colour);
    if (low.x == static_cast<float>(x0))
        for (std::int64_t y = y0; y < y1; ++y)
            writer.Set(x0, y, colour);
    if (high.x == static_cast<float>(x1) && static_cast<float>(x1) < width)
        for (std::int64_t y = y0; y < y1; ++y)
            writer.Set(x1, y, colour);
    ReleaseSurfaceViewport(view);
    return true;
}

#pragma once

// The loops that every blitter runs: a plain pass over a rectangle, the fixed walks that double or
// halve, and the float walk of the portable stretchers. A pixel rule is handed in as a small object:
//
//   bool Skip(u16 source) const           source pixels that write nothing
//   u16 Blend(u16 s, u16 d, u16 a) const  the new destination pixel
//   static constexpr bool kUsesAlpha      whether an alpha picture is read beside the source
//   static constexpr ZEReplicate kReplicate, u16 mKey   what a stretched run does after a skip
//
// The walks also take a window: the destination and source pixels that may be touched. Boxes come
// from files and callers, so the entry points compute the window once from the surfaces' sizes, and
// the walks never read or write outside it while producing exactly the pixels an unbounded walk would
// produce inside it.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

namespace ZEBlitWalk {

using Pixel = std::uint16_t;

// How the float walk fills the rest of a stretched run behind a computed pixel.
enum class ZEReplicate
{
    Always,           // the run repeats the value whatever it is
    UnlessSkipped,    // a skipped source pixel leaves its whole run untouched
    UnlessKeyValue,   // also a blend that happens to equal the key leaves the rest of its run
};

// Pixels that a walk may touch, in coordinates relative to the destination and source pointers.
struct ZEBlitWindow
{
    std::int64_t destinationMinX = 0, destinationMinY = 0;
    std::int64_t destinationMaxX = 0, destinationMaxY = 0;   // exclusive
    std::int64_t sourceMinX = 0, sourceMinY = 0;
    std::int64_t sourceMaxX = std::numeric_limits<std::int32_t>::max();
    std::int64_t sourceMaxY = std::numeric_limits<std::int32_t>::max();

    // The whole destination area and any source pixel: what a routine that trusts its caller assumes.
    static ZEBlitWindow Area(std::uint32_t width, std::uint32_t height)
    {
        ZEBlitWindow window;
        window.destinationMaxX = width;
        window.destinationMaxY = height;
        return window;
    }
    bool HasDestination(std::int64_t x, std::int64_t y) const
    {
        return x >= destinationMinX && x < destinationMaxX && y >= destinationMinY && y < destinationMaxY;
    }
    bool HasSource(std::int64_t x, std::int64_t y) const
    {
        return x >= sourceMinX && x < sourceMaxX && y >= sourceMinY && y < sourceMaxY;
    }
};

// Pixel rows addressed by a pitch in bytes. Pitches are taken as even numbers of bytes.
template <class P> struct ZERows
{
    P* mpPixels;
    std::ptrdiff_t mPitchPixels;

    ZERows(P* pixels, std::ptrdiff_t pitchBytes) : mpPixels(pixels), mPitchPixels(pitchBytes / 2) {}
    P* Row(std::int64_t y) const { return mpPixels + y * mPitchPixels; }
    P& At(std::int64_t x, std::int64_t y) const { return mpPixels[y * mPitchPixels + x]; }
};

template <class P> inline P* AdvanceBytes(P* pointer, std::ptrdiff_t bytes)
{
    using Byte = std::conditional_t<std::is_const_v<P>, const unsigned char, unsigned char>;
    return reinterpret_cast<P*>(reinterpret_cast<Byte*>(pointer) + bytes);
}

// Unstretched pass over width x height pixels, each row followed by the per-pointer skips in bytes.
// Written as one select per pixel so that the compiler can work on many pixels per instruction.
template <class Op>
inline void Plain(const Pixel* source, Pixel* destination, const Pixel* alpha, std::uint32_t width,
                  std::uint32_t height, std::ptrdiff_t sourceSkip, std::ptrdiff_t destinationSkip,
                  std::ptrdiff_t alphaSkip, const Op& op)
{
    if (width == 0 || height == 0)
        return;
    const std::ptrdiff_t rowBytes = static_cast<std::ptrdiff_t>(width) * 2;
    for (std::uint32_t y = 0; y < height; ++y) {
        if constexpr (Op::kUsesAlpha) {
            for (std::uint32_t x = 0; x < width; ++x) {
                const Pixel s = source[x];
                const Pixel d = destination[x];
                destination[x] = op.Skip(s) ? d : op.Blend(s, d, alpha[x]);
            }
            alpha = AdvanceBytes(alpha, rowBytes + alphaSkip);
        } else {
            for (std::uint32_t x = 0; x < width; ++x) {
                const Pixel s = source[x];
                const Pixel d = destination[x];
                destination[x] = op.Skip(s) ? d : op.Blend(s, d, 0);
            }
        }
        source = AdvanceBytes(source, rowBytes + sourceSkip);
        destination = AdvanceBytes(destination, rowBytes + destinationSkip);
    }
}

inline std::int64_t FloorHalf(std::int64_t value)
{
    return value >= 0 ? value / 2 : -((-value + 1) / 2);
}

inline std::int64_t CeilHalf(std::int64_t value)
{
    return -FloorHalf(-value);
}

// One 2x2 block of the factor-2 walk that the window cuts: blended against its first pixel inside.
template <class Op>
inline void DoubleEdgeBlock(const ZERows<const Pixel>& sourceRows, const ZERows<const Pixel>& alphaRows,
                            const ZERows<Pixel>& destinationRows, std::int64_t bx, std::int64_t by,
                            const Op& op, const ZEBlitWindow& window)
{
    const Pixel s = sourceRows.At(bx, by);
    if (op.Skip(s))
        return;
    const Pixel a = Op::kUsesAlpha ? alphaRows.At(bx, by) : Pixel{0};
    bool computed = false;
    Pixel value = 0;
    for (std::int64_t y = 2 * by; y < 2 * by + 2; ++y) {
        for (std::int64_t x = 2 * bx; x < 2 * bx + 2; ++x) {
            if (!window.HasDestination(x, y))
                continue;
            Pixel& d = destinationRows.At(x, y);
            if (!computed) {
                value = op.Blend(s, d, a);
                computed = true;
            }
            d = value;
        }
    }
}

// Factor 2: each source pixel of floor(w/2) x floor(h/2) makes one value, blended against the first
// pixel of its 2x2 destination block, and written to the whole block. Only the blocks that meet the
// window are visited; those it cuts take the slow road.
template <class Op>
inline void Double(const Pixel* source, Pixel* destination, const Pixel* alpha, std::uint32_t width,
                   std::uint32_t height, std::ptrdiff_t sourcePitch, std::ptrdiff_t destinationPitch,
                   std::ptrdiff_t alphaPitch, const Op& op, const ZEBlitWindow& window)
{
    const ZERows<const Pixel> sourceRows(source, sourcePitch);
    const ZERows<const Pixel> alphaRows(alpha, alphaPitch);
    const ZERows<Pixel> destinationRows(destination, destinationPitch);
    const std::int64_t firstX =
        std::max({std::int64_t{0}, FloorHalf(window.destinationMinX), window.sourceMinX});
    const std::int64_t lastX =
        std::min({std::int64_t{width / 2}, CeilHalf(window.destinationMaxX), window.sourceMaxX});
    const std::int64_t firstY =
        std::max({std::int64_t{0}, FloorHalf(window.destinationMinY), window.sourceMinY});
    const std::int64_t lastY =
        std::min({std::int64_t{height / 2}, CeilHalf(window.destinationMaxY), window.sourceMaxY});
    // Blocks wholly inside the window.
    const std::int64_t innerFirstX = CeilHalf(window.destinationMinX);
    const std::int64_t innerLastX = FloorHalf(window.destinationMaxX);
    const std::int64_t innerFirstY = CeilHalf(window.destinationMinY);
    const std::int64_t innerLastY = FloorHalf(window.destinationMaxY);
    for (std::int64_t by = firstY; by < lastY; ++by) {
        const bool innerRow = by >= innerFirstY && by < innerLastY;
        for (std::int64_t bx = firstX; bx < lastX; ++bx) {
            if (!innerRow || bx < innerFirstX || bx >= innerLastX) {
                DoubleEdgeBlock(sourceRows, alphaRows, destinationRows, bx, by, op, window);
                continue;
            }
            const Pixel s = sourceRows.At(bx, by);
            if (op.Skip(s))
                continue;
            Pixel* top = destinationRows.Row(2 * by) + 2 * bx;
            Pixel* bottom = destinationRows.Row(2 * by + 1) + 2 * bx;
            const Pixel value = op.Blend(s, top[0], Op::kUsesAlpha ? alphaRows.At(bx, by) : Pixel{0});
            top[0] = top[1] = bottom[0] = bottom[1] = value;
        }
    }
}

// Factor 0.5: each destination pixel from the source pixel at twice its coordinates.
template <class Op>
inline void Halve(const Pixel* source, Pixel* destination, const Pixel* alpha, std::uint32_t width,
                  std::uint32_t height, std::ptrdiff_t sourcePitch, std::ptrdiff_t destinationPitch,
                  std::ptrdiff_t alphaPitch, const Op& op, const ZEBlitWindow& window)
{
    const ZERows<const Pixel> sourceRows(source, sourcePitch);
    const ZERows<const Pixel> alphaRows(alpha, alphaPitch);
    const ZERows<Pixel> destinationRows(destination, destinationPitch);
    const std::int64_t firstX =
        std::max({std::int64_t{0}, window.destinationMinX, CeilHalf(window.sourceMinX)});
    const std::int64_t lastX =
        std::min({std::int64_t{width}, window.destinationMaxX, FloorHalf(window.sourceMaxX - 1) + 1});
    const std::int64_t firstY =
        std::max({std::int64_t{0}, window.destinationMinY, CeilHalf(window.sourceMinY)});
    const std::int64_t lastY =
        std::min({std::int64_t{height}, window.destinationMaxY, FloorHalf(window.sourceMaxY - 1) + 1});
    for (std::int64_t y = firstY; y < lastY; ++y) {
        const Pixel* in = sourceRows.Row(2 * y);
        const Pixel* alphaIn = Op::kUsesAlpha ? alphaRows.Row(2 * y) : nullptr;
        Pixel* out = destinationRows.Row(y);
        for (std::int64_t x = firstX; x < lastX; ++x) {
            const Pixel s = in[2 * x];
            if (!op.Skip(s))
                out[x] = op.Blend(s, out[x], Op::kUsesAlpha ? alphaIn[2 * x] : Pixel{0});
        }
    }
}

// Source pixels that a float walk visits along one axis: floor(size / factor), the quotient taken in
// double precision and rounded to single precision; at most what a 16-bit count holds. A larger count
// only comes from a box reaching past the surfaces, and wrapping it round would stop the walk early and
// leave part of what is visible undrawn, so it is held at the top instead.
inline std::int64_t FloatWalkSteps(std::uint32_t size, float factor)
{
    constexpr std::int64_t kMaxSteps = std::numeric_limits<std::uint16_t>::max();
    if (!(factor > 0.0f))
        return 0;
    const double exact = static_cast<double>(size) / factor;
    if (!(exact < static_cast<double>(kMaxSteps)))
        return kMaxSteps;
    return static_cast<std::int64_t>(std::floor(static_cast<float>(exact)));
}

// The whole pixels an accumulator moves on by, no more than a limit past which nothing is visible.
inline std::int64_t WholeSteps(float accumulator, std::int64_t limit)
{
    const float whole = std::floor(accumulator);
    if (!(whole < static_cast<float>(limit)))
        return limit;
    return whole > 0.0f ? static_cast<std::int64_t>(whole) : 0;
}

// One row of the float walk: source row r into destination row y.
template <class Op>
inline void FloatRow(const ZERows<const Pixel>& sourceRows, const ZERows<const Pixel>& alphaRows,
                     const ZERows<Pixel>& destinationRows, std::int64_t r, std::int64_t y,
                     std::int64_t columns, float factorX, const Op& op, const ZEBlitWindow& window)
{
    const std::int64_t limitX = window.destinationMaxX + 1;
    float m = 0.0f;
    std::int64_t x = 0;
    bool moved = true;
    Pixel value = 0;
    bool runFollows = false;
    Pixel* row = destinationRows.Row(y);
    for (std::int64_t c = 0; c < columns && x < window.destinationMaxX; ++c) {
        const bool compute = moved;
        std::int64_t run = 1;
        m = m + factorX;
        if (m >= 1.0f) {
            run += WholeSteps(m - 1.0f, limitX);
            m = m - std::floor(m);
            moved = true;
        } else {
            moved = false;
        }
        const std::int64_t last = std::min(x + run, window.destinationMaxX);
        if (compute) {
            // The first pixel of the run inside the window is blended against its own background.
            const std::int64_t first = std::max(x, window.destinationMinX);
            runFollows = false;
            if (first < last && window.HasSource(c, r)) {
                const Pixel s = sourceRows.At(c, r);
                if (!op.Skip(s)) {
                    value = op.Blend(s, row[first], Op::kUsesAlpha ? alphaRows.At(c, r) : Pixel{0});
                    row[first] = value;
                    runFollows = Op::kReplicate != ZEReplicate::UnlessKeyValue || value != op.mKey;
                }
            }
            if (moved && runFollows)
                for (std::int64_t i = first + 1; i < last; ++i)
                    row[i] = value;
        } else if (moved && runFollows) {
            // The walk moves on from a pixel computed earlier: its run goes on with the same value.
            for (std::int64_t i = std::max(x + 1, window.destinationMinX); i < last; ++i)
                row[i] = value;
        }
        if (moved)
            x += run;
    }
}

// The float walk: source pixels are visited in order, an accumulator per axis tells when the walk
// moves on to the next destination pixel; the first source pixel of a destination pixel wins and its
// value is repeated over the rest of its run; finished rows are copied down over their run.
template <class Op>
inline void Float(const Pixel* source, Pixel* destination, const Pixel* alpha, std::uint32_t width,
                  std::uint32_t height, std::ptrdiff_t sourcePitch, std::ptrdiff_t destinationPitch,
                  float factorX, float factorY, const Op& op, const ZEBlitWindow& window)
{
    const std::int64_t rows = FloatWalkSteps(height, factorY);
    const std::int64_t columns = FloatWalkSteps(width, factorX);
    const ZERows<const Pixel> sourceRows(source, sourcePitch & ~std::ptrdiff_t{1});
    const ZERows<const Pixel> alphaRows(alpha, sourcePitch & ~std::ptrdiff_t{1});
    const ZERows<Pixel> destinationRows(destination, destinationPitch & ~std::ptrdiff_t{1});
    const std::int64_t limitY = window.destinationMaxY + 1;

    float l = 0.0f;
    std::int64_t y = 0;
    bool rowMoved = true;
    for (std::int64_t r = 0; r < rows && y < window.destinationMaxY; ++r) {
        const bool computeRow = rowMoved;
        std::int64_t rowRun = 1;
        l = l + factorY;
        if (l >= 1.0f) {
            rowRun += WholeSteps(l - 1.0f, limitY);
            l = l - std::floor(l);
            rowMoved = true;
        } else {
            rowMoved = false;
        }
        if (computeRow) {
            // The first row of the run inside the window is computed, the others copy it.
            const std::int64_t first = std::max(y, window.destinationMinY);
            const std::int64_t last = std::min(y + rowRun, window.destinationMaxY);
            if (first < last && r >= window.sourceMinY && r < window.sourceMaxY) {
                FloatRow(sourceRows, alphaRows, destinationRows, r, first, columns, factorX, op, window);
                const std::int64_t from = window.destinationMinX;
                const std::int64_t count = window.destinationMaxX - from;
                for (std::int64_t copy = first + 1; copy < last && count > 0; ++copy)
                    std::memcpy(destinationRows.Row(copy) + from, destinationRows.Row(first) + from,
                                static_cast<std::size_t>(count) * sizeof(Pixel));
            }
        }
        if (rowMoved)
            y += rowRun;
    }
}

}   // namespace ZEBlitWalk

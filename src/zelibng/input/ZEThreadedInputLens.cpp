// The pixel work of the cursor's lenses: doubling, the 5-tap filters and the blur, the blur lens's
// combination and the pulse colour. They work on locked 16-bit pixels with integer arithmetic, in
// either screen format, on boxes that the cursor keeps inside its 55 x 55 work surfaces.
#include "zelibng/input/ZEThreadedInput.h"

#include "zelibng/base/ZENarrow.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEDrawViewport.h"

#include <algorithm>

// Each row is divided by its own sum, so the rows need not add up to the same total. Row 0 gives
// the middle pixel 15 parts of 19, while the last row gives the outer pixels 6 parts of 17 each
// and the middle just 1. The rows are symmetric, so the picture does not shift as the filter
// changes.
const std::array<std::array<std::uint16_t, kFilterTaps>, kFilterCount> gpFilters = {{
    {1, 1, 15, 1, 1},
    {1, 2, 10, 2, 1},
    {2, 3, 8, 3, 2},
    {2, 4, 6, 4, 2},
    {3, 4, 5, 4, 3},
    {4, 5, 5, 5, 4},
    {1, 1, 1, 1, 1},
    {2, 3, 2, 3, 2},
    {3, 4, 1, 4, 3},
    {1, 1, 1, 1, 1},
    {2, 3, 2, 3, 2},
    {6, 2, 1, 2, 6},
}};

namespace {

// Any other depth is read as 15-bit colour, with five bits for each channel.
constexpr std::uint16_t kBitDepth565 = 16;
constexpr int kTapReach = 2;   // a 5-tap filter reads two pixels either side
constexpr std::uint16_t kChannelMax = 31;
constexpr std::uint16_t kGreen16Max = 62;   // the 6-bit green, read through its top five bits times 2
constexpr std::uint16_t kMaxPulse = 100;
// Blue fills the low five bits in both formats, so the one value 31 is pure blue in either.
constexpr std::uint16_t kPulseTarget = 31;   // the pure-blue pixels of a pulsing cursor

// Full green in the 15-bit format. BlitBlind writes it, or its 16-bit counterpart, where the lens
// is to show nothing.
constexpr std::uint16_t kTransparent15 = 0x03E0;
constexpr std::uint16_t kTransparent16 = 0x07C0;
// Red fills the top five bits, so a pixel below 0x3000 is one whose red is below 6, whatever its
// green and blue are.
constexpr std::uint16_t kBlindDarkLimit16 = 0x3000;
constexpr std::uint16_t kBlindGreenLimit16 = 3;
constexpr std::uint16_t kBlindBlueLimit16 = 6;
constexpr std::uint16_t kBlindLimit15 = 5;
constexpr std::uint16_t kBlindRedBlueDivisor = 4;
constexpr std::uint16_t kBlindGreen16Divisor = 2;

// The pulse at full strength in each format.
constexpr std::uint16_t kPulseRed = 31;
// Green runs to 62 in the 16-bit format and to 31 in the 15-bit one, so 60 here matches 30 there.
constexpr std::uint16_t kPulseGreen16 = 60;
constexpr std::uint16_t kPulseBlue16 = 19;
constexpr std::uint16_t kPulseGreen15 = 30;
constexpr std::uint16_t kPulseBlue15 = 23;

// Holds either one pixel's channels or the running sums of a filter. For a 16-bit pixel the green
// is an even number up to 62, otherwise each channel ends at 31.
struct Channels
{
    std::uint16_t r = 0;
    std::uint16_t g = 0;
    std::uint16_t b = 0;
};

// A surface locked for the length of one primitive.
class LockedPixels
{
public:
    // Locking may fail, also for want of a draw manager, so the owner has to ask IsLocked before
    // touching a pixel. The destructor releases only what was really locked, on every way out of a
    // primitive.
    LockedPixels(ZEDrawManager* draw, std::uint32_t surface) : mpDraw(draw)
    {
        mbLocked = mpDraw != nullptr && mpDraw->GetSurfaceViewport(surface, mViewport, 0);
    }
    ~LockedPixels()
    {
        if (mbLocked)
            mpDraw->ReleaseSurfaceViewport(mViewport);
    }
    // A copy would release the same lock a second time.
    LockedPixels(const LockedPixels&) = delete;
    LockedPixels& operator=(const LockedPixels&) = delete;

    bool IsLocked() const { return mbLocked; }
    int GetWidth() const { return mViewport.muwWidth; }
    int GetHeight() const { return mViewport.muwHeight; }
    bool Is565() const { return mViewport.muwBitDepth == kBitDepth565; }
    // The pitch is in bytes and a pixel takes two, hence the halving: with a pitch of 128, pixel
    // (3, 2) is element 2 * 64 + 3 = 131. Nothing checks the coordinates here; the boxes cut by
    // AreaOf keep them inside.
    std::uint16_t& At(int x, int y)
    {
        return mViewport
            .mpPixels[static_cast<std::size_t>(y) * (mViewport.mulPitch / 2) + static_cast<std::size_t>(x)];
    }

private:
    ZEDrawManager* mpDraw;
    ZEDrawViewport mViewport;
    bool mbLocked = false;
};

Channels Split(std::uint16_t pixel, bool is565)
{
    // The lowest green bit is dropped and the other five are doubled, so 0xFFFF splits into 31,
    // 62, 31 and packs again as 0xFFDF.
    if (is565)
        return {static_cast<std::uint16_t>((pixel >> 11) & 0x1F),
                static_cast<std::uint16_t>(((pixel >> 6) & 0x1F) * 2),
                static_cast<std::uint16_t>(pixel & 0x1F)};
    return {static_cast<std::uint16_t>((pixel >> 10) & 0x1F), static_cast<std::uint16_t>((pixel >> 5) & 0x1F),
            static_cast<std::uint16_t>(pixel & 0x1F)};
}

// The channels are not masked, so one above its range would spill into its neighbour's bits.
// Callers have to bring them into range first.
std::uint16_t Pack(const Channels& c, bool is565)
{
    if (is565)
        return static_cast<std::uint16_t>((c.r << 11) | (c.g << 5) | c.b);
    return static_cast<std::uint16_t>((c.r << 10) | (c.g << 5) | c.b);
}

// Weighted sums of the channels in 16-bit accumulators, as the lens has always summed them.
void AccumulateColor15(Channels& sum, std::uint16_t pixel, std::uint16_t weight)
{
    const Channels c = Split(pixel, false);
    sum.r = static_cast<std::uint16_t>(sum.r + c.r * weight);
    sum.g = static_cast<std::uint16_t>(sum.g + c.g * weight);
    sum.b = static_cast<std::uint16_t>(sum.b + c.b * weight);
}

void AccumulateColor16(Channels& sum, std::uint16_t pixel, std::uint16_t weight)
{
    const Channels c = Split(pixel, true);
    sum.r = static_cast<std::uint16_t>(sum.r + c.r * weight);
    sum.g = static_cast<std::uint16_t>(sum.g + c.g * weight);
    sum.b = static_cast<std::uint16_t>(sum.b + c.b * weight);
}

// Dividing by this sum makes the filter an average: an area of one colour keeps its colour,
// whatever the weights are.
std::uint16_t WeightSum(const std::uint16_t* weights)
{
    std::uint16_t sum = 0;
    for (std::uint32_t tap = 0; tap < kFilterTaps; ++tap)
        sum = static_cast<std::uint16_t>(sum + weights[tap]);
    // Weights that sum to nothing would divide by zero; they leave the pixel unweighted instead.
    return sum == 0 ? 1 : sum;
}

// One filtered pixel: the five pixels that read(k) gives for k = -2 .. +2.
template <typename Read>
std::uint16_t Filter(Read read, const std::uint16_t* weights, std::uint16_t divisor, bool is565, bool clamp)
{
    // The sums are 16 bits wide. With a channel of at most 62 they hold as long as the weights add
    // up to no more than 1057; the heaviest row of gpFilters adds up to 23.
    Channels sum;
    for (int k = -kTapReach; k <= kTapReach; ++k) {
        const std::uint16_t weight = weights[k + kTapReach];
        if (is565)
            AccumulateColor16(sum, read(k), weight);
        else
            AccumulateColor15(sum, read(k), weight);
    }
    // The division rounds down: with the weights 1, 1, 15, 1, 1 a lone pixel of 31 among zeros
    // gives 465 / 19 = 24.
    Channels c{static_cast<std::uint16_t>(sum.r / divisor), static_cast<std::uint16_t>(sum.g / divisor),
               static_cast<std::uint16_t>(sum.b / divisor)};
    // Pack does not mask, so the limits keep an oversized channel from changing the next one.
    if (clamp) {
        c.r = std::min(c.r, kChannelMax);
        c.g = std::min(c.g, is565 ? kGreen16Max : kChannelMax);
        c.b = std::min(c.b, kChannelMax);
    }
    return Pack(c, is565);
}

// Whole pixels from x up to but not including x + width, and likewise for y. Width and height are
// not negative, so an empty area simply ends the loops at once.
struct Area
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The box as whole pixels, cut to the locked surface: a box larger than the surface never reaches past it.
Area AreaOf(const ZEGeoBoundingBox2D& box, const LockedPixels& pixels)
{
    const ZEGeoPoint2D& low = box.GetMin();
    const ZEGeoPoint2D& high = box.GetMax();
    // A box from 12 to 60 on a surface 55 wide becomes x = 12 with a width of 43. A box wholly
    // outside would give a negative extent, which the last line turns into 0.
    const int x0 = std::max(ZENarrow<int>(low.x), 0);
    const int y0 = std::max(ZENarrow<int>(low.y), 0);
    const int x1 = std::min(ZENarrow<int>(high.x), pixels.GetWidth());
    const int y1 = std::min(ZENarrow<int>(high.y), pixels.GetHeight());
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

// What the three filters share: both surfaces locked, both boxes cut to their surfaces, the extent they
// have in common and the sum of the weights.
struct FilterPass
{
    // The format is taken from the destination and used for reading the source as well, so both
    // surfaces must share one format. The areas are worked out even when a lock failed, so IsReady
    // has to be asked before Run.
    FilterPass(ZEDrawManager* draw, std::uint32_t source, const ZEGeoBoundingBox2D& sourceBox,
               std::uint32_t destination, const ZEGeoBoundingBox2D& destinationBox,
               const std::uint16_t* weights)
        : from(draw, source), to(draw, destination), is565(to.Is565()), divisor(WeightSum(weights)),
          s(AreaOf(sourceBox, from)), d(AreaOf(destinationBox, to)), width(std::min(s.width, d.width)),
          height(std::min(s.height, d.height))
    {}
    bool IsReady() const { return from.IsLocked() && to.IsLocked(); }

    // Filters rows [firstRow, endRow) and columns [firstColumn, endColumn) of the area into the
    // destination; what lies outside keeps what the destination held. The taps run along x or y and
    // read the source or, in place, the destination.
    template <bool kAlongX, bool kInPlace>
    void Run(const std::uint16_t* weights, int firstRow, int endRow, int firstColumn, int endColumn,
             bool clamp)
    {
        // Along the axis of the taps the caller must leave two pixels free at either end: on 55
        // columns, columns 2 to 52 read 0 to 54. An area too narrow for that gives an empty range,
        // and nothing is written.
        for (int row = firstRow; row < endRow; ++row) {
            for (int column = firstColumn; column < endColumn; ++column) {
                const auto read = [&](int k) {
                    const int x = column + (kAlongX ? k : 0);
                    const int y = row + (kAlongX ? 0 : k);
                    // The choice between the two surfaces is made at compile time, so it costs
                    // nothing per pixel.
                    if constexpr (kInPlace)
                        return to.At(d.x + x, d.y + y);
                    else
                        return from.At(s.x + x, s.y + y);
                };
                to.At(d.x + column, d.y + row) = Filter(read, weights, divisor, is565, clamp);
            }
        }
    }

    // Members are initialised in the order they are declared here, not in that of the
    // constructor's list. The two locks must stay first, because the format and the areas are read
    // from them.
    LockedPixels from;
    LockedPixels to;
    const bool is565;
    const std::uint16_t divisor;
    const Area s;
    const Area d;
    const int width;
    const int height;
};

}   // namespace

bool ZEThreadedInput::BlitDouble(std::uint32_t source, const ZEGeoBoundingBox2D& sourceBox,
                                 std::uint32_t destination, const ZEGeoBoundingBox2D& destinationBox)
{
    LockedPixels from(mpHardwareSupport, source);
    LockedPixels to(mpHardwareSupport, destination);
    if (!from.IsLocked() || !to.IsLocked())
        return false;
    const Area s = AreaOf(sourceBox, from);
    const Area d = AreaOf(destinationBox, to);
    // The source area limits the loop as well, so a source box cut at the surface's edge fills
    // less of the destination. An odd size leaves the last row or column as it was: a width of 55
    // gives 27 pairs, columns 0 to 54 without the last one.
    for (int row = 0; row < std::min(d.height / 2, s.height); ++row) {
        for (int column = 0; column < std::min(d.width / 2, s.width); ++column) {
            const std::uint16_t pixel = from.At(s.x + column, s.y + row);
            const int x = d.x + 2 * column;
            const int y = d.y + 2 * row;
            // One source pixel becomes a block of two by two. The surfaces must differ, or these
            // writes would overwrite source pixels that are still to be read.
            to.At(x, y) = to.At(x + 1, y) = to.At(x, y + 1) = to.At(x + 1, y + 1) = pixel;
        }
    }
    return true;
}

bool ZEThreadedInput::BlitFilterY(std::uint32_t source, const ZEGeoBoundingBox2D& sourceBox,
                                  std::uint32_t destination, const ZEGeoBoundingBox2D& destinationBox,
                                  const std::uint16_t* weights)
{
    FilterPass pass(mpHardwareSupport, source, sourceBox, destination, destinationBox, weights);
    if (!pass.IsReady())
        return false;
    // The two outer rows at either end keep what the destination held.
    pass.Run<false, false>(weights, kTapReach, pass.height - kTapReach, 0, pass.width, false);
    return true;
}

bool ZEThreadedInput::BlitFilterX(std::uint32_t source, const ZEGeoBoundingBox2D& sourceBox,
                                  std::uint32_t destination, const ZEGeoBoundingBox2D& destinationBox,
                                  const std::uint16_t* weights)
{
    FilterPass pass(mpHardwareSupport, source, sourceBox, destination, destinationBox, weights);
    if (!pass.IsReady())
        return false;
    // Only the taps' own axis needs a margin, so each row is filtered, while the two outer columns
    // on either side keep what the destination held. For the sniper that is the doubled but
    // unfiltered picture.
    pass.Run<true, false>(weights, 0, pass.height, kTapReach, pass.width - kTapReach, false);
    return true;
}

bool ZEThreadedInput::BlitBlur(std::uint32_t source, const ZEGeoBoundingBox2D& sourceBox,
                               std::uint32_t destination, const ZEGeoBoundingBox2D& destinationBox,
                               const std::uint16_t* weights)
{
    FilterPass pass(mpHardwareSupport, source, sourceBox, destination, destinationBox, weights);
    if (!pass.IsReady())
        return false;
    // The horizontal pass must come first, since it is the one that brings the source into the
    // destination for the vertical pass to work on.
    pass.Run<true, false>(weights, kTapReach, pass.height - kTapReach, kTapReach, pass.width - kTapReach,
                          true);
    // The vertical pass runs in place, top down, so each row already reads the rows above it blurred.
    pass.Run<false, true>(weights, kTapReach, pass.height - kTapReach - 1, kTapReach, pass.width - kTapReach,
                          true);
    return true;
}

bool ZEThreadedInput::BlitBlind(std::uint32_t frame, const ZEGeoBoundingBox2D& frameBox,
                                std::uint32_t blurred, const ZEGeoBoundingBox2D& blurredBox)
{
    LockedPixels picture(mpHardwareSupport, frame);
    LockedPixels lens(mpHardwareSupport, blurred);
    if (!picture.IsLocked() || !lens.IsLocked())
        return false;
    // The lens's format decides how both surfaces are read, so the cursor picture has to be in the
    // same one.
    const bool is565 = lens.Is565();
    const Area f = AreaOf(frameBox, picture);
    const Area e = AreaOf(blurredBox, lens);
    for (int row = 0; row < std::min(f.height, e.height); ++row) {
        for (int column = 0; column < std::min(f.width, e.width); ++column) {
            const std::uint16_t framePixel = picture.At(f.x + column, f.y + row);
            std::uint16_t& out = lens.At(e.x + column, e.y + row);
            const Channels F = Split(framePixel, is565);
            const Channels E = Split(out, is565);
            if (is565) {
                // Undoes the doubling that Split applied, so that green is compared and multiplied
                // on the same five-bit scale as the others.
                const std::uint16_t green5 = F.g / 2;
                // A pixel of the cursor picture that is too dark in any one channel opens no view.
                // Here red and blue must reach 6 and the five-bit green 3.
                if (framePixel < kBlindDarkLimit16 || green5 < kBlindGreenLimit16 ||
                    F.b < kBlindBlueLimit16) {
                    out = kTransparent16;
                    continue;
                }
                // The blurred background is multiplied by the picture's colour. A background red
                // of 10 under a picture red of 6 gives 60 / 4 = 15, and 8 under 20 gives 40, cut
                // to 31. Green is divided by 2 instead of 4 because its result counts on the
                // doubled scale: 10 times 6 gives 30, which is 15 in five bits.
                const Channels mixed{
                    std::min<std::uint16_t>(E.r * F.r / kBlindRedBlueDivisor, kChannelMax),
                    std::min<std::uint16_t>((E.g / 2) * green5 / kBlindGreen16Divisor, kGreen16Max),
                    std::min<std::uint16_t>(E.b * F.b / kBlindRedBlueDivisor, kChannelMax)};
                out = static_cast<std::uint16_t>((mixed.r << 11) | (mixed.g << 5) | mixed.b);
            } else {
                // In this format all three channels must be at least 6.
                if (F.r <= kBlindLimit15 || F.g <= kBlindLimit15 || F.b <= kBlindLimit15) {
                    out = kTransparent15;
                    continue;
                }
                const Channels mixed{std::min<std::uint16_t>(E.r * F.r / kBlindRedBlueDivisor, kChannelMax),
                                     std::min<std::uint16_t>(E.g * F.g / kBlindRedBlueDivisor, kChannelMax),
                                     std::min<std::uint16_t>(E.b * F.b / kBlindRedBlueDivisor, kChannelMax)};
                out = Pack(mixed, false);
            }
        }
    }
    return true;
}

bool ZEThreadedInput::ChangeShadowIntoPulse(std::uint32_t surface, const ZEGeoBoundingBox2D& box,
                                            std::uint16_t value)
{
    LockedPixels pixels(mpHardwareSupport, surface);
    if (!pixels.IsLocked())
        return false;
    // Strengths above 100 are held at 100, so the colours below cannot outgrow their bits.
    const std::uint32_t v = std::min(value, kMaxPulse);
    const bool is565 = pixels.Is565();
    // Red has five bits in both formats, so it is worked out once and only its shift differs.
    const std::uint16_t red = static_cast<std::uint16_t>(kPulseRed * v / kMaxPulse);
    // At a strength of 50 the 16-bit colour is red 15, green 30 and blue 9, the 15-bit one red 15,
    // green 15 and blue 11. At 0 the colour is black.
    const std::uint16_t pulse =
        is565 ? static_cast<std::uint16_t>((red << 11) | ((kPulseGreen16 * v / kMaxPulse) << 5) |
                                           (kPulseBlue16 * v / kMaxPulse))
              : static_cast<std::uint16_t>((red << 10) | ((kPulseGreen15 * v / kMaxPulse) << 5) |
                                           (kPulseBlue15 * v / kMaxPulse));
    const Area a = AreaOf(box, pixels);
    for (int row = 0; row < a.height; ++row) {
        for (int column = 0; column < a.width; ++column) {
            std::uint16_t& pixel = pixels.At(a.x + column, a.y + row);
            // Only an exact match is recoloured; a blue of 30, or one with a trace of red or
            // green, stays as it is. Since the recoloured pixels no longer match, the picture must
            // be laid down afresh before each call, as DrawShadow does.
            if (pixel == kPulseTarget)
                pixel = pulse;
        }
    }
    return true;
}

// The blending blits: per-pixel alpha from a channel of a third surface, darkening under key pixels,
// one opacity for the whole copy, and the cursor's tinted keying. Each takes its viewports once,
// confines the copy to the surfaces, picks the routine of the screen's format and hands it the area.

#include "zelibng/base/ZEError.h"
#include "zelibng/graphics/ZEBlitGeometry.h"
#include "zelibng/graphics/ZEBlitterOps.h"
#include "zelibng/graphics/ZEChannelBlitters.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEFastBlitters.h"
#include "zelibng/graphics/ZEStretchBlitters.h"

namespace {

using namespace ZEBlitters;
using ZEBlitWalk::Plain;
using ZEBlitWalk::ZEBlitWindow;
using ZEPixel::Format15;
using ZEPixel::Format16;

// The word is compared as a whole with the flags, so 0x800 together with a further bit still
// draws. In the copies between equal sizes it skips the pixels but not the release of the
// viewports; the stretched paths do not look at it.
constexpr std::uint32_t kSetUpOnlyWord = 0x800;
constexpr int kPercent = 100;
// PercentWeight gives 128 for 50 percent and for no other whole percent: 49 gives 125 and 51 gives
// 130.
constexpr std::uint16_t kHalfWeight = 128;

// floor(percent x 256 / 100), kept in 16 bits as the routines take it.
std::uint16_t PercentWeight(int percent)
{
    // A percent above 100 reaches this as a negative number, because callers pass kPercent -
    // percent. Integer division rounds toward zero, so the negative side is rounded by hand: -1
    // becomes -256, then -(355 / 100) = -3, which the 16 bits hold as 65533. On the usual side 70
    // gives 17920 / 100 = 179.
    const int scaled = percent * static_cast<int>(ZEPixel::kFullWeight);
    return static_cast<std::uint16_t>(scaled >= 0 ? scaled / kPercent
                                                  : -((-scaled + kPercent - 1) / kPercent));
}

// The bytes from the end of one copied row to the start of the next, at two bytes a pixel: a pitch
// of 1280 and 600 pixels leave 80. The width has to be the one left after clipping, or each row
// would start further off than the last.
std::ptrdiff_t SkipOf(const ZEDrawViewport& view, std::int64_t width)
{
    return static_cast<std::ptrdiff_t>(view.mulPitch) - static_cast<std::ptrdiff_t>(2 * width);
}

// The source's part of a blit: where it starts and how large it is said to be.
struct ZESourceArea
{
    std::int64_t x = 0, y = 0;    // truncated minimum of the box, or the corner
    std::int64_t w = 0, h = 0;    // truncated size
    float fw = 0.0f, fh = 0.0f;   // the box's float size, for the factors
};

// The size is kept twice because the two uses differ: the truncated one decides between plain copy
// and stretch, the float one forms the factors. Without a box both come from the surface itself,
// starting at its corner.
ZESourceArea SourceAreaOf(const ZEGeoBoundingBox2D* box, const ZEDrawViewport& view)
{
    ZESourceArea area;
    if (box != nullptr) {
        const ZEBlitRect rect = RectFromBox(*box);
        area = {rect.x,
                rect.y,
                rect.w,
                rect.h,
                box->GetMax().x - box->GetMin().x,
                box->GetMax().y - box->GetMin().y};
    } else {
        area = {0,
                0,
                view.muwWidth,
                view.muwHeight,
                static_cast<float>(view.muwWidth),
                static_cast<float>(view.muwHeight)};
    }
    return area;
}

// The stretched window over the source, also cut to the alpha surface read at the same place.
ZEBlitWindow WindowOver(const ZEBlitRect& destination, const ZEDrawViewport& destinationView,
                        const ZESourceArea& source, std::int64_t sourceWidth, std::int64_t sourceHeight)
{
    // The callers pass the full size of the source surface here, not that of the box, so a box
    // that reaches past the surface is cut by the window while the scale still follows the whole
    // box.
    return StretchWindow(destination, destinationView.muwWidth, destinationView.muwHeight, source.x, source.y,
                         sourceWidth, sourceHeight);
}

// This corner is taken before any cut and may lie outside the surface when the box does. It serves
// the stretched paths, which hand the window along with it; the plain paths form their source
// pointer from the clipped rectangle instead.
const std::uint16_t* SourceCorner(const ZEDrawViewport& view, const ZESourceArea& area)
{
    return PixelAt<const std::uint16_t>(view.mpPixels, view.mulPitch, area.x, area.y);
}

// Takes whichever rectangle it is given: the stretched paths pass the uncut one together with a
// window, the plain paths the one already cut by ClipPlain.
std::uint16_t* DestinationCorner(const ZEDrawViewport& view, const ZEBlitRect& rect)
{
    return PixelAt(view.mpPixels, view.mulPitch, rect.x, rect.y);
}

}   // namespace

// Takes the source first, then the alpha surface if asked for, then the destination. A failure
// gives back what was taken before it, so a caller that gets false has nothing to release. After
// true, each path of the caller has to end in ReleaseViewports or ReleaseViewportsReported with
// the same ids.
bool ZEDrawManager::TakeViewports(std::uint32_t source, ZEDrawViewport& sourceView, std::uint32_t alpha,
                                  ZEDrawViewport* alphaView, std::uint32_t destination,
                                  ZEDrawViewport& destinationView, bool reportIds)
{
    if (!GetSurfaceViewport(source, sourceView, 0)) {
        if (reportIds)
            ZEError(false, __FILE__, __LINE__, "Cannot get source surface viewport id = %d",
                    static_cast<int>(source));
        else
            ZEError(false, __FILE__, __LINE__, "Cannot get source surface viewport");
        return false;
    }
    if (alphaView != nullptr) {
        // Ids up to kScreenAlias all mean one surface, even when the numbers differ. Such a pair
        // shares the view already taken instead of asking twice, and the release functions repeat
        // this test so that takes and releases stay in balance.
        if (alpha == source || (alpha <= kScreenAlias && source <= kScreenAlias)) {
            *alphaView = sourceView;
        } else if (!GetSurfaceViewport(alpha, *alphaView, 0)) {
            // Only the source is held at this point, so it is the only one to give back.
            ReleaseSurfaceViewport(source);
            ZEError(false, __FILE__, __LINE__, "Cannot get alpha surface viewport");
            return false;
        }
    }
    // The destination is compared with the source but not with the alpha surface. If those two are
    // the same surface it is taken twice, and ReleaseViewports accordingly releases it twice.
    const bool sameAsSource =
        destination == source || (destination <= kScreenAlias && source <= kScreenAlias);
    if (sameAsSource) {
        destinationView = sourceView;
    } else if (!GetSurfaceViewport(destination, destinationView, 0)) {
        // The source id stands in for the destination, which was not obtained: equal ids make
        // ReleaseViewports leave the destination out.
        ReleaseViewports(source, alpha, alphaView != nullptr, source);
        if (reportIds)
            ZEError(false, __FILE__, __LINE__, "Cannot get destination surface viewport id = %d",
                    static_cast<int>(destination));
        else
            ZEError(false, __FILE__, __LINE__, "Cannot get destination surface viewport");
        return false;
    }
    return true;
}

// Drops the results of the releases. It serves the error paths and the stretched copies, whose own
// result is settled by then.
void ZEDrawManager::ReleaseViewports(std::uint32_t source, std::uint32_t alpha, bool withAlpha,
                                     std::uint32_t destination)
{
    const auto same = [](std::uint32_t a, std::uint32_t b) {
        return a == b || (a <= kScreenAlias && b <= kScreenAlias);
    };
    ReleaseSurfaceViewport(source);
    if (!same(destination, source))
        ReleaseSurfaceViewport(destination);
    if (withAlpha && !same(alpha, source))
        ReleaseSurfaceViewport(alpha);
}

// Releases like ReleaseViewports but reports failures and returns whether it succeeded, which the
// blits pass on as their own result. afterEmpty selects the order and the messages used when there
// was nothing to draw.
bool ZEDrawManager::ReleaseViewportsReported(std::uint32_t source, std::uint32_t alpha, bool withAlpha,
                                             std::uint32_t destination, bool afterEmpty)
{
    const auto same = [](std::uint32_t a, std::uint32_t b) {
        return a == b || (a <= kScreenAlias && b <= kScreenAlias);
    };
    const auto release = [this](std::uint32_t id, const char* failure) {
        if (ReleaseSurfaceViewport(id))
            return true;
        ZEError(false, __FILE__, __LINE__, "%s", failure);
        return false;
    };
    if (afterEmpty) {
        bool released = true;
        // The release stands before the && so that it runs even if an earlier one failed; the
        // other way round, one failure would leave the remaining surfaces taken.
        if (!same(destination, source))
            released = release(destination, "Cannot release destination surface viewport") && released;
        if (withAlpha && !same(alpha, source))
            released = release(alpha, "Cannot release alpha surface viewport") && released;
        return release(source, "Cannot release source surface viewport") && released;
    }
    if (!release(source, "Release of the source surface failed"))
        return false;
    // If both ids mean one surface, the release above has already covered it and the result is
    // true.
    return same(destination, source) || release(destination, "Release of the destination surface failed");
}

// The percentage is the strength of the darkening, so the routines get the rest as their factor:
// 30 percent leaves 70, which is a weight of 179. The key colour comes from the caller here, not
// from the surface's record as in BlitAlphaConstant.
bool ZEDrawManager::BlitAlphaKeying(std::uint32_t source, const ZEGeoBoundingBox2D* sourceBox,
                                    std::uint32_t destination, const ZEGeoBoundingBox2D* destinationBox,
                                    std::uint16_t keyColour, std::uint16_t percent, ZEBlitFlags flags)
{
    ZEDrawViewport from, to;
    if (!TakeViewports(source, from, 0, nullptr, destination, to, false))
        return false;
    // A missing destination box means the whole destination, not the source's size, so a smaller
    // source is then stretched over it.
    ZEBlitRect rect = RectOrWhole(destinationBox, to.muwWidth, to.muwHeight);
    const ZESourceArea area = SourceAreaOf(sourceBox, from);
    // An empty destination counts as a failure even if the release succeeds, unlike in
    // BlitAlphaConstant. Leaving here also keeps zero sizes away from the factors and routines
    // below.
    if (rect.IsEmpty()) {
        ReleaseViewportsReported(source, 0, false, destination, true);
        return false;
    }
    const std::uint16_t factor = PercentWeight(kPercent - percent);
    const bool transparent = flags.Has(ZEBlit::Transparent);
    // The destination's depth picks the routine, and each depth other than 15 is handled as
    // 16-bit.
    const bool format15 = to.muwBitDepth == 15;

    // The truncated sizes are compared, so a source box from 0 to 10.6 counts as 10 wide and is
    // copied plainly into 10 columns.
    if (area.w != rect.w || area.h != rect.h) {
        float factorX = static_cast<float>(rect.w) / area.fw;
        float factorY = static_cast<float>(rect.h) / area.fh;
        // A shrink in width, whatever its degree, runs at one half on both axes: 100 columns into
        // 75 give 0.75, which becomes 0.5, and factorY is replaced even if the height grows. A
        // shrink in height alone keeps both computed factors.
        if (factorX < 1.0f)
            factorX = factorY = 0.5f;
        const ZEBlitWindow window = WindowOver(rect, to, area, from.muwWidth, from.muwHeight);
        if (!IsWindowEmpty(window)) {
            const auto w = static_cast<Count>(rect.w);
            const auto h = static_cast<Count>(rect.h);
            // Pointers, sizes and factors describe the uncut stretch, and the window alone says
            // which part of it is to be drawn. Moving the corners to the visible part would shift
            // the scaling steps.
            const std::uint16_t* in = SourceCorner(from, area);
            std::uint16_t* out = DestinationCorner(to, rect);
            if (format15 && transparent)
                BlitAlphaKeyingStretchingTransparent15(in, out, w, h, from.mulPitch, to.mulPitch, factorX,
                                                       factorY, keyColour, factor, &window);
            else if (format15)
                BlitAlphaKeyingStretching15(in, out, w, h, from.mulPitch, to.mulPitch, factorX, factorY,
                                            keyColour, factor, &window);
            else if (transparent)
                BlitAlphaKeyingStretchingTransparent16(in, out, w, h, from.mulPitch, to.mulPitch, factorX,
                                                       factorY, keyColour, factor, &window);
            else
                BlitAlphaKeyingStretching16(in, out, w, h, from.mulPitch, to.mulPitch, factorX, factorY,
                                            keyColour, factor, &window);
        }
        // The result is true even if the window was empty, as nothing visible is no failure here.
        ReleaseViewports(source, 0, false, destination);
        return true;
    }

    ZEBlitRect sourceRect{area.x, area.y, area.w, area.h};
    if (flags.GetBits() != kSetUpOnlyWord) {
        // Both rectangles are cut together. A destination starting at -5 with its source at 10 has
        // to become 0 and 15; cutting only one would shift the picture.
        ClipPlain(rect, sourceRect, to.muwWidth, to.muwHeight, from.muwWidth, from.muwHeight);
        if (!rect.IsEmpty()) {
            const std::uint16_t* in =
                PixelAt<const std::uint16_t>(from.mpPixels, from.mulPitch, sourceRect.x, sourceRect.y);
            std::uint16_t* out = DestinationCorner(to, rect);
            const auto w = static_cast<Count>(rect.w);
            const auto h = static_cast<Count>(rect.h);
            // Both skips use the clipped width, so they can only be formed after ClipPlain.
            const std::ptrdiff_t inSkip = SkipOf(from, rect.w);
            const std::ptrdiff_t outSkip = SkipOf(to, rect.w);
            if (format15 && transparent)
                AsmMMXBlitAlphaKeyingTransparent15(in, out, w, h, inSkip, outSkip, factor, keyColour);
            else if (format15)
                AsmMMXBlitAlphaKeying15(in, out, w, h, inSkip, outSkip, factor, keyColour);
            else if (transparent)
                AsmMMXBlitAlphaKeyingTransparent16(in, out, w, h, inSkip, outSkip, factor, keyColour);
            else
                AsmMMXBlitAlphaKeying16(in, out, w, h, inSkip, outSkip, factor, keyColour);
        }
    }
    if (!ReleaseViewportsReported(source, 0, false, destination, false))
        return false;
    // This follows the release because SDL does not allow an update of the screen while it is
    // locked. The rectangle is the clipped one, and UpdateScreen ignores it if nothing is left.
    if (flags.Has(ZEBlit::UpdateAtOnce))
        UpdateScreen(rect.x, rect.y, rect.w, rect.h);
    return true;
}

bool ZEDrawManager::BlitAlphaConstant(std::uint32_t source, const ZEGeoBoundingBox2D* sourceBox,
                                      std::uint32_t destination, const ZEGeoBoundingBox2D* destinationBox,
                                      std::uint16_t percent, ZEBlitFlags flags)
{
    ZEDrawViewport from, to;
    if (!TakeViewports(source, from, 0, nullptr, destination, to, true))
        return false;
    const ZEDrawSurfaceInfo* sourceInfo = Find(source);
    // The key is the one recorded for the source surface, or 0 if Find has no record. It matters
    // only for the keyed operations chosen further down.
    const Pixel key = sourceInfo != nullptr ? static_cast<Pixel>(sourceInfo->mulColorKey) : 0;
    ZEBlitRect rect = RectOrWhole(destinationBox, to.muwWidth, to.muwHeight);
    const ZESourceArea area = SourceAreaOf(sourceBox, from);
    // Stretching has to be asked for with a source box. Without one, a difference in size is an
    // error, and it is tested before the empty case, so an empty destination with a larger source
    // fails here.
    if (sourceBox == nullptr && (area.w != rect.w || area.h != rect.h)) {
        ZEError(false, __FILE__, __LINE__, "Source surface has a different size from the destination one");
        ReleaseViewports(source, 0, false, destination);
        return false;
    }
    // Nothing to draw is no failure here: the walk of an empty area writes no pixel and the blit goes
    // on to its end. The stretch factors of an empty source box are not formed at all.
    if (rect.IsEmpty() || area.w <= 0 || area.h <= 0)
        return ReleaseViewportsReported(source, 0, false, destination, false);
    const std::uint16_t alpha = PercentWeight(percent);
    const bool format15 = to.muwBitDepth == 15;

    if (area.w != rect.w || area.h != rect.h) {
        // The source size is at least one here, so the divisions are by a positive number. The
        // factors are used as computed, without the step to one half that BlitAlphaKeying makes.
        const float factorX = static_cast<float>(rect.w) / area.fw;
        const float factorY = static_cast<float>(rect.h) / area.fh;
        const ZEBlitWindow window = WindowOver(rect, to, area, from.muwWidth, from.muwHeight);
        if (!IsWindowEmpty(window)) {
            const auto w = static_cast<Count>(rect.w);
            const auto h = static_cast<Count>(rect.h);
            if (format15)
                BlitAlphaConstantStretching15(SourceCorner(from, area), DestinationCorner(to, rect), alpha, w,
                                              h, from.mulPitch, to.mulPitch, factorX, factorY, &window);
            else
                BlitAlphaConstantStretching16(SourceCorner(from, area), DestinationCorner(to, rect), alpha, w,
                                              h, from.mulPitch, to.mulPitch, factorX, factorY, &window);
        }
        ReleaseViewports(source, 0, false, destination);
        return true;
    }

    ZEBlitRect sourceRect{area.x, area.y, area.w, area.h};
    if (flags.GetBits() != kSetUpOnlyWord) {
        ClipPlain(rect, sourceRect, to.muwWidth, to.muwHeight, from.muwWidth, from.muwHeight);
        if (!rect.IsEmpty()) {
            const Pixel* in = PixelAt<const Pixel>(from.mpPixels, from.mulPitch, sourceRect.x, sourceRect.y);
            Pixel* out = DestinationCorner(to, rect);
            const auto w = static_cast<Count>(rect.w);
            const auto h = static_cast<Count>(rect.h);
            const Skip inSkip = SkipOf(from, rect.w);
            const Skip outSkip = SkipOf(to, rect.w);
            // Takes the operation by its own type, so each format and keying gets its own copy of
            // the walk and the choice is made once per blit, not per pixel. There is no third
            // surface, hence the null pointer and the skip of 0.
            const auto run = [&](auto op) {
                op.mKey = key;
                op.mAlpha = alpha;
                Plain(in, out, nullptr, w, h, inSkip, outSkip, 0, op);
            };
            const bool keyed = flags.Has(ZEBlit::Transparent);
            // An even mix, which is exactly 50 percent, has operations of its own; all other
            // weights go through the general ones below.
            if (alpha == kHalfWeight) {
                if (format15 && keyed)
                    run(ConstantHalfOp<Format15, true>{});
                else if (format15)
                    run(ConstantHalfOp<Format15, false>{});
                else if (keyed)
                    run(ConstantHalfOp<Format16, true>{});
                else
                    run(ConstantHalfOp<Format16, false>{});
            } else if (format15 && keyed) {
                run(ConstantOp<Format15, true>{});
            } else if (format15) {
                run(ConstantOp<Format15, false>{});
            } else if (keyed) {
                run(ConstantOp<Format16, true>{});
            } else {
                run(ConstantOp<Format16, false>{});
            }
        }
    }
    return ReleaseViewportsReported(source, 0, false, destination, false);
}

namespace {

// Works out the tint's share once, as it is the same for each pixel of the blit. keep and weight
// add up to 256: at 40 percent keep is 153 and weight 103, so a red of 248 gives 25544 >> 8 = 99,
// and the mask makes it 96. The masks drop the bits the format cannot store, which is why green
// keeps six bits in one format and five in the other.
template <class F> TintedKeyingOp<F> TintOp(Pixel key, Pixel tint, std::uint16_t keep)
{
    const unsigned weight = ZEPixel::kFullWeight - keep;
    constexpr unsigned greenMask = F::kGreenBits == 6 ? 0xFC : 0xF8;
    TintedKeyingOp<F> op;
    op.mKey = key;
    op.mKeep = keep;
    op.mTintRed8 = ((F::Red8(tint) * weight) >> 8) & 0xF8;
    op.mTintGreen8 = ((F::Green8(tint) * weight) >> 8) & greenMask;
    op.mTintBlue8 = ((F::Blue8(tint) * weight) >> 8) & 0xF8;
    return op;
}

}   // namespace

bool ZEDrawManager::BlitColoredAlphaKeying(std::uint32_t source, const ZEGeoBoundingBox2D* sourceBox,
                                           std::uint32_t destination,
                                           const ZEGeoBoundingBox2D* destinationBox, std::uint16_t keyColour,
                                           std::uint16_t percent, std::uint16_t tintColour, ZEBlitFlags flags)
{
    ZEDrawViewport from, to;
    if (!TakeViewports(source, from, 0, nullptr, destination, to, false))
        return false;
    ZEBlitRect rect = RectOrWhole(destinationBox, to.muwWidth, to.muwHeight);
    const ZESourceArea area = SourceAreaOf(sourceBox, from);
    // A difference in size is only reported. This blit has no stretched path and goes on at one to
    // one.
    if (area.w != rect.w || area.h != rect.h)
        ZEError(false, __FILE__, __LINE__, "Source surface has a different size from the destination one");
    const std::uint16_t keep = PercentWeight(kPercent - percent);
    // The copy runs over the destination's size; what the source surface lacks of it is not drawn.
    ZEBlitRect sourceRect{area.x, area.y, rect.w, rect.h};
    if (flags.GetBits() != kSetUpOnlyWord) {
        ClipPlain(rect, sourceRect, to.muwWidth, to.muwHeight, from.muwWidth, from.muwHeight);
        if (!rect.IsEmpty()) {
            const Pixel* in = PixelAt<const Pixel>(from.mpPixels, from.mulPitch, sourceRect.x, sourceRect.y);
            Pixel* out = DestinationCorner(to, rect);
            const auto w = static_cast<Count>(rect.w);
            const auto h = static_cast<Count>(rect.h);
            // The format is taken from the manager's own depth here, while the two blits above ask
            // the destination's viewport.
            if (mwBitDepth == 15)
                Plain(in, out, nullptr, w, h, SkipOf(from, rect.w), SkipOf(to, rect.w), 0,
                      TintOp<Format15>(keyColour, tintColour, keep));
            else
                Plain(in, out, nullptr, w, h, SkipOf(from, rect.w), SkipOf(to, rect.w), 0,
                      TintOp<Format16>(keyColour, tintColour, keep));
        }
    }
    return ReleaseViewportsReported(source, 0, false, destination, false);
}

// The per-pixel alpha blits: the flag word, with the screen's format bit added, names the channel of
// the alpha surface, transparency, inversion, the no-source form and stretching, and that word alone
// chooses the routine. Words that name a routine this engine does not have end the program, so that
// a wrong call is found at once; words that mean nothing are reported and draw nothing.

#include "zelibng/base/ZEError.h"
#include "zelibng/graphics/ZEBlitGeometry.h"
#include "zelibng/graphics/ZEChannelBlitters.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEStretchBlitters.h"

namespace {

using namespace ZEBlitters;
using ZEBlitWalk::ZEBlitWindow;

// Bits 0x08 and 0x10 are dropped because no case in either table carries them: 0x8119 is looked up
// as 0x8101. Bits above the low sixteen are dropped as well.
constexpr std::uint32_t kChoiceMask = 0xFFFF & ~std::uint32_t{0x08 | 0x10};
// 0x4000 counts as a channel already named, so it keeps FormWord from adding blue, yet no case
// takes it and such a word ends in Incompatible.
constexpr std::uint32_t kChannelBits = 0x100 | 0x200 | 0x400 | 0x4000;

// The true argument marks the error as one that ends the program; Incompatible passes false, and
// the blit goes on to release its surfaces.
void Unsupported(const char* routine)
{
    ZEError(true, __FILE__, __LINE__, "%s", routine);
}

void Incompatible()
{
    ZEError(false, __FILE__, __LINE__, "Incompatible flag in the blit");
}

// Everything a channel routine may be handed, whichever argument list it has.
struct ZEChannelCall
{
    // The pointers are borrowed from viewports that BlitAlpha holds, so a call is good only until
    // those are released.
    const Pixel* mpSource;
    Pixel* mpDestination;
    const Pixel* mpAlpha;
    Count mulWidth, mulHeight;
    Skip mSourceSkip, mDestinationSkip, mAlphaSkip;   // unstretched
    Skip mSourcePitch, mDestinationPitch;             // stretched
    float mFactorX, mFactorY;
    Pixel muwKey;
    // Null unless the blit stretches; then it points at a local of BlitAlpha.
    const ZEBlitWindow* mpWindow;

    template <class R> void Plain(R routine) const
    {
        routine(mpSource, mpDestination, mpAlpha, mulWidth, mulHeight, mSourceSkip, mDestinationSkip,
                mAlphaSkip);
    }
    template <class R> void Keyed(R routine) const
    {
        routine(mpSource, mpDestination, mpAlpha, mulWidth, mulHeight, mSourceSkip, mDestinationSkip,
                mAlphaSkip, muwKey);
    }
    template <class R> void Stretched(R routine) const
    {
        routine(mpSource, mpDestination, mpAlpha, mulWidth, mulHeight, mSourcePitch, mDestinationPitch,
                mFactorX, mFactorY, mpWindow);
    }
    // The key follows the pointers here but ends the list in Keyed, so a routine has to go through
    // the form that matches its own parameter order.
    template <class R> void StretchedKeyed(R routine) const
    {
        routine(mpSource, mpDestination, mpAlpha, muwKey, mulWidth, mulHeight, mSourcePitch,
                mDestinationPitch, mFactorX, mFactorY, mpWindow);
    }
};

// The low bit goes with routines that take a key and 0x8000 with the stretched argument lists, so
// a new case must use the matching form: 0x8101 has both and goes through StretchedKeyed. 0x1000
// and 0x2000 appear only together with the low bit, so 0x1400 falls to Incompatible.
void Dispatch15(std::uint32_t choice, const ZEChannelCall& call)
{
    switch (choice) {
    case 0x0100: return Unsupported("Calling BlitRedAlpha15");
    case 0x0101: return call.Keyed(BlitRedAlphaTransparent15);
    case 0x0200: return Unsupported("BlitGreenAlpha15");
    case 0x0201: return call.Keyed(BlitGreenAlphaTransparent15);
    case 0x0400: return Unsupported("BlitBlueAlpha15");
    case 0x0401: return call.Keyed(BlitBlueAlphaTransparent15);
    case 0x1101: return Unsupported("BlitRedAlphaInvTransparent15");
    case 0x1201: return Unsupported("BlitGreenAlphaInvTransparent15");
    case 0x1401: return call.Keyed(BlitBlueAlphaInvTransparent15);
    // The no-source form exists for blue alone; 0x2101 and 0x2201 fall to the default.
    case 0x2401: return call.Keyed(BlitBlueAlphaTransparentNoSource15);
    case 0x8100: return call.Stretched(BlitRedAlphaStretching15);
    case 0x8101: return call.StretchedKeyed(BlitRedAlphaTransparentStretching15);
    case 0x8200: return Unsupported("BlitGreenAlphaStretching15");
    case 0x8201: return call.StretchedKeyed(BlitGreenAlphaTransparentStretching15);
    case 0x8400: return Unsupported("BlitBlueAlphaStretching15");
    case 0x8401: return call.StretchedKeyed(BlitBlueAlphaTransparentStretching15);
    case 0x9101: return Unsupported("BlitRedAlphaInvTransparentStretching15");
    case 0x9201: return Unsupported("BlitGreenAlphaInvTransparentStretching15");
    case 0x9401: return call.StretchedKeyed(BlitBlueAlphaInvTransparentStretching15);
    case 0xA401: return call.StretchedKeyed(BlitBlueAlphaTransparentNoSourceStretching15);
    default: return Incompatible();
    }
}

// Red and green can be drawn without a key here, stretched or not, while the 15-bit table has only
// the stretched red routine for that. Blue without a key is refused in both.
void Dispatch16(std::uint32_t choice, const ZEChannelCall& call)
{
    switch (choice) {
    case 0x0100: return call.Plain(BlitRedAlpha16);
    case 0x0101: return call.Keyed(BlitRedAlphaTransparent16);
    case 0x0200: return call.Plain(BlitGreenAlpha16);
    case 0x0201: return call.Keyed(BlitGreenAlphaTransparent16);
    case 0x0400: return Unsupported("BlitBlueAlpha16");
    case 0x0401: return call.Keyed(BlitBlueAlphaTransparent16);
    case 0x1101: return Unsupported("BlitRedAlphaInvTransparent16");
    case 0x1201: return Unsupported("BlitGreenAlphaInvTransparent16");
    case 0x1401: return call.Keyed(BlitBlueAlphaInvTransparent16);
    case 0x2401: return call.Keyed(BlitBlueAlphaTransparentNoSource16);
    case 0x8100: return call.Stretched(BlitRedAlphaStretching16);
    case 0x8101: return call.StretchedKeyed(BlitRedAlphaTransparentStretching16);
    case 0x8200: return call.Stretched(BlitGreenAlphaStretching16);
    case 0x8201: return call.StretchedKeyed(BlitGreenAlphaTransparentStretching16);
    case 0x8400: return Unsupported("BlitBlueAlphaStretching16");
    case 0x8401: return call.StretchedKeyed(BlitBlueAlphaTransparentStretching16);
    case 0x9101: return Unsupported("BlitRedAlphaInvTransparentStretching16");
    case 0x9201: return Unsupported("BlitGreenAlphaInvTransparentStretching16");
    case 0x9401: return call.StretchedKeyed(BlitBlueAlphaInvTransparentStretching16);
    case 0xA401: return call.StretchedKeyed(BlitBlueAlphaTransparentNoSourceStretching16);
    default: return Incompatible();
    }
}

std::uint32_t FormWord(ZEBlitFlags flags, std::uint32_t globalFlags)
{
    std::uint32_t word = flags.GetBits() | globalFlags;
    // The global flags are merged first, so a channel set there counts too. With none named, the
    // transparent bit alone is looked up as 0x0401; without transparency the word becomes 0x0400,
    // which both tables refuse.
    if ((word & kChannelBits) == 0)
        word |= static_cast<std::uint32_t>(ZEBlit::AlphaBlue);
    return word;
}

}   // namespace

bool ZEDrawManager::BlitAlpha(std::uint32_t source, const ZEGeoBoundingBox2D* sourceBox,
                              std::uint32_t destination, const ZEGeoBoundingBox2D* destinationBox,
                              std::uint32_t alphaSurface, ZEBlitFlags flags)
{
    std::uint32_t word = FormWord(flags, mulGlobalFlags);
    ZEDrawViewport from, alpha, to;
    // Once this succeeds, each return below comes after a release of all three surfaces.
    if (!TakeViewports(source, from, alphaSurface, &alpha, destination, to, false))
        return false;
    ZEBlitRect rect = RectOrWhole(destinationBox, to.muwWidth, to.muwHeight);
    ZEBlitRect area = RectOrWhole(sourceBox, from.muwWidth, from.muwHeight);
    // Taken from the box itself, so that a fractional part of its size still reaches the stretch
    // factors.
    const float areaWidth =
        sourceBox != nullptr ? sourceBox->GetMax().x - sourceBox->GetMin().x : from.muwWidth;
    const float areaHeight =
        sourceBox != nullptr ? sourceBox->GetMax().y - sourceBox->GetMin().y : from.muwHeight;
    // The one failure after the viewports are taken, so it has to give them back itself.
    if (rect.IsEmpty()) {
        ReleaseViewportsReported(source, alphaSurface, true, destination, true);
        return false;
    }
    // Words without the transparent flag lead to routines that take no key, so the 0 is only a
    // filler.
    const Pixel key = (word & static_cast<std::uint32_t>(ZEBlit::Transparent)) != 0 ? from.muwColorKey : 0;
    // The alpha surface is read at the source's coordinates: both must hold them.
    const std::int64_t readableWidth = std::min(from.muwWidth, alpha.muwWidth);
    const std::int64_t readableHeight = std::min(from.muwHeight, alpha.muwHeight);

    // The braces zero all fields, so whatever the chosen form does not set stays zero or null.
    ZEChannelCall call{};
    call.muwKey = key;
    // Declared outside the branch because call keeps only its address, which must still be valid
    // at the dispatch.
    ZEBlitWindow window;
    bool visible = true;
    // Any difference in size turns the stretching bit on, and with it the half of the table that
    // takes pitches, factors and a window.
    if (area.w != rect.w || area.h != rect.h) {
        word |= static_cast<std::uint32_t>(ZEBlit::Stretching);
        call.mFactorX = static_cast<float>(rect.w) / areaWidth;
        call.mFactorY = static_cast<float>(rect.h) / areaHeight;
        // A shrinking width sets both factors to one half, whatever the height does: 100 pixels
        // drawn into 80 give 0.8, so X and Y both become 0.5. If only the height shrinks, its own
        // factor stays.
        if (call.mFactorX < 1.0f)
            call.mFactorX = call.mFactorY = 0.5f;
        window =
            StretchWindow(rect, to.muwWidth, to.muwHeight, area.x, area.y, readableWidth, readableHeight);
        visible = !IsWindowEmpty(window);
        call.mpWindow = &window;
        call.mSourcePitch = from.mulPitch;
        call.mDestinationPitch = to.mulPitch;
    } else {
        // Cuts rect and area, so it has to run before the skips and start pixels are worked out
        // from them.
        ClipPlain(rect, area, to.muwWidth, to.muwHeight, readableWidth, readableHeight);
        visible = !rect.IsEmpty();
        // A skip is the count of bytes from the end of one drawn row to the start of the next, at
        // two bytes a pixel: a pitch of 1280 and a width of 100 leave 1080.
        call.mSourceSkip = static_cast<Skip>(from.mulPitch) - 2 * rect.w;
        call.mDestinationSkip = static_cast<Skip>(to.mulPitch) - 2 * rect.w;
        call.mAlphaSkip = static_cast<Skip>(alpha.mulPitch) - 2 * rect.w;
    }
    if (visible) {
        call.mpSource = PixelAt<const Pixel>(from.mpPixels, from.mulPitch, area.x, area.y);
        call.mpAlpha = PixelAt<const Pixel>(alpha.mpPixels, alpha.mulPitch, area.x, area.y);
        call.mpDestination = PixelAt(to.mpPixels, to.mulPitch, rect.x, rect.y);
        call.mulWidth = static_cast<Count>(rect.w);
        call.mulHeight = static_cast<Count>(rect.h);
        const std::uint32_t choice = word & kChoiceMask;
        // The format is tested on the whole word, and 16-bit wins if both bits are set. With
        // neither, the blit is reported and draws nothing.
        if ((word & static_cast<std::uint32_t>(ZEBlit::Format16)) != 0)
            Dispatch16(choice, call);
        else if ((word & static_cast<std::uint32_t>(ZEBlit::Format15)) != 0)
            Dispatch15(choice, call);
        else
            Incompatible();
    }
    ReleaseViewports(source, alphaSurface, true, destination);
    if ((word & static_cast<std::uint32_t>(ZEBlit::UpdateAtOnce)) != 0)
        UpdateScreen(rect.x, rect.y, rect.w, rect.h);
    // True does not mean that pixels were drawn: a blit wholly out of sight or with an
    // incompatible word ends here too.
    return true;
}

bool ZEDrawManager::BlitClippedAlpha(std::uint32_t source, const ZEGeoBoundingBox2D*,
                                     std::uint32_t destination, const ZEGeoBoundingBox2D* destinationBox,
                                     std::uint32_t alphaSurface, std::uint16_t, ZEBlitFlags flags)
{
    const std::uint32_t word = FormWord(flags, mulGlobalFlags);
    ZEDrawViewport from, alpha, to;
    // The result is kept, not acted on at once, so that the flag word is judged even when the
    // surfaces cannot be had.
    const bool taken = TakeViewports(source, from, alphaSurface, &alpha, destination, to, false);

    // Every clipped routine is refused before it runs; the name says which one was asked for.
    const std::uint32_t choice = word & kChoiceMask & ~static_cast<std::uint32_t>(ZEBlit::Stretching);
    const char* channel = nullptr;
    // Only the transparent bit may accompany the channel. Another one, such as 0x1000, leaves
    // channel null and the word is reported as incompatible.
    switch (choice & ~std::uint32_t{0x1}) {
    case 0x100: channel = "Red"; break;
    case 0x200: channel = "Green"; break;
    case 0x400: channel = "Blue"; break;
    default: break;
    }
    // Both bits only complete the routine's name: 0x8201 in 16-bit gives
    // BlitClippedGreenAlphaTransparent16, as stretching has been masked out.
    const bool format16 = (word & static_cast<std::uint32_t>(ZEBlit::Format16)) != 0;
    const bool format15 = (word & static_cast<std::uint32_t>(ZEBlit::Format15)) != 0;
    if (channel != nullptr && (format15 || format16))
        ZEError(true, __FILE__, __LINE__, "BlitClipped%sAlpha%s%s", channel,
                (choice & 0x1) != 0 ? "Transparent" : "", format16 ? "16" : "15");
    Incompatible();

    if (taken) {
        const ZEBlitRect rect = RectOrWhole(destinationBox, to.muwWidth, to.muwHeight);
        ReleaseViewports(source, alphaSurface, true, destination);
        if ((word & static_cast<std::uint32_t>(ZEBlit::UpdateAtOnce)) != 0)
            UpdateScreen(rect.x, rect.y, rect.w, rect.h);
    }
    return true;
}

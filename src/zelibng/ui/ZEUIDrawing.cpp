// The UI root's drawing pass: the widgets' redraw requests, the tooltip and the full restores.
#include "zelibng/ui/ZEUI.h"

#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/input/ZEThreadedInput.h"
#include "zelibng/text/ZEFont.h"
#include "zelibng/text/ZENativeRenderContext.h"
#include "zelibng/text/ZESimpleTextRenderer.h"
#include "zelibng/ui/ZEFrameWnd.h"
#include "zelibng/ui/ZEWidget.h"

namespace {

constexpr std::uint32_t kScreen = 0;
const ZEBlitFlags kBlitPlain;
const ZETextLayoutFlags kAlignLeft(ZETextLayout::Left);
constexpr std::uint32_t kTooltipWrapLines = 3;   // a tooltip squeezed against the right edge gets this height
const ZEGeoVector2D kShadowOffset(1.0f, 1.0f);
const ZEGeoVector2D kTooltipMargin(1.0f, 1.0f);

}   // namespace

// Copies from the background surface to the same place on the display surface, so both share one
// coordinate system. A null box passes null rectangles for both sides, which is how the full
// restores ask for the whole picture. With no background surface it does nothing, so callers need
// not test for one.
void ZEUI::CopyBackground(const ZEGeoBoundingBox2D* box)
{
    if (mpDrawManager == nullptr || mulBackgroundSurface == 0)
        return;
    ZEGeoBoundingBox2D source;
    ZEGeoBoundingBox2D target;
    if (box != nullptr) {
        source = *box;
        target = *box;
    }
    mpDrawManager->Blit(mulBackgroundSurface, box != nullptr ? &source : nullptr, mulDisplaySurface,
                        box != nullptr ? &target : nullptr, kBlitPlain);
}

// Draws one pass in one of two ways. Without a background surface nothing can be erased
// selectively, so every window refreshes itself; with one, only the records that the windows
// answer for this frame are carried out.
void ZEUI::RefreshLoop(std::uint32_t frame)
{
    std::uint32_t parity = 0;
    if (mulBackgroundSurface == 0) {
        for (ZEFrameWnd* window : mWindows)
            window->Refresh();
    } else {
        // The low bit of the counter picks one of two tooltip slots, one for each of two
        // alternating screen buffers. Pass 7 uses slot 1, pass 8 slot 0, and pass 9 comes back to
        // slot 1 and erases what pass 7 drew.
        ++mulPassCounter;
        parity = mulPassCounter & 1;
        // What the tooltip covered at this parity's last drawing goes back first.
        if (mTooltipDrawn[parity]) {
            // DrawTooltip sets the flag again at the end of this pass if the tooltip is still
            // shown; otherwise the slot stays clear.
            mTooltipDrawn[parity] = false;
            // The background goes first, because the copy covers the whole box and would wipe out
            // whatever the windows had put back there.
            CopyBackground(&mTooltipBoxes[parity]);
            for (ZEFrameWnd* window : mWindows)
                window->Restore(mTooltipBoxes[parity]);
        }
        for (ZEFrameWnd* window : mWindows) {
            for (ZEUIRefresh* record = window->ProbeRefresh(frame); record != nullptr;
                 record = record->mpNext) {
                // Records are carried out in chain order, so where two of them overlap, the later
                // one has the last word.
                switch (record->mCode) {
                case ZEUIRefreshCode::Nothing: break;
                case ZEUIRefreshCode::Draw:
                    if (record->mpWidget != nullptr)
                        record->mpWidget->Refresh();
                    break;
                case ZEUIRefreshCode::RestoreBackground: CopyBackground(&record->mbox); break;
                case ZEUIRefreshCode::RestoreAndDraw:
                    CopyBackground(&record->mbox);
                    if (record->mpWidget != nullptr)
                        record->mpWidget->Refresh();
                    break;
                }
            }
        }
    }
    // The tooltip comes after every window and the pointer after the tooltip, so each lies on top
    // of what was drawn before it.
    if (mbTooltipShown && mpTooltipFont != nullptr)
        DrawTooltip(parity);
    if (mpMouse && !mbPointerDrawnElsewhere)
        mpMouse->Refresh();
}

// Places the tooltip beside the pointer, keeps it on the screen and remembers its box in the slot
// of this parity, so that a later pass can erase it. The caller has already checked that
// mpTooltipFont is not null.
void ZEUI::DrawTooltip(std::uint32_t parity)
{
    if (mpDrawManager == nullptr || !mpMouse)
        return;
    // A font shared with another screen draws through whichever context took it last, and that
    // screen detaches it when it goes.
    for (ZEFont* font : {mpTooltipShadowFont, mpTooltipFont}) {
        if (font != nullptr && !font->IsAttachedTo(mpRenderContext.get()))
            font->AttachToRenderContext(mpRenderContext.get(), 0);
    }
    const float screenWidth = mpDrawManager->GetWidth(kScreen);
    const float screenHeight = mpDrawManager->GetHeight(kScreen);
    const float fontHeight = static_cast<float>(mpTooltipFont->GetHeight());
    const ZEGeoPoint2D mouse = mpMouse->GetPosition();
    const ZEGeoVector2D cursor = ZEThreadedInput::GetSize();

    // Just below and right of the cursor picture, raised by one line.
    ZEGeoPoint2D anchor = mouse + cursor - ZEGeoVector2D(0.0f, fontHeight);

    // A silent rendering at the origin, done only to learn how much room the text needs.
    ZESimpleTextRenderer measure;
    measure.SetSilentMode(true);
    measure.Render(*mpTooltipFont, mwsTooltip, ZEGeoPoint2D(), kAlignLeft);
    const ZEGeoBoundingBox2D needed = measure.GetNeededBox();
    // The measured box is moved to the origin and widened by the margin: a text measured from (0,
    // 2) to (60, 18) gives a box from (0, 0) to (61, 17). The extra pixel leaves room for the
    // shadow, which is drawn one pixel further right and down.
    ZEGeoBoundingBox2D box(ZEGeoPoint2D(), needed.GetMax() - needed.GetMin() + kTooltipMargin);
    const float width = box.GetMax().x - box.GetMin().x;

    // If the box would cross the right edge, it is put left of the pointer instead. On a screen
    // 800 wide, with the mouse at 780, a cursor 32 wide and a box 61 wide, 812 + 61 is too far, so
    // the box starts at 719 and ends at 780.
    if (anchor.x + width > screenWidth) {
        if (mouse.x - width > 0.0f) {
            anchor = mouse + ZEGeoVector2D(0.0f, cursor.y - fontHeight) - ZEGeoVector2D(width, 0.0f);
        } else {
            // No room on either side: wrap in the space right of the anchor.
            box = ZEGeoBoundingBox2D(anchor,
                                     ZEGeoPoint2D(screenWidth, anchor.y + kTooltipWrapLines * fontHeight));
            // The wrapped box is already in screen coordinates, so the anchor is cleared to keep
            // the addition below from moving it a second time.
            anchor = ZEGeoPoint2D();
        }
    }
    ZEGeoBoundingBox2D target = box + ZEGeoVector2D(anchor);
    // A box that ends at 610 on a screen 600 high is moved up by 10, keeping its size.
    const float below = target.GetMax().y - screenHeight;
    if (below > 0.0f)
        target -= ZEGeoVector2D(0.0f, below);

    // The shadow is drawn before the text, so the text covers it where they overlap.
    if (mpTooltipShadowFont != nullptr) {
        ZESimpleTextRenderer shadow;
        shadow.Render(*mpTooltipShadowFont, mwsTooltip, target + kShadowOffset, kAlignLeft, 0, true);
    }
    ZESimpleTextRenderer text;
    text.Render(*mpTooltipFont, mwsTooltip, target, kAlignLeft, 0, true);

    if (mulBackgroundSurface != 0) {
        mTooltipDrawn[parity] = true;
        mTooltipBoxes[parity] = target;
    }
}

void ZEUI::HideTooltip()
{
    for (std::uint32_t parity = 0; parity < 2; ++parity) {
        if (!mTooltipDrawn[parity])
            continue;
        mTooltipDrawn[parity] = false;
        CopyBackground(&mTooltipBoxes[parity]);
        for (ZEFrameWnd* window : mWindows)
            window->Restore(mTooltipBoxes[parity]);
    }
    ForgetTooltip();
}

// The cursor calls bracket the flip and must stay paired. The instance is read once, so both calls
// go to the same cursor or, if there is none, neither is made.
void ZEUI::FlipWithCursor()
{
    ZEThreadedInput* cursor = ZEThreadedInput::mpInstance;
    if (cursor != nullptr)
        cursor->PushMouseBackground();
    if (mpDrawManager != nullptr)
        mpDrawManager->Flip();
    if (cursor != nullptr)
        cursor->PopMouseBackground(false);
}

void ZEUI::Restore(const ZEGeoBoundingBox2D& box)
{
    // Twice, so that both screen buffers hold the result.
    for (int buffer = 0; buffer < 2; ++buffer) {
        CopyBackground(&box);
        for (ZEFrameWnd* window : mWindows)
            window->Restore(box);
        // The flip stands inside the loop so that the second round works on the other buffer.
        FlipWithCursor();
    }
}

// Rebuilds the whole screen in two passes with consecutive frame numbers, which also gives each
// tooltip parity one turn. A frame of 10 draws 10 and 11 and hands back 12; a null pointer draws 0
// and 1. The flip stands between the passes only, so the second one waits for the next flip.
void ZEUI::Restore(std::uint32_t* frame)
{
    const std::uint32_t first = frame != nullptr ? *frame : 0;
    for (ZEFrameWnd* window : mWindows)
        window->Restore();
    CopyBackground(nullptr);
    RefreshLoop(first);
    FlipWithCursor();
    CopyBackground(nullptr);
    RefreshLoop(first + 1);
    if (frame != nullptr)
        *frame = first + 2;
}

// The UI root's windows and its input pass.
#include "zelibng/ui/ZEUI.h"

#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/text/ZEFont.h"
#include "zelibng/text/ZENativeRenderContext.h"
#include "zelibng/ui/ZEFrameWnd.h"
#include "zelibng/ui/ZEUIChain.h"
#include "zelibng/ui/ZEUIInput.h"
#include "zelibng/ui/ZEWidget.h"

namespace {

constexpr std::int32_t kTakesInput = 1;
constexpr std::uint32_t kScreen = 0;

}   // namespace

ZEUI::ZEUI() : mpRenderContext(std::make_unique<ZENativeRenderContext>(kScreen)) {}

ZEUI::~ZEUI()
{
    // The fonts outlive the screen (the font manager owns them); left attached, they would unload their
    // glyphs from this context, or blit with it, after it is gone.
    DetachTooltipFont(mpTooltipFont);
    DetachTooltipFont(mpTooltipShadowFont);
}

void ZEUI::DetachTooltipFont(ZEFont* font)
{
    // A font that has since been attached to another context is left alone. When one font serves
    // as both text and shadow, the second call finds it already detached.
    if (font != nullptr && font->IsAttachedTo(mpRenderContext.get()))
        font->DetachFromRenderContext();
}

int ZEUI::IndexOf(const ZEFrameWnd* window) const
{
    for (unsigned int i = 0; i < mWindows.Size(); ++i) {
        if (mWindows.Get(i) == window)
            return static_cast<int>(i);
    }
    return -1;
}

bool ZEUI::AddWindow(ZEFrameWnd* window)
{
    if (window == nullptr || IndexOf(window) >= 0)
        return false;
    // mWindows and mTakesInput run in parallel, slot i of one belonging to slot i of the other, so
    // each insertion, removal or move must be done on both. Refusing duplicates above lets IndexOf
    // stop at the first match.
    mWindows.InsertLast(window);
    mTakesInput.InsertLast(kTakesInput);
    window->AttachToDisplay(mulDisplaySurface);
    return true;
}

bool ZEUI::RemoveWindow(ZEFrameWnd* window)
{
    if (window == nullptr) {
        mWindows.Destroy();
        mTakesInput.Destroy();
        return true;
    }
    const int index = IndexOf(window);
    if (index < 0)
        return false;
    mWindows.Delete(static_cast<unsigned int>(index));
    mTakesInput.Delete(static_cast<unsigned int>(index));
    return true;
}

void ZEUI::MoveToFront(ZEFrameWnd* window)
{
    const int index = IndexOf(window);
    if (index < 0)
        return;
    // Read before the deletion so that the window keeps its setting: A, B, C with flags 1, 0, 1
    // become A, C, B with 1, 1, 0 when B moves to the front.
    const std::int32_t takesInput = mTakesInput.Get(static_cast<unsigned int>(index));
    mWindows.Delete(static_cast<unsigned int>(index));
    mTakesInput.Delete(static_cast<unsigned int>(index));
    mWindows.InsertLast(window);
    mTakesInput.InsertLast(takesInput);
}

void ZEUI::MoveToBack(ZEFrameWnd* window)
{
    const int index = IndexOf(window);
    if (index < 0)
        return;
    const std::int32_t takesInput = mTakesInput.Get(static_cast<unsigned int>(index));
    mWindows.Delete(static_cast<unsigned int>(index));
    mTakesInput.Delete(static_cast<unsigned int>(index));
    mWindows.InsertFirst(window);
    mTakesInput.InsertFirst(takesInput);
}

bool ZEUI::SetInputOnWindow(ZEFrameWnd* window, bool takesInput)
{
    const int index = IndexOf(window);
    if (index < 0)
        return false;
    mTakesInput.Set(takesInput ? kTakesInput : 0, static_cast<unsigned int>(index));
    return true;
}

bool ZEUI::AttachToDisplay(std::uint32_t surface)
{
    mpDrawManager = ZEDrawManager::mpDrawManager;
    mulDisplaySurface = surface;
    for (ZEFrameWnd* window : mWindows)
        window->AttachToDisplay(surface);
    if (mpMouse)
        mpMouse->AttachToDisplay(surface);
    return true;
}

void ZEUI::SetFontForTooltip(ZEFont* font, ZEFont* shadowFont)
{
    // A font that stays in use in either role is not detached: going from A, B to B, A detaches
    // neither, and from A, B to A, C only B.
    if (mpTooltipFont != font && mpTooltipFont != shadowFont)
        DetachTooltipFont(mpTooltipFont);
    if (mpTooltipShadowFont != font && mpTooltipShadowFont != shadowFont)
        DetachTooltipFont(mpTooltipShadowFont);
    mpTooltipFont = font;
    mpTooltipShadowFont = shadowFont;
    if (font != nullptr)
        font->AttachToRenderContext(mpRenderContext.get(), 0);
    if (shadowFont != nullptr)
        shadowFont->AttachToRenderContext(mpRenderContext.get(), 0);
}

ZEUIEvent* ZEUI::InputLoop(const ZEInputMouseState& mouse, const ZEInputKeyboardState& keyboard, bool skip)
{
    // Comes before the early return below, so the key state keeps up while input is off.
    mKeyboard.Refresh(keyboard);
    if (!mpMouse) {
        mpMouse = std::make_unique<ZEUIMouse>();
        mpMouse->Create(ZEGeoPoint2D(), ZEGeoVector2D());
        mpMouse->AttachToDisplay(kScreen);
        // The software cursor draws the pointer; the UI mouse only keeps its position and buttons.
        mbPointerDrawnElsewhere = true;
    }
    // This also passes over TrackTooltip, so the hover count and a shown tooltip stay as they
    // were. A skipped pass differs: it hands over an empty chain, which forgets the tooltip.
    if (!mbInputOn)
        return nullptr;
    mpMouse->InputLoop(mouse);
    ZEUIInput input;
    input.mpoint = mpMouse->GetPosition();
    input.mswWheel = mouse.mswWheel;
    input.mButtons = mpMouse->GetButtons();
    input.mpKeyboard = &mKeyboard;
    input.mpUI = this;

    ZEUIEvent* result = skip ? nullptr : GatherInput(input);
    TrackTooltip(result);
    return result;
}

ZEUIEvent* ZEUI::GatherInput(const ZEUIInput& input)
{
    // A capture goes straight to its target, past the mTakesInput flags; a capture widget is
    // reached even if its window is disabled or excludes it.
    if (mpCaptureWindow != nullptr)
        return mpCaptureWindow->ProcessInput(input);
    if (mpCaptureWidget != nullptr)
        return mpCaptureWidget->ProcessInput(input);
    return GatherFromWindows(input);
}

ZEUIEvent* ZEUI::GatherFromWindows(const ZEUIInput& input)
{
    ZEUIEvent* head = nullptr;
    ZEUIEvent* tail = nullptr;
    // Windows are asked from back to front and none ends the pass, so overlapping windows can each
    // report the same pointer, the back one first in the chain.
    for (unsigned int i = 0; i < mWindows.Size(); ++i) {
        if (mTakesInput.Get(i) == kTakesInput)
            ZEAppendChain(head, tail, mWindows.Get(i)->ProcessInput(input));
    }
    return head;
}

// Hovering is counted in passes, not time. The first event from a new owner sets the count to 0
// and each later one adds 1, and the tooltip shows once the count exceeds the delay. With a delay
// of 75 and one such event per pass, that is the 77th pass.
void ZEUI::TrackTooltip(ZEUIEvent* chain)
{
    bool kept = false;
    for (ZEUIEvent* event = chain; event != nullptr; event = event->mpNext) {
        const bool fromWidget =
            (event->mKind == ZEUIMsg::Focused || event->mKind == ZEUIMsg::DisabledHovered) &&
            event->mpWidget != nullptr && event->mpWidget->mbTooltip;
        const bool fromWindow =
            event->mKind == ZEUIMsg::WindowHit && event->mpWindow != nullptr && event->mpWindow->HasTooltip();
        // A window owns only events that name no widget; one from a widget inside it does not
        // count as the window's own.
        const bool fromOwner =
            (event->mpWidget != nullptr && event->mpWidget == mpTooltipWidget) ||
            (event->mpWidget == nullptr && event->mpWindow != nullptr && event->mpWindow == mpTooltipWindow);
        // Such an event from the owner keeps a tooltip that is already up but does not advance the
        // count. Before it is up, a pass with only such events ends in ForgetTooltip and the wait
        // starts again.
        if (!fromWidget && !fromWindow) {
            if (mbTooltipShown && fromOwner)
                kept = true;
            continue;
        }
        kept = true;
        if (fromOwner) {
            ++mulHoverCount;
            if (mulHoverCount > mulTooltipDelay) {
                mbTooltipShown = true;
                mwsTooltip = fromWidget ? event->mpWidget->mwsTooltip : event->mpWindow->mwsTooltip;
            }
        } else {
            mpTooltipWidget = fromWidget ? event->mpWidget : nullptr;
            mpTooltipWindow = fromWidget ? nullptr : event->mpWindow;
            mulHoverCount = 0;
            mbTooltipShown = false;
        }
    }
    if (!kept)
        ForgetTooltip();
}

void ZEUI::ForgetTooltip()
{
    // Only the tracking state is cleared. The text and the record of where the tooltip was drawn
    // remain, so GetTooltipBox can still tell which area to put back.
    mpTooltipWidget = nullptr;
    mpTooltipWindow = nullptr;
    mulHoverCount = 0;
    mbTooltipShown = false;
}

void ZEUI::Reset()
{
    // Clears the keyboard and mouse state alone; windows, capture and tooltip stay. The mouse does
    // not exist before the first InputLoop.
    mKeyboard.Reset();
    if (mpMouse)
        mpMouse->Reset();
}

// The root of the interface of one screen: its frame windows in drawing order, the UI keyboard and mouse,
// the input capture, the tooltip and the screen's background. The owner runs the input pass once per
// popped input and the drawing pass once per frame, and acts on the chain of events that the input pass
// returns. The game view owns one for its interface and every menu screen one of its own.
//
// The root does not own its windows.
#pragma once

#include "zelibng/containers/ZEArray.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/input/ZEInputKeyboardState.h"
#include "zelibng/input/ZEInputMouseState.h"
#include "zelibng/ui/ZEUIEvent.h"
#include "zelibng/ui/ZEUIKeyboard.h"
#include "zelibng/ui/ZEUIMouse.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class ZEDrawManager;
class ZEFont;
class ZEFrameWnd;
class ZENativeRenderContext;
class ZEWidget;
struct ZEUIInput;

inline constexpr std::uint32_t kTooltipDelayPasses = 75;
inline constexpr std::uint32_t kGameTooltipDelayPasses = 25;

class ZEUI
{
public:
    ZEUI();
    virtual ~ZEUI();
    ZEUI(const ZEUI&) = delete;
    ZEUI& operator=(const ZEUI&) = delete;

    // Windows are drawn in order: index 0 at the back, the last on top.
    bool AddWindow(ZEFrameWnd* window);
    // Null removes every window.
    bool RemoveWindow(ZEFrameWnd* window);
    void MoveToFront(ZEFrameWnd* window);
    void MoveToBack(ZEFrameWnd* window);
    bool SetInputOnWindow(ZEFrameWnd* window, bool takesInput);
    const ZEArray<ZEFrameWnd*>& GetWindows() const { return mWindows; }

    bool AttachToDisplay(std::uint32_t surface);
    // The shadow font, drawn one pixel down and right under the text, may be null.
    void SetFontForTooltip(ZEFont* font, ZEFont* shadowFont);

    // One input pass. With skip set the keyboard and mouse are refreshed but nobody gets the input;
    // owners skip their first pass, which creates the UI mouse.
    ZEUIEvent* InputLoop(const ZEInputMouseState& mouse, const ZEInputKeyboardState& keyboard, bool skip);
    void RefreshLoop(std::uint32_t frame);
    // Both draw and flip twice, so that both screen buffers hold the result.
    void Restore(const ZEGeoBoundingBox2D& box);
    void Restore(std::uint32_t* frame);
    void Reset();
    // Takes a shown tooltip off the screen at once and forgets it. A page opening over the widget would
    // otherwise be drawn under the tooltip, or keep it in the screen it captures as its background.
    void HideTooltip();

    // Input capture: a capture window takes every pass, else a capture widget does. Releasing clears both.
    void SetCapture(ZEWidget* widget) { mpCaptureWidget = widget; }
    void SetCapture(ZEFrameWnd* window) { mpCaptureWindow = window; }
    void ReleaseCapture()
    {
        mpCaptureWidget = nullptr;
        mpCaptureWindow = nullptr;
    }

    ZEUIKeyboard& GetKeyboard() { return mKeyboard; }
    ZEUIMouse* GetMouse() { return mpMouse.get(); }
    bool IsTooltipShown() const { return mbTooltipShown; }
    // Where the tooltip was drawn at a drawing-pass parity (kept only with a background surface, which
    // must be put back there); false when nothing is to be put back.
    bool GetTooltipBox(std::uint32_t parity, ZEGeoBoundingBox2D& box) const
    {
        if (!mTooltipDrawn[parity & 1])
            return false;
        box = mTooltipBoxes[parity & 1];
        return true;
    }
    const std::wstring& GetTooltipText() const { return mwsTooltip; }

    bool mbInputOn = true;
    std::uint32_t mulTooltipDelay = kTooltipDelayPasses;
    std::uint32_t mulBackgroundSurface = 0;   // the screen without any window; 0 for none
    ZEWidget* mpCaptureWidget = nullptr;
    ZEFrameWnd* mpCaptureWindow = nullptr;

private:
    int IndexOf(const ZEFrameWnd* window) const;
    ZEUIEvent* GatherInput(const ZEUIInput& input);
    ZEUIEvent* GatherFromWindows(const ZEUIInput& input);
    void TrackTooltip(ZEUIEvent* chain);
    void ForgetTooltip();
    void DrawTooltip(std::uint32_t parity);
    void CopyBackground(const ZEGeoBoundingBox2D* box);
    void FlipWithCursor();
    void DetachTooltipFont(ZEFont* font);

    ZEArray<ZEFrameWnd*> mWindows;
    ZEArray<std::int32_t> mTakesInput;   // 1: the window gets input
    ZEUIKeyboard mKeyboard{kDoublePressDelayMs};
    bool mbPointerDrawnElsewhere = false;
    std::unique_ptr<ZEUIMouse> mpMouse;
    ZEDrawManager* mpDrawManager = nullptr;
    std::uint32_t mulDisplaySurface = 0;
    ZEFont* mpTooltipFont = nullptr;
    ZEFont* mpTooltipShadowFont = nullptr;
    // What the pointer has been hovering: a widget or a window.
    const ZEWidget* mpTooltipWidget = nullptr;
    const ZEFrameWnd* mpTooltipWindow = nullptr;
    std::uint32_t mulHoverCount = 0;
    bool mbTooltipShown = false;
    std::wstring mwsTooltip;
    std::array<ZEGeoBoundingBox2D, 2> mTooltipBoxes;
    std::array<bool, 2> mTooltipDrawn{};
    std::uint32_t mulPassCounter = 0;
    std::unique_ptr<ZENativeRenderContext> mpRenderContext;   // the tooltip fonts are attached to it
};

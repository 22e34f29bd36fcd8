// The base of every control of the interface: buttons, toggles, pictures, labels, list boxes, input
// fields, sliders and the game's own variants. It holds what they share (flags, text and tooltip, the
// box on the screen, the interaction state) and the two records through which a widget answers its
// window: one event record for the input pass and one refresh record for the drawing pass. Drawing is
// the business of the renderer that each concrete widget embeds.
//
// The frame window and the UI root read the fields directly, and the menus set the flags directly.
#pragma once

#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/ui/ZEUIEvent.h"
#include "zelibng/ui/ZEUIRefresh.h"
#include "zelibng/ui/ZEUIState.h"

#include <cstdint>
#include <string>

struct ZEUIInput;

class ZEWidget
{
public:
    ZEWidget() = default;
    virtual ~ZEWidget() = default;
    ZEWidget(const ZEWidget&) = delete;
    ZEWidget& operator=(const ZEWidget&) = delete;

    // May be called again: it overwrites text, identifier and box. Never fails.
    bool Create(const std::wstring& text, const ZEGeoBoundingBox2D& box, std::uint32_t identifier);

    virtual void AttachToDisplay(std::uint32_t surface) = 0;
    // Lets go of the surfaces of the widget's resource; they are reloaded on next use.
    virtual void DismissResource() = 0;
    virtual bool Refresh() = 0;
    // Forgets what was drawn, so that the next ProbeRefresh asks for the widget again.
    virtual void Restore() = 0;
    // The widget's own refresh record, filled for this frame, or null.
    virtual ZEUIRefresh* ProbeRefresh(std::uint32_t frame) = 0;
    // The widget's own event record, filled for this pass, or null when nothing happened.
    virtual ZEUIEvent* ProcessInput(const ZEUIInput& input) = 0;
    // Moves the box so that its minimum corner is the point, keeping its size; an empty box becomes a
    // box of zero size there.
    virtual void SetPosition(const ZEGeoPoint2D& point);
    virtual void SetPosition(const ZEGeoBoundingBox2D& box);

    const ZEGeoBoundingBox2D& GetBox() const { return mboxWidget; }
    ZEUIEvent& GetEventRecord() { return mEvent; }
    ZEUIRefresh& GetRefreshRecord() { return mRefresh; }

    bool mbEnabled = true;
    bool mbFocusable = true;   // hovering a button focuses it
    bool mbVisible = true;     // false: buttons show nothing at rest
    bool mbCreated = false;
    bool mbTooltip = false;   // the UI root shows mwsTooltip while the widget is focused or hovered disabled
    std::uint16_t muwShortcutKey = 0;   // a UI keyboard key that acts like the mouse; 0 for none
    std::uint32_t mulIdentifier = 0;
    std::wstring mwsText;
    std::wstring mwsTooltip;
    ZEGeoBoundingBox2D mboxWidget;   // screen coordinates once the widget is in a window
    ZEUIState mState = 0;

protected:
    // Fills the event record for this pass and answers it, ready to be returned from ProcessInput.
    ZEUIEvent* Post(ZEUIMsg kind, std::uint32_t parameter = 0) { return mEvent.Post(kind, this, parameter); }

    ZEUIEvent mEvent;
    ZEUIRefresh mRefresh;
};

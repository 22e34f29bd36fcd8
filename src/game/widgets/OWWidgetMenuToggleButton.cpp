/*
 * Runs a toggle button as a machine of six states: idle, hovered and pushed, each off or on.
 * ProcessInput hands a pass to the handler of the current state, which may move the state, capture
 * or release the input and return an event; the sound is then chosen from that event and the state
 * just reached. Hovering and pressing count only on drawn pixels of the picture. Activate changes
 * the state directly, while the two group flags override the picture without touching the state.
 */
#include "game/widgets/OWWidgetMenuToggleButton.h"

#include "game/widgets/OWWidgetCapture.h"

namespace {

bool IsHeld(const ZEUIInput& input)
{
    return input.mButtons.Has(ZEUIMouseButton::LeftDown);
}

bool IsClicked(const ZEUIInput& input)
{
    return input.mButtons.HasAny({ZEUIMouseButton::LeftClick, ZEUIMouseButton::LeftDoubleClick});
}

}   // namespace

OWWidgetMenuToggleButton::OWWidgetMenuToggleButton() : OWWidgetNoisy(OWWidgetNoisyID::Button)
{
    AddNoise(ZEUIMsg::Focused, OWWidgetNoisyEvent::Focus);
    AddNoise(ZEUIMsg::Selected, OWWidgetNoisyEvent::Selection);
}

OWWidgetMenuToggleButton::~OWWidgetMenuToggleButton()
{
    ClearNoises();
}

bool OWWidgetMenuToggleButton::Create(OWMenuScreen* screen, const std::wstring& text,
                                      const ZEGeoPoint2D& corner, int32_t resource)
{
    if (!Create(text, ZEGeoBoundingBox2D(corner), 0, resource))
        return false;
    mRenderer.Initialize(screen);
    return true;
}

bool OWWidgetMenuToggleButton::IsOnDrawnPixel(const ZEGeoPoint2D& point) const
{
    // The box test comes first, then the point is made relative to the box: with the corner at
    // (100, 50), a pointer at (110, 55) asks for picture pixel (10, 5).
    return mboxWidget.IsBoxed(point) && mRenderer.IsRealPoint(point - mboxWidget.GetMin());
}

bool OWWidgetMenuToggleButton::IsMouseInside(const ZEGeoPoint2D& point) const
{
    return IsOnDrawnPixel(point);
}

// The selected flag follows the state: on exactly in the states of the second half.
void OWWidgetMenuToggleButton::SetToggleState(ZEUIState state)
{
    mState = state;
    mbSelected = state == kFocusedOn || state == kIdleOn || state == kPushedOn;
}

ZEUIEvent* OWWidgetMenuToggleButton::ProcessInput(const ZEUIInput& input)
{
    ZEUIEvent* events = nullptr;
    switch (mState) {
    case kIdleOff: events = ProcessInputSelectedFirst(input); break;
    case kFocusedOff: events = ProcessInputFocusedFirst(input); break;
    case kPushedOff: events = ProcessInputPushedFirst(input); break;
    case kIdleOn: events = ProcessInputSelectedSecond(input); break;
    case kFocusedOn: events = ProcessInputFocusedSecond(input); break;
    case kPushedOn: events = ProcessInputPushedSecond(input); break;
    default: break;
    }
    ProcessEvents2MakeNoise(events, mState, false);
    return events;
}

ZEUIEvent* OWWidgetMenuToggleButton::ProcessInputSelectedFirst(const ZEUIInput& input)
{
    // A pointer that arrives with the mouse button already held is ignored, so a press begun
    // elsewhere cannot push this button.
    if (!mbEnabled || !IsOnDrawnPixel(input.mpoint) || IsHeld(input))
        return nullptr;
    SetToggleState(kFocusedOff);
    return Post(ZEUIMsg::Focused);
}

ZEUIEvent* OWWidgetMenuToggleButton::ProcessInputFocusedFirst(const ZEUIInput& input)
{
    if (IsOnDrawnPixel(input.mpoint)) {
        if (IsHeld(input)) {
            SetToggleState(kPushedOff);
            OWCaptureInput(input, this);
        }
        return nullptr;
    }
    // While the mouse button is held off the picture the state stays hovered, so dragging back on
    // pushes it again; a pass outside without the hold ends in idle.
    if (!IsHeld(input))
        SetToggleState(kIdleOff);
    if (IsClicked(input))
        OWReleaseInput(input);
    return nullptr;
}

ZEUIEvent* OWWidgetMenuToggleButton::ProcessInputPushedFirst(const ZEUIInput& input)
{
    if (IsOnDrawnPixel(input.mpoint)) {
        if (!IsClicked(input))
            return nullptr;
        SetToggleState(kIdleOn);
        OWReleaseInput(input);
        return Post(ZEUIMsg::Selected);
    }
    // Dragging off drops back to hovered without releasing the input; ProcessInputFocusedFirst
    // does that on a click reported outside.
    if (IsHeld(input))
        SetToggleState(kFocusedOff);
    return nullptr;
}

ZEUIEvent* OWWidgetMenuToggleButton::ProcessInputSelectedSecond(const ZEUIInput& input)
{
    if (!mbEnabled || !IsOnDrawnPixel(input.mpoint) || IsHeld(input))
        return nullptr;
    SetToggleState(kFocusedOn);
    return Post(ZEUIMsg::Focused);
}

ZEUIEvent* OWWidgetMenuToggleButton::ProcessInputFocusedSecond(const ZEUIInput& input)
{
    if (IsOnDrawnPixel(input.mpoint)) {
        if (IsHeld(input)) {
            SetToggleState(kPushedOn);
            OWCaptureInput(input, this);
        }
        return nullptr;
    }
    if (!IsHeld(input))
        SetToggleState(kIdleOn);
    if (IsClicked(input))
        OWReleaseInput(input);
    return nullptr;
}

ZEUIEvent* OWWidgetMenuToggleButton::ProcessInputPushedSecond(const ZEUIInput& input)
{
    if (!IsOnDrawnPixel(input.mpoint)) {
        if (IsHeld(input))
            SetToggleState(kFocusedOn);
        return nullptr;
    }
    if (!IsClicked(input))
        return nullptr;
    // A single click turns the button off; a double click alone leaves it on and reports
    // DoubleSelected behind Reselected.
    SetToggleState(input.mButtons.Has(ZEUIMouseButton::LeftClick) ? kIdleOff : kIdleOn);
    OWReleaseInput(input);
    ZEUIEvent* event = Post(ZEUIMsg::Reselected);
    if (input.mButtons.Has(ZEUIMouseButton::LeftDoubleClick)) {
        // The second event is a member because the chain returned here is read after this call
        // ends.
        mSecondEvent.Post(ZEUIMsg::DoubleSelected, this);
        event->mpNext = &mSecondEvent;
    }
    return event;
}

ZEResourceWidgetID OWWidgetMenuToggleButton::TransformStateIntoID()
{
    // Being group-selected outranks being group-focused, and either one hides the picture of the
    // button's own state.
    if (mbGroupSelected)
        return ZEResourceWidgetID::Pushed;
    if (mbGroupFocused)
        return ZEResourceWidgetID::Focused;
    return Toggle::TransformStateIntoID();
}

ZEUIEvent* OWWidgetMenuToggleButton::Activate()
{
    if (!mbEnabled)
        return nullptr;
    // Only idle and on turns off; from any other state, hovered or pushed included, the button
    // ends idle and on.
    if (mState == kIdleOn) {
        SetToggleState(kIdleOff);
        return Post(ZEUIMsg::Reselected);
    }
    SetToggleState(kIdleOn);
    return Post(ZEUIMsg::Selected);
}

ZEUIEvent* OWWidgetMenuToggleButton::SetGroupFocused(bool focused)
{
    mbGroupFocused = focused;
    if (!mbEnabled || !focused)
        return nullptr;
    return Post(ZEUIMsg::Reselected);
}

ZEUIEvent* OWWidgetMenuToggleButton::SetGroupSelected(bool selected)
{
    if (mbEnabled)
        mbGroupSelected = selected;
    return nullptr;
}

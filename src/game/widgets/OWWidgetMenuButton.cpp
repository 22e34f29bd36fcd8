/*
 * Runs two independent states for one button: mState follows the pointer in ProcessPointer, and
 * mGroupState follows the keyboard through the SetGroup calls. They meet only in
 * TransformStateIntoID, where the stronger one picks the picture. A click and Activate both end in
 * the same Selected event, so the owner need not know which was used.
 */
#include "game/widgets/OWWidgetMenuButton.h"

#include "game/widgets/OWWidgetCapture.h"

#include <algorithm>

namespace {

// A box of no size at the origin: the widget takes its picture's size.
const ZEGeoBoundingBox2D kSizedByPicture(ZEGeoPoint2D(0, 0));

}   // namespace

OWWidgetMenuButton::OWWidgetMenuButton() : OWWidgetNoisy(OWWidgetNoisyID::Button)
{
    mState = kIdle;
    AddNoise(ZEUIMsg::Focused, OWWidgetNoisyEvent::Focus);
    AddNoise(ZEUIMsg::Selected, OWWidgetNoisyEvent::Selection);
}

OWWidgetMenuButton::~OWWidgetMenuButton()
{
    ClearNoises();
}

bool OWWidgetMenuButton::Create(OWMenuScreen* screen, const std::wstring& text, int32_t resource)
{
    Create(text, kSizedByPicture, 0, resource);
    mRenderer.Initialize(screen);
    return true;
}

bool OWWidgetMenuButton::Create(const ZEGeoBoundingBox2D& box, int32_t resource)
{
    return Create(std::wstring(), box, 0, resource);
}

bool OWWidgetMenuButton::IsMouseInside(const ZEGeoPoint2D& point) const
{
    // The renderer is asked with a point relative to the box's corner, and only once the point is
    // known to lie in the box.
    return mboxWidget.IsBoxed(point) && mRenderer.IsRealPoint(point - mboxWidget.GetMin());
}

ZEUIEvent* OWWidgetMenuButton::ProcessPointer(const ZEUIInput& input)
{
    const bool on = IsMouseInside(input.mpoint);
    const bool held = input.mButtons.Has(ZEUIMouseButton::LeftDown);
    const bool click = input.mButtons.HasAny({ZEUIMouseButton::LeftClick, ZEUIMouseButton::LeftDoubleClick});
    switch (mState) {
    case kIdle:
        // A pointer dragged on with the button already down gives no focus, so a press begun
        // elsewhere cannot push this button.
        if (on && !held)
            mState = kFocused;
        return nullptr;
    case kFocused:
        if (!on) {
            mState = kIdle;
            return nullptr;
        }
        if (held) {
            mState = kPushed;
            // Without the capture, a release outside the button would not reach it and it would
            // stay pushed.
            OWCaptureInput(input, this);
            return nullptr;
        }
        return Post(ZEUIMsg::Focused);
    case kPushedAway:
        if (on) {
            mState = kPushed;
        } else if (input.mButtons.Has(ZEUIMouseButton::LeftClick)) {
            // Released off the button: the push is dropped without a Selected event.
            OWReleaseInput(input);
            mState = kIdle;
        }
        return nullptr;
    case kPushed:
        if (!on) {
            mState = kPushedAway;
            return nullptr;
        }
        if (!click)
            return nullptr;
        OWReleaseInput(input);
        mState = kFocused;
        return Post(ZEUIMsg::Selected);
    default: return nullptr;
    }
}

ZEUIEvent* OWWidgetMenuButton::ProcessInput(const ZEUIInput& input)
{
    ZEUIEvent* event = mbEnabled ? ProcessPointer(input) : nullptr;
    ProcessEvents2MakeNoise(event, mState, false);
    return event;
}

ZEResourceWidgetID OWWidgetMenuButton::TransformStateIntoID()
{
    if (!mbEnabled)
        return ZEResourceWidgetID::Disabled;
    // The maximum works because both enums share one scale. An idle mouse (0) with Return held (3)
    // gives the pushed picture; a push dragged away (2) beats a keyboard highlight (1).
    switch (std::max(mState, static_cast<ZEUIState>(mGroupState))) {
    case kIdle: return ZEResourceWidgetID::Idle;
    // Hiding the focus hides the mouse's highlight, never the keyboard's: the focus manager hides the
    // focus of every button of a group at once, and the button that the keyboard highlights would
    // otherwise look idle, leaving the keyboard player no sign of which button Return presses.
    case kFocused:
        return mbHideFocus && mGroupState != GroupState::Highlighted ? ZEResourceWidgetID::Idle
                                                                     : ZEResourceWidgetID::Focused;
    case kPushedAway: return ZEResourceWidgetID::Focused;
    default: return ZEResourceWidgetID::Pushed;
    }
}

ZEUIEvent* OWWidgetMenuButton::Activate()
{
    if (!mbEnabled)
        return nullptr;
    ZEUIEvent* event = Post(ZEUIMsg::Selected);
    ProcessEvents2MakeNoise(event, mState, false);
    return event;
}

ZEUIEvent* OWWidgetMenuButton::SetGroupFocused(bool focused)
{
    // Stored even when disabled, so the highlight shows if the button is enabled later; only the
    // event is withheld.
    mGroupState = focused ? GroupState::Highlighted : GroupState::None;
    if (!mbEnabled)
        return nullptr;
    ZEUIEvent* event = focused ? Post(ZEUIMsg::Focused) : nullptr;
    ProcessEvents2MakeNoise(event, static_cast<ZEUIState>(mGroupState), false);
    return event;
}

ZEUIEvent* OWWidgetMenuButton::SetGroupSelected(bool selected)
{
    // Letting go clears the highlight as well as the press; SetGroupFocused(true) must follow if
    // the button is to stay highlighted.
    mGroupState = selected ? GroupState::Pressed : GroupState::None;
    return nullptr;
}

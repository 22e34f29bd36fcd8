/*
 * Turns the rest of a linked ring off whenever one of its buttons turns on. A click in
 * ProcessInput and the keyboard's Activate both let the toggle button change its own state first,
 * then walk the ring from the next button, naming themselves as the one to spare.
 */
#include "game/widgets/OWWidgetMenuRadioButton.h"

#include "zelibng/ui/ZEUIInput.h"

void OWWidgetMenuRadioButton::TurnOff()
{
    switch (mState) {
    case kFocusedOn: SetToggleState(kFocusedOff); break;
    case kPushedOn: SetToggleState(kPushedOff); break;
    default: SetToggleState(kIdleOff); break;
    }
}

void OWWidgetMenuRadioButton::SetActive(OWWidgetMenuRadioButton* active)
{
    for (OWWidgetMenuRadioButton* button = this; button != nullptr && button != active;) {
        // A button on under the pointer is turned off too, so that a ring never has two on.
        if (button->mbSelected)
            button->TurnOff();
        button = button->mpNext;
        // Ends a walk whose active button is null or not in the ring, which would otherwise circle
        // for ever.
        if (button == this)
            break;
    }
}

ZEUIEvent* OWWidgetMenuRadioButton::ProcessInput(const ZEUIInput& input)
{
    ZEUIEvent* events = OWWidgetMenuToggleButton::ProcessInput(input);
    if (mState != kIdleOn || mpNext == nullptr)
        return events;
    for (const ZEUIEvent* event = events; event != nullptr; event = event->mpNext) {
        if (event->mKind == ZEUIMsg::Selected) {
            mpNext->SetActive(this);
            break;
        }
    }
    return events;
}

// A radio button that is on stays on when clicked again.
ZEUIEvent* OWWidgetMenuRadioButton::ProcessInputPushedSecond(const ZEUIInput& input)
{
    ZEUIEvent* events = OWWidgetMenuToggleButton::ProcessInputPushedSecond(input);
    // The toggle button's pass turns off on a single click, so the state is put back here while
    // the Reselected event still goes out.
    if (mState == kIdleOff)
        SetToggleState(kIdleOn);
    return events;
}

ZEUIEvent* OWWidgetMenuRadioButton::Activate()
{
    // Only an idle button that is off gets past here, so the base never takes its turning-off
    // branch.
    if (!mbEnabled || mState != kIdleOff)
        return nullptr;
    ZEUIEvent* event = OWWidgetMenuToggleButton::Activate();
    if (mpNext != nullptr)
        mpNext->SetActive(this);
    return event;
}

/*
 * Maps three event kinds to two menu sounds, then lets each input pass of the slider base sound
 * its events before returning them.
 */
#include "game/widgets/OWWidgetMenuSlider.h"

OWWidgetMenuSlider::OWWidgetMenuSlider() : OWWidgetNoisy(OWWidgetNoisyID::Slider)
{
    AddNoise(ZEUIMsg::Focused, OWWidgetNoisyEvent::Focus);
    AddNoise(ZEUIMsg::NotchChanged, OWWidgetNoisyEvent::Focus);
    AddNoise(ZEUIMsg::Selected, OWWidgetNoisyEvent::Selection);
}

OWWidgetMenuSlider::~OWWidgetMenuSlider()
{
    ClearNoises();
}

ZEUIEvent* OWWidgetMenuSlider::ProcessInput(const ZEUIInput& input)
{
    ZEUIEvent* event = ZEWidgetPseudoSlider::ProcessInput(input);
    // The state is read after the pass, so it is the one just reached.
    ProcessEvents2MakeNoise(event, mState, false);
    return event;
}

// A plain button that plays the menu sounds of the buttons: one when the pointer arrives or the button
// is pushed, one when it is clicked.
#pragma once

#include "game/widgets/OWWidgetNoisy.h"
#include "zelibng/ui/ZEWidgetButton.h"

template <class R> class OWWidgetNoisyButton : public ZEWidgetButton<R>, public OWWidgetNoisy
{
public:
    OWWidgetNoisyButton() : OWWidgetNoisy(OWWidgetNoisyID::Button)
    {
        AddNoise(ZEUIMsg::Focused, OWWidgetNoisyEvent::Focus);
        AddNoise(ZEUIMsg::Selected, OWWidgetNoisyEvent::Selection);
    }

    ~OWWidgetNoisyButton() override { ClearNoises(); }

    ZEUIEvent* ProcessInput(const ZEUIInput& input) override
    {
        ZEUIEvent* events = ZEWidgetButton<R>::ProcessInput(input);
        ProcessEvents2MakeNoise(events, this->mState, false);
        return events;
    }
};

// The slider of the menus (the volumes of the sound options): a row of notches of which one is lit, the
// value being its index, with the menu sounds of the sliders: one on arriving, one when a drag starts
// moving, one on the release that lights a notch.
#pragma once

#include "game/widgets/OWWidgetNoisy.h"
#include "game/widgets/OWWidgetRadioButtonEx.h"
#include "zelibng/ui/ZEUIRendererShadow.h"
#include "zelibng/ui/ZEWidgetPseudoSlider.h"

class OWWidgetMenuSlider : public ZEWidgetPseudoSlider<OWWidgetRadioButtonEx<ZEUIRendererShadow>>,
                           public OWWidgetNoisy
{
public:
    using Notch = OWWidgetRadioButtonEx<ZEUIRendererShadow>;
    // What GetPosition answers, as a signed number, when no notch is lit.
    static constexpr int32_t kNoNotch = -1;

    OWWidgetMenuSlider();
    ~OWWidgetMenuSlider() override;

    ZEUIEvent* ProcessInput(const ZEUIInput& input) override;
};

// Draws a portrait's face and cross-fades to the new picture when the face changes: over four renders of
// the same frame parity the new picture comes in at 0, 25, 50 and 75 percent over the old one, and the
// fifth shows it alone. It draws straight onto the screen.
#pragma once

#include "zelibng/ui/ZEUIRenderer.h"

#include <array>

class OWUIRendererPortrait : public ZEUIRenderer
{
public:
    static constexpr float kFadeStep = 0.25f;

    int Render(ZEResourceWidgetID state);
    // Draws one picture of the resource at an opacity from 0 to 1; false when it is missing.
    bool BlitPicture(ZEResourceWidgetID picture, float opacity);

private:
    std::array<ZEResourceWidgetID, 2> mShown{ZEResourceWidgetID::Disabled, ZEResourceWidgetID::Disabled};
    std::array<ZEResourceWidgetID, 2> mPrevious{ZEResourceWidgetID::Disabled, ZEResourceWidgetID::Disabled};
    std::array<float, 2> mfProgress{0, 0};
};

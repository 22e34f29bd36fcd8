// Draws a widget's picture with a shadow: pixels of the shadow colour darken what lies beneath instead of
// covering it. Because such a picture cannot be drawn over itself, a changed picture always asks for its
// background to be restored first.
#pragma once

#include "zelibng/ui/ZEUIRenderer.h"

class ZEUIRendererShadow : public ZEUIRenderer
{
public:
    // Pure blue in both the 15-bit and the 16-bit screen formats.
    static constexpr uint16_t kDefaultShadowColor = 31;
    static constexpr uint16_t kDefaultShadowPercent = 50;

    int Render(ZEResourceWidgetID state);
    uint32_t GetWillBeRendered(ZEResourceWidgetID state) const;

    uint16_t GetShadowColor() const { return muwShadowColor; }
    uint16_t GetShadowPercent() const { return muwShadowPercent; }

protected:
    uint16_t muwShadowColor = kDefaultShadowColor;
    uint16_t muwShadowPercent = kDefaultShadowPercent;
};

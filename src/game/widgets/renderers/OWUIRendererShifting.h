// Draws a widget's picture with its shadow, moved right of the renderer's box by a number of pixels,
// so that a button can slide into place while its box stays put.
#pragma once

#include "zelibng/ui/ZEUIRendererShadow.h"

class OWUIRendererShifting : public ZEUIRendererShadow
{
public:
    int Render(ZEResourceWidgetID state);

    uint16_t muwShift = 0;   // pixels to the right
};

// Draws a widget as the plain picture of its state, the picture's transparent colour left out.
#pragma once

#include "zelibng/ui/ZEUIRenderer.h"

class ZEUIRendererBitmap : public ZEUIRenderer
{
public:
    int Render(ZEResourceWidgetID state);
};

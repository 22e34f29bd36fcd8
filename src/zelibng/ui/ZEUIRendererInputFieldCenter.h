// An input-field renderer that centres the whole line in the text box instead of scrolling it.
#pragma once

#include "zelibng/ui/ZEUIRendererInputField.h"

class ZEUIRendererInputFieldCenter : public ZEUIRendererInputField
{
public:
    int Render(ZEResourceWidgetID state);
};

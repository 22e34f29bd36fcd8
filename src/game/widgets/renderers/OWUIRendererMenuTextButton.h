// Draws a menu button: its state picture with the shadow, and its text centred on it in the menu
// screen's button fonts, the disabled font for the disabled picture.
#pragma once

#include "zelibng/ui/ZEUIRendererShadow.h"

class OWMenuScreen;
class ZEFont;

class OWUIRendererMenuTextButton : public ZEUIRendererShadow
{
public:
    // Takes the fonts "MenuButtonEnabled" and "MenuButtonDisabled" of the screen; null changes nothing.
    void Initialize(OWMenuScreen* screen);

    int Render(ZEResourceWidgetID state);

    ZEFont* mpEnabledFont = nullptr;    // the screen's
    ZEFont* mpDisabledFont = nullptr;   // the screen's
};

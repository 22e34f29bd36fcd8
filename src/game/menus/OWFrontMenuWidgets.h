// What the front menus make the same way: text labels in one font for all their states, and the keys
// that answer a window, Return or keypad Enter for its OK button and Escape for its Cancel.
#pragma once

#include "game/menus/OWFocusManager.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/ui/ZEUIRendererText.h"
#include "zelibng/ui/ZEWidgetLabel.h"

#include <SDL/SDL_keysym.h>

#include <string>

class OWWidgetGroupable;
class ZEFont;

using OWMenuLabel = ZEWidgetLabel<ZEUIRendererText>;

// A label without a picture; a missing font only leaves its text undrawn.
inline void OWCreateMenuLabel(OWMenuLabel& label, const std::wstring& text, const ZEGeoBoundingBox2D& box,
                              ZEFont* font)
{
    constexpr int kNoPicture = -1;
    label.Create(text, box, 0, kNoPicture);
    label.GetRenderer().SetFont(font, font, font, font);
}

// Either button may be null.
inline void OWAddAnswerKeys(OWFocusManager& focusManager, OWWidgetGroupable* ok, OWWidgetGroupable* cancel)
{
    if (ok != nullptr) {
        focusManager.AddShortcut(ok, SDLK_RETURN);
        focusManager.AddShortcut(ok, SDLK_KP_ENTER);
    }
    if (cancel != nullptr)
        focusManager.AddShortcut(cancel, SDLK_ESCAPE);
}

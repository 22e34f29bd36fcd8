#include "game/menus/OWMenuWindowFocus.h"

#include "game/menus/OWMenuScreen.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/ui/ZEUIInput.h"
#include "zelibng/ui/ZEUIKeyboard.h"

#include <SDL/SDL.h>

namespace {

constexpr uint16_t kAltKey = SDLK_LALT;
constexpr uint16_t kFullScreenKey = SDLK_RETURN;
constexpr uint16_t kGrabKey = SDLK_g;

// The combination acts once, on the pass in which its second key goes down.
bool IsCombinationPressed(const ZEUIKeyboard& keyboard, uint16_t key)
{
    return keyboard.GetStateOfKey(kAltKey) == ZEKeyState::Pressed &&
           keyboard.GetStateOfKey(key) == ZEKeyState::Pressed && keyboard.HasKeyChanged(key);
}

}   // namespace

OWMenuWindowFocus::OWMenuWindowFocus(OWMenuWindow* parent, OWMenuScreen* screen, int backgroundResource,
                                     OWFocusManager::GroupOrientation orientation, bool capture)
    : OWMenuWindow(parent, screen, backgroundResource, capture), mFocusManager(orientation)
{}

OWMenuWindowFocus::OWMenuWindowFocus(OWMenuWindow* parent, OWMenuScreen* screen,
                                     OWFocusManager::GroupOrientation orientation, bool capture)
    : OWMenuWindow(parent, screen, capture), mFocusManager(orientation)
{}

ZEUIEvent* OWMenuWindowFocus::ProcessInput(const ZEUIInput& input)
{
    if (!IsEnabled() || !mbInputActive)
        return nullptr;
    if (input.mpKeyboard != nullptr) {
        if (IsCombinationPressed(*input.mpKeyboard, kFullScreenKey)) {
            mpDrawManager->toggleFullscreen();
            mpMenuScreen->Restore();
        }
        if (IsCombinationPressed(*input.mpKeyboard, kGrabKey))
            mpDrawManager->toggleInputGrab();
    }
    ZEUIEvent* events = OWMenuWindow::ProcessInput(input);
    return mFocusManager.ProcessInput(events, input, &mpMenuScreen->GetUI());
}

void OWMenuWindowFocus::Restore()
{
    mFocusManager.ResetFocusedWidgets();
    OWMenuWindow::Restore();
}

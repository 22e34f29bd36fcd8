/*
 * Handles a menu window's input pass and builds the row of answer buttons a dialog ends with.
 * ProcessInput first looks for the two Alt combinations, then lets the base window turn the input
 * into events and hands those to the focus manager, whose result goes back to the caller.
 * CreateAnswerRow registers its buttons with both the window and the focus manager.
 */
#include "game/menus/OWMenuWindowFocus.h"

#include "game/core/Toolbox.h"
#include "game/menus/OWFrontMenuIds.h"
#include "game/menus/OWFrontMenuWidgets.h"
#include "game/menus/OWMenuScreen.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/input/ZEThreadedInput.h"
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
    // HasKeyChanged is asked about the second key only: holding Alt and Return toggles once, and
    // adding Alt while Return is already down does nothing.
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
        if (IsCombinationPressed(*input.mpKeyboard, kGrabKey)) {
            mpDrawManager->toggleInputGrab();
            // Let go, the cursor follows the system pointer again: the pointer comes to where the
            // cursor stands, or the cursor would jump to wherever the pointer was when the grab began.
            ZEThreadedInput::PlaceSystemPointer();
        }
    }
    ZEUIEvent* events = OWMenuWindow::ProcessInput(input);
    return mFocusManager.ProcessInput(events, input, &mpMenuScreen->GetUI());
}

void OWMenuWindowFocus::Restore()
{
    // Focus is cleared before the base restores, so nothing comes back with its highlight still
    // on.
    mFocusManager.ResetFocusedWidgets();
    OWMenuWindow::Restore();
}

void OWMenuWindowFocus::CreateAnswerRow(std::initializer_list<AnswerButton> buttons, unsigned gap)
{
    // An empty list has no first or last button to take the answer keys below.
    if (buttons.size() == 0)
        return;
    ZEList<ZEWidget*> row;
    for (const AnswerButton& answer : buttons)
        answer.button.Create(mpMenuScreen, Toolbox::GetMenuText(answer.text),
                             OWFrontMenuPicture::kTextButton);
    for (const AnswerButton& answer : buttons) {
        AddWidget(&answer.button);
        row.InsertLast(&answer.button);
    }
    for (const AnswerButton& answer : buttons)
        mFocusManager.AddGroupable(&answer.button, true);
    // These are the addresses of the caller's buttons, not of the list's short-lived entries, so
    // the buttons must outlive the call. In a row of one, begin and end - 1 name the same button,
    // which then gets both roles.
    OWAddAnswerKeys(mFocusManager, &buttons.begin()->button, &(buttons.end() - 1)->button);
    AlignBottomRight(row, gap);
}

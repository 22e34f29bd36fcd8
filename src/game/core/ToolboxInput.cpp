/*
 * Pumps the system messages and blocks until a key or button is down. The waits share WaitFor,
 * which empties the input queue, tests the state last read and pumps once before looking again.
 * While active is zero the pump sleeps on SDL events instead of polling.
 */
#include "game/core/Toolbox.h"

#include "zelibng/input/ZEInputKeyboardState.h"
#include "zelibng/input/ZEInputMouseState.h"
#include "zelibng/input/ZEThreadedInput.h"

#include <SDL/SDL.h>

#include <cstdlib>

std::uint8_t active = 1;

namespace {

constexpr int kQuitStatus = 0;
constexpr std::uint16_t kFirstKey = 1;
constexpr std::uint16_t kLastKey = 254;

void Pump()
{
    if (active != 0)
        Toolbox::ProcessMessage();
    else
        Toolbox::WaitAndProcessMessage();
}

template <class Pressed> bool WaitFor(Pressed pressed)
{
    ZEInputMouseState mouse;
    ZEInputKeyboardState keyboard;
    for (;;) {
        while (ZEThreadedInput::PopInput(mouse, keyboard)) {
        }
        if (pressed(mouse, keyboard))
            return true;
        Pump();
    }
}

}   // namespace

bool Toolbox::ProcessMessage()
{
    // The end of the message loop ends the process here, so callers never see false.
    if (!ZEThreadedInput::MainIteration())
        std::exit(kQuitStatus);
    return true;
}

bool Toolbox::WaitAndProcessMessage()
{
    // A visible window only sets active again; the next turn of the wait goes through
    // ProcessMessage.
    if ((SDL_GetAppState() & SDL_APPACTIVE) != 0) {
        active = 1;
        return true;
    }
    // Given null, SDL leaves the event in its queue, so ProcessMessage still finds it.
    SDL_WaitEvent(nullptr);
    return ProcessMessage();
}

bool Toolbox::WaitForKey(std::uint16_t key, std::uint32_t /*surface*/)
{
    return WaitFor([key](const ZEInputMouseState&, const ZEInputKeyboardState& keyboard) {
        return keyboard.IsDown(key);
    });
}

bool Toolbox::WaitForAnyKey(std::uint32_t /*surface*/)
{
    return WaitFor([](const ZEInputMouseState& mouse, const ZEInputKeyboardState& keyboard) {
        for (std::uint16_t key = kFirstKey; key <= kLastKey; ++key)
            if (keyboard.IsDown(key))
                return true;
        return mouse.mbLeft || mouse.mbRight || mouse.mbMiddle;
    });
}

bool Toolbox::DoesWeSwitchToDesktop(const ZEInputKeyboardState& /*keyboard*/)
{
    return false;
}

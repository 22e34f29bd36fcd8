// One queued input: an SDL keyboard or mouse event, copied whole as SDL delivered it or as the
// synthetic-input operations built it.
#pragma once

#include <SDL.h>

struct ZEThreadedInputElement
{
    bool mbKeyboard = false;
    SDL_Event mEvent{};
};

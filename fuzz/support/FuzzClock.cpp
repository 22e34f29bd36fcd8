// The clock of the film target, linked in place of the media layer's: a pause moves it on at once, so
// that a film plays as fast as it decodes rather than at its own pace.
#include <SDL.h>

#include <cstdint>

namespace {

uint32_t gTicks = 0;

}   // namespace

extern "C" Uint32 __wrap_SDL_GetTicks()
{
    return gTicks;
}

extern "C" void __wrap_SDL_Delay(Uint32 milliseconds)
{
    gTicks += milliseconds;
}

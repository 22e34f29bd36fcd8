// The loading screen of the whole-game targets, linked in place of the game's redraw: the sand is drawn
// once, when the level has loaded, rather than after every step of the loading. Every step still moves
// the screen on and the screen's pictures are still read; only the redraws between, a full screen of
// pixels each and most of the time of an input, are left out.
#include "game/hud/OWLoadingScreen.h"

extern "C" bool __real__ZN15OWLoadingScreen7RefreshEv(OWLoadingScreen* screen);

extern "C" bool __wrap__ZN15OWLoadingScreen7RefreshEv(OWLoadingScreen* screen)
{
    if (screen->mfProgress < screen->mfTotal)
        return true;
    return __real__ZN15OWLoadingScreen7RefreshEv(screen);
}

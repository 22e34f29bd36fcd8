// How a player brings a place of the map into sight before he clicks on it: the arrow keys that scroll
// the view toward it until it lies well inside, above the interface bar.
#pragma once

#include "game/level/OWEngine.h"

#include <SDL.h>

#include <vector>

// How far inside the view a place must lie before the player clicks on it.
inline constexpr float kViewMargin = 120.0f;

// The arrow keys to hold for the map point to come into sight; none when it is in sight already.
inline std::vector<SDLKey> KeysTowards(const OWEngine& engine, const ZEGeoPoint2D& map)
{
    ZEGeoPoint2D screen;
    engine.MapToScreen(map, screen);
    const ZEGeoVector2D view = engine.mViewSize;
    std::vector<SDLKey> keys;
    if (screen.x < kViewMargin)
        keys.push_back(SDLK_LEFT);
    if (screen.x > view.x - kViewMargin)
        keys.push_back(SDLK_RIGHT);
    if (screen.y < kViewMargin)
        keys.push_back(SDLK_UP);
    if (screen.y > view.y - OWEngine::kInterfaceBarHeight - kViewMargin)
        keys.push_back(SDLK_DOWN);
    return keys;
}

// How a player brings a place of the map into sight before he clicks on it: the arrow keys that scroll
// the view toward it until it lies well inside, above the interface bar, and, for a player who plays
// along the game's own frames, where the place shows once the view has come to rest.
#pragma once

#include "game/level/OWEngine.h"

#include <SDL.h>

#include <chrono>
#include <thread>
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

// Where a point of the running mission's map shows on the screen; the origin when no mission runs.
inline ZEGeoPoint2D OnScreen(const ZEGeoPoint2D& map)
{
    ZEGeoPoint2D screen;
    if (const OWEngine* engine = OWEngine::mpEngine)
        engine->MapToScreen(map, screen);
    return screen;
}

// Where the point shows once the view stands. The view glides on a little after the arrow keys are
// released, by as much as a hundred pixels: a click aimed before it stops lands beside the point, and by
// how far depends on how the player's thread and the frames meet.
inline ZEGeoPoint2D OnScreenOnceTheViewStands(const ZEGeoPoint2D& map)
{
    using namespace std::chrono_literals;
    ZEGeoPoint2D screen = OnScreen(map);
    for (int settle = 0; settle < 50; ++settle) {
        std::this_thread::sleep_for(100ms);
        const ZEGeoPoint2D now = OnScreen(map);
        if (now.IsNear(screen, 0.5f))
            break;
        screen = now;
    }
    return screen;
}

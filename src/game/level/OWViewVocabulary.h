// The words of the game view: how much of the view the next frame rebuilds, and the four ways to scroll.
#pragma once

#include <cstdint>

// Within one frame the largest operation asked for wins: a full redraw over a zoom, a zoom over a
// scroll, a scroll over a refresh.
enum class OWviewOperation : uint8_t
{
    None = 0,
    Refresh = 1,         // the view surface is copied and the elements drawn over it
    Scroll = 2,          // the view surface is shifted and the uncovered strips fetched
    ZoomStart = 3,       // the accepted zoom prepares its animation
    ZoomAnimation = 4,   // the next step of the animation
    FullRedraw = 5,      // the whole view surface is rebuilt from the background
};

// Indexes the engine's four scroll requests.
enum class OWscrollDirection : uint16_t
{
    Up = 0,
    Left = 1,
    Right = 2,
    Down = 3,
};

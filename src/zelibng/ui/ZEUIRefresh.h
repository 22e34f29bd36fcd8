// The record in which a widget tells, before each drawn frame, what must be redrawn. Every widget embeds
// one; frame windows chain them through mpNext and the UI root acts on each code in chain order.
#pragma once

#include "zelibng/geometry/ZEGeoBoundingBox2D.h"

#include <cstdint>

class ZEWidget;

enum class ZEUIRefreshCode : std::uint32_t
{
    Nothing = 0,
    Draw = 1,                // draw the widget over what the screen shows
    RestoreBackground = 2,   // put the background back under the box, draw nothing
    RestoreAndDraw = 3,      // put the background back, then draw the widget
};

struct ZEUIRefresh
{
    ZEUIRefreshCode mCode = ZEUIRefreshCode::Nothing;
    ZEGeoBoundingBox2D mbox;
    ZEWidget* mpWidget = nullptr;
    ZEUIRefresh* mpNext = nullptr;
};

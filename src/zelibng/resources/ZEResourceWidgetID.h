// The number that picks one picture of a widget resource. The resource manager takes it as a slot
// index and gives it no other meaning.

#pragma once

#include <cstdint>

enum class ZEResourceWidgetID : int32_t
{
    Disabled = 0,
    Idle = 1,
    Focused = 2,
    Pushed = 3,   // also selected
    SelectedFocused = 4,
    Caret = 5,    // the fifth picture of an input field
    None = 255,   // draw nothing; never asked of the resource manager
};

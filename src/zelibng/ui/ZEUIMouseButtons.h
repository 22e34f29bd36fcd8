// The button bits of one input pass, as the UI mouse reports them to widgets.
#pragma once

#include "zelibng/base/ZEFlags.h"

#include <cstdint>

enum class ZEUIMouseButton : std::uint16_t
{
    LeftClick = 0x001,   // the left button was released in this pass
    RightClick = 0x002,
    MiddleClick = 0x004,
    LeftDoubleClick = 0x008,   // released again within the double-click window
    RightDoubleClick = 0x010,
    MiddleDoubleClick = 0x020,
    LeftDown = 0x040,        // every pass while held
    RightDown = 0x080,       // every pass while held
    MiddlePressed = 0x100,   // only the pass of the press
};

using ZEUIMouseButtons = ZEFlags<ZEUIMouseButton>;

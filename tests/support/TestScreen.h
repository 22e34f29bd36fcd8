// The one draw manager of a test program, with a 640 by 480 screen on SDL's dummy driver, made on
// first use and kept to the end of the program, as the game keeps its own.

#pragma once

#include "zelibng/graphics/ZEDrawManager.h"

#include <memory>

inline ZEDrawManager& TestScreen()
{
    static std::unique_ptr<ZEDrawManager> manager = [] {
        auto made = std::make_unique<ZEDrawManager>(false, false);
        made->OpenScreen(640, 480, 1);
        return made;
    }();
    return *manager;
}

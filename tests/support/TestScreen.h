// The draw manager of a test program, with a 640 by 480 screen on SDL's dummy driver, made on first use
// and kept to the end of the program, as the game keeps its own. A test suite that makes and drops a
// draw manager of its own takes the video system with it, so a new one is made after it.

#pragma once

#include "zelibng/graphics/ZEDrawManager.h"

#include <memory>

inline ZEDrawManager& TestScreen()
{
    static std::unique_ptr<ZEDrawManager> manager;
    if (!manager || ZEDrawManager::mpDrawManager != manager.get()) {
        manager.reset();
        manager = std::make_unique<ZEDrawManager>(false, false);
        manager->OpenScreen(640, 480, 1);
    }
    return *manager;
}

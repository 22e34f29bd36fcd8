// The draw manager of a test program, with a 640 by 480 screen on SDL's dummy driver, made on first use
// and never destroyed, as the game keeps its own: objects that outlive the tests (the item prototypes,
// or everything when a fatal error ends a death test) may still give their surfaces back at exit. A test
// suite that makes and drops a draw manager of its own takes the video system with it, so a new one is
// made after it.

#pragma once

#include "zelibng/graphics/ZEDrawManager.h"

inline ZEDrawManager& TestScreen()
{
    static ZEDrawManager* manager = nullptr;
    if (manager == nullptr || ZEDrawManager::mpDrawManager != manager) {
        delete manager;
        manager = new ZEDrawManager(false, false);
        manager->OpenScreen(640, 480, 1);
    }
    return *manager;
}

// Input that a player gives a modal loop (a menu, a popup, a dialogue) while the test's own thread sits
// in it: real SDL events played by a second thread at the times a script gives.
#pragma once

#include "support/ZEEventDriver.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <SDL/SDL.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// Whether a modal loop (a menu, a popup) reads input through the game's own pump: probes, events of no
// meaning that the pump drops, pushed one at a time into SDL's queue until the pump has taken a few in
// a row while the count of frames of play stood still. A frame of play pumps too, and a menu being
// built drops what came before it, so only then does input reach the loop. False when stop answers
// true first, or when the loop has not shown itself within the patience.
bool ModalLoopReads(ZEEventDriver& driver, const std::function<std::uint32_t()>& frames,
                    const std::function<bool()>& stop, std::uint32_t patienceMs);

// Input to come: steps played one after another, each after its delay, on a thread of its own, from
// the moment a menu's loop reads its input. The destructor waits for the last step; steps that no
// menu came for by then are dropped.
class MenuInput
{
public:
    explicit MenuInput(ZEEventDriver& driver) : mDriver(driver) {}
    ~MenuInput();
    MenuInput(const MenuInput&) = delete;
    MenuInput& operator=(const MenuInput&) = delete;

    // Taps of one key in a row come far enough apart not to count as double presses.
    MenuInput& Tap(SDLKey key, Uint16 unicode = 0);
    // Taps the key again and again, as far apart, until the input goes out of scope: for the pages
    // that a mission opens with, which come only once it has loaded, however long that takes. Taps
    // made while it loads are forgotten, as the player's are.
    MenuInput& TapUntilDone(SDLKey key, Uint16 unicode = 0);
    MenuInput& Type(const std::wstring& text);
    MenuInput& ClickAt(const ZEGeoPoint2D& point);
    MenuInput& MoveTo(const ZEGeoPoint2D& point);
    // Something the test does at that moment on the input's thread, such as taking a picture of the
    // screen while the menu shows.
    MenuInput& Then(std::function<void()> action);
    // Starts playing; the steps given after this are not played.
    void Play();

private:
    // Until a modal loop reads input through the game's pump; false when the input went out of scope
    // first.
    bool WaitForMenu();

    struct Step
    {
        std::uint32_t mulDelay;
        std::function<void(ZEEventDriver&)> mAction;
    };

    ZEEventDriver& mDriver;
    std::vector<Step> mSteps;
    ZEGeoPoint2D mptCursor;   // where the cursor will be when the steps so far have been played
    SDLKey mLastKey = SDLK_UNKNOWN;
    std::atomic<bool> mbDone{false};   // set by the destructor, ends a step that repeats
    std::thread mThread;
};

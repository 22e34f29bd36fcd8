#include "FuzzGame.h"

#include <chrono>
#include <iterator>
#include <thread>

namespace {

// A page's loop pumps SDL's queue through the game's own pump; frames of play pump through the
// scenario's driver. The game has stood this long without a frame when the player presses a key.
constexpr std::chrono::milliseconds kLook{30};
constexpr int kLooksBeforeAnswer = 2;
// Long enough for a page's loop to see the key down and then up in passes of their own.
constexpr std::chrono::milliseconds kKeyHeld{40};
constexpr std::chrono::milliseconds kAfterKey{60};
// The answers a player gives, taken in turn from the first after every frame of play: both keys of a
// page's OK (a page answers a double press as a press), then Escape, which stops a page that OK only
// moves on, as a dialogue of an id the level lacks, whose every sentence Return skips to the next. A
// question whose OK the first key answers never sees Escape.
constexpr SDLKey kAnswerKeys[] = {SDLK_RETURN, SDLK_KP_ENTER, SDLK_ESCAPE};

}   // namespace

FuzzGame& FuzzGame::Instance()
{
    static FuzzGame* game = [] {
        SetUpTestSuite();
        // The fuzzer ends the process when its time is up, with the services still running.
        ExpectTheGameToEndTheProcess();
        auto* made = new FuzzGame;
        std::thread([made] { made->Answer(); }).detach();
        return made;
    }();
    return *game;
}

void FuzzGame::PlayInput(const std::function<void()>& reading)
{
    mbAnswering = true;
    reading();
    Stop();
    mbAnswering = false;
}

// A damaged file may end the mission as it starts, and its debriefing, as the texts that a mission opens
// with, waits for the player: while an input plays and no frame has run for a while, the answer key is
// pressed, as a player reads each page to its end, and stops one that would go on. Keys pressed while
// the mission loads wait for its first frame, which forgets them.
void FuzzGame::Answer()
{
    std::uint32_t last = Input().GetPumpCount();
    int still = 0;
    size_t next = 0;
    for (;;) {
        std::this_thread::sleep_for(kLook);
        const std::uint32_t now = Input().GetPumpCount();
        still = mbAnswering && now == last ? still + 1 : 0;
        if (now != last)
            next = 0;
        last = now;
        if (still < kLooksBeforeAnswer)
            continue;
        const SDLKey key = kAnswerKeys[next];
        next = (next + 1) % std::size(kAnswerKeys);
        Input().KeyDown(key);
        std::this_thread::sleep_for(kKeyHeld);
        Input().KeyUp(key);
        std::this_thread::sleep_for(kAfterKey);
        still = 0;
    }
}

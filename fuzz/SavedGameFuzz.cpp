// A saved game, loaded with the quick load key into the running mission it was saved in, and played for
// a few frames. The seed is the mission's quick save, as the game writes it a moment after the start.
#include "FuzzGame.h"
#include "FuzzInput.h"

#include "game/campaign/OWSaveGameManager.h"

#include <chrono>

using namespace std::chrono_literals;

namespace {

constexpr const char* kMission = "Rescue";

}   // namespace

FuzzTarget MakeFuzzTarget()
{
    FuzzGame& game = FuzzGame::Instance();
    game.mbWithoutScript = true;
    game.Play(kMission);
    game.Run(200ms);
    game.Tap(SDLK_F5);
    game.RunUntil([] { return !FuzzGame::SavePath(OWSaveGameManager::sSaveGameFileQuick).empty(); }, 2s);
    game.Stop();
    // Every input is loaded into the mission as it starts, and the quick save's entry stays.
    game.mbKeepSaves = true;
    return {{FuzzGame::SavePath(OWSaveGameManager::sSaveGameFileQuick)}, [] {
                FuzzGame& played = FuzzGame::Instance();
                played.PlayInput([&played] {
                    if (played.Play(kMission) == 0) {
                        played.Tap(SDLK_F8);
                        played.Run(400ms);
                    }
                });
            }};
}

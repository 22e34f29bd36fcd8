/*
 * Builds a target over one mission file whose reading plays the mission in the single shared game
 * object, running it 400 ms further only when Play returns 0.
 */
#include "FuzzMission.h"

#include "FuzzGame.h"

#include <chrono>

using namespace std::chrono_literals;

namespace {

constexpr const char* kMission = "Rescue";

}   // namespace

FuzzTarget MakeMissionTarget(const std::string& file, bool withScript)
{
    FuzzGame::Instance().mbWithoutScript = !withScript;
    return {{file}, [] {
                FuzzGame& game = FuzzGame::Instance();
                game.PlayInput([&game] {
                    if (game.Play(kMission) == 0)
                        game.Run(400ms);
                });
            }};
}

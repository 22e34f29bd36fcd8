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
    return {{file}, [withScript] {
                FuzzGame& game = FuzzGame::Instance();
                if ((withScript ? game.PlayReadThrough(kMission) : game.Play(kMission)) == 0)
                    game.Run(400ms);
                game.Stop();
            }};
}

// A sample mission loaded, saved and restored in the real game at 1024 x 768. The load is the whole
// start of the mission, the game object built, its level, actors and script read, the loading screen
// drawn at each step and the first frame played; the mission's script does not run, so that its opening
// dialogue, which waits for the player, stays out of the time. The save is the player's quick save: the
// thumbnail taken, the game written and the profiles stored; the restore reads that save back into the
// running level.

#include "GameBench.h"

#include "game/campaign/OWSaveGame.h"
#include "game/campaign/OWSaveGameManager.h"
#include "game/level/OWEngine.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"

#include <benchmark/benchmark.h>

namespace {

constexpr uint16_t kScreenWidth = 1024;
constexpr uint16_t kScreenHeight = 768;
constexpr const char* kMission = "Rescue";
constexpr const char* kSaveFile = "BenchSave";

OWSaveGame* BenchSave()
{
    OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile();
    if (profile == nullptr)
        return nullptr;
    OWSaveGameManager& saves = profile->GetSaveGames();
    if (OWSaveGame* save = saves.GetSaveGame(std::string(kSaveFile)))
        return save;
    return saves.CreateSaveGame(L"Bench", kSaveFile);
}

bool Save(BenchGame& game, OWSaveGame& save)
{
    game.Engine().PerformSnapshot();
    // As in the quick save, the profiles are stored once, with the save's "Continue" copy.
    return game.Game().SerializeGame(game.Game().mpMissionProfile->id, &save, true);
}

void BM_LevelLoad(benchmark::State& state)
{
    BenchGame game(kScreenWidth, kScreenHeight);
    for (auto _ : state) {
        state.PauseTiming();
        game.End();
        state.ResumeTiming();
        if (game.Start(kMission) != 0) {
            state.SkipWithError("the mission did not start");
            break;
        }
    }
    game.End();
}

void BM_LevelSave(benchmark::State& state)
{
    BenchGame game(kScreenWidth, kScreenHeight);
    if (game.Start(kMission) != 0) {
        state.SkipWithError("the mission did not start");
        return;
    }
    OWSaveGame* save = BenchSave();
    if (save == nullptr) {
        state.SkipWithError("no player to save for");
        return;
    }
    for (auto _ : state)
        if (!Save(game, *save)) {
            state.SkipWithError("the save failed");
            break;
        }
    game.End();
}

void BM_LevelRestore(benchmark::State& state)
{
    BenchGame game(kScreenWidth, kScreenHeight);
    if (game.Start(kMission) != 0) {
        state.SkipWithError("the mission did not start");
        return;
    }
    OWSaveGame* save = BenchSave();
    if (save == nullptr || !Save(game, *save)) {
        state.SkipWithError("the save failed");
        return;
    }
    const uint32_t mission = game.Game().mpMissionProfile->id;
    for (auto _ : state)
        if (!game.Game().SerializeGame(mission, save, false)) {
            state.SkipWithError("the restore failed");
            break;
        }
    game.End();
}

}   // namespace

BENCHMARK(BM_LevelLoad)->Name("Level/Load")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LevelSave)->Name("Level/Save")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelRestore)->Name("Level/Restore")->Unit(benchmark::kMillisecond);

// The game's memory over twenty missions played in a row, as the outer loop plays them: each mission
// of the sample campaign in turn, built, played for two seconds and ended. The resident size is reported
// after the first mission, after the first ten (every level seen twice, the caches full) and after the
// last; what the last ten add is what the game keeps from one mission to the next.

#include "GameBench.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr uint16_t kScreenWidth = 1024;
constexpr uint16_t kScreenHeight = 768;
constexpr const char* kMissions[] = {"Rescue", "Ambush", "Assault", "Hideout", Scenario::kYardMission};
constexpr int kMissionsInARow = 20;
constexpr int kFramesEach = 50;

double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_MissionsInARow(benchmark::State& state)
{
    BenchGame game(kScreenWidth, kScreenHeight);
    // After the first mission, after two rounds of the campaign's missions, when every level has been
    // seen twice and the caches are full, and after the last.
    std::vector<double> resident(kMissionsInARow, 0.0);
    for (auto _ : state) {
        for (int m = 0; m < kMissionsInARow; ++m) {
            const char* mission = kMissions[m % std::size(kMissions)];
            if (game.Start(mission) != 0) {
                state.SkipWithError((std::string(mission) + " did not start").c_str());
                return;
            }
            for (int f = 0; f < kFramesEach && game.Step() == 0; ++f) {
            }
            game.End();
            resident[static_cast<size_t>(m)] = ResidentMegabytes();
        }
    }
    constexpr size_t kSettled = 2 * std::size(kMissions) - 1;
    state.counters["rss_first_mb"] = resident.front();
    state.counters["rss_settled_mb"] = resident[kSettled];
    state.counters["rss_last_mb"] = resident.back();
    state.counters["growth_mb"] = resident.back() - resident[kSettled];
}

}   // namespace

BENCHMARK(BM_MissionsInARow)->Name("Game/MissionsInARow")->Iterations(1)->Unit(benchmark::kSecond);

// One whole frame of the game, its tick and its drawing, at 1024 x 768: the gang of five in the middle of
// an open field of 3200 x 2400, a quarter of the N NPCs soldiers in rings round them who see them and
// fall on them, the rest guards on their posts and townsfolk about the field, out of sight of the fight.
// The gang is healed between frames, so that the fight goes on; a round plays ten seconds, then the
// mission starts again. The frames of every round are timed, and the median and the 99th percentile
// reported, with the soldiers fighting at the end of each approach.

#include "GameBench.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/level/OWEngine.h"
#include "sampledata/level/SDLevel.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr uint16_t kScreenWidth = 1024;
constexpr uint16_t kScreenHeight = 768;
constexpr const char* kLevelName = "Battlefield";
constexpr uint32_t kLevelId = 0x4246;
constexpr int16_t kWidth = 3200;
constexpr int16_t kHeight = 2400;
constexpr int16_t kCentreX = kWidth / 2;
constexpr int16_t kCentreY = kHeight / 2;
// The gang stands round the middle; the fighters' rings start beyond it.
constexpr int16_t kGang[][2] = {{0, 0}, {-40, -30}, {40, -30}, {-40, 30}, {40, 30}};
constexpr float kFirstRing = 170.0f;
constexpr float kRingStep = 60.0f;
constexpr float kRingSpacing = 45.0f;
// The others stand on a grid outside a wide circle round the fight.
constexpr int16_t kGridStep = 100;
constexpr int16_t kGridMargin = 60;
constexpr float kQuietRadius = 900.0f;
constexpr uint32_t kGuardRow = 0;
constexpr uint32_t kCivilianRows[] = {1, 6};
constexpr uint16_t kFacings = 16;
// A round: the fighters' approach, then the frames timed.
constexpr int kApproachFrames = 75;
constexpr int kRoundFrames = 250;
constexpr int kTimedFrames = 500;

uint16_t FacingTowards(float dx, float dy)
{
    // Sixteenths of a turn clockwise from straight up, on the screen.
    const double turn = std::atan2(dx, -dy) / (2.0 * std::numbers::pi);
    return static_cast<uint16_t>(std::lround(turn * kFacings + kFacings) % kFacings);
}

SDPlacement Place(const SDLevel& level, int16_t x, int16_t y, uint16_t facing)
{
    return {x, y, facing, level.GroundSerial(), SDLevel::kGroundFloor, kSDNone};
}

SDMissionFile Battle(const SDLevel& level, int npcs)
{
    SDMissionFile mission;
    mission.mulLevelId = kLevelId;
    mission.mstrBackground = "battlefield";
    mission.muwMapElements = level.GetElementCount();
    for (const auto& at : kGang) {
        SDStartSlot& slot = mission.mSlots.emplace_back();
        slot.mPlace =
            Place(level, static_cast<int16_t>(kCentreX + at[0]), static_cast<int16_t>(kCentreY + at[1]), 0);
    }
    const int fighters = npcs / 4;
    for (float radius = kFirstRing; static_cast<int>(mission.mSoldiers.size()) < fighters;
         radius += kRingStep) {
        const int places = static_cast<int>(2.0f * std::numbers::pi_v<float> * radius / kRingSpacing);
        for (int p = 0; p < places && static_cast<int>(mission.mSoldiers.size()) < fighters; ++p) {
            const float angle =
                2.0f * std::numbers::pi_v<float> * static_cast<float>(p) / static_cast<float>(places);
            const float dx = radius * std::cos(angle);
            const float dy = radius * std::sin(angle);
            SDSoldier& soldier = mission.mSoldiers.emplace_back();
            soldier.mPlace = Place(level, static_cast<int16_t>(kCentreX + dx),
                                   static_cast<int16_t>(kCentreY + dy), FacingTowards(-dx, -dy));
            soldier.mulProfile = kGuardRow;
        }
    }
    std::vector<std::pair<int16_t, int16_t>> quiet;
    for (int16_t y = kGridMargin; y < kHeight - kGridMargin; y += kGridStep)
        for (int16_t x = kGridMargin; x < kWidth - kGridMargin; x += kGridStep)
            if (std::hypot(static_cast<float>(x - kCentreX), static_cast<float>(y - kCentreY)) > kQuietRadius)
                quiet.emplace_back(x, y);
    const int others = npcs - fighters;
    for (int i = 0; i < others; ++i) {
        // Spread over the whole grid rather than filling its first rows.
        const auto& [x, y] = quiet[static_cast<size_t>(i) * quiet.size() / static_cast<size_t>(others)];
        const auto facing = static_cast<uint16_t>(i % kFacings);
        if (i % 2 == 0) {
            SDSoldier& guard = mission.mSoldiers.emplace_back();
            guard.mPlace = Place(level, x, y, facing);
            guard.mulProfile = kGuardRow;
        } else {
            SDCivilian& civilian = mission.mCivilians.emplace_back();
            civilian.mPlace = Place(level, x, y, facing);
            civilian.mulProfile = kCivilianRows[(i / 2) % 2];
        }
    }
    return mission;
}

int Fighting(OWEngine& engine)
{
    int fighting = 0;
    for (OWElementActorSoldier* soldier : engine.marraySoldiers)
        if (soldier->GetMalignity().mState == OWaIState::Attacking)
            ++fighting;
    return fighting;
}

void BM_FrameBattle(benchmark::State& state)
{
    const int npcs = static_cast<int>(state.range(0));
    BenchGame game(kScreenWidth, kScreenHeight);
    SDLevel level(kLevelName, kLevelId, kWidth, kHeight);
    level.Derive();
    if (!level.Write("Data/Levels", "battlefield")) {
        state.SkipWithError("the battlefield was not written");
        return;
    }
    const std::string missionName = "Battle" + std::to_string(npcs);
    BenchGame::WriteMission(Battle(level, npcs), missionName);
    game.JoinTheGang();

    std::vector<double> times;
    times.reserve(kTimedFrames);
    int rounds = 0;
    int engaged = 0;
    int played = kRoundFrames;
    for (auto _ : state) {
        if (game.Result() != 0 || played >= kRoundFrames) {
            state.PauseTiming();
            if (game.Start(missionName) != 0) {
                state.SkipWithError("the battle did not start");
                break;
            }
            for (int f = 0; f < kApproachFrames && game.Step() == 0; ++f)
                game.HealTheGang();
            if (game.Engine().mViewSize.x != kScreenWidth || game.Engine().mViewSize.y != kScreenHeight) {
                state.SkipWithError("the view is not the size of the screen");
                break;
            }
            engaged += Fighting(game.Engine());
            ++rounds;
            played = 0;
            state.ResumeTiming();
        }
        state.PauseTiming();
        game.HealTheGang();
        state.ResumeTiming();
        const double ms = game.TimedFrame();
        state.SetIterationTime(ms / 1000.0);
        times.push_back(ms);
        ++played;
    }
    state.counters["median_ms"] = BenchGame::Percentile(times, 0.5);
    state.counters["p99_ms"] = BenchGame::Percentile(times, 0.99);
    state.counters["fighting"] = rounds > 0 ? static_cast<double>(engaged) / rounds : 0.0;
    state.counters["rounds"] = rounds;
    game.End();
}

}   // namespace

BENCHMARK(BM_FrameBattle)
    ->Name("Frame/Battle")
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Iterations(kTimedFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Sight as the AI asks for it each tick: whether an NPC's eye sees a point up to 400 units away, over a
// level of walls, houses and raised walkways. The questions are new ones each time, so that the
// obstacles are tested rather than the remembered answers.
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSector.h"
#include "game/sight/OWSightObstacle.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace {

// Times line of sight questions over a random level of 60 box-shaped obstacles. SightLevel builds
// the grid and 1024 pairs of eye and target once, and the benchmark walks through the pairs in a
// ring. Answers are remembered in the grid's cache, which is shared by successive runs, so the
// benchmark empties it at the start of each round with the clock stopped.
constexpr uint16_t kWidth = 40;
constexpr uint16_t kHeight = 30;
constexpr int kObstacles = 60;
constexpr int kQuestions = 1024;
constexpr float kViewRadius = 400.0f;
constexpr float kEyeHeight = 50.0f;

struct SightLevel
{
    SightLevel()
    {
        gswTotalNumberOfSectors = 0;
        grid.SizeMap(kWidth, kHeight);
        grid.SetLayerCount(1);
        // The fixed seed repeats the same random sequence in each run, which keeps timings
        // comparable. Adding or moving a draw changes the level and the questions that follow it.
        std::mt19937 random(17);
        std::uniform_real_distribution<float> x(0.0f, 64.0f * kWidth);
        std::uniform_real_distribution<float> y(0.0f, 64.0f * kHeight);
        std::uniform_real_distribution<float> side(40.0f, 160.0f);
        std::uniform_real_distribution<float> top(30.0f, 120.0f);
        for (int i = 0; i < kObstacles; ++i) {
            const float x0 = x(random), y0 = y(random);
            const float x1 = x0 + side(random), y1 = y0 + side(random);
            // One in four is a walkway or a roof that one can pass under.
            const float bottom = i % 4 == 0 ? 20.0f : 0.0f;
            // The bottom is added to the drawn height, so a raised block is still 30 to 120 thick:
            // a draw of 50 gives a block from 20 to 70.
            AddBlock(x0, y0, x1, y1, top(random) + bottom, bottom);
        }
        grid.Finalize();
        std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
        std::uniform_real_distribution<float> reach(0.0f, kViewRadius);
        std::uniform_real_distribution<float> height(0.0f, 60.0f);
        for (int i = 0; i < kQuestions; ++i) {
            const ZEGeoPoint3D eye(x(random), y(random), kEyeHeight);
            const float a = angle(random), r = reach(random);
            questions.emplace_back(
                eye, ZEGeoPoint3D(eye.x + r * std::cos(a), eye.y + r * std::sin(a), height(random)));
        }
    }

    void AddBlock(float x0, float y0, float x1, float y1, float top, float bottom)
    {
        // The grid receives the raw pointer at the end, and nothing here deletes the block.
        auto* block = new OWSightObstacle;
        const ZEGeoPoint2D corners[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        for (const ZEGeoPoint2D& c : corners) {
            block->mPoints.InsertLast({c.x, c.y, top, bottom});
            block->mPolygon.AddLast(c);
            block->mBox2D.Expand(c);
        }
        // The exact comparison works because the caller passes the literal 0 or 20, not a computed
        // height.
        block->mbOnGround = bottom == 0.0f;
        block->mPolygon.UpdateSpeciesOfPolygon();
        // Three corners at one height make the plane level. The bottom plane takes the same
        // corners in the same order.
        block->mTopPlane.SetPoints({x1, y0, top}, {x1, y1, top}, {x0, y0, top}).InitializeAll();
        block->mBottomPlane.SetPoints({x1, y0, bottom}, {x1, y1, bottom}, {x0, y0, bottom}).InitializeAll();
        // Top in this name is not height: the first corner has the lowest x, y and z, the second
        // the highest.
        block->mBox3D.SetTopLeftFront({x0, y0, bottom});
        block->mBox3D.SetBottomRightBack({x1, y1, top});
        grid.AddObstacle(block, 0, true);
    }

    OWFastFindGrid grid;
    std::vector<std::pair<ZEGeoPoint3D, ZEGeoPoint3D>> questions;
};

SightLevel& TheSightLevel()
{
    static SightLevel level;
    return level;
}

void LineOfSight(benchmark::State& state)
{
    SightLevel& level = TheSightLevel();
    size_t i = 0;
    int64_t seen = 0;
    for (auto _ : state) {
        // True at i = 0, 1024, 2048 and so on. The clearing at 0 matters as well, since the level
        // is static and an earlier run may have left answers in it.
        if (i % kQuestions == 0) {
            state.PauseTiming();
            for (OWFastFindGrid::SightCacheSlot& slot : level.grid.mSightCache)
                slot.mbValid = false;
            state.ResumeTiming();
        }
        const auto& [eye, target] = level.questions[i++ % kQuestions];
        seen += level.grid.IsReachable(eye, target, OWsightObstacleType::Sight) ? 1 : 0;
    }
    benchmark::DoNotOptimize(seen);
}
BENCHMARK(LineOfSight)->Name("Sight/LineOfSight");

}   // namespace

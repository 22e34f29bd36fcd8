// What a moving sprite asks of the map features nearby every tick: the lines its step may cross and the
// repulsive lines and points that may bend the step.
#include "game/map/OWLine.h"
#include "game/map/OWRepulsiveLine.h"
#include "game/map/OWRepulsivePoint.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Times what 64 short steps cost against sixteen map features: a crossing test on plain lines,
// then a deviation test on repulsive lines and points. Steps gives both benchmarks the same
// segments, so an iteration of either counts the same number of step and feature pairs. The
// features are built ahead of the timed loops and owned by local vectors. In the repulsion loop a
// test on the step's end point decides whether the deviation is computed.
constexpr float kMargin = 4.0f;
constexpr int kObjects = 16;

// Steps of one walker around a block of the map, toward every direction.
std::vector<ZEGeoSegment2D> Steps()
{
    std::vector<ZEGeoSegment2D> steps;
    for (int i = 0; i < 64; ++i) {
        // Directions are 5.625 degrees apart, and the starts cycle through x = 32, 35 and so on to
        // 50. For i = 16 the angle is 90 degrees and 16 % 7 is 2, so the step runs from (38, 32)
        // to about (38, 38).
        const double angle = 2 * 3.14159265 * i / 64;
        const ZEGeoPoint2D from(32.0f + 3.0f * static_cast<float>(i % 7), 32.0f);
        steps.emplace_back(from, ZEGeoPoint2D(from.x + static_cast<float>(6 * std::cos(angle)),
                                              from.y + static_cast<float>(6 * std::sin(angle))));
    }
    return steps;
}

void LinesCrossedByAStep(benchmark::State& state)
{
    std::vector<std::unique_ptr<OWLine>> lines;
    lines.reserve(kObjects);
    // The slanted lines pass y = 32, where the steps start, at x = 5, 9, 13 and on to 65. The
    // first step, from x = 32 to 38, therefore meets the ones at 33 and 37.
    for (int i = 0; i < kObjects; ++i)
        lines.push_back(std::make_unique<OWLine>(ZEGeoPoint2D(4.0f * static_cast<float>(i), 0.0f),
                                                 ZEGeoPoint2D(4.0f * static_cast<float>(i) + 10.0f, 64.0f),
                                                 OWlineType::MaterialA));
    const std::vector<ZEGeoSegment2D> steps = Steps();
    for (auto _ : state)
        for (const ZEGeoSegment2D& step : steps)
            for (const auto& line : lines)
                benchmark::DoNotOptimize(line->IsCrossed(step));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(steps.size() * lines.size()));
}
BENCHMARK(LinesCrossedByAStep);

void RepulsionOfAStep(benchmark::State& state)
{
    std::vector<std::unique_ptr<OWRepulsiveLine>> lines;
    std::vector<std::unique_ptr<OWRepulsivePoint>> points;
    for (int i = 0; i < kObjects / 2; ++i) {
        const float at = 8.0f * static_cast<float>(i);
        lines.push_back(std::make_unique<OWRepulsiveLine>(ZEGeoPoint2D(at, 30.0f),
                                                          ZEGeoPoint2D(at + 20.0f, 36.0f), 0.0f, 5.0f));
        lines.back()->InitializeNormal();
        points.push_back(std::make_unique<OWRepulsivePoint>(ZEGeoPoint2D(at, 38.0f), 0.0f, 5.0f));
    }
    const std::vector<ZEGeoSegment2D> steps = Steps();
    for (auto _ : state) {
        for (const ZEGeoSegment2D& step : steps) {
            const ZEGeoVector2D move(step.p0, step.p1);
            const float length = move.Norm();
            ZEGeoVector2D out;
            // Handed to IsDeviating and then to ComputeDeviation for the same feature, so the two
            // calls have to stay paired and in this order.
            float distance = 0.0f;
            for (const auto& line : lines)
                if (line->IsDeviating(step.p1, distance))
                    benchmark::DoNotOptimize(
                        line->ComputeDeviation(out, move, step.p0, step.p1, length, distance, kMargin));
            for (const auto& point : points)
                if (point->IsDeviating(step.p1, distance))
                    benchmark::DoNotOptimize(
                        point->ComputeDeviation(out, move, step.p0, step.p1, length, distance, kMargin));
        }
    }
    // Counts the pairs tested, 64 * (8 + 8) = 1024 an iteration, whether or not a deviation was
    // computed.
    state.SetItemsProcessed(state.iterations() *
                            static_cast<int64_t>(steps.size() * (lines.size() + points.size())));
}
BENCHMARK(RepulsionOfAStep);

}   // namespace

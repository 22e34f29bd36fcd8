// The grid's queries as a tick asks them: a moving character's step against the lines it crosses, the
// repulsive lines and points near it, and the zone under the mouse pointer, on a level of a thousand
// walls and as many points.
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWLine.h"
#include "game/map/OWPoint.h"
#include "game/map/OWSector.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace {

// The map's size in elements. Coordinates are drawn at 64 units to an element, so features start
// within 2560 x 1920.
constexpr uint16_t kWidth = 40;
constexpr uint16_t kHeight = 30;
constexpr uint16_t kFloors = 3;
constexpr int kFeatures = 1000;
constexpr int kQueries = 256;

struct Level
{
    Level()
    {
        // This count is global, so it is set back before the level makes its first sector.
        gswTotalNumberOfSectors = 0;
        grid.SizeMap(kWidth, kHeight);
        grid.SetLayerCount(kFloors);
        // The fixed seed gives the same level and the same queries on every run of a build.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(0.0f, 64.0f * kWidth);
        std::uniform_real_distribution<float> y(0.0f, 64.0f * kHeight);
        std::uniform_real_distribution<float> step(-80.0f, 80.0f);
        for (int i = 0; i < kFeatures; ++i) {
            // Deals the features out over the floors in turn: floor 0 gets 334 lines, floors 1 and
            // 2 get 333 each.
            const auto layer = static_cast<uint16_t>(i % kFloors);
            const ZEGeoPoint2D from(x(random), y(random));
            // One line carries all three types, so both the MaterialA query and the Repulsive
            // query below have lines to find.
            grid.AddLine(new OWLine(from, {from.x + step(random), from.y + step(random)},
                                    {OWlineType::Motion, OWlineType::MaterialA, OWlineType::Repulsive}),
                         layer, true);
            grid.AddPoint(new OWPoint(ZEGeoPoint2D(x(random), y(random)), OWpointType::Repulsive), layer,
                          true);
            // Every tenth feature adds a zone of 150 x 120, which makes 100 zones. As 10 % 3 is 1,
            // they too move through the floors in turn.
            if (i % 10 == 0) {
                auto* zone = new OWSector(OWsectorTypes::FromBits(0x43));
                const ZEGeoPoint2D corner(x(random), y(random));
                for (const ZEGeoPoint2D& p :
                     {corner, ZEGeoPoint2D(corner.x + 150, corner.y),
                      ZEGeoPoint2D(corner.x + 150, corner.y + 120), ZEGeoPoint2D(corner.x, corner.y + 120)}) {
                    zone->AddLast(p);
                    // The bounds are widened corner by corner along with the polygon, so that they
                    // enclose the whole zone before it goes into the grid.
                    zone->mboxBounds.Expand(p);
                }
                zone->UpdateSpeciesOfPolygon();
                // The zone's own layer has to agree with the one given to AddSector.
                zone->muwLayer = layer;
                grid.AddSector(zone, layer, true);
            }
        }
        // Comes after the last feature is added and before the first query.
        grid.Finalize();
        for (int i = 0; i < kQueries; ++i) {
            const ZEGeoPoint2D from(x(random), y(random));
            // A step is at most 10 units along each axis: a draw of -40 gives -40 / 8 = -5.
            steps.push_back({from, {from.x + step(random) / 8, from.y + step(random) / 8}});
        }
    }

    OWFastFindGrid grid;
    std::vector<ZEGeoSegment2D> steps;
};

Level& TheLevel()
{
    // Built once, on the first call, which the benchmarks make before their timed loops.
    static Level level;
    return level;
}

void BM_GridLinesCrossedByAStep(benchmark::State& state)
{
    Level& level = TheLevel();
    ZEArray<OWLine*> lines;
    size_t i = 0;
    for (auto _ : state) {
        // Emptied each time, so that the size is that of one query and not a growing total.
        lines.Destroy();
        // The queries go round in a ring: after step 255, i = 256 leads back to step 0.
        level.grid.GetLines(level.steps[i++ % kQueries], 0, OWlineType::MaterialA, lines);
        benchmark::DoNotOptimize(lines.Size());
    }
}
BENCHMARK(BM_GridLinesCrossedByAStep);

void BM_GridRepulsiveObjectsNearAMover(benchmark::State& state)
{
    Level& level = TheLevel();
    ZEArray<OWLine*> lines;
    ZEArray<OWPoint*> points;
    size_t i = 0;
    for (auto _ : state) {
        const ZEGeoPoint2D at = level.steps[i++ % kQueries].p1;
        // A box of 40 x 40 round the point where the step ends.
        const ZEGeoBoundingBox2D box(at.x - 20, at.y - 20, at.x + 20, at.y + 20);
        lines.Destroy();
        points.Destroy();
        level.grid.GetLines(box, 1, OWlineType::Repulsive, lines);
        level.grid.GetPoints(box, 1, OWpointType::Repulsive, points);
        benchmark::DoNotOptimize(lines.Size() + points.Size());
    }
}
BENCHMARK(BM_GridRepulsiveObjectsNearAMover);

void BM_GridZoneUnderThePointer(benchmark::State& state)
{
    Level& level = TheLevel();
    size_t i = 0;
    for (auto _ : state) {
        // Both are filled in by the query, so they start fresh for each one.
        OWSector* zone = nullptr;
        uint16_t layer = 0;
        benchmark::DoNotOptimize(level.grid.GetSectorScreen(level.steps[i++ % kQueries].p0, {}, zone, layer));
    }
}
BENCHMARK(BM_GridZoneUnderThePointer);

}   // namespace

// The geometry and list queries that run every tick: sector tests, segment tests, direction sectors,
// box clipping of drawn lines and indexed list loops.
#include "zelibng/containers/ZEList.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoIntersection2D.h"
#include "zelibng/geometry/ZEGeoPolygon2DArray.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// A concave zone of the size the map's sectors have.
ZEGeoPolygon2DArray Zone()
{
    ZEGeoPolygon2DArray zone;
    constexpr int kCorners = 12;
    for (int i = 0; i < kCorners; ++i) {
        const double angle = 2 * 3.14159265 * i / kCorners;
        // Even corners lie 200 from the centre (300, 300), odd ones 120, which makes a star of six
        // points. A straight line between two neighbouring outer corners passes about 173 from the
        // centre, so the corner at 120 between them is a dent.
        const double radius = i % 2 == 0 ? 200 : 120;
        zone.AddLast({static_cast<float>(300 + radius * std::cos(angle)),
                      static_cast<float>(300 + radius * std::sin(angle))});
    }
    // Called once all the corners are in, before the zone is queried.
    zone.UpdateSpeciesOfPolygon();
    return zone;
}

std::vector<ZEGeoPoint2D> Probes()
{
    std::vector<ZEGeoPoint2D> probes;
    // Gives 17 rows of 15 points, 255 in all. They reach past the zone, which spans 100 to 500, so
    // the queries get points both inside and outside it.
    for (int y = 0; y < 600; y += 37)
        for (int x = 0; x < 600; x += 41)
            probes.emplace_back(static_cast<float>(x), static_cast<float>(y));
    return probes;
}

void PointInConcaveZone(benchmark::State& state)
{
    const ZEGeoPolygon2DArray zone = Zone();
    const std::vector<ZEGeoPoint2D> probes = Probes();
    for (auto _ : state)
        for (const ZEGeoPoint2D& p : probes)
            benchmark::DoNotOptimize(zone.IsInside(p));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(probes.size()));
}
BENCHMARK(PointInConcaveZone);

void SegmentsMeet(benchmark::State& state)
{
    const std::vector<ZEGeoPoint2D> probes = Probes();
    const ZEGeoSegment2D wall({100, 50}, {420, 510});
    // Neighbouring probes make 254 segments: short level ones of 41 within a row, and a long one
    // back from x = 574 to 0 at each change of row. Starting at 1 keeps probes[i - 1] in range.
    for (auto _ : state)
        for (std::size_t i = 1; i < probes.size(); ++i)
            benchmark::DoNotOptimize(wall.IsIntersecting(ZEGeoSegment2D(probes[i - 1], probes[i])));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(probes.size() - 1));
}
BENCHMARK(SegmentsMeet);

void SegmentCrossing(benchmark::State& state)
{
    const std::vector<ZEGeoPoint2D> probes = Probes();
    const ZEGeoSegment2D wall({100, 50}, {420, 510});
    // Where SegmentsMeet asks for a yes or no, this builds the intersection itself; reading its
    // type keeps the result in use.
    for (auto _ : state)
        for (std::size_t i = 1; i < probes.size(); ++i)
            benchmark::DoNotOptimize((wall ^ ZEGeoSegment2D(probes[i - 1], probes[i])).GetType());
    state.SetItemsProcessed(state.iterations() * static_cast<long>(probes.size() - 1));
}
BENCHMARK(SegmentCrossing);

void DirectionSector(benchmark::State& state)
{
    const std::vector<ZEGeoPoint2D> probes = Probes();
    // Directions are taken from the zone's centre. No probe has x = 300 or y = 300 (the nearest
    // are 287 and 296), so the vector is never null.
    for (auto _ : state)
        for (const ZEGeoPoint2D& p : probes)
            benchmark::DoNotOptimize(
                ZEGeoVector2D(p.x - 300, p.y - 300).GetSector0to15(kZEGeoViewVerticalScale));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(probes.size()));
}
BENCHMARK(DirectionSector);

void BoxClipOfDrawnLines(benchmark::State& state)
{
    const std::vector<ZEGeoPoint2D> probes = Probes();
    // The view is smaller than the field of probes, so lines fall inside, outside and across its
    // edge. At y = 111, the line from x = 123 to 164 is inside, while the one from 82 to 123
    // crosses the left edge.
    const ZEGeoBoundingBox2D view(100, 100, 500, 400);
    for (auto _ : state)
        for (std::size_t i = 1; i < probes.size(); ++i)
            benchmark::DoNotOptimize(view.Clip(ZEGeoSegment2D(probes[i - 1], probes[i])).GetType());
    state.SetItemsProcessed(state.iterations() * static_cast<long>(probes.size() - 1));
}
BENCHMARK(BoxClipOfDrawnLines);

void ListIndexedLoop(benchmark::State& state)
{
    ZEList<int> list;
    for (int i = 0; i < 1000; ++i)
        list.InsertLast(i);
    for (auto _ : state) {
        long sum = 0;
        // Size and Get are called on every turn, so the cost of both is part of the measurement.
        for (unsigned int i = 0; i < list.Size(); ++i)
            sum += list.Get(i);
        benchmark::DoNotOptimize(sum);
    }
    // The 1000 must match the number of items inserted above.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(ListIndexedLoop);

}   // namespace

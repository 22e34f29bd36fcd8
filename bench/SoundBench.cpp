// The sound work of every tick and frame: how much the level's ambient sources cover the noises an NPC
// would hear, and the aging of the sample cache.
#include "game/core/OWGlobalOptions.h"
#include "game/sound/OWSoundCache.h"
#include "game/sound/OWSoundSource.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <vector>

namespace {

// A river of twenty segments and a fire, the sources of a busy level.
std::vector<std::unique_ptr<OWSoundSource>> LevelSources()
{
    std::vector<std::unique_ptr<OWSoundSource>> sources;
    auto river = std::make_unique<OWSoundSource>();
    for (int i = 0; i <= 20; ++i)
        river->mPoints.InsertLast(ZEGeoPoint2D(100.0f * i, 300.0f + (i % 3) * 40.0f));
    auto fire = std::make_unique<OWSoundSource>();
    fire->mPoints.InsertLast(ZEGeoPoint2D(900, 900));
    for (auto* source : {river.get(), fire.get()}) {
        source->mbActive = true;
        source->muwCoveringLevel = 300;
    }
    sources.push_back(std::move(river));
    sources.push_back(std::move(fire));
    return sources;
}

void NoiseCoveringOfThirtyNPCs(benchmark::State& state)
{
    const auto sources = LevelSources();
    std::vector<ZEGeoPoint3D> listeners;
    listeners.reserve(30);
    for (int i = 0; i < 30; ++i)
        listeners.emplace_back(67.0f * i, 50.0f * (i % 7), static_cast<float>(i % 2) * 20.0f);
    for (auto _ : state) {
        unsigned total = 0;
        for (const ZEGeoPoint3D& point : listeners)
            for (const auto& source : sources)
                total += source->GetNoiseCoveringVolumeFor(point);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(NoiseCoveringOfThirtyNPCs);

void AgingOfTwoThousandSamples(benchmark::State& state)
{
    gGlobalOptions.bCheckSoundData = false;
    OWSoundCache cache;
    std::set<uint32_t> samples;
    for (uint32_t id = 0; id < 2000; ++id)
        samples.insert(id);
    cache.InitializeSoundSourceCache(samples);
    for (auto _ : state)
        cache.UpdateCacheState();
}
BENCHMARK(AgingOfTwoThousandSamples);

}   // namespace

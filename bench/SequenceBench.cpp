// The periodic clean-up of the sequence manager with thousands of one-element sequences, half of them
// finished: a shield bearer launches one every tick, and they live until the next clean-up.

#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceManager.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_SequenceCleanUp(benchmark::State& state)
{
    const auto count = static_cast<unsigned int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto manager = std::make_unique<OWSequenceManager>();
        for (unsigned int index = 0; index < count; ++index) {
            auto* sequence = new OWSequence;
            auto* element = new OWSequenceElement(1, OWcommand::Wait, nullptr);
            element->mState = index % 2 == 0 ? OWsequenceState::Done : OWsequenceState::Postponed;
            sequence->Append(element);
            manager->mlistSequences.InsertLast(sequence);
        }
        state.ResumeTiming();
        manager->FridayEveningCleanUp();
        benchmark::DoNotOptimize(manager->mlistSequences.Size());
        state.PauseTiming();
        manager.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SequenceCleanUp)->Name("Sequences/CleanUp")->Arg(1024)->Arg(8192)->Unit(benchmark::kMillisecond);

}   // namespace

// The script machine against the same arithmetic loop in C++: both report instructions a second, four to
// a turn of the loop (add, add, compare, conditional jump).

#include "sampledata/script/SDScriptAssembler.h"
#include "virtualmachine/VMCodeManager.h"
#include "virtualmachine/VMCore.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr std::int32_t kTurns = 50000;
constexpr std::int64_t kInstructionsPerTurn = 4;

void ScriptInstructions(benchmark::State& state)
{
    SDScriptAssembler script;
    SDScriptFunction& loop = script.AddClass("Bench").AddFunction("Loop", 1);
    const SDValue turns = loop.Argument(0);
    const SDValue sum = loop.Local();
    const SDValue i = loop.Local();
    const SDValue one = loop.Constant(1);
    const SDValue more = loop.Temporary();
    const SDLabel top = loop.NewLabel();
    loop.Mark(top);
    loop.ApplyTo(sum, VMopcode::Affect2IntegerAdd, sum, i);
    loop.ApplyTo(i, VMopcode::Affect2IntegerAdd, i, one);
    loop.ApplyTo(more, VMopcode::Affect2IntegerInf, i, turns);
    loop.IfNotZeroGoto(more, top);
    loop.ReturnVal(sum);

    VMCodeManager codeManager;
    for (ClassInformations& information : script.Assemble())
        codeManager.AddClass(std::move(information));
    VMStaticArea staticArea;
    VMCore machine(codeManager, staticArea);
    machine.NewClass("Bench");
    for (auto _ : state) {
        std::int32_t argument = kTurns;
        machine.PushParameter(&argument, sizeof argument);
        machine.Call("Loop");
        std::int32_t result = 0;
        machine.GetReturnValue(result);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * kTurns * kInstructionsPerTurn);
}

void ScriptNative(benchmark::State& state)
{
    for (auto _ : state) {
        // In memory, as the script keeps them, so that the compiler cannot keep them in registers.
        volatile std::uint32_t sum = 0;
        volatile std::int32_t i = 0;
        volatile std::int32_t one = 1;
        volatile std::int32_t turns = kTurns;
        volatile bool more = false;
        do {
            sum = sum + static_cast<std::uint32_t>(i);
            i = i + one;
            more = i < turns;
        } while (more);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kTurns * kInstructionsPerTurn);
}

}   // namespace

BENCHMARK(ScriptInstructions)->Name("Script/Instructions");
BENCHMARK(ScriptNative)->Name("Script/Native");

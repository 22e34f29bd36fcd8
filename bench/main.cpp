// The benchmark program's entry point. The game benchmarks open a screen and the sound device; run from a
// terminal without a display or without sound, SDL would pick its text-mode video driver or fail to open
// the mixer, and the figures would measure that (or end on the fatal sound report). The dummy drivers are
// taken unless the user chose drivers of his own.
#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// What input costs each frame: one UI keyboard pass over every key, pumping and popping a burst of
// pointer motion, and drawing the two lens cursors (two 5-tap passes over 55 x 55 pixels each).
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/input/ZEThreadedInput.h"
#include "zelibng/resources/ZEResourceManager.h"
#include "zelibng/ui/ZEUIKeyboard.h"

#include <benchmark/benchmark.h>

#include <SDL/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

constexpr std::int32_t kSniperCursor = 1;
constexpr std::int32_t kBlurCursor = 2;
constexpr std::uint16_t kLensSide = 55;
constexpr int kMotionBurst = 64;

void Put(std::ofstream& file, std::uint32_t value, int bytes)
{
    // Writes the lowest byte first, whatever the machine's own byte order: 256 in four bytes
    // becomes 0, 1, 0, 0. The cast keeps just the low eight bits of each shift.
    for (int i = 0; i < bytes; ++i)
        file.put(static_cast<char>(value >> (8 * i)));
}

// Two cursors of one raw 55 x 55 frame: a lens (pure blue) ringed by white.
std::string WriteCursorResource()
{
    std::string path = (std::filesystem::temp_directory_path() / "input-bench.res").string();
    std::ofstream file(path, std::ios::binary);
    file.write("SRES", 4);
    Put(file, 256, 4);
    Put(file, 2, 4);
    for (const auto& [id, kind] : {std::pair{kSniperCursor, 4}, std::pair{kBlurCursor, 3}}) {
        file.write("CUR ", 4);
        Put(file, static_cast<std::uint32_t>(id), 4);
        Put(file, 0, 4);
        Put(file, static_cast<std::uint32_t>(kind), 2);
        // 55 / 2 = 27 is the middle pixel of 0 to 54, written once for each direction.
        Put(file, kLensSide / 2, 2);
        Put(file, kLensSide / 2, 2);
        Put(file, 0, 2);
        Put(file, 1, 4);
        Put(file, kLensSide, 2);
        Put(file, kLensSide, 2);
        Put(file, 0, 4);
        // The size in bytes of the pixels that follow: 55 * 55 * 2 = 6050. It has to match what
        // the loop below writes, or the next record would not start where the size says.
        Put(file, kLensSide * kLensSide * 2, 4);
        // The ring is four pixels wide on each side, 0 to 3 and 51 to 54, which leaves a lens of
        // 47 x 47 pixels in the key colour.
        for (int y = 0; y < kLensSide; ++y)
            for (int x = 0; x < kLensSide; ++x)
                Put(file, x < 4 || y < 4 || x > 50 || y > 50 ? 0xFFFF : kCursorShadowKey, 2);
    }
    // The stream closes as the function returns, so the file is complete before the caller
    // attaches it.
    return path;
}

struct Screen
{
    Screen()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        mpDrawManager = std::make_unique<ZEDrawManager>(false, false);
        mpDrawManager->OpenScreen(640, 480, 0);
        mpResourceManager = std::make_unique<ZEResourceManager>();
        // The resources are attached before BuildSurfaces, and the draw manager is already there
        // when the input is tied to its screen.
        mpResourceManager->AttachResourceFile(WriteCursorResource());
        mpCursor = std::make_unique<ZEThreadedInput>();
        ZEThreadedInput::AttachToDisplay(ZEDrawManager::kScreen);
        ZEThreadedInput::Create(ZEGeoPoint2D(320.0f, 240.0f), ZEGeoVector2D());
        mpCursor->BuildSurfaces();
    }
    // The cursor goes first, while the resources and the draw manager still exist. The members
    // then go in reverse order, the draw manager last.
    ~Screen() { mpCursor.reset(); }

    std::unique_ptr<ZEDrawManager> mpDrawManager;
    std::unique_ptr<ZEResourceManager> mpResourceManager;
    std::unique_ptr<ZEThreadedInput> mpCursor;
};

void BM_KeyboardPass(benchmark::State& state)
{
    // No Screen is made in this benchmark, so SDL's timer is started on its own.
    SDL_InitSubSystem(SDL_INIT_TIMER);
    ZEUIKeyboard keyboard(kDoublePressDelayMs);
    ZEInputKeyboardState raw;
    bool down = false;
    for (auto _ : state) {
        // The key goes down on one pass and up on the next, so each refresh has a change to deal
        // with.
        down = !down;
        raw.Set(SDLK_a, down);
        benchmark::DoNotOptimize(keyboard.Refresh(raw));
    }
}
BENCHMARK(BM_KeyboardPass);

void BM_PumpAndPopAMotionBurst(benchmark::State& state)
{
    Screen screen;
    ZEInputMouseState mouse;
    ZEInputKeyboardState keyboard;
    for (auto _ : state) {
        // Moves of 3 and -3 cancel out over the 64 events, so the burst adds no drift to the
        // pointer. SDL's event queue has a fixed size, which limits how large a burst can be.
        for (int i = 0; i < kMotionBurst; ++i) {
            SDL_Event motion{};
            motion.type = SDL_MOUSEMOTION;
            motion.motion.xrel = static_cast<Sint16>(i % 2 == 0 ? 3 : -3);
            SDL_PushEvent(&motion);
        }
        ZEThreadedInput::MainIteration();
        // Empties the queue, so that no input is left over for the next iteration.
        while (ZEThreadedInput::PopInput(mouse, keyboard)) {
        }
    }
    state.SetItemsProcessed(state.iterations() * kMotionBurst);
}
BENCHMARK(BM_PumpAndPopAMotionBurst);

void BM_LensCursor(benchmark::State& state)
{
    Screen screen;
    const bool sniper = state.range(0) == kSniperCursor;
    ZEThreadedInput::SetCursor(static_cast<std::uint16_t>(state.range(0)), false);
    // The blur vector is a static pointer that outlives this Screen, so it is set back to null
    // after the loop and the next run does not inherit it.
    ZEThreadedInput::mpBlurVector = gpFilters[4].data();
    for (auto _ : state)
        benchmark::DoNotOptimize(ZEThreadedInput::Refresh(false));
    ZEThreadedInput::mpBlurVector = nullptr;
    state.SetLabel(sniper ? "sniper magnifier" : "blur lens");
}
// Each argument is a cursor id and gives a run of its own, with a new Screen.
BENCHMARK(BM_LensCursor)->Arg(kSniperCursor)->Arg(kBlurCursor);

}   // namespace

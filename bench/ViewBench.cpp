// One frame of the game view over a 2600 x 1900 map, without elements, at each zoom: a still camera
// (one copy of the view surface), a scroll (a shift and two strips) and a full redraw.

#include "game/core/OWDrawManager.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEDrawViewport.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

// Times one frame of the game view in three situations: nothing moved, the view scrolled, and the
// view surface declared invalid. A single static View holds the engine, a patterned map surface
// and a view surface, and the three benchmarks share it. Each starts with SetZoom, which draws one
// frame outside the timing, so the state left by the previous benchmark does not weigh on the
// first timed frame.
constexpr std::uint16_t kMapWidth = 2600;
constexpr std::uint16_t kMapHeight = 1900;
// Holds 32 speeds. With a larger kScrollSpeedCount the remaining ones would be 0, and with a
// smaller one this would not compile.
constexpr float kSpeeds[OWEngine::kScrollSpeedCount] = {0,  6,  6,  6,  6,  8,  8,  10, 10, 12, 12,
                                                        14, 16, 16, 18, 20, 22, 24, 26, 28, 30, 32,
                                                        32, 32, 32, 32, 32, 32, 32, 32, 32, 32};

// The engine of the benchmarks, on the draw manager that the program already has, or a new one.
struct View
{
    std::unique_ptr<ZEDrawManager> mpOwnManager;
    ZEDrawManager* mpManager = nullptr;
    std::unique_ptr<OWDrawManager> mpMapDrawing;
    OWMessenger mMessenger;
    std::unique_ptr<OWEngine> mpEngine;

    View()
    {
        // A manager left by another benchmark is borrowed, not owned; mpOwnManager stays empty
        // then. The view takes its size from that manager's screen, so it is 800 by 600 only when
        // the manager is created here, and timings depend on which benchmarks ran before.
        mpManager = ZEDrawManager::mpDrawManager;
        if (mpManager == nullptr) {
            setenv("SDL_VIDEODRIVER", "dummy", 0);
            mpOwnManager = std::make_unique<ZEDrawManager>(false, false);
            mpOwnManager->OpenScreen(800, 600, 1);
            mpManager = mpOwnManager.get();
        }
        mpMapDrawing = std::make_unique<OWDrawManager>(mpManager);
        mpEngine = std::make_unique<OWEngine>(mpManager, nullptr);
        OWEngine& engine = *mpEngine;
        engine.mpDrawManager = mpManager;
        engine.mpMessenger = &mMessenger;
        engine.mbHasFocus = false;
        engine.mfTargetZoom = -1.0f;
        for (size_t i = 0; i < OWEngine::kScrollSpeedCount; ++i) {
            engine.mafScrollSpeedsHorizontal[i] = kSpeeds[i];
            engine.mafScrollSpeedsVertical[i] = kSpeeds[i];
        }
        const std::uint16_t width = mpManager->GetScreenWidth();
        const std::uint16_t height = mpManager->GetScreenHeight();
        engine.mViewSize = ZEGeoVector2D(width, height);
        engine.muiViewSurface = mpManager->CreateSurface(width, height, 0, false);
        engine.mMapSize = ZEGeoVector2D(kMapWidth, kMapHeight);
        engine.muiBackgroundSurface = mpManager->CreateSurface(kMapWidth, kMapHeight, 0, false);
        ZEDrawViewport map;
        mpManager->GetSurfaceViewport(engine.muiBackgroundSurface, map, 0);
        // The pitch is in bytes and a pixel takes two, hence the division. The cast keeps the low
        // 16 bits: the last pixel gives 2599 * 31 + 1899 * 7 = 93862, stored as 28326.
        for (int y = 0; y < kMapHeight; ++y)
            for (int x = 0; x < kMapWidth; ++x)
                map.mpPixels[y * (map.mulPitch / 2) + x] = static_cast<std::uint16_t>(x * 31 + y * 7);
        mpManager->ReleaseSurfaceViewport(map);
    }

    void SetZoom(float zoom)
    {
        // The factor is set first, since the level is synchronised to it and the part of the map
        // around the centre depends on it.
        mpEngine->mfZoom = zoom;
        mpEngine->SyncZoomLevelToFactor();
        mpEngine->CenterOn(ZEGeoPoint2D(kMapWidth / 2, kMapHeight / 2));
        mpEngine->Draw();
    }
};

View& TheView()
{
    static View view;
    return view;
}

float ZoomOf(const benchmark::State& state)
{
    // Benchmark arguments are integers, so zooms are passed doubled: 1, 2 and 4 mean 0.5, 1 and 2.
    return static_cast<float>(state.range(0)) / 2.0f;
}

void BM_ViewStill(benchmark::State& state)
{
    View& view = TheView();
    view.SetZoom(ZoomOf(state));
    for (auto _ : state)
        view.mpEngine->Draw();
}
BENCHMARK(BM_ViewStill)->Arg(1)->Arg(2)->Arg(4);

// Back and forth at 8 view pixels a frame, one axis and then both.
void BM_ViewScroll(benchmark::State& state)
{
    View& view = TheView();
    view.SetZoom(ZoomOf(state));
    OWEngine& engine = *view.mpEngine;
    int frame = 0;
    for (auto _ : state) {
        // Dividing by the zoom keeps the shift at 8 view pixels: at 0.5 the step is 16 map units.
        // The sign flips after 20 frames, so the view strays at most 160 view pixels from the
        // centre.
        const float step = ((frame++ / 20) % 2 == 0 ? 8.0f : -8.0f) / engine.mfZoom;
        engine.mScrollOffset = ZEGeoVector2D(step, state.range(1) != 0 ? step : 0.0f);
        engine.SetOperation(OWviewOperation::Scroll);
        engine.Draw();
    }
}
BENCHMARK(BM_ViewScroll)->Args({1, 0})->Args({2, 0})->Args({4, 0})->Args({2, 1});

void BM_ViewFullRedraw(benchmark::State& state)
{
    View& view = TheView();
    view.SetZoom(ZoomOf(state));
    for (auto _ : state) {
        // Cleared before each Draw, not once, so that no timed frame begins with a surface marked
        // as valid.
        view.mpEngine->mbViewSurfaceValid = false;
        view.mpEngine->Draw();
    }
}
BENCHMARK(BM_ViewFullRedraw)->Arg(1)->Arg(2)->Arg(4);

}   // namespace

// The blits of a full 1024 x 768 frame: our constant-alpha and keying blits beside SDL's own
// surface-alpha and colour-key blits of the same pixels, and a plain memory copy as the floor.

#include "zelibng/graphics/ZEDrawManager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>

namespace {

// The frame size is shared by the draw manager's surfaces, SDL's surfaces and the pixel count in
// the reports, so changing it here keeps the two sides comparable.
constexpr std::uint16_t kWidth = 1024;
constexpr std::uint16_t kHeight = 768;
constexpr std::uint16_t kKey = 0x001F;
constexpr std::uint16_t kPercent = 40;   // not one half, which SDL blends by a shortcut of its own
// 40 % of SDL's 0 to 255 alpha range: 255 * 40 / 100 = 102. It must be changed together with
// kPercent, or the two alpha blits no longer do the same blend.
constexpr Uint8 kSdlAlpha = 102;         // the same 40 %

// One draw manager and the surfaces of the benchmarks, made on first use.
struct Frame
{
    std::unique_ptr<ZEDrawManager> mpManager;
    std::uint32_t mulSource = 0;
    std::uint32_t mulDestination = 0;
    SDL_Surface* mpSdlSource = nullptr;
    SDL_Surface* mpSdlDestination = nullptr;

    Frame()
    {
        // SDL reads this variable when its video starts, so it has to be set before the screen is
        // opened. The last argument, 0, leaves a value already in the environment alone, so a run
        // can still pick another driver.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        mpManager = std::make_unique<ZEDrawManager>(false, false);
        mpManager->OpenScreen(kWidth, kHeight, 1);
        mulSource = mpManager->CreateSurface(kWidth, kHeight, 0, false);
        mulDestination = mpManager->CreateSurface(kWidth, kHeight, 0, false);
        // SDL's surfaces take their colour masks from the manager's own surface, so that a 16-bit
        // value means the same colour on both sides. The alpha mask of 0 leaves them without
        // per-pixel alpha, so the surface alpha applies.
        const SDL_PixelFormat* format = mpManager->GetSurface(0)->format;
        mpSdlSource =
            SDL_CreateRGBSurface(0, kWidth, kHeight, 16, format->Rmask, format->Gmask, format->Bmask, 0);
        mpSdlDestination =
            SDL_CreateRGBSurface(0, kWidth, kHeight, 16, format->Rmask, format->Gmask, format->Bmask, 0);

        // A sprite-like source: a quarter of its pixels are the key colour.
        std::minstd_rand random(7);
        // The generator's fixed seed gives the same pixels on every run, which keeps timings
        // comparable.
        ZEDrawViewport source, destination;
        mpManager->GetSurfaceViewport(mulSource, source, 0);
        mpManager->GetSurfaceViewport(mulDestination, destination, 0);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const auto value = static_cast<std::uint16_t>(random());
                // The low two bits are both zero for one value in four: 0x1234 becomes the key,
                // 0x1235 stays as it is.
                const std::uint16_t pixel = (value & 3) == 0 ? kKey : value;
                // The pitch is in bytes and may be wider than the row, so it is halved to step in
                // 16-bit pixels. With a pitch of 2048, row 3 starts at index 3072.
                source.mpPixels[y * (source.mulPitch / 2) + x] = pixel;
                destination.mpPixels[y * (destination.mulPitch / 2) + x] =
                    static_cast<std::uint16_t>(random());
                // The same pixel goes to SDL's source, so both colour-key blits skip and copy at
                // the same places.
                static_cast<std::uint16_t*>(mpSdlSource->pixels)[y * (mpSdlSource->pitch / 2) + x] = pixel;
            }
        }
        mpManager->ReleaseSurfaceViewport(source);
        mpManager->ReleaseSurfaceViewport(destination);
    }
};

Frame& TheFrame()
{
    // Built on the first call and then shared. The benchmarks call this before their timed loop,
    // so the set-up stays out of the times.
    static Frame frame;
    return frame;
}

void SetPixelsProcessed(benchmark::State& state)
{
    // One iteration counts 1024 * 768 = 786432 pixels. The 64-bit iteration count comes first in
    // the product, so the multiplication is not done in 32 bits.
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void AlphaConstant(benchmark::State& state)
{
    Frame& frame = TheFrame();
    for (auto _ : state)
        frame.mpManager->BlitAlphaConstant(frame.mulSource, nullptr, frame.mulDestination, nullptr, kPercent,
                                           {});
    SetPixelsProcessed(state);
}

void SdlAlpha(benchmark::State& state)
{
    Frame& frame = TheFrame();
    // The source is shared with the colour-key benchmark, so the key is switched off first and
    // every pixel gets blended.
    SDL_SetColorKey(frame.mpSdlSource, 0, 0);
    SDL_SetAlpha(frame.mpSdlSource, SDL_SRCALPHA, kSdlAlpha);
    for (auto _ : state)
        SDL_BlitSurface(frame.mpSdlSource, nullptr, frame.mpSdlDestination, nullptr);
    // Makes the shared source opaque again for whichever benchmark runs next.
    SDL_SetAlpha(frame.mpSdlSource, 0, SDL_ALPHA_OPAQUE);
    SetPixelsProcessed(state);
}

void AlphaKeying(benchmark::State& state)
{
    Frame& frame = TheFrame();
    for (auto _ : state)
        frame.mpManager->BlitAlphaKeying(frame.mulSource, nullptr, frame.mulDestination, nullptr, kKey,
                                         kPercent, ZEBlit::Transparent);
    SetPixelsProcessed(state);
}

void SdlColorKey(benchmark::State& state)
{
    Frame& frame = TheFrame();
    // Without surface alpha the loop measures the key test and the copy alone, with no blending
    // mixed in.
    SDL_SetAlpha(frame.mpSdlSource, 0, SDL_ALPHA_OPAQUE);
    SDL_SetColorKey(frame.mpSdlSource, SDL_SRCCOLORKEY, kKey);
    for (auto _ : state)
        SDL_BlitSurface(frame.mpSdlSource, nullptr, frame.mpSdlDestination, nullptr);
    SDL_SetColorKey(frame.mpSdlSource, 0, 0);
    SetPixelsProcessed(state);
}

void Memcpy(benchmark::State& state)
{
    Frame& frame = TheFrame();
    // Pitch times height takes in any padding at the row ends. Both surfaces were created with the
    // same width and depth, so one size fits both.
    const std::size_t bytes = static_cast<std::size_t>(frame.mpSdlSource->pitch) * kHeight;
    for (auto _ : state) {
        std::memcpy(frame.mpSdlDestination->pixels, frame.mpSdlSource->pixels, bytes);
        // Makes the compiler treat the copied pixels as read, so it cannot drop the repeated
        // copies.
        benchmark::ClobberMemory();
    }
    SetPixelsProcessed(state);
}

}   // namespace

BENCHMARK(AlphaConstant)->Name("Blit/AlphaConstant");
BENCHMARK(SdlAlpha)->Name("Blit/SdlAlpha");
BENCHMARK(AlphaKeying)->Name("Blit/AlphaKeying");
BENCHMARK(SdlColorKey)->Name("Blit/SdlColorKey");
BENCHMARK(Memcpy)->Name("Blit/Memcpy");

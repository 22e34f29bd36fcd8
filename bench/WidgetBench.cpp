// What a menu costs per input pass and per drawn frame: the hit test of a row of buttons under the
// pointer, and the refresh probes of buttons whose pictures did not change.
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/resources/ZEResourceManager.h"
#include "zelibng/ui/ZEUIInput.h"
#include "zelibng/ui/ZEUIRendererBitmap.h"
#include "zelibng/ui/ZEWidgetButton.h"

#include <benchmark/benchmark.h>

#include <SDL/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace {

constexpr int32_t kButtonResource = 1;
constexpr uint16_t kSide = 32;
constexpr int kButtons = 64;
constexpr uint16_t kOpaque = 0xF800;

// Writes the lowest byte first whatever the machine's byte order: 256 in 4 bytes becomes 0, 1, 0,
// 0. The count must not exceed 4, the size of the value.
void Put(std::ofstream& file, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        file.put(static_cast<char>(value >> (8 * i)));
}

// A resource file with one button of four square raw pictures.
std::string WriteButtonResource()
{
    std::string path = (std::filesystem::temp_directory_path() / "widget-bench.res").string();
    // The stream is closed when the function returns, so the file is complete before the caller
    // attaches it. The name is fixed, and each new menu overwrites the file.
    std::ofstream file(path, std::ios::binary);
    file.write("SRES", 4);
    Put(file, 256, 4);
    Put(file, 1, 4);
    file.write("BTTN", 4);
    Put(file, kButtonResource, 4);
    Put(file, 0, 4);
    Put(file, 0xF, 4);
    for (int state = 0; state < 4; ++state) {
        Put(file, kSide, 2);
        Put(file, kSide, 2);
        Put(file, 0, 4);
        // The stated length must match the pixel loop below: 32 x 32 pixels of 2 bytes are 2048
        // bytes. With 28 bytes of headers and 12 before each picture's data, the file comes to
        // 8268 bytes.
        Put(file, kSide * kSide * 2, 4);
        for (int pixel = 0; pixel < kSide * kSide; ++pixel)
            Put(file, kOpaque, 2);
    }
    return path;
}

// Both benchmarks build their own menu, outside the timed loop: 64 buttons in four rows of 16,
// covering 512 x 128 of the 640 x 480 screen.
struct Menu
{
    Menu()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        mpDrawManager = std::make_unique<ZEDrawManager>(false, false);
        mpDrawManager->OpenScreen(640, 480, 0);
        // Create receives only the resource's number, so the manager must exist and have the file
        // attached before the buttons are made.
        mpResourceManager = std::make_unique<ZEResourceManager>();
        mpResourceManager->AttachResourceFile(WriteButtonResource());
        mButtons.resize(kButtons);
        for (int i = 0; i < kButtons; ++i) {
            auto& button = mButtons[static_cast<size_t>(i)];
            button = std::make_unique<ZEWidgetButton<ZEUIRendererBitmap>>();
            const float x = static_cast<float>((i % 16) * kSide);
            const float y = static_cast<float>((i / 16) * kSide);
            // The box's two corners coincide, so it gives a position without a size. Button 17,
            // for example, is placed at (32, 32).
            button->Create(L"", ZEGeoBoundingBox2D(x, y, x, y), 1, kButtonResource);
            button->AttachToDisplay(ZEDrawManager::kScreen);
        }
    }

    // The order matters at destruction, which runs from the last member up: buttons go first, then
    // the resources, then the draw manager.
    std::unique_ptr<ZEDrawManager> mpDrawManager;
    std::unique_ptr<ZEResourceManager> mpResourceManager;
    std::vector<std::unique_ptr<ZEWidgetButton<ZEUIRendererBitmap>>> mButtons;
};

void BM_ButtonsHitTestedByOnePass(benchmark::State& state)
{
    Menu menu;
    ZEUIInput input;
    input.mpoint = ZEGeoPoint2D(40, 40);   // over the second row's second button
    for (auto _ : state) {
        // The pass does not stop at the button under the pointer, so the figure covers all 64.
        // DoNotOptimize keeps the compiler from dropping results nobody reads.
        for (auto& button : menu.mButtons)
            benchmark::DoNotOptimize(button->ProcessInput(input));
    }
    state.SetItemsProcessed(state.iterations() * kButtons);
}
BENCHMARK(BM_ButtonsHitTestedByOnePass);

void BM_ButtonsProbedUnchanged(benchmark::State& state)
{
    Menu menu;
    // One untimed probe and refresh for each button, so that the first drawing is not counted and
    // the timed probes meet buttons already refreshed.
    for (auto& button : menu.mButtons) {
        button->ProbeRefresh(0);
        button->Refresh();
    }
    for (auto _ : state) {
        for (auto& button : menu.mButtons)
            benchmark::DoNotOptimize(button->ProbeRefresh(0));
    }
    state.SetItemsProcessed(state.iterations() * kButtons);
}
BENCHMARK(BM_ButtonsProbedUnchanged);

}   // namespace

// Costs of the text layout, which measures every word of every text drawn each frame, and of attaching
// a resource file whose pictures stay out of memory until used.

#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/resources/ZEResourceManager.h"
#include "zelibng/text/ZENativeFont.h"
#include "zelibng/text/ZESimpleTextRenderer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// A bitmap font of the printable ASCII characters, 6 to 9 pixels wide, built in memory.
std::unique_ptr<ZENativeFont> MakeFont()
{
    FONT_HEADER header;
    header.ulHeight = 14;
    NATIVE_FONT_HEADER native;
    native.ulBaseLine = 11;
    ZENativeFont::CharacterTable table;
    uint32_t x = 0;
    for (wchar_t c = 32; c < 127; ++c) {
        const uint32_t width = 6 + uint32_t(c % 4);
        table[c] = CharacterInfo{x, width, 0, 1};
        x += width;
    }
    return std::make_unique<ZENativeFont>(header, native, SPACING_FONT_HEADER{}, table, ZEPictureSixteen{},
                                          ZEPictureSixteen{});
}

void BM_LayoutParagraph(benchmark::State& state)
{
    auto font = MakeFont();
    std::wstring text;
    for (int i = 0; i < 12; ++i)
        text += L"The guards of Brackfell change at dusk, and the gate stands open for a while. ";
    ZESimpleTextRenderer renderer;
    renderer.SetSilentMode(true);
    const ZEGeoBoundingBox2D box(0, 0, 400, 2000);
    for (auto _ : state)
        benchmark::DoNotOptimize(renderer.Render(*font, text, box, ZETextLayout::Justified, 0, true));
    state.SetItemsProcessed(state.iterations() * int64_t(text.size()));
}
BENCHMARK(BM_LayoutParagraph);

void Put32(std::ofstream& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.put(char((value >> (8 * i)) & 0xFF));
}

// Attaches a file of 64 pictures of 128 by 128 pixels, kept in memory or deferred by the argument.
void BM_AttachResourceFile(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    static ZEDrawManager draw(false, false);
    static const bool opened = draw.OpenScreen(640, 480, 1);
    benchmark::DoNotOptimize(opened);
    const uint32_t flags = uint32_t(state.range(0));
    const std::string path = (std::filesystem::temp_directory_path() / "tk-bench-resources.res").string();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write("SRES", 4);
        Put32(out, 256);
        Put32(out, 64);
        const std::string pixels(size_t{128} * 128 * 2, '\x11');
        for (uint32_t id = 1; id <= 64; ++id) {
            out.write("PIC ", 4);
            Put32(out, id);
            Put32(out, flags);
            Put32(out, 128 | (128 << 16));
            Put32(out, 0);
            Put32(out, uint32_t(pixels.size()));
            out.write(pixels.data(), std::streamsize(pixels.size()));
        }
    }
    for (auto _ : state) {
        ZEResourceManager resources;
        benchmark::DoNotOptimize(resources.AttachResourceFile(path));
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_AttachResourceFile)->Arg(0)->Arg(1)->ArgName("deferred");

}   // namespace

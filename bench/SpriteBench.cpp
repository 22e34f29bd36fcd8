// One character frame drawn as the element pass draws it at night: decoded from the bank with the night
// blend into the element's surface, cut by a mask over its lower half, and blended onto the view with
// its shadow keyed.

#include "game/map/OWMask.h"
#include "game/sprites/OWFrameDecoding.h"
#include "game/sprites/OWFrameHolder.h"
#include "game/sprites/OWSprite.h"
#include "game/sprites/OWspriteRenderingInfo.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace {

// Times the drawing of one character frame through three stages: decoding into a small surface,
// cutting by a mask and blending onto a view. Scene writes a sprite bank of one frame to a
// temporary folder, loads it through the frame holder and ties the sprite, holder and draw manager
// together with raw pointers. It is built once and kept for the later runs. Each iteration decodes
// the frame afresh, because the mask changes the surface that the blend then reads.
constexpr uint16_t kFrameWidth = 48;
constexpr uint16_t kFrameHeight = 72;
constexpr uint16_t kBodyLeft = 8;
constexpr uint16_t kBodyRight = 39;
constexpr uint16_t kShadowRows = 6;
constexpr uint16_t kViewWidth = 640;
constexpr uint16_t kViewHeight = 480;
// Characters blend their shadow into the ground rather than copy it.
constexpr uint16_t kShadowOpacity = 50;

void Put16(std::vector<char>& out, uint16_t value)
{
    // Low byte first, whatever the machine's own order: 48 becomes 30 00 in hexadecimal. Put32
    // keeps that order by writing its low half first.
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

void Put32(std::vector<char>& out, uint32_t value)
{
    Put16(out, static_cast<uint16_t>(value & 0xFFFF));
    Put16(out, static_cast<uint16_t>(value >> 16));
}

void WriteFile(const std::filesystem::path& path, const std::vector<char>& bytes)
{
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before the bank is loaded.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A bank of one RLE frame: a body of varied colours with its shadow at the feet.
void WriteBank(const std::filesystem::path& folder)
{
    std::vector<char> frame;
    for (uint16_t y = 0; y < kFrameHeight; ++y) {
        // A row is its first and last column, both inclusive, followed by the pixels between them.
        // Columns 8 to 39 make 32 pixels, so a row takes 4 + 64 = 68 bytes and the frame 72 * 68 =
        // 4896.
        Put16(frame, kBodyLeft);
        Put16(frame, kBodyRight);
        // In the last six rows, 66 to 71, the odd columns hold the shadow marker and the even ones
        // a colour, so each of these rows has 16 shadow pixels among 16 coloured ones. Colours
        // wrap to 16 bits.
        for (uint16_t x = kBodyLeft; x <= kBodyRight; ++x)
            Put16(frame, y >= kFrameHeight - kShadowRows && (x & 1) != 0
                             ? OWpixel::kShadowMarker
                             : static_cast<uint16_t>(0x2104 * (x + y)));
    }
    std::vector<char> index;
    Put32(index, 0x5EED0003);
    Put16(index, 0);   // no colour dictionary
    Put32(index, 1);
    Put16(index, kFrameWidth);
    Put16(index, kFrameHeight);
    Put32(index, 0);
    Put32(index, static_cast<uint32_t>(frame.size()));
    Put16(index, OWFrameHolder::kNoDictionary);
    std::filesystem::create_directories(folder / "Data");
    WriteFile(folder / "Data/tarlenkestrow.bks", frame);
    WriteFile(folder / "Data/tarlenkestrow.dic", index);
}

struct Scene
{
    std::filesystem::path mFolder = std::filesystem::temp_directory_path() / "tk-sprite-bench";
    // Members are destroyed in reverse order, so the sprite goes before the holder and the holder
    // before the manager that they point to.
    std::unique_ptr<ZEDrawManager> mpManager;
    std::unique_ptr<OWFrameHolder> mpHolder;
    std::unique_ptr<OWSprite> mpSprite;
    OWSpriteRows mRows = OWSpriteRows(1);
    OWMask mMask;
    uint32_t mulTarget = 0;
    uint32_t mulView = 0;

    Scene()
    {
        // Lets the benchmark run without a display. The last argument, 0, keeps a driver already
        // chosen in the environment, and the call must precede the start of SDL's video.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        mpManager = std::make_unique<ZEDrawManager>(false, false);
        mpManager->OpenScreen(kViewWidth, kViewHeight, 1);
        WriteBank(mFolder);
        // InitializeSpriteBank takes no path, so the working directory is moved to the folder that
        // holds Data for the load and put back afterwards.
        const std::filesystem::path previous = std::filesystem::current_path();
        std::filesystem::current_path(mFolder);
        mpHolder = std::make_unique<OWFrameHolder>();
        mpHolder->mpDrawManager = mpManager.get();
        mpHolder->InitializeSpriteBank();
        std::filesystem::current_path(previous);

        mpSprite = std::make_unique<OWSprite>(12);
        mpSprite->mpFrameHolder = mpHolder.get();
        mpSprite->mpDrawManager = mpManager.get();
        mRows[0].SetFrameCount(1);
        mpSprite->mpMainScript = &mRows;
        mpSprite->SetPositionSprite({300, 200});
        mulTarget = mpManager->CreateSurface(kFrameWidth, kFrameHeight, 0, false);
        mulView = mpManager->CreateSurface(kViewWidth, kViewHeight, 0, false);

        // A wall in front of the lower half of the body.
        mMask.mboxBounds = ZEGeoBoundingBox2D(300, 236, 348, 272);
        for (uint16_t row = 0; row < kFrameHeight / 2; ++row)
            mMask.maubPixels.insert(mMask.maubPixels.end(), {2, static_cast<uint8_t>(0x80 | 6), 0xFF});
    }
    ~Scene() { std::filesystem::remove_all(mFolder); }
};

void SpriteDraw(benchmark::State& state)
{
    static Scene scene;
    OWSprite& sprite = *scene.mpSprite;
    OWspriteRenderingInfo info;
    info.mulTargetSurface = scene.mulTarget;
    info.mVariant = OWSpriteVariant::Night;
    const ZEGeoBoundingBox2D view(0, 0, kViewWidth, kViewHeight);
    ZEDrawViewport viewport;
    for (auto _ : state) {
        sprite.CreateTargetSprite(info);
        scene.mpManager->GetSurfaceViewport(scene.mulTarget, viewport, 0);
        sprite.DrawMaskOverSprite(scene.mMask, viewport, ZEGeoPoint2D(300, 200), 0xF800);
        // The viewport gives direct access to the surface's pixels, so it is released before the
        // blit reads the same surface.
        scene.mpManager->ReleaseSurfaceViewport(viewport);
        ZEGeoBoundingBox2D source;
        ZEGeoBoundingBox2D destination;
        sprite.GenerateBlitBox(view, 1.0f, source, destination);
        scene.mpManager->BlitAlphaKeying(scene.mulTarget, &source, scene.mulView, &destination,
                                         OWpixel::kShadowMarker, kShadowOpacity, ZEBlit::Transparent);
        benchmark::ClobberMemory();
    }
}

}   // namespace

BENCHMARK(SpriteDraw)->Name("Sprite/Draw");

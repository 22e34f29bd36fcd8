#include "ScreenFixture.h"

#include "zelibng/geometry/ZEGeoBoundingBox2D.h"

#include <dlfcn.h>

namespace {

bool gForceFiveFiveFive = false;

}   // namespace

// Stands between the draw manager and SDL's own SDL_SetVideoMode so that the fixture can choose the
// layout of the screen; everything else goes to SDL as it is.
extern "C" SDL_Surface* SDL_SetVideoMode(int width, int height, int bitsPerPixel, Uint32 flags)
{
    using SetVideoMode = SDL_Surface* (*)(int, int, int, Uint32);
    static const auto real = reinterpret_cast<SetVideoMode>(dlsym(RTLD_NEXT, "SDL_SetVideoMode"));
    return real(width, height, gForceFiveFiveFive ? 15 : bitsPerPixel, flags);
}

void ForceFiveFiveFive(bool force)
{
    gForceFiveFiveFive = force;
}

void ScreenTest::SetUp()
{
    mFormat = GetParam();
    ForceFiveFiveFive(mFormat == ScreenFormat::RGB555);
    mpManager = std::make_unique<ZEDrawManager>(false, false);
    ASSERT_TRUE(mpManager->OpenScreen(kScreenWidth, kScreenHeight, 1));
    ASSERT_EQ(mpManager->GetBitDepth(), Is565() ? 16 : 15);
}

void ScreenTest::TearDown()
{
    mpManager.reset();
    ForceFiveFiveFive(false);
}

std::uint32_t ScreenTest::MakeSurface(std::uint16_t width, std::uint16_t height, std::uint16_t fill)
{
    const std::uint32_t id = mpManager->CreateSurface(width, height, 0, false);
    EXPECT_NE(id, ZEDrawManager::kNoSurface);
    ZEDrawViewport view;
    if (mpManager->GetSurfaceViewport(id, view, 0)) {
        for (int y = 0; y < view.muwHeight; ++y)
            for (int x = 0; x < view.muwWidth; ++x)
                view.mpPixels[y * (view.mulPitch / 2) + x] = fill;
        mpManager->ReleaseSurfaceViewport(view);
    }
    return id;
}

std::uint16_t ScreenTest::Pixel(std::uint32_t surface, int x, int y)
{
    ZEDrawViewport view;
    EXPECT_TRUE(mpManager->GetSurfaceViewport(surface, view, 0));
    const std::uint16_t value = view.GetPixel(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y));
    mpManager->ReleaseSurfaceViewport(view);
    return value;
}

void ScreenTest::SetPixel(std::uint32_t surface, int x, int y, std::uint16_t value)
{
    ZEDrawViewport view;
    ASSERT_TRUE(mpManager->GetSurfaceViewport(surface, view, 0));
    view.mpPixels[y * (view.mulPitch / 2) + x] = value;
    mpManager->ReleaseSurfaceViewport(view);
}

std::vector<std::uint16_t> ScreenTest::Pixels(std::uint32_t surface)
{
    std::vector<std::uint16_t> pixels;
    ZEDrawViewport view;
    EXPECT_TRUE(mpManager->GetSurfaceViewport(surface, view, 0));
    for (int y = 0; y < view.muwHeight; ++y)
        for (int x = 0; x < view.muwWidth; ++x)
            pixels.push_back(view.GetPixel(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)));
    mpManager->ReleaseSurfaceViewport(view);
    return pixels;
}

std::string FormatName(const ::testing::TestParamInfo<ScreenFormat>& info)
{
    return info.param == ScreenFormat::RGB565 ? "RGB565" : "RGB555";
}

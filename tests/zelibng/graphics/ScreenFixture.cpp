/*
 * Gives the picture tests a draw manager with an open screen in 5-5-5 or 5-6-5 and helpers to
 * fill, read and change surfaces by pixel. The test parameter sets a flag, which the replaced
 * SDL_SetVideoMode reads when the manager opens the screen, so the flag has to be set first. The
 * flag and the count of failing modes are globals that outlive a test, and TearDown puts them
 * back. The helpers take a viewport, work on its pixels and release it again.
 */
#include "ScreenFixture.h"

#include "zelibng/geometry/ZEGeoBoundingBox2D.h"

#include <dlfcn.h>

namespace {

bool gForceFiveFiveFive = false;
int gFailingVideoModes = 0;

}   // namespace

// Stands between the draw manager and SDL's own SDL_SetVideoMode so that the fixture can choose the
// layout of the screen: the mode is made as asked and, when 5-5-5 is wanted, its format is described
// as a 15-bit display describes it (the dummy driver keeps two bytes a pixel either way).
extern "C" SDL_Surface* SDL_SetVideoMode(int width, int height, int bitsPerPixel, Uint32 flags)
{
    using SetVideoMode = SDL_Surface* (*)(int, int, int, Uint32);
    // Finds the next definition of the name after this one, SDL's own, and keeps it for later
    // calls. Calling SDL_SetVideoMode by name here would call this function again.
    static const auto real = reinterpret_cast<SetVideoMode>(dlsym(RTLD_NEXT, "SDL_SetVideoMode"));
    // Uses up one failure a call without asking SDL: after FailVideoModes(2) two calls return null
    // and the third goes through.
    if (gFailingVideoModes > 0) {
        --gFailingVideoModes;
        SDL_SetError("No such mode");
        return nullptr;
    }
    SDL_Surface* screen = real(width, height, bitsPerPixel, flags);
    // Screens of other pixel sizes keep their format, as these masks describe two bytes.
    if (screen != nullptr && gForceFiveFiveFive && screen->format->BytesPerPixel == 2) {
        SDL_PixelFormat* format = screen->format;
        format->BitsPerPixel = 15;
        format->Rmask = 0x7C00;
        format->Gmask = 0x03E0;
        format->Bmask = 0x001F;
        format->Rshift = 10;
        format->Gshift = 5;
        format->Bshift = 0;
        // Bits a channel lacks to eight: 8 - 5 = 3.
        format->Rloss = format->Gloss = format->Bloss = 3;
    }
    return screen;
}

void ForceFiveFiveFive(bool force)
{
    gForceFiveFiveFive = force;
}

void FailVideoModes(int count)
{
    gFailingVideoModes = count;
}

void ScreenTest::SetUp()
{
    mFormat = GetParam();
    ForceFiveFiveFive(mFormat == ScreenFormat::RGB555);
    mpManager = std::make_unique<ZEDrawManager>(false, false);
    ASSERT_TRUE(mpManager->OpenScreen(kScreenWidth, kScreenHeight, 1));
    // Shows that the forced layout has reached the manager; otherwise the 5-5-5 runs would test
    // 5-6-5 unnoticed.
    ASSERT_EQ(mpManager->GetBitDepth(), Is565() ? 16 : 15);
}

void ScreenTest::TearDown()
{
    // The manager goes first, while the settings it was opened with still hold.
    mpManager.reset();
    ForceFiveFiveFive(false);
    FailVideoModes(0);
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
    // EXPECT and not ASSERT, which returns without a value and so doesn't compile in a function
    // that has to return one.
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
    // Row by row from the top, without the padding that the pitch may add.
    std::vector<std::uint16_t> pixels;
    ZEDrawViewport view;
    EXPECT_TRUE(mpManager->GetSurfaceViewport(surface, view, 0));
    for (int y = 0; y < view.muwHeight; ++y)
        for (int x = 0; x < view.muwWidth; ++x)
            pixels.push_back(view.GetPixel(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)));
    mpManager->ReleaseSurfaceViewport(view);
    return pixels;
}

// googletest puts this at the end of the test's name, where letters, digits and underscores are
// allowed.
std::string FormatName(const ::testing::TestParamInfo<ScreenFormat>& info)
{
    return info.param == ScreenFormat::RGB565 ? "RGB565" : "RGB555";
}

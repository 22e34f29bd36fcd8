/*
 * Paints a made-up map by a formula of each point's coordinates, then judges the drawn view by
 * that same formula. MakeMap writes MapPixel into the background; after a test has drawn,
 * FirstWrongPixel works out from the engine's origin and zoom which map point belongs under a
 * screen pixel and asks MapPixel again. Zoom messages the engine sends pass through the fixture's
 * messenger to the relay, which calls the engine back.
 */
#include "ViewFixture.h"

#include "zelibng/graphics/ZEDrawViewport.h"

#include <SDL/SDL.h>

#include <cmath>
#include <cstdio>

namespace {

// The scroll speeds of the game, in view pixels per frame by ramp step.
constexpr float kScrollSpeeds[OWEngine::kScrollSpeedCount] = {0,  6,  6,  6,  6,  8,  8,  10, 10, 12, 12,
                                                              14, 16, 16, 18, 20, 22, 24, 26, 28, 30, 32,
                                                              32, 32, 32, 32, 32, 32, 32, 32, 32, 32};
constexpr uint16_t kKeyColour = 0x07C0;

}   // namespace

// Records before the handler runs, so messages sent by the handler land behind their cause. The
// same index in both lists gives a message and its parameter.
void ZoomRelay::ReceiveMessage(const OWMessage& message)
{
    const OWMessageSimple* simple = message.AsSimple();
    if (simple == nullptr)
        return;
    mSeen.push_back(simple->GetSubType());
    mParameters.push_back(simple->GetParameter());
    if (simple->GetSubType() == OWsubTypeSimpleMessage::MSG_ZOOM_UP)
        mEngine.Process_MSG_ZOOM_UP(&message);
    if (simple->GetSubType() == OWsubTypeSimpleMessage::MSG_ZOOM_DOWN)
        mEngine.Process_MSG_ZOOM_DOWN(&message);
}

void ViewFixture::SetUp()
{
    mpScreen = &TestScreen();
    mpMapDrawing = std::make_unique<OWDrawManager>(mpScreen);
    mpMessenger = std::make_unique<OWMessenger>();
    mpEngine = std::make_unique<OWEngine>(mpScreen, nullptr);
    OWEngine& engine = *mpEngine;
    engine.mpDrawManager = mpScreen;
    // The engine hears the fixture's messenger only, so that the game's own keeps no engine of a test.
    OWMessenger::GetInstance()->Unsubscribe(&engine);
    engine.mpMessenger = mpMessenger.get();
    engine.mbHasFocus = false;
    // As after the first frame of a level.
    engine.mfTargetZoom = -1.0f;
    for (size_t i = 0; i < OWEngine::kScrollSpeedCount; ++i) {
        engine.mafScrollSpeedsHorizontal[i] = kScrollSpeeds[i];
        engine.mafScrollSpeedsVertical[i] = kScrollSpeeds[i];
    }
    engine.mViewSize = ZEGeoVector2D(kScreenWidth, kScreenHeight);
    engine.muiViewSurface = mpScreen->CreateSurface(kScreenWidth, kScreenHeight, 0, false);
    mpRelay = std::make_unique<ZoomRelay>(engine);
    mpMessenger->Subscribe(mpRelay.get());
}

// The surface ids are read from the engine, so it goes last, yet while the messenger and the relay
// still exist.
void ViewFixture::TearDown()
{
    mpMessenger->Unsubscribe(mpRelay.get());
    if (mpEngine->muiBackgroundSurface != 0)
        mpScreen->DeleteSurface(mpEngine->muiBackgroundSurface);
    mpScreen->DeleteSurface(mpEngine->muiViewSurface);
    mpEngine.reset();
}

// Meant for one call per test, because TearDown deletes just the background whose id the engine
// holds.
void ViewFixture::MakeMap(uint16_t width, uint16_t height)
{
    OWEngine& engine = *mpEngine;
    // Set before the painting, because MapPixel answers 0 beyond this size.
    engine.mMapSize = ZEGeoVector2D(width, height);
    engine.muiBackgroundSurface = mpScreen->CreateSurface(width, height, 0, false);
    ZEDrawViewport viewport;
    ASSERT_TRUE(mpScreen->GetSurfaceViewport(engine.muiBackgroundSurface, viewport, 0));
    // The pitch counts bytes and a pixel takes two, hence the halving.
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            viewport.mpPixels[static_cast<size_t>(y) * (viewport.mulPitch / 2) + static_cast<size_t>(x)] =
                MapPixel(x, y);
    mpScreen->ReleaseSurfaceViewport(viewport);
    engine.mbViewSurfaceValid = false;
}

void ViewFixture::SetZoom(float zoom)
{
    OWEngine& engine = *mpEngine;
    engine.mfZoom = zoom;
    // The level is derived from the factor, so mfZoom must be set first.
    engine.SyncZoomLevelToFactor();
    engine.mbViewSurfaceValid = false;
}

// Red and green carry x and y, blue a check of both, so that a pixel from a wrong place shows.
uint16_t ViewFixture::MapPixel(int32_t x, int32_t y) const
{
    const OWEngine& engine = *mpEngine;
    if (x < 0 || y < 0 || x >= engine.mMapSize.x || y >= engine.mMapSize.y)
        return 0;
    // Point (33, 65) gives red 1, green 1 and blue 1 + 7 = 8, so 0x0828. Red repeats after 32
    // columns and green after 64 rows; blue tells neighbouring repeats apart.
    auto pixel = static_cast<uint16_t>(((x & 31) << 11) | ((y & 63) << 5) | (((x >> 5) + (y >> 6) * 7) & 31));
    // Flipping the lowest blue bit turns 0 into 1, so a black pixel on the screen cannot pass for
    // a point of the map.
    if (pixel == kKeyColour || pixel == 0)
        pixel ^= 1;
    return pixel;
}

std::string ViewFixture::FirstWrongPixel() const
{
    const OWEngine& engine = *mpEngine;
    ZEDrawViewport viewport;
    if (!mpScreen->GetSurfaceViewport(ZEDrawManager::kScreen, viewport, 0))
        return "no screen";
    std::string wrong;
    const int32_t rows = kScreenHeight - static_cast<int32_t>(OWEngine::kInterfaceBarHeight);
    for (int32_t y = 0; y < rows && wrong.empty(); ++y) {
        for (int32_t x = 0; x < kScreenWidth; ++x) {
            const uint16_t got = viewport.mpPixels[static_cast<size_t>(y) * (viewport.mulPitch / 2) + x];
            // At zoom 2, screen column 5 shows the origin plus 2; at zoom 0.5, the origin plus 10.
            const auto mapX = static_cast<int32_t>(engine.mViewOrigin.x + std::floor(x / engine.mfZoom));
            const auto mapY = static_cast<int32_t>(engine.mViewOrigin.y + std::floor(y / engine.mfZoom));
            const uint16_t wanted = MapPixel(mapX, mapY);
            if (got != wanted) {
                char text[96];
                std::snprintf(text, sizeof text, "%d,%d: got %04X, wanted %04X (map %d,%d)", x, y, got,
                              wanted, mapX, mapY);
                wrong = text;
                // Leaves the row only; the outer loop then stops because the text is filled, and
                // the viewport is still released.
                break;
            }
        }
    }
    mpScreen->ReleaseSurfaceViewport(viewport);
    return wrong;
}

// Draws at least once, even when no zoom runs. The limit keeps an endless zoom from hanging the
// test, so an answer of 100 can mean it is still under way.
int ViewFixture::DrawUntilZoomEnds()
{
    int frames = 0;
    do {
        mpEngine->Draw();
        ++frames;
    } while (mpEngine->IsZooming() && frames < 100);
    return frames;
}

void ViewFixture::SaveScreen(const std::string& name) const
{
    SDL_SaveBMP(mpScreen->GetSurface(ZEDrawManager::kScreen), (name + ".bmp").c_str());
}

// Calls the handler directly, so the relay does not record the forwarded message itself. A message
// without a case here is dropped silently.
void ViewFixture::Forward(OWsubTypeSimpleMessage message, uint32_t parameter)
{
    const OWMessageSimple simple(message, parameter);
    switch (message) {
    case OWsubTypeSimpleMessage::MSG_SCROLL_UP: return mpEngine->Process_MSG_SCROLL_UP(&simple);
    case OWsubTypeSimpleMessage::MSG_SCROLL_DOWN: return mpEngine->Process_MSG_SCROLL_DOWN(&simple);
    case OWsubTypeSimpleMessage::MSG_SCROLL_LEFT: return mpEngine->Process_MSG_SCROLL_LEFT(&simple);
    case OWsubTypeSimpleMessage::MSG_SCROLL_RIGHT: return mpEngine->Process_MSG_SCROLL_RIGHT(&simple);
    case OWsubTypeSimpleMessage::MSG_ZOOM_UP: return mpEngine->Process_MSG_ZOOM_UP(&simple);
    case OWsubTypeSimpleMessage::MSG_ZOOM_DOWN: return mpEngine->Process_MSG_ZOOM_DOWN(&simple);
    default: return;
    }
}

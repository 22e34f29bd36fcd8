// The backgrounds of menu screens: a picture centred on a fill, or the game's frame in one hue.
#include "game/core/Toolbox.h"
#include "game/loop/OWGame.h"
#include "game/menus/OWMenuScreen.h"
#include "zelibng/base/ZENarrow.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEDrawViewport.h"
#include "zelibng/resources/ZEResourceManager.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

const ZEBlitFlags kPlainBlit;
constexpr uint32_t kFirstPicture = 0;
constexpr uint16_t kFifteenBits = 15;
constexpr std::size_t kPixelValues = 65536;

// The ranges of the colour fields of both screen formats.
constexpr float kFiveBitRange = 32;
constexpr float kSixBitRange = 64;

uint32_t CreateScreenSizedSurface(ZEDrawManager& drawManager)
{
    return drawManager.CreateSurface(drawManager.GetScreenWidth(), drawManager.GetScreenHeight(), 0, false);
}

// Truncated toward zero, as the pixel fields take it.
uint16_t Field(float channel, float range)
{
    return ZENarrow<uint16_t>(channel * range);
}

uint16_t ColorizePixel(uint16_t pixel, bool sixteenBits, float hue, float factor)
{
    float red = 0;
    float green = 0;
    float blue = 0;
    if (sixteenBits) {
        red = static_cast<float>(pixel >> 11) / kFiveBitRange;
        green = static_cast<float>((pixel >> 5) & 63) / kSixBitRange;
    } else {
        red = static_cast<float>((pixel >> 10) & 31) / kFiveBitRange;
        green = static_cast<float>((pixel >> 5) & 31) / kFiveBitRange;
    }
    blue = static_cast<float>(pixel & 31) / kFiveBitRange;
    // Red is dimmed less than the others, which warms the greys too: the look of every in-game menu.
    red *= 2 * factor;
    green *= factor;
    blue *= factor;

    float h = 0;
    float s = 0;
    float v = 0;
    Toolbox::RGB_To_HSV(red, green, blue, h, s, v);
    Toolbox::HSV_To_RGB(hue, s, v, red, green, blue);
    if (sixteenBits)
        return static_cast<uint16_t>(Field(red, kFiveBitRange) << 11 | Field(green, kSixBitRange) << 5 |
                                     Field(blue, kFiveBitRange));
    return static_cast<uint16_t>(Field(red, kFiveBitRange) << 10 | Field(green, kFiveBitRange) << 5 |
                                 Field(blue, kFiveBitRange));
}

}   // namespace

uint32_t OWMenuScreen::CreateBkgndTextured(int resource, unsigned short colour)
{
    ZEDrawManager& drawManager = *ZEDrawManager::mpDrawManager;
    const uint32_t surface = CreateScreenSizedSurface(drawManager);
    drawManager.Fill(surface, nullptr, colour, kPlainBlit);

    ZEResourceManager* resources = ZEResourceManager::mpResourceManager;
    uint32_t picture = 0;
    if (resources == nullptr || !resources->GetSurfaceForResource(resource, kFirstPicture, picture) ||
        picture == 0)
        return surface;

    const float screenWidth = drawManager.GetScreenWidth();
    const float screenHeight = drawManager.GetScreenHeight();
    const float pictureWidth = drawManager.GetWidth(picture);
    const float pictureHeight = drawManager.GetHeight(picture);
    // The part of the picture that fits, centred both on the screen and in the picture: a larger
    // picture shows its middle.
    const float width = std::min(pictureWidth, screenWidth);
    const float height = std::min(pictureHeight, screenHeight);
    const ZEGeoPoint2D target((screenWidth - width) / 2, (screenHeight - height) / 2);
    const ZEGeoPoint2D source((pictureWidth - width) / 2, (pictureHeight - height) / 2);
    const ZEGeoBoundingBox2D sourceBox(source, ZEGeoPoint2D(source.x + width, source.y + height));
    const ZEGeoBoundingBox2D targetBox(target, ZEGeoPoint2D(target.x + width, target.y + height));
    drawManager.Blit(picture, &sourceBox, surface, &targetBox, kPlainBlit);
    resources->DismissResource(resource);
    return surface;
}

uint32_t OWMenuScreen::CreateBkgndColorized(unsigned int source, bool colorize, bool refreshGame)
{
    // The one time the game view is drawn while the menu lives: the menu stands on a still picture.
    if (OWGame::mpInstance != nullptr && refreshGame)
        OWGame::mpInstance->Refresh(false, false);
    ZEDrawManager& drawManager = *ZEDrawManager::mpDrawManager;
    const uint32_t surface = CreateScreenSizedSurface(drawManager);
    drawManager.Blit(source, nullptr, surface, nullptr, kPlainBlit);
    if (colorize)
        ColorizeSurface(surface, kColorizeHue, kColorizeFactor);
    return surface;
}

bool OWMenuScreen::ColorizeSurface(unsigned int surface, unsigned short hue, float factor)
{
    ZEDrawManager& drawManager = *ZEDrawManager::mpDrawManager;
    ZEDrawViewport viewport;
    if (!drawManager.GetSurfaceViewport(surface, viewport, 0))
        return false;
    const bool sixteenBits = viewport.muwBitDepth != kFifteenBits;
    // A screen holds many more pixels than there are pixel values: convert each value once.
    auto table = std::make_unique<std::array<uint16_t, kPixelValues>>();
    for (std::size_t value = 0; value < kPixelValues; ++value)
        (*table)[value] =
            ColorizePixel(static_cast<uint16_t>(value), sixteenBits, static_cast<float>(hue), factor);

    const std::size_t rowStep = viewport.mulPitch / sizeof(uint16_t);
    for (uint16_t y = 0; y < viewport.muwHeight; ++y) {
        uint16_t* row = viewport.mpPixels + static_cast<std::size_t>(y) * rowStep;
        for (uint16_t x = 0; x < viewport.muwWidth; ++x)
            row[x] = (*table)[row[x]];
    }
    drawManager.ReleaseSurfaceViewport(viewport);
    return true;
}

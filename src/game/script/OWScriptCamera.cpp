// The camera, the zoom and the screen as the level script moves and fades them.
#include "game/level/OWEngine.h"
#include "game/map/OWPointScript.h"
#include "game/script/OWScriptLookup.h"
#include "game/script/OWScriptOperations.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/base/ZENarrow.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEDrawViewport.h"

#include <algorithm>
#include <cmath>

using namespace OWScriptLookup;

namespace {

constexpr float kScrollSpeed = 2.0f;
constexpr float kSmallestZoom = 0.5f;
constexpr float kPlainZoom = 1.0f;
constexpr float kLargestZoom = 2.0f;
constexpr uint16_t kDepth15 = 15;

// The point the camera is sent to. A null handle has its own message; a line or a zone has no single
// point to look at.
const OWPointScript* CameraPoint(OWscriptHandle handle)
{
    if (handle == 0) {
        Refuse("JETZT GEHT'S LOS ! Script error : Trying to move the camera to NULL !");
        return nullptr;
    }
    const OWPointScript* point = Point(handle);
    if (point == nullptr)
        Refuse("JETZT GEHT'S LOS ! Script error : Trying to move the camera to a location that is not a "
               "point !");
    return point;
}

// The fields of a 16-bit pixel of the screen's format: shift and width of each of red, green, blue.
// Green is scaled with all its bits and put back where it was read: taken from bit 6 and written at
// bit 5, it would come out at half its value, so every frame of the fade, the two at full brightness
// too, would be tinted purple.
struct PixelFormat
{
    int redShift, redBits, greenShift, greenBits;
    static constexpr int kBlueBits = 5;

    static PixelFormat Of(uint16_t depth)
    {
        if (depth == kDepth15)
            return {10, 5, 5, 5};
        return {11, 5, 5, 6};
    }
};

uint16_t ScaleField(uint16_t pixel, int shift, int bits, float factor)
{
    const uint16_t mask = static_cast<uint16_t>((1u << bits) - 1u);
    const float value = static_cast<float>((pixel >> shift) & mask) * factor;
    const auto scaled = std::min<int32_t>(ZENarrow<int32_t>(std::round(value)), mask);
    return static_cast<uint16_t>(static_cast<uint32_t>(scaled) << shift);
}

// Writes the screen as the copy with every channel scaled by the factor.
void ShowScaled(ZEDrawManager& screen, uint32_t copy, float factor)
{
    ZEDrawViewport from;
    ZEDrawViewport to;
    if (!screen.GetSurfaceViewport(copy, from, 0))
        return;
    if (!screen.GetSurfaceViewport(ZEDrawManager::kScreen, to, 0)) {
        screen.ReleaseSurfaceViewport(copy);
        return;
    }
    const PixelFormat format = PixelFormat::Of(to.muwBitDepth);
    const uint16_t width = std::min(from.muwWidth, to.muwWidth);
    const uint16_t height = std::min(from.muwHeight, to.muwHeight);
    for (uint16_t y = 0; y < height; ++y) {
        const uint16_t* source = from.mpPixels + static_cast<size_t>(y) * (from.mulPitch / 2);
        uint16_t* target = to.mpPixels + static_cast<size_t>(y) * (to.mulPitch / 2);
        for (uint16_t x = 0; x < width; ++x) {
            const uint16_t pixel = source[x];
            target[x] = static_cast<uint16_t>(ScaleField(pixel, 0, PixelFormat::kBlueBits, factor) |
                                              ScaleField(pixel, format.greenShift, format.greenBits, factor) |
                                              ScaleField(pixel, format.redShift, format.redBits, factor));
        }
    }
    screen.ReleaseSurfaceViewport(ZEDrawManager::kScreen);
    screen.ReleaseSurfaceViewport(copy);
    screen.Flip();
}

}   // namespace

ZEGeoPoint2D OWScriptOperations::CheckLocationIsValidForCamera(const ZEGeoPoint2D& mapPoint)
{
    OWEngine* engine = OWEngine::mpEngine;
    if (engine == nullptr)
        return mapPoint;
    const float z = engine->mfZoom;
    const float viewWidth = engine->mViewSize.x / z;
    const float viewHeight = (engine->mViewSize.y - OWEngine::kInterfaceBarHeight) / z;
    const float x = std::round(mapPoint.x - engine->mViewSize.x / (2.0f * z));
    const float y = std::round(mapPoint.y - engine->mViewSize.y / (2.0f * z));
    int32_t ox = std::max<int32_t>(ZENarrow<int32_t>(x), 0);
    int32_t oy = std::max<int32_t>(ZENarrow<int32_t>(y), 0);
    // A map smaller than the view is shown from its corner at the plain zoom, also when the point lies
    // in its right or lower half: clamped to the far edge, the origin would be negative and the view
    // would start off the map.
    const auto smallMap = [engine]() {
        engine->mfZoom = kPlainZoom;
        engine->SyncZoomLevelToFactor();
        return ZEGeoPoint2D(0.0f, 0.0f);
    };
    if (static_cast<float>(ox) + viewWidth > engine->mMapSize.x) {
        if (x < 0.0f || engine->mMapSize.x - viewWidth < 0.0f)
            return smallMap();
        ox = ZENarrow<int32_t>(engine->mMapSize.x - viewWidth);
    }
    if (static_cast<float>(oy) + viewHeight > engine->mMapSize.y) {
        if (y < 0.0f || engine->mMapSize.y - viewHeight < 0.0f)
            return smallMap();
        oy = ZENarrow<int32_t>(engine->mMapSize.y - viewHeight);
    }
    if (z == kSmallestZoom) {
        ox -= ox & 1;
        oy -= oy & 1;
    }
    return {static_cast<float>(ox), static_cast<float>(oy)};
}

bool OWScriptOperations::JumpCameraTo(OWscriptHandle handle)
{
    const OWPointScript* point = CameraPoint(handle);
    OWEngine* engine = OWEngine::mpEngine;
    if (point == nullptr || engine == nullptr)
        return false;
    engine->mViewOrigin = CheckLocationIsValidForCamera(*point);
    // The next frame builds the background again, as after a patch restores it.
    engine->mbBackgroundUnchanged = false;
    return true;
}

bool OWScriptOperations::ScrollCameraTo(OWscriptHandle point)
{
    return ScrollCameraSlowlyTo(point, kScrollSpeed);
}

bool OWScriptOperations::ScrollCameraSlowlyTo(OWscriptHandle handle, float speed)
{
    const OWPointScript* point = CameraPoint(handle);
    OWEngine* engine = OWEngine::mpEngine;
    if (point == nullptr || engine == nullptr)
        return false;
    engine->mCameraStart = *point;
    engine->mCameraTarget = CheckLocationIsValidForCamera(*point);
    engine->mfCameraSpeed = speed;
    return true;
}

bool OWScriptOperations::SetZoomLevel(float zoom)
{
    if (zoom != kSmallestZoom && zoom != kPlainZoom && zoom != kLargestZoom) {
        Refuse("Script Error: Wanted zoom level is incorrect");
        return false;
    }
    if (OWEngine* engine = OWEngine::mpEngine)
        engine->mfTargetZoom = zoom;
    return true;
}

void OWScriptOperations::FadeToBlack(int32_t steps)
{
    ZEDrawManager* screen = ZEDrawManager::mpDrawManager;
    if (screen == nullptr)
        return;
    const uint16_t width = screen->GetWidth(ZEDrawManager::kScreen);
    const uint16_t height = screen->GetHeight(ZEDrawManager::kScreen);
    const uint32_t copy = screen->CreateSurface(width, height, 0, false);
    if (copy == ZEDrawManager::kNoSurface)
        return;
    screen->Blit(ZEDrawManager::kScreen, nullptr, copy, nullptr, {});
    const int32_t n = std::max<int32_t>(steps, 0);
    for (int32_t k = n; k >= 1; --k)
        ShowScaled(*screen, copy, static_cast<float>(k) / static_cast<float>(n));
    for (int32_t k = n - 1; n != 0 && k >= 0; --k)
        ShowScaled(*screen, copy, static_cast<float>(n - k) / static_cast<float>(n));
    screen->Blit(copy, nullptr, ZEDrawManager::kScreen, nullptr, {});
    screen->Flip();
    screen->Blit(copy, nullptr, ZEDrawManager::kScreen, nullptr, {});
    screen->DeleteSurface(copy);
}

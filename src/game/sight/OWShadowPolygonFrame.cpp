// What the level engine and the characters call: the set-up for a level, the choice of painters, the
// stencil's size, and the frame that computes and paints one view field.
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/sight/OWShadowPolygon.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <cstring>

namespace {

constexpr int16_t kFifteenBits = 15;
// The tint of a new level: white.
constexpr uint16_t kWhite = 255;

bool IsDark(uint32_t ambiance)
{
    return ambiance == static_cast<uint32_t>(OWambiance::Night) ||
           ambiance == static_cast<uint32_t>(OWambiance::Fog);
}

}   // namespace

void OWShadowPolygon::Initialize(bool pattern, uint16_t width, uint16_t height)
{
    if (mpFastFindGrid)
        mMapBox = mpFastFindGrid->mboxMap;
    uint32_t ambiance = 0;
    if (const OWEngine* engine = OWEngine::mpEngine) {
        mulBackgroundSurface = engine->muiBackgroundSurface;
        ambiance = engine->muiAmbiance;
    }
    ChangeAspect(pattern);
    Resize(width, height);
    muwRed = muwGreen = muwBlue = kWhite;
    mbDarkAmbiance = IsDark(ambiance);
    muwMaxAlpha = mbDarkAmbiance ? kDarkAlpha : kDayAlpha;
}

void OWShadowPolygon::Resize(uint16_t width, uint16_t height)
{
    const size_t size = static_cast<size_t>(width) * height;
    mpStencilBuffer = std::make_unique<uint8_t[]>(size);
    mulStencilPitch = width;
    mulStencilHeight = height;
    // All of it: the painters read the last row and column too.
    std::memset(mpStencilBuffer.get(), kNoMask, size);
}

void OWShadowPolygon::ChangeAspect(bool pattern)
{
    const bool fifteen = mpDrawManager && mpDrawManager->GetBitDepth() == kFifteenBits;
    if (fifteen) {
        mpDrawVerticalLine =
            pattern ? &OWShadowPolygon::DrawVerticalLinePattern15 : &OWShadowPolygon::DrawVerticalLine15;
        mpDrawVerticalLineDouble = pattern ? &OWShadowPolygon::DrawVerticalLineDoublePattern15
                                           : &OWShadowPolygon::DrawVerticalLineDouble15;
        mpDrawVerticalLineHalf = &OWShadowPolygon::DrawVerticalLineHalf15;
    } else {
        mpDrawVerticalLine =
            pattern ? &OWShadowPolygon::DrawVerticalLinePattern16 : &OWShadowPolygon::DrawVerticalLine16;
        mpDrawVerticalLineDouble = pattern ? &OWShadowPolygon::DrawVerticalLineDoublePattern16
                                           : &OWShadowPolygon::DrawVerticalLineDouble16;
        mpDrawVerticalLineHalf = &OWShadowPolygon::DrawVerticalLineHalf16;
    }
}

void OWShadowPolygon::DisplayDebug(const ZEGeoBoundingBox2D& view, float zoom, OWElementActor* viewer,
                                   const ZEGeoPoint3D& eye, const OWviewParameters& parameters,
                                   uint32_t surface)
{
    if (view.GetMin().x < 0.0f || view.GetMin().y < 0.0f)
        ZEError(true, __FILE__, __LINE__, "Shadow polygon : unable to zoom in because of too small map !");
    mulSurface = surface;
    InitializeDisplay(view, zoom, viewer, eye, parameters);
    CleanUp();
    GetProjectionAreas();
    GetObstacles();
    BuildBoundaries();
    ClipBoundaries();
    ApplyMasks();
    // The ground animations under the field are stamped into the background first, so that the field
    // tints them as they are now.
    if (OWEngine::mpEngine)
        OWEngine::mpEngine->PrepareBackgroundAnimations(mDrawBox);

    for (const auto& area : mProjectionAreas) {
        CleanUpSlice();
        if (!ProjectObstacles(area.get()))
            continue;
        PrepareSlice(area.get());
        if (zoom == 1.0f)
            DisplaySlice(area.get());
        else if (zoom > 1.0f)
            DisplaySliceDouble(area.get());
        else
            DisplaySliceHalf(area.get());
    }
}

void OWShadowPolygon::Display(const ZEGeoBoundingBox2D&, float, OWElementActor*, const ZEGeoPoint3D&,
                              const OWviewParameters&, uint32_t)
{}

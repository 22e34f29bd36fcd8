/*
 * Draws and ages the ground marks with one sprite and one surface shared by them all. A mark in
 * the list is no more than a position, a frame and a layer, which RefreshMark loads into the
 * sprite in turn. LoadFromResource prepares the sprite and surface, and should run before
 * AddGroundMark, which uses the sprite's box to place a mark. The managers are taken in the
 * constructor, so they must exist by then.
 */
#include "game/hud/OWGroundMark.h"

#include "game/level/OWEngine.h"
#include "game/sprites/OWFrameHolder.h"
#include "game/sprites/OWMarkFrame.h"
#include "game/sprites/OWSprite.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/files/ZERecord.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/resources/ZEResourceManager.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kMarkCollection = 68;
constexpr uint16_t kWaitTime = 2;

bool IsEvenTick()
{
    // With no engine each call counts as even, and marks then age at every refresh.
    return OWEngine::mpEngine == nullptr || OWEngine::mpEngine->mulFrame % 2 == 0;
}

}   // namespace

OWGroundMark::OWGroundMark()
    : mpSprite(std::make_unique<OWSprite>(0)), mpDrawManager(ZEDrawManager::mpDrawManager),
      mpFrameHolder(OWFrameHolder::mpFrameHolder)
{}

OWGroundMark::~OWGroundMark()
{
    // 0xFFFFFFFF stands for no surface, the state before a successful load.
    if (mulSurface != 0xFFFFFFFF && mpDrawManager != nullptr)
        mpDrawManager->DeleteSurface(mulSurface);
    mlistMarks.Destroy();
}

int OWGroundMark::LoadFromResource()
{
    if (mpFrameHolder == nullptr || mpDrawManager == nullptr)
        return 0;
    uint16_t pictures = 0;
    ZEArray<ZEGeoVector2D> offsets;
    const uint32_t first = mpFrameHolder->AddRowFromResource(ZEResourceManager::mpResourceManager,
                                                             kMarkCollection, pictures, offsets);
    // Only the pictures the resource holds are played; the mark still lives its six steps.
    muwLoadedFrames = std::min(pictures, kFrameCount);
    // The result is 0 on success and failure alike; muwLoadedFrames tells whether there is
    // something to draw. With no pictures, marks are still listed, age and go.
    if (muwLoadedFrames == 0)
        return 0;
    mpSprite->InitializeScriptFromLoadedFrame(first, muwLoadedFrames, kWaitTime, 0, offsets);
    const uint16_t row = mpSprite->muwCurrentRow;
    const uint16_t frame = mpSprite->muwCurrentFrame;
    const float width = mpSprite->GetSpriteWidth(row, frame);
    const float height = mpSprite->GetSpriteHeight(row, frame);
    mulSurface =
        mpDrawManager->CreateSurface(static_cast<uint16_t>(width), static_cast<uint16_t>(height), 0, false);
    // The box is centred on the origin, so a 20 by 10 picture reaches from -10, -5 to 10, 5.
    mpSprite->mboxMove = ZEGeoBoundingBox2D(-width * 0.5f, -height * 0.5f, width * 0.5f, height * 0.5f);
    return 0;
}

bool OWGroundMark::AddGroundMark(const ZEGeoPoint2D& point, uint16_t layer)
{
    OWGroundInfo mark;
    // Taking away the box's far corner, half the picture's size, centres the picture on the point.
    mark.mPosition = point - ZEGeoVector2D(mpSprite->GetMoveBox(mpSprite->mPosture).GetMax());
    mark.muwFrame = 0;
    mark.muwLayer = layer;
    // Added at the end, so a newer mark is drawn after the older ones.
    mlistMarks.InsertLast(mark);
    return true;
}

bool OWGroundMark::RefreshMark(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view)
{
    OWSprite& sprite = *mpSprite;
    // The index moves on only when a mark stays, because a deletion brings the next mark to the
    // same place.
    for (unsigned int index = 0; index < mlistMarks.Size();) {
        OWGroundInfo& mark = mlistMarks[index];
        // Rounding down rather than towards zero keeps the step even across negative positions:
        // -0.5 becomes -1.
        sprite.mpointSpritePosition =
            ZEGeoPoint2D(std::floor(mark.mPosition.x), std::floor(mark.mPosition.y));
        sprite.mulPositionFlags = OWpositionFlag::Sprite;
        sprite.muwLayer = mark.muwLayer;
        // Ageing happens inside this branch, so a mark out of view keeps its frame and plays on
        // when the view returns.
        if (sprite.IsOnScreen(view, zoom)) {
            sprite.ComputePositionMap();
            // The frame is read before it advances, so frame 0 is shown. On an even tick frame 5
            // is drawn, becomes 6, and the mark goes in the same pass.
            const uint16_t drawn = mark.muwFrame;
            if (IsEvenTick())
                ++mark.muwFrame;
            // A frame the resource lacks is not drawn: the mark only waits its turn.
            if (drawn < muwLoadedFrames && mulSurface != 0xFFFFFFFF) {
                sprite.DropFrameForCurrentRow();
                sprite.muwCurrentRow = 0;
                sprite.muwCurrentFrame = drawn;
                ZEGeoBoundingBox2D source;
                ZEGeoBoundingBox2D destination;
                // The surface is filled for this one mark and must be blitted before the next mark
                // reuses it. If rendering gives nothing, the mark has aged all the same.
                if (OWRenderMarkFrame(sprite, mulSurface, view, zoom, source, destination)) {
                    const uint16_t key =
                        OWEngine::mpEngine != nullptr ? OWEngine::mpEngine->muwShadowColour : 0;
                    mpDrawManager->BlitAlphaKeying(mulSurface, &source, surface, &destination, key,
                                                   mpFrameHolder->muwBlendOpacity,
                                                   ZEBlitFlags(ZEBlit::Transparent));
                }
            }
        }
        // Past the last frame, not only at it: a mark loaded from a damaged save beyond its sixth frame
        // would otherwise never end, and stay on the ground for good.
        if (mark.muwFrame >= kFrameCount)
            mlistMarks.Delete(index);
        else
            ++index;
    }
    return true;
}

bool OWGroundMark::Serialize(ZEFile& file)
{
    // Holds the list's size when saving; when loading, the value from the file replaces it.
    int32_t count = static_cast<int32_t>(mlistMarks.Size());
    ZERecord header(file, "OWGroundMark");
    // What was on the ground before the load goes, whatever the file then holds.
    if (file.IsReading())
        mlistMarks.Destroy();
    if (!header.Field(count).Succeeded())
        return false;
    // The frame and the layer must come through; a position is taken as far as it was read.
    const auto transfer = [&](OWGroundInfo& mark) {
        if (!ZERecord(file).Field(mark.muwFrame).Field(mark.muwLayer).Succeeded())
            return false;
        mark.mPosition.Serialize(file);
        return true;
    };
    if (file.IsReading()) {
        // A negative count reads as an empty list. If a mark fails, those read before it stay in
        // the list and the load returns false.
        for (int32_t i = 0; i < count; ++i) {
            OWGroundInfo mark;
            if (!transfer(mark))
                return false;
            mlistMarks.InsertLast(mark);
        }
        return true;
    }
    for (OWGroundInfo& mark : mlistMarks)
        if (!transfer(mark))
            return false;
    return true;
}

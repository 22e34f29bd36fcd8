/*
 * Loads two rows of pulse frames into a sprite of its own, then for each visible draw renders the
 * current frame into a private surface and blends that onto the target. LoadFromResource has to
 * run before DrawAt, since it makes both the rows and the surface. One sprite, one surface and one
 * pulse serve every draw, so marks drawn in the same world tick show the same pulse, and a draw
 * overwrites the position and layer left by the one before.
 */
#include "game/sprites/OWSelectionMark.h"

#include "game/level/OWEngine.h"
#include "game/sprites/OWFrameHolder.h"
#include "game/sprites/OWMarkFrame.h"
#include "game/sprites/OWSprite.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/resources/ZEResourceManager.h"

#include <algorithm>

namespace {

constexpr uint16_t kLastPulse = OWSelectionMark::kFramesPerRow - 1;
constexpr uint16_t kFirstRow = 0;
constexpr uint16_t kSecondRow = 1;
constexpr uint16_t kRowCount = 2;

}   // namespace

OWSelectionMark::OWSelectionMark()
    : mpSprite(std::make_unique<OWSprite>(0)), mpDrawManager(ZEDrawManager::mpDrawManager),
      mpFrameHolder(OWFrameHolder::mpFrameHolder), mulSurface(ZEDrawManager::kNoSurface)
{}

OWSelectionMark::~OWSelectionMark()
{
    if (mulSurface != 0 && mpDrawManager != nullptr)
        mpDrawManager->DeleteSurface(mulSurface);
}

bool OWSelectionMark::LoadFromResource()
{
    // Both row slots are made first, because the loop fills them by index.
    mpSprite->SetNumberOfFixedRow(kRowCount);
    const uint32_t collections[kRowCount] = {kFirstRowCollection, kSecondRowCollection};
    for (uint16_t row = 0; row < kRowCount; ++row) {
        uint16_t pictures = 0;
        ZEArray<ZEGeoVector2D> offsets;
        const uint32_t first = mpFrameHolder->AddRowFromResource(ZEResourceManager::mpResourceManager,
                                                                 collections[row], pictures, offsets);
        mpSprite->InitializeScriptRowFromLoadedFrame(row, first, kFramesPerRow, kWaitTime, 0, offsets);
    }
    // Every frame is cropped to its own pixels, so the surface takes the largest of them: one of the
    // first frame's size could not hold the larger pulses: they would not be decoded, and the mark would
    // show the previous pulse's picture at the height of its pulse. The mark is centred by its first frame.
    uint16_t width = 0;
    uint16_t height = 0;
    for (uint16_t row = 0; row < kRowCount; ++row) {
        for (uint16_t frame = 0; frame < kFramesPerRow; ++frame) {
            width = std::max(width, mpSprite->GetSpriteWidth(row, frame));
            height = std::max(height, mpSprite->GetSpriteHeight(row, frame));
        }
    }
    mulSurface = mpDrawManager->CreateSurface(width, height, 0, false);
    // Half the first frame's size puts the point in the middle of the picture: a 40 by 20 frame
    // gives a box from (-20, -10) to (20, 10).
    const ZEGeoVector2D half(static_cast<float>(mpSprite->GetSpriteWidth(kFirstRow, 0)) * 0.5f,
                             static_cast<float>(mpSprite->GetSpriteHeight(kFirstRow, 0)) * 0.5f);
    mpSprite->mboxMove = ZEGeoBoundingBox2D(ZEGeoPoint2D(-half), ZEGeoPoint2D(half));
    mpSprite->mvectorSpriteOffset = half;
    return false;
}

void OWSelectionMark::AdvancePulse(uint32_t worldTick)
{
    // Integer division groups the world ticks by three: 6, 7 and 8 all give 2, so several draws
    // within them move the pulse once. A jump over many ticks still moves it by a single step, so
    // no frame is skipped.
    const uint32_t tick = worldTick / kTicksPerPulse;
    if (tick == mulLastPulseTick)
        return;
    mulLastPulseTick = tick;
    if (mbRising) {
        // The step past 8 is clamped and only turns the direction, and the step at 0 does the same
        // below, so both end frames last two pulse ticks. A full cycle takes 18 pulse ticks, or 54
        // world ticks.
        if (++muwPulse > kLastPulse) {
            muwPulse = kLastPulse;
            mbRising = false;
        }
    } else if (muwPulse > 0) {
        --muwPulse;
    } else {
        mbRising = true;
    }
}

bool OWSelectionMark::DrawAt(uint32_t targetSurface, float zoom, const ZEGeoBoundingBox2D& viewBox,
                             const ZEGeoPoint2D& position, uint16_t layer, bool, bool secondRow)
{
    // Comes before the view test, so the pulse also moves on for a mark that is out of view.
    AdvancePulse(OWEngine::mpEngine != nullptr ? OWEngine::mpEngine->mulFrame : 0);
    OWSprite& sprite = *mpSprite;
    sprite.mpointMapPosition = position;
    sprite.mboxMoveMap = sprite.GetMoveBox(sprite.mPosture) + ZEGeoVector2D(position);
    sprite.mulPositionFlags = OWpositionFlag::Map;
    sprite.ComputePositionSprite();
    sprite.muwLayer = layer;
    if (!sprite.IsOnScreen(viewBox, zoom))
        return false;
    sprite.ComputePositionMap();
    // Called while the sprite still holds the row and frame of the previous draw; the two lines
    // after it replace them.
    sprite.DropFrameForCurrentRow();
    sprite.muwCurrentRow = secondRow ? kSecondRow : kFirstRow;
    sprite.muwCurrentFrame = muwPulse;
    ZEGeoBoundingBox2D source;
    ZEGeoBoundingBox2D destination;
    if (OWRenderMarkFrame(sprite, mulSurface, viewBox, zoom, source, destination)) {
        // The mark's surface serves as both picture and alpha source in the blit, and the row
        // picks the channel.
        const ZEBlitFlags flags{ZEBlit::Transparent, secondRow ? ZEBlit::AlphaRed : ZEBlit::AlphaGreen};
        mpDrawManager->BlitAlpha(mulSurface, &source, targetSurface, &destination, mulSurface, flags);
    }
    return false;
}

// The sprite on the screen: the sizes and boxes of its frames, its place in the drawing order, the
// part of its target surface that the view shows, and the rendering of its current frame into that
// surface, cut by the masks of the map that stand in front of it.
#include "game/elements/OWElement.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWMask.h"
#include "game/sprites/OWFrameHolder.h"
#include "game/sprites/OWSprite.h"
#include "game/sprites/OWspriteRenderingInfo.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEDrawViewport.h"

#include <algorithm>
#include <cmath>

namespace {

// How far a sprite placed against another is put behind or in front of it.
constexpr float kDepthNudge = 0.001f;
// Target surfaces are made a whole number of 4-pixel groups wide.
constexpr uint16_t kWidthGranule = 4;
// An outline reaches this much further right than its margin.
constexpr float kOutlineRightReach = 3.0f;
constexpr float kHalfZoom = 0.5f;
constexpr float kDoubleZoom = 2.0f;

// Rounds down for negative values too, where plain division rounds towards zero: -1 gives -1 and
// -3 gives -2.
int FloorHalf(int value)
{
    return value >= 0 ? value / 2 : -((1 - value) / 2);
}

}   // namespace

uint16_t OWSprite::GetSpriteWidth(uint16_t row, uint16_t frame) const
{
    return mpFrameHolder != nullptr ? mpFrameHolder->GetSpriteWidth(GetBankIDFor(row, frame)) : 0;
}

uint16_t OWSprite::GetSpriteHeight(uint16_t row, uint16_t frame) const
{
    return mpFrameHolder != nullptr ? mpFrameHolder->GetSpriteHeight(GetBankIDFor(row, frame)) : 0;
}

uint16_t OWSprite::GetCurrentSpriteWidth() const
{
    // The shown frame is used because muwCurrentFrame can stand past the row, as at the end of a
    // frame-per-tick play.
    return GetSpriteWidth(muwCurrentRow, GetShownFrame());
}

uint16_t OWSprite::GetCurrentSpriteHeight() const
{
    return GetSpriteHeight(muwCurrentRow, GetShownFrame());
}

// Measured afresh over the current row, and 0 for a row without frames. It is unrelated to
// muwMaxWidth, which CreateTargetSprite sets to the width of the one frame it renders.
uint16_t OWSprite::GetRowMaxWidth() const
{
    uint16_t widest = 0;
    for (uint16_t frame = 0; frame < GetNumberOfFrameForSprite(muwCurrentRow); ++frame)
        widest = std::max(widest, GetSpriteWidth(muwCurrentRow, frame));
    return widest;
}

uint16_t OWSprite::GetRowMaxHeight() const
{
    uint16_t tallest = 0;
    for (uint16_t frame = 0; frame < GetNumberOfFrameForSprite(muwCurrentRow); ++frame)
        tallest = std::max(tallest, GetSpriteHeight(muwCurrentRow, frame));
    return tallest;
}

uint16_t OWSprite::GetMaxWidth() const
{
    // Integer division drops the remainder after 3 is added: 61 gives 64, 64 stays 64 and 0 stays
    // 0.
    return static_cast<uint16_t>((muwMaxWidth + kWidthGranule - 1) / kWidthGranule * kWidthGranule);
}

bool OWSprite::IsEmptyFrame() const
{
    // A picture of one pixel by one stands for nothing to draw. A size of 0, as without a frame
    // holder, does not count as empty here.
    return GetCurrentSpriteWidth() == 1 && GetCurrentSpriteHeight() == 1;
}

const OWFrameDictionary* OWSprite::GetCurrentDictionary() const
{
    if (mpFrameHolder == nullptr)
        return nullptr;
    return mpFrameHolder->GetDictionaryForSprite(GetBankIDFor(muwCurrentRow, GetShownFrame()));
}

ZEGeoPoint2D OWSprite::GetCurrentPointMap() const
{
    return mpointSpritePosition + ZEGeoVector2D(GetPoint(muwCurrentRow));
}

// The box is relative to the sprite's position, not to the map; GetFrameCorner adds the position
// for the current frame.
ZEGeoBoundingBox2D OWSprite::GetBoundingBox(uint16_t row, uint16_t frame) const
{
    const ZEGeoBoundingBox2D box(0.0f, 0.0f, GetSpriteWidth(row, frame), GetSpriteHeight(row, frame));
    return box + GetOffset(row, frame);
}

// Encloses every frame of every row of the active profile, relative to the sprite's position. It
// walks the whole profile on each call, and without a profile returns the box as constructed.
ZEGeoBoundingBox2D OWSprite::GetGlobalBoundingBox() const
{
    ZEGeoBoundingBox2D global;
    const OWSpriteRows* rows = GetCurrentScript();
    if (rows == nullptr)
        return global;
    for (size_t index = 0; index < rows->size(); ++index) {
        const auto row = static_cast<uint16_t>(index);
        for (uint16_t frame = 0; frame < GetNumberOfFrameForSprite(row); ++frame) {
            const ZEGeoVector2D& offset = GetOffset(row, frame);
            // Both opposite corners are needed, since a frame's offset can put it on any side of
            // the position.
            global.Expand(ZEGeoPoint2D(offset));
            global.Expand(offset + ZEGeoVector2D(GetSpriteWidth(row, frame), GetSpriteHeight(row, frame)));
        }
    }
    return global;
}

void OWSprite::ComputeDisplayOrder(const OWElement* element, bool behind)
{
    if (element == nullptr)
        mfDisplayOrder = mpoint3DPosition.y;
    else
        mfDisplayOrder = element->mSprite.mfDisplayOrder + (behind ? -kDepthNudge : kDepthNudge);
}

ZEGeoPoint2D OWSprite::GetFrameCorner() const
{
    return mpointSpritePosition + GetCurrentOffset();
}

// Refreshes mboxScreen, which is kept and not recomputed on reading. CreateTargetSprite picks its
// masks with it, so it should be current before a masked rendering.
void OWSprite::UpdateBoundingBox()
{
    const ZEGeoPoint2D corner = GetFrameCorner();
    mboxScreen =
        ZEGeoBoundingBox2D(corner, corner + ZEGeoVector2D(GetCurrentSpriteWidth(), GetCurrentSpriteHeight()));
}

bool OWSprite::IsOnScreen(const ZEGeoBoundingBox2D& viewBox, float)
{
    // The box is built on the sprite position, so that has to be computed first when its flag is
    // not set.
    if (!mulPositionFlags.Has(OWpositionFlag::Sprite))
        ComputePositionSprite();
    UpdateBoundingBox();
    return mboxScreen.IsIntersecting(viewBox);
}

bool OWSprite::GenerateBlitBox(const ZEGeoBoundingBox2D& viewBox, float zoom, ZEGeoBoundingBox2D& source,
                               ZEGeoBoundingBox2D& destination) const
{
    // The size is that of the frame last rendered by CreateTargetSprite, while the corner follows
    // the current frame, so the rendering comes before this call.
    return BlitBoxes(viewBox, zoom, source, destination, GetFrameCorner(),
                     ZEGeoVector2D(muwMaxWidth, muwMaxHeight));
}

bool OWSprite::GenerateBlitBox(const ZEGeoBoundingBox2D& viewBox, float zoom, ZEGeoBoundingBox2D& source,
                               ZEGeoBoundingBox2D& destination, const ZEGeoVector2D& margin) const
{
    // The margin is added to the size as well as taken off the corner, which leaves the far edges
    // in place before the extra reach. Width 40 with a margin of 2 gives a box 45 wide, from 2
    // left of the frame to 3 past its right edge.
    const ZEGeoVector2D size(muwMaxWidth, muwMaxHeight);
    return BlitBoxes(viewBox, zoom, source, destination, GetFrameCorner() - margin,
                     size + margin + ZEGeoVector2D(kOutlineRightReach, 0.0f));
}

bool OWSprite::BlitBoxes(const ZEGeoBoundingBox2D& viewBox, float zoom, ZEGeoBoundingBox2D& source,
                         ZEGeoBoundingBox2D& destination, const ZEGeoPoint2D& corner,
                         const ZEGeoVector2D& size) const
{
    destination = ZEGeoBoundingBox2D(corner, corner + size).Clip(viewBox);
    if (!destination.IsSomewhere())
        return false;
    // How much the view cuts off at the left and top, which is where reading the surface starts. A
    // frame at 90, 40 wide, in a view starting at 100 lands on 100 to 130 and is read from 10 to
    // 40.
    const ZEGeoVector2D inside(corner, destination.GetMin());
    const ZEGeoPoint2D& origin = viewBox.GetMin();
    if (zoom != kHalfZoom) {
        // Taken before the destination is made relative to the view, and left unscaled because it
        // counts pixels of the surface.
        source = ZEGeoBoundingBox2D(ZEGeoPoint2D(inside),
                                    inside + ZEGeoVector2D(destination.GetMin(), destination.GetMax()));
        // Zooms other than one half and two are not scaled here: the frame above lands on 0 to 30,
        // and at zoom 2 on 0 to 60.
        if (zoom != kDoubleZoom)
            destination = destination - ZEGeoVector2D(origin);
        else
            destination =
                ZEGeoBoundingBox2D(ZEGeoPoint2D(ZEGeoVector2D(origin, destination.GetMin()) * kDoubleZoom),
                                   ZEGeoPoint2D(ZEGeoVector2D(origin, destination.GetMax()) * kDoubleZoom));
    } else {
        // Halved, in whole pixels: the copy starts on an even view column and row.
        int left = static_cast<int>(destination.GetMin().x - origin.x);
        int top = static_cast<int>(destination.GetMin().y - origin.y);
        const int right = static_cast<int>(destination.GetMax().x - origin.x);
        const int bottom = static_cast<int>(destination.GetMax().y - origin.y);
        int sourceX = static_cast<int>(std::floor(inside.x));
        int sourceY = static_cast<int>(std::floor(inside.y));
        // Moving the start one column on needs the source moved too, or the picture would shift.
        // From column 5 with nothing cut off, the copy starts at column 6 and source column 1, and
        // lands on halved column 3.
        if (left % 2 != 0) {
            ++left;
            ++sourceX;
        }
        if (top % 2 != 0) {
            ++top;
            ++sourceY;
        }
        destination = ZEGeoBoundingBox2D(static_cast<float>(left / 2), static_cast<float>(top / 2),
                                         static_cast<float>(FloorHalf(right - 1)),
                                         static_cast<float>(FloorHalf(bottom - 1)));
        // The source is sized from the rounded destination so that it is exactly twice as large.
        // In the same example a right edge of 25 gives 12, so the width is 9 and the source runs
        // from 1 to 19, inside the 20 columns available.
        const ZEGeoVector2D halved(destination.GetMin(), destination.GetMax());
        const ZEGeoPoint2D start(static_cast<float>(sourceX), static_cast<float>(sourceY));
        source = ZEGeoBoundingBox2D(start, start + halved * kDoubleZoom);
    }
    // Tested after the rounding, which can turn a thin strip inside out: columns 1 to 2 give a
    // left edge of 1 and a right edge of 0.
    return destination.IsOK() && source.IsOK();
}

// The frame drawn: the current one, or the one after it in the row, the first after the last.
uint32_t OWSprite::GetRenderedBankID(bool nextFrame) const
{
    uint16_t frame = GetShownFrame();
    if (nextFrame) {
        const uint16_t frames = GetNumberOfFrameForSprite(muwCurrentRow);
        // In a row of four, frame 3 is followed by 0. A row without frames is kept away from the
        // division by zero.
        frame = frames > 0 ? static_cast<uint16_t>((frame + 1) % frames) : 0;
    }
    return GetBankIDFor(muwCurrentRow, frame);
}

bool OWSprite::CreateTargetSprite(const OWspriteRenderingInfo& info)
{
    ZEDrawViewport viewport;
    // Failing here leaves the sprite's state as it was. From here on the viewport is held, so a
    // new early return would have to release it.
    if (mpDrawManager == nullptr || !mpDrawManager->GetSurfaceViewport(info.mulTargetSurface, viewport, 0))
        return false;
    const uint32_t frame = GetRenderedBankID(info.mFlags.Has(OWrenderingFlag::NextFrame));
    muwMaxWidth = mpFrameHolder != nullptr ? mpFrameHolder->GetSpriteWidth(frame) : 0;
    muwMaxHeight = mpFrameHolder != nullptr ? mpFrameHolder->GetSpriteHeight(frame) : 0;
    if (mpFrameHolder != nullptr) {
        // When both shadow flags are set, wiping the shadow wins.
        if (info.mFlags.Has(OWrenderingFlag::WipeShadow))
            mpFrameHolder->UnCompressFrameWipeShadow(viewport, frame, info.mVariant);
        else if (info.mFlags.Has(OWrenderingFlag::IntoTheShadow))
            mpFrameHolder->UnCompressFrameIntoTheShadow(viewport, frame, info.muwShadowValue, info.mVariant);
        else
            mpFrameHolder->UnCompressFrame(viewport, frame, info.mVariant);
    }
    mbRendered = true;
    mbMasked = false;
    // The map is built before the masks cut the surface, so the outline follows the whole frame.
    // It is kept under the frame's bank ID and not built again while the same frame is rendered.
    if (info.mFlags.Has(OWrenderingFlag::BuildEdgeMap) && frame != mulEdgeMapBankID) {
        GenerateEdgeMap(viewport, ZEGeoVector2D(muwMaxWidth, muwMaxHeight));
        mulEdgeMapBankID = frame;
    }
    if (info.mbApplyMasks && mpFastFindGrid != nullptr) {
        ZEArray<OWMask*> masks;
        const ZEGeoBoundingBox2D box = mboxScreen;
        // A character is tested by its layer and map position, a projectile by the grid's layer
        // count and its 3D position. Another kind leaves the list empty, and the frame is not cut.
        if (info.mlMaskKind == static_cast<int32_t>(OWrenderingMaskKind::Character))
            mpFastFindGrid->GetMasksAppliedToCharacter(box, muwLayer, mpointMapPosition, masks);
        else if (info.mlMaskKind == static_cast<int32_t>(OWrenderingMaskKind::Projectile) ||
                 info.mlMaskKind == static_cast<int32_t>(OWrenderingMaskKind::ProjectileLow))
            mpFastFindGrid->GetMasksAppliedToProjectile(
                box, mpFastFindGrid->muwLayerCount, mpoint3DPosition,
                info.mlMaskKind == static_cast<int32_t>(OWrenderingMaskKind::ProjectileLow), masks);
        mbMasked = masks.Size() > 0;
        const ZEGeoPoint2D corner = GetFrameCorner();
        // The silhouette is drawn for the zoom that the view will show the picture at.
        const float zoom = OWEngine::mpEngine != nullptr ? OWEngine::mpEngine->mfZoom : 1.0f;
        // Each mask cuts the same surface in turn, so the hidden parts add up.
        for (const OWMask* mask : masks) {
            if (info.mbOutlineHiddenPart)
                DrawMaskOverSprite(*mask, viewport, corner, info.muwSilhouetteColour, zoom);
            else
                DrawMaskOverSpriteHidden(*mask, viewport, corner);
        }
    }
    mpDrawManager->ReleaseSurfaceViewport(viewport);
    return true;
}

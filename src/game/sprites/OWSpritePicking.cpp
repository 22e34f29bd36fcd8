// Whether a point of the map falls on the sprite: on a pixel of its current frame that is not
// transparent, nor, unless asked, its shadow.
#include "game/sprites/OWFrameDecoding.h"
#include "game/sprites/OWFrameHolder.h"
#include "game/sprites/OWSprite.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEDrawViewport.h"

namespace {

constexpr uint16_t kSixteenBits = 16;

}   // namespace

bool OWSprite::IsPixelOfSprite(const ZEGeoPoint2D& point, uint32_t surface, bool acceptShadow) const
{
    const ZEGeoPoint2D corner = mpointSpritePosition + GetCurrentOffset();
    const ZEGeoBoundingBox2D box(corner,
                                 corner + ZEGeoVector2D(static_cast<float>(GetCurrentSpriteWidth()) - 1.0f,
                                                        static_cast<float>(GetCurrentSpriteHeight()) - 1.0f));
    if (!box.IsInside(point))
        return false;
    ZEDrawViewport viewport;
    if (mpDrawManager == nullptr || !mpDrawManager->GetSurfaceViewport(surface, viewport, 0))
        return false;
    // The masks erased parts of the rendering; the sprite is picked by its whole frame.
    if (mbMasked && mpFrameHolder != nullptr)
        mpFrameHolder->UnCompressFrame(viewport, GetBankIDFor(muwCurrentRow, GetShownFrame()),
                                       OWSpriteVariant::Day);
    const int x = static_cast<int>(point.x - corner.x);
    const int y = static_cast<int>(point.y - corner.y);
    const bool inside = x >= 0 && y >= 0 && x < viewport.muwWidth && y < viewport.muwHeight;
    const uint16_t pixel = inside ? viewport.GetPixel(static_cast<uint16_t>(x), static_cast<uint16_t>(y)) : 0;
    mpDrawManager->ReleaseSurfaceViewport(viewport);
    if (!inside)
        return false;
    const uint16_t key =
        viewport.muwBitDepth == kSixteenBits ? OWpixel::kTransparent : OWpixel::kTransparentFifteen;
    if (pixel == key)
        return false;
    return acceptShadow || pixel != OWFrameHolder::GetShadowColour();
}

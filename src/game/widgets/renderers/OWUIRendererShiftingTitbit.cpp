/*
 * Draws the shifted button picture through the base renderer and then lays the item picture over
 * it, once or twice. The base has put the box back by then, so the shift is added again when the
 * item is placed. The answer is 0 only when the lookup of the item picture fails.
 */
#include "game/widgets/renderers/OWUIRendererShiftingTitbit.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/resources/ZEResourceManager.h"

int OWUIRendererShiftingTitbit::Render(ZEResourceWidgetID state)
{
    // The base call stands first in the condition, so the button is drawn even when there is no
    // item to show.
    if (OWUIRendererShifting::Render(state) == 0 || mlTitbitPicture == kNoTitbit || !mbTitbitShown)
        return 1;
    if (mpResourceManager == nullptr || mpDrawManager == nullptr)
        return 1;
    uint32_t titbit = 0;
    if (!mpResourceManager->GetSurfaceForResource(kTitbitResource, static_cast<uint32_t>(mlTitbitPicture),
                                                  titbit)) {
        ZEError(false, __FILE__, __LINE__, "Unable to retrieve a resource for the bitmap renderer");
        return 0;
    }
    if (titbit == 0)
        return 1;
    // The item pictures differ in size: each is centred in the cell of the largest.
    ZEGeoVector2D cell;
    mpResourceManager->GetDimension(kTitbitResource, cell);
    // With a shift of 10, a cell 40 wide and a picture 30 wide, the item starts 10 + 4 + 5 = 19
    // pixels right of the box's corner.
    const ZEGeoVector2D picture(mpDrawManager->GetWidth(titbit), mpDrawManager->GetHeight(titbit));
    const ZEGeoPoint2D corner = mBox.GetMin() + ZEGeoVector2D(muwShift + kTitbitInset, kTitbitInset) +
                                ZEGeoVector2D((cell.x - picture.x) / 2, (cell.y - picture.y) / 2);
    ZEGeoBoundingBox2D box(corner, corner + picture);
    mpDrawManager->BlitAlphaKeying(titbit, nullptr, mulTargetSurface, &box, muwShadowColor, muwShadowPercent,
                                   ZEBlit::Transparent);
    if (mbTitbitDoubled) {
        box += ZEGeoVector2D(kDoubledDistance, 0);
        mpDrawManager->BlitAlphaKeying(titbit, nullptr, mulTargetSurface, &box, muwShadowColor,
                                       muwShadowPercent, ZEBlit::Transparent);
    }
    return 1;
}

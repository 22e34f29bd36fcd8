#include "game/widgets/renderers/OWUIRendererShifting.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/graphics/ZEDrawManager.h"

int OWUIRendererShifting::Render(ZEResourceWidgetID state)
{
    mLastRenderedState = state;
    if (state == ZEResourceWidgetID::None) {
        SetLastDrawnSurface(0);
        return 0;
    }
    uint32_t surface = 0;
    if (!GetSurface(state, surface)) {
        ZEError(false, __FILE__, __LINE__, "Unable to retrieve a resource for the bitmap renderer");
        return 0;
    }
    SetLastDrawnSurface(surface);
    if (surface == 0)
        return 0;
    if (mpDrawManager == nullptr)
        return 1;
    ZEGeoBoundingBox2D box = mBox;
    box += ZEGeoVector2D(muwShift, 0);
    mpDrawManager->BlitAlphaKeying(surface, nullptr, mulTargetSurface, &box, muwShadowColor, muwShadowPercent,
                                   ZEBlit::Transparent);
    return 1;
}

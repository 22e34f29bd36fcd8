/*
 * Looks up the picture of a state, records it as drawn at the current frame parity and copies it
 * into the widget's box.
 */
#include "zelibng/ui/ZEUIRendererBitmap.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/graphics/ZEDrawManager.h"

int ZEUIRendererBitmap::Render(ZEResourceWidgetID state)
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
    // Recorded before the checks below, so a state whose surface is 0 still counts as drawn and
    // returns 1.
    SetLastDrawnSurface(surface);
    if (surface == 0 || mpDrawManager == nullptr)
        return 1;
    mpDrawManager->Blit(surface, nullptr, mulTargetSurface, &mBox, ZEBlit::Transparent);
    return 1;
}

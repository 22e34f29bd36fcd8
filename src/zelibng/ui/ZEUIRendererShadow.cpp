/*
 * Blits the shadowed picture of a state and records its surface, which GetWillBeRendered then
 * compares with the surface of the next state.
 */
#include "zelibng/ui/ZEUIRendererShadow.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/graphics/ZEDrawManager.h"

int ZEUIRendererShadow::Render(ZEResourceWidgetID state)
{
    mLastRenderedState = state;
    if (state == ZEResourceWidgetID::None || mlResource == kNoResource) {
        SetLastDrawnSurface(0);
        return 0;
    }
    uint32_t surface = 0;
    if (!GetSurface(state, surface)) {
        ZEError(false, __FILE__, __LINE__, "Unable to retrieve a resource for the bitmap renderer");
        return 0;
    }
    SetLastDrawnSurface(surface);
    // A surface of 0 still counts as drawn: it is recorded and 1 is returned, without a blit.
    if (surface == 0 || mpDrawManager == nullptr)
        return 1;
    mpDrawManager->BlitAlphaKeying(surface, nullptr, mulTargetSurface, &mBox, muwShadowColor,
                                   muwShadowPercent, ZEBlit::Transparent);
    return 1;
}

uint32_t ZEUIRendererShadow::GetWillBeRendered(ZEResourceWidgetID state) const
{
    const uint32_t surface = ZEUIRenderer::GetWillBeRendered(state);
    // Only an unchanged surface is answered as itself.
    return surface == GetLastDrawnSurface() ? surface : kForgottenSurface;
}

/*
 * Switches a widget between its resource's picture and a surface handed in from outside. A single
 * handle is the switch: while it holds kForgottenSurface, rendering is left to the bitmap
 * renderer. Both setting and resetting it also forget what was drawn last.
 */
#include "game/widgets/renderers/OWUIRendererPicture.h"

#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/resources/ZEResourceManager.h"

void OWUIRendererPicture::SetAlternatePicture(uint32_t surface)
{
    mulAlternatePicture = surface;
    // The shared draw manager stands in while this renderer has none of its own, so the surface
    // can still be measured.
    ZEDrawManager* drawManager = mpDrawManager != nullptr ? mpDrawManager : ZEDrawManager::mpDrawManager;
    ZEGeoVector2D size;
    bool sized = false;
    if (surface != kForgottenSurface && drawManager != nullptr) {
        size = ZEGeoVector2D(drawManager->GetWidth(surface), drawManager->GetHeight(surface));
        sized = true;
    } else if (surface == kForgottenSurface && mpResourceManager != nullptr) {
        sized = mpResourceManager->GetDimension(mlResource, size);
    }
    // Without a measured size the box must stay as it is, because nothing has been put into size.
    if (sized)
        mBox.Set(mBox.GetMin(), mBox.GetMin() + size);
    ForgetDrawnSurfaces();
}

void OWUIRendererPicture::ResetAlternatePicture()
{
    mulAlternatePicture = kForgottenSurface;
    ForgetDrawnSurfaces();
}

uint32_t OWUIRendererPicture::GetWillBeRendered(ZEResourceWidgetID state) const
{
    if (mulAlternatePicture == kForgottenSurface)
        return ZEUIRendererBitmap::GetWillBeRendered(state);
    return mulAlternatePicture;
}

int OWUIRendererPicture::Render(ZEResourceWidgetID state)
{
    if (mulAlternatePicture == kForgottenSurface)
        return ZEUIRendererBitmap::Render(state);
    mLastRenderedState = state;
    // Records the same handle that GetWillBeRendered answers, so the two agree until another
    // surface is set.
    SetLastDrawnSurface(mulAlternatePicture);
    if (mpDrawManager == nullptr)
        return 0;
    return mpDrawManager->Blit(mulAlternatePicture, nullptr, mulTargetSurface, &mBox, ZEBlitFlags()) ? 1 : 0;
}

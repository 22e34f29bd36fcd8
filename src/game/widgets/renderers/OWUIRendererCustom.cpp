/*
 * Draws one gauge from two surfaces that meet at a moving split: the left part from the widget's
 * own resource, the rest from a second resource in the same state. Render looks both surfaces up
 * before it draws, so a missing one leaves the box untouched instead of half painted.
 */
#include "game/widgets/renderers/OWUIRendererCustom.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/resources/ZEResourceManager.h"

#include <algorithm>
#include <cmath>

float OWUIRendererCustom::GetSplit() const
{
    const float width = ZEWidthOf(mBox);
    // The negated comparison also catches a maximum that is NaN, which a plain test for zero or
    // less would let through.
    if (!(mfMaximum > 0) || std::isnan(mfValue))
        return 0;
    // A value of 25 out of 100 on a box 80 wide splits at 20; a value of 150 is held at 80.
    return std::clamp(mfValue / mfMaximum * width, 0.0f, width);
}

int OWUIRendererCustom::Render(ZEResourceWidgetID state)
{
    mLastRenderedState = state;
    uint32_t own = 0;
    uint32_t second = 0;
    if (!GetSurface(state, own) || mpResourceManager == nullptr ||
        !mpResourceManager->GetSurfaceForResource(mlSecondResource, state, second)) {
        ZEError(false, __FILE__, __LINE__, "Unable to retrieve a resource for the custom renderer");
        return 0;
    }
    SetLastDrawnSurface(own);
    if (mpDrawManager == nullptr)
        return 1;
    const float width = ZEWidthOf(mBox);
    const float height = ZEHeightOf(mBox);
    const float split = GetSplit();
    const ZEGeoPoint2D corner = mBox.GetMin();
    // An empty picture slot stands for the screen, which is never drawn onto itself.
    if (width - split > 0 && second != 0) {
        // Source and destination both start at the split, so the second picture is uncovered in
        // place, neither squeezed nor moved.
        const ZEGeoBoundingBox2D source(split, 0, width, height);
        const ZEGeoBoundingBox2D destination(corner.x + split, corner.y, corner.x + width, corner.y + height);
        mpDrawManager->Blit(second, &source, mulTargetSurface, &destination, ZEBlit::Transparent);
    }
    if (split > 0 && own != 0) {
        const ZEGeoBoundingBox2D source(0, 0, split, height);
        const ZEGeoBoundingBox2D destination(corner.x, corner.y, corner.x + split, corner.y + height);
        mpDrawManager->Blit(own, &source, mulTargetSurface, &destination, ZEBlit::Transparent);
    }
    return 1;
}

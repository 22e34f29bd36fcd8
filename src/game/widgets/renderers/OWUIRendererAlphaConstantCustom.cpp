/*
 * Draws a gauge in two stacked parts whose border GetSplit derives from the value and its maximum.
 * Render fetches both pictures for the state and, outside a cross-fade, blends them straight onto
 * the target; during one it composes the previous picture and the gauge in the mixing surface and
 * blends the result once. It returns 0 when something it needs is unavailable.
 */
#include "game/widgets/renderers/OWUIRendererAlphaConstantCustom.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/resources/ZEResourceManager.h"

#include <algorithm>
#include <cmath>

float OWUIRendererAlphaConstantCustom::GetSplit() const
{
    const float height = ZEHeightOf(mBox);
    // A maximum that is zero, negative or not a number, or a value that is not a number, gives the
    // full height, so only the widget's own picture shows.
    if (!(mfMaximum > 0) || std::isnan(mfValue))
        return height;
    // With a value of 25 out of 100 and a height of 80 the split is 60: 60 rows of the own picture
    // above 20 of the second. The clamp catches values below 0 or above the maximum.
    return std::clamp((1 - mfValue / mfMaximum) * height, 0.0f, height);
}

void OWUIRendererAlphaConstantCustom::BlendParts(uint32_t own, uint32_t second, uint32_t destination,
                                                 const ZEGeoBoundingBox2D& box, uint16_t opacity)
{
    const float width = ZEWidthOf(box);
    const float height = ZEHeightOf(box);
    const float split = GetSplit();
    const ZEGeoPoint2D corner = box.GetMin();
    if (height - split > 0 && second != 0) {
        const ZEGeoBoundingBox2D source(0, split, width, height);
        const ZEGeoBoundingBox2D target(corner.x, corner.y + split, corner.x + width, corner.y + height);
        mpDrawManager->BlitAlphaConstant(second, &source, destination, &target, opacity, ZEBlit::Transparent);
    }
    if (split > 0 && own != 0) {
        const ZEGeoBoundingBox2D source(0, 0, width, split);
        const ZEGeoBoundingBox2D target(corner.x, corner.y, corner.x + width, corner.y + split);
        mpDrawManager->BlitAlphaConstant(own, &source, destination, &target, opacity, ZEBlit::Transparent);
    }
}

int OWUIRendererAlphaConstantCustom::Render(ZEResourceWidgetID state)
{
    mLastRenderedState = state;
    // Runs before the checks, so it is called even in a render that draws nothing.
    const uint16_t opacity = IncrementSliding();
    if (mpDrawManager == nullptr || mpResourceManager == nullptr)
        return 0;
    if (!PrepareMixingSurface())
        return 0;
    uint32_t own = 0;
    uint32_t second = 0;
    if (!GetSurface(state, own) ||
        !mpResourceManager->GetSurfaceForResource(mlSecondResource, state, second)) {
        ZEError(false, __FILE__, __LINE__, "Unable to retrieve a resource for the custom renderer");
        return 0;
    }
    SetLastDrawnSurface(kForgottenSurface);
    if (!mbMixing || mulMixingSurface == kForgottenSurface) {
        BlendParts(own, second, mulTargetSurface, mBox, opacity);
        return 1;
    }
    uint32_t previous = 0;
    if (!mpResourceManager->GetSurfaceForResource(mlPreviousResource, state, previous)) {
        ZEError(false, __FILE__, __LINE__, "Failed to get resource id = %d", mlResource);
        return 0;
    }
    const ZEGeoBoundingBox2D mixingBox(0, 0, ZEWidthOf(mBox), ZEHeightOf(mBox));
    mpDrawManager->Blit(previous, nullptr, mulMixingSurface, nullptr, ZEBlitFlags());
    // The previous picture lies underneath, so the lower the mixing level, the more the gauge
    // covers it, fully at 0, where the fade ends below.
    BlendParts(own, second, mulMixingSurface, mixingBox, static_cast<uint16_t>(kOpaque - muwMixingLevel));
    mpDrawManager->BlitAlphaConstant(mulMixingSurface, nullptr, mulTargetSurface, &mBox, opacity,
                                     ZEBlit::Transparent);
    if (muwMixingLevel == 0)
        mbMixing = false;
    return 1;
}

/*
 * Draws a picture at an opacity in percent that a slide can move step by step towards
 * muwAlphaLevel. SetSlidingAlphaLevel arms the slide; Render advances it through IncrementSliding
 * and then picks a blended blit below 100 or a plain one at 100. With the cross-fade bit set, a
 * change of resource can make Render compose the picture on a private surface first, which the
 * destructor deletes.
 */
#include "zelibng/ui/ZEUIRendererAlphaConstant.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/resources/ZEResourceManager.h"

#include <algorithm>

ZEUIRendererAlphaConstant::ZEUIRendererAlphaConstant()
{
    mulIdentifier = 0;
}

ZEUIRendererAlphaConstant::~ZEUIRendererAlphaConstant()
{
    ZEDrawManager* drawManager = mpDrawManager != nullptr ? mpDrawManager : ZEDrawManager::mpDrawManager;
    if (mulMixingSurface != kForgottenSurface && drawManager != nullptr)
        drawManager->DeleteSurface(mulMixingSurface);
}

// The direction is not derived from start and level: upward must be true when start lies below
// level, otherwise the first step after the delay jumps straight to the level.
void ZEUIRendererAlphaConstant::SetSlidingAlphaLevel(uint16_t level, bool upward, int16_t start,
                                                     int16_t delay)
{
    mbSlidingDone = false;
    mwSlidingValue = start;
    muwAlphaLevel = level;
    mbSlidingUpward = upward;
    mwSlidingDelay = delay;
}

uint16_t ZEUIRendererAlphaConstant::IncrementSliding()
{
    if (mbSlidingDone)
        return muwAlphaLevel;
    if (mwSlidingDelay > 0) {
        --mwSlidingDelay;
    } else if (mbSlidingUpward) {
        // Sliding from 0 to 50 gives 9, 18, 27, 36, 45 and then 54, which is cut to 50 and ends
        // the slide. Landing exactly on the level does not end it; the next call does.
        mwSlidingValue = static_cast<int16_t>(mwSlidingValue + kSlideUpStep);
        if (mwSlidingValue > static_cast<int16_t>(muwAlphaLevel)) {
            mwSlidingValue = static_cast<int16_t>(muwAlphaLevel);
            mbSlidingDone = true;
        }
    } else {
        mwSlidingValue = static_cast<int16_t>(mwSlidingValue - kSlideDownStep);
        if (mwSlidingValue < static_cast<int16_t>(muwAlphaLevel)) {
            mwSlidingValue = static_cast<int16_t>(muwAlphaLevel);
            mbSlidingDone = true;
        }
    }
    // A start outside 0 to 100 is allowed: the slide counts through it while the drawn opacity
    // stays at the nearer limit.
    return static_cast<uint16_t>(std::clamp<int16_t>(mwSlidingValue, 0, kOpaque));
}

bool ZEUIRendererAlphaConstant::SetResource(int32_t resource)
{
    if (resource != 0 && resource != mlResource && mlResource != 0 && CrossFadeOn() && muwAlphaLevel != 0) {
        mlPreviousResource = mlResource;
        mbMixing = true;
        muwMixingLevel = kOpaque;
    }
    mlResource = resource;
    if (mpResourceManager != nullptr)
        mpResourceManager->AddReference(resource);
    if (ZEWidthOf(mBox) == 0 && resource != 0)
        return SizeBoxFromResource();
    return true;
}

// Needs a draw manager, which Render checks before the call. True can also mean that no surface
// was needed.
bool ZEUIRendererAlphaConstant::PrepareMixingSurface()
{
    if (mlPreviousResource == 0 || !CrossFadeOn() || mulMixingSurface != kForgottenSurface)
        return true;
    uint32_t idle = 0;
    GetSurface(ZEResourceWidgetID::Idle, idle);
    mulMixingSurface =
        mpDrawManager->CreateSurface(mpDrawManager->GetWidth(idle), mpDrawManager->GetHeight(idle), 0, false);
    if (mulMixingSurface == kForgottenSurface) {
        ZEError(false, __FILE__, __LINE__, "Unable to create a surface for mixing alpha widget");
        return false;
    }
    return true;
}

int ZEUIRendererAlphaConstant::Render(ZEResourceWidgetID state)
{
    mLastRenderedState = state;
    // The slide advances before the early returns, so it keeps its pace even in passes that draw
    // nothing.
    const uint16_t opacity = IncrementSliding();
    if (mpDrawManager == nullptr)
        return 0;
    if (!PrepareMixingSurface())
        return 0;
    uint32_t picture = 0;
    if (!GetSurface(state, picture)) {
        ZEError(false, __FILE__, __LINE__, "Failed to get resource id = %d", mlResource);
        return 0;
    }
    if (mbMixing && mulMixingSurface != kForgottenSurface) {
        uint32_t previous = 0;
        if (mpResourceManager == nullptr ||
            !mpResourceManager->GetSurfaceForResource(mlPreviousResource, state, previous)) {
            ZEError(false, __FILE__, __LINE__, "Failed to get resource id = %d", mlResource);
            return 0;
        }
        mpDrawManager->Blit(previous, nullptr, mulMixingSurface, nullptr, ZEBlitFlags());
        mpDrawManager->BlitAlphaConstant(picture, nullptr, mulMixingSurface, nullptr,
                                         static_cast<uint16_t>(kOpaque - muwMixingLevel),
                                         ZEBlit::Transparent);
        picture = mulMixingSurface;
        if (muwMixingLevel == 0)
            mbMixing = false;
    }
    if (picture == 0)
        return 1;
    if (opacity < kOpaque) {
        mpDrawManager->BlitAlphaConstant(picture, nullptr, mulTargetSurface, &mBox, opacity,
                                         ZEBlit::Transparent);
        // A blended result depends on what lay beneath it, so no picture is recorded as drawn and
        // the next probe asks for the widget again.
        SetLastDrawnSurface(kForgottenSurface);
    } else {
        mpDrawManager->Blit(picture, nullptr, mulTargetSurface, &mBox, ZEBlit::Transparent);
        SetLastDrawnSurface(picture);
    }
    return 1;
}

bool ZEUIRendererAlphaConstant::IsRealPoint(const ZEGeoPoint2D& point) const
{
    // The target level decides, not the sliding value: a widget sliding down to 0 stops taking the
    // pointer at once, while it is still visible.
    if (muwAlphaLevel == 0)
        return false;
    return ZEUIRenderer::IsRealPoint(point);
}

// Draws a widget's picture blended at a constant opacity, which can slide towards a target level frame
// by frame, and can cross-fade from the previous resource when the resource changes (bit 0 of the
// identifier switches that on).
#pragma once

#include "zelibng/ui/ZEUIRenderer.h"

class ZEUIRendererAlphaConstant : public ZEUIRenderer
{
public:
    static constexpr uint16_t kOpaque = 100;
    static constexpr int16_t kSlideUpStep = 9;
    static constexpr int16_t kSlideDownStep = 7;
    static constexpr uint32_t kCrossFadeBit = 1;

    ZEUIRendererAlphaConstant();
    ~ZEUIRendererAlphaConstant() override;

    bool SetResource(int32_t resource);
    int Render(ZEResourceWidgetID state);
    bool IsRealPoint(const ZEGeoPoint2D& point) const;

    void SetAlphaLevel(uint16_t level) { muwAlphaLevel = level; }
    uint16_t GetAlphaLevel() const { return muwAlphaLevel; }
    void SetSlidingAlphaLevel(uint16_t level, bool upward, int16_t start, int16_t delay);
    void ClearMixing() { mbMixing = false; }
    bool IsMixing() const { return mbMixing; }
    // One frame of the slide; the opacity to draw with, in percent.
    uint16_t IncrementSliding();

protected:
    bool CrossFadeOn() const { return (mulIdentifier & kCrossFadeBit) != 0; }
    // Made once, the size of the idle picture, when a cross-fade is asked for; false when that fails.
    bool PrepareMixingSurface();

    uint16_t muwAlphaLevel = kOpaque;
    uint32_t mulMixingSurface = kForgottenSurface;
    bool mbSlidingUpward = false;
    bool mbSlidingDone = true;
    int16_t mwSlidingValue = 0;
    int16_t mwSlidingDelay = 0;
    uint16_t muwMixingLevel = 0;
    bool mbMixing = false;
    int32_t mlPreviousResource = 0;
};

// A vertical gauge over the sliding-opacity renderer: the widget's picture above the split and the same
// picture of a second resource below it, both blended at the renderer's sliding opacity, with the
// cross-fade from a previous resource done in a mixing surface of the renderer's own.
#pragma once

#include "zelibng/ui/ZEUIRendererAlphaConstant.h"

class OWUIRendererAlphaConstantCustom : public ZEUIRendererAlphaConstant
{
public:
    static constexpr float kFullGauge = 100;

    int Render(ZEResourceWidgetID state);
    // The split in pixels from the top edge, limited to the box.
    float GetSplit() const;

    float mfValue = kFullGauge;
    float mfMaximum = kFullGauge;
    int32_t mlSecondResource = kNoResource;

private:
    // Draws the two parts of the gauge onto a surface at an opacity.
    void BlendParts(uint32_t own, uint32_t second, uint32_t destination, const ZEGeoBoundingBox2D& box,
                    uint16_t opacity);
};

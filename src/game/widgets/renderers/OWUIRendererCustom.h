// A horizontal gauge: the widget's picture up to the split at value / maximum of the width, and the
// same picture of a second resource after it. The portrait's life gauge shows the full gauge on the
// left and the empty one on the right.
#pragma once

#include "zelibng/ui/ZEUIRendererBitmap.h"

class OWUIRendererCustom : public ZEUIRendererBitmap
{
public:
    static constexpr float kFullGauge = 100;

    int Render(ZEResourceWidgetID state);
    // The split in pixels from the left edge: limited to the box, and 0 for a value that is not a number
    // or a maximum of 0, which saved games may hold.
    float GetSplit() const;

    float mfValue = kFullGauge;
    float mfMaximum = kFullGauge;
    int32_t mlSecondResource = kNoResource;
};

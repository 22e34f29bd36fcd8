// A shifting picture with a small item picture over it, centred in the cell size of the item pictures'
// resource, and drawn twice side by side when doubled. The quick-action slots of a portrait show the
// item recorded in them this way.
#pragma once

#include "game/widgets/renderers/OWUIRendererShifting.h"

class OWUIRendererShiftingTitbit : public OWUIRendererShifting
{
public:
    static constexpr int32_t kTitbitResource = 16;
    static constexpr int32_t kNoTitbit = -1;
    static constexpr float kTitbitInset = 4;       // from the shifted corner, both ways
    static constexpr float kDoubledDistance = 3;   // to the right, for the second copy

    int Render(ZEResourceWidgetID state);

    int32_t mlTitbitPicture = kNoTitbit;   // a picture of kTitbitResource
    bool mbTitbitShown = true;
    bool mbTitbitDoubled = false;
};

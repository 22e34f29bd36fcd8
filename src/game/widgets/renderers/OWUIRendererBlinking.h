// Draws a widget's pictures, some of which blink: for a picture listed in the table, two pictures take
// turns every given number of renders while the widget keeps being drawn with it. The count is in
// renders, not in time: at 25 frames a second a period of 25 changes the picture once a second.
#pragma once

#include "zelibng/ui/ZEUIRendererBitmap.h"

#include <map>

class OWUIRendererBlinking : public ZEUIRendererBitmap
{
public:
    struct BlinkingItem
    {
        uint32_t mulPeriod = 1;
        ZEResourceWidgetID mPictureA = ZEResourceWidgetID::Idle;
        ZEResourceWidgetID mPictureB = ZEResourceWidgetID::Idle;
    };

    // Sets or replaces the entry; a picture blinking right now changes at once, its count running on.
    void SetBlinking(ZEResourceWidgetID picture, ZEResourceWidgetID pictureA, ZEResourceWidgetID pictureB,
                     uint32_t period);
    // The blink of a picture being drawn goes on until the widget is drawn with another picture.
    void RemoveBlinking(ZEResourceWidgetID picture);

    // Always true: a missing picture only leaves the widget undrawn.
    int Render(ZEResourceWidgetID state);

    bool IsBlinking() const { return mbBlinking; }

private:
    uint32_t mulPeriod = 1;
    ZEResourceWidgetID mPictureA = ZEResourceWidgetID::Idle;
    ZEResourceWidgetID mPictureB = ZEResourceWidgetID::Idle;
    ZEResourceWidgetID mBlinkingPicture = ZEResourceWidgetID::None;
    uint32_t mulCounter = 0;
    bool mbBlinking = false;
    std::map<ZEResourceWidgetID, BlinkingItem> mmapBlinking;
};

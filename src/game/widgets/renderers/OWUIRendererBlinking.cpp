/*
 * Alternates two pictures for the states registered in a map and draws other states plainly. On
 * entering a blinking state Render copies the map entry into its own fields, then counts renders
 * against them until another state is asked for.
 */
#include "game/widgets/renderers/OWUIRendererBlinking.h"

#include <algorithm>

void OWUIRendererBlinking::SetBlinking(ZEResourceWidgetID picture, ZEResourceWidgetID pictureA,
                                       ZEResourceWidgetID pictureB, uint32_t period)
{
    // A period of 0 renders would never end its first phase.
    const BlinkingItem item{std::max<uint32_t>(period, 1), pictureA, pictureB};
    mmapBlinking[picture] = item;
    // A blink already running takes the new values at once but keeps its counter, so it does not
    // start over.
    if (mbBlinking && mBlinkingPicture == picture) {
        mulPeriod = item.mulPeriod;
        mPictureA = item.mPictureA;
        mPictureB = item.mPictureB;
    }
}

void OWUIRendererBlinking::RemoveBlinking(ZEResourceWidgetID picture)
{
    mmapBlinking.erase(picture);
}

int OWUIRendererBlinking::Render(ZEResourceWidgetID state)
{
    if (mbBlinking && state == mBlinkingPicture) {
        ++mulCounter;
        // With a period of 3, the entering render and counts 1 and 2 show A, counts 3 to 5 show B,
        // and count 6 shows A again.
        ZEUIRendererBitmap::Render((mulCounter / mulPeriod) % 2 == 1 ? mPictureB : mPictureA);
        return 1;
    }
    const auto entry = mmapBlinking.find(state);
    if (entry == mmapBlinking.end()) {
        mbBlinking = false;
        ZEUIRendererBitmap::Render(state);
        return 1;
    }
    mbBlinking = true;
    mBlinkingPicture = state;
    mulPeriod = entry->second.mulPeriod;
    mPictureA = entry->second.mPictureA;
    mPictureB = entry->second.mPictureB;
    mulCounter = 0;
    ZEUIRendererBitmap::Render(mPictureA);
    return 1;
}

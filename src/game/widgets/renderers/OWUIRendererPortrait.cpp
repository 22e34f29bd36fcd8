/*
 * Runs two independent fades, one for even and one for odd frame numbers, each with its own shown
 * picture, previous picture and progress. Render takes in a change of state, lays the old picture
 * down opaque and then draws the new one over it. BlitPicture records each surface it finds, and
 * Render replaces that record while a fade is running.
 */
#include "game/widgets/renderers/OWUIRendererPortrait.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/resources/ZEResourceManager.h"

namespace {

constexpr float kFullOpacity = 1;
constexpr uint16_t kFullPercent = 100;

}   // namespace

int OWUIRendererPortrait::Render(ZEResourceWidgetID state)
{
    const uint32_t parity = mulFrameNumber & 1;
    ZEResourceWidgetID& shown = mShown[parity];
    ZEResourceWidgetID& previous = mPrevious[parity];
    float& progress = mfProgress[parity];
    // A change in the middle of a fade starts over: the picture that was coming in becomes the old
    // one and is drawn opaque at once.
    if (state != shown) {
        previous = shown;
        shown = state;
        mLastRenderedState = state;
        progress = 0;
    }
    if (state == ZEResourceWidgetID::None) {
        SetLastDrawnSurface(0);
        return 0;
    }
    if (progress < kFullOpacity || shown == previous) {
        const bool drawn = BlitPicture(previous, kFullOpacity);
        if (shown == previous)
            return drawn ? 1 : 0;
    }
    // Four steps of 0.25 add up to exactly 1 in floating point. Making previous equal to shown
    // ends the fade, so later renders of this parity draw just once, in the branch above.
    if (progress >= kFullOpacity) {
        progress = kFullOpacity;
        previous = shown;
        return BlitPicture(shown, kFullOpacity) ? 1 : 0;
    }
    const bool drawn = BlitPicture(shown, progress);
    progress += kFadeStep;
    // Drawn again on the next probe until the fade is over.
    SetLastDrawnSurface(kForgottenSurface);
    return drawn ? 1 : 0;
}

bool OWUIRendererPortrait::BlitPicture(ZEResourceWidgetID picture, float opacity)
{
    uint32_t surface = 0;
    if (picture == ZEResourceWidgetID::None || !GetSurface(picture, surface)) {
        ZEError(false, __FILE__, __LINE__, "Unable to retreive a surface for the portrait rendering.");
        return false;
    }
    SetLastDrawnSurface(surface);
    const uint16_t percent = static_cast<uint16_t>(opacity * kFullPercent);
    // At 0 percent there is nothing to copy, yet the picture was found, so the call succeeds.
    if (percent == 0 || surface == 0 || mpDrawManager == nullptr)
        return true;
    if (percent >= kFullPercent)
        return mpDrawManager->Blit(surface, nullptr, ZEDrawManager::kScreen, &mBox, ZEBlit::Transparent);
    return mpDrawManager->BlitAlphaConstant(surface, nullptr, ZEDrawManager::kScreen, &mBox, percent,
                                            ZEBlit::Transparent);
}

// The zoom transitions of the view. A zoom plays eight frames between two pictures made when it
// starts: a zoom-in magnifies the old view toward the part that the new one shows, a zoom-out grows the
// new view from the part that the old one showed. The map point under the pointer stays in place
// unless the zoom keeps the view centre (a scripted zoom, or the interface holding the pointer).
#include "game/core/OWMessage.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <cmath>

void OWEngine::StartZoom()
{
    const size_t level = muwZoomLevel;
    const bool levelKnown =
        mbZoomingIn ? level >= 1 && level < kZoomLevelCount : mbZoomingOut && level + 1 < kZoomLevelCount;
    if (!levelKnown) {
        CancelZoom(false);
        return;
    }
    const float newZoom = mafZoomLevels[muwZoomLevel];
    const float oldZoom = mafZoomLevels[mbZoomingIn ? muwZoomLevel - 1 : muwZoomLevel + 1];
    const ZEGeoVector2D shown(mViewSize.x, mViewSize.y - kInterfaceBarHeight);
    const OWMessenger& messenger = GetMessenger();
    ZEGeoVector2D pointer;
    if (!messenger.IsInterfaceFocused() && !mbZoomFromMessage)
        pointer = (shown * 0.5f - ZEGeoVector2D(messenger.GetMousePosition())) * (1.0f / oldZoom);

    if (mbZoomingIn) {
        mfZoom = oldZoom;
        muiZoomAnimationSurface = mpDrawManager->CreateSurface(static_cast<uint16_t>(mViewSize.x),
                                                               static_cast<uint16_t>(mViewSize.y), 0, false);
        DrawBackground(muiZoomAnimationSurface);
        PerformRefreshAllElements(muiZoomAnimationSurface);
        SetPointView(mViewOrigin + shown / (2.0f * oldZoom));
        mfZoom = newZoom;
        SetPointView(mViewOrigin - shown / (2.0f * newZoom) - pointer * 0.5f);
        mZoomCentre = ZEGeoPoint2D(pointer * 0.5f);
        muiZoomFinalSurface = muiViewSurface;
        if (mbHasFocus)
            UpdateMouseLocation(GetMousePositionMap());
        DrawBackground(muiViewSurface);
        GetMessenger().ForwardMessage(OWMessageSimple(OWsubTypeSimpleMessage::MSG_ZOOM_UP_START, 0));
    } else {
        mfZoom = oldZoom;
        ZEGeoPoint2D origin = mViewOrigin + shown / (2.0f * oldZoom);
        mfZoom = newZoom;
        origin = origin - shown / (2.0f * newZoom) + pointer;
        mZoomCentre = ZEGeoPoint2D(pointer);
        mZoomVector = ZEGeoVector2D();
        const float shownWidth = mViewSize.x / newZoom;
        const float shownHeight = shown.y / newZoom;
        if (origin.x < 0.0f) {
            mZoomVector.x = origin.x;
            origin.x = 0.0f;
        }
        if (origin.x + shownWidth >= mMapSize.x) {
            mZoomVector.x = origin.x + shownWidth - mMapSize.x;
            origin.x = mMapSize.x - shownWidth;
        }
        if (origin.y < 0.0f) {
            mZoomVector.y = origin.y;
            origin.y = 0.0f;
        }
        if (origin.y + shownHeight >= mMapSize.y) {
            mZoomVector.y = origin.y + shownHeight - mMapSize.y;
            origin.y = mMapSize.y - shownHeight;
        }
        SetPointView(ZEGeoPoint2D(std::floor(origin.x), std::floor(origin.y)));
        if (mbHasFocus)
            UpdateMouseLocation(GetMousePositionMap());
        muiZoomAnimationSurface = muiViewSurface;
        muiZoomFinalSurface = mpDrawManager->CreateSurface(static_cast<uint16_t>(mViewSize.x),
                                                           static_cast<uint16_t>(mViewSize.y), 0, false);
        DrawBackground(muiViewSurface);
        mpDrawManager->Blit(muiViewSurface, nullptr, muiZoomFinalSurface, nullptr, {});
        PerformRefreshAllElements(muiViewSurface);
        GetMessenger().ForwardMessage(OWMessageSimple(OWsubTypeSimpleMessage::MSG_ZOOM_DOWN_START, 0));
    }
    muwZoomStep = 0;
    muwZoomSteps = kZoomAnimationSteps;
    mbDrawBusy = true;
}

// The last step is replaced on the screen by the final picture in the same frame.
void OWEngine::AnimateZoom()
{
    if (!mbZoomingIn && !mbZoomingOut) {
        RedrawInFull();
        return;
    }
    const bool more = mbZoomingOut ? DrawZoomUpBackground() : DrawZoomDownBackground();
    if (more) {
        SetOperation(OWviewOperation::ZoomAnimation);
        return;
    }
    const uint32_t buttons = GetZoomButtonStates();
    mucOperation = static_cast<uint8_t>(OWviewOperation::Refresh);
    mbDrawBusy = false;
    if (mbZoomingIn) {
        GetMessenger().ForwardMessage(OWMessageSimple(OWsubTypeSimpleMessage::MSG_ZOOM_UP_END, buttons));
        mpDrawManager->Blit(muiZoomFinalSurface, nullptr, ZEDrawManager::kScreen, nullptr, {});
        mpDrawManager->DeleteSurface(muiZoomAnimationSurface);
        mbZoomingIn = false;
        mbViewSurfaceValid = true;
    } else {
        GetMessenger().ForwardMessage(OWMessageSimple(OWsubTypeSimpleMessage::MSG_ZOOM_DOWN_END, buttons));
        mpDrawManager->Blit(muiZoomFinalSurface, nullptr, ZEDrawManager::kScreen, nullptr, {});
        mpDrawManager->DeleteSurface(muiZoomFinalSurface);
        mbZoomingOut = false;
        // The view surface still holds the elements drawn for the animation.
        mbViewSurfaceValid = false;
    }
    // Neither id may outlive the zoom: one of them named the view surface.
    muiZoomAnimationSurface = 0;
    muiZoomFinalSurface = 0;
    PerformRefreshAllElements(ZEDrawManager::kScreen);
    mPreviousViewOrigin = mViewOrigin;
    mfPreviousZoom = mfZoom;
}

// One zoom-in step: the old picture magnified from its whole to the half that the new view shows.
bool OWEngine::DrawZoomDownBackground()
{
    mbTrajectoryShown = false;
    const float steps = muwZoomSteps;
    const float step = muwZoomStep;
    const float part = (steps - step + step * 0.5f) / steps;
    const ZEGeoVector2D shown(mViewSize.x, mViewSize.y - kInterfaceBarHeight);
    const ZEGeoVector2D corner =
        shown * 0.5f - shown * part * 0.5f - ZEGeoVector2D(mZoomCentre) * (1.0f - part) * mfZoom;
    const ZEGeoBoundingBox2D source(ZEGeoPoint2D(corner), ZEGeoPoint2D(corner + shown * part));
    const ZEGeoBoundingBox2D target(ZEGeoPoint2D(0.0f, 0.0f), ZEGeoPoint2D(shown));
    mpDrawManager->Blit(muiZoomAnimationSurface, &source, ZEDrawManager::kScreen, &target, {});
    ++muwZoomStep;
    return muwZoomStep != muwZoomSteps;
}

// One zoom-out step: the new picture grown from the part that the old view showed toward its whole.
bool OWEngine::DrawZoomUpBackground()
{
    mbTrajectoryShown = false;
    const float steps = muwZoomSteps;
    const float step = muwZoomStep;
    const float part = ((steps - step) * 0.5f + step) / steps;
    const ZEGeoVector2D shown(mViewSize.x, mViewSize.y - kInterfaceBarHeight);
    const ZEGeoVector2D corner = shown * 0.5f - shown * part * 0.5f +
                                 (mZoomVector - ZEGeoVector2D(mZoomCentre)) * (2.0f * mfZoom) * (1.0f - part);
    const ZEGeoBoundingBox2D source(ZEGeoPoint2D(corner), ZEGeoPoint2D(corner + shown * part));
    const ZEGeoBoundingBox2D target(ZEGeoPoint2D(0.0f, 0.0f), ZEGeoPoint2D(shown));
    mpDrawManager->Blit(muiZoomAnimationSurface, &source, ZEDrawManager::kScreen, &target, {});
    ++muwZoomStep;
    return muwZoomStep != muwZoomSteps;
}

// One frame of the game view. The background picture holds the whole map; the view surface holds the
// background of the visible map box at the zoom; the screen gets a copy of the view surface each frame
// with the elements drawn over it. So a still camera costs one copy, a scroll one shift and two strips
// at most, and only a jump or a changed background rebuilds the whole view surface.
#include "game/core/OWMessage.h"
#include "game/elements/OWElementFX.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/sound/OWSound.h"
#include "zelibng/graphics/ZEDrawManager.h"

namespace {

constexpr uint16_t kOutsideTheMap = 0x0000;   // black, where a map smaller than the view ends

bool IsOperation(uint8_t value, OWviewOperation operation)
{
    return value == static_cast<uint8_t>(operation);
}

}   // namespace

bool OWEngine::Draw()
{
    PerformDirectorWork();
    if (!mbViewSurfaceValid && !IsOperation(mucOperation, OWviewOperation::ZoomStart) &&
        !IsOperation(mucOperation, OWviewOperation::ZoomAnimation))
        mucOperation = static_cast<uint8_t>(OWviewOperation::FullRedraw);

    if (!mbBackgroundUnchanged) {
        // The background changed under the view: an accepted or running zoom is dropped.
        if (IsZooming()) {
            const uint32_t buttons = GetZoomButtonStates();
            if (mbZoomingIn)
                GetMessenger().ForwardMessage(
                    OWMessageSimple(OWsubTypeSimpleMessage::MSG_ZOOM_UP_END, buttons));
            if (mbZoomingOut)
                GetMessenger().ForwardMessage(
                    OWMessageSimple(OWsubTypeSimpleMessage::MSG_ZOOM_DOWN_END, buttons));
            CancelZoom(false);
        }
        mbViewSurfaceValid = false;
        mbBackgroundUnchanged = true;
        mucOperation = static_cast<uint8_t>(OWviewOperation::FullRedraw);
    } else if (IsOperation(mucOperation, OWviewOperation::Refresh) ||
               IsOperation(mucOperation, OWviewOperation::Scroll)) {
        GlideScroll();
    }

    switch (static_cast<OWviewOperation>(mucOperation)) {
    case OWviewOperation::Refresh:
        mpDrawManager->Blit(muiViewSurface, nullptr, ZEDrawManager::kScreen, nullptr, {});
        mbViewSurfaceValid = true;
        mPreviousViewOrigin = mViewOrigin;
        mfPreviousZoom = mfZoom;
        PerformRefreshAllElements(ZEDrawManager::kScreen);
        break;
    case OWviewOperation::Scroll:
        PerformCheckScroll();
        mbTrajectoryShown = false;
        SetPointView(mViewOrigin + mScrollOffset);
        // Applied once: left in place, the follow camera's last correction (or a clamp's) would ride
        // along with every later scroll of the other axis, which sets only its own component.
        mScrollOffset = ZEGeoVector2D();
        DrawScrolling();
        mbViewSurfaceValid = true;
        mPreviousViewOrigin = mViewOrigin;
        mfPreviousZoom = mfZoom;
        if (mbHasFocus)
            UpdateMouseLocation(GetMousePositionMap());
        PerformRefreshAllElements(ZEDrawManager::kScreen);
        break;
    case OWviewOperation::ZoomStart:
        StartZoom();
        AnimateZoom();
        break;
    case OWviewOperation::ZoomAnimation: AnimateZoom(); break;
    case OWviewOperation::FullRedraw: RedrawInFull(); break;
    default: mbViewSurfaceValid = false; break;
    }

    if (mpSound != nullptr) {
        const ZEGeoVector2D shown(mViewSize.x, mViewSize.y - kInterfaceBarHeight);
        mpSound->SetListenPoint(mViewOrigin + shown * 0.5f * (1.0f / mfZoom), mfZoom);
    }
    if (mbMultiSelecting || mbMultiUnselecting)
        DrawMultiSelectionBox();
    DrawAdditionnalInfos();
    mbScroll.fill(false);
    // A zoom accepted in a frame that had to be redrawn in full starts in the next one; left to the
    // refresh it would never start, and no other zoom could be accepted.
    if ((mbZoomingIn || mbZoomingOut) && !mbDrawBusy)
        mucOperation = static_cast<uint8_t>(OWviewOperation::ZoomStart);
    else if (!IsOperation(mucOperation, OWviewOperation::ZoomAnimation))
        mucOperation = static_cast<uint8_t>(OWviewOperation::Refresh);
    return false;
}

// Only a full redraw that reached the screen leaves the view surface valid.
void OWEngine::RedrawInFull()
{
    DrawBackground(muiViewSurface);
    mbViewSurfaceValid = mpDrawManager->Blit(muiViewSurface, nullptr, ZEDrawManager::kScreen, nullptr, {});
    mPreviousViewOrigin = mViewOrigin;
    mfPreviousZoom = mfZoom;
    PerformRefreshAllElements(ZEDrawManager::kScreen);
}

uint32_t OWEngine::GetZoomButtonStates() const
{
    constexpr uint32_t kZoomInButtonShift = 16;
    return (static_cast<uint32_t>(IsZoomUpPossible()) << kZoomInButtonShift) |
           static_cast<uint32_t>(IsZoomDownPossible());
}

// A released scroll key slows the view down through the speeds it accelerated through.
void OWEngine::GlideScroll()
{
    const auto requested = [this](OWscrollDirection direction) {
        return mbScroll[static_cast<size_t>(direction)];
    };
    if (!requested(OWscrollDirection::Left) && !requested(OWscrollDirection::Right) &&
        muwScrollHorizontalStep != 0) {
        --muwScrollHorizontalStep;
        mucOperation = static_cast<uint8_t>(OWviewOperation::Scroll);
        const float speed = mafScrollSpeedsHorizontal[muwScrollHorizontalStep] / mfZoom;
        mScrollOffset.x = mbScrollRampLeft ? -speed : speed;
    }
    if (!requested(OWscrollDirection::Up) && !requested(OWscrollDirection::Down) &&
        muwScrollVerticalStep != 0) {
        --muwScrollVerticalStep;
        mucOperation = static_cast<uint8_t>(OWviewOperation::Scroll);
        const float speed = mafScrollSpeedsVertical[muwScrollVerticalStep] / mfZoom;
        mScrollOffset.y = mbScrollRampUp ? -speed : speed;
    }
}

// Only the part of the source box that lies on the map is read; the rest of the target, where a map
// smaller than the view ends, is black. Handed the whole box, a blit that halves or doubles would read
// past the end of the background picture, and one at full size would leave the last frame's pixels
// beyond the map's edge.
void OWEngine::BlitBackground(const ZEGeoBoundingBox2D& source, uint32_t surface,
                              const ZEGeoBoundingBox2D& target)
{
    const ZEGeoBoundingBox2D map(0.0f, 0.0f, mMapSize.x, mMapSize.y);
    if (map.IsInside(source)) {
        mpDrawManager->Blit(muiBackgroundSurface, &source, surface, &target, {});
        return;
    }
    mpDrawManager->Fill(surface, &target, kOutsideTheMap, {});
    const ZEGeoBoundingBox2D part = source.Clip(map);
    if (!part.IsSomewhere() || part.GetMax().x <= part.GetMin().x || part.GetMax().y <= part.GetMin().y)
        return;
    const ZEGeoVector2D scale(
        (target.GetMax().x - target.GetMin().x) / (source.GetMax().x - source.GetMin().x),
        (target.GetMax().y - target.GetMin().y) / (source.GetMax().y - source.GetMin().y));
    const ZEGeoVector2D from(source.GetMin(), part.GetMin());
    const ZEGeoVector2D to(source.GetMin(), part.GetMax());
    const ZEGeoBoundingBox2D shown(target.GetMin().x + from.x * scale.x, target.GetMin().y + from.y * scale.y,
                                   target.GetMin().x + to.x * scale.x, target.GetMin().y + to.y * scale.y);
    mpDrawManager->Blit(muiBackgroundSurface, &part, surface, &shown, {});
}

bool OWEngine::DrawBackground(uint32_t surface)
{
    const ZEGeoVector2D shown(mViewSize.x, mViewSize.y - kInterfaceBarHeight);
    BlitBackground({mViewOrigin, mViewOrigin + shown / mfZoom}, surface, {ZEGeoPoint2D(0.0f, 0.0f), shown});
    return true;
}

// The view surface moves what stays in view onto itself and takes the uncovered strips from the
// background; the corner of a diagonal scroll is fetched twice.
void OWEngine::DrawScrolling()
{
    const ZEGeoVector2D shift = ZEGeoVector2D(mPreviousViewOrigin, mViewOrigin) * mfZoom;
    const float width = mViewSize.x;
    const float height = mViewSize.y - kInterfaceBarHeight;
    const ZEGeoVector2D shown(width, height);

    const float sourceLeft = shift.x > 0.0f ? shift.x : 0.0f;
    const float sourceRight = shift.x > 0.0f ? width : width + shift.x;
    const float targetLeft = shift.x > 0.0f ? 0.0f : -shift.x;
    const float targetRight = shift.x > 0.0f ? width - shift.x : width;
    const float sourceTop = shift.y > 0.0f ? shift.y : 0.0f;
    const float sourceBottom = shift.y > 0.0f ? height : height + shift.y;
    const float targetTop = shift.y > 0.0f ? 0.0f : -shift.y;
    const float targetBottom = shift.y > 0.0f ? height - shift.y : height;
    const ZEGeoBoundingBox2D kept(sourceLeft, sourceTop, sourceRight, sourceBottom);
    const ZEGeoBoundingBox2D keptTarget(targetLeft, targetTop, targetRight, targetBottom);
    mpDrawManager->Blit(muiViewSurface, &kept, muiViewSurface, &keptTarget, {});

    const float zoomInverse = 1.0f / mfZoom;
    if (shift.y < 0.0f) {
        const ZEGeoVector2D strip(shown.x, -shift.y);
        BlitBackground({mViewOrigin, mViewOrigin + strip * zoomInverse}, muiViewSurface,
                       {ZEGeoPoint2D(0.0f, 0.0f), strip});
    } else if (shift.y > 0.0f) {
        const ZEGeoVector2D above(0.0f, shown.y - shift.y);
        BlitBackground({mViewOrigin + above * zoomInverse, mViewOrigin + shown * zoomInverse}, muiViewSurface,
                       {above, shown});
    }
    if (shift.x < 0.0f) {
        const ZEGeoVector2D strip(-shift.x, shown.y);
        BlitBackground({mViewOrigin, mViewOrigin + strip * zoomInverse}, muiViewSurface,
                       {ZEGeoPoint2D(0.0f, 0.0f), strip});
    } else if (shift.x > 0.0f) {
        const ZEGeoVector2D before(shown.x - shift.x, 0.0f);
        BlitBackground({mViewOrigin + before * zoomInverse, mViewOrigin + shown * zoomInverse},
                       muiViewSurface, {before, shown});
    }
    mpDrawManager->Blit(muiViewSurface, nullptr, ZEDrawManager::kScreen, nullptr, {});
}

// The view-field display draws over the background picture; the animations on the ground under it
// are stamped in first so that it shows them as they are now.
void OWEngine::PrepareBackgroundAnimations(const ZEGeoBoundingBox2D& box)
{
    for (OWElement* element : marrayElements) {
        if (element->GetRecordCode() != OWrecordCode::FX || element->mSprite.mpoint3DPosition.z != 0.0f)
            continue;
        static_cast<OWElementFX*>(element)->BlitToBackground(muiBackgroundSurface, mfZoom, box, 0);
    }
}

bool OWEngine::ForgetDisplay()
{
    return false;
}

// Patches refresh the view through the background flag; nothing to do here.
void OWEngine::PatchRequiringRefresh(OWPatch*) {}

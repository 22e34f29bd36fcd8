// The camera: which part of the map the view shows and at what scale. Scrolls, zooms and jumps are
// recorded here and raise the view operation; the next Draw does the matching amount of work.
#include "game/actors/OWElementActorHuman.h"
#include "game/core/OWCommand.h"
#include "game/core/OWGlobalOptions.h"
#include "game/core/OWMessage.h"
#include "game/hud/OWTitbits.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/script/OWScriptOperations.h"
#include "game/sequences/OWSequenceElementDamage.h"
#include "game/sequences/OWSequenceManager.h"
#include "game/sight/OWShadowPolygon.h"
#include "zelibng/base/ZENarrow.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr uint16_t kLastScrollStep = OWEngine::kScrollSpeedCount - 1;
// Each turn of the debug shadow point's view direction, in radians.
constexpr float kDebugShadowTurn = 0.01f;
// The debug shadow point never goes down to the ground.
constexpr float kDebugShadowLowest = 1.0f;
// The damage that the kill-on-select cheat deals instead of choosing a view actor.
constexpr uint16_t kCheatWound = 10000;
constexpr uint16_t kCheatDamageStep = 1;

// Whole map pixels, and even ones at half zoom, where every view pixel covers two map pixels.
float FloorForZoom(float value, float zoom)
{
    int64_t whole = ZENarrow<int64_t>(std::floor(value));
    if (zoom == 0.5f && (whole % 2) != 0)
        --whole;
    return static_cast<float>(whole);
}

bool IsKnockedOut(const OWElementActor* actor)
{
    if (actor->IsDead())
        return true;
    return IsHuman(actor->GetKind()) && static_cast<const OWElementActorHuman*>(actor)->mbUnconscious;
}

}   // namespace

OWMessenger& OWEngine::GetMessenger() const
{
    return mpMessenger != nullptr ? *mpMessenger : *OWMessenger::GetInstance();
}

ZEGeoBoundingBox2D OWEngine::GetVisibleMapBox() const
{
    const ZEGeoVector2D shown(mViewSize.x, mViewSize.y - kInterfaceBarHeight);
    return {mViewOrigin, mViewOrigin + shown / mfZoom};
}

void OWEngine::SyncZoomLevelToFactor()
{
    for (size_t level = 0; level < kZoomLevelCount; ++level)
        if (mafZoomLevels[level] == mfZoom)
            muwZoomLevel = static_cast<uint16_t>(level);
}

// Zoom tests.

bool OWEngine::IsZoomPossible() const
{
    return !mbDrawBusy && mucOperation != static_cast<uint8_t>(OWviewOperation::ZoomAnimation) &&
           !mbZoomingIn && !mbZoomingOut;
}

bool OWEngine::IsZooming() const
{
    return !IsZoomPossible();
}

bool OWEngine::IsZoomUpPossible() const
{
    return mfZoom < mafZoomLevels[kZoomLevelCount - 1];
}

// Half the zoom shows twice the map: it must still fill the view.
bool OWEngine::IsZoomDownPossible() const
{
    const float widen = 2.0f / mfZoom;
    return mfZoom > mafZoomLevels[0] && mMapSize.x >= widen * mViewSize.x &&
           mMapSize.y >= widen * (mViewSize.y - kInterfaceBarHeight);
}

// Zoom requests. A zoom asked for while the view still scrolls waits; the director posts it again.

bool OWEngine::IsViewSettled() const
{
    const auto operation = static_cast<OWviewOperation>(mucOperation);
    return muwScrollHorizontalStep == 0 && muwScrollVerticalStep == 0 &&
           operation != OWviewOperation::ZoomStart && operation != OWviewOperation::ZoomAnimation;
}

void OWEngine::Process_MSG_ZOOM_UP(const OWMessage* message)
{
    if (!IsZoomUpPossible() || !IsZoomPossible())
        return;
    mbZoomInPending = false;
    mbZoomFromMessage = message->GetParameter() != 0;
    if (!IsViewSettled()) {
        mbZoomInPending = true;
        mbZoomOutPending = false;
        return;
    }
    if (muwZoomLevel >= kZoomLevelCount - 1)
        return;
    ++muwZoomLevel;
    mbZoomingIn = true;
    SetOperation(OWviewOperation::ZoomStart);
}

void OWEngine::Process_MSG_ZOOM_DOWN(const OWMessage* message)
{
    if (!IsZoomDownPossible() || !IsZoomPossible())
        return;
    mbZoomOutPending = false;
    mbZoomFromMessage = message->GetParameter() != 0;
    if (!IsViewSettled()) {
        mbZoomInPending = false;
        mbZoomOutPending = true;
        return;
    }
    if (muwZoomLevel == 0)
        return;
    --muwZoomLevel;
    mbZoomingOut = true;
    SetOperation(OWviewOperation::ZoomStart);
}

// Scroll requests.

void OWEngine::Process_MSG_SCROLL_UP(const OWMessage*)
{
    ProcessScroll(OWscrollDirection::Up);
}

void OWEngine::Process_MSG_SCROLL_DOWN(const OWMessage*)
{
    ProcessScroll(OWscrollDirection::Down);
}

void OWEngine::Process_MSG_SCROLL_LEFT(const OWMessage*)
{
    ProcessScroll(OWscrollDirection::Left);
}

void OWEngine::Process_MSG_SCROLL_RIGHT(const OWMessage*)
{
    ProcessScroll(OWscrollDirection::Right);
}

// In the debug shadow mode the scroll keys move the free view point instead; with the multi-select key
// held they raise it or turn its view.
void OWEngine::MoveDebugShadowPoint(OWscrollDirection direction)
{
    const bool alternate = GetMessenger().IsMultiSelectKeyHeld();
    switch (direction) {
    case OWscrollDirection::Up:
        if (alternate)
            mDebugShadowPoint.z += 1.0f;
        else
            mDebugShadowPoint.y -= 1.0f;
        return;
    case OWscrollDirection::Down:
        if (!alternate)
            mDebugShadowPoint.y += 1.0f;
        else if (mDebugShadowPoint.z > kDebugShadowLowest)
            mDebugShadowPoint.z -= 1.0f;
        return;
    case OWscrollDirection::Right:
        if (alternate)
            mViewParameters.mDirection.Rotate(kDebugShadowTurn, 1.0f);
        else
            mDebugShadowPoint.x += 1.0f;
        return;
    case OWscrollDirection::Left:
        if (alternate)
            mViewParameters.mDirection.Rotate(-kDebugShadowTurn, 1.0f);
        else
            mDebugShadowPoint.x -= 1.0f;
        return;
    }
}

// Each direction ramps its axis up through the speed table; a message against the ramp's direction
// restarts it at step 0, whose speed is 0.
void OWEngine::ProcessScroll(OWscrollDirection direction)
{
    const OWMessenger& messenger = GetMessenger();
    if (mbDebugShadowMode && !messenger.IsViewConeKeyHeld() && !messenger.IsViewConeMode()) {
        MoveDebugShadowPoint(direction);
        return;
    }
    if (!IsEngineReadyToScroll(direction))
        return;
    mbTrajectoryShown = false;

    const bool vertical = direction == OWscrollDirection::Up || direction == OWscrollDirection::Down;
    const bool towardStart = direction == OWscrollDirection::Up || direction == OWscrollDirection::Left;
    bool& rampTowardStart = vertical ? mbScrollRampUp : mbScrollRampLeft;
    uint16_t& step = vertical ? muwScrollVerticalStep : muwScrollHorizontalStep;
    if (rampTowardStart != towardStart) {
        step = 0;
        rampTowardStart = towardStart;
    } else if (step < kLastScrollStep) {
        ++step;
    }

    const auto& speeds = vertical ? mafScrollSpeedsVertical : mafScrollSpeedsHorizontal;
    float offset = speeds[step] / mfZoom;
    if (towardStart)
        offset = -offset;
    (vertical ? mScrollOffset.y : mScrollOffset.x) = offset;
    mbScroll[static_cast<size_t>(direction)] = true;

    const float span = mfZoom * (vertical ? mViewSize.y : mViewSize.x);
    if (std::fabs(offset) > static_cast<float>(ZENarrow<uint16_t>(span))) {
        SetOperation(OWviewOperation::FullRedraw);
        muwScrollHorizontalStep = 0;
        muwScrollVerticalStep = 0;
    } else {
        SetOperation(OWviewOperation::Scroll);
    }
}

// Each direction acts at most once a frame, and never during a camera move.
bool OWEngine::IsEngineReadyToScroll(OWscrollDirection direction) const
{
    return mCameraTarget.x == -1.0f && !mbScroll[static_cast<size_t>(direction)];
}

void OWEngine::SetOperation(OWviewOperation operation)
{
    if (static_cast<uint8_t>(operation) > mucOperation)
        mucOperation = static_cast<uint8_t>(operation);
}

// Moving the origin.

bool OWEngine::PerformCheckScroll()
{
    const auto shownWidth = static_cast<float>(ZENarrow<uint16_t>(mViewSize.x / mfZoom));
    const uint16_t shownHeight = ZENarrow<uint16_t>((mViewSize.y - kInterfaceBarHeight) / mfZoom);
    bool clamped = false;
    if (mViewOrigin.x + mScrollOffset.x + shownWidth > mMapSize.x) {
        mScrollOffset.x = mMapSize.x - mViewOrigin.x - shownWidth;
        muwScrollHorizontalStep = 0;
        clamped = true;
    }
    if (mViewOrigin.x + mScrollOffset.x < 0.0f) {
        mScrollOffset.x = -mViewOrigin.x;
        muwScrollHorizontalStep = 0;
        clamped = true;
    }
    const int32_t originY = ZENarrow<int32_t>(mViewOrigin.y);
    if (ZENarrow<int32_t>(mScrollOffset.y) + originY + shownHeight > mMapSize.y) {
        mScrollOffset.y = mMapSize.y - static_cast<float>(shownHeight) - static_cast<float>(originY);
        muwScrollVerticalStep = 0;
        clamped = true;
    }
    if (mViewOrigin.y + mScrollOffset.y < 0.0f) {
        mScrollOffset.y = -mViewOrigin.y;
        muwScrollVerticalStep = 0;
        clamped = true;
    }
    return !clamped;
}

ZEGeoPoint2D OWEngine::GetPointView(const ZEGeoPoint2D& point) const
{
    return {FloorForZoom(point.x, mfZoom), FloorForZoom(point.y, mfZoom)};
}

void OWEngine::SetPointView(const ZEGeoPoint2D& point)
{
    mViewOrigin = GetPointView(point);
}

// The whole screen height centres the point, so it ends 40 screen pixels below the middle of the map
// part of the view. A map smaller than the view keeps its origin at 0 rather than going negative: a view
// box that starts below 0 stops the game as soon as a view field is drawn, and the scroll's clamp would
// make the view jump back to 0 at the first scroll.
void OWEngine::CenterOn(const ZEGeoPoint2D& point)
{
    mbMultiSelecting = false;
    mbMultiUnselecting = false;
    mbViewSurfaceValid = false;
    ZEGeoPoint2D origin(std::floor(point.x - mViewSize.x / (2.0f * mfZoom)),
                        std::floor(point.y - mViewSize.y / (2.0f * mfZoom)));
    const float lastX = mMapSize.x - mViewSize.x / mfZoom;
    const float lastY = mMapSize.y - (mViewSize.y - kInterfaceBarHeight) / mfZoom;
    if (origin.x >= lastX)
        origin.x = lastX;
    if (origin.y >= lastY)
        origin.y = lastY;
    if (origin.x < 0.0f)
        origin.x = 0.0f;
    if (origin.y < 0.0f)
        origin.y = 0.0f;
    SetPointView(origin);
    muwScrollHorizontalStep = 0;
    muwScrollVerticalStep = 0;
}

void OWEngine::CenterOn(const OWElement* element)
{
    CenterOn(element->mSprite.mpointMapPosition);
}

bool OWEngine::ClipPoint(ZEGeoPoint2D& origin) const
{
    const bool lowX = origin.x < 0.0f;
    if (lowX)
        origin.x = 0.0f;
    const bool lowY = origin.y < 0.0f;
    if (lowY)
        origin.y = 0.0f;
    if (mViewSize.x / mfZoom + origin.x > mMapSize.x) {
        if (lowX)
            origin = ZEGeoPoint2D(0.0f, 0.0f);
        else
            origin.x = mMapSize.x - mViewSize.x / mfZoom;
    }
    const float shownHeight = (mViewSize.y - kInterfaceBarHeight) / mfZoom;
    if (shownHeight + origin.y > mMapSize.y) {
        if (lowY)
            origin = ZEGeoPoint2D(0.0f, 0.0f);
        else
            origin.y = mMapSize.y - shownHeight;
    }
    return lowX || lowY;
}

// Conversions.

bool OWEngine::MapToScreen(const ZEGeoPoint2D& map, ZEGeoPoint2D& screen) const
{
    screen = ZEGeoPoint2D(ZEGeoVector2D(mViewOrigin, map) * mfZoom);
    return screen.x >= 0.0f && screen.x <= mViewSize.x && screen.y >= 0.0f && screen.y <= mViewSize.y;
}

bool OWEngine::ScreenToMap(const ZEGeoPoint2D& screen, ZEGeoPoint2D& map) const
{
    map = mViewOrigin + ZEGeoVector2D(screen) * (1.0f / mfZoom);
    return map.x > 0.0f && map.x <= mMapSize.x && map.y > 0.0f && map.y <= mMapSize.y;
}

// A new screen size, from the options menu.
void OWEngine::Resize(uint16_t width, uint16_t height)
{
    mViewSize = ZEGeoVector2D(width, height);
    if (mpDrawManager != nullptr) {
        mpDrawManager->DeleteSurface(muiViewSurface);
        muiViewSurface = mpDrawManager->CreateSurface(width, height, 0, false);
    }
    if (mCameraTarget.x != -1.0f)
        mCameraTarget = OWScriptOperations::CheckLocationIsValidForCamera(mCameraStart);
    if (mucOperation == static_cast<uint8_t>(OWviewOperation::ZoomAnimation))
        EndZoomAnimationAtOnce();
    mbViewSurfaceValid = false;
    if (mfZoom == 0.5f && !IsZoomDownPossible()) {
        mfZoom = 1.0f;
        ++muwZoomLevel;
    }
    mViewOrigin = OWScriptOperations::CheckLocationIsValidForCamera(mViewOrigin + mViewSize * 0.5f);
    if (mpShadowPolygon)
        mpShadowPolygon->Resize(width, height);
}

// The view's pictures of a running zoom animation go, and the next frame is a full redraw. A zoom-out
// shows its final picture first, since the view surface still holds the one with the elements.
void OWEngine::EndZoomAnimationAtOnce()
{
    mbDrawBusy = false;
    if (mbZoomingIn) {
        if (mpDrawManager != nullptr && muiZoomAnimationSurface != 0)
            mpDrawManager->DeleteSurface(muiZoomAnimationSurface);
        mbZoomingIn = false;
    }
    if (mbZoomingOut) {
        if (mpDrawManager != nullptr && muiZoomFinalSurface != 0) {
            mpDrawManager->Blit(muiZoomFinalSurface, nullptr, ZEDrawManager::kScreen, nullptr, {});
            mpDrawManager->DeleteSurface(muiZoomFinalSurface);
        }
        mbZoomingOut = false;
    }
    muiZoomAnimationSurface = 0;
    muiZoomFinalSurface = 0;
    mPreviousViewOrigin = mViewOrigin;
    mfPreviousZoom = mfZoom;
    mucOperation = static_cast<uint8_t>(OWviewOperation::FullRedraw);
}

void OWEngine::CancelZoom(bool showFinalPicture)
{
    if (mucOperation == static_cast<uint8_t>(OWviewOperation::ZoomAnimation) || mbDrawBusy) {
        if (showFinalPicture) {
            EndZoomAnimationAtOnce();
        } else {
            if (mpDrawManager != nullptr) {
                if (mbZoomingIn && muiZoomAnimationSurface != 0)
                    mpDrawManager->DeleteSurface(muiZoomAnimationSurface);
                if (mbZoomingOut && muiZoomFinalSurface != 0)
                    mpDrawManager->DeleteSurface(muiZoomFinalSurface);
            }
            muiZoomAnimationSurface = 0;
            muiZoomFinalSurface = 0;
        }
    }
    mbZoomingIn = false;
    mbZoomingOut = false;
    mbZoomInPending = false;
    mbZoomOutPending = false;
    mbDrawBusy = false;
    SyncZoomLevelToFactor();
    mucOperation = static_cast<uint8_t>(OWviewOperation::FullRedraw);
}

// Following and the view-field actor.

void OWEngine::SelectFollowElement(OWElementActor* actor)
{
    if (actor == nullptr) {
        mbFollowing = false;
        return;
    }
    if (IsKnockedOut(actor))
        return;
    mpFollowElement = actor;
    const ZEGeoPoint2D& position = actor->mSprite.mpointMapPosition;
    if (!GetVisibleMapBox().IsInside(position))
        CenterOn(actor);
    mFollowPoint = ZEGeoPoint2D(ZEGeoVector2D(mViewOrigin, position) * mfZoom);
    mbFollowing = true;
    muwFollowCountdown = 0;
}

void OWEngine::SelectViewElement(OWElementActor* actor, bool force)
{
    if (gGlobalOptions.bThunderboltMode && actor != nullptr) {
        if (mpSequenceManager) {
            auto* damage =
                new OWSequenceElementDamage(kCheatDamageStep, OWcommand::Damage, actor, kCheatWound, 0);
            mpSequenceManager->LaunchSequenceElement("", 0, damage);
        }
        return;
    }
    if (actor != nullptr || force) {
        mpViewElement = actor;
        return;
    }
    GetMessenger().ForwardMessage(OWMessageSimple(OWsubTypeSimpleMessage::MSG_VIEW_CONE_MODE_OFF));
}

void OWEngine::SetFocus()
{
    mbHasFocus = true;
    if (mpTitbits)
        mpTitbits->ResetBlinking();
}

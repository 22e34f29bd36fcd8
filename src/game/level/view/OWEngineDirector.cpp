// The camera's own work of each frame, run first by Draw: the follow camera, the zoom a script or a
// sequence command asked for, the zoom requests that had to wait, and the camera moves.
#include "game/actors/OWElementActorHuman.h"
#include "game/core/OWMessage.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/sequences/OWSequenceElement.h"

#include <cmath>

namespace {

// Frames during which one follow correction is applied before it is worked out again.
constexpr uint16_t kFollowCountdown = 15;
// A standing actor is brought back by this part of its drift each frame.
constexpr float kStandingCatchUp = 0.033333335f;
// A camera move's step length before it has taken a step.
constexpr float kCameraSpeedAtRest = 1.0f;
constexpr uint16_t kLastCameraRamp = OWEngine::kScrollSpeedCount - 1;

float WithSign(float magnitude, float sign)
{
    return sign < 0.0f ? -magnitude : magnitude;
}

float Truncate(float value)
{
    return std::trunc(value);
}

}   // namespace

void OWEngine::PerformDirectorWork()
{
    bool ended = false;
    PerformFollowCamera(ended);
    if (ended)
        return;
    PerformTargetZoom();
    if (mbZoomOutPending) {
        mbZoomOutPending = false;
        GetMessenger().ForwardMessage(OWMessageSimple(OWsubTypeSimpleMessage::MSG_ZOOM_DOWN, 0));
    }
    if (mbZoomInPending) {
        mbZoomInPending = false;
        GetMessenger().ForwardMessage(OWMessageSimple(OWsubTypeSimpleMessage::MSG_ZOOM_UP, 0));
    }
    PerformCameraMove();
}

// A standing actor is brought back by a thirtieth of its drift per frame for 15 frames; a walking one is
// caught up at its own average speed on each axis where it drifted more than a pixel.
void OWEngine::PerformFollowCamera(bool& ended)
{
    ended = false;
    if (mpFollowElement != nullptr && mbFollowing && IsNPC(mpFollowElement->GetKind())) {
        if (mpFollowElement->IsDead() ||
            static_cast<const OWElementActorHuman*>(mpFollowElement)->mbUnconscious) {
            mpFollowElement = nullptr;
            mbFollowing = false;
        }
    }
    if (mpFollowElement == nullptr || !mbFollowing)
        return;

    const OWSprite& sprite = mpFollowElement->mSprite;
    const ZEGeoPoint2D& position = sprite.mpointMapPosition;
    if (muwFollowCountdown == 0) {
        ZEGeoVector2D drift = ZEGeoVector2D(mViewOrigin, position) * mfZoom - ZEGeoVector2D(mFollowPoint);
        const ZEGeoVector2D increment =
            sprite.mulIncrementFlags.Has(OWincrementFlag::Map) ? sprite.mvectorIncrement : ZEGeoVector2D();
        const ZEGeoVector2D ahead =
            ZEGeoVector2D(mViewOrigin, position + increment) * mfZoom - ZEGeoVector2D(mFollowPoint);
        if (increment.Norm() == 0.0f) {
            drift *= kStandingCatchUp;
            muwFollowCountdown = kFollowCountdown;
        } else {
            if (std::fabs(drift.x) > std::fabs(ahead.x))
                drift.x = 0.0f;
            if (std::fabs(drift.y) > std::fabs(ahead.y))
                drift.y = 0.0f;
            if (std::fabs(drift.x) >= 1.0f || std::fabs(drift.y) >= 1.0f) {
                muwFollowCountdown = kFollowCountdown;
                const float speed = mpFollowElement->GetAverageSpeed();
                if (std::fabs(drift.x) > 1.0f)
                    drift.x = WithSign(speed, drift.x);
                if (std::fabs(drift.y) > 1.0f)
                    drift.y = WithSign(speed, drift.y);
            }
        }
        mFollowSpeed = ZEGeoVector2D(std::floor(drift.x), std::floor(drift.y));
        if (muwFollowCountdown == 0) {
            SetOperation(OWviewOperation::Refresh);
            ended = true;
            return;
        }
    }

    const ZEGeoVector2D shown = ZEGeoVector2D(mViewOrigin, position) * mfZoom;
    --muwFollowCountdown;
    // The correction was worked out in view pixels; it moves the origin by as many map pixels.
    mScrollOffset = mFollowSpeed;
    if (std::floor(mFollowPoint.x) == std::floor(shown.x))
        mScrollOffset.x = 0.0f;
    if (std::floor(mFollowPoint.y) == std::floor(shown.y))
        mScrollOffset.y = 0.0f;
    const bool free = PerformCheckScroll();
    if (free || mScrollOffset.x != 0.0f || mScrollOffset.y != 0.0f) {
        SetOperation(OWviewOperation::Scroll);
        ended = true;
    }
}

// The zoom request goes through the messenger like the player's, with a parameter that keeps the view
// centre, and is posted again each frame until the factor is reached or given up.
void OWEngine::PerformTargetZoom()
{
    if (mfTargetZoom == mfZoom) {
        mfTargetZoom = kNoTargetZoom;
        CompleteCameraSequenceElement();
    }
    if (mfTargetZoom == kNoTargetZoom || mfTargetZoom == mfZoom || mbDrawBusy)
        return;
    if (mfTargetZoom > mfZoom) {
        if (IsZoomUpPossible())
            GetMessenger().ForwardMessage(OWMessageSimple(OWsubTypeSimpleMessage::MSG_ZOOM_UP, 1));
        else
            mfTargetZoom = mfZoom;
    } else {
        if (IsZoomDownPossible())
            GetMessenger().ForwardMessage(OWMessageSimple(OWsubTypeSimpleMessage::MSG_ZOOM_DOWN, 1));
        else
            mfTargetZoom = mfZoom;
    }
}

// A camera move heads for mCameraTarget at a fixed step or, with none, accelerating through the scroll
// speeds. A step that the whole-pixel origin swallows (a short diagonal, an odd pixel at half zoom)
// would come back every frame: then the origin is pushed one whole step nearer on each axis that has
// room for it, and the move ends when neither has.
void OWEngine::PerformCameraMove()
{
    if (mCameraTarget.x == -1.0f)
        return;
    if (mCameraTarget == mViewOrigin) {
        EndCameraMove();
        return;
    }
    const ZEGeoVector2D remaining(mViewOrigin, mCameraTarget);
    const float length = muwCameraSteps != 0 ? static_cast<float>(muwCameraSteps) : mfCameraSpeed;
    ZEGeoVector2D step = remaining * (length / remaining.Norm());
    const bool reachesTarget = step.Norm() > remaining.Norm();
    if (reachesTarget)
        step = remaining;
    mScrollOffset = ZEGeoVector2D(Truncate(step.x), Truncate(step.y));
    if (!PerformCheckScroll()) {
        EndCameraMove();
        return;
    }
    if (mfCameraSpeed == kCameraSpeedAtRest)
        muwCameraRamp = 0;
    else if (muwCameraRamp < kLastCameraRamp)
        ++muwCameraRamp;
    mfCameraSpeed = mafScrollSpeedsVertical[muwCameraRamp];

    if (GetPointView(mViewOrigin + mScrollOffset) == mViewOrigin) {
        const float nextLength = muwCameraSteps != 0 ? static_cast<float>(muwCameraSteps) : mfCameraSpeed;
        if (muwCameraSteps != 0 || reachesTarget || nextLength == length) {
            const float pixel = mfZoom == 0.5f ? 2.0f : 1.0f;
            mScrollOffset =
                ZEGeoVector2D(std::fabs(remaining.x) >= pixel ? WithSign(pixel, remaining.x) : 0.0f,
                              std::fabs(remaining.y) >= pixel ? WithSign(pixel, remaining.y) : 0.0f);
            if ((mScrollOffset.x == 0.0f && mScrollOffset.y == 0.0f) || !PerformCheckScroll()) {
                EndCameraMove();
                return;
            }
        }
    }
    if (mScrollOffset.x != 0.0f || mScrollOffset.y != 0.0f)
        SetOperation(OWviewOperation::Scroll);
}

void OWEngine::EndCameraMove()
{
    mCameraTarget = ZEGeoPoint2D(-1.0f, -1.0f);
    mfCameraSpeed = kCameraSpeedAtRest;
    mbViewSurfaceValid = false;
    mScrollOffset = ZEGeoVector2D();
    CompleteCameraSequenceElement();
}

void OWEngine::CompleteCameraSequenceElement()
{
    if (mpCameraSequenceElement == nullptr)
        return;
    OWSequenceElement* element = mpCameraSequenceElement;
    mpCameraSequenceElement = nullptr;
    element->SetState(OWsequenceState::Done, OWstateFlag::FromNextStep);
}

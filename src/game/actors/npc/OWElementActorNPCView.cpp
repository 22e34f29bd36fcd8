// The NPC's view cone: it follows the body, turns toward what the NPC watches, looks aside, opens and
// closes with the eyes, lengthens while watching, widens leaning out and wobbles with drink. The cone is
// drawn as the NPC's view field.
#include "game/actors/npc/OWElementActorNPC.h"

#include "game/ai/OWArtificialIntelligence.h"
#include "game/level/OWEngine.h"
#include "game/sequences/OWOrder.h"
#include "game/sight/OWShadowPolygon.h"
#include "zelibng/base/ZENarrow.h"

#include <cmath>

namespace {

constexpr float kPi = OWviewParameters::kPi;
constexpr float kTwoPi = 6.2831855f;
constexpr float kLookAsideAngle = kPi / 4.0f;
constexpr float kTurnLimit = kPi / 2.0f;
constexpr float kNormalHalfAngle = 0.5f;
constexpr float kNormalMaxSweep = 0.8f;
constexpr float kFocusedMaxSweep = 1.3f;
// This is 0.05 short of a quarter turn, so the leaning cone spans almost the whole half plane in
// front of the NPC.
constexpr float kLeaningHalfAngle = 1.5207964f;
constexpr float kWatchingNarrowing = 0.7f;
constexpr float kLongSight = 1.4f;
constexpr float kMaxDrunkHalfAngle = 0.95f;
constexpr uint16_t kOpeningStep = 8;
constexpr uint16_t kOpeningStart = 5;
constexpr uint16_t kCloseCountdownStep = 5;
constexpr uint16_t kShrinkGrowth = 5;
// Radians added to each wobble phase per tick. The rates differ, so the four waves drift apart:
// the first comes round in about 63 ticks, the last in about 138.
constexpr std::array<float, 4> kWobbleSpeeds{0.1f, 0.07634f, 0.12321f, 0.04546f};

uint16_t DefaultViewRadius()
{
    return OWEngine::mpEngine ? OWEngine::mpEngine->muwViewRadius : 0;
}

// The effective radius is a 16-bit value reached through a 32-bit integer.
uint16_t Lengthen(uint16_t radius, float factor)
{
    // A radius of 400 with a factor of 1.4 gives 560. The factor must not be negative, since the
    // last cast would turn a small negative number into a very large radius.
    return static_cast<uint16_t>(ZENarrow<int32_t>(static_cast<float>(radius) * factor));
}

ZEGeoVector2D Edge(const ZEGeoVector2D& direction, float angle)
{
    // The rotation is done in unscaled ground directions and only then is y scaled for the view.
    // In the other order the angle between the edges would change with the heading.
    ZEGeoVector2D edge = direction.GetRotated(angle);
    edge.y *= kZEGeoViewVerticalScale;
    return edge;
}

}   // namespace

// The changed flag is what lets TurnConeToTheFront sweep the cone. Asking for the status already
// held clears it, so a sweep still under way stops where it is.
void OWElementActorNPC::SetViewStatus(OWviewStatus status)
{
    mViewParameters.mbViewStatusChanged = status != mViewParameters.mubViewStatus;
    mViewParameters.mubViewStatus = status;
}

// The eyes shut at once, without the shrinking steps of EyesClosing. RefreshView then leaves the
// cone as it was last shaped, so readers have to check the status and not the cone.
void OWElementActorNPC::CloseEyes()
{
    mViewParameters.mubViewStatus = OWviewStatus::EyesClosed;
    mViewParameters.mbViewStatusChanged = false;
}

// The reach starts at 5 and grows by 8 each tick until it meets the engine's radius. For a radius
// of 400 that takes 50 ticks: 5 + 50 * 8 is 405, which is cut to 400.
void OWElementActorNPC::SlowlyOpenEyes()
{
    mViewParameters.mbViewStatusChanged = true;
    mViewParameters.muwRadius = kOpeningStart;
    mViewParameters.muwTargetRadius = DefaultViewRadius();
    mViewParameters.mubViewStatus = OWviewStatus::EyesOpening;
}

void OWElementActorNPC::Unfocus()
{
    mViewParameters.mubViewStatus = OWviewStatus::Normal;
    mViewParameters.mfMaxSweepAngle = kNormalMaxSweep;
}

// Null means stop watching. The element's position is read again on every tick while this status
// lasts, so the element has to stay alive for as long as it is watched.
void OWElementActorNPC::Focus(OWElement* element)
{
    if (!element) {
        Unfocus();
        return;
    }
    mViewParameters.mpFocusElement = element;
    mViewParameters.mubViewStatus = OWviewStatus::WatchingElement;
    mViewParameters.mfMaxSweepAngle = kFocusedMaxSweep;
}

// The position is turned into a map point once, here, so the cone does not follow later changes to
// it. Without a brain the point is a default one.
void OWElementActorNPC::Focus(OWposition& position)
{
    const ZEGeoPoint3D point = mpBrain ? mpBrain->PositionToPoint3D(position, false) : ZEGeoPoint3D();
    mViewParameters.mFocusPoint = ZEGeoPoint2D(point.x, point.y);
    mViewParameters.mubViewStatus = OWviewStatus::WatchingPoint;
    mViewParameters.mfMaxSweepAngle = kFocusedMaxSweep;
}

// Both radii are set alike, so the NPC starts with full reach and no opening phase.
void OWElementActorNPC::InitViewRadius()
{
    mViewParameters.muwTargetRadius = DefaultViewRadius();
    mViewParameters.muwRadius = mViewParameters.muwTargetRadius;
}

// The brain and the scripts ask the NPC to stare; the cone follows only Focus.
void OWElementActorNPC::SetViewTarget(OWposition&, bool) {}

void OWElementActorNPC::SetViewTarget(OWElement*, bool) {}

namespace {

// The sweep moves one step toward the target angle, and settles on it from within a step.
bool SweepToward(OWviewParameters& view, float target)
{
    const float gap = target - view.mfSweepAngle;
    // Landing exactly on the target stops the angle from swinging to and fro around it. With a
    // step of 0.1 a gap of 0.25 shrinks to 0.15, then 0.05, and the third call settles and returns
    // true.
    if (std::fabs(gap) <= view.mfSweepStep) {
        view.mfSweepAngle = target;
        return true;
    }
    view.mfSweepAngle += gap > 0.0f ? view.mfSweepStep : -view.mfSweepStep;
    return false;
}

bool IsLookingAside(OWanimation animation, OWviewStatus status)
{
    // BoredFidget counts as a look to the right only, so it does not keep a look to the left
    // going.
    if (status == OWviewStatus::LookingLeft)
        return animation == OWanimation::LookLeft || animation == OWanimation::StanceLookLeft;
    return animation == OWanimation::LookRight || animation == OWanimation::StanceLookRight ||
           animation == OWanimation::BoredFidget;
}

}   // namespace

// The turn of the body is booked before the early return for closed eyes, so muwLastViewDirection
// stays current and reopened eyes do not meet a stale jump. The status is settled next, and only
// then is the cone turned and shaped.
void OWElementActorNPC::RefreshView()
{
    OWviewParameters& view = mViewParameters;
    // This is applied on every tick, so it overrides a Focus made in the meantime. Eyes that are
    // already closing are left to finish on their own.
    if (view.mubViewStatus != OWviewStatus::EyesClosing &&
        (mbUnconscious || mSprite.mPosture == OWposture::Tied || IsDead()))
        view.mubViewStatus = OWviewStatus::EyesClosed;

    const uint16_t direction = mSprite.muwDirection;
    ZEGeoVector2D body;
    body.SetSector0to15(static_cast<uint8_t>(direction));
    if (direction != muwLastViewDirection) {
        // Gives the shortest turn in sectors, from -7 to 8, across the wrap at 16. From 15 to 1 it
        // is (-14 + 23) % 16 - 7 = 2.
        const int turn = ((direction - muwLastViewDirection + 23) % 16) - 7;
        // The sweep is measured from the body, so it is moved against the turn to keep the cone's
        // heading on the map. Two sectors of turn take a quarter of pi from it.
        view.mfSweepAngle += static_cast<float>(turn) * (-kPi / 8.0f);
        // A body that turns too far drags the cone along: the sweep stops at a right angle and the
        // direction becomes the body's normal on that side.
        if (view.mfSweepAngle < -kTurnLimit) {
            view.mfSweepAngle = -kTurnLimit;
            view.mDirection = body.GetNormal(false);
        } else if (view.mfSweepAngle > kTurnLimit) {
            view.mfSweepAngle = kTurnLimit;
            view.mDirection = body.GetNormal(true);
        }
        view.mbViewStatusChanged = true;
        muwLastViewDirection = direction;
    }

    // Leaning replaces whatever status the NPC had, a watched target included, and standing back
    // leads to Normal and not to the former status.
    if (mSprite.mPosture == OWposture::LeaningOut) {
        SetViewStatus(OWviewStatus::Leaning);
        view.mbSharpSight = true;
    } else if (view.mubViewStatus == OWviewStatus::Leaning) {
        SetViewStatus(OWviewStatus::Normal);
        view.mbSharpSight = false;
    }

    if (view.mubViewStatus == OWviewStatus::EyesClosed || !IsActive() || IsInsideBuilding())
        return;

    switch (view.mubViewStatus) {
    case OWviewStatus::EyesOpening:
    case OWviewStatus::Normal:
    case OWviewStatus::LookingLeft:
    case OWviewStatus::LookingRight: TurnConeToTheFront(body); break;
    case OWviewStatus::Leaning:
        view.mfSweepAngle = 0.0f;
        view.mbViewStatusChanged = false;
        view.mfTargetHalfAngle = kLeaningHalfAngle;
        view.mDirection = body;
        break;
    case OWviewStatus::EyesClosing:
        view.muwCloseCountdown = static_cast<uint16_t>(view.muwCloseCountdown - kCloseCountdownStep);
        view.muwTargetRadius = static_cast<uint16_t>(view.muwTargetRadius - view.muwShrinkStep);
        view.muwShrinkStep = static_cast<uint16_t>(view.muwShrinkStep + kShrinkGrowth);
        // The unsigned radius wraps when the step is larger than what is left, and the signed cast
        // reveals it: 10 - 15 is stored as 65531 and reads as -5. The wrapped value stays until
        // the radius is set anew, as SlowlyOpenEyes does.
        if (static_cast<int16_t>(view.muwTargetRadius) < 0)
            SetViewStatus(OWviewStatus::EyesClosed);
        break;
    case OWviewStatus::WatchingElement:
        // A focus that names no element, as a saved game may hold, keeps the point last watched.
        if (view.mpFocusElement)
            view.mFocusPoint = view.mpFocusElement->mSprite.mpointMapPosition;
        TurnConeToTheFocus(body);
        break;
    case OWviewStatus::WatchingPoint: TurnConeToTheFocus(body); break;
    case OWviewStatus::EyesClosed: break;
    }
    ShapeCone();
}

// Statuses 1, 2, 3 and 8: the cone returns to the body's front, or to one side while looking aside.
void OWElementActorNPC::TurnConeToTheFront(const ZEGeoVector2D& body)
{
    OWviewParameters& view = mViewParameters;
    float target = 0.0f;
    switch (view.mubViewStatus) {
    case OWviewStatus::EyesOpening:
        view.muwRadius = static_cast<uint16_t>(view.muwRadius + kOpeningStep);
        if (view.muwRadius >= view.muwTargetRadius) {
            view.muwRadius = view.muwTargetRadius;
            view.mubViewStatus = OWviewStatus::Normal;
        }
        break;
    case OWviewStatus::LookingLeft:
    case OWviewStatus::LookingRight: {
        const bool left = view.mubViewStatus == OWviewStatus::LookingLeft;
        target = left ? -kLookAsideAngle : kLookAsideAngle;
        // The look lasts as long as its order and animation. The target for this tick is already
        // chosen, so the cone starts back to the front on the next one.
        if (!GetCurrentOrder() || !IsLookingAside(GetAnimation(), view.mubViewStatus))
            SetViewStatus(OWviewStatus::Normal);
        break;
    }
    default: break;
    }
    view.mfTargetHalfAngle = kNormalHalfAngle;
    view.mfMaxSweepAngle = kNormalMaxSweep;
    // Once settled, the cone needs no further sweep until a turn of the body or a new status
    // raises the flag again.
    if (view.mbViewStatusChanged && SweepToward(view, target))
        view.mbViewStatusChanged = false;
    view.mDirection = body.GetRotated(view.mfSweepAngle);
}

// Statuses 6 and 7: the cone turns toward the watched point as far as the sweep allows, and back to the
// front when the point is behind the body.
void OWElementActorNPC::TurnConeToTheFocus(const ZEGeoVector2D& body)
{
    OWviewParameters& view = mViewParameters;
    ZEGeoVector2D v = view.mFocusPoint - mSprite.mpointMapPosition;
    // A point exactly under the NPC has no direction, so the body's own is used. Its y is scaled
    // to match the map, which makes v parallel to the body after the next step.
    if (v.x == 0.0f && v.y == 0.0f)
        v = ZEGeoVector2D(body.x, body.y * kZEGeoViewVerticalScale);
    // Scaling x gives the same direction as dividing y by the scale, and so undoes the
    // foreshortening of the map. The length changes, but the tests below need only signs and
    // directions.
    v.x *= kZEGeoViewVerticalScale;

    // A negative dot product puts the point more than a right angle from the body's front, where
    // the cone cannot follow. It goes back to the front step by step until the body turns.
    if (body * v < 0.0f) {
        if (view.mfSweepAngle == 0.0f) {
            view.mDirection = body;
            return;
        }
        if (SweepToward(view, 0.0f)) {
            view.mDirection = body;
            view.mbViewStatusChanged = false;
            return;
        }
        view.mDirection = body.GetRotated(view.mfSweepAngle);
        return;
    }

    const bool clockwise = view.mDirection.Det(v) > 0.0f;
    // The limit is tested before the step, so the sweep may end up to one step beyond it: with a
    // limit of 1.3 and a step of 0.1, 1.25 becomes 1.35 and then stays.
    if (clockwise && view.mfMaxSweepAngle > view.mfSweepAngle) {
        view.mfSweepAngle += view.mfSweepStep;
        view.mDirection = body.GetRotated(view.mfSweepAngle);
        // A changed sign means that the step went past the point, so the cone is laid exactly on
        // it. The dot product rules out a sign change caused by a point behind the cone. The sweep
        // is taken from the same vector, so that angle and direction agree on the next tick.
        if (view.mDirection.Det(v) < 0.0f && view.mDirection * v > 0.0f) {
            view.mDirection = v.GetNormalized();
            view.mfSweepAngle = body.Angle(v);
        }
    } else if (!clockwise && view.mfSweepAngle > -view.mfMaxSweepAngle) {
        view.mfSweepAngle -= view.mfSweepStep;
        view.mDirection = body.GetRotated(view.mfSweepAngle);
        if (view.mDirection.Det(v) > 0.0f && view.mDirection * v > 0.0f) {
            view.mDirection = v.GetNormalized();
            view.mfSweepAngle = body.Angle(v);
        }
    }
}

// The half-angle and reach in use this tick, and the cone's edges.
void OWElementActorNPC::ShapeCone()
{
    // Each tick starts again from the target half-angle and the plain radius, so the factors below
    // never build up. With a radius of 400 and a radius factor of 1, watching gives 560 and a
    // rider who watches gets 784, while a half-angle of 0.5 narrows to 0.35.
    OWviewParameters& view = mViewParameters;
    view.mfHalfAngle = view.mfTargetHalfAngle;
    view.muwEffectiveRadius = Lengthen(view.muwRadius, view.mfRadiusFactor);
    if (view.mubViewStatus == OWviewStatus::WatchingElement ||
        view.mubViewStatus == OWviewStatus::WatchingPoint) {
        view.mfHalfAngle = view.mfTargetHalfAngle * kWatchingNarrowing;
        view.muwEffectiveRadius = Lengthen(view.muwEffectiveRadius, kLongSight);
    }
    if (IsRider())
        view.muwEffectiveRadius = Lengthen(view.muwEffectiveRadius, kLongSight);

    const uint8_t alcohol = GetBloodAlcohol();
    if (alcohol != 0) {
        for (size_t i = 0; i < marrayWobblePhases.size(); ++i) {
            marrayWobblePhases[i] += kWobbleSpeeds[i];
            // One subtraction is enough, because each step is far smaller than a full turn.
            if (marrayWobblePhases[i] > kTwoPi)
                marrayWobblePhases[i] -= kTwoPi;
        }
        // At an alcohol level of 50 the reach swings between 0.6 and 0.8 of its value and the
        // width between 0.8 and 1. The reach can fall below zero only at levels above 125.
        const double a = alcohol * 0.01;
        const double p0 = marrayWobblePhases[0], p1 = marrayWobblePhases[1];
        const double p2 = marrayWobblePhases[2], p3 = marrayWobblePhases[3];
        auto reach = static_cast<float>(1.0 - a * (0.6 + 0.1 * std::cos(p0) + 0.1 * std::sin(p1)));
        const auto width = static_cast<float>(1.0 - a * (0.2 + 0.1 * std::sin(p2) + 0.1 * std::cos(p3)));
        // A heavy drinker's reach ends at nothing rather than wrapping round to a long sight.
        if (reach < 0.0f)
            reach = 0.0f;
        view.muwEffectiveRadius = Lengthen(view.muwEffectiveRadius, reach);
        view.mfHalfAngle *= width;
        // The width factor does not exceed 1, so of the half-angles set here only the leaning one
        // can reach this cap.
        if (view.mfHalfAngle > kMaxDrunkHalfAngle)
            view.mfHalfAngle = kMaxDrunkHalfAngle;
    }
    view.mLeftEdge = Edge(view.mDirection, -view.mfHalfAngle);
    view.mRightEdge = Edge(view.mDirection, view.mfHalfAngle);
}

void OWElementActorNPC::ShowDetectionPolygon(ZEGeoBoundingBox2D& view, float zoom, uint32_t mode, bool)
{
    const OWviewStatus status = mViewParameters.mubViewStatus;
    // Closing eyes already hide the field, although the cone is still being shaped in that phase.
    if (IsOutOfOrder() || status == OWviewStatus::EyesClosed || status == OWviewStatus::EyesClosing ||
        !IsActive() || IsInsideBuilding() || !mpShadowPolygon)
        return;
    const ZEGeoPoint3D eye = ComputeEyesPoint();
    // A negative height means that there is no eye point to draw from.
    if (eye.z < 0.0f)
        return;
    uint8_t r = 0, g = 0, b = 0;
    GetAlertColor(r, g, b);
    // The polygon keeps its colour between calls, so it has to be set before DisplayDebug draws.
    mpShadowPolygon->muwRed = r;
    mpShadowPolygon->muwGreen = g;
    mpShadowPolygon->muwBlue = b;
    mpShadowPolygon->DisplayDebug(view, zoom, this, eye, mViewParameters, mode);
    if (OWEngine::mpEngine && OWEngine::mpEngine->mbDisplayFreeShadow)
        mpShadowPolygon->DisplaySphere();
}

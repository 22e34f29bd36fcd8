// How a player character carries out its orders tick by tick: the words its cases share, crouched idling
// and walking, climbing over a jump line, jumping, and the orders it plays through the human with a
// remark of its own.
#include "game/actors/pc/OWElementActorPC.h"

#include "game/actors/pc/OWPCOrderHelpers.h"
#include "game/map/OWLineJump.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceElementMovement.h"

#include <cmath>
#include <cstdlib>

using namespace OWPCOrders;
using A = OWanimation;
using P = OWposture;
using S = OWactionState;
using R = OWorderResult;
using F = OWframeProgression;

namespace {

// The step of each straight 3D move: a climb up, a climb down, a point of a jump.
constexpr float kClimbUpStep = 15.0f;
constexpr float kClimbDownStep = 20.0f;
constexpr float kJumpStep = 8.0f;
// Reciprocals of the steps above: 1/15, 1/20 and 1/8. ExecuteStep3D multiplies a distance by them
// to count ticks, and uses the step itself for the length of each move. Change a step and its
// reciprocal together, or the PC stops at the wrong distance from its point.
constexpr float kPerClimbUpStep = 0.0666667f;
constexpr float kPerClimbDownStep = 0.05f;
constexpr float kPerJumpStep = 0.125f;
// Height added in one go when ClimbUpEnd reaches its action frame. kClimbDownFall is taken off in
// the same way by ClimbDownStart. Neither is part of the step-by-step climb in between.
constexpr float kClimbUpRise = 60.0f;
constexpr float kClimbDownFall = 50.0f;
// About one draw in two of the C library's generator is above this.
constexpr int kHalfOfRand = 1073741823;

}   // namespace

// The animation is given apart from the order, so a case can show a picture other than
// order->mAnimation: healing oneself plays Eat, and dropping ammunition plays Take.
OWorderResult OWElementActorPC::Play(OWOrder* order, OWanimation animation, OWframeProgression progression)
{
    return mSprite.PerformAction(order, animation, progression, false);
}

// Turns and plays in the same tick. With slowedWhileTurning set, a tick in which Turn still
// reports turning asks for the first-frame progression and the looping one follows once the turn
// is over. Without it, the animation runs on regardless of the turn.
OWorderResult OWElementActorPC::TurnAndPlay(OWOrder* order, OWanimation animation, bool slowedWhileTurning)
{
    const bool turning = mSprite.Turn();
    return Play(order, animation,
                slowedWhileTurning && turning ? F::PROGRESSION_FIRST_FRAME : F::PROGRESSION_LOOP);
}

// Walking has two forms. An element flagged Seek hands the whole tick to PerformSeek and returns
// before the Turn below; otherwise the sprite turns and moves here, with the next order passed
// along to the motion.
OWorderResult OWElementActorPC::WalkWith(OWOrder* order, OWanimation animation, OWmotionMethod method,
                                         float speed)
{
    OWOrder* next = mpCurrentElement != nullptr ? mpCurrentElement->GetNextOrder() : nullptr;
    // The kind test has to stand before the cast, because mulFlags is read through the movement
    // type and another kind of element has no such field there.
    if (mpCurrentElement != nullptr && mpCurrentElement->mubKind == OWsequenceElementKind::Movement &&
        static_cast<const OWSequenceElementMovement*>(mpCurrentElement)->mulFlags.Has(OWmovementFlag::Seek))
        return PerformSeek(order, next, animation, method, speed);
    mSprite.Turn();
    return mSprite.PerformMotion(order, next, animation, method, speed, F::PROGRESSION_LOOP, false);
}

float OWElementActorPC::CurrentSpeed() const
{
    return mpCurrentElement != nullptr ? mpCurrentElement->GetSpeedFactor() : 1.0f;
}

// Having no current element counts as invalid, so an order that checks on its first tick ends at
// once when there is none. Orders that act at arm's length pass true here, while throwing and
// eating pass false.
bool OWElementActorPC::CheckCurrent(bool checkDistance) const
{
    return mpCurrentElement != nullptr && CheckSequenceElementValidity(mpCurrentElement, checkDistance);
}

// Sets the wanted direction and turns nothing: the sprite comes round through the Turn calls of
// the following ticks. Both points must be in the same coordinates, and the scale goes on to the
// sector calculation.
void OWElementActorPC::FacePoint(const ZEGeoPoint2D& from, const ZEGeoPoint2D& point, float scale)
{
    const ZEGeoVector2D toward(point.x - from.x, point.y - from.y);
    mSprite.muwWantedDirection = toward.GetSector0to15(scale);
}

// Null for a missing element or one that is not generic, so callers must test the result. The key
// picks the line: FaceLine asks for the entry, and the end of a 3D move asks for the exit.
OWLineJump* OWElementActorPC::CurrentJumpLine(OWfield key) const
{
    if (mpCurrentElement == nullptr || mpCurrentElement->mubKind != OWsequenceElementKind::Generic)
        return nullptr;
    return static_cast<OWLineJump*>(
        static_cast<const OWSequenceElementGeneric*>(mpCurrentElement)->GetPropertyAsLine(key));
}

void OWElementActorPC::FaceLine()
{
    const OWLineJump* line = CurrentJumpLine(OWfield::JumpLineEntry);
    if (line == nullptr)
        return;
    // The PC faces across the line, not along it. A line from (0,0) to (10,0) gives along =
    // (10,0), whose normal lies on the y axis. Swapping p0 and p1 reverses the normal, so the
    // order of the ends decides which way the PC looks.
    const ZEGeoVector2D along(line->p1.x - line->p0.x, line->p1.y - line->p0.y);
    mSprite.muwWantedDirection = along.GetNormal(true, 1.0f).GetSector0to15(1.0f);
}

void OWElementActorPC::Speak(OWheroSpeech speech)
{
    HeroSpeaking(speech, 0, 255);
}

// Called once on the first tick of a climb or jump, after the validity check has passed. It clears
// the goal, anti-collision and deviation flags so that ordinary walking logic does not pull at a
// PC that is moved by 3D steps.
void OWElementActorPC::StartClimbing()
{
    SendPC(OWsubTypePCMessage::MSG_DISABLE_ALL_ACTIONS_TEMP, this);
    mSprite.mbHasNextGoal = false;
    mSprite.mbAntiCollision = false;
    mSprite.mbDeviating = false;
}

void OWElementActorPC::EndClimbing()
{
    const auto* area = static_cast<const OWSectorMotionArea*>(mSprite.mpSector);
    // The null and IsMotionArea tests come before mbRestricted is read, because the sector has
    // been cast without a check. Ending in a restricted area sends the disabling message again
    // instead of the enabling one, so the actions stay off there.
    const bool restricted = area != nullptr && area->IsMotionArea() && area->mbRestricted;
    SendPC(restricted ? OWsubTypePCMessage::MSG_DISABLE_ALL_ACTIONS_TEMP
                      : OWsubTypePCMessage::MSG_ENABLE_ALL_ACTIONS_TEMP,
           this);
    SendSimple(OWsubTypeSimpleMessage::MSG_STATURE_CHANGED);
}

// Offers the order to each group in turn: moves with their remarks, actions, pairs, states. The
// first group that leaves handled true decides the result, and the human's version takes what they
// all decline. A frozen PC answers Running, so its order is kept, while a null order counts as
// finished.
OWorderResult OWElementActorPC::Execute(OWOrder* order)
{
    if (mbExecutionFrozen)
        return R::Running;
    if (order == nullptr)
        return R::Finished;
    bool handled = true;
    OWorderResult result = ExecuteMove(order, handled);
    if (handled)
        return result;
    // A group that declines has set the flag to false, and a group that accepts does not touch it.
    // It must therefore be set again before each call, or an accepted order would be run a second
    // time by the next group.
    handled = true;
    result = ExecuteAction(order, handled);
    if (handled)
        return result;
    handled = true;
    result = ExecutePair(order, handled);
    if (handled)
        return result;
    handled = true;
    result = ExecuteState(order, handled);
    if (handled)
        return result;
    return OWElementActorHuman::Execute(order);
}

OWorderResult OWElementActorPC::ExecuteMove(OWOrder* order, bool& handled)
{
    const A animation = order->mAnimation;
    switch (animation) {
    case A::Crouched: {
        // The sprite's result is used for the state change and then dropped. Crouched idling
        // answers Running on each tick, so it does not end by itself.
        if (Play(order, A::Crouched) == R::Started)
            SetStates(P::Crouched, S::Idle);
        return R::Running;
    }
    case A::Creep: {
        const R result = WalkWith(order, A::Creep, OWmotionMethod::Walk, CurrentSpeed());
        if (result == R::Started)
            SetStates(P::Crouched, S::Walking);
        return result;
    }
    case A::ClimbUpStart:
    case A::ClimbDownStart: {
        if (mbFirstTick) {
            // The check comes before StartClimbing, so an order that fails here has not yet
            // disabled the PC's actions or cleared its motion flags.
            if (!CheckCurrent(true))
                return R::Failed;
            FaceLine();
            StartClimbing();
        }
        const R result = TurnAndPlay(order, animation, false);
        // The fall is applied to the height alone, and ComputePositionAll then brings the other
        // positions into line. A PC at height 200 goes to 150 here, and the ClimbDown steps that
        // follow measure their distance from that lower point.
        if (animation == A::ClimbDownStart && result == R::ActionFrame) {
            mSprite.mpoint3DPosition.z -= kClimbDownFall;
            mSprite.ComputePositionAll();
        }
        if (result == R::Finished)
            SetStates(P::Airborne, S::Walking);
        return result;
    }
    case A::ClimbUp:
    case A::ClimbDown:
    case A::JumpFlight:
    case A::SwordJumpFlight: return ExecuteStep3D(order);
    case A::ClimbUpEnd: {
        mSprite.Turn();
        OWOrder* next = mpCurrentElement != nullptr ? mpCurrentElement->GetNextOrder() : nullptr;
        // Played as a transition motion, not as a plain action, so the sprite can move while it
        // pulls itself up. The order that follows is passed along with it.
        const R result = mSprite.PerformMotion(order, next, A::ClimbUpEnd, OWmotionMethod::Transition, 1.0f,
                                               F::PROGRESSION_LOOP, false);
        if (result == R::Started) {
            SetStates(P::Crouched, S::Idle);
        } else if (result == R::ActionFrame) {
            mSprite.mpoint3DPosition.z += kClimbUpRise;
            mSprite.ComputePositionAll();
            // The PC has just been raised by kClimbUpRise, so its place in the drawing order is
            // worked out again from the new position.
            mSprite.ComputeDisplayOrder(nullptr, true);
        } else if (result == R::Finished) {
            EndClimbing();
            // EndClimbing gives the actions back but leaves the motion flags alone, so
            // anti-collision, cleared by StartClimbing, is turned on again here.
            mSprite.mbAntiCollision = true;
        }
        return result;
    }
    case A::ClimbDownEnd: {
        const R result = TurnAndPlay(order, A::ClimbDownEnd, false);
        if (result == R::Started)
            SetStates(P::Crouched, S::Idle);
        else if (result == R::Finished)
            EndClimbing();
        return result;
    }
    case A::JumpStart:
    case A::SwordJumpStart: {
        if (mbFirstTick) {
            if (!CheckCurrent(true))
                return R::Failed;
            FaceLine();
            StartClimbing();
        }
        mSprite.Turn();
        OWOrder* next = mpCurrentElement != nullptr ? mpCurrentElement->GetNextOrder() : nullptr;
        const R result = mSprite.PerformMotion(order, next, animation, OWmotionMethod::Transition, 1.0f,
                                               F::PROGRESSION_LOOP, false);
        // Posture is the same for both jumps, but the action state keeps the sword apart. The
        // flight that follows sets no state of its own, so what is set here lasts until the
        // landing starts.
        if (result == R::Finished)
            SetStates(P::Airborne, animation == A::JumpStart ? S::Walking : S::SwordWalking);
        return result;
    }
    case A::JumpLanding:
    case A::SwordJumpLanding: {
        const R result = TurnAndPlay(order, animation, false);
        if (result == R::Started) {
            SetStates(P::Upright, animation == A::JumpLanding ? S::Idle : S::SwordIdle);
            return R::Started;
        }
        if (result == R::Finished) {
            EndClimbing();
            // A jump with a drawn sword can leave the PC in another sector than its opponent. Only
            // the first opponent in the list is compared, and the size is tested before it is
            // fetched.
            if (animation == A::SwordJumpLanding && mlistOpponents.Size() > 0) {
                const OWElementActorHuman* first = mlistOpponents.Get(0).mpOpponent;
                if (first != nullptr && first->mSprite.mpSector != mSprite.mpSector)
                    UpdateSwordfightDistance();
            }
            mSprite.mbAntiCollision = true;
            return R::Finished;
        }
        return result;
    }
    case A::WalkWithSword:
    case A::RunWithSword: {
        const R result = OWElementActorHuman::Execute(order);
        // The human moves first and the PC judges the outcome. The order fails when the element
        // may be interrupted, the map position changed since the previous one, and enemies block
        // the way. The blocking test stands last, so it is not run for a PC that stood still.
        if (mpCurrentElement != nullptr && mpCurrentElement->mPriority != OWpriority::Uninterruptible &&
            (mSprite.mpointMapPosition.x != mSprite.mpointMapPositionPrevious.x ||
             mSprite.mpointMapPosition.y != mSprite.mpointMapPositionPrevious.y) &&
            EnemiesAreBlockingMyMovement())
            return R::Failed;
        return result;
    }
    case A::Highlight: {
        // Finished within a single call: the effect is started and the order does not wait for its
        // seconds to pass. A carried human gets the same effect with the same values.
        const float seconds = order->mfParameter;
        StartHulk(0, 2, order->mbFlag2, seconds);
        if (mpCarriedHuman != nullptr)
            mpCarriedHuman->StartHulk(0, 2, order->mbFlag2, seconds);
        return R::Finished;
    }
    default: break;
    }
    return ExecuteRemark(order, handled);
}

// The orders the human plays, with what the PC says over them.
OWorderResult OWElementActorPC::ExecuteRemark(OWOrder* order, bool& handled)
{
    const A animation = order->mAnimation;
    const bool hurt = IsOneOf(animation, {A::Hurt, A::HurtArmed, A::HurtWithBow});
    const bool strike = IsOneOf(animation, {A::StrikeA, A::StrikeB, A::StrikeD, A::StrikeE});
    const bool heavy = IsOneOf(animation, {A::StrikeF, A::StrikeG, A::StrikeC});
    const bool shot = IsOneOf(animation, {A::ShootBow, A::ShootBowUp});
    // Declining has to happen before the human is run. Otherwise an order that is not ours would
    // be executed here and then once more at the end of Execute, in the same tick.
    if (!hurt && !strike && !heavy && !shot && animation != A::DrawSword && animation != A::Provoke) {
        handled = false;
        return R::Running;
    }
    // The command is read before the human's execution, which may end the element.
    const bool drawForTarget =
        mpCurrentElement != nullptr && mpCurrentElement->mCommand == OWcommand::StrikeTarget;
    const R result = OWElementActorHuman::Execute(order);
    // The animations are of one kind each, so no two of these hold at once.
    if ((hurt && result == R::ActionFrame) || (animation == A::Provoke && result == R::Started))
        Speak(OWheroSpeech::Taunt);
    else if (animation == A::DrawSword && !drawForTarget && result == R::Started)
        Speak(OWheroSpeech::DrawSword);
    else if ((strike || heavy) && result == R::Started && std::rand() > kHalfOfRand)
        Speak(strike ? OWheroSpeech::Strike : OWheroSpeech::HeavyStrike);
    else if (shot && result == R::ActionFrame && GetAmmoAmount(OWaction::Bow) == 0) {
        // The ammunition is counted after the human's execution of the action frame, so this is
        // the state once the shot is done. At zero the bow is disabled, unless the PC has no slot
        // for it and the index is negative.
        const int16_t slot = GetActionIndex(OWaction::Bow);
        if (slot >= 0)
            DisableAction(static_cast<uint16_t>(slot));
    }
    return result;
}

// A straight step in three dimensions towards the order's vector; the last of a series puts the PC on
// the far line's floor.
OWorderResult OWElementActorPC::ExecuteStep3D(OWOrder* order)
{
    const A animation = order->mAnimation;
    // The first tick settles the increment and the number of ticks, and later ticks just add the
    // increment. The order's vector is an absolute point: the move is its difference from where
    // the PC stands now.
    if (mbFirstTick) {
        const float step = animation == A::ClimbUp     ? kClimbUpStep
                           : animation == A::ClimbDown ? kClimbDownStep
                                                       : kJumpStep;
        const float perStep = animation == A::ClimbUp     ? kPerClimbUpStep
                              : animation == A::ClimbDown ? kPerClimbDownStep
                                                          : kPerJumpStep;
        const ZEGeoPoint3D& from = mSprite.mpoint3DPosition;
        const ZEGeoVector3D v(order->mVector.x - from.x, order->mVector.y - from.y,
                              order->mVector.z - from.z);
        const float d = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        // A step of no length does not move, and every step takes at least one tick.
        const float ticks = d * perStep - 1.0f;
        // The count is one step short of the point. A jump of 40 gives 40 * 0.125 - 1 = 4 ticks of
        // 8, so 32 are covered. The next order measures from the real position, so the shortfall
        // does not build up, and the last point of a series is set exactly below.
        mulWaitCounter = ticks >= 1.0f ? static_cast<uint32_t>(ticks) : 1;
        mSprite.mvector3DIncrement =
            d > 0.0f ? ZEGeoVector3D(v.x * step / d, v.y * step / d, v.z * step / d) : ZEGeoVector3D();
        mSprite.mulIncrementFlags = OWincrementFlag::Increment3D;
    }
    mSprite.Turn();
    // The animation's result is ignored: mulWaitCounter, not the picture, decides when this order
    // ends.
    Play(order, animation, F::PROGRESSION_ONCE);
    mSprite.mpoint3DPosition = mSprite.mpoint3DPosition + mSprite.mvector3DIncrement;
    mSprite.mulPositionFlags = OWpositionFlag::Position3D;
    mSprite.ComputePositionAll();
    // The counter is unsigned, so taking one from zero would wrap to a huge wait. The test keeps
    // it at zero.
    if (mulWaitCounter > 0)
        --mulWaitCounter;
    if (mulWaitCounter != 0)
        return R::Running;

    const OWOrder* next = mpCurrentElement != nullptr ? mpCurrentElement->GetNextOrder() : nullptr;
    // A series is a run of orders with the same animation, so a different next animation marks its
    // last step. With no next order at all, the landing below is skipped.
    if (next != nullptr && next->mAnimation != animation) {
        if (OWLineJump* far = CurrentJumpLine(OWfield::JumpLineExit)) {
            OWSectorMotionArea* area = far->GetMotionArea();
            ChangeLayerAndSector(far->muwLayer, area);
            mSprite.mpoint3DPosition = ZEGeoPoint3D(order->mVector.x, order->mVector.y, order->mVector.z);
            mSprite.mulPositionFlags = OWpositionFlag::Position3D;
            mSprite.ComputePositionMap();
            // The point fixes where the PC stands on the screen; the height is the far ground's. Taking the
            // ground under the far line makes the 3D position stale, so the last ComputePositionAll derives
            // it from the map position on that ground: the point's own height is not kept.
            if (area != nullptr)
                mSprite.SetObstacleAndMaterial(area->GetProjectionArea(far->GetMiddle()));
            // Putting the PC on its point is not walking. Making the previous position equal keeps
            // this correction from looking like movement to code that compares the two, as the
            // sword walk does.
            mSprite.mpointMapPositionPrevious = mSprite.mpointMapPosition;
            mSprite.ComputePositionAll();
            mSprite.ComputeDisplayOrder(nullptr, true);
        }
    }
    return R::Finished;
}

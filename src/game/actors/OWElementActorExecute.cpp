// Orders carried out tick by tick: idling, walking, the transitions of a walk, lifts and ladders,
// turning, taking a net, poses and scripted animations.
#include "game/actors/OWElementActor.h"

#include "game/map/OWSectorLift.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "zelibng/base/ZEError.h"

namespace {

using A = OWanimation;
using P = OWposture;
using S = OWactionState;
using F = OWframeProgression;

// A human idling stands so long before it grows bored.
constexpr uint32_t kBoredomDelay = 250;
// The frame of a walk is held this long while a path is awaited, so that a quick answer keeps the gait.
constexpr uint32_t kPathWaitHold = 5;
constexpr float kFastLiftSpeed = 2.0f;

bool IsOneOf(OWanimation animation, std::initializer_list<OWanimation> animations)
{
    for (OWanimation candidate : animations) {
        if (candidate == animation)
            return true;
    }
    return false;
}

// The gaits for which a plain walk can stand in when a profile lacks their row. Transitions such
// as StartWalk are not among them, as a looped walk would be no substitute for a short change of
// pace.
bool IsGait(OWanimation animation)
{
    return IsOneOf(animation, {A::Walk, A::WalkStairs, A::Run, A::Creep, A::RunStairs, A::WalkWithSword,
                               A::RunWithSword, A::WalkWithShield, A::RiderCharge});
}

bool IsIdleOrder(OWanimation animation)
{
    return IsOneOf(animation, {A::Idle, A::Bored, A::Crouched, A::Menace, A::Sit, A::Nap, A::SpecialAction});
}

// Maps a moving state to the standing one with the same weapon, so a sword or shield stays in
// hand. States that are not listed come back unchanged.
OWactionState Rest(OWactionState state)
{
    switch (state) {
    case S::Walking:
    case S::Running: return S::Idle;
    case S::SwordWalking:
    case S::SwordRunning: return S::SwordIdle;
    case S::ShieldWalking: return S::ShieldHeld;
    default: return state;
    }
}

}   // namespace

OWorderResult OWElementActor::ExecuteWalk(OWOrder* order, OWanimation animation, OWmotionMethod method,
                                          float speed)
{
    // The order after this one is passed along with the motion; without a current element there is
    // none.
    OWOrder* next = mpCurrentElement ? mpCurrentElement->GetNextOrder() : nullptr;
    // The kind is checked before the cast, since the flags belong to movement elements. A seeking
    // movement goes to PerformSeek and does not take the turn below.
    if (mpCurrentElement && mpCurrentElement->mubKind == OWsequenceElementKind::Movement &&
        static_cast<const OWSequenceElementMovement*>(mpCurrentElement)->mulFlags.Has(OWmovementFlag::Seek))
        return PerformSeek(order, next, animation, method, speed);
    mSprite.Turn();
    return mSprite.PerformMotion(order, next, animation, method, speed, F::PROGRESSION_LOOP, false);
}

OWorderResult OWElementActor::ExecuteLift(OWOrder* order, OWanimation animation, float speed)
{
    const auto* lift = mSprite.mpSector && mSprite.mpSector->HasKind(OWsectorType::Lift)
                           ? static_cast<const OWSectorLift*>(mSprite.mpSector)
                           : nullptr;
    // Sets both the present and the wanted direction, so that no turn is left over. It runs before
    // the motion and again after it, which keeps the actor facing as the lift demands whatever the
    // motion does to the direction. Outside a lift the direction is left alone.
    const auto face = [&] {
        if (lift) {
            mSprite.muwDirection = lift->GetFacing();
            mSprite.muwWantedDirection = lift->GetFacing();
        }
    };
    face();
    OWOrder* next = mpCurrentElement ? mpCurrentElement->GetNextOrder() : nullptr;
    const OWorderResult result = mSprite.PerformMotion(order, next, animation, OWmotionMethod::NoCollision,
                                                       speed, F::PROGRESSION_LOOP, false);
    face();
    return result;
}

// Carries out one tick of an order. Running means that it goes on at the next tick and Finished
// that it is over; the branches differ in when they set posture and state.
OWorderResult OWElementActor::Execute(OWOrder* order)
{
    // A frozen actor reports Running, so the order stays in place and resumes later instead of
    // being skipped.
    if (mbExecutionFrozen)
        return OWorderResult::Running;
    if (!order)
        return OWorderResult::Finished;

    OWSequenceElement* element = mpCurrentElement;
    float speed = element ? element->GetSpeedFactor() : 1.0f;
    // A factor of 0 counts as unset; taken literally, it would keep a walk from ever arriving.
    if (speed == 0.0f)
        speed = 1.0f;
    const OWanimation animation = order->mAnimation;

    // A profile needs only the walk and one of the idle rows: what it lacks is played by those, or the
    // state change of the order is made at once.
    const auto stateOnly = [&](P posture, S state) {
        SetStates(posture, state);
        return OWorderResult::Finished;
    };
    // Shared by gaits and transitions. With onStart the new posture and state hold from the first
    // tick of the motion; without it they wait for the action frame or the end, so an actor that
    // is stopping still counts as moving until then.
    const auto walk = [&](OWanimation played, OWmotionMethod method, float pace, P posture, S state,
                          bool onStart) {
        if (!HasAnimation(played)) {
            // Just the row is replaced: a run without a run row plays Walk but keeps the Run
            // method and the state Running. A transition without its row sets its final state and
            // finishes in the same tick.
            if (!IsGait(played) || !HasAnimation(A::Walk))
                return stateOnly(posture, onStart ? state : S::Idle);
            played = A::Walk;
        }
        const OWorderResult result = ExecuteWalk(order, played, method, pace);
        if (onStart && result == OWorderResult::Started)
            SetStates(posture, state);
        if (!onStart && (result == OWorderResult::ActionFrame || result == OWorderResult::Finished))
            SetStates(posture, state);
        return result;
    };
    // An idle does not end by itself; it reports Running until something else replaces the order.
    const auto idle = [&](OWanimation played) {
        if (!HasAnimation(played))
            played = HasAnimation(A::Idle) ? A::Idle : A::Bored;
        mSprite.PerformAction(order, played, F::PROGRESSION_LOOP_SILENT, false);
        return OWorderResult::Running;
    };

    switch (animation) {
    case A::Idle: {
        // Boredom is for a human on a plain wait. The first tick sets the counter to 250, and the
        // state turns to Bored on the 250th tick after it. The counter then rests at 0, so this
        // happens once for each wait.
        if (IsHuman(GetKind()) && element && element->mCommand == OWcommand::Wait &&
            element->mPriority == OWpriority::Wait) {
            if (mbFirstTick) {
                mulWaitCounter = kBoredomDelay;
            } else if (mulWaitCounter > 0 && --mulWaitCounter == 0) {
                mActionState = S::Bored;
            }
        }
        return idle(A::Idle);
    }
    case A::Bored:
    case A::Crouched:
    case A::Menace:
    case A::Sit:
    case A::Nap:
    case A::SpecialAction: return idle(animation);

    case A::Walk:
    case A::WalkStairs: return walk(animation, OWmotionMethod::Walk, speed, P::Upright, S::Walking, true);
    case A::Run:
    case A::RunStairs:
    // All three play the Run row; a rider's charge and a run on stairs have no row of their own
    // here.
    case A::RiderCharge: return walk(A::Run, OWmotionMethod::Run, speed, P::Upright, S::Running, true);
    case A::Creep: return walk(A::Creep, OWmotionMethod::Walk, speed, P::Crouched, S::Walking, true);
    case A::StartWalk:
    case A::RunToWalk:
    case A::CreepToWalk:
        // Transitions run at 1.0 whatever the speed factor, and the state they lead to is set as
        // they start.
        return walk(animation, OWmotionMethod::Transition, 1.0f, P::Upright, S::Walking, true);
    case A::WalkToRun:
    case A::StartRun:
    case A::CreepToRun:
        return walk(animation, OWmotionMethod::Transition, 1.0f, P::Upright, S::Running, true);
    case A::StartCreep:
    case A::WalkToCreep:
    case A::RunToCreep:
        return walk(animation, OWmotionMethod::Transition, 1.0f, P::Crouched, S::Walking, true);
    case A::StopWalk:
    case A::StopRun: return walk(animation, OWmotionMethod::Transition, 1.0f, P::Upright, S::Idle, false);
    case A::StopCreep: return walk(animation, OWmotionMethod::Transition, 1.0f, P::Crouched, S::Idle, false);
    case A::LadderLeaveTop:
    case A::LadderEnterTop: {
        // Without the row the order ends with posture and state unchanged; the climbing order sets
        // those itself.
        if (!HasAnimation(animation))
            return OWorderResult::Finished;
        return ExecuteWalk(order, animation, OWmotionMethod::Walk, speed);
    }

    case A::LadderUp:
    case A::LadderDown:
    case A::StanceLadderUp:
    case A::StanceLadderDown:
    case A::LadderUpFast:
    case A::LadderDownFast:
    case A::WallUp:
    case A::WallDown:
    case A::WallUpFast:
    case A::WallDownFast: {
        const bool ladder = !IsOneOf(animation, {A::WallUp, A::WallDown, A::WallUpFast, A::WallDownFast});
        const bool fast =
            IsOneOf(animation, {A::LadderUpFast, A::LadderDownFast, A::WallUpFast, A::WallDownFast});
        OWanimation played = animation;
        // The fast climbs have no rows of their own and borrow the plain ones, while a stance
        // climb does so just when its own row is missing.
        if (animation == A::LadderUpFast || (animation == A::StanceLadderUp && !HasAnimation(animation)))
            played = A::LadderUp;
        else if (animation == A::LadderDownFast ||
                 (animation == A::StanceLadderDown && !HasAnimation(animation)))
            played = A::LadderDown;
        else if (animation == A::WallUpFast)
            played = A::WallUp;
        else if (animation == A::WallDownFast)
            played = A::WallDown;
        const P posture = ladder ? P::OnLadder : P::OnWall;
        if (!HasAnimation(played))
            return stateOnly(posture, S::Walking);
        // With a speed factor of 1.5 a fast climb goes at 3.0 and a plain one at 1.5.
        const OWorderResult result = ExecuteLift(order, played, fast ? speed * kFastLiftSpeed : speed);
        if (result == OWorderResult::Started)
            SetStates(posture, S::Walking);
        return result;
    }

    case A::WalkWithSword:
        // The sword gaits play the plain rows; the difference lies in the state, from which Rest
        // later finds SwordIdle.
        return walk(A::Walk, OWmotionMethod::Walk, speed, P::Upright, S::SwordWalking, true);
    case A::RunWithSword: return walk(A::Run, OWmotionMethod::Run, speed, P::Upright, S::SwordRunning, true);
    case A::WalkWithShield:
        return walk(A::ShieldWalkForward, OWmotionMethod::Walk, speed, P::Upright, S::ShieldWalking, true);

    case A::CrouchDown:
    case A::StandUp: {
        const P posture = animation == A::CrouchDown ? P::Crouched : P::Upright;
        if (!HasAnimation(animation))
            return stateOnly(posture, S::Idle);
        const OWorderResult result = mSprite.PerformAction(order, animation, F::PROGRESSION_LOOP, false);
        // The posture changes at the action frame, in the middle of the movement; setting it again
        // at the end covers a row that reports no such frame.
        if (result == OWorderResult::ActionFrame || result == OWorderResult::Finished)
            SetStates(posture, S::Idle);
        return result;
    }

    case A::Turn: {
        // The Turn row suits an actor that stands upright and idle. In any other posture or state
        // the idle animation is played, so a crouched actor does not rise to turn.
        const OWanimation played = mSprite.mPosture == P::Upright && mActionState == S::Idle
                                       ? A::Turn
                                       : (element ? GetIdleAnimation(element) : A::Idle);
        if (HasAnimation(played))
            mSprite.PerformAction(order, played, F::PROGRESSION_LOOP_SILENT, false);
        // The turn goes on even when there was no row to play, and its own answer decides when the
        // order ends.
        const bool turned =
            element && element->mCommand == OWcommand::TurnFast ? mSprite.TurnFast() : mSprite.Turn();
        return turned ? OWorderResult::Running : OWorderResult::Finished;
    }

    case A::TakeNet: {
        OWElement* net = order->mpElement;
        // The net must be there when the order starts, and the actor is set to face it once; the
        // turn itself is spread over the following ticks.
        if (mbFirstTick) {
            if (!net || !net->IsActive())
                return OWorderResult::Failed;
            Face(net->mSprite.mpointMapPosition);
        }
        mSprite.Turn();
        const OWanimation played = HasAnimation(A::Take) ? A::Take : A::Search;
        if (!HasAnimation(played))
            return OWorderResult::Finished;
        const OWorderResult result = mSprite.PerformAction(order, played, F::PROGRESSION_LOOP, false);
        // The net goes at the action frame, when the hand reaches it. It is checked again because
        // it may have become inactive since the first tick.
        if (result == OWorderResult::ActionFrame && net && net->IsActive())
            net->SetActive(false);
        return result;
    }

    case A::StartSpecialAction: {
        if (!HasAnimation(animation))
            return stateOnly(P::SpecialPose, S::Idle);
        const OWorderResult result = mSprite.PerformAction(order, animation, F::PROGRESSION_LOOP, false);
        // Unlike crouching, the pose counts only once the whole animation is over; the action
        // frame changes nothing.
        if (result == OWorderResult::Finished)
            SetStates(P::SpecialPose, S::Idle);
        return result;
    }
    case A::LeavePose: return stateOnly(P::Upright, S::Idle);
    case A::None: return OWorderResult::Finished;

    case A::WaitForPath: {
        if (!element || element->mCommand != OWcommand::WaitForPath)
            return OWorderResult::Finished;
        // The first tick sets 5 and at once takes 1, so the ticks one to five return without
        // touching the sprite and its frame stands still. From the sixth on the actor comes to
        // rest and idles until the path arrives.
        if (mbFirstTick)
            mulWaitCounter = kPathWaitHold;
        if (mulWaitCounter > 0) {
            --mulWaitCounter;
            return OWorderResult::Running;
        }
        mActionState = Rest(mActionState);
        return idle(GetIdleAnimation(element));
    }

    case A::Scripted: {
        if (!element || element->mubKind != OWsequenceElementKind::Generic)
            return OWorderResult::Finished;
        const auto* generic = static_cast<const OWSequenceElementGeneric*>(element);
        const OWanimation played = generic->GetPropertyAsAnimation(OWfield::Animation);
        // The number comes from a script, so its range is checked before it is used to look up a
        // row. A bad one is reported and the order finished, which keeps the script from hanging
        // on it.
        if (static_cast<uint32_t>(played) >= kSpriteAnimationCount || !HasAnimation(played)) {
            ZEError(false, __FILE__, __LINE__, "Script Error: the actor has no animation %u to play",
                    static_cast<unsigned>(played));
            return OWorderResult::Finished;
        }
        if (element->mCommand == OWcommand::HoldAnimation) {
            // For a held animation the Ticks field carries the way of progression, not a duration.
            // The order reports Running whatever the sprite answers, so it lasts until something
            // else ends it.
            const auto progression = static_cast<F>(generic->GetPropertyAsInteger(OWfield::Ticks));
            mSprite.PerformAction(order, played, progression, mbFirstTick);
            return OWorderResult::Running;
        }
        return mSprite.PerformAction(order, played, F::PROGRESSION_LOOP, mbFirstTick);
    }

    default:
        if (IsIdleOrder(animation))
            return idle(animation);
        // An order with no case here is reported and finished, so that it does not block the
        // orders behind it.
        ZEError(false, __FILE__, __LINE__, "ACHTUNG : the actor cannot carry out the order %u",
                static_cast<unsigned>(animation));
        return OWorderResult::Finished;
    }
}

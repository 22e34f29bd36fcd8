// The orders of a climbing pair, where one player character stands on another's shoulders, and of a body
// carried on the shoulders. Each order of one also drives the other's picture, so that both play together.
#include "game/actors/pc/OWElementActorPC.h"

#include "game/actors/pc/OWPCOrderHelpers.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSector.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElementDamage.h"

using namespace OWPCOrders;
using A = OWanimation;
using C = OWcommand;
using P = OWposture;
using S = OWactionState;
using R = OWorderResult;
using F = OWframeProgression;

namespace {

// A climber thrown off falls this far, this many units a tick.
constexpr float kThrownOffFall = 40.0f;
// At 10 units a tick a fall of 40 takes 4 ticks. The factor below is the reciprocal of this speed,
// so the two must be changed together.
constexpr float kThrownOffSpeed = 10.0f;
constexpr float kThrownOffTickFactor = 0.1f;
// A climber leaving the shoulders upwards starts this much higher.
constexpr float kShoulderHeight = 40.0f;
// A quarter turn on the circle of 16 directions: a carrier facing 6 has the body facing 2.
constexpr int kBodyFacing = -4;
constexpr float kHulkSeconds = 1.0f;

bool InBuilding(const OWElement& element)
{
    // An element without a sector counts as outdoors.
    return element.mSprite.mpSector != nullptr && element.mSprite.mpSector->HasKind(OWsectorType::Building);
}

const OWFastFindGrid* Grid()
{
    return OWEngine::mpEngine != nullptr ? OWEngine::mpEngine->mpFastFindGrid.get() : nullptr;
}

// The centre of a free place for the box, sought from the point on the floor, or the fallback.
ZEGeoPoint2D FreePlace(ZEGeoBoundingBox2D box, const ZEGeoPoint2D& from, uint16_t layer,
                       const ZEGeoPoint2D& fallback)
{
    // The box is the function's own copy. Its centre is read after the search, so the place found
    // is used and not the one the caller proposed.
    const OWFastFindGrid* grid = Grid();
    if (grid != nullptr && grid->FindAutorizedPosition(box, from, layer))
        return box.GetCenter();
    return fallback;
}

void Follow(OWElementActorHuman& follower, OWanimation animation, const OWElementActorPC& leader)
{
    // Call this after the leader has played its own frame for the tick, as the callers here do;
    // otherwise the follower would be matched to the leader's previous frame.
    follower.mSprite.SynchronizeAnim(animation, leader.mSprite);
    follower.mSprite.ComputeDisplayOrder(&leader, false);
}

}   // namespace

OWorderResult OWElementActorPC::ExecutePair(OWOrder* order, bool& handled)
{
    // An animation that is not a pair order ends at the bottom with handled set to false, and the
    // Running returned there then means nothing. For the pair orders handled keeps the caller's
    // value.
    const A animation = order->mAnimation;
    OWElementActorHuman* carried = mpCarriedHuman;
    switch (animation) {
    case A::OfferShoulders:
    case A::StopOffering: {
        // The check is made only on the first tick; if it fails, the order ends without touching
        // posture or action.
        if (mbFirstTick && !CheckCurrent(true))
            return R::Finished;
        const R result = Play(order, animation);
        // The posture changes at the action frame, in the middle of the movement, and the message
        // switches the HelpToClimb action on or off at the same moment.
        if (result == R::ActionFrame) {
            const bool offer = animation == A::OfferShoulders;
            SetStates(offer ? P::OfferingShoulders : P::Upright, S::Idle);
            SendPC(offer ? OWsubTypePCMessage::MSG_SELECT_ACTION : OWsubTypePCMessage::MSG_UNSELECT_ACTION,
                   this, static_cast<uint32_t>(OWaction::HelpToClimb));
        }
        return result;
    }
    case A::WaitForClimber:
        // This order does not end by itself: it returns Running whatever the picture does, and
        // lasts until another order takes its place.
        if (TurnAndPlay(order, animation, false) == R::Started)
            SetStates(P::OfferingShoulders, S::Idle);
        return R::Running;
    case A::StopSupporting: {
        const R result = TurnAndPlay(order, animation, false);
        if (result == R::Finished)
            LeaveSpecialPosture(OWaction::HelpToClimb);
        return result;
    }
    case A::ClimbOntoShoulders: {
        // The cast is made only after the target has proved to be a player character. Any other
        // target gives null, which ends the order below.
        auto* supporter = IsPCElement(TargetOf(mpCurrentElement))
                              ? static_cast<OWElementActorPC*>(TargetOf(mpCurrentElement))
                              : nullptr;
        if (mbFirstTick) {
            if (!CheckCurrent(true) || supporter == nullptr)
                return R::Finished;
            // The pair is linked from both sides, and every way of parting has to clear both
            // pointers.
            supporter->mpCarriedHuman = this;
            mpCarrier = supporter;
            // The supporter must turn to the climber before the climber is moved onto the
            // supporter's place below; afterwards the two points would coincide and give no
            // direction.
            FacePointOf(*supporter, mSprite.mpointMapPosition);
            SetStates(P::OnShoulders, S::Idle);
            supporter->SetStates(P::CarryingClimber, S::Idle);
            mSprite.SetPositionMap(supporter->mSprite.mpointMapPosition);
            mSprite.ComputePositionAll();
            // From here the supporter plays nothing by itself: Follow draws it in step with the
            // climber until Wait gives it an order of its own again.
            supporter->FreezeExecution();
        }
        if (supporter == nullptr)
            return R::Finished;
        // The climber faces the opposite way to its supporter, here and while it is held or
        // carried about.
        mSprite.muwWantedDirection = AddDirections(supporter->mSprite.muwDirection, kHalfTurn);
        const R result = TurnAndPlay(order, animation, false);
        Follow(*supporter, A::TakeClimber, *this);
        if (result == R::Finished)
            supporter->Wait(OWpriority::Wait);
        return result;
    }
    case A::OnShoulders: {
        // Once the pair has been parted there is nobody to stand on, so this otherwise endless
        // order ends.
        if (mpCarrier == nullptr)
            return R::Finished;
        // The direction is set at once and not through a turn, so the climber swings round
        // together with the supporter.
        mSprite.muwDirection = AddDirections(mpCarrier->mSprite.muwDirection, kHalfTurn);
        mSprite.muwWantedDirection = mSprite.muwDirection;
        const R result = Play(order, animation);
        mpCarrier->mSprite.ComputeDisplayOrder(this, false);
        if (result == R::Started)
            SetStates(P::OnShoulders, S::Idle);
        return R::Running;
    }
    case A::HoldClimber: {
        if (carried != nullptr) {
            if (mbFirstTick)
                carried->Wait(OWpriority::Wait);
            // The holder also keeps its climber turned the opposite way, so the pair stays aligned
            // whichever of the two orders runs first in a tick.
            carried->mSprite.muwDirection = AddDirections(mSprite.muwDirection, kHalfTurn);
            carried->mSprite.muwWantedDirection = carried->mSprite.muwDirection;
        }
        if (TurnAndPlay(order, animation, false) == R::Started)
            SetStates(P::CarryingClimber, S::Idle);
        return R::Running;
    }
    case A::WalkWithClimber: return ExecuteWalkWithClimber(order);
    case A::SetClimberDown: return ExecuteSetClimberDown(order);
    case A::GetOffShoulders: return ExecuteGetOff(order);
    case A::ClimbFromShoulders:
    case A::JumpFromShoulders: {
        if (mbFirstTick) {
            // The check comes before any link is cut, so a refused climb leaves the pair as it
            // was.
            if (!CheckCurrent(true))
                return R::Failed;
            // The pair is parted as the climb begins, not when it ends. The supporter is freed and
            // given its own command to stop helping, while the climber goes on alone.
            if (OWElementActorPC* supporter = mpCarrier) {
                supporter->Wait(OWpriority::Wait);
                supporter->mpCarriedHuman = nullptr;
                Launch(new OWSequenceElement(1, C::StopHelpingToClimb, supporter));
            }
            mpCarrier = nullptr;
            // What is left of an earlier walk is cleared, so that no old goal or detour steers the
            // climber during the climb.
            mSprite.mbHasNextGoal = false;
            mSprite.mbAntiCollision = false;
            mSprite.mbDeviating = false;
            FaceLine();
        }
        const R result = TurnAndPlay(order, animation, false);
        if (result == R::Started) {
            SetStates(P::Airborne, S::Walking);
        } else if (result == R::Finished) {
            // The new height is only noted here as a pending position: a climber ending at height
            // 0 gets 40.
            mbPending3D = true;
            mPending3D = mSprite.mpoint3DPosition;
            mPending3D.z += kShoulderHeight;
        }
        return result;
    }
    case A::FallOffShoulders: return ExecuteThrownOff(order);
    case A::LiftBody:
    case A::HoldBody:
    case A::WalkWithBody:
    case A::PutBodyDown: return ExecuteBody(order);
    default: break;
    }
    handled = false;
    return R::Running;
}

void OWElementActorPC::FacePointOf(OWElementActorPC& other, const ZEGeoPoint2D& point)
{
    // Only the wanted direction is set; the turn itself happens in later ticks.
    const ZEGeoVector2D toward(point.x - other.mSprite.mpointMapPosition.x,
                               point.y - other.mSprite.mpointMapPosition.y);
    other.mSprite.muwWantedDirection = toward.GetSector0to15(kGroundScale);
}

// Back on its feet after a special posture: the slot of that action is no longer selected.
void OWElementActorPC::LeaveSpecialPosture(OWaction action)
{
    SetStates(P::Upright, S::Idle);
    Wait(OWpriority::Wait);
    // For a selected character the action is ended by message; for any other it is simply cleared
    // here.
    if (OWEngine::mpEngine != nullptr && OWEngine::mpEngine->IsSelected(this))
        SendPC(OWsubTypePCMessage::MSG_UNSELECT_ACTION, this, static_cast<uint32_t>(action));
    else
        SetCurrentAction(OWaction::None);
}

OWorderResult OWElementActorPC::ExecuteWalkWithClimber(OWOrder* order)
{
    OWElementActorHuman* climber = mpCarriedHuman;
    // The frozen climber plays no order of its own, so this method sets its picture now and moves
    // it on below in every tick.
    if (mbFirstTick && climber != nullptr) {
        climber->FreezeExecution();
        climber->mSprite.ForceAnimation(A::OnShoulders, 0);
        climber->mSprite.ResetSpriteFrame(false);
    }
    // The supporter walks first; the climber is then put on the place just reached. In the other
    // order it would trail one tick behind.
    const R result = WalkWith(order, A::WalkWithClimber, OWmotionMethod::Walk, CurrentSpeed());
    if (climber != nullptr) {
        climber->mSprite.SetPositionMap(mSprite.mpointMapPosition);
        climber->mSprite.muwDirection = AddDirections(mSprite.muwDirection, kHalfTurn);
        climber->mSprite.muwWantedDirection = climber->mSprite.muwDirection;
        climber->mSprite.PerformAction(nullptr, A::OnShoulders, F::PROGRESSION_LOOP, false);
        climber->mSprite.ComputePositionAll();
        climber->mSprite.ComputeDisplayOrder(this, false);
    }
    // Tested after each step, so a pair that comes where carrying is not possible breaks up there.
    // The climber gets a damage command with both values 0, and the walk fails.
    if (!CanCarryOnShoulders()) {
        if (climber != nullptr)
            Launch(new OWSequenceElementDamage(1, C::Damage, climber, 0, 0));
        return R::Failed;
    }
    if (result == R::Started)
        SetStates(P::CarryingClimber, S::Walking);
    else if (result == R::Finished)
        SetStates(P::CarryingClimber, S::Idle);
    return result;
}

OWorderResult OWElementActorPC::ExecuteSetClimberDown(OWOrder* order)
{
    OWElementActorHuman* climber = mpCarriedHuman;
    if (climber != nullptr) {
        if (mbFirstTick)
            climber->FreezeExecution();
        climber->mSprite.muwWantedDirection = AddDirections(mSprite.muwDirection, kHalfTurn);
    }
    SetStates(P::OfferingShoulders, S::Idle);
    const R result = TurnAndPlay(order, A::SetClimberDown, false);
    // Without a climber the supporter still plays the movement to its end, and there is nobody to
    // place.
    if (climber == nullptr)
        return result;
    Follow(*climber, A::GetOffShoulders, *this);
    // The climber stands upright from the action frame on; the end sets this again, so it also
    // holds if that frame was not reported.
    if (result == R::ActionFrame)
        climber->SetStates(P::Upright, S::Idle);
    if (result == R::Finished) {
        const ZEGeoPoint2D at = mSprite.GetCurrentPointMap();
        // The climber's standing box is laid around the current point of the supporter's picture,
        // where the feet come down. If no free place is found there, the climber ends on the
        // supporter's own place.
        const ZEGeoBoundingBox2D box = climber->mSprite.GetMoveBox(P::Upright) + ZEGeoVector2D(at.x, at.y);
        climber->mPendingMap =
            FreePlace(box, mSprite.mpointMapPosition, mSprite.muwLayer, mSprite.mpointMapPosition);
        climber->mbPendingMap = true;
        climber->SetStates(P::Upright, S::Idle);
        climber->Wait(OWpriority::Wait);
        // Both links are cut last, when the climber has its place, its posture and an order of its
        // own.
        climber->mpCarrier = nullptr;
        mpCarriedHuman = nullptr;
    }
    return result;
}

OWorderResult OWElementActorPC::ExecuteGetOff(OWOrder* order)
{
    OWElementActorPC* supporter = mpCarrier;
    // The same parting as in ExecuteSetClimberDown, but led by the climber: here the supporter is
    // frozen and follows the climber's frames.
    if (mbFirstTick && supporter != nullptr)
        supporter->FreezeExecution();
    const R result = Play(order, A::GetOffShoulders);
    if (supporter == nullptr)
        return result;
    Follow(*supporter, A::SetClimberDown, *this);
    if (result == R::Finished) {
        SetStates(P::Upright, S::Idle);
        supporter->SetStates(P::OfferingShoulders, S::Idle);
        const ZEGeoPoint2D at = supporter->mSprite.GetCurrentPointMap();
        const ZEGeoBoundingBox2D box = mSprite.GetMoveBox(P::Upright) + ZEGeoVector2D(at.x, at.y);
        // Direction and map position are saved because the copy from the supporter overwrites
        // them. They are put back afterwards, so the climber keeps its own and takes over the
        // rest.
        const uint16_t facing = mSprite.muwDirection;
        const ZEGeoPoint2D own = mSprite.mpointMapPosition;
        CopyPositionMapEtc(*supporter, true);
        mSprite.muwDirection = facing;
        mSprite.muwWantedDirection = facing;
        mSprite.SetPositionMap(own);
        mSprite.ComputePositionAll();
        // The search runs after the copy and so uses the layer the climber has now, starting from
        // its own restored place.
        mPendingMap =
            FreePlace(box, mSprite.mpointMapPosition, mSprite.muwLayer, supporter->mSprite.mpointMapPosition);
        mbPendingMap = true;
        supporter->Wait(OWpriority::Wait);
        supporter->mpCarriedHuman = nullptr;
        mpCarrier = nullptr;
    }
    return result;
}

// A climber thrown off falls straight down onto the supporter's place.
OWorderResult OWElementActorPC::ExecuteThrownOff(OWOrder* order)
{
    if (mbFirstTick) {
        mSprite.mvector3DIncrement = ZEGeoVector3D(0.0f, 0.0f, -kThrownOffSpeed);
        // 40 * 0.1 gives a count of 4. The count reaches 0 in the fourth tick, so the climber
        // sinks three times, from 40 to 30, 20 and 10, and the fourth tick lands it.
        mulWaitCounter = static_cast<uint32_t>(kThrownOffFall * kThrownOffTickFactor);
        mSprite.mulIncrementFlags = OWincrementFlag::Increment3D;
        // The flag set below marks the 3D position as the one that holds, so the map position is
        // worked out from it and not the other way round.
        mSprite.mpoint3DPosition.z = kThrownOffFall;
        mSprite.mulPositionFlags = OWpositionFlag::Position3D;
    }
    mSprite.Turn();
    const R result = Play(order, A::FallBackward);
    if (mulWaitCounter > 0) {
        if (--mulWaitCounter > 0) {
            mSprite.mpoint3DPosition = mSprite.mpoint3DPosition + mSprite.mvector3DIncrement;
            mSprite.mulPositionFlags = OWpositionFlag::Position3D;
            mSprite.ComputePositionAll();
        } else {
            mSprite.mvector3DIncrement = ZEGeoVector3D();
            // The landing point comes from the order and not from adding up the steps, so the
            // climber ends exactly there however the fall was divided.
            mSprite.mpoint3DPosition = ZEGeoPoint3D(order->mVector.x, order->mVector.y, order->mVector.z);
            mSprite.mulPositionFlags = OWpositionFlag::Position3D;
            mSprite.ComputePositionAll();
            // The previous positions are set to the new ones, so the jump to the landing point
            // does not look like a step. EnemiesAreBlockingMyMovement, for one, reads its
            // direction from that difference.
            mSprite.mpoint3DPositionPrevious = mSprite.mpoint3DPosition;
            mSprite.mpointMapPositionPrevious = mSprite.mpointMapPosition;
            // A climber may have died before landing, so the final posture is chosen only now. The
            // order ends with the landing even if the falling picture has not played out.
            SetStates(IsDead() ? P::DeadOnBack : P::Lying, S::Idle);
            return R::Finished;
        }
    }
    if (result == R::Started)
        SetStates(P::Airborne, S::Walking);
    return result;
}

// Three of the four body orders are handled one by one and return; what reaches the end can only
// be PutBodyDown, since ExecutePair sends no other animation here.
OWorderResult OWElementActorPC::ExecuteBody(OWOrder* order)
{
    const A animation = order->mAnimation;
    // This decides only which pictures the carried body shows; the carrier's own animations are
    // the same either way.
    const bool bramlet = HasContextualAction(OWaction::BramletCarry);
    const auto bodyFacing = [&] {
        if (mpCarriedHuman != nullptr) {
            mpCarriedHuman->mSprite.muwDirection = AddDirections(mSprite.muwDirection, kBodyFacing);
            mpCarriedHuman->mSprite.muwWantedDirection = mpCarriedHuman->mSprite.muwDirection;
        }
    };
    const auto highlightInBuilding = [&] {
        if (!InBuilding(*this) || mpCarriedHuman == nullptr)
            return;
        mbOutlineFlashRunning = false;
        mbHulkFading = true;
        mpCarriedHuman->StartHulk(0, 2, true, kHulkSeconds);
    };

    if (animation == A::LiftBody) {
        if (mbFirstTick) {
            // The target must be human before it is cast; a target of another kind fails the order
            // with nothing linked yet.
            if (!CheckCurrent(true) || !IsHumanElement(TargetOf(mpCurrentElement)))
                return R::Failed;
            auto* body = static_cast<OWElementActorHuman*>(TargetOf(mpCurrentElement));
            mpCarriedHuman = body;
            // The posture is remembered now, because the action frame below overwrites it with
            // Carried. A plain dead posture is kept as dead on the back, the others as they are.
            mulCarriedPosture = body->mSprite.mPosture == P::Dead ? P::DeadOnBack : body->mSprite.mPosture;
            body->mpCarrier = this;
            body->FreezeExecution();
            bodyFacing();
            body->mSprite.SetPositionMap(mSprite.mpointMapPosition);
            body->mSprite.ComputePositionAll();
            highlightInBuilding();
        }
        // The check is repeated until the order has started; after that it no longer breaks off
        // the lifting.
        if (!order->mbStarted && !CheckCurrent(true))
            return R::Failed;
        const R result = Play(order, A::LiftBody);
        if (mpCarriedHuman != nullptr)
            Follow(*mpCarriedHuman, bramlet ? A::BodyLiftedByBramlet : A::BodyLifted, *this);
        // Both postures change together at the action frame. Until then the lifter does not count
        // as transporting, since IsTransporting looks for CarryingBody.
        if (result == R::ActionFrame) {
            SetStates(P::CarryingBody, S::Idle);
            if (mpCarriedHuman != nullptr)
                mpCarriedHuman->SetStates(P::Carried, S::Idle);
        }
        return result;
    }
    if (animation == A::HoldBody) {
        if (mbFirstTick && mpCarriedHuman != nullptr)
            mpCarriedHuman->FreezeExecution();
        const R result = Play(order, A::HoldBody);
        if (mpCarriedHuman != nullptr)
            Follow(*mpCarriedHuman, bramlet ? A::BodyHeldByBramlet : A::BodyHeld, *this);
        if (result == R::Started) {
            SetStates(P::CarryingBody, S::Idle);
            if (mpCarriedHuman != nullptr)
                mpCarriedHuman->SetStates(P::Carried, S::Idle);
        }
        // Holding goes on until another order replaces it, whatever the picture returns.
        return R::Running;
    }
    if (animation == A::WalkWithBody) {
        if (mbFirstTick && mpCarriedHuman != nullptr)
            mpCarriedHuman->FreezeExecution();
        const R result = WalkWith(order, A::WalkWithBody, OWmotionMethod::Walk, CurrentSpeed());
        if (mpCarriedHuman != nullptr) {
            // The body is moved after the carrier's step, as with a climber, and its held picture
            // is forced because the frozen body does not play by itself.
            mpCarriedHuman->mSprite.SetPositionMap(mSprite.mpointMapPosition);
            bodyFacing();
            mpCarriedHuman->mSprite.ForceAnimation(bramlet ? A::BodyHeldByBramlet : A::BodyHeld,
                                                   mpCarriedHuman->mSprite.muwDirection);
            mpCarriedHuman->mSprite.ComputePositionAll();
            mpCarriedHuman->mSprite.ComputeDisplayOrder(this, false);
        }
        if (result == R::Started) {
            SetStates(P::CarryingBody, S::Walking);
            if (mpCarriedHuman != nullptr)
                mpCarriedHuman->SetStates(P::Carried, S::Idle);
        } else if (result == R::Finished) {
            // Only the carrier goes back to idle; the body has been in its carried state since the
            // start.
            SetStates(P::CarryingBody, S::Idle);
        }
        return result;
    }
    // Putting the body down.
    if (mbFirstTick) {
        const C command = mpCurrentElement != nullptr ? mpCurrentElement->mCommand : C::None;
        // A carrier about to fight drops the body at once, without the movement of putting it
        // down. This is tested before CheckCurrent, so the body goes even if that check would
        // refuse.
        if (command == C::EnterSwordfight) {
            if (mpCarriedHuman != nullptr)
                DropCorpse(12, true);
            return R::Finished;
        }
        if (!CheckCurrent(true)) {
            // A refused PutBodyDown leaves the body on the shoulders. If another command needed
            // the hands free, the body is dropped all the same.
            if (command != C::PutBodyDown && mpCarriedHuman != nullptr)
                DropCorpse(12, true);
            return R::Finished;
        }
        if (mpCarriedHuman != nullptr) {
            mpCarriedHuman->FreezeExecution();
            bodyFacing();
        }
        highlightInBuilding();
    }
    const R result = Play(order, A::PutBodyDown);
    // The body must be drawn in step before it is dropped below, as it is still the carried one
    // during the last frame.
    if (mpCarriedHuman != nullptr)
        Follow(*mpCarriedHuman, bramlet ? A::BodyPutDownByBramlet : A::BodyPutDown, *this);
    // The body is let go only when the picture has ended, and here the flag depends on being in a
    // building, while the hurried drops above pass true everywhere.
    if (result == R::Finished && mpCarriedHuman != nullptr)
        DropCorpse(12, InBuilding(*this));
    return result;
}

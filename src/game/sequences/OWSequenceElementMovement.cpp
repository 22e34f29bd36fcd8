/*
 * Describes a walk to a point, line, gate or element, and keeps its command in step with the path
 * request behind it. The constructors fill in the target and hand the common part to one another.
 * SetState withdraws an open request before the walk pauses or ends, and only then lets the base
 * class change the state. Stop turns a running walk into a short halt through StopMovement, or
 * stops it at once when its current order has no halting animation.
 */
#include "game/sequences/OWSequenceElementMovement.h"

#include "game/actors/OWElementActor.h"
#include "game/level/OWEngine.h"
#include "game/map/OWLine.h"
#include "game/navigation/OWPathFinder.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequence.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

namespace {
// A line from (0, 4) to (10, 8) gives (5, 6).
ZEGeoPoint2D MiddleOf(const OWLine& line)
{
    return {(line.p0.x + line.p1.x) / 2.0f, (line.p0.y + line.p1.y) / 2.0f};
}
}   // namespace

// The other constructors, apart from the default one, end up here, so the kind is set in one place
// for them.
OWSequenceElementMovement::OWSequenceElementMovement(uint16_t step, OWcommand command, OWElement* owner)
    : OWSequenceElement(step, command, owner)
{
    mubKind = OWsequenceElementKind::Movement;
}

OWSequenceElementMovement::OWSequenceElementMovement(uint16_t step, OWcommand command, OWElement* owner,
                                                     OWanimation animation, OWmovementFlags flags)
    : OWSequenceElementMovement(step, command, owner)
{
    mAnimation = animation;
    mulFlags = flags;
}

OWSequenceElementMovement::OWSequenceElementMovement(uint16_t step, OWcommand command, OWElement* owner,
                                                     const ZEGeoPoint2D& point, OWSector* sector,
                                                     int16_t direction, OWmovementFlags flags)
    : OWSequenceElementMovement(step, command, owner)
{
    mTargetPoint = point;
    mpSector = sector;
    // A negative direction wraps around: -1 is stored as 65535.
    muwDirection = static_cast<uint16_t>(direction);
    mulFlags = flags;
}

OWSequenceElementMovement::OWSequenceElementMovement(uint16_t step, OWcommand command, OWElement* owner,
                                                     OWSector* sector, const ZEGeoPoint2D& point,
                                                     OWElement* element, float distance,
                                                     OWmovementFlags flags)
    : OWSequenceElementMovement(step, command, owner)
{
    mpSector = sector;
    mTargetPoint = point;
    mpTargetElement = element;
    mfDistance = distance;
    mulFlags = flags;
}

OWSequenceElementMovement::OWSequenceElementMovement(uint16_t step, OWcommand command, OWElement* owner,
                                                     OWanimation animation, const ZEGeoPoint2D& point,
                                                     OWSector* sector, uint16_t layer, float distance,
                                                     OWmovementFlags flags)
    : OWSequenceElementMovement(step, command, owner, animation, flags)
{
    mTargetPoint = point;
    mpSector = sector;
    muwLayer = layer;
    mfDistance = distance;
}

OWSequenceElementMovement::OWSequenceElementMovement(uint16_t step, OWcommand command, OWElement* owner,
                                                     OWanimation animation, OWGate* gate, OWSector* sector,
                                                     uint16_t layer, float distance, OWmovementFlags flags)
    : OWSequenceElementMovement(step, command, owner, animation, flags | OWmovementFlag::ToLine)
{
    ZEError(false, __FILE__, __LINE__, "WARNING : Feature is not implemented anymore !!!");
    mpGate = gate;
    mpSector = sector;
    muwLayer = layer;
    mfDistance = distance;
}

// Delegating to the next constructor brings the ToLine flag and the target point along; just the
// sector and layer are added.
OWSequenceElementMovement::OWSequenceElementMovement(uint16_t step, OWcommand command, OWElement* owner,
                                                     OWanimation animation, OWLine* line, OWSector* sector,
                                                     uint16_t layer, float distance, OWmovementFlags flags)
    : OWSequenceElementMovement(step, command, owner, animation, line, distance, flags)
{
    mpSector = sector;
    muwLayer = layer;
}

OWSequenceElementMovement::OWSequenceElementMovement(uint16_t step, OWcommand command, OWElement* owner,
                                                     OWanimation animation, OWLine* line, float distance,
                                                     OWmovementFlags flags)
    : OWSequenceElementMovement(step, command, owner, animation, flags | OWmovementFlag::ToLine)
{
    mpLine = line;
    mfDistance = distance;
    // The walk aims at the middle of the line. The line is dereferenced here, so it must not be
    // null.
    mTargetPoint = MiddleOf(*line);
}

// No target point is set here; the overload below adds one to the same element target.
OWSequenceElementMovement::OWSequenceElementMovement(uint16_t step, OWcommand command, OWElement* owner,
                                                     OWanimation animation, OWElement* element,
                                                     float distance, OWmovementFlags flags)
    : OWSequenceElementMovement(step, command, owner, animation, flags)
{
    mpTargetElement = element;
    mfDistance = distance;
}

OWSequenceElementMovement::OWSequenceElementMovement(uint16_t step, OWcommand command, OWElement* owner,
                                                     OWanimation animation, const ZEGeoPoint2D& point,
                                                     OWElement* element, float distance,
                                                     OWmovementFlags flags)
    : OWSequenceElementMovement(step, command, owner, animation, element, distance, flags)
{
    mTargetPoint = point;
}

OWSequenceElementMovement::OWSequenceElementMovement()
{
    mubKind = OWsequenceElementKind::Movement;
}

OWSequenceElementMovement::~OWSequenceElementMovement() = default;

// Every element but the speed factor is copied; the copy takes the post-seek sequence over.
std::unique_ptr<OWSequenceElement> OWSequenceElementMovement::CreateCopy() const
{
    auto copy = std::make_unique<OWSequenceElementMovement>(muwStep, mCommand, mpOwner);
    // This brings the base links and state but no orders, so the copy starts with an empty queue.
    copy->Copy(*this);
    copy->mpLinkedElement = mpLinkedElement;
    copy->mpPostSeekSequence = std::move(mpPostSeekSequence);
    copy->mTargetPoint = mTargetPoint;
    copy->muwLayer = muwLayer;
    copy->mpSector = mpSector;
    copy->mpGate = mpGate;
    copy->mpLine = mpLine;
    copy->mpTargetElement = mpTargetElement;
    copy->mulFlags = mulFlags;
    copy->mfDistance = mfDistance;
    copy->muwDirection = muwDirection;
    copy->mAnimation = mAnimation;
    return copy;
}

// Does nothing unless a path is being waited for, so it can be called on each way out of a walk.
// Otherwise it withdraws the request from the path finder and the engine's list of failed ones.
// Setting the command back to Move makes a second call harmless.
void OWSequenceElementMovement::MaybeCancelPathRequest()
{
    if (mCommand != OWcommand::WaitForPath)
        return;
    // The cast relies on WaitForPath being given just to elements whose owner is an actor.
    auto* actor = static_cast<OWElementActor*>(mpOwner);
    OWEngine::mpEngine->mpPathFinder->CancelPathRequest(actor);
    OWEngine::mpEngine->RemoveFailedPathRequest(actor);
    mCommand = OWcommand::Move;
}

void OWSequenceElementMovement::SetState(OWsequenceState state, OWstateFlags flags)
{
    // Repeating the current state must not cancel a request or stop the linked element again.
    if (state == mState)
        return;
    switch (state) {
    case OWsequenceState::Postponed:
        MaybeCancelPathRequest();
        // Together with the call above, this leaves a postponed walk at Move, whether it was
        // waiting for a path or already following one. It then resumes as a fresh move instead of
        // continuing on a path from before the pause.
        if (mCommand == OWcommand::MoveAlongPath)
            mCommand = OWcommand::Move;
        break;
    case OWsequenceState::Stopped:
        MaybeCancelPathRequest();
        // The linked element is stopped along with what follows it, before this one changes its
        // own state.
        if (mpLinkedElement)
            mpLinkedElement->SetState(OWsequenceState::Stopped, OWstateFlag::AllFollowing);
        break;
    case OWsequenceState::Done:
    case OWsequenceState::Refused:
        // A finished or refused walk is deleted with its sequence; no request may still point at it.
        MaybeCancelPathRequest();
        break;
    default: break;
    }
    // The base call comes last, since the steps above still need the old command to know whether a
    // request is open.
    OWSequenceElement::SetState(state, flags);
}

void OWSequenceElementMovement::Stop(OWpriority priority)
{
    // A running walk is halted when its priority equals the given one or compares above it. The
    // base Stop runs in either case, after the walk's orders have been changed.
    if (!(mPriority < priority) && mState == OWsequenceState::Running)
        StopMovement();
    OWSequenceElement::Stop(priority);
}

// Lets the owner come to rest instead of freezing in mid-step. The current order is turned into
// its halting form and the orders behind it are dropped; without a suitable order, the element
// goes straight to Stopped.
void OWSequenceElementMovement::StopMovement()
{
    constexpr float kHaltDistance = 10.0f;
    OWOrder* first = GetCurrentOrder();
    // The Seek flag is cleared on all three ways out, including the two early returns.
    mulFlags.Clear(OWmovementFlag::Seek);
    if (!first) {
        SetState(OWsequenceState::Stopped, OWstateFlag::FromNextStep);
        return;
    }
    switch (first->mAnimation) {
    case OWanimation::Walk: first->mAnimation = OWanimation::StopWalk; break;
    case OWanimation::Run: first->mAnimation = OWanimation::StopRun; break;
    case OWanimation::Creep: first->mAnimation = OWanimation::StopCreep; break;
    // Other animations have no halting form here, so the order is left as it is and the state ends
    // the walk.
    default: SetState(OWsequenceState::Stopped, OWstateFlag::FromNextStep); return;
    }
    // The changed order gets a new ID, so it no longer counts as the walking order it was.
    first->NewID();
    // Deleting from the back keeps index 0, the halting order, in place.
    while (mlistOrders.Size() > 1) {
        delete mlistOrders[mlistOrders.Size() - 1];
        mlistOrders.DeleteLast();
    }
    const ZEGeoPoint2D position = mpOwner->mSprite.mpointMapPosition;
    const ZEGeoVector2D toOrder = first->mPoint - position;
    // The target is pulled in to 10 units ahead on the way to the order's point. From (100, 100)
    // towards (130, 140) the distance is 50, so the offset is scaled by 0.2 and the target becomes
    // (106, 108). At 10 or less the target stays as it was, which also keeps a zero distance out
    // of the division.
    if (toOrder.Norm() > kHaltDistance)
        mTargetPoint = position + toOrder * (kHaltDistance / toOrder.Norm());
}

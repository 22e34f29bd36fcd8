// How a movement element changes its own orders: pace and posture, the transitions at both ends of a
// path, and the removal of repeated orders.
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <initializer_list>

namespace {
// The end transition may reach this far past the previous point and still split its segment.
constexpr float kEndTransitionTolerance = 1.01f;
// Stands in for a length of zero, so that a transition asked for without a length still gets a
// short order of its own.
constexpr float kShortestTransition = 0.01f;

bool IsOneOf(OWanimation animation, std::initializer_list<OWanimation> animations)
{
    for (OWanimation candidate : animations) {
        if (candidate == animation)
            return true;
    }
    return false;
}

// The origin stands for an order without a point, so an order placed exactly at (0, 0) is also
// taken as having none.
bool HasPosition(const OWOrder& order)
{
    return !(order.mPoint == ZEGeoPoint2D(0.0f, 0.0f));
}
}   // namespace

// Start, walk, stop and creep orders all become Run, as does walking with a shield; a later
// MakeSlow therefore gives plain Walk. The sword has its own pair of animations and is kept in
// both directions.
void OWSequenceElementMovement::MakeFast()
{
    using A = OWanimation;
    if (IsOneOf(mAnimation, {A::Walk, A::Creep, A::WalkWithShield}))
        mAnimation = A::Run;
    else if (mAnimation == A::WalkWithSword)
        mAnimation = A::RunWithSword;
    // Orders are rewritten once the element has left New; before that, changing mAnimation is
    // enough.
    if (mState != OWsequenceState::New) {
        for (OWOrder* order : mlistOrders) {
            if (IsOneOf(order->mAnimation, {A::StartWalk, A::Walk, A::StopWalk, A::StartCreep, A::Creep,
                                            A::StopCreep, A::WalkWithShield}))
                order->mAnimation = A::Run;
            else if (order->mAnimation == A::WalkWithSword)
                order->mAnimation = A::RunWithSword;
        }
    }
    mulFlags.Set(OWmovementFlag::Fast);
    OWSequenceElement::MakeFast();
}

void OWSequenceElementMovement::MakeSlow()
{
    using A = OWanimation;
    if (mAnimation == A::Run)
        mAnimation = A::Walk;
    else if (mAnimation == A::RunWithSword)
        mAnimation = A::WalkWithSword;
    if (mState != OWsequenceState::New) {
        for (OWOrder* order : mlistOrders) {
            if (IsOneOf(order->mAnimation, {A::Run, A::StopRun, A::StartRun, A::CreepToRun}))
                order->mAnimation = A::Walk;
            else if (order->mAnimation == A::RunWithSword)
                order->mAnimation = A::WalkWithSword;
        }
    }
    mulFlags.Clear(OWmovementFlag::Fast);
    OWSequenceElement::MakeSlow();
}

// Running is given up together with the upright posture, so Fast is cleared as well. MakeUpright
// later gives Walk, not Run, and leaves that flag as it finds it.
void OWSequenceElementMovement::MakeCrouched()
{
    using A = OWanimation;
    if (IsOneOf(mAnimation, {A::Walk, A::Run}))
        mAnimation = A::Creep;
    if (mState != OWsequenceState::New) {
        for (OWOrder* order : mlistOrders) {
            if (IsOneOf(order->mAnimation, {A::StartWalk, A::Walk, A::StopWalk, A::Run, A::RunToWalk,
                                            A::StopRun, A::CreepToWalk}))
                order->mAnimation = A::Creep;
        }
    }
    mulFlags.Clear(OWmovementFlag::Fast);
    OWSequenceElement::MakeCrouched();
}

void OWSequenceElementMovement::MakeUpright()
{
    using A = OWanimation;
    if (mAnimation == A::Creep)
        mAnimation = A::Walk;
    if (mState != OWsequenceState::New) {
        for (OWOrder* order : mlistOrders) {
            if (IsOneOf(order->mAnimation,
                        {A::StartCreep, A::Creep, A::StopCreep, A::WalkToCreep, A::RunToCreep}))
                order->mAnimation = A::Walk;
        }
    }
    OWSequenceElement::MakeUpright();
}

void OWSequenceElementMovement::SetActionRecursive(OWanimation animation)
{
    mAnimation = animation;
    OWSequenceElement::SetActionRecursive(animation);
}

// Walks the path forwards and gives its first length units of replaced movement to the transition.
// With start (0, 0), one order to (100, 0) and length 30, a transition order to (30, 0) is put in
// front and the old order covers the rest. Orders with another animation use up no length.
void OWSequenceElementMovement::InsertTransitionStart(OWanimation transition, OWanimation replaced,
                                                      float length, const ZEGeoPoint2D& start)
{
    float remaining = length == 0.0f ? kShortestTransition : length;
    ZEGeoPoint2D from = start;
    for (unsigned int index = 0; index < mlistOrders.Size(); ++index) {
        OWOrder* order = mlistOrders[index];
        if (order->mAnimation == replaced) {
            const ZEGeoVector2D step = order->mPoint - from;
            const float distance = step.Norm();
            // The segment is long enough to be split: the new order goes before this one, which
            // keeps its animation and its end point.
            if (remaining <= distance) {
                auto* inserted = new OWOrder;
                inserted->mAnimation = transition;
                inserted->mbFlag2 = true;
                inserted->mPoint = distance == 0.0f ? from : from + step * (remaining / distance);
                InsertOrder(inserted, static_cast<uint16_t>(index));
                return;
            }
            // The segment is too short and becomes transition as a whole. With length 30 and a
            // first segment of 20, the next matching segment is split 10 units in.
            remaining -= distance;
            order->mAnimation = transition;
        }
        // An order without a point must not move the start of the next segment to the origin.
        if (HasPosition(*order))
            from = order->mPoint;
    }
}

// Works backwards from the last matching order. Here the inserted order carries the replaced
// animation and the existing one becomes the transition, the reverse of InsertTransitionStart.
// With mfDistance 10, length 30 and a last segment from (0, 0) to (100, 0), the walk ends at (60,
// 0) and the transition runs from there to (100, 0).
void OWSequenceElementMovement::InsertTransitionEnd(OWanimation transition, OWanimation replaced,
                                                    float length, const ZEGeoPoint2D& start)
{
    const float scale =
        mulFlags.Has(OWmovementFlag::ScreenDistance) ? kZEGeoViewVerticalScale : kZEGeoNoVerticalScale;
    // The transition is measured from the end point of the path, so the distance of the movement
    // is added to its length.
    float remaining = mfDistance + (length == 0.0f ? kShortestTransition : length);
    // A seek that goes to a point leaves the inserted order without the target element.
    const bool withoutTarget = mulFlags.Has(OWmovementFlag::Seek) && mulFlags.Has(OWmovementFlag::SeekPoint);

    const auto insertSplit = [&](unsigned int index, const ZEGeoPoint2D& at) {
        auto* inserted = new OWOrder;
        inserted->mAnimation = replaced;
        inserted->mbFlag2 = true;
        inserted->mPoint = at;
        inserted->mfParameter = 0.0f;
        if (!withoutTarget)
            inserted->mpElement = mpTargetElement;
        InsertOrder(inserted, static_cast<uint16_t>(index));
    };

    for (unsigned int index = mlistOrders.Size(); index-- > 0;) {
        OWOrder* order = mlistOrders[index];
        if (order->mAnimation != replaced)
            continue;
        order->mAnimation = transition;
        const ZEGeoPoint2D point = order->mPoint;

        // Orders without a point are stepped over to find where this segment begins. If earlier
        // reaches 0, no previous order has a point and the segment begins at start.
        unsigned int earlier = index;
        while (earlier > 0 && !HasPosition(*mlistOrders[earlier - 1]))
            --earlier;
        if (earlier > 0) {
            const ZEGeoVector2D back = mlistOrders[earlier - 1]->mPoint - point;
            const float distance = back.Norm(scale);
            // With a segment of 100, a remaining length of up to 101 still splits it; the new
            // point then lies up to 1 unit beyond the previous one. This avoids carrying a tiny
            // rest into an earlier segment.
            if (remaining <= kEndTransitionTolerance * distance) {
                insertSplit(index, distance == 0.0f ? point : point + back * (remaining / distance));
                return;
            }
            remaining -= distance;
            continue;
        }
        const ZEGeoVector2D back = start - point;
        const float distance = back.Norm(scale);
        // No tolerance applies on the first segment. If the length does not fit, no split is made
        // and the whole segment stays transition.
        if (remaining <= distance)
            insertSplit(index, distance == 0.0f ? point : point + back * (remaining / distance));
        return;
    }
}

// Removes an order that repeats the animation and point of the one kept before it. Only neighbours
// are compared, so Walk, Run, Walk to the same point stays as it is. The other fields of a removed
// order are not looked at and go with it.
void OWSequenceElementMovement::CleanUp()
{
    if (mlistOrders.Size() < 2)
        return;
    const OWOrder* kept = mlistOrders[0];
    for (unsigned int index = 1; index < mlistOrders.Size();) {
        OWOrder* order = mlistOrders[index];
        if (order->mAnimation == kept->mAnimation && order->mPoint == kept->mPoint) {
            // The list holds bare pointers, so the order is freed here. The index stays, because
            // the next order moves into the emptied place.
            delete order;
            mlistOrders.Delete(index);
        } else {
            kept = order;
            ++index;
        }
    }
}

bool OWSequenceElementMovement::IsNextMovementOrJump() const
{
    return mpNext && mpNext->mpOwner == mpOwner &&
           (mpNext->mubKind == OWsequenceElementKind::Movement || mpNext->mCommand == OWcommand::Jump);
}

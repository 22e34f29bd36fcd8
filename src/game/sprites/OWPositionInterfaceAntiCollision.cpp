// The steering of a walker round the repulsive objects near its way: other characters, objects, carts,
// and the repulsive points and lines of the map. It bends or shortens each tick's step, and counts the
// ticks that bring no new ground, after which the walker gives up.
#include "game/actors/OWElementActor.h"
#include "game/actors/OWElementActorHuman.h"
#include "game/elements/OWElement.h"
#include "game/elements/OWElementMobile.h"
#include "game/elements/OWElementObject.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWRepulsiveLine.h"
#include "game/map/OWRepulsivePoint.h"
#include "game/map/OWSector.h"
#include "game/sprites/OWPositionInterface.h"
#include "game/sprites/OWRepulsiveObjects.h"
#include "zelibng/containers/ZEArray.h"

#include <algorithm>

namespace {

// How far round the planned end the steering looks, beyond its clearance.
constexpr float kSearchMargin = 60.0f;
// Characters nearer than this ahead along the step do not push the walker.
constexpr float kMinimumAhead = 5.0f;
// Half the side of the square of ground each reached position covers.
constexpr float kCoveredHalfSide = 0.49f;
// The clearance shrinks by this much a blocked tick, down to the floor.
constexpr float kRadiusStep = 0.2f;
// Tested before the step is taken off, so the clearance can end a little below it: 1.1 becomes
// 0.9.
constexpr float kRadiusFloor = 1.0f;
// A refused straight step is shortened by this factor until it is no longer than the minimum.
constexpr float kShortening = 0.8f;
constexpr float kShortestStep = 0.1f;
// The footprint tested for a straight step is this much smaller on every side, and the one handed to
// the grid to be freed this much larger.
constexpr float kFootprintShrink = 1.0f;
constexpr float kFreedGrowth = 0.2f;

ZEGeoBoundingBox2D Grown(const ZEGeoBoundingBox2D& box, float by)
{
    return {box.GetMin() - ZEGeoVector2D(by, by), box.GetMax() + ZEGeoVector2D(by, by)};
}

// Used for a bent step, whose facing follows the step itself and not the goal. Backwards turns it
// by 8 of the 16 sectors, so 12 becomes 4.
uint16_t FacingOf(const ZEGeoVector2D& step, bool backwards)
{
    const uint16_t sector = step.GetSector0to15();
    return backwards
               ? (sector + OWPositionInterface::kDirectionCount / 2) % OWPositionInterface::kDirectionCount
               : sector;
}

bool IsLyingDown(OWposture posture)
{
    return posture == OWposture::Lying || posture == OWposture::Dead || posture == OWposture::UnderNet;
}

// Sorts a list of objects by their distances, nearest first, keeping equal ones in their order.
template <class Object> void SortByDistance(ZEList<Object*>& objects, ZEList<float>& distances)
{
    // Both lists must have the same length, since objects and distances are swapped together to
    // stay paired. The strict comparison leaves equal neighbours alone, which also lets the loop
    // end. Few passes are needed when the order has hardly changed, as on the repeated sorts in
    // DeflectStep.
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (unsigned int i = 1; i < distances.Size(); ++i) {
            if (distances.Get(i - 1) > distances.Get(i)) {
                const float distance = distances.Get(i - 1);
                distances.Set(distances.Get(i), i - 1);
                distances.Set(distance, i);
                Object* object = objects.Get(i - 1);
                objects.Set(objects.Get(i), i - 1);
                objects.Set(object, i);
                swapped = true;
            }
        }
    }
}

}   // namespace

// Makes one tick's move in stages: gather what repels near the planned end, bend the step round
// it, then ask the grid whether the bent step is allowed. The map position and mvectorIncrement
// must be current on entry. True does not promise a move: the walker may have been stopped by a
// cart or have found no place to go.
bool OWPositionInterface::UpdatePositionAntiCollision(OWElementActor* mover, float speed, bool& blockedByCart,
                                                      bool backwards)
{
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    const ZEGeoPoint2D start = mpointMapPosition;
    blockedByCart = false;
    ZEGeoPoint2D planned = start + mvectorIncrement * speed;
    // With a radius of 4 the search square reaches 64 to each side of the planned end.
    const float reach = mfRadius + kSearchMargin;
    const ZEGeoBoundingBox2D search(planned - ZEGeoVector2D(reach, reach),
                                    planned + ZEGeoVector2D(reach, reach));

    OWrepulsiveObjects objects;
    objects.mpMover = mover;
    if (const OWEngine* engine = OWEngine::mpEngine) {
        const bool moverFights = mover != nullptr && IsHuman(mover->GetKind()) &&
                                 static_cast<const OWElementActorHuman*>(mover)->mlistOpponents.Size() > 0;
        for (OWElement* element : engine->marrayElements) {
            // The target element is left out, or it would push away the very walker that is trying
            // to reach it. Elements on another layer or in another motion area cannot be in the
            // way.
            if (element == mover || !element->IsActive() || element == mpTargetElement ||
                element->mSprite.muwLayer != muwLayer || element->mSprite.mpSector != mpSector)
                continue;
            const ZEGeoPoint2D& where = element->mSprite.mpointMapPosition;
            const OWelementKind kind = element->GetKind();
            if (IsActor(kind)) {
                const OWposture posture = element->mSprite.mPosture;
                // An actor exactly at the start gives no offset to steer by. A walker with
                // opponents is not pushed by bodies on the ground, so a fight can go on over them.
                if (static_cast<const OWElementActor*>(element)->mbAntiCollisionOff || where == start ||
                    (IsHuman(kind) && posture == OWposture::Carried) || (moverFights && IsLyingDown(posture)))
                    continue;
                // The product is the distance ahead along the direction of motion: heading (1, 0),
                // an actor 8 ahead repels, while one 3 ahead or anywhere behind does not.
                if (search.IsInside(where) && mvectorIncrement * ZEGeoVector2D(start, where) >= kMinimumAhead)
                    element->GetRepulsiveObjects(objects);
            } else if (IsObject(kind)) {
                // An object without a radius does not repel. Unlike for actors, there is no test
                // that it lies ahead.
                if (static_cast<const OWElementObject*>(element)->GetRadius() != 0.0f &&
                    search.IsInside(where))
                    element->GetRepulsiveObjects(objects);
            }
        }
    }
    // Carts are also kept in a list of their own, because besides bending the step they can stop
    // it altogether through IsBlockedByMobile.
    ZEList<OWElement*> carts;
    bool cartsFound = false;
    if (grid != nullptr) {
        cartsFound =
            grid->GetMobileRepulsiveObjects(carts, objects.mlistPoints, objects.mlistLines, muwLayer, search);
        grid->GetStaticRepulsivePoints(objects.mlistPoints, muwLayer, search, mulMoverKind);
    }

    // The map's own repulsive objects are fetched only when something else already repels.
    const bool repelled = objects.mlistPoints.Size() > 0 || objects.mlistLines.Size() > 0;
    ZEArray<OWPoint*> gridPoints;
    ZEArray<OWLine*> gridLines;
    const auto fetchGrid = [&] {
        if (grid == nullptr)
            return;
        grid->GetLines(search, muwLayer, OWlineType::Repulsive, gridLines);
        grid->GetPoints(search, muwLayer, OWpointType::Repulsive, gridPoints);
    };
    // This and cartInTheWay capture planned by reference, so after DeflectStep they test the bent
    // end. Without a grid the way does not count as free.
    const auto wayToGoalIsFree = [&] {
        return grid != nullptr && grid->IsReachableThick(planned, mpointGoal, muwLayer, GetHalfDiagonal());
    };
    // Not a pure test: when it answers true, mpBlockingMobile names the cart.
    const auto cartInTheWay = [&] { return cartsFound && IsBlockedByMobile(start, planned, carts); };
    // A walker on its straight way with nothing near simply moves. One that is deviating must
    // first see a free way to its goal; if nothing repels but the way is closed, it goes on below
    // with empty lists, and the tick ends up counted as blocked.
    if (!mbDeviating) {
        if (!repelled) {
            SetPositionMap(planned);
            return false;
        }
        fetchGrid();
    } else if (repelled) {
        fetchGrid();
    } else if (wayToGoalIsFree()) {
        if (cartInTheWay()) {
            // The walker stays where it is, still deviating, so the same test is made again on the
            // next call.
            blockedByCart = true;
            return true;
        }
        return LeaveDeviation(planned);
    }

    for (OWPoint* point : gridPoints) {
        auto* repulsive = static_cast<OWRepulsivePoint*>(point);
        // Measured from the start, not from the planned end: with an outer reach of 20 and a core
        // of 5, points up to 25 away are kept.
        if (ZEGeoVector2D(*repulsive, start).Norm() <= repulsive->mfOuterReach + repulsive->mfCore)
            objects.mlistPoints.InsertLast(repulsive);
    }
    for (OWLine* line : gridLines) {
        auto* repulsive = static_cast<OWRepulsiveLine*>(line);
        // Only the distance across the line counts, and it is signed, so a start behind the line
        // gives a negative value and passes.
        if (ZEGeoVector2D(repulsive->p0, start) * repulsive->mNormal <=
            repulsive->mfOuterReach + repulsive->mfCore)
            objects.mlistLines.InsertLast(repulsive);
    }

    // Without a step there is nothing to bend. The walker stays, and the blocked count is left as
    // it was.
    if (planned == start)
        return true;
    // SortRepulsiveObjects writes the distances by index, so both lists must have their full
    // length first.
    objects.mlistPointDistances.Resize(static_cast<int>(objects.mlistPoints.Size()));
    objects.mlistLineDistances.Resize(static_cast<int>(objects.mlistLines.Size()));
    SortRepulsiveObjects(planned, objects.mlistPoints, objects.mlistPointDistances, objects.mlistLines,
                         objects.mlistLineDistances);
    const bool deviated = DeflectStep(planned, speed, objects.mlistPoints, objects.mlistPointDistances,
                                      objects.mlistLines, objects.mlistLineDistances);
    // Nothing bent the step, so a walker that was not deviating takes it as planned. A deviating
    // one may return to its straight way if that is free, and is otherwise tested like a steered
    // one.
    if (!deviated) {
        if (!mbDeviating) {
            SetPositionMap(planned);
            return false;
        }
        if (wayToGoalIsFree()) {
            if (cartInTheWay()) {
                blockedByCart = true;
                return true;
            }
            return LeaveDeviation(planned);
        }
    }

    // The steered step, when the grid lets the footprint go there and on to the goal.
    if (grid != nullptr && grid->IsStraightMovementAutorized(start, planned, muwLayer, mboxMove) &&
        wayToGoalIsFree()) {
        if (cartInTheWay()) {
            blockedByCart = true;
            return true;
        }
        // On new ground this also sets the blocked count to 0, which the test further down relies
        // on. On ground already covered, the bent step is not taken.
        if (UpdateBoxBlocked(planned)) {
            const ZEGeoVector2D step(start, planned);
            if (step.x != 0.0f || step.y != 0.0f) {
                muwWantedDirection = FacingOf(step, backwards);
                SetPositionMap(planned);
                // The old increment still points from the former position; with the flags cleared
                // it is computed anew toward the goal. The argument false keeps the facing that
                // the bent step has just set.
                mulIncrementFlags = OWincrementFlags();
                ComputeIncrementAll(false);
            }
        }
    } else {
        // A refused step costs clearance, so the next tick can try a narrower passage.
        ++muwBlockedCount;
        if (mfRadius > kRadiusFloor)
            mfRadius -= kRadiusStep;
    }

    // The count is 0 here just when UpdateBoxBlocked accepted the step in this tick, since the
    // other ways to this point raise it.
    if (muwBlockedCount == 0) {
        mbDeviating = true;
        return true;
    }
    // Checked before HeadForGoal, so that a walker held up by a cart waits for it and does not
    // push on toward the goal.
    if (cartInTheWay()) {
        blockedByCart = true;
        return true;
    }
    HeadForGoal(speed);
    mbDeviating = true;
    return true;
}

// The way to the goal is clear again: the walker goes straight on and heads for it.
bool OWPositionInterface::LeaveDeviation(const ZEGeoPoint2D& plannedEnd)
{
    mbDeviating = false;
    // The move comes first, because the new increment is computed from the map position to the
    // goal. The flags must be cleared in between, or ComputeIncrementAll would keep the old
    // vector.
    SetPositionMap(plannedEnd);
    mulIncrementFlags = OWincrementFlags();
    ComputeIncrementAll(true);
    // Passed on by UpdatePositionAntiCollision as its own answer: the walker went straight.
    return false;
}

// A blocked walker tries a straight step toward its goal, shorter and shorter, and at last a free place
// that the grid finds near it.
void OWPositionInterface::HeadForGoal(float speed)
{
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    const ZEGeoPoint2D start = mpointMapPosition;
    ZEGeoVector2D step(start, mpointGoal);
    // On its goal the walker has nowhere to head for.
    if (grid == nullptr || (step.x == 0.0f && step.y == 0.0f))
        return;
    step.Normalize();
    step *= speed;
    muwWantedDirection = step.GetSector0to15();
    // A footprint from -5 to 5 is tested as -4 to 4, so a walker that merely touches an obstacle's
    // edge can still get away from it.
    const ZEGeoBoundingBox2D shrunk(mboxMove.GetMin() + ZEGeoVector2D(kFootprintShrink, kFootprintShrink),
                                    mboxMove.GetMax() - ZEGeoVector2D(kFootprintShrink, kFootprintShrink));
    ZEGeoPoint2D end = start + step;
    if (grid->IsPositionAutorized(shrunk + ZEGeoVector2D(end), muwLayer)) {
        MoveMap(step);
        return;
    }
    // The length shrinks in step with the vector, so that the loop ends. At speed 2 the last
    // length tested is about 0.11; the fourteenth shortening gives about 0.09 and ends it.
    for (float length = speed; length > kShortestStep;) {
        if (grid->IsPositionAutorized(shrunk + ZEGeoVector2D(end), muwLayer)) {
            MoveMap(step);
            return;
        }
        length *= kShortening;
        step *= kShortening;
        end = start + step;
    }
    // The grid moves the box to a free place near the last end tried. Its centre becomes the map
    // position, which assumes a footprint centred on that position, as GetHalfDiagonal does. If no
    // place is found, the walker stays.
    ZEGeoBoundingBox2D freed = Grown(mboxMove + ZEGeoVector2D(end), kFreedGrowth);
    if (grid->FindAutorizedPosition(freed, muwLayer))
        SetPositionMap(freed.GetCenter());
}

void OWPositionInterface::SortRepulsiveObjects(const ZEGeoPoint2D& plannedEnd,
                                               ZEList<OWRepulsivePoint*>& points,
                                               ZEList<float>& pointDistances, ZEList<OWRepulsiveLine*>& lines,
                                               ZEList<float>& lineDistances) const
{
    const ZEGeoPoint2D& start = mpointMapPosition;
    // The sideways offset from the line of motion; without a motion there is no side, and every
    // offset is 0.
    ZEGeoVector2D side;
    ZEGeoVector2D motion(start, plannedEnd);
    if (motion.x != 0.0f || motion.y != 0.0f) {
        motion.Normalize();
        side = motion.GetNormal(true);
    }
    for (unsigned int i = 0; i < points.Size();) {
        const OWRepulsivePoint* point = points.Get(i);
        // The offset across the motion less both clearances: 30 to the side with a radius of 4 and
        // a core of 2 gives 24, which an outer reach of 20 drops. The offset is signed, so it is
        // negative on the other side.
        const float distance = ZEGeoVector2D(*point, start) * side - mfRadius - point->mfCore;
        if (distance <= point->mfOuterReach) {
            // The index advances only past a kept object, because a deletion brings the next one
            // to the same place.
            pointDistances.Set(distance, i++);
        } else {
            points.Delete(i);
            pointDistances.Delete(i);
        }
    }
    for (unsigned int i = 0; i < lines.Size();) {
        const OWRepulsiveLine* line = lines.Get(i);
        const float fromStart = ZEGeoVector2D(line->p0, start) * line->mNormal - mfRadius - line->mfCore;
        const float fromEnd = ZEGeoVector2D(line->p0, plannedEnd) * line->mNormal - mfRadius - line->mfCore;
        // The nearer end of the step counts, so a line is kept whether the step approaches it or
        // leaves it. With 12 at the start, 8 at the end, a radius of 4 and a core of 1, the
        // distances are 7 and 3, and 3 is used.
        const float distance = std::min(fromStart, fromEnd);
        if (distance <= line->mfOuterReach) {
            lineDistances.Set(distance, i++);
        } else {
            lines.Delete(i);
            lineDistances.Delete(i);
        }
    }
    SortByDistance(points, pointDistances);
    SortByDistance(lines, lineDistances);
}

// Expects both list pairs sorted for the given step, and empties them. Each object is removed
// after its visit, so none bends the step twice and the loop comes to an end.
bool OWPositionInterface::DeflectStep(ZEGeoPoint2D& plannedEnd, float speed,
                                      ZEList<OWRepulsivePoint*>& points, ZEList<float>& pointDistances,
                                      ZEList<OWRepulsiveLine*>& lines, ZEList<float>& lineDistances) const
{
    const ZEGeoPoint2D& start = mpointMapPosition;
    ZEGeoVector2D step(start, plannedEnd);
    bool deviated = false;
    // A bend changes both step and plannedEnd, so the next object works on the step as already
    // bent and not on the first plan.
    const auto visit = [&](const auto* object) {
        float distance = 0.0f;
        ZEGeoVector2D bent;
        if (object->IsDeviating(plannedEnd, distance) &&
            object->ComputeDeviation(bent, step, start, plannedEnd, speed, distance, mfRadius)) {
            step = bent;
            plannedEnd = start + step;
            deviated = true;
        }
    };
    while (points.Size() > 0 || lines.Size() > 0) {
        // This condition and the one of the loop below are opposites while both lists hold
        // something, so one of the two loops always makes progress.
        while (points.Size() > 0 && (lines.Size() == 0 || lineDistances.Get(0) >= pointDistances.Get(0))) {
            visit(points.Get(0));
            points.DeleteFirst();
            pointDistances.DeleteFirst();
            // A bent step has another line of motion and another end, so the remaining distances
            // are stale. Sorting again may also drop objects that the new step no longer comes
            // near.
            SortRepulsiveObjects(plannedEnd, points, pointDistances, lines, lineDistances);
        }
        while (lines.Size() > 0 && (points.Size() == 0 || pointDistances.Get(0) > lineDistances.Get(0))) {
            visit(lines.Get(0));
            lines.DeleteFirst();
            lineDistances.DeleteFirst();
            SortRepulsiveObjects(plannedEnd, points, pointDistances, lines, lineDistances);
        }
    }
    return deviated;
}

bool OWPositionInterface::IsBlockedByMobile(const ZEGeoPoint2D& from, const ZEGeoPoint2D& to,
                                            const ZEList<OWElement*>& carts)
{
    if (carts.Size() == 0)
        return false;
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    // Without a grid the sweep does not count as free, and the walker is held.
    const bool sweepIsFree =
        grid != nullptr && grid->IsReachableThickMobile(from, to, muwLayer, GetHalfDiagonal());
    const ZEGeoBoundingBox2D placed = mboxMove + ZEGeoVector2D(to);
    for (OWElement* cart : carts) {
        const OWSector* footprint = IsMobile(cart->GetKind())
                                        ? static_cast<const OWElementMobile*>(cart)->mpFootprint.get()
                                        : nullptr;
        // When the sweep itself is not free, the first cart of the list is named without looking
        // at its footprint. Otherwise a cart blocks only if its footprint meets the walker's,
        // placed at the end of the step.
        if (!sweepIsFree || (footprint != nullptr && footprint->IsIntersecting(placed))) {
            mpBlockingMobile = cart;
            return true;
        }
    }
    return false;
}

// One box encloses the ground covered so far, so a walker that circles inside it makes no progress
// even on spots it has not touched. With a box from 9.51 to 10.49 in both coordinates, a step to
// (10.3, 10) is blocked, while (11, 10) is new and widens the box to 11.49 in x.
bool OWPositionInterface::UpdateBoxBlocked(const ZEGeoPoint2D& point)
{
    if (!mboxBlocked.IsInside(point)) {
        mboxBlocked.Expand(point - ZEGeoVector2D(kCoveredHalfSide, kCoveredHalfSide));
        mboxBlocked.Expand(point + ZEGeoVector2D(kCoveredHalfSide, kCoveredHalfSide));
        muwBlockedCount = 0;
        // New ground restores the full clearance at once, however far it had shrunk.
        mfRadius = mfDefaultRadius;
        return true;
    }
    ++muwBlockedCount;
    if (mfRadius > kRadiusFloor)
        mfRadius -= kRadiusStep;
    return false;
}

// Needed when a new motion order begins: otherwise ground covered under the former order would
// count as no progress, and a walker sent back the way it came would soon give up.
void OWPositionInterface::ResetBoxBlocked()
{
    mboxBlocked.Reset();
    muwBlockedCount = 0;
    mfRadius = mfDefaultRadius;
}

// Puts back the six values that GetAnticollisionData reads, for instance to undo a trial move. The
// position and increment flags and the placed footprint are not touched, so they must already suit
// the values given.
void OWPositionInterface::SetAnticollisionData(const ZEGeoPoint2D& position, const ZEGeoVector2D& increment,
                                               bool deviating, const ZEGeoBoundingBox2D& covered,
                                               uint16_t blockedCount, float radius)
{
    mpointMapPosition = position;
    mvectorIncrement = increment;
    mbDeviating = deviating;
    mboxBlocked = covered;
    muwBlockedCount = blockedCount;
    mfRadius = radius;
}

// Takes the values as they stand, without bringing a stale position or increment up to date.
void OWPositionInterface::GetAnticollisionData(ZEGeoPoint2D& position, ZEGeoVector2D& increment,
                                               bool& deviating, ZEGeoBoundingBox2D& covered,
                                               uint16_t& blockedCount, float& radius) const
{
    position = mpointMapPosition;
    increment = mvectorIncrement;
    deviating = mbDeviating;
    covered = mboxBlocked;
    blockedCount = muwBlockedCount;
    radius = mfRadius;
}

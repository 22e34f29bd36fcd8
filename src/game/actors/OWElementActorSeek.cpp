// The seek: an element that waits aside while a route of its own walks the actor to its goal, through
// whatever gates lie between, and starts the sequence it keeps once it has arrived.
#include "game/actors/OWElementActor.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSector.h"
#include "game/map/OWSeekPoint.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <algorithm>

namespace {

// A seeker hurries after a target within this reach.
constexpr float kHurryReach = 100.0f;
constexpr float kHurryWalking = 1.5f;
constexpr float kHurryRunning = 2.0f;
// A seek that keeps a shield between the target and a danger stands this far from the target.
constexpr float kShieldDistance = 30.0f;

bool IsBuilding(const OWSector* sector)
{
    return sector && sector->HasKind(OWsectorType::Building);
}

bool IsDoorZone(const ZEGeoPoint2D& point, uint16_t layer)
{
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    if (!grid)
        return false;
    ZEList<OWSector*> zones;
    grid->GetSectors(point, layer, OWsectorType::Door, zones);
    for (const OWSector* zone : zones) {
        if (zone->Contains(point))
            return true;
    }
    return false;
}

OWSequenceElementMovement* AsSeek(OWSequenceElement* element)
{
    return element && element->mCommand == OWcommand::Seek &&
                   element->mubKind == OWsequenceElementKind::Movement
               ? static_cast<OWSequenceElementMovement*>(element)
               : nullptr;
}

}   // namespace

// Works out afresh where the seek leads: to a fixed point if it has no target element, otherwise
// to the target's present place. False means there is no goal to walk to, and goal has then not
// been written.
bool OWElementActor::ComputeSeekGoal(const OWSequenceElementMovement* seek, OWposition& goal,
                                     bool& snapped) const
{
    const OWElement* target = seek->mpTargetElement;
    if (!target) {
        goal.SetPoint(seek->mTargetPoint);
        goal.mpSector = seek->mpSector;
        goal.muwLayer = seek->muwLayer;
    } else {
        if (!target->mSprite.mpSector)
            return false;
        if (!target->IsActive() && !IsBuilding(target->mSprite.mpSector))
            return false;
        goal.mpSector = target->mSprite.mpSector;
        goal.muwLayer = target->mSprite.muwLayer;
        ZEGeoPoint2D point = seek->mulFlags.Has(OWmovementFlag::SeekPoint)
                                 ? target->mSprite.GetCurrentPointMap()
                                 : target->mSprite.mpointMapPosition;
        // The danger point is read through the player character's class, so the masked kind is
        // compared before the cast below. The goal moves from the target towards the danger:
        // target (100, 100) and danger (100, 200) give the unit vector (0, 1) and the goal (100,
        // 130).
        if (seek->mulFlags.Has(OWmovementFlag::SeekShield) &&
            (static_cast<uint32_t>(GetKind()) & OWelementKindBits::kNPCMask) ==
                static_cast<uint32_t>(OWelementKind::PC)) {
            const ZEGeoVector3D& danger = static_cast<const OWElementActorPC*>(this)->mDangerPoint;
            ZEGeoVector2D toDanger = ZEGeoPoint2D(danger.x, danger.y) - point;
            toDanger.Normalize();
            point = point + toDanger * kShieldDistance;
        }
        goal.SetPoint(point);
    }
    // Tells StartSeekRoute whether it may snap the point; goals in a door zone or a building are
    // used exactly as computed.
    snapped = !IsDoorZone(goal.GetPoint(), goal.muwLayer) && !IsBuilding(goal.mpSector);
    return true;
}

// Arrival is judged against the goal as it is now, not against the one the route was planned for,
// so a target that has moved away does not count as reached.
bool OWElementActor::HasSeekArrived(const OWSequenceElementMovement* seek) const
{
    OWposition goal;
    bool snapped = false;
    if (!ComputeSeekGoal(seek, goal, snapped))
        return false;
    if (goal.mpSector && mSprite.mpSector != goal.mpSector)
        return false;
    if (IsBuilding(goal.mpSector))
        return true;
    const ZEGeoVector2D away = goal.GetPoint() - mSprite.mpointMapPosition;
    // The tolerance is the floor: a seek with distance 0 still arrives once it is within
    // kSeekArrivalTolerance.
    return away.Norm() <= std::max(seek->mfDistance, kSeekArrivalTolerance);
}

// Turns the seek into a waiting order plus a route launched as a sequence of its own. A seek that
// is already at its goal gets neither and ends at once, which counts as success.
bool OWElementActor::TranslateSeek(OWSequenceElementMovement* seek)
{
    // An older seek still waiting is stopped before the new one plans anything, because
    // mpSeekRoute, mSeekGoal and muwSeekAge serve one seek at a time.
    if (OWSequenceElementMovement* older = AsSeek(mpWaitingElement); older && older != seek)
        older->SetState(OWsequenceState::Stopped, OWstateFlag::FromNextStep);
    OWposition goal;
    bool snapped = false;
    if (!ComputeSeekGoal(seek, goal, snapped)) {
        seek->SetState(OWsequenceState::Refused, OWstateFlag::FromNextStep);
        return false;
    }
    if (HasSeekArrived(seek)) {
        EndSeek(seek);
        return true;
    }
    auto* wait = new OWOrder;
    wait->mAnimation = OWanimation::WaitForPath;
    wait->mbFlag2 = false;
    seek->InsertOrderAsLast(wait);
    return StartSeekRoute(seek);
}

// Plans and launches a route from where the actor stands; also called to replace a route whose
// goal has moved. On failure the seek is refused and no new route is stored.
bool OWElementActor::StartSeekRoute(OWSequenceElementMovement* seek)
{
    OWposition goal;
    bool snapped = false;
    if (!ComputeSeekGoal(seek, goal, snapped)) {
        seek->SetState(OWsequenceState::Refused, OWstateFlag::FromNextStep);
        return false;
    }
    const ZEGeoPoint2D point = snapped ? Snap(goal.GetPoint()) : goal.GetPoint();
    auto route = std::make_unique<OWSequence>();
    uint16_t step = 1;
    const uint32_t flags = seek->mulFlags.GetBits() | static_cast<uint32_t>(OWmovementFlag::Seek);
    if (!route->AppendMoveToSequence(step, this, seek->mAnimation, mSprite.mpointMapPosition,
                                     mSprite.mpSector, mSprite.muwLayer, point, goal.mpSector, goal.muwLayer,
                                     seek->mpTargetElement, seek->mfDistance, flags,
                                     seek->GetSpeedFactor())) {
        seek->SetState(OWsequenceState::Refused, OWstateFlag::FromNextStep);
        return false;
    }
    // The old route is forgotten before the new one starts: its first element takes the old one's place.
    OWSequence* raw = route.release();
    // OnSeekRouteCard compares sequences with this pointer, so it must be set before the launch;
    // cards of the old route then no longer match and cannot stop the seek.
    mpSeekRoute = raw;
    // The goal before snapping is kept, since later checks compare it with fresh unsnapped goals;
    // the snapped point would add the snap itself to the measured drift.
    mSeekGoal = goal.GetPoint();
    muwSeekAge = 0;
    OWSequenceManager::mpInstance->LaunchSequence("", 0, raw);
    return true;
}

void OWElementActor::EndSeek(OWSequenceElementMovement* seek)
{
    // The sequence is taken out before the state changes, so the seek need not be touched again
    // after SetState.
    std::unique_ptr<OWSequence> next = std::move(seek->mpPostSeekSequence);
    seek->SetState(OWsequenceState::Done, OWstateFlag::FromNextStep);
    if (next)
        OWSequenceManager::mpInstance->LaunchSequence("", 0, next.release());
}

void OWElementActor::OnSeekRouteCard(OWSequenceElement* element)
{
    OWSequenceElementMovement* seek = AsSeek(mpWaitingElement);
    if (!seek || !mpSeekRoute || element->mpSequence != mpSeekRoute)
        return;
    switch (element->mState) {
    case OWsequenceState::Refused:
    case OWsequenceState::Stopped: seek->SetState(element->mState, OWstateFlag::FromNextStep); return;
    case OWsequenceState::Done: break;
    default: return;
    }
    const ZEListAutoDelete<OWSequenceElement*>& elements = mpSeekRoute->mlistElements;
    if (elements.Size() == 0 || elements[elements.Size() - 1] != element)
        return;
    OWposition goal;
    bool snapped = false;
    const bool known = ComputeSeekGoal(seek, goal, snapped);
    // The route has done its work if the goal lies in the actor's sector and has shifted no more
    // than the tolerance since planning. If the goal can no longer be computed, every test below
    // fails and StartSeekRoute refuses the seek.
    const bool near = known && mSprite.mpSector == goal.mpSector &&
                      (goal.GetPoint() - mSeekGoal).Norm() <= kSeekGoalTolerance;
    if (HasSeekArrived(seek) || (known && IsDoorZone(goal.GetPoint(), goal.muwLayer)) || near)
        EndSeek(seek);
    else
        StartSeekRoute(seek);
}

OWorderResult OWElementActor::PerformSeek(OWOrder* order, OWOrder* next, OWanimation animation,
                                          OWmotionMethod method, float speed)
{
    OWSequenceElementMovement* seek = AsSeek(mpWaitingElement);
    if (seek) {
        if (seek->mpTargetElement) {
            OWposition goal;
            bool snapped = false;
            // Changing the seek's state can replace the current element, so it is remembered here
            // and stopped below only if it is still current.
            OWSequenceElement* current = mpCurrentElement;
            if (!ComputeSeekGoal(seek, goal, snapped)) {
                seek->SetState(OWsequenceState::Refused, OWstateFlag::FromNextStep);
                if (current && mpCurrentElement == current)
                    current->SetState(OWsequenceState::Stopped, OWstateFlag::FromNextStep);
                return OWorderResult::Running;
            }
            if (HasSeekArrived(seek)) {
                // The seek lets go of its route first, or stopping the route would stop the seek.
                EndSeek(seek);
                if (current && mpCurrentElement == current)
                    current->SetState(OWsequenceState::Stopped, OWstateFlag::FromNextStep);
                return OWorderResult::Running;
            }
        }
        // Stops at 65535 instead of wrapping to 0, which would make an old route look new and hold
        // back replanning.
        if (muwSeekAge < UINT16_MAX)
            ++muwSeekAge;
        OWposition goal;
        bool snapped = false;
        // A new route needs an age of at least kSeekRouteAge, an interruptible seek and a goal
        // that drifted beyond kSeekGoalDrift, so a restless target does not cause a replan on
        // every step.
        if (muwSeekAge >= kSeekRouteAge && seek->mPriority != OWpriority::Uninterruptible &&
            ComputeSeekGoal(seek, goal, snapped) && (goal.GetPoint() - mSeekGoal).Norm() > kSeekGoalDrift) {
            StartSeekRoute(seek);
            return OWorderResult::Running;
        }
        float factor = 1.0f;
        const OWElement* target = seek->mpTargetElement;
        if (seek->mulFlags.Has(OWmovementFlag::SeekToAttack) && target && IsHuman(target->GetKind()) &&
            (target->mSprite.mpointMapPosition - mSprite.mpointMapPosition).Norm() <= kHurryReach) {
            const OWactionState state = static_cast<const OWElementActor*>(target)->mActionState;
            if (state == OWactionState::Walking || state == OWactionState::SwordWalking)
                factor = kHurryWalking;
            else if (state == OWactionState::Running || state == OWactionState::SwordRunning)
                factor = kHurryRunning;
        }
        // While a seek waits, the speed passed in is replaced: an attacked human walking 80 away
        // gives 1.5, the same one 120 away gives 1.
        seek->mfSpeedFactor = factor;
        speed = factor;
    }
    mSprite.Turn();
    return mSprite.PerformMotion(order, next, animation, method, speed, OWframeProgression::PROGRESSION_LOOP,
                                 false);
}

// Picks the farthest point of the actor's own sector within the limit, or null. With a limit of
// 200 and distances 50, 180 and 250 it returns the one at 180; of equal distances the first stays.
OWSeekPoint* OWElementActor::GetFarestSeekPoint(const ZEGeoPoint2D& point, float maximumDistance) const
{
    OWSeekPoint* farthest = nullptr;
    float farthestDistance = -1.0f;
    for (OWSeekPoint* seekPoint : OWArtificialIntelligence::marraySeekPoints) {
        if (!seekPoint || seekPoint->mPosition.mpSector != mSprite.mpSector)
            continue;
        const float distance = (seekPoint->mPosition.GetPoint() - point).Norm();
        if (distance <= maximumDistance && distance > farthestDistance) {
            farthest = seekPoint;
            farthestDistance = distance;
        }
    }
    return farthest;
}

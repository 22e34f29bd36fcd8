// Going somewhere: the pace of a walk, straight ways and path requests, the transitions at both ends of
// a path, the seek that walks a route of its own, and the lines crossed on the way.
#include "game/actors/OWElementActor.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWPCOrderHelpers.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWLine.h"
#include "game/map/OWLineKinds.h"
#include "game/map/OWPatch.h"
#include "game/map/OWSector.h"
#include "game/map/OWSectorKinds.h"
#include "game/map/OWSectorLift.h"
#include "game/map/OWSectorScript.h"
#include "game/navigation/OWPathFinder.h"
#include "game/navigation/OWpathRequest.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"
#include "zelibng/geometry/ZEGeoSegment2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <algorithm>
#include <initializer_list>

namespace {

using A = OWanimation;

// A jump from a line starts this far ahead of the line.
constexpr float kLineApproach = 15.0f;

bool IsOneOf(OWanimation animation, std::initializer_list<OWanimation> animations)
{
    return std::find(animations.begin(), animations.end(), animation) != animations.end();
}

using OWPCOrders::IsPCElement;
using OWPCOrders::IsSoldierElement;

const OWSectorLift* LiftOf(const OWSector* sector)
{
    // The result is null for a missing sector as well as for one that is not a lift, so callers
    // need just one test.
    return sector && sector->HasKind(OWsectorType::Lift) ? static_cast<const OWSectorLift*>(sector) : nullptr;
}

bool IsRestricted(const OWSector* sector)
{
    return sector && sector->IsMotionArea() && static_cast<const OWSectorMotionArea*>(sector)->mbRestricted;
}

bool IsBuilding(const OWSector* sector)
{
    return sector && sector->HasKind(OWsectorType::Building);
}

bool IsClimbing(OWposture posture)
{
    // In these postures TranslateMove goes straight to the goal, without the pathfinder and with
    // anti-collision off.
    return posture == OWposture::OnLadder || posture == OWposture::OnWall;
}

// The point of the line nearest to the point.
ZEGeoPoint2D Nearest(const OWLine& line, const ZEGeoPoint2D& point)
{
    // The point is projected onto the line and held between its ends. For a line from (0,0) to
    // (10,0), the point (4,3) gives t = 40/100 = 0.4 and so (4,0), while (15,3) gives 1.5, held to
    // 1, and so (10,0). The value named length is the squared length.
    const ZEGeoVector2D along = line.p1 - line.p0;
    const float length = along * along;
    // A line whose ends coincide keeps t at 0 and yields p0, which avoids a division by zero.
    float t = 0.0f;
    if (length > 0.0f)
        t = std::clamp(((point - line.p0) * along) / length, 0.0f, 1.0f);
    return line.p0 + along * t;
}

bool MovesAlong(const OWOrder& order)
{
    // PostProcessPath uses this flag to tell the orders of the path from the transition orders
    // that stand before them.
    return order.mbFlag2;
}

}   // namespace

// The animation asked for is first reduced to a bare pace, which is then fitted to the lift, the
// load, the weapon, the posture and the sector. The order of the tests matters, because the first
// match decides.
OWanimation OWElementActor::DetermineMovementAnimation(const OWSequenceElement* element) const
{
    OWanimation pace = A::Walk;
    OWanimation given = A::Walk;
    if (element->mubKind == OWsequenceElementKind::Movement)
        given = static_cast<const OWSequenceElementMovement*>(element)->mAnimation;
    // Every fast variant becomes plain Run, so an element that already carries WallUpFast is
    // simply running once it is off the wall. A creep that was postponed and is now recorded as
    // upright becomes a walk.
    if (IsOneOf(given, {A::RunStairs, A::LadderUpFast, A::LadderDownFast, A::WallUpFast, A::WallDownFast,
                        A::RunWithSword, A::Run}))
        pace = A::Run;
    else if (given == A::RiderCharge)
        pace = A::RiderCharge;
    else if (given == A::Creep)
        pace = element->mState == OWsequenceState::Postponed && element->mPosture == OWposture::Upright
                   ? A::Walk
                   : A::Creep;

    const OWSectorLift* lift = LiftOf(mSprite.mpSector);
    if (lift && element->mCommand != OWcommand::PassDoor &&
        (lift->mLiftKind == OWliftKind::Ladder || lift->mLiftKind == OWliftKind::Wall)) {
        const OWanimation asked = GetClimbingPace(pace);
        // An element that is not a movement has no target, so the actor's own position stands in
        // for it.
        const ZEGeoPoint2D goal = element->mubKind == OWsequenceElementKind::Movement
                                      ? static_cast<const OWSequenceElementMovement*>(element)->mTargetPoint
                                      : mSprite.mpointMapPosition;
        // A smaller y on the map lies higher: from y = 200 to a goal at 150 the actor climbs up.
        // Equal heights count as downwards.
        return goal.y < mSprite.mpointMapPosition.y ? lift->GetActionUpwards(asked)
                                                    : lift->GetActionDownwards(asked);
    }
    // A load overrides the pace, so even a run becomes a walk with the body or the climber.
    if (element->mPosture == OWposture::CarryingBody)
        return A::WalkWithBody;
    if (element->mPosture == OWposture::CarryingClimber)
        return A::WalkWithClimber;
    // With the sword out, every pace but Run becomes WalkWithSword. The shield has a variant for
    // walking alone, and other paces go on to the tests below.
    switch (element->mActionState) {
    case OWactionState::SwordIdle:
    case OWactionState::SwordWalking:
    case OWactionState::SwordRunning:
    case OWactionState::Parrying:
    case OWactionState::ParryingAlternate: return pace == A::Run ? A::RunWithSword : A::WalkWithSword;
    case OWactionState::ShieldHeld:
    case OWactionState::ShieldBlocking:
    case OWactionState::ShieldWalking:
        if (pace == A::Walk)
            return A::WalkWithShield;
        break;
    default: break;
    }
    // A player character creeps in a restricted area whatever the pace. Crouching turns just a
    // walk into a creep, so a crouched actor told to run still gets Run.
    if ((IsPCElement(this) && IsRestricted(mSprite.mpSector)) ||
        (element->mPosture == OWposture::Crouched && pace == A::Walk))
        return A::Creep;
    // Walking alone has a variant for stairs here; a run on stairs stays Run.
    if (lift && lift->mLiftKind == OWliftKind::Stairs && pace == A::Walk &&
        element->mCommand != OWcommand::PassDoor)
        return A::WalkStairs;
    return pace;
}

OWanimation OWElementActor::GetClimbingPace(OWanimation pace) const
{
    // The test also makes the cast below valid. Just the walking pace of a soldier can change, and
    // then only in the attentive posture.
    if (pace != A::Walk || !IsSoldierElement(this))
        return pace;
    const auto* soldier = static_cast<const OWElementActorSoldier*>(this);
    return soldier->GetMalignity().mbAttentivePosture ? A::StanceWalk : pace;
}

bool OWElementActor::TranslateMove(OWSequenceElementMovement* element)
{
    // Inside a building there is no walk: the actor is put at the target at once. The order that
    // follows matters because Instruct ends an element whose order list is empty.
    if (IsBuilding(mSprite.mpSector)) {
        mSprite.SetPositionMap(element->mTargetPoint);
        mSprite.ComputePositionAll();
        element->mCommand = OWcommand::MoveAlongPath;
        AppendOrder(element, A::None);
        return true;
    }

    const OWmovementFlags flags = element->mulFlags;
    ZEGeoPoint2D goal = element->mTargetPoint;
    // The goal lies on the actor's own side of the line, kLineApproach from its nearest point.
    // With that point at (100,50) and the actor at (100,90), back becomes (0,1) and the goal
    // (100,65).
    if (flags.Has(OWmovementFlag::ToLine) && element->mpLine) {
        const ZEGeoPoint2D onLine = Nearest(*element->mpLine, mSprite.mpointMapPosition);
        ZEGeoVector2D back = mSprite.mpointMapPosition - onLine;
        back.Normalize();
        goal = onLine + back * kLineApproach;
    }
    // Goals computed from a line, and goals on the map with a distance to keep, are snapped. The
    // rest are used exactly as given.
    if ((flags.Has(OWmovementFlag::ToLine) && element->mpLine) ||
        (element->mfDistance > 0.0f && !flags.Has(OWmovementFlag::OffMap)))
        goal = Snap(goal);

    const OWanimation animation = DetermineMovementAnimation(element);
    // The result is stored in the element because PostProcessPath takes its pace from there.
    element->mAnimation = animation;
    const bool climbing = IsClimbing(mSprite.mPosture);
    // Anti-collision stays off for the whole movement and comes back when SendCondolationCard
    // takes the element out of the slot.
    if (flags.Has(OWmovementFlag::OffMap) || climbing)
        mSprite.mbAntiCollision = false;

    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    // The flags and climbing settle the matter without the grid. Otherwise the way must be clear
    // for the actor's move box on its layer, and without a grid the pathfinder is asked.
    const bool straight = flags.Has(OWmovementFlag::Straight) || flags.Has(OWmovementFlag::OffMap) ||
                          climbing ||
                          (grid && grid->IsStraightMovementAutorized(mSprite.mpointMapPosition, goal,
                                                                     mSprite.muwLayer, mSprite.GetMoveBox()));
    if (straight) {
        auto* order = new OWOrder;
        order->mAnimation = animation;
        order->mPoint = goal;
        order->mfParameter = element->mfDistance;
        order->mbFlag1 = flags.Has(OWmovementFlag::Backward);
        // A seek towards a point does not tie the order to the target element. Both flags must be
        // set for this, and the path request below follows the same rule.
        if (!(flags.Has(OWmovementFlag::Seek) && flags.Has(OWmovementFlag::SeekPoint)))
            order->mpElement = element->mpTargetElement;
        element->InsertOrderAsLast(order);
        // The command must change before the next call, since PostProcessPath leaves an element
        // that is still a Move untouched.
        element->mCommand = OWcommand::MoveAlongPath;
        PostProcessPath(element);
        return true;
    }

    if (!OWEngine::mpEngine || !OWEngine::mpEngine->mpPathFinder) {
        // Outside a level nothing finds a way.
        element->SetState(OWsequenceState::Refused, OWstateFlag::FromNextStep);
        // False goes with a refused element, here and below.
        return false;
    }
    auto* request = new OWpathRequest;
    request->muwLayer = mSprite.muwLayer;
    // Serial 0 is sent when the actor stands in no sector.
    request->muwSector = mSprite.mpSector ? mSprite.mpSector->GetSerial() : 0;
    request->mStart = mSprite.mpointMapPosition;
    request->mGoal = goal;
    request->mpElement = element;
    request->mpActor = this;
    if (!(flags.Has(OWmovementFlag::Seek) && flags.Has(OWmovementFlag::SeekPoint)))
        request->mpTarget = element->mpTargetElement;
    request->muwSizeClass = mSprite.GetPathFinderIndex(element->mPosture);
    request->mAnimation = animation;
    request->mubOrderFlag = flags.Has(OWmovementFlag::Backward) ? 1 : 0;
    request->mfDistance = element->mfDistance;
    request->mubPriority = IsPCElement(this) ? OWpathRequest::kPriorityPC : OWpathRequest::kPriorityOther;

    OWPathFinder& pathFinder = *OWEngine::mpEngine->mpPathFinder;
    // Failure shows only in an unchanged number of requests, so the count is taken before the
    // call. After a failure the request must not be used again.
    const size_t before = pathFinder.GetRequestCount();
    pathFinder.AddPathRequest(request);
    if (pathFinder.GetRequestCount() == before) {
        // The pathfinder could not take the walker out of its obstacle and has deleted the request.
        if (element->mState == OWsequenceState::New || element->mState == OWsequenceState::Postponed ||
            element->mState == OWsequenceState::Running)
            element->SetState(OWsequenceState::Refused, OWstateFlag::FromNextStep);
        return false;
    }
    // The new command makes later changes of pace go to the pathfinder. The order keeps the list
    // from being empty, which Instruct would take as done.
    element->mCommand = OWcommand::WaitForPath;
    auto* wait = new OWOrder;
    wait->mAnimation = A::WaitForPath;
    element->InsertOrderAsLast(wait);
    return true;
}

bool OWElementActor::PostProcessPath(OWSequenceElement* element)
{
    // Elements without a path are left alone, so the changes of pace can call this for whatever
    // they find in the two slots.
    if (element->mubKind != OWsequenceElementKind::Movement ||
        (element->mCommand != OWcommand::PassDoor && element->mCommand != OWcommand::MoveAlongPath))
        return false;
    auto* move = static_cast<OWSequenceElementMovement*>(element);
    const OWanimation pace = move->mAnimation;

    bool first = true;
    // Transitions from an earlier pass are turned back into plain orders of the present pace, so a
    // walk whose pace has changed does not keep its old start and stop.
    for (OWOrder* order : move->mlistOrders) {
        if (IsOneOf(order->mAnimation, {A::StartWalk, A::StopWalk, A::WalkToRun, A::RunToWalk, A::StopRun,
                                        A::StartCreep, A::StopCreep, A::StartRun, A::WalkToCreep,
                                        A::CreepToWalk, A::RunToCreep, A::CreepToRun, A::Charge})) {
            order->mAnimation = pace;
            // NewID concerns the head of the list alone, since first is cleared after one order
            // whether or not that order matched.
            if (first && MovesAlong(*order))
                order->NewID();
        }
        first = false;
    }
    // Only these three paces, going forwards, get transitions at their ends. Sword, shield, stairs
    // and climbing animations are just cleaned up.
    if (!IsOneOf(pace, {A::Walk, A::Run, A::Creep}) || move->mulFlags.Has(OWmovementFlag::Backward)) {
        move->CleanUp();
        return true;
    }

    // Where the walk starts from: the live state, or rest in the recorded posture while transitions of
    // the element are still ahead.
    bool transitionsAhead = false;
    // An order that does not move, found before the first one that does, is a transition still to
    // be played. The live posture and state would then be out of date by the time the path begins.
    for (const OWOrder* order : move->mlistOrders) {
        if (MovesAlong(*order))
            break;
        transitionsAhead = true;
    }
    const bool crouched = (transitionsAhead ? move->mPosture : mSprite.mPosture) == OWposture::Crouched;
    const OWactionState state = transitionsAhead ? OWactionState::Idle : mActionState;
    const bool walking = state == OWactionState::Walking;
    const bool running = state == OWactionState::Running;

    OWanimation start = A::Empty;
    OWanimation end = A::Empty;
    switch (pace) {
    case A::Walk:
        // A running actor told to walk starts with RunToWalk and a resting one with StartWalk,
        // while one already walking needs no start. A crouched actor has to rise first, whatever
        // its state.
        start = crouched ? A::CreepToWalk : running ? A::RunToWalk : walking ? A::Empty : A::StartWalk;
        end = A::StopWalk;
        break;
    case A::Run:
        start = crouched ? A::CreepToRun : running ? A::Empty : walking ? A::WalkToRun : A::StartRun;
        end = IsSoldierElement(this) && move->mulFlags.Has(OWmovementFlag::Charge) ? A::Charge : A::StopRun;
        break;
    default:   // creeping
        // Creeping on from a crouched walk needs no start. An upright actor at rest uses
        // WalkToCreep, as a walking one does.
        start = crouched ? (walking ? A::Empty : A::StartCreep) : running ? A::RunToCreep : A::WalkToCreep;
        end = A::StopCreep;
        break;
    }
    const ZEGeoPoint2D from = mSprite.mpointMapPosition;
    // An actor that lacks the animation gets length 0, and the tests below then leave the
    // transition out.
    const auto length = [this](OWanimation transition) {
        return HasAnimation(transition) ? static_cast<float>(mSprite.GetDistanceForAnimation(transition))
                                        : 0.0f;
    };
    if (start != A::Empty && length(start) > 0.0f)
        move->InsertTransitionStart(start, pace, length(start), from);
    // The stop is left out when another movement or a jump follows, so the actor does not halt
    // between the two. A seek gets none either.
    if (!move->mulFlags.Has(OWmovementFlag::NoEndTransition) && !move->mulFlags.Has(OWmovementFlag::Seek) &&
        !move->IsNextMovementOrJump() && length(end) > 0.0f)
        move->InsertTransitionEnd(end, pace, length(end), from);
    move->CleanUp();
    return true;
}

// The current walk is sent back to be planned afresh from where the actor now stands. A walk that
// is under way and one still waiting for its path are treated alike.
void OWElementActor::InvalidateMovements()
{
    OWSequenceElement* current = mpCurrentElement;
    if (!current || current->mubKind != OWsequenceElementKind::Movement)
        return;
    auto* move = static_cast<OWSequenceElementMovement*>(current);
    if (move->mCommand != OWcommand::MoveAlongPath && move->mCommand != OWcommand::WaitForPath)
        return;
    // Ways flagged straight or off the map were not found by the pathfinder, so they stay as they
    // are.
    if (move->mulFlags.Has(OWmovementFlag::Straight) || move->mulFlags.Has(OWmovementFlag::OffMap))
        return;
    // This is the raw value, not the weighed one: 0 and everything above Normal are left alone.
    const auto priority = static_cast<uint32_t>(move->mPriority);
    if (priority < 1 || priority > static_cast<uint32_t>(OWpriority::Normal))
        return;
    // The old orders go and the command becomes Move again, because TranslateMove has replaced it
    // and the walk must be translated anew.
    move->SetState(OWsequenceState::Postponed, OWstateFlag::FromNextStep);
    move->DeleteAllOrders();
    move->mCommand = OWcommand::Move;
    // The slot is emptied before the element is registered. Otherwise Instruct would find the
    // element as its own predecessor and weigh it against itself.
    mpCurrentElement = nullptr;
    mSprite.mbAntiCollision = true;
    OWSequenceManager::mpInstance->RegisterSequenceElementToGo(move);
}

void OWElementActor::ChangeLayerAndSector(uint16_t layer, OWSector* sector)
{
    // Only the two fields change. The position is not recomputed and no script zone is entered or
    // left here.
    mSprite.muwLayer = layer;
    mSprite.mpSector = sector;
}

// The lines the last step crossed: elevation first, then material, then the zones of scripts and patches.
void OWElementActor::CheckForLineCrossing()
{
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    // A carried human does not trigger lines or zones.
    if (!grid || (IsHuman(GetKind()) && IsCarried()))
        return;
    // The segment is fixed before the elevation pass, so recomputing the position there does not
    // change which lines count as crossed.
    const ZEGeoSegment2D step(mSprite.mpointMapPositionPrevious, mSprite.mpointMapPosition);
    ZEList<OWLine*> lines;
    grid->GetLines(step, mSprite.muwLayer, OWlineType::MaterialA, lines);

    for (OWLine* line : lines) {
        if (!line->HasKind(OWlineType::Elevation) || !line->IsCrossed(step))
            continue;
        CrossElevationLine(static_cast<OWElevationLine*>(line));
        mSprite.ComputePositionAll();
        mSprite.ComputeIncrementAll(false);
    }
    // The position is read after the elevation pass, so materials and zones are judged by where
    // the actor finally stands.
    const ZEGeoPoint2D position = mSprite.mpointMapPosition;
    for (OWLine* line : lines) {
        if (!line->HasKind(OWlineType::MaterialB) || !line->mpSector)
            continue;
        // Outside the sector, or when it is not a material sector, the material comes from the
        // obstacle instead. If several such lines are found, the last one decides.
        if (line->mpSector->Contains(position) && line->mpSector->HasKind(OWsectorType::Material))
            mSprite.mMaterial = static_cast<const OWSectorMaterial*>(line->mpSector)->mMaterial;
        else
            mSprite.SetObstacleAndMaterial(mSprite.mpObstacle);
    }
    for (OWLine* line : lines) {
        if (line->HasKind(OWlineType::Script)) {
            auto* scriptLine = static_cast<OWLineScript*>(line);
            OWSectorScript* zone = scriptLine->mpScriptSector;
            if (zone) {
                // Where the actor stands is compared with the list of occupants, so Enter and
                // Leave run only on a real change. A step that touches several lines of one zone
                // does not enter it twice.
                const bool inside = zone->Contains(position);
                const bool occupant = zone->mlistOccupants.Find(this) >= 0;
                if (inside && !occupant)
                    zone->Enter(this);
                else if (!inside && occupant)
                    zone->Leave(this);
            }
            // The line itself is told in every case, even when it has no zone or the occupancy has
            // not changed.
            scriptLine->Cross(this);
        } else if (line->HasKind(OWlineType::Patch) && IsPCElement(this)) {
            OWPatch* patch = static_cast<OWLinePatch*>(line)->mpPatch;
            if (!patch || !patch->mbArmed || !patch->mpTriggerZone)
                continue;
            const bool inside = patch->mpTriggerZone->Contains(position);
            const bool occupant = patch->mlistOccupants.Find(this) >= 0;
            if (inside && !occupant) {
                // The first player character to enter applies the patch; later ones merely join
                // the occupants.
                patch->Enter(this);
                if (!patch->mbApplied)
                    patch->Apply();
            } else if (!inside && occupant) {
                // The actor leaves before the occupants are checked, or it would count itself and
                // Apply would not run when the last one goes.
                patch->Leave(this);
                if (patch->mbApplied && !patch->HasOccupants())
                    patch->Apply();
            }
        }
    }
}

void OWElementActor::UpdateScriptSectorsAfterFlight()
{
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    if (!grid || (IsHuman(GetKind()) && IsCarried()))
        return;
    // Every sector is examined because no step, and so no list of crossed lines, is at hand.
    // Occupancy is settled as in CheckForLineCrossing, but script lines are not told.
    for (OWSector* sector : grid->marraySectors) {
        if (!sector || !sector->HasKind(OWsectorType::Script))
            continue;
        auto* zone = static_cast<OWSectorScript*>(sector);
        const bool inside = zone->IsReallyInside(this);
        const bool occupant = zone->mlistOccupants.Find(this) >= 0;
        if (inside && !occupant)
            zone->Enter(this);
        else if (!inside && occupant)
            zone->Leave(this);
    }
}

// The walks that cross motion areas: the grid finds the gates between them, and every gate becomes the
// steps that approach it, wait where a building asks for it, pass it and leave it.
#include "game/actors/pc/OWElementActorPC.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWLineJump.h"
#include "game/map/OWSectorKinds.h"
#include "game/map/OWSectorLift.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceElementMovement.h"

#include <cstdlib>
#include <vector>

namespace {

// The last of the steps before a gate stops this near its entry point.
constexpr float kSettleDistance = 10.0f;
// Inside a building a walker waits before each further door, and a little at random before every one.
constexpr unsigned int kBuildingPause = 50;
constexpr int kRandomPauseMask = 15;
// The sectors of the turns toward a gate are taken as they lie on the map.
constexpr float kMapScale = 1.0f;

using RouteFlags = std::vector<OWmovementFlags>;

// A null area counts as open ground, so a route may start or end without a sector.
bool IsBuilding(const OWSector* area)
{
    return area && area->HasKind(OWsectorType::Building);
}

// The direction of crossing is kept in the gate itself: with mbTowardB set the walker enters at
// mPointA, leaves at mPointB and arrives in mpAreaB. The steps must be written while that mark
// still describes this route.
const ZEGeoPoint2D& EntryPoint(const OWGate& gate)
{
    return gate.mSearch.mbTowardB ? gate.mPointA : gate.mPointB;
}

const ZEGeoPoint2D& ExitPoint(const OWGate& gate)
{
    return gate.mSearch.mbTowardB ? gate.mPointB : gate.mPointA;
}

OWSector* ExitArea(const OWGate& gate)
{
    return gate.mSearch.mbTowardB ? gate.mpAreaB : gate.mpAreaA;
}

// The kind is tested before the cast. Callers use the null result as the answer that the actor is
// no player character.
OWElementActorPC* AsPC(OWElementActor* actor)
{
    return actor->GetKind() == OWelementKind::PC ? static_cast<OWElementActorPC*>(actor) : nullptr;
}

// A player character who can pick the lock of a door that is locked to it opens it instead of passing.
bool PicksLock(OWElementActor* actor, const OWDoor& door)
{
    const OWElementActorPC* pc = AsPC(actor);
    return pc && door.mAccess.mbLockedForPCs && pc->HasContextualAction(OWaction::Lockpick);
}

// Other actors fail silently; the caller's return value is their sole sign that no way was found.
void SayNoWay(OWElementActor* actor)
{
    if (OWElementActorPC* pc = AsPC(actor))
        pc->HeroSpeaking(OWheroSpeech::Refuse, 0, OWElementActorPC::kAnyVariant);
}

// A walker standing in a door starts from the side of the door its sprite names.
void StartFromDoor(const OWElementActor* actor, ZEGeoPoint2D& from, OWSector*& area, uint16_t& layer)
{
    const OWGate* door = actor->mSprite.mpGate;
    if (!door)
        return;
    // Point, area and layer are replaced together so that they agree when handed to the search.
    // Side 0 gives the A values, any other side the B values; without a door the caller's start
    // stands.
    const bool sideB = actor->mSprite.mubGateSide != 0;
    from = sideB ? door->mPointB : door->mPointA;
    area = sideB ? door->mpAreaB : door->mpAreaA;
    layer = sideB ? door->muwLayerB : door->muwLayerA;
}

// Appends the elements of one walk, each on a step of its own.
class OWRouteWriter
{
public:
    // The step counter is the caller's own variable, held by reference, so it has moved past this
    // walk when the writer is done. The pause command differs between callers, TimedWait or Wait,
    // and serves the pauses at all gates.
    OWRouteWriter(OWSequence& sequence, uint16_t& step, OWElementActor* actor, OWanimation animation,
                  OWElement* target, OWcommand pause)
        : mSequence(sequence), muwStep(step), mpActor(actor), mAnimation(animation), mpTarget(target),
          mPause(pause)
    {}

    // Only the walks to a point carry the caller's pace.
    void SetSpeedFactor(float factor)
    {
        mfSpeedFactor = factor;
        mbSpeedFactor = true;
    }

    // Asserts the area the walk begins in, with a default point because the area is what counts
    // here.
    void Start(OWSector* area)
    {
        Movement(new OWSequenceElementMovement(muwStep, OWcommand::AssertPosition, mpActor, area,
                                               ZEGeoPoint2D(), mpActor, 0.0f, {}));
        // Append has just cleared this mark, so it is set again afterwards; the first gate in a
        // building then goes without the long pause.
        mbOnlyStart = true;
    }

    void Approach(const ZEGeoPoint2D& point, float distance, OWmovementFlags flags)
    {
        Movement(new OWSequenceElementMovement(muwStep, OWcommand::Move, mpActor, mAnimation, point, mpTarget,
                                               distance, flags));
    }

    // Adds ToLine itself, so callers pass flags without it and the approaches to gates stay
    // approaches to points.
    void ApproachLine(OWLine* line, float distance, OWmovementFlags flags)
    {
        Movement(new OWSequenceElementMovement(muwStep, OWcommand::Move, mpActor, mAnimation, line, distance,
                                               flags | OWmovementFlag::ToLine));
    }

    // Adds two draws of 0 to 15 each, giving 0 to 30 ticks with middle values the likeliest. Draws
    // of 4 and 9, for example, make a pause of 13.
    void RandomPause()
    {
        const int first = std::rand() & kRandomPauseMask;
        const int second = std::rand() & kRandomPauseMask;
        Pause(static_cast<unsigned int>(first + second));
    }

    // The direction is reduced to one of sixteen sectors, 0 to 15, so the turn is as coarse as
    // that.
    void Face(const ZEGeoPoint2D& point, OWSector* area, const ZEGeoVector2D& toward, OWmovementFlags flags)
    {
        Movement(new OWSequenceElementMovement(muwStep, OWcommand::TurnAtPoint, mpActor, point, area,
                                               toward.GetSector0to15(kMapScale), flags));
    }

    // Two steps: the actor turns to the point beyond the door, then unlocks it. Passing through is
    // not part of it.
    void LockPicking(OWDoor* door)
    {
        auto* turn = new OWSequenceElementGeneric(muwStep, OWcommand::Turn, mpActor);
        turn->SetProperty(OWfield::MapPoint, ExitPoint(*door));
        Generic(turn);
        auto* unlock = new OWSequenceElementGeneric(muwStep, OWcommand::UnlockDoor, mpActor);
        unlock->SetProperty(OWfield::Door, door);
        Generic(unlock);
    }

    // The steps of every gate of the route, from the area it starts in, which becomes the area behind
    // the last gate. False when a door on the way is to be unlocked first: the walk ends there.
    bool Gates(const ZEList<OWGate*>& route, const RouteFlags& flags, OWSector*& area)
    {
        // Runs alongside the route without a check of its own, so the vector must hold one entry
        // for each gate. Uniform and UpToTheJump both size it from the route.
        auto gateFlags = flags.begin();
        for (OWGate* gate : route) {
            const OWmovementFlags routeFlags = *gateFlags++;
            // Here area is still the one in front of the gate. In a building the walker pauses and
            // turns to the door instead of walking up to it; elsewhere it walks to the entry point
            // and its arrival is asserted.
            if (IsBuilding(area)) {
                // Starting in a building with two doors to cross inside it, the first door gets
                // the random pause alone and the second gets 50 ticks plus a random pause.
                if (!mbOnlyStart)
                    Pause(kBuildingPause);
                RandomPause();
                Face(EntryPoint(*gate), area, ZEGeoVector2D(EntryPoint(*gate), ExitPoint(*gate)), routeFlags);
            } else {
                Approach(EntryPoint(*gate), 0.0f, routeFlags);
                Settle(EntryPoint(*gate));
            }
            if (gate->mKind == OWgateKind::Door) {
                auto* door = static_cast<OWDoor*>(gate);
                // Tested before any passage is written. The steps after the unlocking are left
                // out, and area stays the one in front of this door.
                if (PicksLock(mpActor, *door)) {
                    LockPicking(door);
                    return false;
                }
                const OWSector* behind = ExitArea(*gate);
                // A ladder behind the door needs a wait before the passage; lifts of other kinds
                // get the plain door passage. The kind test must come before the cast to
                // OWSectorLift.
                if (behind && behind->HasKind(OWsectorType::Lift) &&
                    static_cast<const OWSectorLift*>(behind)->mLiftKind == OWliftKind::Ladder)
                    LiftRide(ExitArea(*gate), door);
                DoorPassage(door);
                // Asserted after doors and not after jumps. Gates of other kinds add nothing
                // beyond the approach, as the next walk carries the actor across.
                Settle(ExitPoint(*gate));
            } else if (gate->mKind == OWgateKind::Jump) {
                Jump(*static_cast<const OWGateJump*>(gate));
            }
            // The area behind this gate is the one in front of the next. After the last gate the
            // caller reads its final value to choose the closing step.
            area = ExitArea(*gate);
        }
        return true;
    }

private:
    // No area is given, just the point, with a tolerance of 10 around it.
    void Settle(const ZEGeoPoint2D& point)
    {
        Movement(new OWSequenceElementMovement(muwStep, OWcommand::AssertPosition, mpActor, nullptr, point,
                                               mpActor, kSettleDistance, {}));
    }

    void Pause(unsigned int ticks)
    {
        auto* pause = new OWSequenceElementGeneric(muwStep, mPause, mpActor);
        pause->SetProperty(OWfield::Ticks, ticks);
        Generic(pause);
    }

    // Names both the lift's area and, through mpGate, the door that leads to it.
    void LiftRide(OWSector* lift, OWDoor* door)
    {
        auto* ride = new OWSequenceElementMovement(muwStep, OWcommand::WaitForLift, mpActor, lift,
                                                   ZEGeoPoint2D(), nullptr, 0.0f, {});
        ride->mpGate = door;
        Movement(ride);
    }

    void DoorPassage(OWDoor* door)
    {
        auto* passage = new OWSequenceElementMovement(muwStep, OWcommand::PassDoor, mpActor, mAnimation, {});
        passage->mpGate = door;
        Movement(passage);
    }

    // A jump gate's second line is on its side A.
    void Jump(const OWGateJump& gate)
    {
        auto* jump = new OWSequenceElementGeneric(muwStep, OWcommand::Jump, mpActor);
        // Going toward B the actor starts on side A, so mpLine2 is the entry and mpLine1 the exit;
        // in the other direction the two change places.
        jump->SetProperty(OWfield::JumpLineEntry,
                          static_cast<OWLine*>(gate.mSearch.mbTowardB ? gate.mpLine2 : gate.mpLine1));
        jump->SetProperty(OWfield::JumpLineExit,
                          static_cast<OWLine*>(gate.mSearch.mbTowardB ? gate.mpLine1 : gate.mpLine2));
        Generic(jump);
    }

    void Movement(OWSequenceElementMovement* element)
    {
        // Without SetSpeedFactor the element keeps the pace it was constructed with. Generic
        // elements such as pauses and jumps do not pass through here and carry no pace.
        if (mbSpeedFactor)
            element->mfSpeedFactor = mfSpeedFactor;
        Append(element);
    }

    void Generic(OWSequenceElementGeneric* element) { Append(element); }

    // All elements of the writer go through here. They were constructed with the current step, so
    // the counter rises afterwards: a walk of three elements begun at step 5 uses 5, 6 and 7 and
    // leaves the caller at 8.
    void Append(OWSequenceElement* element)
    {
        ++muwStep;
        mbOnlyStart = false;
        mSequence.Append(element);
    }

    OWSequence& mSequence;
    uint16_t& muwStep;
    OWElementActor* mpActor;
    OWanimation mAnimation;
    OWElement* mpTarget;
    OWcommand mPause;
    float mfSpeedFactor = 1.0f;
    bool mbSpeedFactor = false;
    bool mbOnlyStart = true;   // nothing but the start element so far
};

// The same flags for every gate.
RouteFlags Uniform(const ZEList<OWGate*>& route, OWmovementFlags flags)
{
    return RouteFlags(route.Size(), flags);
}

// The gates up to the first jump, and that jump, are walked as the way to a jump.
RouteFlags UpToTheJump(const ZEList<OWGate*>& route, OWmovementFlags flags)
{
    // For a route of door, jump, door the first two entries get BeforeJump and the third keeps the
    // caller's flags. The inner loop runs up to and including the jump; a route without one comes
    // back unchanged.
    RouteFlags result = Uniform(route, flags);
    size_t index = 0;
    for (const OWGate* gate : route) {
        if (gate->mKind == OWgateKind::Jump) {
            for (size_t i = 0; i <= index; ++i)
                result[i].Set(OWmovementFlag::BeforeJump);
            break;
        }
        ++index;
    }
    return result;
}

}   // namespace

// Returns false just when no route is found, and by then the start element has been appended and
// the step has advanced. A walk cut short at a door to be unlocked counts as success.
bool OWSequence::AppendMoveToSequence(uint16_t& step, OWElementActor* actor, OWanimation animation,
                                      const ZEGeoPoint2D& start, OWSector* startSector, uint16_t startLayer,
                                      const ZEGeoPoint2D& goal, OWSector* goalSector, uint16_t goalLayer,
                                      OWElement* target, float distance, uint32_t flags, float speedFactor)
{
    const OWmovementFlags callerFlags = OWmovementFlags::FromBits(flags);
    ZEGeoPoint2D from = start;
    OWSector* fromArea = startSector;
    uint16_t fromLayer = startLayer;
    // Must come before the areas are compared, since a walker in a door may be given another area
    // than the caller named.
    StartFromDoor(actor, from, fromArea, fromLayer);
    OWRouteWriter writer(*this, step, actor, animation, target, OWcommand::TimedWait);
    writer.SetSpeedFactor(speedFactor);
    // Within one area no gates are needed, so a single walk to the goal does and the grid is not
    // asked.
    if (goalSector == fromArea) {
        writer.Approach(goal, distance, callerFlags);
        return true;
    }

    writer.Start(fromArea);
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    ZEList<OWGate*> route;
    // A door as goal sector is searched for as a gate to enter, not as a point to reach. The
    // passage through it then ends the walk, so no approach to the goal follows.
    const bool intoDoor = goalSector && goalSector->HasKind(OWsectorType::Door);
    bool found = false;
    if (grid && intoDoor) {
        OWDoor* door = static_cast<OWSectorDoor*>(goalSector)->mpDoor;
        found = door && grid->FindPathIntoDoor(route, actor, from, fromArea, fromLayer, door,
                                               callerFlags.Has(OWmovementFlag::OffMap));
    } else if (grid) {
        found =
            grid->FindPathGates(route, actor, from, fromArea, fromLayer, goal, goalSector, goalLayer, false);
    }
    if (!found) {
        SayNoWay(actor);
        return false;
    }

    const RouteFlags routeFlags = UpToTheJump(route, callerFlags);
    OWSector* area = fromArea;
    if (!writer.Gates(route, routeFlags, area))
        return true;
    // Needs a route of at least one gate, because back() on an empty vector is undefined. The
    // flags contain BeforeJump from the route if the last gate is also the first jump; otherwise
    // they are the caller's.
    const OWmovementFlags lastFlags = routeFlags.back();
    if (!intoDoor && !IsBuilding(area))
        writer.Approach(goal, distance, lastFlags);
    // In a building there is normally no walk to the goal point; a seeking actor gets one after
    // all, to the last gate's mPointB, whichever way that gate was crossed.
    if (lastFlags.Has(OWmovementFlag::Seek) && IsBuilding(area))
        writer.Approach(route.Get(route.Size() - 1)->mPointB, distance, lastFlags);
    return true;
}

// Differs from the walk to a point in the closing step, which aims at a line, in its Wait pauses
// and in setting no pace.
bool OWSequence::AppendMoveToLineToSequence(uint16_t& step, OWElementActor* actor, OWanimation animation,
                                            const ZEGeoPoint2D& start, OWSector* startSector,
                                            uint16_t startLayer, OWSector*& goalSector, uint16_t& goalLayer,
                                            OWElement* target, OWLine* line, float distance, uint32_t flags)
{
    OWmovementFlags routeFlags = OWmovementFlags::FromBits(flags);
    // Taken out because these flags also go to the steps at the gates, which aim at points;
    // ApproachLine puts it back for the closing step.
    routeFlags.Clear(OWmovementFlag::ToLine);
    ZEGeoPoint2D from = start;
    OWSector* fromArea = startSector;
    uint16_t fromLayer = startLayer;
    StartFromDoor(actor, from, fromArea, fromLayer);
    OWRouteWriter writer(*this, step, actor, animation, target, OWcommand::Wait);
    if (goalSector == fromArea) {
        writer.ApproachLine(line, distance, routeFlags);
        return true;
    }

    writer.Start(fromArea);
    // The search wants a point, so the middle of the line stands in for it: ends at (0, 10) and
    // (20, 30) give (10, 20). The closing step still aims at the whole line.
    const ZEGeoPoint2D middle((line->p0.x + line->p1.x) / 2.0f, (line->p0.y + line->p1.y) / 2.0f);
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    ZEList<OWGate*> route;
    if (!grid || !grid->FindPathGates(route, actor, from, fromArea, fromLayer, middle, goalSector, goalLayer,
                                      routeFlags.Has(OWmovementFlag::OffMap))) {
        SayNoWay(actor);
        return false;
    }
    OWSector* area = fromArea;
    if (!writer.Gates(route, Uniform(route, routeFlags), area))
        return true;
    // A route that ends in a building is finished once the last gate is passed; the line is not
    // approached there.
    if (!IsBuilding(area))
        writer.ApproachLine(line, distance, routeFlags);
    return true;
}

// Leads up to a door without passing it. The door sector must not be null, as it is followed
// unchecked, while a sector without a door counts as no way found.
bool OWSequence::AppendMoveToDoorToSequence(uint16_t& step, OWElementActor* actor, OWanimation animation,
                                            const ZEGeoPoint2D& start, OWSector* startSector,
                                            uint16_t startLayer, ZEGeoPoint2D& doorPoint,
                                            OWSector*& doorSector, uint16_t& doorLayer, OWElement* target,
                                            OWSectorDoor* door, float distance, uint32_t flags)
{
    const OWmovementFlags callerFlags = OWmovementFlags::FromBits(flags);
    ZEGeoPoint2D from = start;
    OWSector* fromArea = startSector;
    uint16_t fromLayer = startLayer;
    StartFromDoor(actor, from, fromArea, fromLayer);
    OWRouteWriter writer(*this, step, actor, animation, target, OWcommand::TimedWait);
    // Unlike the other two walks, this one asks the grid even when start and goal share an area;
    // just the start element is left out then.
    if (fromArea != doorSector)
        writer.Start(fromArea);

    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    OWDoor* const gate = door->mpDoor;
    ZEList<OWGate*> route;
    if (!grid || !gate ||
        !grid->FindPathToDoor(route, doorPoint, doorSector, doorLayer, actor, from, fromArea, fromLayer, gate,
                              callerFlags.Has(OWmovementFlag::OffMap))) {
        SayNoWay(actor);
        return false;
    }
    OWSector* area = fromArea;
    if (!writer.Gates(route, Uniform(route, callerFlags), area))
        return true;
    // The door's sector and point are read after the search, so any change it makes to them
    // decides this step. In a building the actor turns by the door's points, taken from B to A
    // without regard to mbTowardB; elsewhere it walks to the point.
    if (IsBuilding(doorSector)) {
        writer.RandomPause();
        writer.Face(doorPoint, area, ZEGeoVector2D(gate->mPointB, gate->mPointA), callerFlags);
    } else {
        writer.Approach(doorPoint, distance, callerFlags);
    }
    // The goal door itself is unlocked last, once the actor stands before it. A locked door
    // earlier on the route has already ended the walk above.
    if (PicksLock(actor, *gate))
        writer.LockPicking(gate);
    return true;
}

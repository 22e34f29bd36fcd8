/*
 * Loads a lift with its doors and associated zone, then rules the traffic on it. IsActorAutorized
 * judges the actor and IsAutorized the traffic, but neither books anyone in: a move counts once
 * SetOccupied is called with on true, and it needs a matching call with on false. The occupant
 * count, the two direction flags and the blocking delay are the state these calls share. GetAction
 * only picks the animation and changes nothing.
 */
#include "game/map/OWSectorLift.h"

#include "game/actors/OWElementActorAnimal.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZERecord.h"

#include <limits>

namespace {

// The only animals that take stairs.
constexpr OWspecies kStairsSpecies = OWspecies::Species1;

// The wall case of IsActorAutorized casts to OWElementActorPC on the strength of this test.
bool IsPC(const OWElementActor* actor)
{
    return actor->GetKind() == OWelementKind::PC;
}

}   // namespace

OWSectorLift::OWSectorLift()
    : OWSectorMotionArea({OWsectorType::Walkable, OWsectorType::Motion, OWsectorType::Lift})
{}

OWSectorLift::~OWSectorLift() = default;

// The record has a fixed order: kind, associated zone, door count, doors, facing. Each read starts
// where the one before it ended, so no step can change places.
int OWSectorLift::InitializeFromProtoStream(ZEFile& file, OWFastFindGrid* grid)
{
    const int start = file.GetPosition();
    uint8_t kind = 0;
    file.Serialize(kind);
    if (kind == static_cast<uint8_t>(OWliftKind::Default)) {
        ZEError(
            false, __FILE__, __LINE__,
            "DIE EU-GESUNDHEITSMINISTER WARNEN : default lifts are no longer supported, please use a simple "
            "motion area with \"square\"-doors !");
        // The lift carries on as stairs, so the rest of the record is read as usual.
        kind = static_cast<uint8_t>(OWliftKind::Stairs);
    }
    mLiftKind = static_cast<OWliftKind>(kind);

    mpAssociatedZone = new OWSectorAssociated;
    grid->AdoptSector(mpAssociatedZone);
    mpAssociatedZone->OWSector::InitializeFromProtoStream(file, false);
    // Set after the read, so these two types hold whatever kind the read left behind.
    mpAssociatedZone->mKind = {OWsectorType::LiftAssociated, OWsectorType::Pickable};
    mpAssociatedZone->mpLift = this;

    uint16_t count = 0;
    file.Serialize(count);
    mpLowestDoor = nullptr;
    mpHighestDoor = nullptr;
    // These extremes make the first door both lowest and highest. Rows grow downwards: doors at y
    // 300 and then 120 end with 300 as the lowest and 120 as the highest. On equal rows the
    // earlier door stays, and a lone door fills both roles.
    float lowest = std::numeric_limits<float>::lowest();
    float highest = std::numeric_limits<float>::max();
    for (uint16_t i = 0; i < count; ++i) {
        auto* door = new OWDoor;
        grid->marrayGates.InsertLast(door);
        door->InitializeFromProtoStream(file, nullptr);
        if (door->mPointA.y > lowest) {
            lowest = door->mPointA.y;
            mpLowestDoor = door;
        }
        if (door->mPointA.y < highest) {
            highest = door->mPointA.y;
            mpHighestDoor = door;
        }
    }
    file.Serialize(muwFacing);
    return file.GetPosition() - start;
}

// This record has exactly two doors and no door records of its own, so the lift builds them here
// from areas, layers and points.
int OWSectorLift::InitializeFromOldLevelFile(ZEFile& file, OWFastFindGrid* grid)
{
    const int start = file.GetPosition();
    uint8_t kind = 0;
    file.Serialize(kind);
    // Kinds beyond the three known ones behave as "everybody may pass", as in the current records.
    mLiftKind = static_cast<OWliftKind>(kind);
    // Area and layer of both floors come ahead of the zone in the file, so they are kept until the
    // doors are built.
    uint16_t areas[2] = {};
    uint16_t layers[2] = {};
    for (int i = 0; i < 2; ++i) {
        file.Serialize(areas[i]);
        file.Serialize(layers[i]);
    }
    auto* zone = new OWSectorAssociated;
    zone->OWSector::InitializeFromProtoStream(file, false);
    zone->mKind = {OWsectorType::LiftAssociated, OWsectorType::Pickable};
    zone->mpLift = this;
    mpAssociatedZone = zone;

    const OWdoorType types[2] = {OWdoorType::Lift, OWdoorType::LiftUp};
    OWDoor* doors[2] = {};
    for (int i = 0; i < 2; ++i) {
        // Three points of two values each: side A, the door point and side B.
        int16_t coordinates[6] = {};
        for (int16_t& value : coordinates)
            file.Serialize(value);
        // The index is checked before the entry is fetched, and the cast waits for IsMotionArea.
        // The floors must already be in the grid's table when a lift is read.
        OWSectorMotionArea* sideA = nullptr;
        if (areas[i] < grid->marraySectors.Size() && grid->marraySectors.Get(areas[i]) &&
            grid->marraySectors.Get(areas[i])->IsMotionArea())
            sideA = static_cast<OWSectorMotionArea*>(grid->marraySectors.Get(areas[i]));
        // The door is added to sideA below, so the load cannot go on without it.
        if (!sideA)
            ZEError(true, __FILE__, __LINE__, "VERBOTEN : A lift names sector %u, which is no motion area !",
                    static_cast<unsigned>(areas[i]));
        auto* door = new OWDoor;
        door->mDoorType = types[i];
        door->mPointA = {static_cast<float>(coordinates[0]), static_cast<float>(coordinates[1])};
        door->mDoorPoint = {static_cast<float>(coordinates[2]), static_cast<float>(coordinates[3])};
        door->mPointB = {static_cast<float>(coordinates[4]), static_cast<float>(coordinates[5])};
        // The floor is side A and the lift side B; the two AddGate calls must tell the same story,
        // true for the floor and false for the lift.
        door->mpAreaA = sideA;
        door->muwLayerA = layers[i];
        door->mpAreaB = this;
        // The lift's side lies on the last layer of the grid, layer 3 of 4, so the layer count
        // must be set before the lifts are read.
        door->muwLayerB = static_cast<uint16_t>(grid->muwLayerCount - 1);
        grid->marrayGates.InsertLast(door);
        AddGate(door, false);
        sideA->AddGate(door, true);
        doors[i] = door;
    }
    file.Serialize(muwFacing);
    // In the old records the zone is filed on both floors of the lift, and the grid owns it.
    grid->AddSector(zone, layers[0], true);
    grid->AddSector(zone, layers[1], false);
    // On equal rows the first door is the lowest and the second the highest, so the two pointers
    // always name different doors.
    mpLowestDoor = doors[0]->mPointA.y >= doors[1]->mPointA.y ? doors[0] : doors[1];
    mpHighestDoor = doors[0]->mPointA.y >= doors[1]->mPointA.y ? doors[1] : doors[0];
    return file.GetPosition() - start;
}

// Only the traffic is recorded here. Kind, facing, doors and zone are set by the loaders.
bool OWSectorLift::Serialize(ZEFile& file)
{
    return ZERecord(file, "OWSectorLift")
        .Field(mswPCOccupants)
        .Field(mswOccupants)
        .Field(mbGoingUp)
        .Field(mbGoingDown)
        .Field(mulBlockingDelay)
        .Succeeded();
}

bool OWSectorLift::IsActorAutorized(OWElementActor* actor) const
{
    const OWelementKind kind = actor->GetKind();
    switch (mLiftKind) {
    case OWliftKind::Stairs:
        return IsHuman(kind) || (kind == OWelementKind::Animal &&
                                 static_cast<const OWElementActorAnimal*>(actor)->IsAnimal(kStairsSpecies));
    case OWliftKind::Ladder: return IsHuman(kind) && !IsCivilian(kind);
    case OWliftKind::Wall:
        return IsPC(actor) && static_cast<OWElementActorPC*>(actor)->HasContextualAction(OWaction::Climb);
    default: return true;
    }
}

// A call during the delay uses up one step and refuses, even the call that brings it to 0: after a
// delay of 80, the 81st call is the first judged by the traffic. Both directions draw on the same
// counter, so two actors asking every tick wear 80 down in 40 ticks.
bool OWSectorLift::IsAutorized(bool sameWay)
{
    if (mulBlockingDelay != 0) {
        --mulBlockingDelay;
        return false;
    }
    return mswOccupants == 0 || sameWay;
}

bool OWSectorLift::IsAutorizedUpwards()
{
    return IsAutorized(mbGoingUp);
}

bool OWSectorLift::IsAutorizedDownwards()
{
    return IsAutorized(mbGoingDown);
}

// The flag passed as sameWay is written on entry only. Two actors going up leave 2 occupants,
// mbGoingUp set and the delay restarted by the later one. When the first steps off the flag stays,
// so the way down is still refused; when the second does, everything is cleared.
void OWSectorLift::SetOccupied(OWElementActor* actor, bool on, bool& sameWay, uint32_t delay)
{
    const bool pc = IsPC(actor);
    if (on) {
        ++mswOccupants;
        if (pc)
            ++mswPCOccupants;
        sameWay = true;
        mulBlockingDelay = delay;
        return;
    }
    --mswOccupants;
    if (pc && mswPCOccupants > 0)
        --mswPCOccupants;
    // A leave without an entry would give -1, which is not the 0 IsAutorized looks for, so the
    // count is held at 0. An empty lift has no one to keep apart, so the delay ends early too.
    if (mswOccupants <= 0) {
        mswOccupants = 0;
        mulBlockingDelay = 0;
        mbGoingUp = false;
        mbGoingDown = false;
    }
}

void OWSectorLift::SetOccupiedUpwards(OWElementActor* actor, bool on)
{
    SetOccupied(actor, on, mbGoingUp, kBlockedAfterGoingUp);
}

void OWSectorLift::SetOccupiedDownwards(OWElementActor* actor, bool on)
{
    SetOccupied(actor, on, mbGoingDown, kBlockedAfterGoingDown);
}

// The animation played now selects the fast, stance or plain variant; the direction matters for
// ladders and walls alone.
OWanimation OWSectorLift::GetAction(OWanimation current, bool up) const
{
    const bool running = current == OWanimation::Run;
    switch (mLiftKind) {
    // InitializeFromOldLevelFile keeps this kind as read, so the case is needed.
    case OWliftKind::Default: return running ? OWanimation::RunStairs : OWanimation::Walk;
    case OWliftKind::Stairs: return running ? OWanimation::Run : OWanimation::WalkStairs;
    case OWliftKind::Ladder:
        if (running)
            return up ? OWanimation::LadderUpFast : OWanimation::LadderDownFast;
        if (current == OWanimation::StanceWalk)
            return up ? OWanimation::StanceLadderUp : OWanimation::StanceLadderDown;
        return up ? OWanimation::LadderUp : OWanimation::LadderDown;
    case OWliftKind::Wall:
        if (running)
            return up ? OWanimation::WallUpFast : OWanimation::WallDownFast;
        return up ? OWanimation::WallUp : OWanimation::WallDown;
    default: return OWanimation::WalkStairs;
    }
}

OWanimation OWSectorLift::GetActionUpwards(OWanimation current) const
{
    return GetAction(current, true);
}

OWanimation OWSectorLift::GetActionDownwards(OWanimation current) const
{
    return GetAction(current, false);
}

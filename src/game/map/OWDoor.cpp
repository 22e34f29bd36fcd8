/*
 * Loads doors from the level file and decides who may pass them, in which direction and with which
 * animations. A door joins two motion areas, A and B, registers itself with both and hands its
 * zone to the global grid, so that grid must exist and have its floors before loading. Loading
 * then derives the animations, the final place of point B and the path cost, in that order. Later
 * queries read this state together with the access rights, which can be swapped for a second set
 * or changed by a saved game.
 */
#include "game/actors/OWElementActorAnimal.h"
#include "game/actors/OWElementActorHuman.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWLevelReferences.h"
#include "game/map/OWSectorBuilding.h"
#include "game/map/OWSectorKinds.h"
#include "game/map/OWSectorLift.h"
#include "game/map/OWposition.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/files/ZERecord.h"

namespace {

// Surcharges are added to the distance between the two side points, so they weigh as that many map
// units of extra walking.
constexpr float kBuildingDoorCost = 100.0f;
constexpr float kDoorCost = 50.0f;
constexpr float kStairsStep = 60.0f;            // building stairs and lift doors going up
constexpr float kWallLiftStep = 65.0f;          // lift doors onto a wall to climb
// Compared with squared distances, hence 20 * 20.
constexpr float kBodyBlockingSquare = 400.0f;   // 20 map units around a side point
// The kind code of the actors that pass doors as civilians do although they are none.
constexpr uint32_t kCivilianLikeKind = 0x103;
// The only animals that pass ordinary doors.
constexpr OWspecies kDoorSpecies = OWspecies::Species7;

// Each call consumes the next bytes of the stream, so the order of the calls is the record layout.
template <typename T> T Read(ZEFile& file)
{
    T value{};
    if (file.Serialize(value) != ZEFile::kNoError)
        ZEError(true, __FILE__, __LINE__, "VERBOTEN : The level file ends inside a door record !");
    return value;
}

bool ReadFlag(ZEFile& file)
{
    return Read<uint8_t>(file) != 0;
}

ZEGeoPoint2D ReadPoint(ZEFile& file)
{
    const int16_t x = Read<int16_t>(file);
    const int16_t y = Read<int16_t>(file);
    return {static_cast<float>(x), static_cast<float>(y)};
}

float Distance(const ZEGeoPoint2D& a, const ZEGeoPoint2D& b)
{
    return ZEGeoVector2D(a, b).Norm(1.0f);
}

bool IsPC(OWelementKind kind)
{
    return kind == OWelementKind::PC;
}

bool IsSoldier(OWelementKind kind)
{
    // Kinds that differ only in bits outside the mask all count as soldiers.
    return (static_cast<uint32_t>(kind) & OWelementKindBits::kCivilianMask) ==
           static_cast<uint32_t>(OWelementKind::Soldier);
}

bool IsRider(const OWElementActor* actor)
{
    // The kind is tested first because the cast holds only for humans.
    return IsHuman(actor->GetKind()) && static_cast<const OWElementActorHuman*>(actor)->IsRider();
}

}   // namespace

OWDoor::OWDoor()
{
    mKind = OWgateKind::Door;
}

OWDoor::~OWDoor() = default;

// A non-null building becomes side B in place of the area named in the record.
bool OWDoor::InitializeFromProtoStream(ZEFile& file, OWSectorBuilding* building)
{
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    if (!grid)
        ZEError(true, __FILE__, __LINE__, "VERBOTEN : A door read without a grid !");

    mDoorType = static_cast<OWdoorType>(Read<uint8_t>(file));
    mbActive = ReadFlag(file);
    // Both sets of rights are stored in the same order. The second one stays idle until
    // SwapRightsPatch.
    mAccess.mbLockedForPCs = ReadFlag(file);
    mAccess.mbUnlockable = ReadFlag(file);
    mAccess.mbLockedForVillains = ReadFlag(file);
    mAccess.mbLockedForCivilians = ReadFlag(file);
    mPatchedAccess.mbLockedForPCs = ReadFlag(file);
    mPatchedAccess.mbUnlockable = ReadFlag(file);
    mPatchedAccess.mbLockedForVillains = ReadFlag(file);
    mPatchedAccess.mbLockedForCivilians = ReadFlag(file);

    // Owned here until it proves to have points; an empty zone is destroyed on return and never
    // reaches the grid.
    auto zone = std::make_unique<OWSectorDoor>();
    if (zone->InitializeFromProtoStream(file, false) <= 0 || file.GetLastError() != ZEFile::kNoError)
        ZEError(true, __FILE__, __LINE__, "VERBOTEN : The level file ends inside a door record !");

    mPointA = ReadPoint(file);
    OWSectorMotionArea* areaA = OWLevelReferences::ResolveMotionArea(Read<uint16_t>(file), "A door");
    muwLayerA = Read<uint16_t>(file);
    // A door without a zone files nothing in the grid, yet whoever passes it takes its sides' layers.
    OWLevelReferences::CheckLayer(muwLayerA, "A door");
    mpAreaA = areaA;
    areaA->AddGate(this, true);
    uint16_t zoneLayer = muwLayerA;

    mDoorPoint = ReadPoint(file);
    mPointB = ReadPoint(file);
    // Read even when a building replaces side B, since the stream must advance past both values.
    const uint16_t areaBSerial = Read<uint16_t>(file);
    const uint16_t layerB = Read<uint16_t>(file);
    // The zone goes on the higher of the two layers, but a side B on the extra layer above the
    // floors does not raise it. With 3 floors and side A on layer 1, a layer B of 2 gives 2, while
    // 3 leaves 1.
    if (layerB > zoneLayer && layerB != grid->muwLayerCount)
        zoneLayer = layerB;
    OWSectorMotionArea* areaB = nullptr;
    if (building) {
        areaB = building;
        // The inside of a building counts as the top floor, whatever layer the record gives.
        muwLayerB = static_cast<uint16_t>(grid->muwLayerCount - 1);
    } else {
        areaB = OWLevelReferences::ResolveMotionArea(areaBSerial, "A door");
        OWLevelReferences::CheckLayer(layerB, "A door");
        muwLayerB = layerB;
    }
    mpAreaB = areaB;
    areaB->AddGate(this, false);

    if (zone->Size() > 0) {
        // Door and layer are set before the grid receives the zone. From the release on the grid
        // owns it, and mpZone is only a reference.
        zone->mpDoor = this;
        zone->muwLayer = zoneLayer;
        mpZone = zone.get();
        grid->AddSector(zone.release(), zoneLayer, true);
    }

    SetActions();
    // Needs mpAreaB, and must come before the cost because it may move point B. For an ordinary
    // outside door with its sides 70 units apart, the cost is 70 + 50 = 120.
    AdaptPoints();
    mfCost = Distance(mPointA, mPointB) + GetCrossingSurcharge();
    return true;
}

// The first two slots serve the way toward B, the last two the way toward A. On a ladder, going to
// B means Walk then LadderEnterTop, and coming back LadderLeaveTop then Walk.
void OWDoor::SetActions()
{
    constexpr OWanimation kWalk = OWanimation::Walk;
    switch (mDoorType) {
    case OWdoorType::BuildingStairs:
    case OWdoorType::OutsideLadder:
        mActions = {kWalk, OWanimation::LadderEnterTop, OWanimation::LadderLeaveTop, kWalk};
        break;
    default:
        // Lift doors and the unknown types have no passing of their own: people simply walk.
        mActions = {kWalk, kWalk, kWalk, kWalk};
        break;
    }
}

float OWDoor::GetCrossingSurcharge() const
{
    switch (mDoorType) {
    case OWdoorType::Building:
    case OWdoorType::BuildingStairs: return kBuildingDoorCost;
    default: return kDoorCost;
    }
}

// Puts point B at a fixed distance from the door point, keeping its direction. With the door at
// (100, 100), B at (100, 130) and a step of 60, B becomes (100, 160). Other door types keep the
// point as read.
void OWDoor::AdaptPoints()
{
    float step = 0.0f;
    if (mDoorType == OWdoorType::BuildingStairs) {
        step = kStairsStep;
    } else if (mDoorType == OWdoorType::LiftUp || mDoorType == OWdoorType::LiftWall) {
        // Side B must really be a lift: the door type alone does not say so.
        if (!mpAreaB || !mpAreaB->HasKind(OWsectorType::Lift) ||
            static_cast<const OWSectorLift*>(mpAreaB)->mLiftKind != OWliftKind::Wall)
            return;
        step = mDoorType == OWdoorType::LiftUp ? kStairsStep : kWallLiftStep;
    } else {
        return;
    }
    ZEGeoVector2D direction(mDoorPoint, mPointB);
    if (direction.SquareNorm(1.0f) == 0.0f)
        return;   // side B on the door point has no direction to step along
    direction.Normalize(1.0f);
    mPointB = mDoorPoint + direction * step;
}

// Creeping survives only through the two plain outside types. Running replaces a walking action
// but never a ladder one, so a runner still climbs properly.
OWanimation OWDoor::GetAction(bool towardB, OWanimation current, size_t slot) const
{
    if ((mDoorType == OWdoorType::Outside || mDoorType == OWdoorType::OutsideAlternate) &&
        current == OWanimation::Creep)
        return OWanimation::Creep;
    // The second action toward A is 2 + 1, the last of the four slots.
    const OWanimation action = mActions[(towardB ? 0 : 2) + slot];
    if (current == OWanimation::Run && (action == OWanimation::Walk || action == OWanimation::WalkStairs))
        return OWanimation::Run;
    return action;
}

OWanimation OWDoor::GetAction1(bool towardB, OWanimation current) const
{
    return GetAction(towardB, current, 0);
}

OWanimation OWDoor::GetAction2(bool towardB, OWanimation current) const
{
    return GetAction(towardB, current, 1);
}

// A second call restores the former rights; mbActive is not part of the exchange.
void OWDoor::SwapRightsPatch()
{
    std::swap(mAccess, mPatchedAccess);
}

// Sector and distance must both match on the same side, so a body close by in another sector does
// not count. The limit is inclusive: an offset of (12, 16) gives 144 + 256 = 400 and blocks.
bool OWDoor::ABodyThereWouldBlockThisDoor(const OWposition& body) const
{
    const ZEGeoPoint2D point = body.GetPoint();
    if (body.mpSector == mpAreaB && ZEGeoVector2D(point, mPointB).SquareNorm(1.0f) <= kBodyBlockingSquare)
        return true;
    return body.mpSector == mpAreaA && ZEGeoVector2D(point, mPointA).SquareNorm(1.0f) <= kBodyBlockingSquare;
}

void OWDoor::SpecialAutorisation(OWElementActor*, bool on)
{
    mbSpecialAuthorisation = on;
}

bool OWDoor::HasSpecialAutorisation(OWElementActor*, bool) const
{
    return false;
}

// The cast requires a PC, which both callers check beforehand. A locked door opens only if it is
// unlockable and the PC has the lockpick action.
bool OWDoor::IsPCAutorized(const OWElementActor* actor) const
{
    if (!mAccess.mbLockedForPCs)
        return true;
    return mAccess.mbUnlockable &&
           static_cast<const OWElementActorPC*>(actor)->HasContextualAction(OWaction::Lockpick);
}

bool OWDoor::IsAutorizedByDefault(const OWElementActor* actor) const
{
    const OWelementKind kind = actor->GetKind();
    // Tested before the general kinds, so this code follows the civilian lock whatever the later
    // tests would say.
    if (static_cast<uint32_t>(kind) == kCivilianLikeKind)
        return !mAccess.mbLockedForCivilians;
    if (IsPC(kind))
        return IsPCAutorized(actor);
    if (IsCivilian(kind))
        return !mAccess.mbLockedForCivilians;
    if (IsSoldier(kind))
        return !mAccess.mbLockedForVillains;
    if (kind == OWelementKind::Animal &&
        static_cast<const OWElementActorAnimal*>(actor)->IsAnimal(kDoorSpecies))
        return !mAccess.mbLockedForCivilians;
    return false;
}

// PCs are judged by their lock alone, before occupancy is considered. Others are refused a full
// building, but only on the way in: with a capacity of 4 and 4 occupants nobody of them enters,
// yet they may leave.
bool OWDoor::IsAutorizedIntoBuilding(bool towardB, const OWElementActor* actor, bool civilians) const
{
    const OWelementKind kind = actor->GetKind();
    if (IsPC(kind))
        return IsPCAutorized(actor);
    const bool civilian = IsCivilian(kind);
    const bool soldier = IsSoldier(kind);
    if (!civilian && !soldier)
        return false;
    if (towardB && mpAreaB && mpAreaB->HasKind(OWsectorType::Building)) {
        const auto* building = static_cast<const OWSectorBuilding*>(mpAreaB);
        if (building->mlistOccupants.Size() >= building->muwCapacity)
            return false;
    }
    // The stairs pass false for civilians, which keeps them out whatever the lock says.
    if (civilian)
        return civilians && !mAccess.mbLockedForCivilians;
    if (IsRider(actor))
        return false;
    return !mAccess.mbLockedForVillains;
}

// The order of the tests matters: a reinforcement door refuses before the actor is even looked at,
// and the special authorisation answers for a PC at a locked door before mbActive is read.
bool OWDoor::IsActorAutorized(bool towardB, OWElementActor* actor, bool, bool, bool allowReinforcement) const
{
    if (mDoorType == OWdoorType::Reinforcement && !allowReinforcement)
        return false;
    if (!actor)
        return false;
    if (mAccess.mbLockedForPCs && mbSpecialAuthorisation && IsPC(actor->GetKind()))
        return HasSpecialAutorisation(actor, towardB);
    if (!mbActive)
        return false;
    switch (mDoorType) {
    case OWdoorType::Outside:
    case OWdoorType::OutsideAlternate:
    case OWdoorType::OutsideLadder:
    case OWdoorType::Reinforcement: return IsAutorizedByDefault(actor);
    case OWdoorType::Building: return IsAutorizedIntoBuilding(towardB, actor, true);
    case OWdoorType::BuildingStairs: return IsAutorizedIntoBuilding(towardB, actor, false);
    case OWdoorType::LiftUp:
    case OWdoorType::Lift:
    case OWdoorType::LiftWall:
        // Riders are turned away before the lift is asked, even where side B is no lift.
        if (IsRider(actor))
            return false;
        // Side B decides only when it really is a lift.
        if (!mpAreaB || !mpAreaB->HasKind(OWsectorType::Lift))
            return true;
        return static_cast<const OWSectorLift*>(mpAreaB)->IsActorAutorized(actor);
    default: return true;
    }
}

// The field order is the layout of the saved record. It differs from the level file, where
// mbUnlockable comes second.
bool OWDoor::Serialize(ZEFile& file)
{
    return ZERecord(file, "OWDoor")
        .Field(mAccess.mbLockedForPCs)
        .Field(mAccess.mbLockedForVillains)
        .Field(mAccess.mbLockedForCivilians)
        .Field(mAccess.mbUnlockable)
        .Field(mbSpecialAuthorisation)
        .Field(muwSavedValueA)
        .Field(muwSavedValueB)
        .Succeeded();
}

/*
 * Keeps the list of actors inside a building and switches their active flag as they come and go.
 * Tenants placed at level start and actors who enter are listed and made inactive; leaving undoes
 * both. A player character's entry activates the bodies inside, and they stay so until the last
 * player character has left. A carried human goes in and out with the carrier, through the same
 * two methods.
 */
#include "game/map/OWSectorBuilding.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "zelibng/files/ZERecord.h"

namespace {

bool IsPC(const OWElementActor* actor)
{
    return actor->GetKind() == OWelementKind::PC;
}

// The kind test guards the cast; any actor but a player character answers null, even if it carries
// somebody.
OWElementActorHuman* CarriedBy(OWElementActor* actor)
{
    return IsPC(actor) ? static_cast<OWElementActorPC*>(actor)->mpCarriedHuman : nullptr;
}

// A body a player character coming in should see: dead or knocked out, and not on somebody's back. A
// character merely lying down is awake and stays hidden; a tied-up one knocked out is still a body.
bool IsBody(const OWElementActorHuman* human)
{
    return (human->IsDead() || human->mbUnconscious) && !human->IsCarried();
}

}   // namespace

OWSectorBuilding::OWSectorBuilding()
    : OWSectorMotionArea({OWsectorType::Walkable, OWsectorType::Motion, OWsectorType::Building})
{}

OWSectorBuilding::~OWSectorBuilding() = default;

int OWSectorBuilding::InitializeFromProtoStream(ZEFile& file, OWFastFindGrid* grid)
{
    const int start = file.GetPosition();
    uint16_t count = 0;
    file.Serialize(count);
    for (uint16_t i = 0; i < count; ++i) {
        // The door joins the grid's table before its record is read, and the grid must not be null
        // once there is a door to add.
        auto* door = new OWDoor;
        grid->marrayGates.InsertLast(door);
        door->InitializeFromProtoStream(file, this);
    }
    return file.GetPosition() - start;
}

void OWSectorBuilding::DisplayDoors(ZEDrawManager*, uint32_t, const ZEGeoBoundingBox2D&, float,
                                    uint16_t) const
{
    FillDoorZones(false);
}

bool OWSectorBuilding::Serialize(ZEFile& file)
{
    ZERecord record(file, "OWSectorBuilding");
    // When writing, this is the number of references that follow; when reading, the field replaces
    // it with the saved number.
    uint16_t count = static_cast<uint16_t>(mlistOccupants.Size());
    record.Field(count);
    if (!record.Succeeded())
        return false;
    if (record.IsReading()) {
        // The saved occupants replace those placed at level start instead of joining them.
        mlistOccupants.Destroy();
        for (uint16_t i = 0; i < count; ++i) {
            OWElement* element = nullptr;
            // The building writes only actors: anything else comes from a damaged save and would be
            // handled as an actor by whoever enters or leaves.
            if (!OWEngine::SerializeElementPointer(file, element) || !element || !IsActor(element->GetKind()))
                return false;
            mlistOccupants.InsertLast(static_cast<OWElementActor*>(element));
        }
    } else {
        for (OWElementActor* actor : mlistOccupants) {
            OWElement* element = actor;
            if (!OWEngine::SerializeElementPointer(file, element))
                return false;
        }
    }
    return record.Field(mbTenants).Succeeded();
}

bool OWSectorBuilding::InitOccupant(OWElementActor* actor)
{
    // A building without a door has no inside point to put its tenant on.
    if (mlistGates.Size() == 0)
        return false;
    mlistOccupants.InsertLast(actor);
    // Layers count from 0, so with 4 layers the top one is 3. Without a grid, layer 0 is used.
    const uint16_t top =
        OWFastFindGrid::mpFastFindGrid ? OWFastFindGrid::mpFastFindGrid->muwLayerCount - 1 : 0;
    actor->ChangeLayerAndSector(top, this);
    actor->mSprite.SetPositionMap(mlistGates.Get(0)->mPointB);
    // Assigned, not added: any other position flag is dropped, leaving the map position just set
    // as the only one marked.
    actor->mSprite.mulPositionFlags = OWpositionFlag::Map;
    actor->SetActive(false);
    return true;
}

void OWSectorBuilding::Enter(OWElementActor* actor)
{
    mlistOccupants.InsertLast(actor);
    actor->SetActive(false);
    if (!IsPC(actor))
        return;
    // The carried human is listed but stays hidden below, because IsBody refuses anyone still
    // being carried.
    if (OWElementActorHuman* carried = CarriedBy(actor))
        Enter(carried);
    // The whole list is walked, so bodies that lay here earlier appear too: with a knocked-out
    // soldier and an awake civilian inside, only the soldier becomes active.
    for (OWElementActor* occupant : mlistOccupants)
        if (IsHuman(occupant->GetKind()) && IsBody(static_cast<OWElementActorHuman*>(occupant)))
            occupant->SetActive(true);
}

void OWSectorBuilding::Leave(OWElementActor* actor)
{
    // An actor missing from the list is still made active below.
    const int index = mlistOccupants.Find(actor);
    if (index >= 0)
        mlistOccupants.Delete(static_cast<unsigned int>(index));
    actor->SetActive(true);
    if (!IsPC(actor))
        return;
    // The carried human must go before the check for remaining player characters, or a carried
    // player character would count as still inside and keep the bodies shown.
    if (OWElementActorHuman* carried = CarriedBy(actor))
        Leave(carried);
    if (mlistOccupants.Size() == 0)
        return;
    for (const OWElementActor* occupant : mlistOccupants)
        if (IsPC(occupant))
            return;
    // The last player character is gone: the inside is hidden again.
    for (OWElementActor* occupant : mlistOccupants)
        occupant->SetActive(false);
}

OWSectorBuilding::Occupants OWSectorBuilding::GetKindOfOccupants(uint16_t& count) const
{
    if (mlistOccupants.Size() == 0)
        return Occupants::Nobody;
    uint16_t soldiers = 0;
    uint16_t civilians = 0;
    for (const OWElementActor* occupant : mlistOccupants) {
        // Only the dead are left out among soldiers and civilians; the unconscious still count.
        // Player characters are skipped.
        if (occupant->IsDead() || !IsNPC(occupant->GetKind()))
            continue;
        if (occupant->GetKind() == OWelementKind::Soldier)
            ++soldiers;
        else
            ++civilians;
    }
    // Soldiers win whatever the numbers: 2 soldiers and 5 civilians answer Soldiers with a count
    // of 2. Rely on count only with Soldiers or Civilians, as an empty building leaves it
    // untouched.
    if (soldiers > 0) {
        count = soldiers;
        return Occupants::Soldiers;
    }
    if (civilians > 0) {
        count = civilians;
        return Occupants::Civilians;
    }
    count = 0;
    return Occupants::Nobody;
}

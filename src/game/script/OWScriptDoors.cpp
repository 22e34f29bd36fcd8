// Doors, patches, buildings and the ambient sound sources as the level script switches them.
#include "game/actors/OWElementActor.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/core/OWScriptHandles.h"
#include "game/elements/OWElementFX.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWPatch.h"
#include "game/map/OWSectorBuilding.h"
#include "game/map/OWSectorKinds.h"
#include "game/script/OWScriptLookup.h"
#include "game/script/OWScriptOperations.h"
#include "game/script/OWScriptPlacing.h"
#include "game/sound/OWSound.h"
#include "zelibng/base/ZEError.h"

using namespace OWScriptLookup;

namespace {

// The door a door operation works on: a gate of the door kind. Jump gates share the table.
OWDoor* DoorFor(OWscriptHandle handle)
{
    OWDoor* door = Door(handle);
    // The refusal is reported here for the door operations that come through this function; they
    // still get the null and have to test it.
    if (door == nullptr)
        Refuse("Script Error: The handle is not a door.");
    return door;
}

// The flag comes in as a pointer to member, so one lookup serves all four door queries. A handle
// that is not a door is reported and answers false, which a script reads as not locked, or as not
// unlockable.
bool ReadFlag(OWscriptHandle handle, bool OWDoor::Access::*flag)
{
    const OWDoor* door = DoorFor(handle);
    return door != nullptr && door->mAccess.*flag;
}

// Unlocking a door also opens its gate.
void WriteLock(OWscriptHandle handle, bool OWDoor::Access::*flag, bool on)
{
    OWDoor* door = DoorFor(handle);
    if (door == nullptr)
        return;
    door->mAccess.*flag = on;
    // Freeing the door for one group is enough to open the gate: clearing mbLockedForVillains sets
    // mbActive even while mbLockedForPCs stays true. Locking leaves mbActive as it was.
    if (!on)
        door->mbActive = true;
}

// The next frame builds the background again, as after a patch restores what was under it.
void RebuildBackground()
{
    if (OWEngine* engine = OWEngine::mpEngine)
        engine->mbBackgroundUnchanged = false;
}

OWPatch* PatchFor(OWscriptHandle handle)
{
    OWPatch* patch = Patch(handle);
    if (patch == nullptr)
        Refuse("Script Error: The handle is not a patch.");
    return patch;
}

bool SoundRuns()
{
    // The null test comes first, so a caller that got true may use OWSound::mpSound without
    // testing it again.
    return OWSound::mpSound != nullptr && OWSound::mpSound->IsSoundOn();
}

}   // namespace

bool OWScriptOperations::IsDoorLockedPC(OWscriptHandle door)
{
    return ReadFlag(door, &OWDoor::Access::mbLockedForPCs);
}

bool OWScriptOperations::IsDoorLockedNPCVillain(OWscriptHandle door)
{
    return ReadFlag(door, &OWDoor::Access::mbLockedForVillains);
}

bool OWScriptOperations::IsDoorLockedNPCCivilian(OWscriptHandle door)
{
    return ReadFlag(door, &OWDoor::Access::mbLockedForCivilians);
}

bool OWScriptOperations::IsDoorUnlockable(OWscriptHandle door)
{
    return ReadFlag(door, &OWDoor::Access::mbUnlockable);
}

void OWScriptOperations::SetDoorLockedPC(OWscriptHandle door, bool on)
{
    WriteLock(door, &OWDoor::Access::mbLockedForPCs, on);
}

void OWScriptOperations::SetDoorLockedNPCVillain(OWscriptHandle door, bool on)
{
    WriteLock(door, &OWDoor::Access::mbLockedForVillains, on);
}

void OWScriptOperations::SetDoorLockedNPCCivilian(OWscriptHandle door, bool on)
{
    WriteLock(door, &OWDoor::Access::mbLockedForCivilians, on);
}

void OWScriptOperations::SetDoorUnlockable(OWscriptHandle handle, bool on)
{
    // Written directly and not through WriteLock, which would also set mbActive on false: clearing
    // this flag does not open the gate.
    if (OWDoor* door = DoorFor(handle))
        door->mAccess.mbUnlockable = on;
}

void OWScriptOperations::SetDoorSpecialAutorisation(OWscriptHandle handle, OWscriptHandle actor, bool)
{
    if (OWDoor* door = DoorFor(handle))
        door->SpecialAutorisation(As<OWElementActor>(LiveElement(actor), IsCharacter), true);
}

// The switch comes before the handle here, the reverse of the other door setters. It touches the
// door's mouse zone alone; the gate's mbActive and its locks keep their values.
void OWScriptOperations::ActivateDoorMouseSector(bool on, OWscriptHandle handle)
{
    OWDoor* door = Door(handle);
    if (door == nullptr) {
        Refuse("Door for activation not found !");
        return;
    }
    // A door without a mouse zone has nothing to switch.
    if (door->mpZone != nullptr)
        door->mpZone->mbActive = on;
}

bool OWScriptOperations::IsPatchApplied(OWscriptHandle handle)
{
    const OWPatch* patch = PatchFor(handle);
    return patch != nullptr && patch->mbApplied;
}

// True says that the handle named a patch and Apply was called, not that the picture changed. The
// rebuild is asked for even if the patch was already applied.
bool OWScriptOperations::ApplyPatch(OWscriptHandle handle)
{
    OWPatch* patch = PatchFor(handle);
    if (patch == nullptr)
        return false;
    patch->Apply();
    RebuildBackground();
    return true;
}

bool OWScriptOperations::ResetPatch(OWscriptHandle handle)
{
    OWPatch* patch = PatchFor(handle);
    if (patch == nullptr)
        return false;
    patch->ForceReset();
    RebuildBackground();
    return true;
}

void OWScriptOperations::LockPatch(OWscriptHandle handle, bool on)
{
    if (OWPatch* patch = PatchFor(handle))
        patch->mbLocked = on;
}

void OWScriptOperations::SetPatchAnimationActive(OWscriptHandle handle, bool on)
{
    // Looked up through Patch and not PatchFor, so this function reports nothing for a wrong
    // handle and passes over it like a patch that has no effect to animate.
    OWPatch* patch = Patch(handle);
    if (patch != nullptr && patch->mpEffect != nullptr)
        patch->mpEffect->SetActive(on);
}

bool OWScriptOperations::IsInsideBuilding(OWscriptHandle actorHandle, OWscriptHandle buildingHandle)
{
    const OWElement* actor = LiveElement(actorHandle);
    if (actor == nullptr) {
        Refuse("Script Error: IsInsideBuilding with an invalid actor.");
        return false;
    }
    const OWSector* sector = actor->mSprite.mpSector;
    // Handle 0 asks whether the actor is in a building at all, so it is answered before the lookup
    // and not reported as a wrong handle.
    if (buildingHandle == 0)
        return sector != nullptr && sector->HasKind(OWsectorType::Building);
    const OWSectorBuilding* building = Building(buildingHandle);
    if (building == nullptr) {
        Refuse("Script Error: IsInsideBuilding with a handle that is not a building.");
        return false;
    }
    return sector == building;
}

void OWScriptOperations::SetBuildingActive(OWscriptHandle handle, bool on)
{
    OWSectorBuilding* building = Building(handle);
    if (building == nullptr) {
        Refuse("Script Error: SetBuildingActive with a handle that is not a building.");
        return;
    }
    building->mbActive = on;
    // Door gates follow the building's state, while gates of other kinds keep theirs. The access
    // flags are not touched, so a door locked for PCs is still locked after the building is
    // switched on.
    for (OWGate* gate : building->mlistGates)
        if (gate != nullptr && gate->mKind == OWgateKind::Door)
            gate->mbActive = on;
}

void OWScriptOperations::SetCorpseExistsInBuilding(OWscriptHandle) {}

// Both handles are checked before anything is written, so a refused call leaves the actor as it
// was. After that the actor is deactivated, placed, its position recomputed, and only then entered
// into the building.
void OWScriptOperations::PutActorInBulding(OWscriptHandle characterHandle, OWscriptHandle buildingHandle)
{
    auto* actor = As<OWElementActor>(LiveElement(characterHandle), IsCharacter);
    if (actor == nullptr) {
        Refuse("CA VA PAS LA TETE ? Trying to put actor NULL inside a building !");
        return;
    }
    OWSectorBuilding* building = Building(buildingHandle);
    if (building == nullptr || building->mlistGates.Size() == 0) {
        // Without a door there is no place inside to put anyone: the tenant stays where it is.
        Refuse("Script Error: PutActorInBulding with no building, or a building without door.");
        return;
    }
    actor->SetActive(false);
    OWposition inside;
    // The place inside is mPointB of the first gate in the list; the Size() test above is what
    // makes Get(0) valid.
    inside.SetPoint(building->mlistGates.Get(0)->mPointB);
    inside.mpSector = building;
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    // Takes the highest layer: with four layers the actor gets layer 3. A missing grid or a count
    // of 0 gives layer 0, since subtracting 1 from 0 would name no layer.
    inside.muwLayer = grid != nullptr && grid->muwLayerCount > 0 ? grid->muwLayerCount - 1 : 0;
    OWScriptPlacing::PutSprite(*actor, inside);
    actor->mSprite.ComputePositionAll();
    building->Enter(actor);
    if (auto* pc = As<OWElementActorPC>(actor, IsPC))
        pc->DisableAllActionsTemp();
}

bool OWScriptOperations::CleanFromHisBuildingBeforeTeleport(OWscriptHandle handle)
{
    auto* actor = As<OWElementActor>(Actor(handle), IsCharacter);
    if (actor == nullptr) {
        Refuse("Script Error: You tried to clean an illegal actor from a building");
        return false;
    }
    OWSector* sector = actor->mSprite.mpSector;
    // The building is found from where the sprite stands, so the script passes no building handle.
    // A null sector ends in the same refusal as one that is not a building.
    auto* building = sector != nullptr && sector->HasKind(OWsectorType::Building)
                         ? dynamic_cast<OWSectorBuilding*>(sector)
                         : nullptr;
    if (building == nullptr) {
        Refuse("Script Error: You tried to clean an actor from a building who was on open air");
        return false;
    }
    building->Leave(actor);
    return true;
}

// The answer is true on every path: with sound off, with a handle that names no source, and after
// the call to the sound system. A script cannot learn from it whether anything plays.
bool OWScriptOperations::ActivateSoundSource(OWscriptHandle handle)
{
    if (!SoundRuns())
        return true;
    if (OWSoundSource* source = SoundSource(handle))
        OWSound::mpSound->ActivateSoundSource(source);
    return true;
}

bool OWScriptOperations::DeactivateSoundSource(OWscriptHandle handle)
{
    if (!SoundRuns())
        return true;
    if (OWSoundSource* source = SoundSource(handle))
        OWSound::mpSound->DeactivateSoundSource(source);
    return true;
}

bool OWScriptOperations::DestroySoundSource(OWscriptHandle handle)
{
    // With sound off the source is neither forgotten nor deleted by this call.
    if (!SoundRuns())
        return true;
    OWSoundSource* source = SoundSource(handle);
    if (source == nullptr)
        return true;
    // The handle names nothing once the source is gone.
    OWScriptHandles::Forget(source);
    OWSound::mpSound->DeleteSoundSource(source);
    return true;
}

bool OWScriptOperations::SuspendAllSoundSources()
{
    if (SoundRuns())
        OWSound::mpSound->SuspendAllSoundSources();
    return true;
}

bool OWScriptOperations::ResumeAllSoundSources()
{
    const OWEngine* engine = OWEngine::mpEngine;
    // Resuming needs the engine as well, since the view origin and zoom are handed over with the
    // call; suspending does without it.
    if (SoundRuns() && engine != nullptr)
        OWSound::mpSound->ResumeAllSoundSources(engine->mViewOrigin, engine->mfZoom);
    return true;
}

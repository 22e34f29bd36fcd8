// The level's fixed objects as scripts name them: doors, patches, buildings and locations by their
// place in the grid's tables, ways by their patrol path, sound sources by their slot in the manager; and
// the scroll whose script runs.
#include "game/core/OWScript.h"
#include "game/core/OWScriptHandles.h"
#include "game/elements/OWElementScroll.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWObjectScript.h"
#include "game/navigation/OWHikingGuide.h"
#include "game/sound/OWSound.h"
#include "game/sound/OWSoundSourceManager.h"
#include "zelibng/base/ZEError.h"

namespace {

// The entry id of a grid table, or null when the id lies outside it.
template <class T> OWscriptHandle EntryOf(const ZEArray<T*>* table, int32_t id, OWhandleKind kind)
{
    // The negative test and the widening to 64 bits keep signed and unsigned numbers from mixing
    // in the comparison. With five entries, ids 0 to 4 pass and 5 gives 0.
    if (table == nullptr || id < 0 || static_cast<int64_t>(id) >= static_cast<int64_t>(table->Size()))
        return 0;
    return OWScriptHandles::Get(kind, table->Get(static_cast<unsigned int>(id)));
}

// The way back from EntryOf: the handle is resolved to its object, which is then searched for in
// the table. A missing table, or a handle that names nothing of this kind, gives -1.
template <class T> int PlaceOf(const ZEArray<T*>* table, OWscriptHandle handle, OWhandleKind kind)
{
    T* object = OWScriptHandles::Resolve<T>(handle, kind);
    if (table == nullptr || object == nullptr)
        return -1;
    return table->Find(object);
}

OWFastFindGrid* Grid()
{
    return OWFastFindGrid::mpFastFindGrid;
}

// The null test comes first, so callers may use mpSound without a further test once this has
// answered true.
bool SoundRuns()
{
    return OWSound::mpSound != nullptr && OWSound::mpSound->IsSoundOn();
}

}   // namespace

// The handles that Get returns are dropped, because the calls are made to enter the objects in the
// handle table. Objects are entered kind by kind and in the order of their own tables, so
// reordering the loops changes the order of entry. A missing grid, guide or sound system skips
// only its own part.
void OWScript::NumberFixedObjects()
{
    if (const OWFastFindGrid* grid = Grid()) {
        for (const OWGate* gate : grid->marrayGates)
            OWScriptHandles::Get(OWhandleKind::Door, gate);
        for (const OWPatch* patch : grid->marrayPatches)
            OWScriptHandles::Get(OWhandleKind::Patch, patch);
        for (const OWSectorBuilding* building : grid->marrayBuildings)
            OWScriptHandles::Get(OWhandleKind::Building, building);
        for (const OWObjectScript* location : grid->marrayScriptObjects)
            OWScriptHandles::Get(OWhandleKind::Location, location);
    }
    if (const OWHikingGuide* guide = OWHikingGuide::mpInstance)
        for (const auto& path : guide->mPaths)
            OWScriptHandles::Get(OWhandleKind::Way, path.get());
    // Asks only whether the sound system exists, not whether sound is on, so the sources are
    // entered even while sound is switched off.
    if (OWSound::mpSound != nullptr) {
        const OWSoundSourceManager& manager = OWSound::mpSound->GetSoundSourceManager();
        for (uint16_t index = 0; index < manager.GetCount(); ++index)
            OWScriptHandles::Get(OWhandleKind::SoundSource, manager.GetSoundSource(index));
    }
}

OWscriptHandle OWScript::GetDoorScript(int32_t id)
{
    // -1 is accepted as naming no door and gives 0 quietly. Other ids outside the table, such as
    // -2, also give 0 but are reported.
    if (id == -1)
        return 0;
    const OWscriptHandle door = EntryOf(Grid() ? &Grid()->marrayGates : nullptr, id, OWhandleKind::Door);
    if (door == 0)
        ZEError(false, __FILE__, __LINE__, "Script Error: Trying to acces an invalid gate ID.");
    return door;
}

int OWScript::GetDoorIndex(OWscriptHandle door)
{
    return PlaceOf(Grid() ? &Grid()->marrayGates : nullptr, door, OWhandleKind::Door);
}

OWscriptHandle OWScript::GetPatchScript(int32_t id)
{
    if (id == -1)
        return 0;
    const OWscriptHandle patch = EntryOf(Grid() ? &Grid()->marrayPatches : nullptr, id, OWhandleKind::Patch);
    if (patch == 0)
        ZEError(false, __FILE__, __LINE__, "Script Error: Trying to acces an invalid Patch ID.");
    return patch;
}

int OWScript::GetPatchIndex(OWscriptHandle patch)
{
    return PlaceOf(Grid() ? &Grid()->marrayPatches : nullptr, patch, OWhandleKind::Patch);
}

OWscriptHandle OWScript::GetLocationScript(int32_t id)
{
    if (id == -1)
        return 0;
    const ZEArray<OWObjectScript*>* table = Grid() ? &Grid()->marrayScriptObjects : nullptr;
    // The range test is written out instead of going through EntryOf, so the report is made only
    // for an id outside the table and not for a 0 that comes from Get.
    if (table == nullptr || id < 0 || static_cast<int64_t>(id) >= static_cast<int64_t>(table->Size())) {
        ZEError(false, __FILE__, __LINE__, "Script Error: Trying to acces an invalid location ID.");
        return 0;
    }
    return OWScriptHandles::Get(OWhandleKind::Location, table->Get(static_cast<unsigned int>(id)));
}

int OWScript::GetLocationIndex(OWscriptHandle location)
{
    OWObjectScript* object = OWScriptHandles::FindLocation(location);
    if (Grid() == nullptr || object == nullptr)
        return -1;
    return Grid()->marrayScriptObjects.Find(object);
}

OWscriptHandle OWScript::GetBuildingScript(int32_t id)
{
    // Here -1 has no case of its own: it fails the range test in EntryOf and is reported, unlike
    // in the door, patch and location lookups.
    const OWscriptHandle building =
        EntryOf(Grid() ? &Grid()->marrayBuildings : nullptr, id, OWhandleKind::Building);
    if (building == 0)
        ZEError(false, __FILE__, __LINE__, "Script Error: Trying to acces an invalid building ID.");
    return building;
}

int OWScript::GetBuildingIndex(OWscriptHandle building)
{
    return PlaceOf(Grid() ? &Grid()->marrayBuildings : nullptr, building, OWhandleKind::Building);
}

OWscriptHandle OWScript::GetWayScript(int32_t id)
{
    // A level without a guide gives 0 without a report, whatever the id. Only an id that the guide
    // itself does not know is reported below.
    if (id == -1 || OWHikingGuide::mpInstance == nullptr)
        return 0;
    const OWPatrolPath* path = OWHikingGuide::mpInstance->GetHikingPath(static_cast<uint16_t>(id));
    if (path == nullptr)
        ZEError(false, __FILE__, __LINE__, "Script Error: Trying to acces an invalid way ID.");
    return OWScriptHandles::Get(OWhandleKind::Way, path);
}

int OWScript::GetWayIndex(OWscriptHandle way)
{
    const auto* path = OWScriptHandles::Resolve<OWPatrolPath>(way, OWhandleKind::Way);
    const int16_t index =
        OWHikingGuide::mpInstance && path ? OWHikingGuide::mpInstance->GetHikingPathIndex(path) : -1;
    // The unsigned cast turns -1 into 65535, so a caller sees 65535 for a missing guide or path,
    // where the door and patch lookups answer -1.
    return static_cast<uint16_t>(index);
}

// While sound runs, each successful lookup stores its handle in msKeptSoundSource. While it does
// not, the id is ignored and that last handle is returned for every request.
OWscriptHandle OWScript::GetSoundSourceScript(int32_t id)
{
    // The kept handle is given as it is: once its source is gone it names nothing, which every operation
    // finds when it looks the handle up.
    if (!SoundRuns())
        return msKeptSoundSource;
    const OWSoundSourceManager& manager = OWSound::mpSound->GetSoundSourceManager();
    // The range is tested on the full 32-bit id before it is narrowed, so a large id such as 65536
    // cannot wrap round to slot 0.
    const OWSoundSource* source =
        id >= 0 && id < manager.GetCount() ? manager.GetSoundSource(static_cast<uint16_t>(id)) : nullptr;
    if (source == nullptr) {
        // This path leaves msKeptSoundSource alone, so a failed lookup does not replace the handle
        // kept from the last good one.
        ZEError(false, __FILE__, __LINE__, "Trying to get a sound source that has already been destroyed !");
        return 0;
    }
    msKeptSoundSource = OWScriptHandles::Get(OWhandleKind::SoundSource, source);
    return msKeptSoundSource;
}

int OWScript::GetSoundSourceIndex(OWscriptHandle handle)
{
    // Without sound the answer is -1 and no report is made. While sound runs, an unknown source
    // also ends in -1 or another negative index, but is reported.
    if (!SoundRuns())
        return -1;
    const auto* source = OWScriptHandles::Resolve<OWSoundSource>(handle, OWhandleKind::SoundSource);
    const int index = source ? OWSound::mpSound->GetSoundSourceManager().GetIDForSoundSource(source) : -1;
    if (index < 0)
        ZEError(false, __FILE__, __LINE__, "ScriptError: unknow sound source in GetSoundSourceIndex !");
    return index;
}

OWscriptHandle OWScript::ThisScroll()
{
    OWElementScroll* scroll = OWElementScroll::pScrollExecutingScript;
    // The pointer is looked for among all scrolls before it is used, so one that is no longer in
    // the list gives 0. Outside a scroll's script the pointer may be null, which gives 0 as well.
    if (scroll == nullptr || OWElementScroll::aAllScrolls.Find(scroll) < 0)
        return 0;
    // The cast picks the OWElement part, the type under which LiveElement resolves element
    // handles. Entering the pointer as a scroll could give another address for the same object,
    // and so another handle.
    return OWScriptHandles::Get(OWhandleKind::Element, static_cast<OWElement*>(scroll));
}

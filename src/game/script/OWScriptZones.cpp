// Script zones and script points: who is inside a zone, moving characters in and out of zones around a
// teleport, and the arithmetic of points.
#include "game/actors/OWElementActor.h"
#include "game/actors/OWElementActorHuman.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWPointScript.h"
#include "game/map/OWSectorScript.h"
#include "game/script/OWScriptLookup.h"
#include "game/script/OWScriptOperations.h"
#include "game/script/OWScriptPlacing.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/base/ZENarrow.h"

#include <cmath>

using namespace OWScriptLookup;

namespace {

// The camp of the level's enemies.
constexpr uint32_t kEnemyCamp = 1;

// The zone of a zone argument; a null handle gives none without a report, any other that is not a
// zone reports.
OWSectorScript* ZoneFor(OWscriptHandle handle, const char* notZone)
{
    // Zero stands for no zone and leaves before the lookup, so a script may pass it freely. The
    // caller gets the same nullptr as for a wrong handle; only the report tells the two apart.
    if (handle == 0)
        return nullptr;
    OWSectorScript* zone = Zone(handle);
    if (zone == nullptr)
        Refuse(notZone);
    return zone;
}

// An object that is not active (taken, or put away) is nowhere; any other element is where it stands.
bool IsInZone(const OWElement* element, const OWSectorScript& zone)
{
    // The active test applies to objects alone: an inactive character is still judged by its
    // place. Null answers false, so a caller can pass on a failed lookup without testing it.
    if (element == nullptr || (IsObject(element) && !element->IsActive()))
        return false;
    return zone.IsReallyInside(element);
}

// Tells whether an occupant still counts as a fighting enemy. One failed condition is enough to
// drop it: a soldier of another camp, or one that is inactive, dead, unconscious, tied or carried,
// does not count.
bool IsAbleEnemy(OWElement* occupant)
{
    if (!IsSoldier(occupant))
        return false;
    auto* soldier = dynamic_cast<OWElementActorHuman*>(occupant);
    return soldier != nullptr && soldier->IsActive() && soldier->GetCamp() == kEnemyCamp &&
           !soldier->IsDead() && !soldier->mbUnconscious && soldier->mSprite.mPosture != OWposture::Tied &&
           !soldier->IsCarried();
}

// Stops at the first character found outside. Without a zone or an engine the answer is false, but
// when nobody is left to test it is true: with aliveOnly set and every character dead, the loop
// skips them all and falls through.
bool AllPCsInside(OWscriptHandle handle, bool aliveOnly)
{
    OWSectorScript* zone = ZoneFor(
        handle, "Script Error: trying to check if a character is inside a location which is not a sector.");
    const OWEngine* engine = OWEngine::mpEngine;
    if (zone == nullptr || engine == nullptr)
        return false;
    for (OWElementActorPC* pc : engine->marrayPCs) {
        if (aliveOnly && pc->IsDead())
            continue;
        if (!IsInZone(pc, *zone))
            return false;
    }
    return true;
}

}   // namespace

bool OWScriptOperations::IsInside(OWscriptHandle elementHandle, OWscriptHandle zoneHandle)
{
    OWSectorScript* zone =
        ZoneFor(zoneHandle,
                "Script Error: trying to check if a character is inside a location which is not a sector.");
    if (zone == nullptr)
        return false;
    return IsInZone(LiveElement(elementHandle), *zone);
}

bool OWScriptOperations::AreAllPCsInside(OWscriptHandle zone)
{
    return AllPCsInside(zone, false);
}

bool OWScriptOperations::AreAllPCsAliveInside(OWscriptHandle zone)
{
    return AllPCsInside(zone, true);
}

// True when no occupant passes IsAbleEnemy. The search covers the zone's occupant list and not the
// level, so enemies standing elsewhere have no influence, and an empty zone answers true.
bool OWScriptOperations::AreAllEnemiesInsideHS(OWscriptHandle handle)
{
    OWSectorScript* zone = ZoneFor(
        handle, "Script Error: trying to call AreAllEnemiesInsideHS for location which is not a sector.");
    if (zone == nullptr)
        return false;
    for (OWElement* occupant : zone->mlistOccupants)
        if (IsAbleEnemy(occupant))
            return false;
    return true;
}

// The count is the upper bound for the index of GetActorInSector. A missing zone gives 0 as an
// empty one does, so a script loop over the occupants simply does not run.
int32_t OWScriptOperations::GetNumberOfActorsInSector(OWscriptHandle handle)
{
    const OWSectorScript* zone =
        ZoneFor(handle, "Script Error: trying to call GetNumberOfActorsInSector for a non-sector.");
    return zone != nullptr ? static_cast<int32_t>(zone->mlistOccupants.Size()) : 0;
}

OWscriptHandle OWScriptOperations::GetActorInSector(OWscriptHandle handle, int32_t index)
{
    const OWSectorScript* zone =
        ZoneFor(handle, "Script Error: trying to call GetActorInSector for a non-sector.");
    if (zone == nullptr)
        return 0;
    // With three occupants the indices 0 to 2 pass, while 3 and -1 are refused. The sign is tested
    // first because the comparison with the size is made unsigned.
    if (index < 0 || static_cast<uint32_t>(index) >= zone->mlistOccupants.Size()) {
        Refuse("Script Error: trying to call GetActorInSector with invalid index.");
        return 0;
    }
    return HandleOf(zone->mlistOccupants.Get(static_cast<unsigned int>(index)));
}

OWscriptHandle OWScriptOperations::GetAnyActorInsideBuilding(OWscriptHandle handle)
{
    const OWSectorScript* zone = ZoneFor(
        handle, "Script Error: trying to check if any character is inside a location which is not a sector.");
    // The size must be tested before Get(0), since an empty zone has no first occupant. Unlike a
    // bad index in GetActorInSector, an empty zone is an ordinary answer here and is not reported.
    if (zone == nullptr || zone->mlistOccupants.Size() == 0)
        return 0;
    return HandleOf(zone->mlistOccupants.Get(0));
}

// Takes the actor off the zone's books ahead of a teleport. Zone is called directly instead of
// ZoneFor, so a failed lookup is reported whatever the handle was; each refusal returns false and
// leaves the zone untouched.
bool OWScriptOperations::CleanFromScriptZoneBeforeTeleport(OWscriptHandle actorHandle,
                                                           OWscriptHandle zoneHandle)
{
    OWSectorScript* zone = Zone(zoneHandle);
    if (zone == nullptr) {
        Refuse("Script Error: You tried to clean an actor from an illegal script zone");
        return false;
    }
    auto* actor = As<OWElementActor>(Actor(actorHandle), IsCharacter);
    if (actor == nullptr) {
        Refuse("Script Error: You tried to clean an illegal actor from a script zone");
        return false;
    }
    // Membership is read from the occupant list and not from the actor's position, because Leave
    // concerns an actor that the zone has registered. Find gives a negative index for one that is
    // not listed.
    if (zone->mlistOccupants.Find(actor) < 0) {
        Refuse("Script Error: You tried to clean an actor from a script zone who wasn't inside");
        return false;
    }
    zone->Leave(actor);
    return true;
}

// The counterpart of CleanFromScriptZoneBeforeTeleport, to be called once the actor stands at its
// destination. Here the position decides, where the other one asks the occupant list.
bool OWScriptOperations::AddToScriptZoneAfterTeleport(OWscriptHandle actorHandle, OWscriptHandle zoneHandle)
{
    OWSectorScript* zone = Zone(zoneHandle);
    if (zone == nullptr) {
        Refuse("Script Error: You tried to add an actor to an illegal script zone");
        return false;
    }
    auto* actor = As<OWElementActor>(Actor(actorHandle), IsCharacter);
    if (actor == nullptr) {
        Refuse("Script Error: You tried to add an illegal actor to a script zone");
        return false;
    }
    // The teleport must have put the actor inside; the zone itself warns of one already an occupant.
    if (!zone->IsReallyInside(actor)) {
        Refuse("Script Error: You tried to add an actor to a script zone who wasn't inside");
        return false;
    }
    zone->Enter(actor);
    return true;
}

// Accepts only sectors whose mbScripted is false, the reverse of what the other zone functions
// here work with; a scripted zone is refused with the same message as a handle that is no zone.
void OWScriptOperations::DefineFlatTrajectoryZone(OWscriptHandle handle, int32_t height)
{
    OWSectorScript* zone = Zone(handle);
    if (zone == nullptr || zone->mbScripted) {
        Refuse("ESPECE DE PUNK : Trying to force emergency box on a sector that is not a motion area !");
        return;
    }
    zone->TransformIntoSectorApex(static_cast<float>(height));
}

int32_t OWScriptOperations::GetDistance(OWscriptHandle aHandle, OWscriptHandle bHandle)
{
    const OWPointScript* a = Point(aHandle);
    if (a == nullptr) {
        Refuse("GRANDE FOIRE AU POINTEUR NUL ! Script Error : 1st argument of GetDistance is no point");
        return 0;
    }
    const OWPointScript* b = Point(bHandle);
    if (b == nullptr) {
        Refuse("GRANDE FOIRE AU POINTEUR NUL ! Script Error : 2nd argument of GetDistance is no point");
        return 0;
    }
    // Only x and y enter the distance; layer and motion area are ignored. From (10, 10) to (13,
    // 14) the differences are 3 and 4, which gives 5. A refused argument returns 0, the same as
    // two points in one place.
    const float dx = b->x - a->x;
    const float dy = b->y - a->y;
    return ZENarrow<int32_t>(std::sqrt(dx * dx + dy * dy));
}

OWscriptHandle OWScriptOperations::ComputeLocationBetween(OWscriptHandle aHandle, OWscriptHandle bHandle,
                                                          float t)
{
    const OWPointScript* a = Point(aHandle);
    if (a == nullptr) {
        Refuse("Script Error: 1st argument of ComputeLocationBetween is no point");
        return 0;
    }
    const OWPointScript* b = Point(bHandle);
    if (b == nullptr) {
        Refuse("Script Error: 2nd argument of ComputeLocationBetween is no point");
        return 0;
    }
    // The result takes a single motion area and layer, so both ends must share them; otherwise a
    // point between them would have no definite sector to belong to.
    if (a->mpMotionArea != b->mpMotionArea || a->muwLayer != b->muwLayer) {
        Refuse("Script Error: 1st and 2nd arguments of ComputeLocationBetween must have same sector / layer");
        return 0;
    }
    // Starts as a copy of the first point's position, which supplies everything except x and y;
    // those two are then replaced.
    OWposition between = OWScriptPlacing::PositionOf(*a);
    // t is not clamped: between x 100 and x 200, 0.25 gives 125, while 1.5 gives 250, beyond the
    // second point.
    between.x = a->x + (b->x - a->x) * t;
    between.y = a->y + (b->y - a->y) * t;
    return OWScriptPlacing::NewPoint(between);
}

int32_t OWScriptOperations::AddRepulsivePoint(OWscriptHandle handle, float core, float width, int32_t movers)
{
    OWPointScript* point = Point(handle);
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    if (point == nullptr) {
        Refuse("Script Error: you can only create repulsive point with point location.");
        return 0;
    }
    // The argument is checked before the grid, so a wrong location is reported even when there is
    // no grid. A missing grid itself gives 0 silently.
    if (grid == nullptr)
        return 0;
    // The script must keep this identifier, as DeleteRepulsivePoint needs it to remove the point.
    // The casts between signed and unsigned keep the bits, so it comes back to the grid unchanged.
    return static_cast<int32_t>(
        grid->AddStaticRepulsivePoint(point, core, width, static_cast<uint32_t>(movers)));
}

void OWScriptOperations::DeleteRepulsivePoint(int32_t id)
{
    if (OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid)
        grid->DeleteStaticRepulsivePoint(static_cast<uint32_t>(id));
}

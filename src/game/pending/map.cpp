// Inert until the gates, doors, patches and script zones are built: what the grid asks of them.
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWPatch.h"

ZEList<OWlinkGate*> glistAllGateLinks;

OWGate::OWGate() = default;

OWGate::~OWGate() = default;

bool OWGate::IsActorAutorized(bool, OWElementActor*, bool, bool, bool) const
{
    return false;
}

bool OWGate::Serialize(ZEFile&)
{
    return true;
}

void OWGate::Link(OWGate*) {}

void OWPatch::ForceReset() {}

bool OWPatch::Serialize(ZEFile&)
{
    return true;
}

void OWFastFindGrid::EmptyAllScriptSectors() {}

void OWFastFindGrid::InitializeScriptSectorOccupants() {}

OWDoor::OWDoor() = default;

OWDoor::~OWDoor() = default;

bool OWDoor::InitializeFromProtoStream(ZEFile&, OWSectorBuilding*)
{
    return false;
}

bool OWDoor::IsActorAutorized(bool, OWElementActor*, bool, bool, bool) const
{
    return false;
}

bool OWDoor::Serialize(ZEFile&)
{
    return true;
}

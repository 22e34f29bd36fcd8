// Inert until the gates, doors and patches are built: what the grid and the lifts ask of them.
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

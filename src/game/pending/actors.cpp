// Inert until the player characters are built: what the messenger asks of them, and what the
// pathfinder asks of an actor it cannot free from an obstacle.
#include "game/actors/combat/OWSword.h"
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/pc/OWElementActorPC.h"

bool OWElementActorPC::IsSelectable() const
{
    return false;
}

void OWElementActorPC::SetCurrentAction(OWaction action)
{
    mulCurrentAction = action;
}

int16_t OWElementActorPC::GetActionIndex(OWaction) const
{
    return kNoSlot;
}

bool OWElementActorPC::HasQuickAction(uint16_t) const
{
    return false;
}

void OWElementActorPC::EnableAction(uint16_t) {}

void OWElementActorPC::DisableAction(uint16_t) {}

bool OWElementActorPC::HasContextualAction(OWaction) const
{
    return false;
}

void OWElementActor::Stop(OWpriority) {}

void OWElementActor::Wait(OWpriority) {}

// Until the actors weigh their work, every element counts as an ordinary action and a newcomer waits
// behind what already waits.
OWpriority OWElementActor::DeterminePriority(const OWSequenceElement*) const
{
    return OWpriority::Normal;
}

OWpriorityDecision OWElementActor::DecidePriorities(OWSequenceElement*, OWSequenceElement*)
{
    return OWpriorityDecision::Postpone;
}

// Until swords can be saved, a save that holds one fails rather than losing it.
bool OWSword::SerializePointer(ZEFile&, const OWSword*&)
{
    return false;
}

// Until the humans keep their life, the gauges show none.
int16_t OWElementActorHuman::GetLifePoints() const
{
    return 0;
}

int16_t OWElementActorHuman::GetMaxLifePoints() const
{
    return 0;
}

// Until the actors are built, what the view's debug displays and marks ask of them.
float OWElementActor::GetDistanceToBoundaryOfMaterialSector() const
{
    return 0.0f;
}

ZEGeoPoint3D OWElementActorHuman::ComputeDetectionPoint() const
{
    return mSprite.mpoint3DPosition;
}

ZEGeoPoint3D OWElementActorHuman::ComputeEyesPoint() const
{
    return mSprite.mpoint3DPosition;
}

void OWElementActorNPC::ShowDetectionPolygon(ZEGeoBoundingBox2D&, float, uint32_t, bool) {}

void OWElementActorPC::ShowSelection() {}

// Inert until the player characters are built: what the messenger asks of them, and what the
// pathfinder asks of an actor it cannot free from an obstacle.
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

// Inert until the player characters, the NPCs and combat are built: what the messenger asks of the
// player characters, and what the core asks of a human's wounds.
#include "game/actors/combat/OWSword.h"
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"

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

// Until swords can be saved, a save that holds one fails rather than losing it.
bool OWSword::SerializePointer(ZEFile&, const OWSword*&)
{
    return false;
}

// Until the player characters walk to what they use, an interaction handed to them is dropped.
bool OWElementActorPC::AddInteractionWithSeek(OWSequenceElementInteraction* interaction, bool, unsigned int,
                                              uint16_t, bool, bool, uint32_t)
{
    delete interaction;
    return false;
}

bool OWElementActorPC::SeesBlip(const ZEGeoPoint3D&) const
{
    return false;
}

// Until the NPCs hear, a noise reaches nobody.
void OWElementActorNPC::Noise(OWnoiseType, OWposition&, float, OWElementActor*) {}

ZEGeoPoint3D OWElementActorHuman::ComputeEyesPoint() const
{
    return mSprite.mpoint3DPosition;
}

bool OWElementActorHuman::IsHurtableByArrow() const
{
    return true;
}

void OWElementActorNPC::MyDearFriendsPleasePleaseDetectMe() {}

void OWElementActorNPC::InformEveryoneOnMyResurrection() {}

void OWElementActorNPC::AddDetectableForAllNPC(OWElement*, OWdetectableType) {}

void OWElementActorSoldier::SetAppleSmell(bool) {}

bool OWElementActorSoldier::HasAppleSmell() const
{
    return false;
}

// Until humans can be wounded, none dies.
bool OWElementActorHuman::IsDead() const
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

// Until the NPCs and player characters are built, what the view's debug displays and marks ask of them.
ZEGeoPoint3D OWElementActorHuman::ComputeDetectionPoint() const
{
    return mSprite.mpoint3DPosition;
}

void OWElementActorNPC::ShowDetectionPolygon(ZEGeoBoundingBox2D&, float, uint32_t, bool) {}

void OWElementActorPC::ShowSelection() {}

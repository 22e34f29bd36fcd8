// Inert until the player characters are built: what the messenger asks of them, and what the
// pathfinder asks of an actor it cannot free from an obstacle.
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

bool OWElementActorHuman::IsInsideBuilding() const
{
    return false;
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

// Inert until the actor core is built: an actor that takes no element, carries out no order and draws
// nothing, so that the builders of walks have an owner for their elements.
OWElementActor::OWElementActor(OWelementKind kind, bool blip) : OWElement(kind, blip), IActorScript(this) {}

OWElementActor::~OWElementActor() = default;

bool OWElementActor::Hourglass()
{
    return false;
}

bool OWElementActor::Instruct(OWSequenceElement*)
{
    return false;
}

bool OWElementActor::CheckSequenceElementValidity(const OWSequenceElement*, bool) const
{
    return false;
}

void OWElementActor::SendCondolationCard(OWSequenceElement*) {}

void OWElementActor::GetTransitionFlags(const OWSequenceElement*, uint32_t& action, uint32_t& posture,
                                        uint32_t& final) const
{
    action = 0;
    posture = 0;
    final = 0;
}

bool OWElementActor::MakeActionTransition(OWSequenceElement*, uint32_t)
{
    return false;
}

bool OWElementActor::MakePostureTransition(OWSequenceElement*, uint32_t)
{
    return false;
}

bool OWElementActor::MakeFinalActionTransition(OWSequenceElement*, uint32_t)
{
    return false;
}

bool OWElementActor::Translate(OWSequenceElement*)
{
    return false;
}

bool OWElementActor::ExecuteImmediately(OWSequenceElement*)
{
    return false;
}

OWorderResult OWElementActor::Execute(OWOrder*)
{
    return OWorderResult::Failed;
}

OWanimation OWElementActor::DetermineMovementAnimation(const OWSequenceElement*) const
{
    return OWanimation::Walk;
}

bool OWElementActor::PostProcessPath(OWSequenceElement*)
{
    return false;
}

void OWElementActor::ChangeLayerAndSector(uint16_t, OWSector*) {}

float OWElementActor::GetAverageSpeed() const
{
    return 0.0f;
}

void OWElementActor::SoundIsFinished(uint16_t) {}

uint32_t OWElementActor::GetCamp() const
{
    return 0;
}

bool OWElementActor::Serialize(ZEFile&)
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

void OWElementActorNPC::ShowDetectionPolygon(ZEGeoBoundingBox2D&, float, uint32_t, bool) {}

void OWElementActorPC::ShowSelection() {}

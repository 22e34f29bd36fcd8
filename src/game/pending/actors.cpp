// Inert until the player characters are built: what the messenger asks of them, and what the
// pathfinder asks of an actor it cannot free from an obstacle.
#include "game/actors/combat/OWBow.h"
#include "game/actors/combat/OWSword.h"
#include "game/actors/npc/OWElementActorCivilian.h"
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/campaign/OWPCDescription.h"
#include "game/core/OWMessage.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/map/OWRepulsivePoint.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sight/OWSightObstacle.h"
#include <utility>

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

// What a hero says and shows, until the heroes speak.
struct OWheroesExpression
{};

OWElementActorHuman::OWElementActorHuman(OWelementKind kind, bool blip, OWHumanStatus*)
    : OWElementActor(kind, blip)
{}

OWElementActorNPC::OWElementActorNPC(OWelementKind kind, bool blip, OWHumanStatus* status,
                                     std::unique_ptr<OWArtificialIntelligence> brain)
    : OWElementActorHuman(kind, blip, status), mpBrain(std::move(brain))
{}

OWElementActorCivilian::OWElementActorCivilian(bool blip, const OWCivilianProfile*)
    : OWElementActorNPC(OWelementKind::Civilian, blip, nullptr, nullptr)
{}

OWElementActorSoldier::OWElementActorSoldier(bool blip, const OWSoldierProfile*)
    : OWElementActorNPC(OWelementKind::Soldier, blip, nullptr, nullptr)
{}

OWElementActorPC::OWElementActorPC(OWPCDescription* description)
    : OWElementActorHuman(OWelementKind::PC, false, nullptr), mpDescription(description)
{}

void OWElementActor::InvalidateMovements() {}

OWElementActorHuman::~OWElementActorHuman() {}

bool OWElementActorHuman::Hourglass()
{
    return {};
}

bool OWElementActorHuman::Translate(OWSequenceElement*)
{
    return {};
}

OWorderResult OWElementActorHuman::Execute(OWOrder*)
{
    return {};
}

void OWElementActorHuman::SetPosture(OWposture) {}

bool OWElementActorHuman::Serialize(ZEFile&)
{
    return true;
}

bool OWElementActorHuman::IsRider() const
{
    return {};
}

bool OWElementActorHuman::IsHeavy() const
{
    return {};
}

bool OWElementActorHuman::IsVIP() const
{
    return {};
}

bool OWElementActorHuman::IsTarlen() const
{
    return {};
}

bool OWElementActorHuman::IsAbleToFight() const
{
    return {};
}

bool OWElementActorHuman::IsAbleToHelp() const
{
    return {};
}

bool OWElementActorHuman::IsInLineFormation() const
{
    return {};
}

bool OWElementActorHuman::IsSoldierObservingSwordfight() const
{
    return {};
}

bool OWElementActorHuman::IsDead() const
{
    return {};
}

uint16_t OWElementActorHuman::GetFightingAbility() const
{
    return {};
}

uint16_t OWElementActorHuman::GetShootingAbility() const
{
    return {};
}

uint16_t OWElementActorHuman::GetEndurance() const
{
    return {};
}

uint8_t OWElementActorHuman::GetBloodAlcohol() const
{
    return {};
}

uint16_t OWElementActorHuman::GetAmmoAmount(OWaction) const
{
    return {};
}

void OWElementActorHuman::SetAmmoAmount(OWaction, uint16_t) {}

void OWElementActorHuman::IncreaseAmmoAmount(OWaction, uint16_t) {}

void OWElementActorHuman::DecreaseAmmoAmount(OWaction, uint16_t) {}

void OWElementActorHuman::HeroSpeaking(OWheroSpeech, uint16_t, uint8_t) {}

void OWElementActorHuman::SayOuch() {}

void OWElementActorHuman::WarnForStrike() {}

void OWElementActorHuman::SendBeforeDoorToFight() {}

void OWElementActorHuman::RefreshProducedNoise() {}

OWElementActorNPC::~OWElementActorNPC() {}

void OWElementActorNPC::SetUniversalFrameCounter(const uint32_t*) {}

bool OWElementActorNPC::Hourglass()
{
    return {};
}

OWChange* OWElementActorNPC::Refresh(uint32_t, float, const ZEGeoBoundingBox2D&, uint32_t)
{
    return nullptr;
}

void OWElementActorNPC::RevealBlip() {}

void OWElementActorNPC::SendCondolationCard(OWSequenceElement*) {}

bool OWElementActorNPC::ExecuteImmediately(OWSequenceElement*)
{
    return {};
}

void OWElementActorNPC::Kill(OWElement*) {}

bool OWElementActorNPC::Translate(OWSequenceElement*)
{
    return {};
}

OWorderResult OWElementActorNPC::Execute(OWOrder*)
{
    return {};
}

OWpriority OWElementActorNPC::DeterminePriority(const OWSequenceElement*) const
{
    return {};
}

bool OWElementActorNPC::Serialize(ZEFile&)
{
    return true;
}

bool OWElementActorNPC::IsFocusable(const ZEGeoPoint2D&, OWElementActorPC*, OWfocus) const
{
    return {};
}

OWChange* OWElementActorNPC::MouseFocus(OWElementActorPC*)
{
    return {};
}

bool OWElementActorNPC::MouseClicked(const ZEGeoPoint2D&, uint32_t, OWElementActorPC*)
{
    return {};
}

void OWElementActorNPC::SoundIsFinished(uint16_t) {}

void OWElementActorNPC::SayOuch() {}

uint16_t OWElementActorNPC::GetAmmoAmount(OWaction) const
{
    return {};
}

void OWElementActorNPC::SetAmmoAmount(OWaction, uint16_t) {}

uint8_t OWElementActorNPC::GetBloodAlcohol() const
{
    return {};
}

void OWElementActorNPC::SetBloodAlcohol(uint8_t) {}

void OWElementActorNPC::SetTiredness(uint8_t) {}

void OWElementActorNPC::NonScriptLockAI(uint8_t) {}

uint32_t OWElementActorNPC::GetCamp() const
{
    return {};
}

OWElementActorCivilian::~OWElementActorCivilian() {}

bool OWElementActorCivilian::Serialize(ZEFile&)
{
    return true;
}

uint32_t OWElementActorCivilian::GetSpeechID() const
{
    return {};
}

OWElementActorSoldier::~OWElementActorSoldier() {}

bool OWElementActorSoldier::Serialize(ZEFile&)
{
    return true;
}

bool OWElementActorSoldier::IsRider() const
{
    return {};
}

bool OWElementActorSoldier::IsHeavy() const
{
    return {};
}

bool OWElementActorSoldier::IsVIP() const
{
    return {};
}

uint32_t OWElementActorSoldier::GetCamp() const
{
    return {};
}

uint32_t OWElementActorSoldier::GetSpeechID() const
{
    return {};
}

OWElementActorPC::~OWElementActorPC() {}

OWElementActorPC* OWElementActorPC::CreatePCFromMissionStream(ZEFile&)
{
    return {};
}

void OWElementActorPC::Initialize() {}

void OWElementActorPC::InitializeFromTemplate(const OWElementActorPC&) {}

void OWElementActorPC::InitializeFromTemplate(const OWbeamMe&) {}

bool OWElementActorPC::Hourglass()
{
    return {};
}

bool OWElementActorPC::Serialize(ZEFile&)
{
    return true;
}

bool OWElementActorPC::IsVIP() const
{
    return {};
}

uint32_t OWElementActorPC::GetCamp() const
{
    return {};
}

uint16_t OWElementActorPC::GetAmmoAmount(OWaction) const
{
    return {};
}

void OWElementActorPC::SetAmmoAmount(OWaction, uint16_t) {}

bool OWElementActorPC::IsFocusable(const ZEGeoPoint2D&, OWElementActorPC*, OWfocus) const
{
    return {};
}

OWChange* OWElementActorPC::MouseFocus(OWElementActorPC*)
{
    return {};
}

bool OWElementActorPC::MouseClicked(const ZEGeoPoint2D&, uint32_t, OWElementActorPC*)
{
    return {};
}

OWChange* OWElementActorPC::Refresh(uint32_t, float, const ZEGeoBoundingBox2D&, uint32_t)
{
    return nullptr;
}

void OWElementActorPC::HeroSpeaking(OWheroSpeech, uint16_t, uint8_t) {}

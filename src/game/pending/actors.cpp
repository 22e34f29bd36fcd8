// Inert until the player characters and the NPCs are built: what the messenger asks of the player
// characters, and what a human asks of its kind. Until then a kind does what a plain human does.
#include "game/actors/combat/OWBow.h"
#include "game/actors/combat/OWSword.h"
#include "game/actors/npc/OWElementActorCivilian.h"
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/campaign/OWPCDescription.h"
#include "game/campaign/OWPCStatus.h"
#include "game/core/OWMessage.h"
#include "game/hud/OWTitbits.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/map/OWRepulsivePoint.h"
#include "game/profiles/OWSoldierProfile.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sight/OWSightObstacle.h"
#include <algorithm>
#include <utility>

// Until the PCs know when they are out of order, one may be selected while it is in play and available.
bool OWElementActorPC::IsSelectable() const
{
    return IsActive() && mbAvailable;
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

void OWElementActorNPC::MyDearFriendsPleasePleaseDetectMe() {}

void OWElementActorNPC::InformEveryoneOnMyResurrection() {}

void OWElementActorNPC::AddDetectableForAllNPC(OWElement*, OWdetectableType) {}

void OWElementActorSoldier::SetAppleSmell(bool) {}

bool OWElementActorSoldier::HasAppleSmell() const
{
    return false;
}

void OWElementActorNPC::ShowDetectionPolygon(ZEGeoBoundingBox2D&, float, uint32_t, bool) {}

void OWElementActorPC::ShowSelection() {}

// What a hero says and shows, until the heroes speak.
struct OWheroesExpression
{};

OWElementActorNPC::OWElementActorNPC(OWelementKind kind, bool blip, OWHumanStatus* status,
                                     std::unique_ptr<OWArtificialIntelligence> brain)
    : OWElementActorHuman(kind, blip, status), mpBrain(std::move(brain))
{}

OWElementActorCivilian::OWElementActorCivilian(bool blip, const OWCivilianProfile*)
    : OWElementActorNPC(OWelementKind::Civilian, blip, nullptr, nullptr)
{}

OWElementActorSoldier::OWElementActorSoldier(bool blip, const OWSoldierProfile* profile)
    : OWElementActorNPC(OWelementKind::Soldier, blip, nullptr, nullptr), mpProfile(profile),
      mpMalignity(nullptr)
{}

OWElementActorPC::OWElementActorPC(OWPCDescription* description)
    : OWElementActorHuman(OWelementKind::PC, false, nullptr), mpDescription(description)
{}

OWElementActorNPC::~OWElementActorNPC() {}

void OWElementActorNPC::SetUniversalFrameCounter(const uint32_t*) {}

bool OWElementActorNPC::Hourglass()
{
    return OWElementActorHuman::Hourglass();
}

OWChange* OWElementActorNPC::Refresh(uint32_t, float, const ZEGeoBoundingBox2D&, uint32_t)
{
    return nullptr;
}

void OWElementActorNPC::RevealBlip() {}

void OWElementActorNPC::SendCondolationCard(OWSequenceElement* element)
{
    OWElementActorHuman::SendCondolationCard(element);
}

bool OWElementActorNPC::ExecuteImmediately(OWSequenceElement* element)
{
    return OWElementActorHuman::ExecuteImmediately(element);
}

void OWElementActorNPC::Kill(OWElement* killer)
{
    OWElementActorHuman::Kill(killer);
}

bool OWElementActorNPC::Translate(OWSequenceElement* element, OWcommand command)
{
    return OWElementActorHuman::Translate(element, command);
}

OWorderResult OWElementActorNPC::Execute(OWOrder* order)
{
    return OWElementActorHuman::Execute(order);
}

OWpriority OWElementActorNPC::DeterminePriority(const OWSequenceElement* element) const
{
    return OWElementActorHuman::DeterminePriority(element);
}

bool OWElementActorNPC::Serialize(ZEFile& file)
{
    return OWElementActorHuman::Serialize(file);
}

bool OWElementActorNPC::IsFocusable(const ZEGeoPoint2D& point, OWElementActorPC* pc, OWfocus focus) const
{
    return OWElementActorHuman::IsFocusable(point, pc, focus);
}

OWChange* OWElementActorNPC::MouseFocus(OWElementActorPC* pc)
{
    return OWElementActorHuman::MouseFocus(pc);
}

bool OWElementActorNPC::MouseClicked(const ZEGeoPoint2D& point, uint32_t clickKind, OWElementActorPC* pc)
{
    return OWElementActorHuman::MouseClicked(point, clickKind, pc);
}

// Until the NPCs keep their own life and sight, they keep the life they are given and see nobody.
void OWElementActorNPC::StoreLifePoints(int16_t points)
{
    muwLifePoints = static_cast<uint16_t>(std::max<int16_t>(points, 0));
}

void OWElementActorNPC::SetConcussionOfTheBrain(uint16_t value, OWElement* source, bool forced)
{
    OWElementActorHuman::SetConcussionOfTheBrain(value, source, forced);
}

void OWElementActorNPC::BlinkEnemy(OWElement*) {}

bool OWElementActorNPC::IsDetecting180Degrees(const OWElement*) const
{
    return false;
}

void OWElementActorNPC::SoundIsFinished(uint16_t) {}

void OWElementActorNPC::SayOuch() {}

// Until the NPCs are built, an NPC has one stock of ammunition for every action.
uint16_t OWElementActorNPC::GetAmmoAmount(OWaction) const
{
    return muwAmmoAmount;
}

void OWElementActorNPC::SetAmmoAmount(OWaction, uint16_t amount)
{
    muwAmmoAmount = amount;
}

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

bool OWElementActorCivilian::Serialize(ZEFile& file)
{
    return OWElementActorNPC::Serialize(file);
}

uint32_t OWElementActorCivilian::GetSpeechID() const
{
    return {};
}

OWElementActorSoldier::~OWElementActorSoldier() {}

// Until the soldiers are built, their abilities are their profile's, and none without one.
uint16_t OWElementActorSoldier::GetFightingAbility() const
{
    return mpProfile ? mpProfile->fightingAbility : 0;
}

uint16_t OWElementActorSoldier::GetShootingAbility() const
{
    return mpProfile ? mpProfile->shootingAbility : 0;
}

uint16_t OWElementActorSoldier::GetEndurance() const
{
    return mpProfile ? mpProfile->endurance : 0;
}

uint16_t OWElementActorSoldier::GetConcussionHealingSpeed() const
{
    return mpProfile ? mpProfile->concussionHealingSpeed : 0;
}

bool OWElementActorSoldier::Serialize(ZEFile& file)
{
    return OWElementActorNPC::Serialize(file);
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
    return mpProfile && mpProfile->GetCamp() ? 1 : 0;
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

bool OWElementActorPC::Serialize(ZEFile& file)
{
    return OWElementActorHuman::Serialize(file);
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

bool OWElementActorPC::IsFocusable(const ZEGeoPoint2D& point, OWElementActorPC* pc, OWfocus focus) const
{
    return OWElementActorHuman::IsFocusable(point, pc, focus);
}

OWChange* OWElementActorPC::MouseFocus(OWElementActorPC* pc)
{
    return OWElementActorHuman::MouseFocus(pc);
}

bool OWElementActorPC::MouseClicked(const ZEGeoPoint2D& point, uint32_t clickKind, OWElementActorPC* pc)
{
    return OWElementActorHuman::MouseClicked(point, clickKind, pc);
}

void OWElementActorPC::SetShieldProtected(OWElementActorHuman*) {}

// Until the PCs keep their status, a PC's life is its description's, or full without one.
int16_t OWElementActorPC::GetLifePoints() const
{
    return mpDescription ? mpDescription->mStatus.mwLifePoints : OWPCStatus::kFullLife;
}

int16_t OWElementActorPC::GetMaxLifePoints() const
{
    return OWPCStatus::kFullLife;
}

void OWElementActorPC::StoreLifePoints(int16_t points)
{
    if (mpDescription)
        mpDescription->mStatus.mwLifePoints = points;
}

OWChange* OWElementActorPC::Refresh(uint32_t, float, const ZEGeoBoundingBox2D&, uint32_t)
{
    return nullptr;
}

void OWElementActorPC::HeroSpeaking(OWheroSpeech, uint16_t, uint8_t) {}

// Until the quick actions run, a recorded slot only keeps what it is given.
void OWElementActorPC::SetQuickActionSequence(OWSequence* sequence, OWSequence* postSeek, uint16_t slot,
                                              uint32_t value)
{
    if (slot >= kQuickActionSlotCount) {
        delete sequence;
        delete postSeek;
        return;
    }
    mulQuickActionKind[slot] = OWquickitos::Sequences;
    mpQuickActionSequence[slot].reset(sequence);
    mpQuickActionPostSeekSequence[slot].reset(postSeek);
    mulQuickActionValue[slot] = value;
}

void OWElementActorPC::SetQuickActionSequence(OWquickitos kind, uint16_t slot, uint32_t value,
                                              OWElement* target, uint16_t data)
{
    if (slot >= kQuickActionSlotCount)
        return;
    SetQuickActionSequence(nullptr, nullptr, slot, OWTitbits::kNoID);
    mulQuickActionKind[slot] = kind;
    mulQuickActionValue[slot] = value;
    mpQuickActionTarget[slot] = target;
    muwQuickActionData[slot] = data;
}

void OWElementActorPC::AppendPostureRecovery(OWSequence*) {}

// Until the PCs keep their status, the level engine's tick and pointer find no coma and no reinforcement
// due, and a PC cannot throw.
uint16_t OWElementActorPC::CalculateShootingLevel(const OWElement*, const ZEGeoPoint2D&, uint16_t, bool) const
{
    return 0;
}

bool OWElementActorPC::HasAction(OWaction) const
{
    return false;
}

void OWElementActorPC::HideInterface(bool) {}

bool OWElementActorPC::IsInComa() const
{
    return false;
}

void OWElementActorPC::ResetComa() {}

bool OWElementActorPC::IsInRangeForProjectile(OWobjectType, ZEGeoPoint3D&, const OWElement*) const
{
    return false;
}

bool OWElementActorPC::IsReinforcementTime() const
{
    return false;
}

void OWElementActorPC::DisableAllActionsTemp() {}

void OWElementActorPC::EnableAllActionsTemp() {}

void OWElementActorPC::DoTetris(uint16_t) {}

void OWElementActorPC::AbortQuickAction(uint16_t) {}

bool OWElementActorPC::StartQuickAction(uint16_t)
{
    return false;
}

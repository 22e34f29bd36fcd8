// Inert until the player characters, the NPCs and combat are built: what the messenger asks of the
// player characters, and what the core asks of a human's wounds.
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
#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWSoldierProfile.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sight/OWDetectable.h"
#include "game/sight/OWSightObstacle.h"
#include <utility>

// Until the PCs know when they are out of order, one may be selected while it is in play and available.
bool OWElementActorPC::IsSelectable() const
{
    return IsActive() && mbAvailable;
}

bool OWElementActorPC::SeesBlip(const ZEGeoPoint3D&) const
{
    return false;
}

void OWElementActorSoldier::SetAppleSmell(bool) {}

bool OWElementActorSoldier::HasAppleSmell() const
{
    return false;
}

OWElementActorCivilian::OWElementActorCivilian(bool blip, const OWCivilianProfile*)
    : OWElementActorNPC(OWelementKind::Civilian, blip, nullptr, nullptr)
{}

OWElementActorSoldier::OWElementActorSoldier(bool blip, const OWSoldierProfile* profile)
    : OWElementActorNPC(OWelementKind::Soldier, blip, nullptr, nullptr), mpProfile(profile),
      mpMalignity(nullptr)
{}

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
    return mpProfile && mpProfile->GetCamp() ? 1 : 0;
}

uint32_t OWElementActorSoldier::GetSpeechID() const
{
    return {};
}

OWElementActorPC* OWElementActorPC::CreatePCFromMissionStream(ZEFile&)
{
    return {};
}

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

uint16_t OWElementActorPC::CalculateShootingLevel(const OWElement*, const ZEGeoPoint2D&, uint16_t, bool) const
{
    return 0;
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

// Until the NPCs are built: their senses, orders and record.

bool OWElementActorNPC::IsFocusable(const ZEGeoPoint2D&, OWElementActorPC*, OWfocus) const
{
    return false;
}

OWChange* OWElementActorNPC::MouseFocus(OWElementActorPC*)
{
    return nullptr;
}

bool OWElementActorNPC::MouseClicked(const ZEGeoPoint2D&, uint32_t, OWElementActorPC*)
{
    return false;
}

bool OWElementActorNPC::CanGiveMoneyToBeggar(const OWElementActorHuman*) const
{
    return false;
}

void OWElementActorNPC::GiveMoneyToBeggar(OWElementActorHuman*) {}

void OWElementActorNPC::AddBeggarForAllIntelligentSeekingSoldiers(OWElementActorHuman*) {}

// Until the NPCs hear, a noise reaches nobody.

// Until the civilians know their profiles, none begs.
bool OWElementActorCivilian::IsTrueOrFalseBeggar() const
{
    return false;
}

bool OWElementActorCivilian::IsCivilianVIP() const
{
    return false;
}

void OWElementActorPC::ShowSelection(const ZEGeoBoundingBox2D&, float) {}

bool OWElementActorPC::Translate(OWSequenceElement* element, OWcommand command)
{
    return OWElementActorHuman::Translate(element, command);
}

void OWElementActorPC::TranslateJump(OWSequenceElement*) {}

void OWElementActorPC::TranslateShoulderDamage(OWSequenceElementDamage*) {}

void OWElementActorPC::TranslateSwordDamage(OWSequenceElementDamage* damage, uint32_t flags)
{
    OWElementActorHuman::TranslateSwordDamage(damage, flags);
}

void OWElementActorPC::TranslatePushDamage(OWSequenceElementDamage* damage, uint32_t value)
{
    OWElementActorHuman::TranslatePushDamage(damage, value);
}

void OWElementActorPC::TranslateHitDamage(OWSequenceElementDamage* damage)
{
    OWElementActorHuman::TranslateHitDamage(damage);
}

void OWElementActorPC::TranslateDamage(OWSequenceElementDamage* damage)
{
    OWElementActorHuman::TranslateDamage(damage);
}

void OWElementActorPC::TranslateArrowDamage(OWSequenceElementDamage* damage)
{
    OWElementActorHuman::TranslateArrowDamage(damage);
}

OWorderResult OWElementActorPC::Execute(OWOrder* order)
{
    return OWElementActorHuman::Execute(order);
}

bool OWElementActorPC::IsTransporting() const
{
    return false;
}

bool OWElementActorPC::IsObviouslyHostile() const
{
    return false;
}

OWFrameDictionary* OWElementActorPC::GetCurrentDictionnary() const
{
    return nullptr;
}

void OWElementActorPC::ThrowNetAt(const ZEGeoPoint3D&) {}

void OWElementActorPC::ThrowWaspNestAt(const ZEGeoPoint3D&) {}

void OWElementActorPC::ThrowPurseAt(const ZEGeoPoint3D&) {}

void OWElementActorPC::ThrowStoneAt(const OWElement*) {}

void OWElementActorPC::ThrowAppleAt(const OWElement*) {}

float OWElementActorPC::GetMaxThrowingApexHeight(const ZEGeoPoint2D&) const
{
    return 0.0f;
}

bool OWElementActorPC::GetDropPosition(ZEGeoPoint2D&) const
{
    return false;
}

bool OWElementActorPC::CanCarryOnShoulders() const
{
    return false;
}

bool OWElementActorPC::IsCorpseDroppable(OWElementActorHuman*, ZEGeoPoint2D&) const
{
    return false;
}

void OWElementActorPC::DropCorpse(uint16_t, bool) {}

void OWElementActorPC::TakeObject(OWElementObject*, bool) {}

void OWElementActorPC::SetBeggarFlagsOfNearCoinsOnGround(bool) {}

void OWElementActorPC::BidForMoney() {}

bool OWElementActorPC::ListenTo(const OWElement*) const
{
    return false;
}

bool OWElementActorPC::LookAt(const ZEGeoPoint2D&)
{
    return true;
}

void OWElementActorPC::ShowDetectionPolygon(ZEGeoBoundingBox2D&, float, uint32_t, bool) {}

void OWElementActorPC::DisplayInterface(bool) {}

bool OWElementActorPC::IsInterfaceDisplayed() const
{
    return false;
}

// Until the PCs keep their life in their status, a PC's life is its description's, or full without one,
// and it is wounded, knocked out and killed as any human.
int16_t OWElementActorPC::GetLifePoints() const
{
    return mpDescription ? mpDescription->mStatus.mwLifePoints : kMaxLife;
}

int16_t OWElementActorPC::GetMaxLifePoints() const
{
    return kMaxLife;
}

void OWElementActorPC::StoreLifePoints(int16_t points)
{
    if (mpDescription)
        mpDescription->mStatus.mwLifePoints = points;
}

void OWElementActorPC::SetLifePoints(int16_t points, OWElement* origin, bool forced)
{
    OWElementActorHuman::SetLifePoints(points, origin, forced);
}

void OWElementActorPC::GetWounded(uint32_t damage, OWElement* origin)
{
    OWElementActorHuman::GetWounded(damage, origin);
}

void OWElementActorPC::Kill(OWElement* killer)
{
    OWElementActorHuman::Kill(killer);
}

void OWElementActorPC::SetConcussionOfTheBrain(uint16_t duration, OWElement* origin, bool forced)
{
    OWElementActorHuman::SetConcussionOfTheBrain(duration, origin, forced);
}

uint16_t OWElementActorPC::GetConcussionHealingSpeed() const
{
    return mpDescription && mpDescription->mpProfile ? mpDescription->mpProfile->concussionHealingSpeed : 0;
}

void OWElementActorPC::AddExperience(OWSkillName skill, uint32_t amount)
{
    OWElementActorHuman::AddExperience(skill, amount);
}

bool OWElementActorPC::IsHurtableByArrow(const OWElementArrow* arrow) const
{
    return OWElementActorHuman::IsHurtableByArrow(arrow);
}

OWWeaponMaterial OWElementActorPC::GetWeaponMaterial() const
{
    return OWWeaponMaterial::Wood;
}

OWArmorMaterial OWElementActorPC::GetArmorMaterial() const
{
    return OWArmorMaterial::Leather;
}

uint16_t OWElementActorPC::GetFightingAbility() const
{
    return OWElementActorHuman::GetFightingAbility();
}

uint16_t OWElementActorPC::GetShootingAbility() const
{
    return OWElementActorHuman::GetShootingAbility();
}

uint16_t OWElementActorPC::GetEndurance() const
{
    return OWElementActorHuman::GetEndurance();
}

bool OWElementActorPC::IsAbleToFight() const
{
    return OWElementActorHuman::IsAbleToFight();
}

bool OWElementActorPC::EnterSwordFight(OWElementActorHuman* opponent, bool flag, OWLineJump* line)
{
    return OWElementActorHuman::EnterSwordFight(opponent, flag, line);
}

void OWElementActorPC::WarnForStrike(OWElementActorHuman*) {}

void OWElementActorPC::SendBeforeDoorToFight(OWposition, uint16_t, uint16_t, OWElementActorHuman*) {}

void OWElementActorPC::SetShieldProtected(OWElementActorPC* protector)
{
    mpShieldProtector = protector;
}

void OWElementActorPC::UpdateShield() {}

OWanimation OWElementActorPC::FaceDangerPoint(const ZEGeoPoint2D&)
{
    return OWanimation::ShieldWalkForward;
}

bool OWElementActorPC::EnemiesAreBlockingMyMovement() const
{
    return false;
}

uint32_t OWElementActorPC::GetFrameToWaitForSkirmish() const
{
    return 0;
}

bool OWElementActorPC::WillShootLiveTarget() const
{
    return false;
}

bool OWElementActorPC::IsReallyCreeping() const
{
    return false;
}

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
#include "game/core/OWMessage.h"
#include "game/hud/OWTitbits.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/map/OWRepulsivePoint.h"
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

// Until swords can be saved, a save that holds one fails rather than losing it.
bool OWSword::SerializePointer(ZEFile&, const OWSword*&)
{
    return false;
}

bool OWElementActorPC::SeesBlip(const ZEGeoPoint3D&) const
{
    return false;
}

ZEGeoPoint3D OWElementActorHuman::ComputeEyesPoint() const
{
    return mSprite.mpoint3DPosition;
}

bool OWElementActorHuman::IsHurtableByArrow() const
{
    return true;
}

// Until the humans keep their wounds and nets, only the knocked out are out of order.
bool OWElementActorHuman::IsOutOfOrder() const
{
    return mbUnconscious;
}

void OWElementActorHuman::StoreLifePoints(int16_t) {}

// Until the blows are counted, a concussion of 70 or more knocks out and one of 30 or less wakes.
void OWElementActorHuman::SetConcussionOfTheBrain(uint16_t value, OWElement*, bool)
{
    muwConcussion = value;
    if (!mbUnconscious && value >= 70)
        mbUnconscious = true;
    else if (mbUnconscious && value <= 30)
        mbUnconscious = false;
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

// Until the bodies of humans are measured, their eyes, belt, hand and bow are at their feet.
ZEGeoPoint3D OWElementActorHuman::ComputeBeltPoint() const
{
    return mSprite.mpoint3DPosition;
}

ZEGeoPoint3D OWElementActorHuman::ComputeStarsPoint() const
{
    return mSprite.mpoint3DPosition;
}

ZEGeoPoint3D OWElementActorHuman::ComputeEyesPoint(OWposture) const
{
    return mSprite.mpoint3DPosition;
}

ZEGeoPoint3D OWElementActorHuman::ComputeHandPoint() const
{
    return mSprite.mpoint3DPosition;
}

ZEGeoPoint3D OWElementActorHuman::ComputeHandPoint(uint16_t, OWanimation, OWposture) const
{
    return mSprite.mpoint3DPosition;
}

ZEGeoPoint3D OWElementActorHuman::ComputeBowPoint(OWBowShootType, uint16_t) const
{
    return mSprite.mpoint3DPosition;
}

bool OWElementActorHuman::HasAsOpponent(const OWElementActorHuman* other) const
{
    for (const OWSwordfightOpponent& opponent : mlistOpponents)
        if (opponent.mpOpponent == other)
            return true;
    return false;
}

// Until the bow is built, no shot can be taken.
OWbowReason OWElementActorHuman::CanShootWithBowAt(const OWElement*) const
{
    return OWbowReason::Unable;
}

OWSword::OWSword(const OWHtHWeaponProfile* profile) : mpProfile(profile) {}

// Until swords are measured, a strike reaches no farther than the striker.
uint16_t OWSword::GetStrikeMaximalDistance(OWswordStrike) const
{
    return 0;
}

// Until the PCs keep their status and the bow is drawn, the level engine's tick and pointer find no
// coma, no reinforcement due and no shot, and a PC cannot throw.
void OWElementActorHuman::AimWithBowAt(const ZEGeoPoint3D&) {}

OWbowReason OWElementActorHuman::CanShootWithBowAt(const OWElement*, uint16_t& shotKind) const
{
    shotKind = 0;
    return OWbowReason::Unable;
}

bool OWElementActorHuman::ClearShootList()
{
    const bool held = mlistShots.Size() != 0;
    mlistShots.Destroy();
    return held;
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

bool OWElementActorPC::IsReinforcementTime() const
{
    return false;
}

// Until the NPCs are built: their senses, orders and record.

void OWElementActorPC::ShowSelection(const ZEGeoBoundingBox2D&, float) {}

OWBow::OWBow(const Profile* profile) : mpProfile(profile) {}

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

// Until the PCs keep their life in their status, they answer as any human.
int16_t OWElementActorPC::GetLifePoints() const
{
    return OWElementActorHuman::GetLifePoints();
}

int16_t OWElementActorPC::GetMaxLifePoints() const
{
    return OWElementActorHuman::GetMaxLifePoints();
}

void OWElementActorPC::StoreLifePoints(int16_t) {}

void OWElementActorPC::SetLifePoints(int16_t, OWElement*, bool) {}

void OWElementActorPC::GetWounded(uint32_t, OWElement*) {}

void OWElementActorPC::Kill(OWElement* killer)
{
    OWElementActorHuman::Kill(killer);
}

void OWElementActorPC::SetConcussionOfTheBrain(uint16_t, OWElement*, bool) {}

uint16_t OWElementActorPC::GetConcussionHealingSpeed() const
{
    return 0;
}

void OWElementActorPC::AddExperience(OWSkillName, uint32_t) {}

bool OWElementActorPC::IsHurtableByArrow(const OWElementArrow*) const
{
    return OWElementActorHuman::IsHurtableByArrow();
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

bool OWElementActorPC::EnterSwordFight(OWElementActorHuman*, bool, OWLineJump*)
{
    return false;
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

// Until humans keep their life, healing gives nothing.
void OWElementActorHuman::Heal(int16_t) {}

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

// Until swords can be saved, a save that holds one fails rather than losing it.
bool OWSword::SerializePointer(ZEFile&, const OWSword*&)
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

OWBow::OWBow(const Profile* profile) : mpProfile(profile) {}

OWFrameDictionary* OWElementActorPC::GetCurrentDictionnary() const
{
    return nullptr;
}

// Until humans keep their life, healing gives nothing.
void OWElementActorHuman::Heal(int16_t) {}

void OWElementActorHuman::SetLifePoints(int32_t, OWElement*, bool) {}

void OWElementActorHuman::GetWounded(uint32_t, OWElement*) {}

bool OWElementActorHuman::IsOutOfOrder() const
{
    return false;
}

// Until swordfights are built, nobody enters one and no strike is proposed.
bool OWElementActorHuman::EnterSwordFight(OWElementActorHuman*)
{
    return false;
}

OWswordStrike OWElementActorHuman::ProposeGoodSwordStrike() const
{
    return OWswordStrike::None;
}

// Until the bow is measured, it reaches nowhere.
uint16_t OWBow::GetRange(ShootType) const
{
    return 0;
}

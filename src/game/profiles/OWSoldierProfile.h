// A soldier of the soldier table: its names, life and abilities, the values its brain weighs, its rank,
// voice, weapons and the flags that make it a rider, a heavy or a VIP.
#pragma once

#include "game/core/OWCampaignVocabulary.h"
#include "zelibng/base/ZEFlags.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cstdint>
#include <string>

enum class OWsoldierFlag : std::uint8_t
{
    Camp = 0x01,
    Rider = 0x02,
    Heavy = 0x04,
    VIP = 0x08,             // also chooses the outline colours
    DeadBodyAlert = 0x10,   // read by the alert on a dead body and the answers about itself
    Strangleable = 0x20,    // tested by a player character's order execution on the soldier
};

struct OWSoldierProfile
{
    // The six bits that the table and the compiled file know; bits 6 and 7 stay clear.
    static constexpr std::uint8_t kStoredFlagBits = 0x3F;

    std::string key;
    std::string name;
    std::string thirdName;
    std::uint16_t lifePoints = 0;
    std::uint16_t intelligence = 0;
    std::uint16_t battleValue = 0;
    std::uint16_t questionValue = 0;
    std::uint16_t pride = 0;
    bool combatPositions = false;
    std::uint16_t shootingAbility = 0;
    std::uint16_t fightingAbility = 0;
    std::uint16_t endurance = 0;
    std::uint16_t moveValue = 0;
    std::uint32_t exclamationId = 0;
    std::int32_t handToHandWeaponNumber = 0;   // 1-based
    std::int32_t shootWeaponNumber = 0;        // 1-based; 0 for none
    std::uint16_t executeValue = 0;
    std::uint16_t chaseValue = 0;
    std::uint16_t moneyFightValue = 0;
    std::uint16_t eventValue = 0;
    OWProfileRank rank = OWProfileRank::Soldier;
    ZEFlags<OWsoldierFlag> flags;
    std::uint8_t sizeClass = 0;
    ZEGeoBoundingBox2D zone;
    ZEGeoPoint2D point;
    std::uint16_t concussionHealingSpeed = 0;
    OWWeaponMaterial weaponMaterial = OWWeaponMaterial::Wood;
    OWArmorMaterial armorMaterial = OWArmorMaterial::Leather;

    bool GetCamp() const { return flags.Has(OWsoldierFlag::Camp); }
    bool IsRider() const { return flags.Has(OWsoldierFlag::Rider); }
    bool IsHeavy() const { return flags.Has(OWsoldierFlag::Heavy); }
    bool IsVIP() const { return flags.Has(OWsoldierFlag::VIP); }
};

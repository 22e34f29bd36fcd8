// A player character of the character table: the sprite it wears, its abilities, its voice, its weapons,
// its three main and four contextual actions and how well it is seen. Position 0 is the hero in his
// forest outfit, position 1 the hero in town.
#pragma once

#include "game/core/OWCampaignVocabulary.h"
#include "game/core/OWElementVocabulary.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cstdint>
#include <string>

struct OWCharacterProfile
{
    static constexpr int kActionCount = 3;
    static constexpr int kContextualActionCount = 4;
    // Priorities count down from the hero's; the sum wraps in 16 bits past position 10.
    static constexpr std::uint16_t kHeroPriority = 10;

    static constexpr std::uint16_t PriorityOfPosition(std::int32_t position)
    {
        return static_cast<std::uint16_t>(kHeroPriority - position);
    }

    std::int32_t index = 0;
    std::string key;    // with name, names the animations of the sprite
    std::string name;   // the name by which missions and VIPs know the character
    std::string alternateSprite;
    bool hasAlternateSprite = false;
    bool isVIP = false;
    std::uint16_t shootingAbility = 0;
    std::uint16_t fightingAbility = 0;
    std::uint16_t endurance = 0;
    std::uint32_t exclamationId = 0;
    std::int32_t handToHandWeaponNumber = 0;   // 1-based
    std::int32_t shootWeaponNumber = 0;        // 1-based; 0 for none
    OWaction actions[kActionCount] = {OWaction::None, OWaction::None, OWaction::None};
    std::uint16_t ammo[kActionCount] = {};
    OWaction contextualActions[kContextualActionCount] = {OWaction::None, OWaction::None, OWaction::None,
                                                          OWaction::None};
    std::uint8_t sizeClass = 0;
    ZEGeoBoundingBox2D zone;
    ZEGeoPoint2D point;
    std::uint16_t priority = 0;
    std::uint16_t concussionHealingSpeed = 0;
    std::uint16_t visibilityTown = 0;    // percent, in levels without woods
    std::uint16_t visibilityWoods = 0;   // percent, in levels with woods
    OWWeaponMaterial weaponMaterial = OWWeaponMaterial::Wood;
    OWArmorMaterial armorMaterial = OWArmorMaterial::Leather;

    bool HasContextualAction(OWaction action) const
    {
        for (OWaction contextual : contextualActions)
            if (contextual == action)
                return true;
        return false;
    }
};

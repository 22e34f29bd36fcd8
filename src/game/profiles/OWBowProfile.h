// A shoot weapon (a bow) of the weapon table: for each way of shooting its range, its damage and the
// chance to hit by the shooter's skill and the share of the range. The bow keeps a pointer to its row
// and knows it as OWBow::Profile.
#pragma once

#include "game/core/OWCombatVocabulary.h"

#include <cstdint>

struct OWBowProfile
{
    // The table fills the first two ways; the record keeps room for a third that stays zero.
    static constexpr int kShootTypeCount = 3;
    static constexpr int kTableShootTypeCount = 2;
    static constexpr int kSkillRowCount = 3;         // skill 0, 50 and 100
    static constexpr int kDistanceColumnCount = 6;   // 0, 20, 40, 60, 80 and 100 % of the range

    struct ShootType
    {
        std::uint16_t range = 0;
        std::uint16_t damage = 0;
        std::uint16_t hitChance[kSkillRowCount][kDistanceColumnCount] = {};
    };

    ShootType shootTypes[kShootTypeCount];
    // With the long shot the bow reaches as far as its arcing shot, else as far as its direct one.
    bool hasLongShot = false;

    const ShootType& Get(OWBowShootType type) const { return shootTypes[static_cast<int>(type)]; }
    std::uint16_t GetMaximalRange() const
    {
        return Get(hasLongShot ? OWBowShootType::Arcing : OWBowShootType::Direct).range;
    }
};

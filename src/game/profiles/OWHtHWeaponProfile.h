// A hand-to-hand weapon of the weapon table: the distances it keeps, whether it charges or goes with a
// shield, and its ten strikes. Swords keep a pointer to their row.
#pragma once

#include "game/core/OWCombatVocabulary.h"
#include "game/profiles/OWStrikeProfile.h"

#include <cstdint>

struct OWHtHWeaponProfile
{
    static constexpr int kRangeCount = 11;    // indexed by OWWeaponDistance
    static constexpr int kStrikeCount = 10;   // indexed by OWswordStrike A to Charge

    std::uint16_t ranges[kRangeCount] = {};
    bool isChargeWeapon = false;
    // The bearer counts as a shield bearer, and the shield stands as a sight obstacle before him.
    bool hasShield = false;
    std::uint16_t shieldHeight = 0;
    std::uint16_t shieldWidth = 0;
    OWStrikeProfile strikes[kStrikeCount];

    std::uint16_t GetRange(OWWeaponDistance distance) const { return ranges[static_cast<int>(distance)]; }
    const OWStrikeProfile& GetStrike(OWswordStrike strike) const { return strikes[static_cast<int>(strike)]; }
};

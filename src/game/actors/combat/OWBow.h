// A shoot weapon in a human's hand: its ranges, damage and chance to hit for a direct or an arcing
// shot. The human owns its bow; the profile belongs to the profile manager.
#pragma once

#include "game/core/OWCombatVocabulary.h"

#include <cstdint>

struct OWBowProfile;

class OWBow
{
public:
    using ShootType = OWBowShootType;
    using Profile = OWBowProfile;

    explicit OWBow(const Profile* profile);

    const Profile* GetProfile() const { return mpProfile; }
    uint16_t GetRange(ShootType type) const;
    uint16_t GetMaxRange() const;
    // With the long shot the bow shoots in an arc where it cannot shoot straight.
    bool HasLongShot() const;
    uint16_t GetDamage(ShootType type) const;
    // Interpolated over the skill, up to 100, and the distance, up to the range; 0 without a range.
    uint16_t GetHitChance(ShootType type, uint16_t skill, float distance) const;

private:
    const Profile* mpProfile;
};

// One strike of a hand-to-hand weapon: where it lands, how it is swung, what it does and how far it
// reaches. A row of the weapon table holds ten of them, one per sword strike.
#pragma once

#include "game/core/OWCampaignVocabulary.h"

#include <cstdint>

struct OWStrikeProfile
{
    OWthrustTarget target = OWthrustTarget::Head;
    OWthrustKind kind = OWthrustKind::Straight;
    OWWeaponThrustDirection direction = OWWeaponThrustDirection::Left;
    std::uint16_t stunningEffect = 0;
    std::uint16_t cuttingEffect = 0;
    std::uint16_t minimalDistance = 0;
    std::uint16_t maximalDistance = 0;
    // Degrees, never negative; the sword turns them into radians.
    std::uint16_t initialAngle = 0;
    std::uint16_t finalAngle = 0;
    std::uint16_t rotationAngle = 0;
    std::uint16_t repulsion = 0;
    std::uint16_t stumbleProbability = 0;
    std::uint16_t energy = 0;

    // Only the sweeping kinds have a side; the others strike straight whatever the table says.
    OWWeaponThrustDirection GetDirection() const
    {
        switch (kind) {
        case OWthrustKind::Lateral:
        case OWthrustKind::TrueHalfCircle:
        case OWthrustKind::TrueCircle:
        case OWthrustKind::FalseHalfCircle:
        case OWthrustKind::FalseCircle: return direction;
        case OWthrustKind::Straight:
        case OWthrustKind::PushAside: break;
        }
        return OWWeaponThrustDirection::None;
    }
};

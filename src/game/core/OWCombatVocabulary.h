// Words of a fight: the sword's strikes and the gestures that ask for them, the distances a weapon
// keeps, the sounds of blows, and what the bow may do.
#pragma once

#include "game/core/OWCommand.h"

#include <cstdint>

enum class OWswordStrike : uint32_t
{
    A = 0,
    B = 1,
    C = 2,
    D = 3,
    E = 4,
    F = 5,
    G = 6,
    H = 7,
    I = 8,
    Charge = 9,
    Default = 10,   // the sword's default distance
    None = 11,
};

// The command of one of the strikes A to I.
constexpr OWcommand StrikeCommand(OWswordStrike strike)
{
    return static_cast<OWcommand>(static_cast<uint32_t>(OWcommand::StrikeA) + static_cast<uint32_t>(strike));
}

// What a mouse gesture drawn during a swordfight was taken for.
enum class OWmouseWayPattern
{
    Click = 0,
    Unrecognised = 1,
    A = 2,
    B = 3,
    C = 4,
    D = 5,
    E = 6,
    F = 7,
    G = 8,
    H = 9,
    I = 10,
};

// The strike that a recognised gesture asks for.
constexpr OWswordStrike StrikeOfPattern(OWmouseWayPattern pattern)
{
    return static_cast<OWswordStrike>(static_cast<int>(pattern) - static_cast<int>(OWmouseWayPattern::A));
}

enum class OWWeaponDistance
{
    Default = 0,
    Reach = 1,
    Combat = 2,
    EnterFight = 3,
    ProtectionFront = 4,
    ProtectionLeft = 5,
    ProtectionRight = 6,
    ProtectionBack = 7,
    StunDamping = 9,
    ArrowBlock = 10,
};

enum class OWStrikeKind
{
    Swing = 0,
    LightParry = 1,
    HeavyParry = 2,
};

enum class OWImpactKind
{
    Light = 0,
    Heavy = 1,
};

enum class OWBowShootType
{
    Direct = 0,
    Arcing = 1,
};

// Why a shot may or may not be taken.
enum class OWbowReason
{
    CanShoot = 0,
    Unable = 1,
    OutOfRange = 2,
    Blocked = 3,
};

enum class OWSkillName
{
    Fighting = 0,
    Shooting = 1,
};

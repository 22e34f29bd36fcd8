// What an element of the level is: its kind, the type of an item and the code under which it is saved,
// the actions of the player characters, the sides, the materials of the ground and the kinds of lift.
#pragma once

#include <cstdint>

// The low bits of a kind tell its family; the predicates below are the only place that reads them.
enum class OWelementKind : uint32_t
{
    Animal = 0,
    FX = 1,
    Mobile = 2,
    Object = 3,
    Civilian = 4,
    MaskedFX = 5,
    Projectile = 7,
    Target = 9,
    ObjectMaster = 11,
    PC = 12,
    Soldier = 20,
};

namespace OWelementKindBits {
constexpr uint32_t kFamilyMask = 3;
constexpr uint32_t kActorFamily = 0;
constexpr uint32_t kFXFamily = 1;
constexpr uint32_t kMobileFamily = 2;
constexpr uint32_t kObjectFamily = 3;
constexpr uint32_t kHumanMask = 7;
constexpr uint32_t kNPCMask = 15;
constexpr uint32_t kCivilianMask = 31;
constexpr uint32_t kHumanValue = 4;
}   // namespace OWelementKindBits

constexpr bool IsActor(OWelementKind kind)
{
    return (static_cast<uint32_t>(kind) & OWelementKindBits::kFamilyMask) == OWelementKindBits::kActorFamily;
}
constexpr bool IsFX(OWelementKind kind)
{
    return (static_cast<uint32_t>(kind) & OWelementKindBits::kFamilyMask) == OWelementKindBits::kFXFamily;
}
constexpr bool IsMobile(OWelementKind kind)
{
    return (static_cast<uint32_t>(kind) & OWelementKindBits::kFamilyMask) == OWelementKindBits::kMobileFamily;
}
constexpr bool IsObject(OWelementKind kind)
{
    return (static_cast<uint32_t>(kind) & OWelementKindBits::kFamilyMask) == OWelementKindBits::kObjectFamily;
}
constexpr bool IsHuman(OWelementKind kind)
{
    return (static_cast<uint32_t>(kind) & OWelementKindBits::kHumanMask) == OWelementKindBits::kHumanValue;
}
constexpr bool IsNPC(OWelementKind kind)
{
    return (static_cast<uint32_t>(kind) & OWelementKindBits::kNPCMask) == OWelementKindBits::kHumanValue;
}
constexpr bool IsCivilian(OWelementKind kind)
{
    return (static_cast<uint32_t>(kind) & OWelementKindBits::kCivilianMask) == OWelementKindBits::kHumanValue;
}

enum class OWobjectType : uint32_t
{
    None = 0,
    JumpPreview = 1,
    Listening = 2,
    Ale = 3,
    Apple = 4,
    Arrow = 5,
    Stone = 6,
    Purse = 7,
    Coin = 8,
    Net = 9,
    Wasp = 10,
    WaspNest = 11,
    Scroll = 12,
    Cape = 13,
    BonusAmulet = 14,
    BonusAle = 15,
    BonusApples = 16,
    BonusArrows = 17,
    BonusBlazon = 18,
    BonusLegOfLamb = 19,
    BonusNets = 20,
    BonusPlants = 21,
    BonusPurses = 22,
    BonusRansom = 23,
    BonusStones = 24,
    BonusWaspNests = 25,
    RelicAmpulla = 26,
    RelicSpoon = 27,
    RelicCrown = 28,
    RelicStamp = 29,
    RelicSceptre = 30,
    RelicBook = 31,
    RelicSword = 32,
};

// The code that tells the class of a saved element. It orders items in level files and saved games
// and is a numbering of its own, apart from the object type.
enum class OWrecordCode : uint16_t
{
    None = 0,   // a trial projectile
    PC = 1,
    Civilian = 258,
    Soldier = 259,
    Animal = 528,
    PatchEffect = 0x1000,
    FX = 0x1001,
    MobilePart = 0x1002,
    Target = 0x1003,
    Mobile = 0x2001,

    // Accessories: what characters throw, drop or wear.
    Arrow = 0x3001,
    Apple = 0x3002,
    Purse = 0x3003,
    Stone = 0x3004,
    WaspNest = 0x3005,
    Wasp = 0x3006,
    Net = 0x3007,
    Coin = 0x3008,
    Ale = 0x3009,
    Cape = 0x300A,

    BonusAle = 0x4001,
    BonusAmulet = 0x4002,
    BonusArrows = 0x4003,
    BonusApples = 0x4004,
    BonusBlazon = 0x4005,
    BonusLegOfLamb = 0x4006,
    BonusNets = 0x4007,
    BonusPlants = 0x4008,
    BonusPurses = 0x4009,
    BonusStones = 0x400A,
    BonusWaspNests = 0x400B,
    Scroll = 0x400C,
    BonusRansom = 0x400D,

    RelicAmpulla = 0x400E,
    RelicSpoon = 0x400F,
    RelicCrown = 0x4010,
    RelicStamp = 0x4011,
    RelicSceptre = 0x4012,
    RelicBook = 0x4013,
    RelicSword = 0x4014,
};

// The actions of the player characters, which are also the contents of their action slots.
enum class OWaction : uint32_t
{
    None = 0,
    Bow = 1,
    Hit = 2,
    HitHard = 3,
    Purse = 4,
    Stone = 5,
    Shield = 6,
    BigShield = 7,
    Strangle = 8,
    Lever = 9,
    HelpToClimb = 10,
    Apple = 11,
    Ale = 12,
    Eat = 13,
    Guzzle = 14,
    Listen = 15,
    Heal = 16,
    Net = 17,
    Beggar = 18,
    Wasp = 19,
    Whistle = 20,
    Climb = 21,
    Jump = 22,
    Search = 23,
    Resuscitate = 24,
    BramletCarry = 25,
    FarmerCarry = 26,
    Tie = 27,
    Lockpick = 28,
    KillOnGround = 29,
    Test = 30,
};

// The kinds of change the element drawing pass records for the frame.
enum class OWChangeKind : uint32_t
{
    Mouse = 1,
    Sound = 4,
    SoundStop = 5,
};

// The colours of the outline drawn around a pointed or marked element.
enum class OWoutlineColour : uint32_t
{
    Focus = 0,
    Secondary = 1,
    Masked = 2,
    StrikeWarning = 3,
    Spare = 4,
};

constexpr uint32_t kOutlineColourCount = 5;

// What may set a target off.
enum class OWtargetFilter : uint32_t
{
    Arrow = 0x1,
    Sword = 0x2,
    Handle = 0x4,
    Lever = 0x8,
    Search = 0x10,
    Stone = 0x20,
    Apple = 0x40,
    Heal = 0x80,
    Money = 0x100,
    Listen = 0x200,
    Take = 0x400,
};

enum class OWElementScrollStatus : uint32_t
{
    Hidden = 0,
    Revealed = 1,
    Taken = 2,
    Read = 3,
};

enum class OWcamp : uint32_t
{
    Friendly = 0,
    Enemy = 1,
};

enum class OWmaterial : uint32_t
{
    Ground = 0,
    Wood = 1,
    Stone = 2,
    Grass = 3,
    Leaves = 4,
    Water = 5,
    Bush = 6,
    Ice = 7,
    Other = 8,
    None = 9,
};

// A "moving lift" is a ladder or a wall.
enum class OWliftKind : uint32_t
{
    Default = 0,
    Stairs = 1,
    Ladder = 2,
    Wall = 3,
};

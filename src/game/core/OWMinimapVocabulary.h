// How an element shows on the minimap: the display code that it carries and scripts may change, and the
// symbols that the map draws for it. A code of the form x00 to x02 fixes the symbol; xxx follows the
// human's state (alive, unconscious, dead).
#pragma once

#include <cstdint>

enum class OWminimapCode : uint16_t
{
    Hidden = 0,
    Default = 1,   // the symbol of the element's own kind and state
    HeroAlive = 100,
    HeroUnconscious = 101,
    HeroDead = 102,
    HeroByState = 111,
    SoldierAlive = 200,
    SoldierUnconscious = 201,
    SoldierDead = 202,
    SoldierByState = 222,
    CivilianAlive = 300,
    CivilianUnconscious = 301,
    CivilianDead = 302,
    CivilianByState = 333,
    VipAlive = 400,
    VipUnconscious = 401,
    VipDead = 402,
    VipByState = 444,
    Object = 500,
    Animal = 666,
};

// The frames of the symbol picture. Symbols of one kind of person come in the order alive, dead,
// unconscious.
enum class OWminimapSymbol : uint16_t
{
    Hero = 0,
    HeroDead = 1,
    HeroUnconscious = 2,
    Blip = 3,
    Soldier = 4,
    SoldierDead = 5,
    SoldierUnconscious = 6,
    Vip = 7,
    VipDead = 8,
    VipUnconscious = 9,
    OtherCampSoldier = 10,
    OtherCampSoldierDead = 11,
    OtherCampSoldierUnconscious = 12,
    Civilian = 13,
    CivilianDead = 14,
    CivilianUnconscious = 15,
    Animal = 16,
    Object = 17,
    Highlight = 18,
    Projectile = 19,
    Parchment = 20,
};

// A start slot of a level: a place where a player character may appear, with the abilities a
// character there must have and, for some, the one named hero who must stand there. The level engine
// reads the slots from the mission file; the campaign decides who starts on which.
#pragma once

#include "game/core/OWAnimation.h"
#include "zelibng/base/ZEFlags.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cstdint>
#include <string>

// The abilities a slot asks for, one bit each, in the order of the slot's bytes in the mission file.
enum class OWbeamMeAbility : uint16_t
{
    Climb = 0x001,
    Jump = 0x002,
    Lockpick = 0x004,
    Bow = 0x008,
    Carry = 0x010,
    Tie = 0x020,
    Hit = 0x040,
    Lever = 0x080,
    Eat = 0x100,
    Search = 0x200,
};

// The named hero a slot asks for.
enum class OWbeamMeHero : int32_t
{
    None = 0,
    Dunmolt = 1,
    Ysmere = 2,
    Bramlet = 3,
    Tarlen = 4,
    Quellin = 5,
    Penwick = 6,
};

struct OWbeamMe
{
    static constexpr uint16_t kNone = 0xFFFF;

    ZEGeoPoint2D mPosition;
    uint16_t muwLayer = 0;
    uint16_t muwSector = kNone;           // the grid's default motion area for none
    uint16_t muwProjectionArea = kNone;   // the sight obstacle the slot stands on
    uint8_t mucMaterial = 0;
    uint16_t muwDirection = 0;
    uint16_t muwSlotNumber = 0;   // the slot's place in the level's list as it was read
    ZEFlags<OWbeamMeAbility> mAbilities;
    OWbeamMeHero mRequiredHero = OWbeamMeHero::None;
    OWanimation mulAnimation{};
    std::string msScriptClass;
};

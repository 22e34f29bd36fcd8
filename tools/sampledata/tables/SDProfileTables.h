// The profile tables of the configuration folder: the hand-to-hand and shoot weapons, the player
// characters, the soldiers and the civilians. Each builder answers the whole table, header rows
// included, with the values the fights of the sample campaign are balanced for.
#pragma once

#include "sampledata/tables/SDCsvTable.h"

// Weapon numbers as the character and soldier tables give them, counting from 1; bow 0 is none.
enum class SDHandToHandWeapon
{
    GangSword = 1,
    Staff = 2,
    SoldierSword = 3,
    SwordAndShield = 4,
    KnightSword = 5,
};

enum class SDShootWeapon
{
    None = 0,
    GangBow = 1,
    ArcherBow = 2,
};

inline constexpr size_t kSDHandToHandColumns = 145;
inline constexpr size_t kSDShootColumns = 41;
inline constexpr size_t kSDCharacterColumns = 32;
inline constexpr size_t kSDSoldierColumns = 37;
inline constexpr size_t kSDCivilianColumns = 6;

SDCsvTable SDHandToHandWeaponTable();
SDCsvTable SDShootWeaponTable();
SDCsvTable SDCharacterTable();
SDCsvTable SDSoldierTable();
SDCsvTable SDCivilianTable();

// The cell of a weapon number.
std::string SDCell(SDHandToHandWeapon weapon);
std::string SDCell(SDShootWeapon weapon);

// The sprite bank and the sprite scripts of every item prototype, for tests whose levels make the
// prototypes: each profile has three rows, 0 at rest, 1 in flight, 2 spread, each one frame of the bank.
#pragma once

#include "game/sprites/SpriteDataFiles.h"

#include <string>
#include <utility>
#include <vector>

// Every profile the items and the level's animations are made from gets three rows: 0 at rest, 1 in
// flight, 2 spread; each row one frame of the bank.
inline ScriptProfile ItemProfile(const std::string& name)
{
    ScriptProfile profile{name, {}, 8, 8, 0, 0};
    for (uint16_t animation = 0; animation < 3; ++animation)
        profile.rows.push_back({animation, 0, {{0, 1, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}}});
    return profile;
}

// The sprite scripts of the prototypes, by file and profile.
inline const std::vector<std::pair<std::string, std::string>> kItemScripts{
    {"ACCESSORIES_Arrow", "ACCESSOIRES Fleche"},
    {"ACCESSORIES_Stone", "ACCESSOIRES Cailloux"},
    {"ACCESSORIES_Ale", "ACCESSOIRES Ale"},
    {"ACCESSORIES_Apple", "ACCESSOIRES Pomme"},
    {"ACCESSORIES_MoneyBag", "ACCESSOIRES Bourse d'argent"},
    {"ACCESSORIES_Wasp", "ACCESSOIRES Guepes"},
    {"ACCESSORIES_Coat", "Manteau"},
    {"ACCESSORIES_Net", "ACCESSOIRES Filet"},
    {"ACCESSORIES_Coin", "ACCESSOIRES Piece d'or"},
    {"ACCESSORIES_WaspSting", "Guepe"},
    {"BONUS_Ale", "BONUS Ale"},
    {"BONUS_FourLeavedClover", "BONUS Trefle"},
    {"BONUS_Apples", "BONUS Pommes"},
    {"BONUS_Arrows", "BONUS Fleches"},
    {"BONUS_Shield", "Shield"},
    {"BONUS_LegOfLamb", "BONUS Gigots"},
    {"BONUS_Nets", "BONUS Filets"},
    {"BONUS_Plants", "BONUS Plantes"},
    {"BONUS_MoneyBag", "BONUS Bourses d'argent"},
    {"BONUS_Stones", "BONUS Cailloux"},
    {"BONUS_WaspsNest", "BONUS Guepes"},
    {"BONUS_Parchment", "BONUS Parchemin"},
    {"BONUS_GoldBagsRansom", "BONUS Sac d'or rancon"},
    {"RELIC_Ampulla", "Huile"},
    {"RELIC_Spoon", "Cuillere"},
    {"RELIC_Crown", "Couronne"},
    {"RELIC_Stamp", "Sceau"},
    {"RELIC_Sceptre", "Sceptre"},
    {"RELIC_Book", "Registre"},
    {"RELIC_Sword", "Epee"},
};

// Writes the bank and the items' scripts into the folder, under "Data".
inline void WriteItemSprites(const TemporaryFolder& folder, uint32_t stamp)
{
    WriteBank(folder, stamp, {}, std::vector<BankFrame>(4, BankFrame{8, 8, std::vector<uint16_t>(64, 1)}));
    for (const auto& [file, profile] : kItemScripts)
        WriteScript(folder, std::string("Data/Characters/") + file + ".ows", stamp, {ItemProfile(profile)});
}

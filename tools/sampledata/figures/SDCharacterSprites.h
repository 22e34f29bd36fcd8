// The sprites of every person: one sprite script per row of the character, soldier and civilian tables
// ("Characters/<key>.ows", its profile the row's name) and the blip's ("Characters/blip00.ows",
// profile "Blip 00"). Each holds every animation in all sixteen facings, its frames drawn from the
// jointed figure in the row's look and added to the bank.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class SDContactSheet;
class SDSpriteBank;

// A profile of the tables that gets a sprite script: the file's name and the profile's.
struct SDPersonSprite
{
    std::string mstrFile;
    std::string mstrProfile;
};

inline constexpr const char* kSDBlipFile = "blip00";
inline constexpr const char* kSDBlipProfile = "Blip 00";

// Every person of the tables, in the tables' order, and the blip last.
std::vector<SDPersonSprite> SDPersonSprites();

// Draws the figures into the bank and writes the scripts into the Characters folder; the sheet, when
// given, gets every look in all facings and its main poses.
bool SDWriteCharacterSprites(const std::filesystem::path& data, SDSpriteBank& bank, SDContactSheet* sheet);

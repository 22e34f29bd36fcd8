// The CSV tables of the configuration, compiled as the game compiles them when it finds no compiled
// tables.
#include "FuzzInput.h"

#include "game/profiles/OWProfileManager.h"

#include <filesystem>

FuzzTarget MakeFuzzTarget()
{
    MakeReaderFolder();
    return {{"Data/Configuration/Missions.csv", "Data/Configuration/characters.csv",
             "Data/Configuration/soldiers.csv", "Data/Configuration/Shoot Weapon.csv"},
            [] {
                std::filesystem::remove("Data/Configuration/profile.cpf");
                OWProfileManager profiles("Data/Configuration");
            }};
}

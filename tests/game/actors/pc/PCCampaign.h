// A campaign of the two heroes and the hideout alone, written into a folder of the test's own: enough
// for the campaign's values, its gang and the places of its characters in a saved game.
#pragma once

#include "game/campaign/OWCampaign.h"
#include "support/TemporaryFolder.h"

#include <memory>
#include <string>

inline std::unique_ptr<OWCampaign> MakeSmallCampaign(const TemporaryFolder& folder)
{
    const std::string hero =
        ",none,yes,50,50,50,NONE,1,0,hit,0,none,0,none,0,none,none,none,none,1,0,0,10,10,"
        "0,0,5,wood,leather,100,100\n";
    folder.Write("Configuration/characters.csv",
                 "key,name\nTarlenKestrow,Tarlen des bois" + hero + "TarlenTown,Tarlen des villes" + hero);
    for (const char* table : {"Hand To Hand Weapon.csv", "Shoot Weapon.csv", "soldiers.csv", "civilians.csv"})
        folder.Write(std::string("Configuration/") + table, "a,b\na,b\n");
    folder.Write(
        "Configuration/Missions.csv",
        "id,level\nid,level\nHB,Brackfell,BrackfellFile,BrackfellName,historical,Brackfell,no,1000,no,10,"
        "notes,0,200000,,,0,20,100,1,,no,yes,yes,yes,yes,yes,yes,yes,yes,yes,yes,-1,-1,-1,0,0,0,0,0,0,1,"
        "green,yellow,red\n");
    return std::make_unique<OWCampaign>(folder / "Configuration");
}

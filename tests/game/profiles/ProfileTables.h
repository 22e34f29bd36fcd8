// A configuration folder with six small profile tables, and a levels folder for their mission files.
#pragma once

#include "ProfileTestFiles.h"
#include "support/TemporaryFolder.h"

#include "game/core/OWGlobalOptions.h"
#include "game/profiles/OWProfileManager.h"

#include <gtest/gtest.h>

// Gives each test its own temporary configuration folder, filled with tables small enough to check
// by hand. The static row builders return cells, Table turns them into CSV text, and MissionFileOf
// puts binary mission files under Levels in the same folder. SetUp also points the global levels
// folder there, and TearDown gives the global its old value back. The rows belong together: cells
// of the mission rows repeat names from the character rows and from the mission files, so a change
// in one builder can break a match in another.
class ProfileTables : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Saved before the next line overwrites it. The option is global, so without this the
        // folder of one test would still be set for the tests after it.
        mSavedLevelsFolder = gGlobalOptions.strLevelsFolder;
        gGlobalOptions.strLevelsFolder = mFolder / "Levels";
        Table(OWProfileManager::kHandToHandWeaponTable, HandToHandRows());
        Table(OWProfileManager::kShootWeaponTable, ShootRows());
        Table(OWProfileManager::kCharacterTable, CharacterRows());
        Table(OWProfileManager::kSoldierTable, SoldierRows());
        Table(OWProfileManager::kMissionTable, MissionRows());
        Table(OWProfileManager::kCivilianTable, CivilianRows());
        // The slot without a class takes 22 + 10 + 1 + 1 = 34 bytes; the Sniper slot adds a
        // two-byte length and six letters and takes 42. With the two-byte slot count the payload
        // is 78 bytes, so the SCOT chunk states a size of 82, its version field included.
        MissionFileOf("Ambush", MissionFile({SlotChunk({Slot("1000000000"), Slot("0001000000", "Sniper")})}));
        MissionFileOf("Debt", MissionFile({SlotChunk({Slot("0100000000")})}));
    }
    void TearDown() override { gGlobalOptions.strLevelsFolder = mSavedLevelsFolder; }

    std::string Folder() const { return mFolder.Path().string(); }
    // No separator is added here, so the constant has to bring its own.
    std::string CompiledFile() const { return Folder() + OWProfileManager::kCompiledFileName; }
    // The first character of the constant is dropped to make the name relative to mFolder. Csv
    // quotes nothing, so a comma inside a cell would shift the cells after it.
    void Table(const char* file, const Rows& rows) { mFolder.Write(std::string(file).substr(1), Csv(rows)); }
    void MissionFileOf(const std::string& name, const std::string& bytes)
    {
        mFolder.Write("Levels/" + name + ".owm", bytes);
    }

    static Rows HandToHandRows()
    {
        std::vector<std::string> sword = {"1", "2",  "3",  "4",  "5", "6",   "7", "8",
                                          "9", "10", "11", "no", "X", "120", "60"};
        const std::vector<std::string> strike = {"Chest", "5",  "6",  "7", "8", "lateral", "right",
                                                 "-30",   "60", "90", "1", "2", "3"};
        for (int s = 0; s < 10; ++s)
            sword.insert(sword.end(), strike.begin(), strike.end());
        // The row has 15 leading cells and then ten strikes of 13, 145 in all. 15 + 13 * 9 = 132
        // is the first cell of the tenth strike, so Chest becomes throat there and nowhere else. A
        // change in the length of either list moves this index.
        sword[15 + 13 * 9] = "throat";   // the charge
        std::vector<std::string> staff = {"40", "41"};
        return {{"Weapons"}, {"ranges"}, {"units"}, sword, staff};
    }
    static Rows ShootRows()
    {
        std::vector<std::string> bow = {"300"};
        // One cell of the eighteen is negative: i == 5 gives -40, at index 6 of the row because
        // 300 comes first. The second run counts from 100 to 117, so a value read from the wrong
        // run shows itself.
        for (int i = 0; i < 18; ++i)
            bow.push_back(std::to_string(i == 5 ? -40 : i));
        bow.insert(bow.end(), {"25", "yes", "500"});
        for (int i = 0; i < 18; ++i)
            bow.push_back(std::to_string(100 + i));
        bow.push_back("35");
        return {{"Bows"}, {"columns"}, bow};
    }
    static Rows CharacterRows()
    {
        const std::vector<std::string> tail = {"0",  "-5", "-6",    "15",    "16", "48",
                                               "80", "7",  "Steel", "plate", "90", "100"};
        // Each full row comes to 20 + 12 = 32 cells. tail is captured by reference, which holds
        // because the lambda never leaves this function.
        auto row = [&](const std::string& key, const std::string& name, const std::string& vip) {
            std::vector<std::string> cells = {key,     name, "",      vip,    "50",     "60",      "70",
                                              "tarl",  "1",  "1",     "bow",  "12",     "hit",     "0",
                                              "purse", "6",  "climb", "jump", "search", "lockpick"};
            cells.insert(cells.end(), tail.begin(), tail.end());
            return cells;
        };
        // The two Tarlens differ in key and name only, Bramlet writes Yes with a capital, and the
        // FellhandA row ends after four cells.
        return {{"Key", "Name"},
                row("TarlenKestrow", "Tarlen des bois", "yes"),
                row("TarlenTown", "Tarlen des villes", "yes"),
                row("Bramlet", "Bramlet", "Yes"),
                {"FellhandA", "Paysan A", "alt", "no"}};
    }
    static Rows SoldierRows()
    {
        // Guard fills 37 cells, some of them empty, while Knight ends after 19; soldier and KNIGHT
        // also differ in letter case.
        return {{"Key"},
                {"Guard", "Garde", "G",       "80",   "50",  "60",    "40",       "0", "no", "50",
                 "60",    "70",    "soldier", "gard", "5",   "yes",   "",         "",  "x",  "",
                 "50",    "6",     "40",      "60",   "yes", "2",     "0",        "0", "",   "",
                 "",      "",      "48",      "80",   "3",   "steel", "chainmail"},
                {"Knight", "Chevalier", "K", "100", "80", "60", "60", "50", "yes", "50", "90", "90", "KNIGHT",
                 "NONE", "5", "yes", "no", "yes", "yes"}};
    }
    static Rows MissionRows()
    {
        auto row = [](std::vector<std::string> first, std::vector<std::string> rest) {
            first.insert(first.end(), rest.begin(), rest.end());
            return first;
        };
        const std::vector<std::string> ares = {"no", "x", "", "", "", "", "", "", "", "", "yes"};
        std::vector<std::string> hq = {"HQ",   "Brackfell", "Hideout", "Home", "hq", "Brackfell", "no",
                                       "1000", "no",        "20",      "",     "0",  "200000",    "",
                                       "",     "0",         "99",      "100",  "0",  ""};
        // The last cell joins two character names with a hyphen, in other letter case than the
        // character rows use for Bramlet and Tarlen des bois.
        std::vector<std::string> ambush = {"A1",     "Brackfell", "Ambush", "Ambush",
                                           "ambush", "Cross 1",   "yes",    "1000",
                                           "x",      "20",        "note",   "10",
                                           "5000",   "HQ-S1",     "A1",     "1",
                                           "6",      "100",       "2",      "bramlet-TARLEN DES BOIS"};
        // A1- and -DD each leave one side of the hyphen empty, and Nobody matches no name in the
        // character rows.
        std::vector<std::string> pseudo = {"DD",  "Greymarch", "Debt", "Debt", "pseudo", "Caldwick", "yes",
                                           "3",   "no",        "20",   "",     "0",      "200000",   "A1-",
                                           "-DD", "0",         "99",   "100",  "4",      "Nobody"};
        const std::vector<std::string> tail = {"-1", "-1", "-1", "1",     "3",      "3",  "0",
                                               "50", "25", "1",  "green", "yellow", "red"};
        // 20 leading, 11 middle and 13 closing cells make 44 to a row.
        auto withTail = [&](std::vector<std::string> cells) {
            cells.insert(cells.end(), ares.begin(), ares.end());
            cells.insert(cells.end(), tail.begin(), tail.end());
            return cells;
        };
        // Of the names in these rows, only Ambush and Debt get a mission file from SetUp. The EP
        // row stays at six cells, since its second list is empty.
        return {{"Missions"},
                {"id", "level"},
                withTail(hq),
                withTail(ambush),
                withTail(pseudo),
                row({"EP", "Brackfell", "Impossible_mission", "Epilogue", "historical", "Wyke"}, {})};
    }
    static Rows CivilianRows()
    {
        // Kid has five cells where Man has six: the last one is absent, not empty.
        return {{"Key"},
                {"Man", "Homme", "H", "man", "friendly", "civm"},
                {"Kid", "Enfant", "E", "child", "hostile"}};
    }

    // GoogleTest builds a new fixture for each test, so no test finds files that another one
    // wrote.
    TemporaryFolder mFolder;
    std::string mSavedLevelsFolder;
};

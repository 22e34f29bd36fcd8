/*
 * Turns a constant list of playable characters into the rows of a CSV table, below one row of
 * headings. Headings and cells are built by two separate functions that agree only by position, so
 * a column has to be added, moved or removed in both at the same place. Faults in a cell or in the
 * width of a row are kept by the table and come out when it is written.
 */
#include "sampledata/tables/SDProfileCells.h"
#include "sampledata/tables/SDProfileTables.h"
#include "sampledata/tables/SDVoices.h"

#include <array>

namespace {

// Fills both the shooting and the fighting column, as does the ability of the peasants.
constexpr long kHeroAbility = 75;   // shooting and fighting alike
constexpr long kPeasantAbility = 45;
constexpr long kConcussionHealingSpeed = 400;
constexpr long kFullAmmunition = 12;   // both figures vary with the difficulty
constexpr long kHalfAmmunition = 6;
constexpr long kNoAmmunition = 0;

// One action slot, which becomes two neighbouring cells: the keyword, then the ammunition.
struct Action
{
    const char* mpKeyword;
    long mlAmmunition;
};

// Filled by position, so the order of the fields has to match each entry of the list below. It is
// not the order of the columns: the weapon material stands last here but comes after the body
// cells in the row.
struct Character
{
    const char* mpKey;
    const char* mpName;
    bool mbVIP;
    long mlAbility;
    long mlEndurance;
    SDHandToHandWeapon mSword;
    SDShootWeapon mBow;
    std::array<Action, 3> mActions;
    std::array<const char*, 4> mContextual;
    const char* mpWeaponMaterial;
};

// Fills an unused slot. The slot still has to give its two cells, or everything to the right would
// move into the wrong columns.
constexpr Action kNone = {"none", kNoAmmunition};

// Rows 0 and 1 are the hero in the woods and in town, where the game looks for him. Together the rows
// cover every action at least once.
// The hero, in the woods or in town: the same man in other clothes.
constexpr Character Hero(const char* key, const char* name)
{
    // Only key and name differ between the two rows, so a change to the hero's figures, weapons or
    // actions made here reaches both.
    return {key,
            name,
            true,
            kHeroAbility,
            70,
            SDHandToHandWeapon::GangSword,
            SDShootWeapon::GangBow,
            {{{"bow", kFullAmmunition}, {"hit", kNoAmmunition}, {"purse", kHalfAmmunition}}},
            {"climb", "jump", "search", "lockpick"},
            "steel"};
}

// The position in this list matters for the hero, whose two rows have to stay first. Positions
// count from 0 without the row of headings.
constexpr std::array<Character, 10> kCharacters = {{
    Hero("TarlenKestrow", "Tarlen des bois"),
    Hero("TarlenTown", "Tarlen des villes"),
    {"Bramlet",
     "Bramlet",
     true,
     kHeroAbility,
     70,
     SDHandToHandWeapon::GangSword,
     SDShootWeapon::None,
     {{{"hit hard", kNoAmmunition}, {"whistle", kNoAmmunition}, {"help to climb", kNoAmmunition}}},
     {"bramlet carry", "search", "resuscitate", "tie"},
     "steel"},
    {"Dunmolt",
     "Dunmolt",
     true,
     kHeroAbility,
     65,
     SDHandToHandWeapon::GangSword,
     SDShootWeapon::None,
     {{{"ale", kHalfAmmunition}, {"wasp", kHalfAmmunition}, {"guzzle", kHalfAmmunition}}},
     {"farmer carry", "tie", "resuscitate", "none"},
     "steel"},
    {"Quellin",
     "Quellin",
     true,
     kHeroAbility,
     55,
     SDHandToHandWeapon::GangSword,
     SDShootWeapon::None,
     {{{"apple", kHalfAmmunition}, {"net", kHalfAmmunition}, {"beggar", kNoAmmunition}}},
     {"climb", "jump", "lockpick", "search"},
     "steel"},
    {"Penwick",
     "Penwick",
     true,
     kHeroAbility,
     60,
     SDHandToHandWeapon::GangSword,
     SDShootWeapon::None,
     {{{"stone", kHalfAmmunition}, {"strangle", kNoAmmunition}, {"shield", kNoAmmunition}}},
     {"climb", "jump", "kill on ground", "farmer carry"},
     "steel"},
    {"Ysmere",
     "Ysmere",
     true,
     kHeroAbility,
     50,
     SDHandToHandWeapon::GangSword,
     SDShootWeapon::GangBow,
     {{{"bow", kFullAmmunition}, {"heal", kHalfAmmunition}, {"listen", kNoAmmunition}}},
     {"search", "resuscitate", "none", "none"},
     "steel"},
    {"FellhandA",
     "Paysan A",
     false,
     kPeasantAbility,
     45,
     SDHandToHandWeapon::Staff,
     SDShootWeapon::None,
     {{{"big shield", kNoAmmunition}, {"eat", kHalfAmmunition}, kNone}},
     {"farmer carry", "tie", "none", "none"},
     "wood"},
    {"FellhandB",
     "Paysan B",
     false,
     kPeasantAbility,
     45,
     SDHandToHandWeapon::Staff,
     SDShootWeapon::GangBow,
     {{{"bow", kHalfAmmunition}, {"lever", kNoAmmunition}, kNone}},
     {"search", "tie", "none", "none"},
     "wood"},
    {"FellhandC",
     "Paysan C",
     false,
     kPeasantAbility,
     45,
     SDHandToHandWeapon::Staff,
     SDShootWeapon::None,
     {{{"hit", kNoAmmunition}, {"heal", kHalfAmmunition}, kNone}},
     {"kill on ground", "farmer carry", "none", "none"},
     "wood"},
}};

constexpr const char* kArmour = "leather";

std::vector<std::string> Headings()
{
    // These twenty headings match what Row adds before the body cells: ten single cells, three
    // actions of two cells each and four contextual actions, 10 + 6 + 4 = 20.
    std::vector<std::string> cells = {"key",       "name",         "alternate sprite", "VIP",
                                      "shooting",  "fighting",     "endurance",        "voice",
                                      "sword",     "bow",          "action 1",         "ammunition 1",
                                      "action 2",  "ammunition 2", "action 3",         "ammunition 3",
                                      "context 1", "context 2",    "context 3",        "context 4"};
    // Has to stand at the same place as SDAddBodyCells in Row, between the contextual actions and
    // the concussion healing.
    SDAddBodyHeadings(cells);
    for (const char* heading :
         {"concussion healing", "weapon material", "armour", "woods visibility", "town visibility"})
        cells.push_back(heading);
    return cells;
}

std::vector<std::string> Row(const Character& character)
{
    // The empty third cell keeps the place of the alternate sprite. An empty cell is allowed there
    // because only the first cell of a row must have text.
    std::vector<std::string> cells = {character.mpKey,
                                      character.mpName,
                                      "",
                                      SDYesNo(character.mbVIP),
                                      SDCell(character.mlAbility),
                                      SDCell(character.mlAbility),
                                      SDCell(character.mlEndurance),
                                      std::string(kSDPlayerVoice),
                                      SDCell(character.mSword),
                                      SDCell(character.mBow)};
    for (const Action& action : character.mActions) {
        cells.push_back(action.mpKeyword);
        cells.push_back(SDCell(action.mlAmmunition));
    }
    for (const char* action : character.mContextual)
        cells.push_back(action);
    // Every character gets the body cells of the same size class. The five cells after them pair
    // with the five headings added at the end of Headings.
    SDAddBodyCells(cells, SDSizeClass::OnFoot);
    cells.push_back(SDCell(kConcussionHealingSpeed));
    cells.push_back(character.mpWeaponMaterial);
    cells.push_back(kArmour);
    cells.push_back(SDCell(kSDFullVisibility));
    cells.push_back(SDCell(kSDFullVisibility));
    return cells;
}

}   // namespace

SDCsvTable SDCharacterTable()
{
    // A row with more cells than this count becomes a fault, but a shorter one is accepted, so a
    // forgotten cell in Row shows up only as shifted values.
    SDCsvTable table(kSDCharacterColumns);
    table.AddRow(Headings());
    for (const Character& character : kCharacters)
        table.AddRow(Row(character));
    return table;
}

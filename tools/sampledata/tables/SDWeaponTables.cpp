/*
 * Builds the hand-to-hand and bow tables from a few small constant arrays. All hand-to-hand
 * weapons share ten strikes and the first four distances; a Weapon adds its own distances and a
 * Blow that rescales the cut and stun of each strike while the row is written. Both bows share one
 * table of chances, written once for the aimed shot and once, lowered by a penalty, for the long
 * shot. Weapon numbers are row positions counted from 1, so the row order must stay that of the
 * enums in the header.
 */
#include "sampledata/tables/SDProfileTables.h"

#include <array>

namespace {

constexpr size_t kRangeCount = 11;
constexpr size_t kStrikeCount = 10;
// 11 distances and 4 weapon cells come first. Ten strikes of 13 cells follow, so the last column
// is 15 + 130 - 1 = 144, which gives the 145 of kSDHandToHandColumns.
constexpr size_t kFirstStrikeColumn = 15;

// The distances every weapon shares: 0 to 3. The rest come with the weapon.
constexpr std::array<long, 4> kSharedRanges = {55, 40, 60, 100};

// The members stand in another order than the columns: kind and direction lead here but follow the
// maximal distance in the table. HandToHandRow picks them by name.
struct Strike
{
    const char* mpKind;
    const char* mpDirection;
    long mlStun;
    long mlCut;
    long mlMinimal;
    long mlMaximal;
    long mlInitialAngle;
    long mlFinalAngle;
    long mlRepulsion;
    long mlStumble;
    long mlEnergy;
};

// The strokes of a plain sword; each weapon scales their cut and stun.
constexpr std::array<Strike, kStrikeCount> kStrikes = {{
    {"straight", "none", 0, 14, 0, 65, 0, 0, 0, 0, 8},
    {"straight", "none", 10, 18, 0, 60, 0, 0, 0, 0, 14},
    {"push aside", "none", 30, 6, 0, 55, 45, 45, 35, 50, 22},
    {"lateral", "left", 4, 13, 0, 62, 60, 45, 0, 0, 10},
    {"lateral", "right", 4, 13, 0, 62, 60, 45, 0, 0, 10},
    {"false half circle", "left", 8, 18, 0, 65, 90, 90, 25, 10, 22},
    {"false half circle", "right", 8, 18, 0, 65, 90, 90, 25, 10, 22},
    {"false circle", "left", 12, 22, 0, 65, 180, 180, 30, 25, 35},
    {"false circle", "right", 12, 22, 0, 65, 180, 180, 30, 25, 35},
    {"straight", "none", 25, 30, 0, 70, 0, 0, 40, 60, 0},
}};
constexpr const char* kStrikeTarget = "chest";
constexpr long kRotationAngle = 0;

// How a weapon's blow compares with the plain sword's.
enum class Blow
{
    AsItIs,
    Blunt,       // half the cut, and more stun
    Shortened,   // two thirds of the cut
};
// Added flat, so even the first strike, with a stun of 0, stuns for 20 when it comes from a staff.
constexpr long kBluntExtraStun = 20;

struct Weapon
{
    // Seven values; a shorter list would still compile and fill up with zeros.
    std::array<long, kRangeCount - kSharedRanges.size()> mRanges;   // distances 4 to 10
    bool mbCharge;
    bool mbShield;
    long mlShieldHeight;
    long mlShieldWidth;
    Blow mBlow;
};

// In the order of SDHandToHandWeapon.
constexpr std::array<Weapon, 5> kWeapons = {{
    {{30, 20, 20, 0, 0, 0, 20}, false, false, 0, 0, Blow::AsItIs},      // the band's swords
    {{30, 20, 20, 0, 0, 0, 10}, false, false, 0, 0, Blow::Blunt},       // the peasants' staffs
    {{20, 10, 10, 0, 0, 30, 0}, false, false, 0, 0, Blow::Shortened},   // the soldiers' swords
    {{45, 45, 15, 0, 0, 30, 30}, false, true, 40, 30, Blow::Shortened},
    {{45, 30, 30, 10, 0, 0, 60}, true, false, 0, 0, Blow::AsItIs},   // the knights' charge
}};

// Makes one of two heading rows. With groups set it names each block in the block's first cell and
// leaves the rest blank; otherwise it names every column.
std::vector<std::string> HandToHandHeadings(bool groups)
{
    // All 145 cells exist from the start, which lets the loops below assign by index.
    std::vector<std::string> cells(kSDHandToHandColumns);
    cells[0] = groups ? "distances" : "range 0";
    for (size_t range = 1; range < kRangeCount; ++range)
        cells[range] = groups ? "" : "range " + std::to_string(range);
    const std::array<const char*, 4> weapon = {"charge", "shield", "shield height", "shield width"};
    for (size_t i = 0; i < weapon.size(); ++i)
        cells[kRangeCount + i] = groups ? (i == 0 ? "weapon" : "") : weapon[i];
    const std::array<const char*, 13> strike = {
        "target",    "stun",           "cut",           "minimal distance", "maximal distance",
        "kind",      "direction",      "initial angle", "final angle",      "rotation angle",
        "repulsion", "stumble chance", "energy"};
    // The cell is 15 + 13 x s + k: the stun of strike 1 lands in 15 + 13 + 1 = 29.
    for (size_t s = 0; s < kStrikeCount; ++s)
        for (size_t k = 0; k < strike.size(); ++k)
            cells[kFirstStrikeColumn + strike.size() * s + k] =
                groups ? (k == 0 ? "strike " + std::to_string(s) : "") : strike[k];
    return cells;
}

// Appends cells in column order without any index, so the sequence of the blocks is what puts each
// value under its heading.
std::vector<std::string> HandToHandRow(const Weapon& weapon)
{
    std::vector<std::string> cells;
    cells.reserve(std::size(kSharedRanges) + std::size(weapon.mRanges));
    for (const long range : kSharedRanges)
        cells.push_back(SDCell(range));
    for (const long range : weapon.mRanges)
        cells.push_back(SDCell(range));
    cells.push_back(SDYesNo(weapon.mbCharge));
    cells.push_back(SDYesNo(weapon.mbShield));
    cells.push_back(SDCell(weapon.mlShieldHeight));
    cells.push_back(SDCell(weapon.mlShieldWidth));
    for (const Strike& strike : kStrikes) {
        long stun = strike.mlStun;
        long cut = strike.mlCut;
        switch (weapon.mBlow) {
        case Blow::AsItIs: break;
        case Blow::Blunt:
            // Whole numbers round down: the lateral strike's cut of 13 becomes 6, and its stun of
            // 4 becomes 24.
            cut /= 2;
            stun += kBluntExtraStun;
            break;
        // Multiplies before dividing, since 2 / 3 by itself would be 0: a cut of 14 gives 28 / 3 =
        // 9.
        case Blow::Shortened: cut = cut * 2 / 3; break;
        }
        for (const std::string& cell :
             {std::string(kStrikeTarget), SDCell(stun), SDCell(cut), SDCell(strike.mlMinimal),
              SDCell(strike.mlMaximal), std::string(strike.mpKind), std::string(strike.mpDirection),
              SDCell(strike.mlInitialAngle), SDCell(strike.mlFinalAngle), SDCell(kRotationAngle),
              SDCell(strike.mlRepulsion), SDCell(strike.mlStumble), SDCell(strike.mlEnergy)})
            cells.push_back(cell);
    }
    return cells;
}

// Six columns for five steps of 20 percent, because both 0% and 100% of the range have one.
constexpr size_t kChanceColumns = 6;
constexpr size_t kPercentPerColumn = 20;   // of the range, from one column to the next
using Chances = std::array<std::array<long, kChanceColumns>, 3>;   // skill 0, 50 and 100

// The chance to hit, by the archer's skill and the distance in fifths of the range.
constexpr Chances kDirectChances = {
    {{90, 80, 65, 50, 35, 20}, {100, 95, 85, 75, 60, 45}, {100, 100, 100, 95, 90, 85}}};
// The lowest chance in the table is 20, so a long shot keeps at least 5. A penalty above 20 would
// write negative chances.
constexpr long kLongShotPenalty = 15;
constexpr long kDirectRange = 300;
constexpr long kLongRange = 500;

struct Bow
{
    long mlDirectDamage;
    long mlLongDamage;
};
constexpr Bow kGangBow = {60, 45};
constexpr Bow kArcherBow = {20, 15};

// Writes 20 cells: the range, 3 x 6 chances and the damage. A fair archer at 40% has 85 for the
// aimed shot, at a distance of 120, and 85 - 15 = 70 for the long one, at 200.
void AddShots(std::vector<std::string>& cells, long range, const Chances& chances, long penalty, long damage)
{
    cells.push_back(SDCell(range));
    for (const auto& row : chances)
        for (const long chance : row)
            cells.push_back(SDCell(chance - penalty));
    cells.push_back(SDCell(damage));
}

// 20 cells for the aimed shot, the flag that allows a long one and 20 more make the 41 of
// kSDShootColumns.
std::vector<std::string> ShootRow(const Bow& bow)
{
    std::vector<std::string> cells;
    AddShots(cells, kDirectRange, kDirectChances, 0, bow.mlDirectDamage);
    cells.push_back(SDYesNo(true));
    AddShots(cells, kLongRange, kDirectChances, kLongShotPenalty, bow.mlLongDamage);
    return cells;
}

// Mirrors AddShots cell for cell, skill by skill and then by distance; a change to one loop order
// needs the same in the other.
void AddShotHeadings(std::vector<std::string>& cells, const std::string& shot)
{
    cells.push_back(shot + " range");
    for (const char* skill : {"unskilled", "fair", "master"})
        for (size_t fifth = 0; fifth < kChanceColumns; ++fifth)
            cells.push_back(std::string(skill) + " at " + std::to_string(fifth * kPercentPerColumn) + "%");
    cells.push_back(shot + " damage");
}

std::vector<std::string> ShootHeadings()
{
    std::vector<std::string> cells;
    AddShotHeadings(cells, "aimed");
    cells.push_back("long shot");
    AddShotHeadings(cells, "long");
    return cells;
}

}   // namespace

SDCsvTable SDHandToHandWeaponTable()
{
    SDCsvTable table(kSDHandToHandColumns);
    // Three rows stand before the first weapon: this title, the block names and the column names.
    table.AddRow({"Hand to hand weapons (numbered from 1 in row order)"});
    table.AddRow(HandToHandHeadings(true));
    table.AddRow(HandToHandHeadings(false));
    for (const Weapon& weapon : kWeapons)
        table.AddRow(HandToHandRow(weapon));
    return table;
}

SDCsvTable SDShootWeaponTable()
{
    SDCsvTable table(kSDShootColumns);
    table.AddRow({"Bows (numbered from 1: the band's then the archers')"});
    table.AddRow(ShootHeadings());
    // Row order gives the numbers of SDShootWeapon: the band's bow is 1, the archers' 2. No row
    // stands for None.
    table.AddRow(ShootRow(kGangBow));
    table.AddRow(ShootRow(kArcherBow));
    return table;
}

// The cast picks the overload for plain numbers; without it the function would call itself
// forever. The same holds for the bow's.
std::string SDCell(SDHandToHandWeapon weapon)
{
    return SDCell(static_cast<long>(weapon));
}

std::string SDCell(SDShootWeapon weapon)
{
    return SDCell(static_cast<long>(weapon));
}

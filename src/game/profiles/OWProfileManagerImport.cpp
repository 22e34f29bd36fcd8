// The weapon, character, soldier and civilian tables read from their CSV files.

#include "game/profiles/OWProfileCells.h"
#include "game/profiles/OWProfileManager.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/files/CSVFile.h"

#include <algorithm>

namespace {

namespace Cells = OWProfileCells;

// Rows count from 0, so the first weapon is read from row 3. It becomes position 0 of its table
// and has the weapon number 1.
const unsigned kHandToHandHeaderRows = 3;
const unsigned kShootWeaponHeaderRows = 2;
const unsigned kCharacterHeaderRows = 1;
const unsigned kSoldierHeaderRows = 1;
const unsigned kCivilianHeaderRows = 1;

// Hand-to-hand weapon columns: the ranges, four weapon values, then thirteen columns per strike.
const unsigned kFirstStrikeColumn = 15;
const unsigned kStrikeColumns = 13;
// One past the last strike column; a cell from here on is reported as out of bounds.
const unsigned kHandToHandColumns = kFirstStrikeColumn + kStrikeColumns * OWHtHWeaponProfile::kStrikeCount;

const unsigned kShootTypeColumns = 21;   // range, three rows of six chances, damage, and one flag between
// The second shoot type needs 20 columns, as no flag follows it: 21 + 20 = 41, the columns 0 to
// 40.
const unsigned kShootWeaponColumns = 41;

// The four cells of a box: minimum x, minimum y, maximum x, maximum y.
struct BoxCells
{
    // A corner cell missing from a short row counts as 0.
    float values[4] = {};
    // Tells a row without box cells from one whose box is all zeros: the first leaves the
    // profile's own box alone.
    bool given = false;

    // Callers pass the column less the first box column, so which stays within 0 to 3: column 23
    // of the characters becomes 2, the maximum x.
    void Take(unsigned which, const std::string& cell)
    {
        values[which] = Cells::Float(cell);
        given = true;
    }
    void Apply(ZEGeoBoundingBox2D& box) const
    {
        if (given)
            box.Set(ZEGeoPoint2D(values[0], values[1]), ZEGeoPoint2D(values[2], values[3]));
    }
};

}   // namespace

CSVFile OWProfileManager::ReadTable(const std::string& path)
{
    CSVFile table;
    // The exception ends here and becomes the fatal error naming the path, so the importers work
    // with an opened table and need no error handling of their own.
    try {
        table.Open(path);
    } catch (const CSVFileError& error) {
        ZEError(true, __FILE__, __LINE__, "The profile table '%s' cannot be read: %s", path.c_str(),
                error.what());
    }
    table.RemoveEmptyFields();
    return table;
}

void OWProfileManager::ImportFromDirectory(const std::string& folder)
{
    // The missions name their required characters, so the characters come first.
    ImportHandToHandWeapon(folder + kHandToHandWeaponTable);
    ImportShootWeapon(folder + kShootWeaponTable);
    ImportCharacters(folder + kCharacterTable);
    ImportSoldiers(folder + kSoldierTable);
    ImportMissions(folder + kMissionTable);
    ImportCivilians(folder + kCivilianTable);
}

// An unknown word does not stop the import: it is noted among the warnings, with row and column
// counted from 0, and the weapon counts as wood. ImportArmorMaterial works the same way.
OWWeaponMaterial OWProfileManager::ImportWeaponMaterial(const std::string& cell, unsigned row,
                                                        unsigned column)
{
    if (auto material = Cells::WeaponMaterial(cell))
        return *material;
    AddWarning("In profile at (%d,%d) : type of weapon material not recognized (%s), defaulting to WOOD\n",
               static_cast<int>(row), static_cast<int>(column), cell.c_str());
    return OWWeaponMaterial::Wood;
}

OWArmorMaterial OWProfileManager::ImportArmorMaterial(const std::string& cell, unsigned row, unsigned column)
{
    if (auto material = Cells::ArmorMaterial(cell))
        return *material;
    AddWarning("In profile at (%d,%d) : type of armor material not recognized (%s), defaulting to LEATHER\n",
               static_cast<int>(row), static_cast<int>(column), cell.c_str());
    return OWArmorMaterial::Leather;
}

// Takes one cell of the strike that the caller has picked. The column must be 15 or more, since
// the subtraction is unsigned and would wrap below that.
void OWProfileManager::ImportStrikeCell(const std::string& cell, unsigned row, unsigned column,
                                        OWStrikeProfile& strike)
{
    const int r = static_cast<int>(row);
    const int c = static_cast<int>(column);
    // The remainder gives the field, and in ImportHandToHandWeapon the quotient gives the strike.
    // Column 30 lies 15 past the first strike column: 15 % 13 = 2 is the cutting effect and 15 /
    // 13 = 1 the second strike.
    switch ((column - kFirstStrikeColumn) % kStrikeColumns) {
    case 0:
        if (auto target = Cells::ThrustTarget(cell))
            strike.target = *target;
        else {
            AddWarning(
                "In weapon profile at (%d,%d) : target of thrust not recognized (%s), defaulting to HEAD\n",
                r, c, cell.c_str());
            strike.target = OWthrustTarget::Head;
        }
        break;
    case 1: strike.stunningEffect = Cells::NumberAs<std::uint16_t>(cell); break;
    case 2: strike.cuttingEffect = Cells::NumberAs<std::uint16_t>(cell); break;
    case 3: strike.minimalDistance = Cells::NumberAs<std::uint16_t>(cell); break;
    case 4: strike.maximalDistance = Cells::NumberAs<std::uint16_t>(cell); break;
    case 5:
        if (auto kind = Cells::ThrustKind(cell))
            strike.kind = *kind;
        else {
            AddWarning(
                "In weapon profile at (%d,%d) : kind of thrust not recognized (%s) defaulting to straight\n",
                r, c, cell.c_str());
            strike.kind = OWthrustKind::Straight;
        }
        break;
    case 6: strike.direction = Cells::ThrustDirection(cell); break;
    case 7: strike.initialAngle = static_cast<std::uint16_t>(Cells::AbsoluteNumber(cell)); break;
    case 8: strike.finalAngle = static_cast<std::uint16_t>(Cells::AbsoluteNumber(cell)); break;
    case 9: strike.rotationAngle = static_cast<std::uint16_t>(Cells::AbsoluteNumber(cell)); break;
    case 10: strike.repulsion = Cells::NumberAs<std::uint16_t>(cell); break;
    case 11: strike.stumbleProbability = Cells::NumberAs<std::uint16_t>(cell); break;
    case 12: strike.energy = Cells::NumberAs<std::uint16_t>(cell); break;
    }
}

// The column number alone decides which field a cell fills, so a column inserted in the CSV file
// would shift the meaning of those after it. The header rows are skipped unread and do not help to
// find a column.
void OWProfileManager::ImportHandToHandWeapon(const std::string& path)
{
    const CSVFile table = ReadTable(path);
    for (unsigned row = kHandToHandHeaderRows; row < table.GetNumberOfRows(); ++row) {
        auto weapon = std::make_unique<OWHtHWeaponProfile>();
        // Rows may differ in length. A field whose cell is absent keeps the value with which the
        // profile was made.
        for (unsigned column = 0; column < table.GetNumberOfColumsForRow(row); ++column) {
            const std::string& cell = table.GetCell(row, column);
            if (column < static_cast<unsigned>(OWHtHWeaponProfile::kRangeCount))
                weapon->ranges[column] = Cells::NumberAs<std::uint16_t>(cell);
            else if (column == 11)
                weapon->isChargeWeapon = Cells::YesNo(cell);
            else if (column == 12)
                weapon->hasShield = Cells::YesNo(cell);
            else if (column == 13)
                weapon->shieldHeight = Cells::NumberAs<std::uint16_t>(cell);
            else if (column == 14)
                weapon->shieldWidth = Cells::NumberAs<std::uint16_t>(cell);
            else if (column < kHandToHandColumns)
                ImportStrikeCell(cell, row, column,
                                 weapon->strikes[(column - kFirstStrikeColumn) / kStrikeColumns]);
            else
                AddWarning("In Weapon Profile: column out of bound at line %d\n", static_cast<int>(row));
        }
        // A row without a usable cell still adds a weapon. Other tables name weapons by number, so
        // dropping a row would shift the numbers behind it.
        mHandToHandWeapons.push_back(std::move(weapon));
    }
}

void OWProfileManager::ImportShootWeapon(const std::string& path)
{
    const unsigned rangeColumn = 0;
    const unsigned firstChanceColumn = 1;
    const unsigned damageColumn = 19;
    const unsigned longShotColumn = 20;
    const CSVFile table = ReadTable(path);
    for (unsigned row = kShootWeaponHeaderRows; row < table.GetNumberOfRows(); ++row) {
        auto bow = std::make_unique<OWBowProfile>();
        // Columns past the second shoot type are passed over without a word.
        const unsigned columns = std::min(table.GetNumberOfColumsForRow(row), kShootWeaponColumns);
        for (unsigned column = 0; column < columns; ++column) {
            const std::string& cell = table.GetCell(row, column);
            // The long-shot flag lies between the two blocks and belongs to neither, so it is
            // taken out before the block arithmetic.
            if (column == longShotColumn) {
                bow->hasLongShot = Cells::YesNo(cell);
                continue;
            }
            const unsigned type = column < longShotColumn ? 0 : 1;
            // Brings both blocks to the same numbering. Column 28 is past the flag, so type is 1
            // and local is 28 - 21 = 7.
            const unsigned local = column - type * kShootTypeColumns;
            OWBowProfile::ShootType& shootType = bow->shootTypes[type];
            const auto value = static_cast<std::uint16_t>(Cells::AbsoluteNumber(cell));
            if (local == rangeColumn)
                shootType.range = value;
            else if (local == damageColumn)
                shootType.damage = value;
            else {
                // Local column 0 is the range and was handled above, so the subtraction cannot
                // wrap; chance runs from 0 to 17. With six distances per skill, column 28 gives
                // chance 6, which is hitChance[1][0]: the second skill at the first distance.
                const unsigned chance = local - firstChanceColumn;
                shootType.hitChance[chance / OWBowProfile::kDistanceColumnCount]
                                   [chance % OWBowProfile::kDistanceColumnCount] = value;
            }
        }
        mShootWeapons.push_back(std::move(bow));
    }
}

// Reads one character from each row, out of up to 32 columns. The order of the rows matters: index
// and priority come from the position, and GetCharacterProfile falls back to the first character
// for an unknown name.
void OWProfileManager::ImportCharacters(const std::string& path)
{
    const CSVFile table = ReadTable(path);
    for (unsigned row = kCharacterHeaderRows; row < table.GetNumberOfRows(); ++row) {
        auto profile = std::make_unique<OWCharacterProfile>();
        // The size before the append is the position the record will take. Counting from the first
        // data row is right as long as the table was empty at the start, which ClearTables sees to
        // after a damaged compiled file.
        profile->index = static_cast<std::int32_t>(mCharacters.size());
        profile->priority = OWCharacterProfile::PriorityOfPosition(profile->index);
        // Collects the four box cells, because Set needs both corners at once. Apply runs after
        // the last column.
        BoxCells zone;
        for (unsigned column = 0; column < table.GetNumberOfColumsForRow(row); ++column) {
            const std::string& cell = table.GetCell(row, column);
            switch (column) {
            case 0: profile->key = cell; break;
            case 1: profile->name = cell; break;
            case 2:
                profile->alternateSprite = cell;
                // An empty cell means no alternate sprite. The flag is a field of its own and is
                // stored in the compiled file beside the name, so the two must be set together.
                profile->hasAlternateSprite = !cell.empty();
                break;
            case 3: profile->isVIP = Cells::YesNo(cell); break;
            case 4: profile->shootingAbility = Cells::NumberAs<std::uint16_t>(cell); break;
            case 5: profile->fightingAbility = Cells::NumberAs<std::uint16_t>(cell); break;
            case 6: profile->endurance = Cells::NumberAs<std::uint16_t>(cell); break;
            case 7: profile->exclamationId = Cells::ExclamationId(cell); break;
            case 8: profile->handToHandWeaponNumber = Cells::Number(cell); break;
            case 9: profile->shootWeaponNumber = Cells::Number(cell); break;
            // Columns 10, 12 and 14 hold the three actions and 16 to 19 the four contextual ones.
            // Column 14 gives actions[(14 - 10) / 2], which is actions[2], and column 18 gives
            // contextualActions[2].
            case 10:
            case 12:
            case 14:
            case 16:
            case 17:
            case 18:
            case 19: {
                // None is set first, so an unknown word leaves the slot without an action and adds
                // a warning.
                OWaction action = OWaction::None;
                if (auto known = Cells::Action(cell))
                    action = *known;
                else
                    AddWarning(
                        "In character profile at (%d,%d) : action not recognized (%s) defaulting to none\n",
                        static_cast<int>(row), static_cast<int>(column), cell.c_str());
                if (column < 16)
                    profile->actions[(column - 10) / 2] = action;
                else
                    profile->contextualActions[column - 16] = action;
                break;
            }
            // Column 13 gives (13 - 11) / 2 = 1, the same slot as the action in column 12, so
            // action and ammunition stay paired.
            case 11:
            case 13:
            case 15: profile->ammo[(column - 11) / 2] = Cells::NumberAs<std::uint16_t>(cell); break;
            case 20: profile->sizeClass = Cells::NumberAs<std::uint8_t>(cell); break;
            case 21:
            case 22:
            case 23:
            case 24: zone.Take(column - 21, cell); break;
            case 25: profile->point.x = Cells::Float(cell); break;
            case 26: profile->point.y = Cells::Float(cell); break;
            case 27: profile->concussionHealingSpeed = Cells::NumberAs<std::uint16_t>(cell); break;
            case 28: profile->weaponMaterial = ImportWeaponMaterial(cell, row, column); break;
            case 29: profile->armorMaterial = ImportArmorMaterial(cell, row, column); break;
            case 30: profile->visibilityWoods = Cells::NumberAs<std::uint16_t>(cell); break;
            case 31: profile->visibilityTown = Cells::NumberAs<std::uint16_t>(cell); break;
            // Reported once for each cell beyond column 31; the cell is ignored and the character
            // kept.
            default:
                AddWarning("In Character Profile: column out of bound at line %d\n", static_cast<int>(row));
            }
        }
        zone.Apply(profile->zone);
        mCharacters.push_back(std::move(profile));
    }
}

// Follows the scheme of ImportCharacters with 37 columns, but a soldier gets no index or priority.
// Nothing here compares keys or names, so duplicate rows become separate soldiers.
void OWProfileManager::ImportSoldiers(const std::string& path)
{
    const CSVFile table = ReadTable(path);
    for (unsigned row = kSoldierHeaderRows; row < table.GetNumberOfRows(); ++row) {
        auto profile = std::make_unique<OWSoldierProfile>();
        BoxCells zone;
        for (unsigned column = 0; column < table.GetNumberOfColumsForRow(row); ++column) {
            const std::string& cell = table.GetCell(row, column);
            switch (column) {
            case 0: profile->key = cell; break;
            case 1: profile->name = cell; break;
            case 2: profile->thirdName = cell; break;
            case 3: profile->lifePoints = Cells::NumberAs<std::uint16_t>(cell); break;
            case 4: profile->intelligence = Cells::NumberAs<std::uint16_t>(cell); break;
            case 5: profile->battleValue = Cells::NumberAs<std::uint16_t>(cell); break;
            case 6: profile->questionValue = Cells::NumberAs<std::uint16_t>(cell); break;
            case 7: profile->pride = Cells::NumberAs<std::uint16_t>(cell); break;
            case 8: profile->combatPositions = Cells::YesNo(cell); break;
            case 9: profile->shootingAbility = Cells::NumberAs<std::uint16_t>(cell); break;
            case 10: profile->fightingAbility = Cells::NumberAs<std::uint16_t>(cell); break;
            case 11: profile->endurance = Cells::NumberAs<std::uint16_t>(cell); break;
            case 12: profile->rank = Cells::Rank(cell); break;
            case 13: profile->exclamationId = Cells::ExclamationId(cell); break;
            case 14: profile->moveValue = Cells::NumberAs<std::uint16_t>(cell); break;
            // Six cells set one flag each, the sixth being column 24. The compiled file keeps the
            // flags inside kStoredFlagBits and no others, so a new flag column needs its bit there
            // too, or the flag is lost once the profiles come from that file.
            case 15: profile->flags.Set(OWsoldierFlag::Camp, Cells::YesNo(cell)); break;
            case 16: profile->flags.Set(OWsoldierFlag::Rider, Cells::YesNo(cell)); break;
            case 17: profile->flags.Set(OWsoldierFlag::Heavy, Cells::YesNo(cell)); break;
            case 18: profile->flags.Set(OWsoldierFlag::VIP, Cells::YesNo(cell)); break;
            case 19: profile->flags.Set(OWsoldierFlag::DeadBodyAlert, Cells::YesNo(cell)); break;
            case 20: profile->moneyFightValue = Cells::NumberAs<std::uint16_t>(cell); break;
            case 21: profile->chaseValue = Cells::NumberAs<std::uint16_t>(cell); break;
            case 22: profile->executeValue = Cells::NumberAs<std::uint16_t>(cell); break;
            case 23: profile->eventValue = Cells::NumberAs<std::uint16_t>(cell); break;
            case 24: profile->flags.Set(OWsoldierFlag::Strangleable, Cells::YesNo(cell)); break;
            // Both weapon numbers are kept as the cells give them, counting from 1. They are not
            // checked here; turning them into weapons is left to GetHandToHandWeaponOf and
            // GetShootWeaponOf.
            case 25: profile->handToHandWeaponNumber = Cells::Number(cell); break;
            case 26: profile->shootWeaponNumber = Cells::Number(cell); break;
            case 27: profile->sizeClass = Cells::NumberAs<std::uint8_t>(cell); break;
            // The box starts at column 28 here, not at 21 as for the characters.
            case 28:
            case 29:
            case 30:
            case 31: zone.Take(column - 28, cell); break;
            case 32: profile->point.x = Cells::Float(cell); break;
            case 33: profile->point.y = Cells::Float(cell); break;
            case 34: profile->concussionHealingSpeed = Cells::NumberAs<std::uint16_t>(cell); break;
            case 35: profile->weaponMaterial = ImportWeaponMaterial(cell, row, column); break;
            case 36: profile->armorMaterial = ImportArmorMaterial(cell, row, column); break;
            default:
                AddWarning("In Soldier Profile: column out of bound at line %d\n", static_cast<int>(row));
            }
        }
        zone.Apply(profile->zone);
        mSoldiers.push_back(std::move(profile));
    }
}

// Civilians have six columns and neither weapon nor box, so the cells go straight into the
// profile. An unknown type or attitude adds a warning and takes a fallback, while the key and the
// names are taken unchecked.
void OWProfileManager::ImportCivilians(const std::string& path)
{
    const CSVFile table = ReadTable(path);
    for (unsigned row = kCivilianHeaderRows; row < table.GetNumberOfRows(); ++row) {
        auto profile = std::make_unique<OWCivilianProfile>();
        for (unsigned column = 0; column < table.GetNumberOfColumsForRow(row); ++column) {
            const std::string& cell = table.GetCell(row, column);
            // The warnings print with %d, and AddWarning has its format checked as printf's, so
            // the unsigned numbers are turned into int.
            const int r = static_cast<int>(row);
            const int c = static_cast<int>(column);
            switch (column) {
            case 0: profile->key = cell; break;
            case 1: profile->name = cell; break;
            case 2: profile->thirdName = cell; break;
            case 3:
                if (auto type = Cells::CivilianType(cell))
                    profile->type = *type;
                else {
                    AddWarning("In civilian profile at (%d,%d) : type of civilian not recognized (%s), "
                               "defaulting to "
                               "CIVILIAN_MAN\n",
                               r, c, cell.c_str());
                    profile->type = OWcivilianType::Man;
                }
                break;
            case 4:
                if (auto attitude = Cells::Attitude(cell))
                    profile->attitude = *attitude;
                else {
                    AddWarning("In civilian profile at (%d,%d) : unknow attitude descriptor (%s), defaulting "
                               "to friendly\n",
                               r, c, cell.c_str());
                    profile->attitude = OWattitude::Friendly;
                }
                break;
            case 5: profile->exclamationId = Cells::ExclamationId(cell); break;
            // A seventh cell and those after it are reported one by one and dropped; the civilian
            // is kept.
            default: AddWarning("In Civilian Profile: column out of bound at line %d\n", r);
            }
        }
        mCivilians.push_back(std::move(profile));
    }
}

#include "sampledata/tables/SDWriteTables.h"

#include "sampledata/tables/SDKeySets.h"
#include "sampledata/tables/SDMissionTable.h"
#include "sampledata/tables/SDProfileTables.h"

#include <iostream>
#include <system_error>

namespace {

constexpr const char* kCompiledProfiles = "profile.cpf";

bool WriteTable(SDCsvTable table, const std::filesystem::path& path)
{
    if (table.Write(path))
        return true;
    std::cerr << path.string() << ": " << table.GetFault() << '\n';
    return false;
}

}   // namespace

bool SDWriteTables(const std::filesystem::path& data)
{
    const std::filesystem::path configuration = data / "Configuration";
    std::error_code error;
    std::filesystem::remove(configuration / kCompiledProfiles, error);
    if (error) {
        std::cerr << (configuration / kCompiledProfiles).string() << ": " << error.message() << '\n';
        return false;
    }
    bool written = WriteTable(SDHandToHandWeaponTable(), configuration / "Hand To Hand Weapon.csv");
    written = WriteTable(SDShootWeaponTable(), configuration / "Shoot Weapon.csv") && written;
    written = WriteTable(SDCharacterTable(), configuration / "characters.csv") && written;
    written = WriteTable(SDSoldierTable(), configuration / "soldiers.csv") && written;
    written = WriteTable(SDMissionTable(), configuration / "Missions.csv") && written;
    written = WriteTable(SDCivilianTable(), configuration / "civilians.csv") && written;
    if (!SDWriteKeySets(configuration)) {
        std::cerr << configuration.string() << ": cannot write the key presets\n";
        written = false;
    }
    return written;
}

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
    // The game compiles the tables into this file and reads that while it is there: a tree written over
    // an older one drops it here. The build writes a tree of its own beside the old one, which never
    // holds it; its replacement of the old tree drops the old tree's one when the tables change.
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

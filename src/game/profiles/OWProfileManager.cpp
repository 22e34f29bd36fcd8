/*
 * Fills the profile tables from a compiled file, or imports them from the folder and writes that
 * file, and then answers lookups in them. Other code reaches the tables through one shared
 * instance, which is the manager constructed last. Weapon numbers count from 1, while positions
 * count from 0. Saved files hold positions instead of pointers, so a file only reads back
 * correctly against tables in the same order. Forced missions are appended at the end and thus
 * leave the earlier positions alone.
 */
#include "game/profiles/OWProfileManager.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace {

// Includes the closing zero, so a warning keeps at most 1023 characters.
const int kWarningSize = 1024;

// The manager that GetInstance makes when nobody made one.
std::unique_ptr<OWProfileManager>& FallbackManager()
{
    // Made on first use and owned here until the program ends, unless GetInstance puts another
    // manager in its place.
    static std::unique_ptr<OWProfileManager> manager;
    return manager;
}

}   // namespace

// Does not own the manager: the constructors set it and the destructor clears it.
OWProfileManager* OWProfileManager::mpInstance = nullptr;

OWProfileManager::OWProfileManager()
{
    mpInstance = this;
}

// The file's existence is tested first, so loading is only tried on a file that is there. When it
// is absent or loading fails, the import fills the tables and the compiled file is written anew.
// The manager registers itself last, after the tables are filled.
OWProfileManager::OWProfileManager(const std::string& folder)
{
    const std::string path = folder + kCompiledFileName;
    if (!ZEFile::Exists(path) || !LoadCompiledFile(path)) {
        ImportFromDirectory(folder);
        WriteCompiledFile(path);
    }
    mpInstance = this;
}

OWProfileManager::~OWProfileManager()
{
    // Nobody may reach the tables through the instance once they are gone.
    if (mpInstance == this)
        mpInstance = nullptr;
}

OWProfileManager* OWProfileManager::GetInstance()
{
    // The default constructor sets mpInstance, so the return below has a manager to give. If an
    // earlier fallback is replaced, the new one is registered before the old one is destroyed, and
    // the destructor's check then leaves the new registration standing.
    if (mpInstance == nullptr)
        FallbackManager() = std::make_unique<OWProfileManager>();
    return mpInstance;
}

// Pointers obtained from the tables must not be used after this. The collected warnings stay.
void OWProfileManager::ClearTables()
{
    mCharacters.clear();
    mSoldiers.clear();
    mHandToHandWeapons.clear();
    mShootWeapons.clear();
    mMissions.clear();
    mCivilians.clear();
}

// The name must match exactly, case included, and the first of several equal names wins. An
// unknown name gives the first character of the table, so null means an empty table and not a
// missing name.
const OWCharacterProfile* OWProfileManager::GetCharacterProfile(const std::string& name) const
{
    for (const auto& profile : mCharacters)
        if (profile->name == name)
            return profile.get();
    return mCharacters.empty() ? nullptr : mCharacters.front().get();
}

const OWHtHWeaponProfile& OWProfileManager::GetHandToHandWeaponOf(std::int32_t number,
                                                                  const std::string& owner) const
{
    // Number 3 is position 2. Unlike in GetShootWeaponOf, 0 does not stand for "no weapon" here,
    // as a reference has no way to say so.
    const OWHtHWeaponProfile* weapon = GetHandToHandWeapon(number - 1);
    if (weapon == nullptr)
        ZEError(true, __FILE__, __LINE__,
                "The profile '%s' names the hand-to-hand weapon %d, which the table lacks", owner.c_str(),
                static_cast<int>(number));
    return *weapon;
}

const OWBowProfile* OWProfileManager::GetShootWeaponOf(std::int32_t number, const std::string& owner) const
{
    // 0 means that the owner has no shoot weapon, which is no error; a number without an entry is
    // reported.
    if (number == 0)
        return nullptr;
    const OWBowProfile* weapon = GetShootWeapon(number - 1);
    if (weapon == nullptr)
        ZEError(true, __FILE__, __LINE__, "The profile '%s' names the shoot weapon %d, which the table lacks",
                owner.c_str(), static_cast<int>(number));
    return weapon;
}

// Compares addresses, not contents: a copy of a profile is not found even when all its fields are
// equal.
template <class Profile>
std::int32_t OWProfileManager::IndexOf(const std::vector<std::unique_ptr<Profile>>& table,
                                       const Profile* profile)
{
    const auto found =
        std::find_if(table.begin(), table.end(),
                     [profile](const std::unique_ptr<Profile>& entry) { return entry.get() == profile; });
    if (profile == nullptr || found == table.end())
        return kNoProfile;
    return static_cast<std::int32_t>(found - table.begin());
}

std::int32_t OWProfileManager::GetProfileIndex(const OWHtHWeaponProfile* profile) const
{
    return IndexOf(mHandToHandWeapons, profile);
}

std::int32_t OWProfileManager::GetProfileIndex(const OWBowProfile* profile) const
{
    return IndexOf(mShootWeapons, profile);
}

std::int32_t OWProfileManager::GetProfileIndex(const OWCharacterProfile* profile) const
{
    return IndexOf(mCharacters, profile);
}

std::int32_t OWProfileManager::GetProfileIndex(const OWMissionProfile* profile) const
{
    return IndexOf(mMissions, profile);
}

// Serves both directions. Writing a pointer that is null or not in the table stores kNoProfile.
// When reading, a failed transfer leaves the caller's pointer as it was, whereas a position
// outside the table sets it to null and answers false.
template <class Profile>
bool OWProfileManager::SerializePointer(ZEFile& file, const std::vector<std::unique_ptr<Profile>>& table,
                                        const Profile*& profile)
{
    std::int32_t index = file.IsReading() ? kNoProfile : IndexOf(table, profile);
    if (file.Serialize(index) != ZEFile::kNoError) {
        ZEError(false, __FILE__, __LINE__, "Serialize failed reason is %s",
                file.TranslateLastError().c_str());
        return false;
    }
    if (!file.IsReading())
        return true;
    profile = At(table, index);
    // A forced mission of an earlier run, or a damaged file: the position names nothing here.
    if (profile == nullptr && index != kNoProfile) {
        ZEError(false, __FILE__, __LINE__, "Serialize failed reason is %s",
                "a profile position outside its table");
        return false;
    }
    return true;
}

bool OWProfileManager::SerializeProfilePointer(ZEFile& file, const OWCharacterProfile*& profile) const
{
    return SerializePointer(file, mCharacters, profile);
}

bool OWProfileManager::SerializeProfilePointer(ZEFile& file, const OWBowProfile*& profile) const
{
    return SerializePointer(file, mShootWeapons, profile);
}

bool OWProfileManager::SerializeProfilePointer(ZEFile& file, const OWMissionProfile*& profile) const
{
    return SerializePointer(file, mMissions, profile);
}

bool OWProfileManager::SerializeProfilePointer(ZEFile& file, const OWHtHWeaponProfile*& profile) const
{
    return SerializePointer(file, mHandToHandWeapons, profile);
}

// An unknown id leaves a warning and falls back to position 0, which is also the answer for an
// empty table; the caller cannot tell this from a real match on the first mission.
std::int32_t OWProfileManager::ConvertToMissionIndex(std::uint32_t id)
{
    for (std::size_t i = 0; i < mMissions.size(); ++i)
        if (mMissions[i]->id == id)
            return static_cast<std::int32_t>(i);
    AddWarning("In mission profile : mission ID %d not found\n", static_cast<int>(id));
    return 0;
}

const OWMissionProfile* OWProfileManager::AddForcedMission(const std::string& levelName,
                                                           const std::string& missionFile,
                                                           const std::string& missionName)
{
    ZEError(false, __FILE__, __LINE__, "ACHTUNG : Adding a forced mission profile !");
    auto mission = std::make_unique<OWMissionProfile>();
    mission->levelName = levelName;
    mission->missionFile = missionFile;
    mission->missionName = missionName;
    // A mission played outside the table's course leaves the campaign where it stands: a state of 0
    // would be the lost campaign, whatever the outcome. The epilogue alone closes the campaign.
    mission->aresWhenWon = OWMissionProfile::kAresUnchanged;
    mission->aresWhenLost = OWMissionProfile::kAresUnchanged;
    mission->aresWhenExpired = OWMissionProfile::kAresUnchanged;
    // Only winning and losing are changed; an expired epilogue still leaves the state as it is.
    if (missionFile == kEpilogueMissionFile) {
        mission->aresWhenWon = kEpilogueAresState;
        mission->aresWhenLost = kEpilogueAresState;
    }
    mMissions.push_back(std::move(mission));
    // The local pointer is empty after the move, so the address is taken from the table. It stays
    // valid when the table grows, because the vector moves the owning pointers and not the
    // missions. Each call appends another mission, even for the same names.
    return mMissions.back().get();
}

// Takes printf arguments, which must match the format: a std::string has to be passed as c_str().
// Longer text is cut to the buffer, and the warning is collected, not shown.
void OWProfileManager::AddWarning(const char* format, ...)
{
    char text[kWarningSize];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    mWarnings.emplace_back(text);
}

// The game's fixed design data: the tables of player characters, soldiers, civilians, hand-to-hand and
// shoot weapons and missions. The manager fills them once at start-up, from the compiled profile file
// of the configuration folder or, when that is missing or damaged, from the CSV tables there (and then
// writes the compiled file for the next start). Afterwards it only answers lookups: the rest of the game
// holds pointers into the tables, and saved games store such a pointer as its position in its table.
#pragma once

#include "game/profiles/OWBowProfile.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWCivilianProfile.h"
#include "game/profiles/OWHtHWeaponProfile.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/profiles/OWSoldierProfile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CSVFile;
class ZEFile;

class OWProfileManager
{
public:
    static constexpr const char* kCompiledFileName = "/profile.cpf";
    static constexpr const char* kHandToHandWeaponTable = "/Hand To Hand Weapon.csv";
    static constexpr const char* kShootWeaponTable = "/Shoot Weapon.csv";
    static constexpr const char* kCharacterTable = "/characters.csv";
    static constexpr const char* kSoldierTable = "/soldiers.csv";
    static constexpr const char* kMissionTable = "/Missions.csv";
    static constexpr const char* kCivilianTable = "/civilians.csv";
    // The mission file whose forced profile takes the ARES state of the end of the campaign.
    static constexpr const char* kEpilogueMissionFile = "BrackfellOutro";
    static constexpr std::int8_t kEpilogueAresState = 11;
    // A profile pointer saved as no profile.
    static constexpr std::int32_t kNoProfile = -1;

    // An empty manager, which becomes the instance.
    OWProfileManager();
    // The manager of a configuration folder; it becomes the instance once its tables are filled.
    explicit OWProfileManager(const std::string& folder);
    // Deletes every record. The instance pointer is cleared when it named this manager.
    virtual ~OWProfileManager();

    OWProfileManager(const OWProfileManager&) = delete;
    OWProfileManager& operator=(const OWProfileManager&) = delete;

    // The manager in use; when there is none, an empty one is made (and kept to the end of the program).
    static OWProfileManager* GetInstance();
    static OWProfileManager* mpInstance;

    // The tables.
    std::size_t GetCharacterCount() const { return mCharacters.size(); }
    std::size_t GetSoldierCount() const { return mSoldiers.size(); }
    std::size_t GetCivilianCount() const { return mCivilians.size(); }
    std::size_t GetHandToHandWeaponCount() const { return mHandToHandWeapons.size(); }
    std::size_t GetShootWeaponCount() const { return mShootWeapons.size(); }
    std::size_t GetMissionCount() const { return mMissions.size(); }
    // The record at a position, none outside the table.
    const OWCharacterProfile* GetCharacter(std::int32_t index) const { return At(mCharacters, index); }
    const OWSoldierProfile* GetSoldier(std::int32_t index) const { return At(mSoldiers, index); }
    const OWCivilianProfile* GetCivilian(std::int32_t index) const { return At(mCivilians, index); }
    const OWHtHWeaponProfile* GetHandToHandWeapon(std::int32_t index) const
    {
        return At(mHandToHandWeapons, index);
    }
    const OWBowProfile* GetShootWeapon(std::int32_t index) const { return At(mShootWeapons, index); }
    const OWMissionProfile* GetMission(std::int32_t index) const { return At(mMissions, index); }

    // The first character whose name is exactly this one, else the first of the table (the hero).
    const OWCharacterProfile* GetCharacterProfile(const std::string& name) const;

    // The weapons that a row names by its 1-based weapon numbers. A hand-to-hand number outside the table
    // is a fatal error naming owner; a shoot number of 0 is no bow, and one outside the table is fatal.
    const OWHtHWeaponProfile& GetHandToHandWeaponOf(std::int32_t number, const std::string& owner) const;
    const OWBowProfile* GetShootWeaponOf(std::int32_t number, const std::string& owner) const;

    // The position of a record in its table, -1 when the table does not hold it.
    std::int32_t GetProfileIndex(const OWHtHWeaponProfile* profile) const;
    std::int32_t GetProfileIndex(const OWBowProfile* profile) const;
    std::int32_t GetProfileIndex(const OWCharacterProfile* profile) const;
    std::int32_t GetProfileIndex(const OWMissionProfile* profile) const;

    // Saves or restores a profile pointer as its i32 position, -1 for none. A position read that is
    // neither -1 nor inside the table leaves no profile and answers false, as a failed transfer does.
    bool SerializeProfilePointer(ZEFile& file, const OWCharacterProfile*& profile) const;
    bool SerializeProfilePointer(ZEFile& file, const OWBowProfile*& profile) const;
    bool SerializeProfilePointer(ZEFile& file, const OWMissionProfile*& profile) const;
    bool SerializeProfilePointer(ZEFile& file, const OWHtHWeaponProfile*& profile) const;

    // The position of the first mission with this id; 0 and a warning when there is none.
    std::int32_t ConvertToMissionIndex(std::uint32_t id);

    // A mission profile for a mission that the table lacks, appended to the table. It has no start slots
    // and never reaches the compiled file.
    const OWMissionProfile* AddForcedMission(const std::string& levelName, const std::string& missionFile,
                                             const std::string& missionName);

    // Import from the CSV tables. A table that cannot be read is a fatal error naming it.
    void ImportFromDirectory(const std::string& folder);
    void ImportHandToHandWeapon(const std::string& path);
    void ImportShootWeapon(const std::string& path);
    void ImportCharacters(const std::string& path);
    void ImportSoldiers(const std::string& path);
    void ImportMissions(const std::string& path);
    void ImportCivilians(const std::string& path);
    // Reads the start slots of the mission's file: its slot count and the actions the slots ask for.
    void ImportBeamMes(OWMissionProfile& mission);

    // The compiled file: the six tables one after the other, in both directions by the file's mode.
    // Reading fills an empty manager, record by record; any failure answers false.
    bool Serialize(ZEFile& file);
    bool SerializeHandToHandWeapon(ZEFile& file);
    bool SerializeShootWeapon(ZEFile& file);
    bool SerializeCharacters(ZEFile& file);
    bool SerializeSoldiers(ZEFile& file);
    bool SerializeMissions(ZEFile& file);
    bool SerializeCivilians(ZEFile& file);

    // The import warnings, in the order they were found. Nothing in the game shows them.
    void AddWarning(const char* format, ...) __attribute__((format(printf, 2, 3)));
    const std::vector<std::string>& GetWarnings() const { return mWarnings; }

private:
    template <class Profile>
    static Profile* At(const std::vector<std::unique_ptr<Profile>>& table, std::int32_t index)
    {
        if (index < 0 || static_cast<std::size_t>(index) >= table.size())
            return nullptr;
        return table[static_cast<std::size_t>(index)].get();
    }
    template <class Profile>
    static std::int32_t IndexOf(const std::vector<std::unique_ptr<Profile>>& table, const Profile* profile);
    template <class Profile>
    static bool SerializePointer(ZEFile& file, const std::vector<std::unique_ptr<Profile>>& table,
                                 const Profile*& profile);

    // Reads the compiled file; false, with the tables emptied again, when it is damaged.
    bool LoadCompiledFile(const std::string& path);
    void WriteCompiledFile(const std::string& path);
    void ClearTables();

    static CSVFile ReadTable(const std::string& path);
    void ImportStrikeCell(const std::string& cell, unsigned row, unsigned column, OWStrikeProfile& strike);
    void ImportMissionCell(const std::string& cell, unsigned row, unsigned column, OWMissionProfile& mission);
    void ImportMissionIds(const std::string& cell, std::vector<std::uint32_t>& ids);
    void ImportRequiredCharacters(const std::string& cell,
                                  std::vector<const OWCharacterProfile*>& characters);
    std::uint32_t ImportMissionId(const std::string& text, int row, int column);
    OWWeaponMaterial ImportWeaponMaterial(const std::string& cell, unsigned row, unsigned column);
    OWArmorMaterial ImportArmorMaterial(const std::string& cell, unsigned row, unsigned column);
    void ImportStartSlots(ZEFile& file, OWMissionProfile& mission);

    bool SerializeMission(ZEFile& file, OWMissionProfile& mission);
    bool SerializeRequiredCharacters(ZEFile& file, OWMissionProfile& mission);

    std::vector<std::string> mWarnings;
    std::vector<std::unique_ptr<OWCharacterProfile>> mCharacters;
    std::vector<std::unique_ptr<OWSoldierProfile>> mSoldiers;
    std::vector<std::unique_ptr<OWHtHWeaponProfile>> mHandToHandWeapons;
    std::vector<std::unique_ptr<OWBowProfile>> mShootWeapons;
    std::vector<std::unique_ptr<OWMissionProfile>> mMissions;
    std::vector<std::unique_ptr<OWCivilianProfile>> mCivilians;
};

// The profile tables of the game, read once from the configuration. A profile's place in its table is
// its identity in saved games. The manager owns every record; the campaign owns the manager.
#pragma once

#include "game/profiles/OWProfiles.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ZEFile;

// A shoot weapon's profile belongs to the bow of subsystem combat; the table only holds it.
struct OWBowProfile;

class OWProfileManager
{
public:
    static OWProfileManager* GetInstance();

    OWProfileManager();
    explicit OWProfileManager(const std::string& configurationFolder);
    OWProfileManager(const OWProfileManager&) = delete;
    OWProfileManager& operator=(const OWProfileManager&) = delete;
    virtual ~OWProfileManager();

    const OWCharacterProfile* GetCharacterProfile(const std::string& name) const;
    int32_t GetProfileIndex(const OWCharacterProfile* profile) const;
    int32_t GetProfileIndex(const OWHtHWeaponProfile* profile) const;
    int32_t GetProfileIndex(const OWBowProfile* profile) const;
    int32_t GetProfileIndex(const OWMissionProfile* profile) const;
    bool SerializeProfilePointer(ZEFile& file, const OWCharacterProfile*& profile) const;
    bool SerializeProfilePointer(ZEFile& file, const OWHtHWeaponProfile*& profile) const;
    bool SerializeProfilePointer(ZEFile& file, const OWBowProfile*& profile) const;
    bool SerializeProfilePointer(ZEFile& file, const OWMissionProfile*& profile) const;
    void AddForcedMission(uint32_t id);

    std::vector<std::string> mWarnings;
    std::vector<std::unique_ptr<OWCharacterProfile>> mCharacters;
    std::vector<std::unique_ptr<OWSoldierProfile>> mSoldiers;
    std::vector<std::unique_ptr<OWHtHWeaponProfile>> mHandToHandWeapons;
    std::vector<std::unique_ptr<OWBowProfile>> mShootWeapons;
    std::vector<std::unique_ptr<OWMissionProfile>> mMissions;
    std::vector<std::unique_ptr<OWCivilianProfile>> mCivilians;

private:
    inline static OWProfileManager* mpInstance = nullptr;
};

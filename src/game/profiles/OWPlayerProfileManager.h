// The players of the installation: the profiles, the active one, and their archive "Profiles" in the
// per-user configuration folder. Start-up reads the archive (making a default profile when there is no
// usable one); the menus and the game write it whenever something changes, and a write either replaces
// the whole archive or leaves the old one as it was.
#pragma once

#include "game/profiles/OWPlayerProfile.h"
#include "zelibng/containers/ZEListAutoDelete.h"

#include <cstdint>
#include <string>

class OWPlayerProfileManager
{
public:
    static constexpr std::uint32_t mulVersion = 6;
    static constexpr const char* kArchiveName = "/Profiles";
    static constexpr const char* kMagic = "FORP";
    static constexpr int kMagicSize = 4;
    // An archive that cannot be read is kept under this name before a new one replaces it.
    static constexpr const char* kDamagedSuffix = ".damaged";
    static constexpr const char* kDefaultName = "Tarlen";
    static constexpr std::int32_t kNoActiveProfile = -1;

    static OWPlayerProfileManager mInstance;

    OWPlayerProfileManager() = default;
    OWPlayerProfileManager(const OWPlayerProfileManager&) = delete;
    OWPlayerProfileManager& operator=(const OWPlayerProfileManager&) = delete;

    // Reads the archive, or makes the default profile when there is no usable archive. Afterwards there
    // is at least one profile and one is active. False when the archive could not be read in full.
    bool Load();
    // Replaces the archive; false, with the old archive left as it was, when that fails.
    bool Save();
    bool CreateDefaultProfiles();

    // A new profile with the next id, appended; it does not become active.
    OWPlayerProfile* AddProfile(const std::wstring& name, OWPlayerProfile::DifficultyLevel difficulty);
    // Deletes a profile with its folder and saved games; false when it is not in the list.
    bool DeleteProfile(unsigned index);
    bool DeleteProfile(OWPlayerProfile* profile);

    unsigned GetProfileCount() const { return mProfiles.Size(); }
    OWPlayerProfile* GetProfile(unsigned index) const;
    std::int32_t GetPlayerProfileIndex(const OWPlayerProfile* profile) const;
    bool HasProfile(const std::wstring& name) const;
    bool HasProfile(const OWPlayerProfile* profile) const;

    OWPlayerProfile* GetActiveProfile() const { return mpActiveProfile; }
    void SetActiveProfile(OWPlayerProfile* profile) { mpActiveProfile = profile; }
    // An index past the list leaves no profile active.
    void SetActiveProfile(unsigned index) { mpActiveProfile = GetProfile(index); }

    // Set when the default profile was made for want of an archive; the main menu offers the
    // new-player dialog once and clears it.
    bool AreDefaultProfilesCreated() const { return mbDefaultProfilesCreated; }
    void ClearDefaultProfilesCreated() { mbDefaultProfilesCreated = false; }

    // The per-user configuration folder, which holds the archive and the profile folders.
    static std::string GetProfilesDirectory();

private:
    bool ReadArchive(ZEFile& file);
    void SetAsideDamagedArchive(const std::string& path);
    void DeleteProfiles();

    std::uint32_t mulNextProfileID = 0;
    ZEListAutoDelete<OWPlayerProfile*> mProfiles;
    OWPlayerProfile* mpActiveProfile = nullptr;
    bool mbDefaultProfilesCreated = false;
};

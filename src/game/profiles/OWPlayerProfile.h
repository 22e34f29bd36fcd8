// One player of the installation: a name, a difficulty, the summary of the player's campaign, the
// player's settings (keys, sound, graphics, where the minimap window was left) and the player's saved
// games, which lie in a folder of the profile's own. All profiles are kept in one archive by the
// player-profile manager.
#pragma once

#include "game/core/OWGameVocabulary.h"
#include "game/profiles/OWGraphicConfig.h"
#include "game/profiles/OWKeyConfig.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cstdint>
#include <memory>
#include <string>

class OWSaveGameManager;
class OWSoundConfig;
class ZEFile;

class OWPlayerProfile
{
public:
    using DifficultyLevel = OWdifficulty;

    static constexpr std::int32_t kNewProfileRansom = 100;
    // Where the minimap window stands until the player moves it.
    static constexpr float kMinimapNotPlaced = 65536.0f;
    static constexpr const char* kFolderFormat = "/Profile_%03u";

    // Used when the archive is read: id 0, normal difficulty, no figures, default settings.
    OWPlayerProfile();
    // A new player; its folder is made at once.
    OWPlayerProfile(std::uint32_t id, const std::wstring& name, DifficultyLevel difficulty);
    virtual ~OWPlayerProfile();

    OWPlayerProfile(const OWPlayerProfile&) = delete;
    OWPlayerProfile& operator=(const OWPlayerProfile&) = delete;

    std::uint32_t GetID() const { return mulID; }
    const std::wstring& GetName() const { return mName; }
    void SetName(const std::wstring& name) { mName = name; }
    DifficultyLevel GetDifficultyLevel() const { return mDifficultyLevel; }
    void SetDifficultyLevel(DifficultyLevel level) { mDifficultyLevel = level; }
    // The menu text that names a difficulty.
    static std::wstring ConvertDifficultyLevelToWideString(DifficultyLevel level);

    std::int32_t GetScore() const { return mlScore; }
    std::int32_t GetRansom() const { return mlRansom; }
    std::int32_t GetSparedPercentage() const { return mlSparedPercentage; }
    std::int32_t GetProgression() const { return mlProgression; }
    std::int32_t GetPlayingTime() const { return mlPlayingTime; }
    // Takes the running campaign's score, ransom, progression and share of soldiers spared, and adds its
    // playing time to the profile's.
    void SynchronizeWithCampaign();
    // The share of the enemy soldiers left alive, in whole percent; 0 when there were none.
    static std::int32_t ComputeSparedPercentage(std::int32_t alive, std::int32_t dead);

    OWKeyConfig& GetKeyConfig() { return mKeyConfig; }
    OWKeyConfig& GetUserKeyConfig() { return mUserKeyConfig; }
    OWSoundConfig& GetSoundConfig() { return *mpSoundConfig; }
    OWGraphicConfig& GetGraphicConfig() { return mGraphicConfig; }
    const ZEGeoPoint2D& GetMinimapPosition() const { return mMinimapPosition; }
    void SetMinimapPosition(const ZEGeoPoint2D& position) { mMinimapPosition = position; }

    // The player's saved games; the list is kept in the archive, the files in the profile's folder.
    OWSaveGameManager& GetSaveGames() { return *mpSaveGames; }
    std::string GetSaveGameDirectory() const;
    // Failures are of no consequence: a missing folder only means no saves.
    void CreateSaveGameDirectory() const;
    // Removes the save files and then the folder, which stays when something else is left in it.
    void DeleteSaveGameDirectory() const;

    // The profile's record in the archive. Any field that cannot be transferred answers false.
    bool Serialize(ZEFile& file);

    // Tools for making the key presets: the keys in use become the preset file.
    bool SaveKeyProfileAsDefaultSetOne();
    bool SaveKeyProfileAsDefaultSetTwo();

private:
    bool SerializeName(ZEFile& file);

    std::uint32_t mulID = 0;
    DifficultyLevel mDifficultyLevel = DifficultyLevel::Normal;
    std::int32_t mlScore = 0;
    std::int32_t mlRansom = 0;
    std::int32_t mlSparedPercentage = 0;
    std::int32_t mlProgression = 0;
    std::int32_t mlPlayingTime = 0;
    OWKeyConfig mKeyConfig;
    OWKeyConfig mUserKeyConfig;
    std::unique_ptr<OWSoundConfig> mpSoundConfig;
    OWGraphicConfig mGraphicConfig;
    std::wstring mName;
    ZEGeoPoint2D mMinimapPosition = ZEGeoPoint2D(kMinimapNotPlaced, kMinimapNotPlaced);
    std::unique_ptr<OWSaveGameManager> mpSaveGames;
};

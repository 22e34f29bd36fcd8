// The campaign of one player: what carries from mission to mission. It keeps the values it counts
// (money, score, blazons, playing time, the script values), the ARES state, one mission per mission
// profile with the lists of missions on offer, the gang with its reservists and the team of the next
// mission, the hideout's production sectors and the relics collected. It owns the profile manager and
// every character description; it outlives the missions, and saved games carry its record.
#pragma once

#include "game/campaign/OWMission.h"
#include "game/campaign/OWPCDescription.h"
#include "game/campaign/OWSectorProduction.h"
#include "game/core/OWCampaignVocabulary.h"
#include "game/core/OWElementVocabulary.h"
#include "game/profiles/OWProfileManager.h"
#include "zelibng/containers/ZEArray.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct OWbeamMe;
class OWElement;
class OWElementBonus;
class OWSaveGame;
class ZEFile;

class OWCampaign
{
public:
    static OWCampaign* mpCampaign;

    static constexpr int8_t kNoARES = -1;
    static constexpr int8_t kLostCampaign = 0;
    static constexpr size_t kHistoryLength = 3;
    static constexpr uint16_t kNoMission = 0xFFFF;
    static constexpr int32_t kNoCharacter = -1;
    static constexpr uint16_t kRandomPeasant = 0xFFFF;
    static constexpr uint32_t kVersion = 48;
    static constexpr int32_t kStartingRansom = 100;
    static constexpr const char* kConfigurationFolder = "Data/Configuration";
    static constexpr const char* kBackupFileName = "Campaign.bck";

    using MissionList = std::vector<OWMission*>;
    using CharacterList = std::vector<OWPCDescription*>;

    // Builds the profile manager from the configuration folder, becomes the instance and starts a new
    // campaign.
    explicit OWCampaign(const std::string& configurationFolder = kConfigurationFolder);
    OWCampaign(const OWCampaign&) = delete;
    OWCampaign& operator=(const OWCampaign&) = delete;
    virtual ~OWCampaign();
    void Reset();

    // Values. Adding to the ransom or the score counts in the running mission's statistics.
    int32_t GetValue(OWCampaignValue index) const { return mValues[static_cast<size_t>(index)]; }
    void SetValue(OWCampaignValue index, int32_t amount);
    void AddValue(OWCampaignValue index, int32_t amount);
    void SubstractValue(OWCampaignValue index, int32_t amount);
    void UpdatePurseActions();
    // -1 leaves the state as it is.
    void SetARES(int8_t state);
    int8_t GetARES() const { return mcARES; }
    int32_t GetLastPseudoMissionStatus() const { return mlLastPseudoMissionStatus; }
    uint32_t GetLastPseudoMissionID() const { return mulLastPseudoMissionID; }
    void ResetLastPseudoMissionStatus() { mlLastPseudoMissionStatus = 0; }
    // The active player's difficulty, which sets the starting ammunition; normal without a player.
    static OWdifficulty GetDifficulty();
    OWProfileManager& GetProfileManager() { return mProfileManager; }

    // Missions and their outcome.
    OWMission* GetMission(uint32_t id);
    OWMission* GetHub() { return &mMissions.front(); }
    OWMission* GetCurrentMission() const { return mpCurrentMission; }
    OWMission* GetPreviousMission() const { return mpPreviousMission; }
    OWMission* GetNextMission() const { return mpNextMission; }
    // The mission chosen on the campaign map; the team is picked afterwards in the hideout.
    void SetNextMission(OWMission* mission) { mpNextMission = mission; }
    OWMission* GetBlazonMission() const { return mpBlazonMission; }
    const MissionList& GetAccessibleMissions() const { return mAccessibleMissions; }
    const MissionList& GetPendingMissions() const { return mPendingMissions; }
    const std::deque<OWMission>& GetMissions() const { return mMissions; }
    uint32_t GetNumberOfMissionsDone() const;
    // Percent of the campaign won, the ambushes and tactical missions left out.
    uint32_t GetProgression() const;
    // With null: the current mission.
    void SetMissionDone(bool won, OWMission* mission);
    uint16_t GetMaxNumberOfBlazons() const;
    bool CanConvertMissionToBlazons(const OWMission& mission) const;
    bool CanConvertMoneyToBlazons(const OWMission& mission) const;
    bool CanConvertFellhandsToBlazons(const OWMission& mission) const;
    uint16_t GetNumberOfPeasantsInGang() const;
    uint16_t GetNumberOfPeasantsToConvertToBlazons() const;

    // Mission selection.
    OWMission* DetermineNextMission();
    void DetermineAccessibleMissions();
    void SelectMissions(bool pending);
    void SelectMissionsByAge(MissionList& list);
    void SelectMissionsByObligation(MissionList& list);
    void SelectBlazonMissionsByChance(MissionList& list);
    void SelectMissionsByBlazons(MissionList& list);
    void SelectMissionsByRepetition(MissionList& list);
    void SelectNonBlazonMissionsByChance(MissionList& list);
    void SelectMissionsByLocation(MissionList& list);
    static bool HasBlazonMissionNoAccessChance(OWMission* mission);
    static bool HasNonBlazonMissionNoAccessChance(OWMission* mission);
    // With null: the mission already chosen as the next one.
    void SelectNextMission(OWMission* mission);
    void RemoveAccessibleMission(OWMission* mission);
    static void ClearAccessibleMissions(MissionList& list);
    void SwapPendingToAccessibleMissions();
    void ForceNextMission(OWMission* mission);
    void ForceNextMission(const std::string& missionFile, const std::string& levelName, bool add);
    const std::deque<OWMission*>& GetHistory() const { return mHistory; }

    // The gang, the reservists and the team. The lists point into the descriptions the campaign owns.
    void CreateGang();
    OWPCDescription* AddNewPeasantToGang(uint16_t index = kRandomPeasant);
    // Takes a description the campaign did not know yet.
    OWPCDescription* AddToCharacters(std::unique_ptr<OWPCDescription> description);
    OWPCDescription* AddToGang(std::unique_ptr<OWPCDescription> description);
    void AddToGang(OWPCDescription* description);
    void RemoveFromGang(OWPCDescription* description);
    // The hero was in the campaign and has left the gang for good.
    bool HasLostItsHero() const;
    void MoveFromGangToReservists(OWPCDescription* description);
    void MoveFromReservistsToGang(OWPCDescription* description);
    bool IsInGang(const OWCharacterProfile* profile) const;
    bool IsInBrackfell(const OWCharacterProfile* profile) const;
    bool IsInCharacters(const OWPCDescription* description) const;
    OWPCDescription* GetCharacter(const OWCharacterProfile* profile) const;
    int32_t GetDescriptionIndex(const OWPCDescription* description) const;
    // The description at that place of the list of all characters; null outside it.
    OWPCDescription* GetDescriptionAt(int32_t index) const;
    static bool FindCharacter(const OWCharacterProfile* profile, const CharacterList& list);
    static bool FindAction(OWaction action, const CharacterList& list);
    OWPCDescription* GetRandomPeasantFromGang(const OWCharacterProfile* profile) const;
    const CharacterList& GetGang() const { return mGang; }
    const CharacterList& GetReservists() const { return mReservists; }
    const CharacterList& GetMissionTeam() const { return mMissionTeam; }
    void ResetMissionTeam() { mMissionTeam.clear(); }
    // With null: the team becomes the hero alone.
    void AddToMissionTeam(OWPCDescription* description);
    void RemoveFromMissionTeam(OWPCDescription* description);
    bool IsInMissionTeam(const OWPCDescription* description) const;
    void AddAllToMissionTeam();
    void AddAllVIPsToMissionTeam();
    bool IsMissionTeamValid() const;
    void RegisterPeasantName(const std::wstring& name) { mPeasantNames.push_back(name); }
    bool IsPeasantNameRegistered(const std::wstring& name) const;

    // The level's start slots: the team's player characters are created on them and appended to the
    // level's elements. The slots may be reordered (in the hideout).
    void AddPlayableCharactersForThisLevel(ZEArray<OWElement*>& elements, std::vector<OWbeamMe>& slots);
    void CreatePlayableCharacterSet(ZEArray<OWElement*>& elements, std::vector<OWbeamMe>& slots);
    bool IsCharacterValidForThisSlot(const OWbeamMe& slot, size_t teamIndex) const;
    OWElement* CreateCharacterAtThisPosition(ZEArray<OWElement*>& elements, const OWbeamMe& slot,
                                             size_t teamIndex);

    // The hideout's production sectors and the relics.
    void CreateProductionSectors();
    OWSectorProduction& GetProductionSector(OWSectorProductionType type)
    {
        return mProductionSectors[static_cast<size_t>(type)];
    }
    const std::vector<OWSectorProduction>& GetProductionSectors() const { return mProductionSectors; }
    void SetDataToProductionSector();
    void GetDataFromProductionSector();
    void AddRelicToCollection(const OWElementBonus& relic);
    void AddRelicToCollection(OWobjectType relic) { mCollectedRelics.push_back(relic); }
    const std::vector<OWobjectType>& GetCollectedRelics() const { return mCollectedRelics; }

    // The campaign record of saved games and the backup. A record that fails to read leaves what was
    // read before the failure; its item functions answer whether the item went through.
    bool Serialize(ZEFile& file);
    bool SerializeMission(ZEFile& file, OWMission& mission);
    bool SerializeMissionPointer(ZEFile& file, OWMission*& mission);
    bool SerializePCDescription(ZEFile& file, OWPCDescription& description);
    bool SerializePCDescriptionPointer(ZEFile& file, OWPCDescription*& description);
    bool SerializeProductionSector(ZEFile& file, OWSectorProduction& sector);
    static bool SerializeObjectType(ZEFile& file, OWobjectType& type);
    bool SerializeAllCharacters(ZEFile& file);
    static std::string GetBackupPath();
    bool CreateBackup();
    bool CopyBackupTo(ZEFile& file);
    // Reads the first campaign of a saved game, the one its mission began with; false too when the
    // file ends among its closing fields, since the rest of the save follows.
    bool SerializeStartOfMission(ZEFile& file);
    // The campaign as it stood when the save's mission began; a save that does not read leaves the
    // campaign as it was.
    bool LoadFromSaveGame(OWSaveGame& saveGame);
    // Runs a read of the save at the path; when it fails, the campaign is put back as it was before it.
    bool ReadOrKeep(const std::string& path, const std::function<bool()>& read);
    std::string GetReport() const;
    void LogReport() const;

private:
    void CreateMissions();
    void ForgetRetiredCharacters();
    bool SerializeMissionList(ZEFile& file, MissionList& list);
    bool SerializeCharacterList(ZEFile& file, CharacterList& list);
    bool IsRecordCoherent() const;
    void AddToHistory(OWMission* mission);

    OWProfileManager mProfileManager;
    std::vector<OWSectorProduction> mProductionSectors;
    std::vector<OWobjectType> mCollectedRelics;
    std::array<int32_t, kCampaignValueCount> mValues{};
    int8_t mcARES = kNoARES;
    std::vector<std::unique_ptr<OWPCDescription>> mCharacters;
    // Descriptions replaced by a record read while a level ran; its characters may still point at them.
    std::vector<std::unique_ptr<OWPCDescription>> mRetiredCharacters;
    CharacterList mGang;   // the hero first
    CharacterList mReservists;
    std::vector<std::wstring> mPeasantNames;
    // One per mission profile, in table order; the index is saved. A deque keeps the missions in place
    // when a forced mission is appended, so the lists and pointers into it stay good.
    std::deque<OWMission> mMissions;
    MissionList mAccessibleMissions;
    MissionList mPendingMissions;
    OWMission* mpPreviousMission = nullptr;
    OWMission* mpCurrentMission = nullptr;
    OWMission* mpNextMission = nullptr;
    OWMission* mpBlazonMission = nullptr;
    std::deque<OWMission*> mHistory;   // oldest first
    int32_t mlLastPseudoMissionStatus = 0;
    uint32_t mulLastPseudoMissionID = 0;
    CharacterList mMissionTeam;
    // The last record read broke off among its closing fields.
    bool mbClosingFieldsCut = false;

public:
    bool mbSecretAgentsAreBack = false;
};

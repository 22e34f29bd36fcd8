// The campaign of one player: the gang and its reservists, the team of the next mission, the missions
// and which of them may be chosen, the values it counts (money, score, blazons, playing time), the
// hideout's production and the relics collected. It owns the profile manager and every character
// description; it outlives the missions, and a saved game carries its record.
#pragma once

#include "game/campaign/OWMission.h"
#include "game/core/OWCampaignVocabulary.h"
#include "game/core/OWElementVocabulary.h"
#include "zelibng/containers/ZEList.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct OWCharacterProfile;
class OWProfileManager;
class OWSectorProduction;
class ZEFile;
struct OWPCDescription;

class OWCampaign
{
public:
    static OWCampaign* mpCampaign;
    static constexpr int8_t kNoARES = -1;
    static constexpr size_t kHistoryLength = 3;

    OWCampaign();
    OWCampaign(const OWCampaign&) = delete;
    OWCampaign& operator=(const OWCampaign&) = delete;
    virtual ~OWCampaign();
    void Reset();

    // Values.
    int32_t GetValue(OWCampaignValue index) const { return mValues[static_cast<size_t>(index)]; }
    void SetValue(OWCampaignValue index, int32_t amount);
    void AddValue(OWCampaignValue index, int32_t amount);
    void SubstractValue(OWCampaignValue index, int32_t amount);
    void UpdatePurseActions();
    void SetARES(int8_t state);
    int8_t GetARES() const { return mcARES; }

    // Missions.
    OWMission* GetMission(uint32_t id);
    OWMission* GetCurrentMission() const { return mpCurrentMission; }
    uint32_t GetNumberOfMissionsDone() const;
    uint32_t GetProgression() const;
    void DetermineNextMission();
    void ForceNextMission(OWMission* mission);
    void SetMissionDone(bool won);
    void SwapPendingToAccessibleMissions();
    bool IsInBrackfell() const;
    int32_t GetLastPseudoMissionStatus() const { return mlLastPseudoMissionStatus; }
    void ResetLastPseudoMissionStatus() { mlLastPseudoMissionStatus = 0; }
    bool CanConvertMissionToBlazons(const OWMission& mission) const;
    bool CanConvertMoneyToBlazons(const OWMission& mission) const;
    bool CanConvertFellhandsToBlazons(const OWMission& mission) const;
    uint16_t GetMaxNumberOfBlazons() const;

    // The gang, the reservists and the team. The lists point into the descriptions the campaign owns.
    OWPCDescription* AddToCharacters(const OWCharacterProfile* profile);
    OWPCDescription* GetCharacter(uint32_t index) const;
    OWPCDescription* FindCharacter(const std::string& profileName) const;
    int32_t GetDescriptionIndex(const OWPCDescription* description) const;
    void AddToGang(OWPCDescription* description);
    void RemoveFromGang(OWPCDescription* description);
    bool IsInGang(const OWPCDescription* description) const;
    OWPCDescription* AddNewPeasantToGang();
    OWPCDescription* GetRandomPeasantFromGang() const;
    void AddToMissionTeam(OWPCDescription* description);
    void RemoveFromMissionTeam(OWPCDescription* description);
    void AddAllVIPsToMissionTeam();
    bool IsMissionTeamValid() const;
    void AddPlayableCharactersForThisLevel();
    OWSectorProduction& GetProductionSector(OWSectorProductionType type);
    const std::vector<OWobjectType>& GetCollectedRelics() const { return mCollectedRelics; }

    // The campaign record of saved games and the backup.
    bool Serialize(ZEFile& file);
    bool SerializePCDescriptionPointer(ZEFile& file, OWPCDescription*& description);
    bool CreateBackup();
    bool CopyBackupTo(ZEFile& file);
    bool LoadFromSaveGame(ZEFile& file);

    std::unique_ptr<OWProfileManager> mpProfileManager;
    std::vector<OWSectorProduction> mProductionSectors;
    std::vector<OWobjectType> mCollectedRelics;
    std::array<int32_t, kCampaignValueCount> mValues{};
    int8_t mcARES = kNoARES;
    std::vector<std::unique_ptr<OWPCDescription>> mCharacters;
    std::vector<OWPCDescription*> mGang;   // the hero first
    std::vector<OWPCDescription*> mReservists;
    std::vector<std::wstring> mPeasantNames;
    std::vector<OWMission> mMissions;   // in the order of the profiles; the index is saved
    std::vector<OWMission*> mAccessibleMissions;
    std::vector<OWMission*> mPendingMissions;
    OWMission* mpPreviousMission = nullptr;
    OWMission* mpCurrentMission = nullptr;
    OWMission* mpNextMission = nullptr;
    OWMission* mpBlazonMission = nullptr;
    ZEList<OWMission*> mHistory;   // oldest first
    int32_t mlLastPseudoMissionStatus = 0;
    uint32_t mulLastPseudoMissionID = 0;
    std::vector<OWPCDescription*> mMissionTeam;
    bool mbSecretAgentsAreBack = false;
};

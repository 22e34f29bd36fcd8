// The counters that a running level keeps for its debriefing: money gained and lying about, soldiers
// spared and killed, recruits and losses, score gained and the characters a script added to the gang.
// The level engine holds one per mission and keeps it in the level state of saved games.
#pragma once

#include "game/campaign/OWDebriefingStat.h"

#include <cstdint>
#include <string>
#include <vector>

class ZEFile;
struct OWPCDescription;

class OWMissionStat : public OWDebriefingStat
{
public:
    OWMissionStat() = default;

    std::wstring GetText() const override;
    void GetMoneyText(std::wstring& text) const;
    void GetSoldierText(std::wstring& text) const;
    void GetPeasantText(std::wstring& text) const;
    void GetNewPCText(std::wstring& text) const;
    void GetKilledText(std::wstring& text) const;
    void GetScoreText(std::wstring& text) const;
    void GetLengthText(std::wstring& text) const;

    void AddNewPC(const OWPCDescription& description);
    void RemoveNewPC(const OWPCDescription& description);

    bool Serialize(ZEFile& file);

    // A sum of money as the 32-bit counters keep it: past the largest sum it wraps round. A mission
    // file may give anyone any sum, and an overflowing signed sum would be undefined.
    static int32_t AddMoney(int32_t sum, uint32_t amount)
    {
        return static_cast<int32_t>(static_cast<uint32_t>(sum) + amount);
    }

    int32_t mlRansomGained = 0;
    int32_t mlBonusMoney = 0;
    int32_t mlCarriedMoney = 0;
    int32_t mlSoldiersSpared = 0;
    int32_t mlSoldiers = 0;
    int32_t mlPeasantsJoined = 0;
    int32_t mlGangMembersLost = 0;
    int32_t mlCampZeroKilled = 0;
    int32_t mlScoreGained = 0;
    std::vector<std::wstring> mNewPCNames;
};

// What a mission brought, counted while it is played and told in the debriefing: money gained and left,
// soldiers spared and killed, recruits gained and members lost, score. The level engine keeps the
// statistics of its mission and saves them with the level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ZEFile;

class OWDebriefingStat
{
public:
    OWDebriefingStat() = default;
    OWDebriefingStat(const OWDebriefingStat&) = default;
    OWDebriefingStat& operator=(const OWDebriefingStat&) = default;
    virtual ~OWDebriefingStat() = default;

    virtual std::wstring GetText() const = 0;
};

class OWMissionStat : public OWDebriefingStat
{
public:
    std::wstring GetText() const override;
    void AddNewPC(const std::wstring& name);
    void RemoveNewPC(const std::wstring& name);
    bool Serialize(ZEFile& file);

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

// The debriefing of the hideout.
class OWBrackfellStat : public OWDebriefingStat
{
public:
    std::wstring GetText() const override;
};

// The campaign's life, its values with their side effects, the report and the hideout's sectors.

#include "game/campaign/OWCampaign.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWMissionStat.h"
#include "game/elements/OWElementBonus.h"
#include "game/level/OWEngine.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/sound/OWSound.h"
#include "zelibng/base/HDU.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/base/ZEFormat.h"

#include <algorithm>

namespace {

// The purse may be used while the gang has at least this much money.
constexpr int32_t kPurseMinimalRansom = 50;

// Mission ids whose victory marks the end, or nearly the end, of the campaign.
constexpr uint32_t kFinalMissionID = 0x4948;        // "HI"
// The letters are read from the low byte up: in 0x4948 above, 0x48 is H and 0x49 is I.
constexpr uint32_t kLastButOneMissionID = 0x4444;   // "DD"
constexpr uint32_t kFinalProgression = 100;
constexpr uint32_t kLastButOneProgression = 95;
constexpr uint32_t kPercent = 100;

const char* StatusText(OWmissionStatus status)
{
    // Any status other than won or lost, a mission not yet played included, reads as available.
    switch (status) {
    case OWmissionStatus::Won: return "WON";
    case OWmissionStatus::Lost: return "LOST";
    default: return "AVAILABLE";
    }
}

std::string Narrow(const std::wstring& text)
{
    std::string narrow;
    // Each character outside ASCII becomes one question mark, so an accented name keeps its length
    // but loses its accents.
    for (wchar_t c : text)
        narrow += c < 0x80 ? static_cast<char>(c) : '?';
    return narrow;
}

}   // namespace

OWCampaign* OWCampaign::mpCampaign = nullptr;

// The profile manager is built first because Reset reads the mission and character tables from it,
// and whatever Reset calls already finds this campaign in mpCampaign.
OWCampaign::OWCampaign(const std::string& configurationFolder) : mProfileManager(configurationFolder)
{
    mpCampaign = this;
    Reset();
}

OWCampaign::~OWCampaign()
{
    // Only the current instance clears the pointer, so destroying an older campaign leaves a newer
    // one in place.
    if (mpCampaign == this)
        mpCampaign = nullptr;
}

// The order matters: the mission pointers and lists are emptied around the rebuilding of the
// missions they point into, and the gang must exist before AddToMissionTeam(nullptr) takes its
// first member as the team.
void OWCampaign::Reset()
{
    mpPreviousMission = nullptr;
    mpCurrentMission = nullptr;
    mpNextMission = nullptr;
    mpBlazonMission = nullptr;
    mcARES = kNoARES;
    mlLastPseudoMissionStatus = 0;
    mValues.fill(0);
    // No level runs yet: the ransom is stored without its side effects.
    mValues[static_cast<size_t>(OWCampaignValue::Ransom)] = kStartingRansom;
    mAccessibleMissions.clear();
    mPendingMissions.clear();
    mHistory.clear();
    CreateMissions();
    CreateGang();
    AddToMissionTeam(nullptr);
    CreateProductionSectors();
    mReservists.clear();
    mCollectedRelics.clear();
    mPeasantNames.clear();
}

void OWCampaign::CreateMissions()
{
    // Entry 0 is the hideout, which every campaign starts from and comes back to: with no entry at all
    // the choice of the next mission would hand back a mission that does not exist.
    if (mProfileManager.GetMissionCount() == 0)
        ZEError(true, __FILE__, __LINE__,
                "OWCampaign: the mission table '%s' holds no mission, not even the hideout",
                OWProfileManager::kMissionTable);
    // Clearing the deque destroys the missions, so pointers to them kept elsewhere are void from
    // here on. The new ones follow the profile table, which keeps the hideout at the front for
    // GetHub.
    mMissions.clear();
    for (size_t i = 0; i < mProfileManager.GetMissionCount(); ++i)
        mMissions.emplace_back(mProfileManager.GetMission(static_cast<int32_t>(i)));
}

void OWCampaign::SetValue(OWCampaignValue index, int32_t amount)
{
    if (index == OWCampaignValue::Ransom) {
        OWEngine* engine = OWEngine::mpEngine;
        // The comparison needs the old amount, so it comes before the store. Only a rise is heard,
        // and not before the level's first frame: going from 100 to 150 plays the jingle, from 150
        // to 100 does not.
        if (amount > GetValue(index) && engine != nullptr && engine->mulFrame != 0 &&
            engine->mpSound != nullptr)
            engine->mpSound->PlayJingle(OWjingle::Money);
        mValues[static_cast<size_t>(index)] = amount;
        // The purse check reads the ransom back through GetValue, so it must follow the store.
        UpdatePurseActions();
        return;
    }
    mValues[static_cast<size_t>(index)] = amount;
}

void OWCampaign::AddValue(OWCampaignValue index, int32_t amount)
{
    // The value changes whether or not a level runs; the statistics and the jingle below need an
    // engine.
    mValues[static_cast<size_t>(index)] += amount;
    OWEngine* engine = OWEngine::mpEngine;
    OWMissionStat* statistics = engine != nullptr ? engine->mpMissionStat.get() : nullptr;
    if (index == OWCampaignValue::Ransom) {
        // A negative amount also lowers the mission's gain. SubstractValue, by contrast, leaves
        // the statistics alone, so money spent through it does not reduce what the mission earned.
        if (statistics != nullptr)
            statistics->mlRansomGained += amount;
        if (amount > 0 && engine != nullptr && engine->mulFrame != 0 && engine->mpSound != nullptr)
            engine->mpSound->PlayJingle(OWjingle::Money);
        UpdatePurseActions();
    } else if (index == OWCampaignValue::Score && statistics != nullptr) {
        statistics->mlScoreGained += amount;
    }
}

void OWCampaign::SubstractValue(OWCampaignValue index, int32_t amount)
{
    mValues[static_cast<size_t>(index)] -= amount;
    if (index == OWCampaignValue::Ransom)
        UpdatePurseActions();
}

// Brings the purse action of each player character in line with the money at hand. It has to run
// after every change of the ransom while a level runs, which SetValue, AddValue and SubstractValue
// see to.
void OWCampaign::UpdatePurseActions()
{
    OWEngine* engine = OWEngine::mpEngine;
    if (engine == nullptr)
        return;
    // Exactly 50 is enough; at 49 the action is disabled for everyone who has it.
    const bool affordable = GetValue(OWCampaignValue::Ransom) >= kPurseMinimalRansom;
    const uint8_t count = static_cast<uint8_t>(engine->marrayPCs.Size());
    for (uint8_t i = 0; i < count; ++i) {
        OWElementActorPC* pc = engine->marrayPCs.Get(i);
        const int16_t slot = pc->GetActionIndex(OWaction::Purse);
        // A character without the purse action has no slot to switch.
        if (slot == OWElementActorPC::kNoSlot)
            continue;
        // Money alone is not enough: a character without a description or with no purses left has
        // the action disabled too.
        const bool hasPurses = pc->mpDescription != nullptr && pc->mpDescription->mStatus.muwPurses != 0;
        if (hasPurses && affordable)
            pc->EnableAction(static_cast<uint16_t>(slot));
        else
            pc->DisableAction(static_cast<uint16_t>(slot));
    }
}

void OWCampaign::SetARES(int8_t state)
{
    // kNoARES means no change here, so once a state is set only Reset, among the code here, takes
    // it back to -1.
    if (state != kNoARES)
        mcARES = state;
}

OWMission* OWCampaign::GetMission(uint32_t id)
{
    // An unknown id gives null, so callers must test the result.
    for (OWMission& mission : mMissions)
        if (mission.GetID() == id)
            return &mission;
    return nullptr;
}

int32_t OWCampaign::GetDescriptionIndex(const OWPCDescription* description) const
{
    for (size_t i = 0; i < mCharacters.size(); ++i)
        if (mCharacters[i].get() == description)
            return static_cast<int32_t>(i);
    // IsInCharacters relies on this value to tell that the campaign does not own the description.
    return kNoCharacter;
}

OWPCDescription* OWCampaign::GetDescriptionAt(int32_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= mCharacters.size())
        return nullptr;
    return mCharacters[static_cast<size_t>(index)].get();
}

uint32_t OWCampaign::GetNumberOfMissionsDone() const
{
    // Lost missions count as done too, and no type is left out, unlike in GetProgression.
    return static_cast<uint32_t>(
        std::count_if(mMissions.begin(), mMissions.end(), [](const OWMission& mission) {
            return mission.mlStatus != OWmissionStatus::NotPlayed;
        }));
}

uint32_t OWCampaign::GetProgression() const
{
    uint32_t counted = 0;
    uint32_t won = 0;
    bool final = false;
    bool lastButOne = false;
    for (const OWMission& mission : mMissions) {
        const OWmissionType type = mission.mpProfile->type;
        // The skip comes before the id tests, so a mission of these two types can neither move the
        // percentage nor trigger the fixed values.
        if (type == OWmissionType::Ambush || type == OWmissionType::Tactical)
            continue;
        ++counted;
        if (mission.mlStatus != OWmissionStatus::Won)
            continue;
        ++won;
        final = final || mission.GetID() == kFinalMissionID;
        lastButOne = lastButOne || mission.GetID() == kLastButOneMissionID;
    }
    // The final mission is tested first because a campaign that has won both must show 100 and not
    // 95. Either one overrides the ratio: missions left open or lost no longer matter. Otherwise
    // the division rounds down, so 7 won out of 20 give 35 and 1 out of 3 gives 33.
    if (final)
        return kFinalProgression;
    if (lastButOne)
        return kLastButOneProgression;
    // A table of ambushes and tactical missions alone has no progression to show.
    return counted == 0 ? 0 : won * kPercent / counted;
}

void OWCampaign::CreateProductionSectors()
{
    mProductionSectors.clear();
    // The sectors are made in the order of their type values because GetProductionSector uses the
    // type as index; another order would hand out the wrong sector.
    for (uint32_t type = 0; type < kProductionSectorCount; ++type)
        mProductionSectors.emplace_back(static_cast<OWSectorProductionType>(type));
}

void OWCampaign::AddRelicToCollection(const OWElementBonus& relic)
{
    // Only the object type is kept, so the collection does not depend on the bonus element, and a
    // second relic of the same type makes a second entry.
    mCollectedRelics.push_back(relic.GetObjectType());
}

std::string OWCampaign::GetReport() const
{
    std::string report = "\n\n ---------- \n| Campaign |\n ---------- \n";
    report += ZEFormat(" - Ransom : %d\n", static_cast<int>(GetValue(OWCampaignValue::Ransom)));
    report += ZEFormat(" - Gang size : %d\n", static_cast<int>(mGang.size()));
    report += ZEFormat(" - ARES : %d\n", static_cast<int>(mcARES));
    report += "\n\n ---------- \n| Missions |\n ---------- \n";
    for (size_t i = 0; i < mMissions.size(); ++i) {
        const OWMission& mission = mMissions[i];
        const OWMissionProfile& profile = *mission.mpProfile;
        // Declared inside the loop so that the reason given for one mission cannot carry over to
        // the next.
        std::string reason;
        const bool accessible = mission.IsAccessible(reason);
        report += ZEFormat(" - Mission[ %d ] \"%s\" (%s,%s) : %s - %s (%s)\n", static_cast<int>(i),
                           profile.missionName.c_str(), profile.missionFile.c_str(),
                           profile.levelName.c_str(), StatusText(mission.mlStatus),
                           accessible ? "ACCESSIBLE" : "NOT ACCESSIBLE", reason.c_str());
    }
    report += "\n\n -------------- \n| Tarlen's gang |\n -------------- \n";
    for (size_t i = 0; i < mGang.size(); ++i)
        report += ZEFormat(" - Gang member[ %d ] \"%s\" (%s)\n", static_cast<int>(i),
                           Narrow(mGang[i]->mStatus.mName).c_str(), mGang[i]->mpProfile->name.c_str());
    return report;
}

void OWCampaign::LogReport() const
{
    // The report goes through a "%s" because it holds names from the profiles: a percent sign in
    // one of them would otherwise be taken for a conversion.
    Hdu.HercPrintf("%s", GetReport().c_str());
}

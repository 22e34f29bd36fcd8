/*
 * Turns a level's counters into the debriefing text and writes or reads them. GetText calls the
 * sentence builders in the order the player reads them, and each appends to the same string,
 * mostly through AddSentence. The playing time is the one figure taken from the campaign instead
 * of the counters. Names of new characters are kept apart from the peasant counter and added to it
 * only for display.
 */
#include "game/campaign/OWMissionStat.h"

#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWContainerToolbox.h"
#include "game/campaign/OWPCDescription.h"
#include "game/campaign/OWTextFormat.h"
#include "game/core/Toolbox.h"
#include "zelibng/files/ToolboxStrings.h"
#include "zelibng/files/ZERecord.h"

#include <algorithm>

namespace {

// The debriefing's sentences.
enum MenuText : unsigned
{
    kRansomText = 73,
    kMoneyLyingText = 85,
    kSoldiersText = 74,
    kPeasantsText = 75,
    kNewPCText = 76,
    kLossesText = 77,
    kCampZeroText = 84,
    kScoreText = 78,
    kLengthText = 80,
};

const wchar_t* const kLineEnd = L"\n";
// The least space a stored name is taken to need. It bounds the count on reading: 10 names are
// refused if fewer than 20 bytes are left.
constexpr int kNameBytes = 2;

// The arguments must come in the order in which the numbered text's format uses them.
void AddSentence(std::wstring& text, unsigned id, std::initializer_list<OWTextArgument> arguments)
{
    text += OWFormatText(Toolbox::GetMenuText(id), arguments);
    text += kLineEnd;
}

}   // namespace

// The line end after the money part is added even when there is no money sentence, so the text may
// begin with an empty line.
std::wstring OWMissionStat::GetText() const
{
    std::wstring text;
    GetMoneyText(text);
    text += kLineEnd;
    GetSoldierText(text);
    GetPeasantText(text);
    GetNewPCText(text);
    GetKilledText(text);
    text += kLineEnd;
    GetScoreText(text);
    GetLengthText(text);
    return text;
}

void OWMissionStat::GetMoneyText(std::wstring& text) const
{
    if (mlRansomGained != 0)
        AddSentence(text, kRansomText, {mlRansomGained});
    // One sum other than zero is enough for the sentence, which gives the total first and then
    // both parts: 300 and 50 show as 350, 300, 50.
    if (mlBonusMoney != 0 || mlCarriedMoney != 0)
        AddSentence(
            text, kMoneyLyingText,
            {AddMoney(mlBonusMoney, static_cast<uint32_t>(mlCarriedMoney)), mlBonusMoney, mlCarriedMoney});
}

void OWMissionStat::GetSoldierText(std::wstring& text) const
{
    AddSentence(text, kSoldiersText, {mlSoldiersSpared, mlSoldiers});
}

// Characters added by name count as recruits too: 3 peasants joined and 2 names make 5.
void OWMissionStat::GetPeasantText(std::wstring& text) const
{
    AddSentence(text, kPeasantsText, {mlPeasantsJoined + static_cast<int32_t>(mNewPCNames.size())});
}

// The name is put before the interface text, which is used here as it is, without formatting.
void OWMissionStat::GetNewPCText(std::wstring& text) const
{
    for (const std::wstring& name : mNewPCNames)
        text += name + L" " + Toolbox::GetMenuText(kNewPCText) + kLineEnd;
}

void OWMissionStat::GetKilledText(std::wstring& text) const
{
    AddSentence(text, kLossesText, {mlGangMembersLost});
    if (mlCampZeroKilled != 0)
        AddSentence(text, kCampZeroText, {mlCampZeroKilled});
}

void OWMissionStat::GetScoreText(std::wstring& text) const
{
    AddSentence(text, kScoreText, {mlScoreGained});
}

// Without a campaign the time reads as zero seconds.
void OWMissionStat::GetLengthText(std::wstring& text) const
{
    const OWCampaign* campaign = OWCampaign::mpCampaign;
    const int32_t seconds = campaign != nullptr ? campaign->GetValue(OWCampaignValue::PlayingTime) : 0;
    AddSentence(text, kLengthText, {Toolbox::SecondToTime(static_cast<unsigned>(seconds))});
}

void OWMissionStat::AddNewPC(const OWPCDescription& description)
{
    mNewPCNames.push_back(description.mStatus.mName);
}

// Entries are matched by name alone. Only the first match goes, so a second entry of the same name
// stays, and an unlisted name changes nothing.
void OWMissionStat::RemoveNewPC(const OWPCDescription& description)
{
    const auto found = std::find(mNewPCNames.begin(), mNewPCNames.end(), description.mStatus.mName);
    if (found != mNewPCNames.end())
        mNewPCNames.erase(found);
}

bool OWMissionStat::Serialize(ZEFile& file)
{
    const bool counters = ZERecord(file, "OWMissionStat")
                              .Field(mlRansomGained)
                              .Field(mlBonusMoney)
                              .Field(mlCarriedMoney)
                              .Field(mlSoldiersSpared)
                              .Field(mlSoldiers)
                              .Field(mlPeasantsJoined)
                              .Field(mlGangMembersLost)
                              .Field(mlCampZeroKilled)
                              .Field(mlScoreGained)
                              .Succeeded();
    // The names follow the counters in the file and are not touched when the counters fail.
    return counters &&
           OWContainerToolbox::SerializeContainer(
               file, mNewPCNames,
               [](ZEFile& stream, std::wstring& name) { return Toolbox::SerializeWideString(stream, name); },
               kNameBytes);
}

// The console's campaign and mission commands: money, blazons, amulets, new peasants, loading campaign
// values, winning and losing.
#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/campaign/OWMissionStat.h"
#include "game/campaign/OWSaveGame.h"
#include "game/console/OWConsole.h"
#include "game/core/OWScriptHandles.h"
#include "game/elements/OWElementObject.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWGame.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/script/OWScriptOperations.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The campaign state of a campaign won.
constexpr int8_t kCampaignWonAres = 9;

// The word read as an unsigned decimal number, 0 when it is none.
uint32_t ReadAmount(const char* word)
{
    // Parsing stops at the first character that is no digit, so "12X" gives 12. A leading minus is
    // accepted: "-500" wraps to 4294966796 here and becomes -500 again when the callers cast to
    // int32_t, which lowers the campaign value.
    return static_cast<uint32_t>(std::strtoul(word, nullptr, 10));
}

// Stricter than ReadAmount: a sign, a blank or a letter anywhere makes the word no number, so "-5"
// and "12X" are both refused.
bool IsNumber(const char* word)
{
    // The loop below would let an empty word pass, since it finds no wrong character in it.
    if (*word == 0)
        return false;
    // The cast is needed because isdigit is undefined for negative values, which a plain char
    // above 127 can have.
    for (const char* c = word; *c != 0; ++c)
        if (!std::isdigit(static_cast<unsigned char>(*c)))
            return false;
    return true;
}

}   // namespace

// Without a second word the amount stays 1000 and the named amounts are listed as a hint. A word
// that is neither a listed name nor a number is read as 0, so the campaign gains nothing.
void OWConsole::CheatMoney(uint32_t count, char** words)
{
    // The screen may be null; the messages are then dropped, but the money is still booked.
    ZEDrawManager* screen = Screen();
    if (screen != nullptr)
        screen->PrintConsole("Money !");
    uint32_t amount = 1000;
    if (count < 2) {
        if (screen != nullptr) {
            screen->PrintConsole("Try also the following :");
            screen->PrintConsole("DUBS THOUSAND");
            screen->PrintConsole("DUBS TENTHOUSAND");
            screen->PrintConsole("DUBS HUNDREDTHOUSAND");
        }
    } else {
        // Copied into a string so that == compares the text and not the pointers. The names are in
        // upper case because the words arrive that way.
        const std::string word = words[1];
        if (word == "HUNDRED")
            amount = 100;
        else if (word == "THOUSAND")
            amount = 1000;
        else if (word == "TENTHOUSAND")
            amount = 10000;
        else if (word == "HUNDREDTHOUSAND")
            amount = 100000;
        else
            amount = ReadAmount(words[1]);
    }
    if (OWCampaign::mpCampaign != nullptr)
        OWCampaign::mpCampaign->AddValue(OWCampaignValue::Ransom, static_cast<int32_t>(amount));
}

// The default of 1 holds just for a missing word: a typed word that is no number counts as 0,
// unlike in CheatAmulets, where it falls back to the default.
void OWConsole::CheatBlazon(uint32_t count, char** words)
{
    if (ZEDrawManager* screen = Screen())
        screen->PrintConsole("Blazons !");
    const uint32_t amount = count < 2 ? 1 : ReadAmount(words[1]);
    if (OWCampaign::mpCampaign != nullptr)
        OWCampaign::mpCampaign->AddValue(OWCampaignValue::Blazons, static_cast<int32_t>(amount));
    // Refreshed after AddValue, so that the bars can take up the new total.
    if (OWGame::mpInstance != nullptr)
        OWGame::mpInstance->UpdateInformationBars();
}

void OWConsole::CheatAmulets(uint32_t count, char** words)
{
    ZEDrawManager* screen = Screen();
    if (screen != nullptr)
        screen->PrintConsole("Amulets [amount]");
    uint32_t amount = 100;
    // The default of 100 survives a word that fails IsNumber: "ABC" and "-5" add 100, while "0"
    // adds none.
    if (count >= 2 && IsNumber(words[1]))
        amount = ReadAmount(words[1]);
    if (screen != nullptr)
        screen->PrintConsole("%u amulets added to the campaign.", amount);
    if (OWCampaign::mpCampaign != nullptr)
        OWCampaign::mpCampaign->AddValue(OWCampaignValue::Amulets, static_cast<int32_t>(amount));
}

void OWConsole::AddNewPeasant(uint32_t, char**)
{
    if (ZEDrawManager* screen = Screen())
        screen->PrintConsoleEx("New member !");
    if (OWCampaign::mpCampaign != nullptr)
        OWCampaign::mpCampaign->AddNewPeasantToGang(OWCampaign::kRandomPeasant);
}

// Raises the flag and leaves the rest to the engine. Unlike the winning commands, it does not ask
// for the console to close.
void OWConsole::CheatLoose(uint32_t, char**)
{
    if (ZEDrawManager* screen = Screen())
        screen->PrintConsole("Mission lost !");
    if (mpEngine != nullptr)
        mpEngine->mbLost = true;
}

// Sets the flag instead of inverting it, so a second call does not take the protection away. PCs
// that join the array later are not touched by this call.
void OWConsole::CheatHighlander(uint32_t, char**)
{
    if (mpEngine == nullptr)
        return;
    for (OWElementActorPC* pc : mpEngine->marrayPCs)
        pc->mbInvulnerable = true;
    if (ZEDrawManager* screen = Screen())
        screen->PrintConsole("Friends invulnerable");
}

void OWConsole::CheatCampaign(uint32_t count, char** words)
{
    ZEDrawManager* screen = Screen();
    // Exactly one file name is expected; a name with a blank in it would arrive as two words and
    // be refused.
    if (count != 2) {
        if (screen != nullptr)
            screen->PrintConsoleEx("Verboten : Please enter a valid filename !");
        return;
    }
    ZEFile file;
    // The campaign is tested first, so no file is opened when there is nothing to load into. Open
    // answers 0 on success.
    if (OWCampaign::mpCampaign == nullptr || file.Open(std::string(words[1]), ZEfileMode::Read) != 0) {
        if (screen != nullptr)
            screen->PrintConsoleEx("Kaputt !");
        return;
    }
    // A file that is no saved game would overwrite the running campaign with junk, and a read that
    // failed is no load: the header decides whether the campaign is read, and the result is told.
    OWSaveGame::Header header;
    // The header has to be read first: it moves the file on to the campaign data, and when it
    // fails, && keeps Serialize from touching the campaign.
    const bool loaded = OWSaveGame::SerializeHeader(file, header) && OWCampaign::mpCampaign->Serialize(file);
    file.Close();
    if (screen != nullptr)
        screen->PrintConsoleEx(loaded ? "Campaign values loaded !" : "Kaputt !");
}

// Looks for the profile name among the PCs of the level and adds the first match to the gang. A
// name that no PC here bears has no effect, which lets CheatWin pass its whole list unchecked.
void OWConsole::AddPC(const char* profileName)
{
    if (mpEngine == nullptr)
        return;
    for (OWElementActorPC* pc : mpEngine->marrayPCs) {
        const OWCharacterProfile* profile = pc->mpProfile;
        if (profile == nullptr || profile->name != profileName)
            continue;
        // A VIP who already belongs to the gang is not added again. For other characters
        // membership is not asked, so they are added each time.
        const bool vipInGang =
            profile->isVIP && OWCampaign::mpCampaign != nullptr && OWCampaign::mpCampaign->IsInGang(profile);
        if (!vipInGang)
            OWScriptOperations::AddPCToGang(OWScriptHandles::Get(OWhandleKind::Element, pc));
        // Ends the search at the first match even if nobody was added, so one call handles one PC
        // at the most.
        return;
    }
}

// Books what the mission would have yielded, namely ransom, recruits and blazons, and then lets
// the engine win. The order matters: statistics and elements are read before Win is called.
void OWConsole::CheatWin(uint32_t, char**)
{
    OWCampaign* campaign = OWCampaign::mpCampaign;
    const OWMission* mission = campaign != nullptr ? campaign->GetCurrentMission() : nullptr;
    // A profile that is not null implies a mission and a campaign, which is why campaign is used
    // below without another test.
    const OWMissionProfile* profile = mission != nullptr ? mission->mpProfile : nullptr;
    // The hideout is no mission to win.
    if (mpEngine == nullptr || profile == nullptr || profile->location == OWmissionLocation::Brackfell)
        return;
    if (ZEDrawManager* screen = Screen())
        screen->PrintConsole("Mission won !");
    mbCloseRequest = true;

    const OWMissionStat& stat = mpEngine->GetMissionStat();
    // With 500 bonus, 200 carried and 150 already gained, 550 is booked. The sum turns negative
    // when the ransom gained exceeds the other two.
    campaign->AddValue(OWCampaignValue::Ransom,
                       stat.mlBonusMoney + stat.mlCarriedMoney - stat.mlRansomGained);

    // The characters whom the mission would have brought to the gang.
    struct Recruits
    {
        const char* mission;
        std::vector<const char*> names;
    };
    // Built once, at the first call. The mission name must equal the profile's missionFile
    // exactly; a mission without a row brings no recruits.
    static const Recruits kRecruits[] = {
        {"S01_Gre_GZ", {"Quellin", "Paysan A", "Paysan B", "Paysan C"}},
        {"S02_Cal_KX", {"Penwick"}},
        {"S03_FoB_KX", {"Bramlet"}},
        {"S04_Ost_WQ", {"Dunmolt"}},
        {"S05_Wyk_WQ", {"Ysmere"}},
        {"H07_Gre_QH", {"Paysan A", "Paysan B", "Paysan C"}},
    };
    for (const Recruits& recruits : kRecruits)
        if (profile->missionFile == recruits.mission)
            for (const char* name : recruits.names)
                AddPC(name);

    int32_t blazons = 0;
    for (OWElement* element : mpEngine->marrayElements) {
        // The kind must be tested before the cast below, since the array holds elements of other
        // classes too. Inactive elements do not count.
        if (!element->IsActive() || !IsObject(element->GetKind()))
            continue;
        const auto* object = static_cast<const OWElementObject*>(element);
        // Quantities are summed, not objects: two active bonuses of 1 and 3 give 4 blazons.
        if (object->GetObjectType() == OWobjectType::BonusBlazon)
            blazons += object->muwQuantity;
    }
    campaign->AddValue(OWCampaignValue::Blazons, blazons);

    if (OWGame::mpInstance != nullptr)
        OWGame::mpInstance->UpdateInformationBars();
    mpEngine->Win(true);
}

// Marks the current mission's profile before calling Win, so that the win can find the new value.
// Ransom, recruits and blazons are not booked here, and the hideout is not excluded as in
// CheatWin.
void OWConsole::CheatWinCampaign(uint32_t, char**)
{
    OWCampaign* campaign = OWCampaign::mpCampaign;
    OWMission* mission = campaign != nullptr ? campaign->GetCurrentMission() : nullptr;
    // The change is made in the shared profile record and not undone here, so it outlasts this
    // call.
    if (mission != nullptr && mission->mpProfile != nullptr) {
        // The profile table owns its records; winning this mission now ends the campaign.
        const_cast<OWMissionProfile*>(mission->mpProfile)->aresWhenWon = kCampaignWonAres;
    }
    if (ZEDrawManager* screen = Screen())
        screen->PrintConsole("Campaign won !");
    mbCloseRequest = true;
    // Reached without a current mission as well; the engine then wins with no profile changed.
    if (mpEngine != nullptr)
        mpEngine->Win(true);
}

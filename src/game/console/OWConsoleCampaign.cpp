// The console's campaign and mission commands: money, blazons, amulets, new peasants and losing.
#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/console/OWConsole.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWGame.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The word read as an unsigned decimal number, 0 when it is none.
uint32_t ReadAmount(const char* word)
{
    return static_cast<uint32_t>(std::strtoul(word, nullptr, 10));
}

bool IsNumber(const char* word)
{
    if (*word == 0)
        return false;
    for (const char* c = word; *c != 0; ++c)
        if (!std::isdigit(static_cast<unsigned char>(*c)))
            return false;
    return true;
}

}   // namespace

void OWConsole::CheatMoney(uint32_t count, char** words)
{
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

void OWConsole::CheatBlazon(uint32_t count, char** words)
{
    if (ZEDrawManager* screen = Screen())
        screen->PrintConsole("Blazons !");
    const uint32_t amount = count < 2 ? 1 : ReadAmount(words[1]);
    if (OWCampaign::mpCampaign != nullptr)
        OWCampaign::mpCampaign->AddValue(OWCampaignValue::Blazons, static_cast<int32_t>(amount));
    if (OWGame::mpInstance != nullptr)
        OWGame::mpInstance->UpdateInformationBars();
}

void OWConsole::CheatAmulets(uint32_t count, char** words)
{
    ZEDrawManager* screen = Screen();
    if (screen != nullptr)
        screen->PrintConsole("Amulets [amount]");
    uint32_t amount = 100;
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

void OWConsole::CheatLoose(uint32_t, char**)
{
    if (ZEDrawManager* screen = Screen())
        screen->PrintConsole("Mission lost !");
    if (mpEngine != nullptr)
        mpEngine->mbLost = true;
}

void OWConsole::CheatHighlander(uint32_t, char**)
{
    if (mpEngine == nullptr)
        return;
    for (OWElementActorPC* pc : mpEngine->marrayPCs)
        pc->mbImmortal = true;
    if (ZEDrawManager* screen = Screen())
        screen->PrintConsole("Friends invulnerable");
}

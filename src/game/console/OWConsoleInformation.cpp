// The console's reports on the player characters and the campaign, and its calls on the characters.
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/console/OWConsole.h"
#include "game/core/Toolbox.h"
#include "game/level/OWEngine.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <cstdint>
#include <string>

namespace {

// A PC's handle: its creation number, which no other element of the level shares.
uint32_t HandleOf(const OWElementActorPC* pc)
{
    return pc->GetCreationNumber();
}

}   // namespace

// Reads the text as a hexadecimal creation number, the form in which DisplayPCStatus prints it: a
// PC with creation number 31 is listed as 1f and found again from that text. The answer is nullptr
// without an engine or a matching PC, so callers must test it.
OWElementActorPC* OWConsole::ConvertAsciiToActorPC(const char* text)
{
    if (mpEngine == nullptr)
        return nullptr;
    const uint32_t handle = static_cast<uint32_t>(Toolbox::HexaAsciiToInteger(text));
    for (OWElementActorPC* pc : mpEngine->marrayPCs)
        if (HandleOf(pc) == handle)
            return pc;
    return nullptr;
}

void OWConsole::DisplayPCStatus(uint32_t, char**)
{
    ZEDrawManager* screen = Screen();
    if (mpEngine == nullptr || screen == nullptr)
        return;
    for (OWElementActorPC* pc : mpEngine->marrayPCs) {
        // The value printed is the creation number, not an address. It is what Call expects as its
        // second word.
        screen->PrintConsoleEx("Actor ptr ....................... <COLOR=FF0000>%x", HandleOf(pc));
        screen->PrintConsoleEx(pc->IsInterfaceDisplayed()
                                   ? "Interface Displayed ............. <COLOR=FF0000>YES"
                                   : "Interface Displayed ............. <COLOR=FF0000>NO");
    }
}

void OWConsole::Call(uint32_t count, char** words)
{
    // words[0] is the command itself, words[1] the handle and words[2] the action, so a shorter
    // line has nothing to act on.
    if (count < 3)
        return;
    OWElementActorPC* pc = ConvertAsciiToActorPC(words[1]);
    if (pc == nullptr)
        return;
    ZEDrawManager* screen = Screen();
    const std::string action = words[2];
    // Actions are compared exactly and in capitals, which is how HandleCharacter stores typed
    // letters. An action that matches neither name ends the call without a message.
    if (action == "HIDEINTERFACE") {
        pc->HideInterface(true);
        if (screen != nullptr)
            screen->PrintConsoleEx("Hiding interface for ActorPC(<COLOR=FF0000>%x<COLOR=FFFFFF>)",
                                   HandleOf(pc));
    } else if (action == "DISPLAYINTERFACE") {
        pc->DisplayInterface(true);
        if (screen != nullptr)
            screen->PrintConsoleEx("Displaying interface for ActorPC(<COLOR=FF0000>%x<COLOR=FFFFFF>)",
                                   HandleOf(pc));
    }
}

void OWConsole::CheatCampaignReport(uint32_t, char**)
{
    if (ZEDrawManager* screen = Screen())
        screen->PrintConsoleEx("Reporting...\n");
    // The campaign is tested apart from the screen, so the report is still logged when there is no
    // screen to print on.
    if (OWCampaign::mpCampaign != nullptr)
        OWCampaign::mpCampaign->LogReport();
}

void OWConsole::CheatRoterAlarm(uint32_t, char**)
{
    if (mpEngine == nullptr)
        return;
    // Every soldier in the list is addressed, active or not, whereas CheatUbiquity passes over
    // inactive NPCs.
    for (OWElementActorSoldier* soldier : mpEngine->marraySoldiers)
        soldier->SetAttentiveMode(true, false);
}

void OWConsole::CheatUbiquity(uint32_t, char**)
{
    if (ZEDrawManager* screen = Screen())
        screen->PrintConsoleEx("Showup !");
    if (mpEngine == nullptr)
        return;
    for (OWElementActorNPC* npc : mpEngine->marrayNPCs)
        if (npc->IsActive())
            npc->RevealBlip();
}

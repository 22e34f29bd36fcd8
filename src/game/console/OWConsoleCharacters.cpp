// The console's commands on the characters of the level: ammunition, invulnerability, knocking out,
// killing, sending NPCs away and bringing them back, waking them, alarms and reinforcements.
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/campaign/OWCampaign.h"
#include "game/console/OWConsole.h"
#include "game/core/OWScriptHandles.h"
#include "game/level/OWEngine.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWProfileManager.h"
#include "game/script/OWScriptOperations.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementDamage.h"
#include "game/sequences/OWSequenceManager.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <cctype>

namespace {

using OWBrainToolbox::IsPC;
using OWBrainToolbox::IsSoldier;

constexpr uint16_t kStep = 1;
// The largest value a uint16_t holds.
constexpr uint16_t kPlentyOfAmmo = 65535;
constexpr uint16_t kFullHouseAmmo = 999;
// The slots run from 0 to 2; CheatAmmo passes each of them to GetAction.
constexpr uint16_t kActionSlots = 3;
constexpr uint16_t kKnockOutTime = 100;
constexpr uint16_t kWakeUpTime = 31;
// Serves both as the index into marrayHumansByCamp and as the value compared with GetCamp, so the
// two must keep the same numbering.
constexpr uint32_t kEnemyCamp = 1;
constexpr uint16_t kNukeAmount = 1000;
constexpr uint16_t kNapWound = 100;
constexpr uint16_t kDeadlyWound = 10000;
constexpr int32_t kTomrikPain = 100;
// A single bit, which CheatHonolulu clears by mask; a value with several bits would take other
// locks away along with this one.
constexpr uint8_t kConsoleLock = 4;   // the AI lock of an NPC sent away

// The text goes through "%s" so that a percent sign in it is not taken for a format. A null screen
// is accepted, which spares the commands a test of their own.
void Plain(ZEDrawManager* screen, const char* text)
{
    if (screen != nullptr)
        screen->PrintConsole("%s", text);
}

void Rich(ZEDrawManager* screen, const char* text)
{
    if (screen != nullptr)
        screen->PrintConsoleEx("%s", text);
}

// Gives null for a null element as well as for one of another kind, so callers need one test. The
// kind check is what makes the static_cast valid.
OWElementActorNPC* AsNPC(OWElement* element)
{
    return element != nullptr && IsNPC(element->GetKind()) ? static_cast<OWElementActorNPC*>(element)
                                                           : nullptr;
}

}   // namespace

// Takes the element over in either case: it goes to the sequence manager or is deleted here.
// Callers can therefore pass a fresh new without checking the engine, and must not use the pointer
// afterwards.
void OWConsole::Launch(OWSequenceElement* element)
{
    if (mpEngine == nullptr || mpEngine->mpSequenceManager == nullptr) {
        delete element;
        return;
    }
    mpEngine->mpSequenceManager->LaunchSequenceElement("", 0, element);
}

// Without this, CheatHonolulu would later call IsActive through a pointer to an element that is
// gone. It is static and tests the instance, so it can be called before a console exists.
void OWConsole::ForgetElements()
{
    if (mpInstance != nullptr)
        mpInstance->mpHolidayNPC = nullptr;
}

// Serves the selected PCs alone, whereas CheatAmmo goes through the PCs of the level. With an
// empty selection the loop does nothing and the hint is printed instead.
void OWConsole::CheatArrows(uint32_t, char**)
{
    Plain(Screen(), "Arrows");
    if (mpEngine == nullptr)
        return;
    for (OWElementActorPC* pc : mpEngine->mlistSelectedPCs)
        pc->ForceAmmoAmount(OWaction::Bow, kPlentyOfAmmo);
    if (mpEngine->mlistSelectedPCs.Size() == 0)
        Plain(Screen(), "You must selected at meast one PC.");
}

// Takes the same path as CheatArrows, for the action Wasp.
void OWConsole::CheatWaspMaster(uint32_t, char**)
{
    Plain(Screen(), "Wasps");
    if (mpEngine == nullptr)
        return;
    for (OWElementActorPC* pc : mpEngine->mlistSelectedPCs)
        pc->ForceAmmoAmount(OWaction::Wasp, kPlentyOfAmmo);
    if (mpEngine->mlistSelectedPCs.Size() == 0)
        Plain(Screen(), "You must selected at meast one PC which must go to paradise.");
}

void OWConsole::CheatAmmo(uint32_t, char**)
{
    Plain(Screen(), "Ammunition !");
    if (mpEngine == nullptr)
        return;
    const int32_t count = OWScriptOperations::GetNumberOfPCs();
    // Two bounds, because the count comes from the script operations and not from the array: with
    // a count of 5 and 4 entries, Get is called for 0 to 3. A count of 0 or less ends the loop
    // before the cast to unsigned.
    for (int32_t i = 0; i < count && static_cast<uint32_t>(i) < mpEngine->marrayPCs.Size(); ++i) {
        OWElementActorPC* pc = mpEngine->marrayPCs.Get(static_cast<unsigned>(i));
        // The amount is set per action, so the action in each slot has to be asked for first.
        for (uint16_t slot = 0; slot < kActionSlots; ++slot)
            pc->ForceAmmoAmount(pc->GetAction(slot), kFullHouseAmmo);
    }
}

// Like CheatHighlander this sets the flag and does not invert it; a repeated call changes nothing.
void OWConsole::CheatHighlander2(uint32_t, char**)
{
    if (mpEngine == nullptr)
        return;
    // The adversaries are the humans of the enemy camp.
    for (OWElementActorHuman* human : mpEngine->marrayHumansByCamp[kEnemyCamp])
        human->mbInvulnerable = true;
    Plain(Screen(), "Foes invulnerable");
}

// Knocks out the soldiers of the enemy camp; civilians and soldiers of other camps are passed
// over.
void OWConsole::CheatOxbrawl(uint32_t, char**)
{
    if (mpEngine == nullptr)
        return;
    for (OWElementActorNPC* npc : mpEngine->marrayNPCs) {
        if (!IsSoldier(npc) || npc->GetCamp() != kEnemyCamp)
            continue;
        npc->SetConcussionOfTheBrain(kKnockOutTime, nullptr, false);
        npc->SetPosture(OWposture::Lying);
        // Launched last: the manager starts the element in the next tick, when concussion and
        // posture are already set.
        Launch(new OWSequenceElement(kStep, OWcommand::Wait, npc));
    }
    Rich(Screen(), "NPCs knocked out !");
}

// The victim is the element whose view cone is shown, not the selection. A missing engine, no cone
// and a cone of something other than an NPC all end in the same hint.
void OWConsole::CheatHades(uint32_t, char**)
{
    Plain(Screen(), "HADES");
    OWElementActorNPC* npc = mpEngine != nullptr ? AsNPC(mpEngine->mpViewElement) : nullptr;
    if (npc == nullptr) {
        Plain(Screen(), "Please enable view cone of a NPC before using this command.");
        return;
    }
    npc->SetLifePoints(0, nullptr, true);
    npc->SetPosture(OWposture::Dead);
    Launch(new OWSequenceElement(kStep, OWcommand::Wait, npc));
    // The view cone is taken off the victim once he is dealt with. The engine needs no test here,
    // since npc can be set only if there is one.
    mpEngine->SelectViewElement(nullptr, false);
    Plain(Screen(), "Sleep well... forever!");
}

// Picks its target as CheatHades does, but gives a concussion of 100 and leaves the life points
// alone.
void OWConsole::CheatMorpheus(uint32_t, char**)
{
    Plain(Screen(), "MORPHEUS");
    OWElementActorNPC* npc = mpEngine != nullptr ? AsNPC(mpEngine->mpViewElement) : nullptr;
    if (npc == nullptr) {
        Plain(Screen(), "Please enable view cone of a NPC before using this command.");
        return;
    }
    npc->SetConcussionOfTheBrain(kKnockOutTime, nullptr, false);
    npc->SetPosture(OWposture::Lying);
    Launch(new OWSequenceElement(kStep, OWcommand::Wait, npc));
    mpEngine->SelectViewElement(nullptr, false);
    Plain(Screen(), "Sleep well...");
}

// Works in two directions: with the view cone on an active NPC he is sent away, otherwise the one
// sent away last is brought back. When neither is possible, the instructions are printed.
void OWConsole::CheatHonolulu(uint32_t, char**)
{
    if (mpEngine == nullptr)
        return;
    OWElementActor* view = mpEngine->mpViewElement;
    OWElementActorNPC* npc = AsNPC(view);
    // A cone on something other than an NPC ends the command without a word, before the heading is
    // printed.
    if (view != nullptr && npc == nullptr)
        return;
    ZEDrawManager* screen = Screen();
    Plain(screen, "Honolulu");
    if (npc != nullptr && npc->IsActive()) {
        // There is room for one NPC: sending a second away replaces the first, whom this command
        // can then no longer bring back.
        mpHolidayNPC = npc;
        npc->SetActive(false);
        npc->NonScriptLockAI(kConsoleLock);
        // Removing the cone is what makes the next call take the way back, as view is then null.
        mpEngine->SelectViewElement(nullptr, false);
        Plain(screen, "Bye, I'm on holiday.");
        return;
    }
    // The pointer is kept after a return, so the activity test stops a second return; such a call
    // falls through to the instructions.
    if (mpHolidayNPC != nullptr && !mpHolidayNPC->IsActive()) {
        mpHolidayNPC->SetActive(true);
        // Clears the console's own bit and keeps the others: locks of 6 become 2. The cast is
        // needed because ~ works on int and gives a negative value.
        mpHolidayNPC->GetBrain().mubNonScriptLocks &= static_cast<uint8_t>(~kConsoleLock);
        Plain(screen, "I'm back!");
        return;
    }
    Plain(screen, "Cheat couldn't be performed. There are two possibilities to do this cheat:");
    Plain(screen, "(1) Enable a view cone, then use this cheat to send this guy to Honolulu");
    Plain(screen,
          "(2) If (1) already done: Disable view cone, use this cheat to get last guy back from Honolulu.");
}

// Sends away the NPCs other than the one with the view cone, by the same deactivation and lock as
// CheatHonolulu. They are not remembered in mpHolidayNPC, so HONOLULU does not bring them back as
// a group.
void OWConsole::CheatLastManStanding(uint32_t, char**)
{
    ZEDrawManager* screen = Screen();
    Plain(screen, "Last man standing");
    if (mpEngine == nullptr || mpEngine->mpViewElement == nullptr) {
        Plain(screen, "Please enable view cone of a NPC before using this command.");
        return;
    }
    for (OWElementActorNPC* npc : mpEngine->marrayNPCs) {
        if (npc == mpEngine->mpViewElement)
            continue;
        npc->SetActive(false);
        npc->NonScriptLockAI(kConsoleLock);
    }
    Plain(screen, "Lonely hero...");
}

// Hits soldiers of every camp, as there is no camp test like the one in CheatOxbrawl.
void OWConsole::CheatNuke(uint32_t, char**)
{
    ZEDrawManager* screen = Screen();
    Plain(screen, "Nuking ...");
    if (mpEngine == nullptr)
        return;
    int nuked = 0;
    for (OWElement* element : mpEngine->marrayElements) {
        if (!IsSoldier(element))
            continue;
        Launch(new OWSequenceElementDamage(kStep, OWcommand::Damage, element, nullptr, kNukeAmount,
                                           kNukeAmount));
        // Counts the damage elements launched, not the dead: the damage itself starts in the next
        // tick, after the number is printed.
        ++nuked;
    }
    if (screen != nullptr)
        screen->PrintConsole("Nuked %i soldiers", nuked);
}

void OWConsole::CheatMisterSandman(uint32_t, char**)
{
    if (mpEngine == nullptr)
        return;
    // Searches all elements of the level, so PCs are hit whether selected or not.
    for (OWElement* element : mpEngine->marrayElements)
        if (IsPC(element))
            Launch(new OWSequenceElementDamage(kStep, OWcommand::Damage, element, nullptr, kNapWound, 0));
    Rich(Screen(), "Sweet dreams !");
}

// Hits each selected PC, whereas CheatComa takes just the first and asks for an amulet.
void OWConsole::CheatGatewarden(uint32_t, char**)
{
    ZEDrawManager* screen = Screen();
    Plain(screen, "Gatewarden");
    if (mpEngine == nullptr || mpEngine->mlistSelectedPCs.Size() == 0) {
        Plain(screen, "You must select at least one PC.");
        return;
    }
    for (OWElementActorPC* pc : mpEngine->mlistSelectedPCs) {
        Launch(new OWSequenceElementDamage(kStep, OWcommand::Damage, pc, nullptr, kDeadlyWound, 0));
        // A PC without a profile is reported with an empty name, since a null pointer must not
        // reach "%s".
        if (screen != nullptr)
            screen->PrintConsole("%s has been recalled by Gatewarden.",
                                 pc->mpProfile != nullptr ? pc->mpProfile->name.c_str() : "");
    }
}

// The second word holds one letter per PC: "TQ" means the hero and Quellin. Without it just the
// heading appears.
void OWConsole::CheatTomrik(uint32_t count, char** words)
{
    Plain(Screen(), "PCs knocked out !");
    if (count < 2)
        return;
    ZEList<OWElementActorPC*> pcs;
    ConvertStringToPCs(pcs, words[1]);
    // The script operations take handles, not pointers, hence the conversion. The list has one
    // entry per letter, so a letter typed twice leads to two calls for that PC.
    for (OWElementActorPC* pc : pcs)
        OWScriptOperations::InflictPain(OWScriptHandles::Get(OWhandleKind::Element, pc), kTomrikPain, true);
}

void OWConsole::CheatComa(uint32_t, char**)
{
    ZEDrawManager* screen = Screen();
    Plain(screen, "Coma !");
    if (mpEngine == nullptr || mpEngine->mlistSelectedPCs.Size() == 0) {
        Plain(screen, "Please, select the PC to make sleep.");
        return;
    }
    // The campaign is tested before its value is read. The amulets are looked at but not reduced
    // in this function.
    if (OWCampaign::mpCampaign == nullptr || OWCampaign::mpCampaign->GetValue(OWCampaignValue::Amulets) < 1) {
        Plain(screen, "There not enough amulets left to put the selected PC in the coma.");
        return;
    }
    // Index 0 is valid because an empty selection has been turned away above.
    OWElementActorPC* pc = mpEngine->mlistSelectedPCs.Get(0);
    Launch(new OWSequenceElementDamage(kStep, OWcommand::Damage, pc, nullptr, kDeadlyWound, 0));
}

// Overwrites the concussion of unconscious NPCs with 31. Conscious ones must be left out, since
// the same call with a higher value is what knocks NPCs out in CheatMorpheus.
void OWConsole::CheatWakeup(uint32_t, char**)
{
    Plain(Screen(), "Wake up !");
    if (mpEngine == nullptr)
        return;
    for (OWElement* element : mpEngine->marrayElements)
        if (OWElementActorNPC* npc = AsNPC(element); npc != nullptr && npc->mbUnconscious)
            npc->SetConcussionOfTheBrain(kWakeUpTime, nullptr, false);
}

void OWConsole::CheatReinforcement(uint32_t, char**)
{
    // No PC is named: a peasant of any profile comes, and nobody's interface is hidden.
    if (mpEngine != nullptr)
        mpEngine->CreateReinforcement(nullptr);
}

// Neither camp nor kind is tested: civilians and soldiers alike are set fleeing. It sets the state
// once and holds nothing, so it is no switch.
void OWConsole::CheatID4(uint32_t, char**)
{
    if (mpEngine == nullptr)
        return;
    for (OWElementActorNPC* npc : mpEngine->marrayNPCs)
        npc->GetBrain().SetAIState(OWaIState::Fleeing, false);
    Rich(Screen(), "Panic !");
}

// Appends to the list and does not clear it. The order of the letters is the order of the entries,
// and characters not present in the level are left out silently.
void OWConsole::ConvertStringToPCs(ZEList<OWElementActorPC*>& pcs, const char* text)
{
    if (mpEngine == nullptr || OWCampaign::mpCampaign == nullptr)
        return;
    OWProfileManager& profiles = OWCampaign::mpCampaign->GetProfileManager();
    for (const char* c = text; *c != 0; ++c) {
        const char* name = nullptr;
        // Lower-case letters are accepted too. The cast keeps characters above 127 from reaching
        // toupper as negative values.
        switch (std::toupper(static_cast<unsigned char>(*c))) {
        case 'T': {
            // The hero has two profiles; the level plays one of them.
            OWElementActorPC* hero = mpEngine->GetPC(profiles.GetCharacter(0));
            if (hero == nullptr)
                hero = mpEngine->GetPC(profiles.GetCharacter(1));
            if (hero != nullptr)
                pcs.InsertLast(hero);
            // Continues the for loop, not the switch: the hero is already inserted, and the lookup
            // below would run with a null name.
            continue;
        }
        case 'L': name = "Bramlet"; break;
        case 'D': name = "Dunmolt"; break;
        case 'Q': name = "Quellin"; break;
        case 'P': name = "Penwick"; break;
        case 'Y': name = "Ysmere"; break;
        case 'A': name = "Paysan A"; break;
        case 'B': name = "Paysan B"; break;
        case 'C': name = "Paysan C"; break;
        // An unknown letter costs one message and the rest is still read: "TXQ" gives the hero, a
        // message and Quellin.
        default: Rich(Screen(), "Unknown character (use one or more of these : TLDQPYABC) !"); continue;
        }
        if (OWElementActorPC* pc = mpEngine->GetPC(profiles.GetCharacterProfile(name)))
            pcs.InsertLast(pc);
    }
}

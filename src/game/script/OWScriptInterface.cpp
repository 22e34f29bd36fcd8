// The interface as the level script opens and switches it: dialogues, popup texts, the hideout report,
// short briefings, outlines, the minimap, the console, the trap jingle, and the course of the mission.
#include "game/campaign/OWBrackfellStat.h"
#include "game/core/OWMessage.h"
#include "game/hud/OWMinimap.h"
#include "game/hud/OWShortBriefings.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/menus/OWMenuDialogue.h"
#include "game/menus/OWMenuPopupScroll.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/script/OWScriptOperations.h"
#include "game/sound/OWSound.h"
#include "zelibng/graphics/ZEDrawManager.h"

namespace {

constexpr const char* kReportFont = "Debrief";
constexpr uint32_t kReportLayout = 1;

// Takes the engine's messenger while an engine exists and falls back to the OWMessenger instance
// otherwise, so the outline and console operations work without an engine.
OWMessenger& Messenger()
{
    OWEngine* engine = OWEngine::mpEngine;
    return engine != nullptr ? engine->GetMessenger() : *OWMessenger::GetInstance();
}

// The menus open over the running level's screen; without them there is nothing to open.
bool CanOpenMenus()
{
    return OWEngine::mpEngine != nullptr && ZEDrawManager::mpDrawManager != nullptr;
}

void Post(OWsubTypeSimpleMessage message)
{
    Messenger().ForwardMessage(OWMessageSimple(message));
}

}   // namespace

bool OWScriptOperations::DisplayMap(bool on)
{
    // A level without a minimap is no failure: nothing is switched, and the script still gets
    // true.
    if (OWMinimap* minimap = OWMinimap::mpMinimap)
        minimap->DisplayMap(on, false);
    return true;
}

void OWScriptOperations::StartDialog(int32_t dialogueId)
{
    if (!CanOpenMenus())
        return;
    OWMenuDialogue::Display(static_cast<uint32_t>(dialogueId));
}

void OWScriptOperations::DisplayPopupText(int32_t textId)
{
    // Leaving here also skips the input reset below, which is posted only after a popup has been
    // asked for.
    if (!CanOpenMenus())
        return;
    OWMenuPopupScroll::Display(static_cast<uint32_t>(textId));
    Post(OWsubTypeSimpleMessage::MSG_RESET_INPUT);
}

void OWScriptOperations::DisplayBrackfellReport()
{
    if (!CanOpenMenus())
        return;
    // With no active profile the figures stay as ProfileFigures constructs them, and the report is
    // still built and shown.
    OWBrackfellStat::ProfileFigures figures;
    if (const OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile()) {
        figures.mlScore = profile->GetScore();
        figures.mlSparedPercentage = profile->GetSparedPercentage();
        figures.mulPlayingTime = static_cast<uint32_t>(profile->GetPlayingTime());
    }
    // The figures go in through the constructor, so they must all be filled in before this line.
    const OWBrackfellStat report(figures);
    OWMenuPopupScroll::Display(report.GetText(), kReportFont, ZETextLayoutFlags::FromBits(kReportLayout));
    Post(OWsubTypeSimpleMessage::MSG_RESET_INPUT);
}

void OWScriptOperations::AddShortBriefing(int32_t briefingId, bool flag)
{
    // The id is passed on unsigned, so -1 arrives as 4294967295. Without an engine the call does
    // nothing.
    if (OWEngine* engine = OWEngine::mpEngine)
        engine->GetShortBriefings().AddShortBriefing(static_cast<uint32_t>(briefingId), flag);
}

void OWScriptOperations::DoneShortBriefing(int32_t briefingId)
{
    if (OWEngine* engine = OWEngine::mpEngine)
        engine->GetShortBriefings().DoneShortBriefing(static_cast<uint32_t>(briefingId));
}

void OWScriptOperations::SetOutlineDisplay(bool on)
{
    // The message can only toggle, so the wanted state is compared with the present one first.
    // Asking for outlines that are already shown posts nothing, where an unconditional post would
    // ask for the opposite.
    if (on != Messenger().IsOutlineDisplay())
        Post(OWsubTypeSimpleMessage::MSG_TOGGLE_OUTLINES);
}

bool OWScriptOperations::GetOutlineDisplay()
{
    return Messenger().IsOutlineDisplay();
}

void OWScriptOperations::DisplayConsole()
{
    // The console is switched on and the screen flipped here before the message goes out. The
    // message is posted even when there is no draw manager.
    if (ZEDrawManager* screen = ZEDrawManager::mpDrawManager) {
        screen->DisplayConsole(true);
        screen->Flip();
    }
    Post(OWsubTypeSimpleMessage::MSG_SHOW_CONSOLE);
}

void OWScriptOperations::PlayTrapJingle()
{
    if (OWSound* sound = OWSound::mpSound)
        sound->PlayJingle(OWjingle::Trap);
}

void OWScriptOperations::FreezeAll(bool on)
{
    // Only sets a flag on the engine, and nothing else happens in this call. Script code that runs
    // on after it is not held up here.
    if (OWEngine* engine = OWEngine::mpEngine)
        engine->mbFrozen = on;
}

void OWScriptOperations::ChooseVictoryDefeatText(int32_t n)
{
    // Stores the number unsigned and without a range test, and a later call replaces it.
    if (OWEngine* engine = OWEngine::mpEngine)
        engine->muiVictoryDefeatText = static_cast<uint32_t>(n);
}

void OWScriptOperations::ForceCheckVictory()
{
    // Raises a request and returns at once. The operation has no counterpart here that lowers the
    // flag, and raising it twice is the same as once.
    if (OWEngine* engine = OWEngine::mpEngine)
        engine->mbForceCheckVictory = true;
}

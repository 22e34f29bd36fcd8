// Inert until the game loop is built: a mission that cannot be played yet sends the player back to the
// main menu, and the menus' game keys do nothing.
#include "game/core/OWDrawManager.h"
#include "game/hud/OWInfoPopup.h"
#include "game/hud/OWMinimap.h"
#include "game/hud/OWPortraitBar.h"
#include "game/hud/OWWidgetBlazonBar.h"
#include "game/hud/OWWidgetRequirements.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWGame.h"
#include "game/loop/OWGameInputTranslator.h"
#include "game/loop/OWGamePad.h"
#include "zelibng/ui/ZEUI.h"

OWGame* OWGame::mpInstance = nullptr;
OWGameInputTranslator* OWGameInputTranslator::mpInstance = nullptr;

OWGame::OWGame(const OWMissionProfile* mission, OWSound* sound) : mpMissionProfile(mission), mpSound(sound)
{
    mpInstance = this;
}

OWGame::~OWGame()
{
    mpInstance = nullptr;
}

int OWGame::GameLoop()
{
    return static_cast<int>(OWGameOperationType::QuitToMenu);
}

void OWGame::Refresh(bool, bool) {}

void OWGame::ReceiveMessage(const OWMessage&) {}

// No interface buttons carry shortcut keys yet.
void OWGame::ApplyUserInterfaceShortcuts() {}

bool OWGameInputTranslator::TranslateKeyboardInput(const ZEInputKeyboardState&, OWkeyGroups)
{
    return false;
}

void OWGameInputTranslator::ResetState() {}

// The translator reads no keys yet, so it has none to take over.
void OWGameInputTranslator::ReflectActiveKeyConfig() {}

OWGameInputTranslator::~OWGameInputTranslator() = default;

OWGamePad::~OWGamePad() = default;

// Until the game keeps a state of its own in saved games, it has nothing to write or read.
bool OWGame::Serialize(ZEFile&)
{
    return true;
}

void OWGame::ResetPortraits() {}

void OWGame::UpdatePortraitsDelayed() {}

// Until the game's interface is built, the mission buttons and the mission-state window do not exist.
void OWGame::DisableWidgetQuitMissionTemp(bool) {}

void OWGame::DisableWidgetStartMissionTemp(bool) {}

void OWGame::DisplayMissionState(uint32_t, OWsubTypeSimpleMessage, bool) {}

void OWGame::EnableWidgetQuitMission(bool) {}

void OWGame::EnableWidgetStartMission(bool) {}

void OWGame::UpdateBlazons(OWMenuCampaignMap*, OWMenuMissionDescription*, OWMenuBuyBlazons*, bool) {}

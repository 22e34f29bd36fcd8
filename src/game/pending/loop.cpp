// Inert until the mission-state window and the blazons of the hideout are built: the tick's calls to
// them change nothing.
#include "game/loop/OWGame.h"

void OWGame::DisplayMissionState(uint32_t, OWsubTypeSimpleMessage, bool) {}

void OWGame::UpdateBlazons(OWMenuCampaignMap*, OWMenuMissionDescription*, OWMenuBuyBlazons*, bool) {}

// Inert until the blazons of the hideout are built: the tick's calls to them change nothing.
#include "game/loop/OWGame.h"

void OWGame::UpdateBlazons(OWMenuCampaignMap*, OWMenuMissionDescription*, OWMenuBuyBlazons*, bool) {}

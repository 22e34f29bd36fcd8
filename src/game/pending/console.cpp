// Inert until the console's reports and its game and campaign commands are built: these commands do
// nothing yet.
#include "game/console/OWConsole.h"

// The parameters are unnamed because no body reads them, so these calls accept any values, a null
// pointer included.
void OWConsole::CheatFPS(uint32_t, char**) {}
void OWConsole::CheatStatus(uint32_t, char**) {}
void OWConsole::CheatOptimize(uint32_t, char**) {}
void OWConsole::ApplyChroma(uint32_t, char**) {}
void OWConsole::CheatCampaign(uint32_t, char**) {}
void OWConsole::CheatWin(uint32_t, char**) {}
void OWConsole::CheatWinCampaign(uint32_t, char**) {}
void OWConsole::CheatArrows(uint32_t, char**) {}
void OWConsole::CheatWaspMaster(uint32_t, char**) {}
void OWConsole::CheatAmmo(uint32_t, char**) {}
// An empty body still serves as the definition: calling a declared member or taking its address
// without one would fail at link time.
void OWConsole::CheatHighlander2(uint32_t, char**) {}
void OWConsole::CheatOxbrawl(uint32_t, char**) {}
void OWConsole::CheatHades(uint32_t, char**) {}
void OWConsole::CheatMorpheus(uint32_t, char**) {}
void OWConsole::CheatHonolulu(uint32_t, char**) {}
void OWConsole::CheatLastManStanding(uint32_t, char**) {}
void OWConsole::CheatNuke(uint32_t, char**) {}
void OWConsole::CheatMisterSandman(uint32_t, char**) {}
void OWConsole::CheatGatewarden(uint32_t, char**) {}
void OWConsole::CheatTomrik(uint32_t, char**) {}
void OWConsole::CheatComa(uint32_t, char**) {}
void OWConsole::CheatWakeup(uint32_t, char**) {}
// Like the commands above, it returns without output or change of state, so a caller cannot tell
// from the call that nothing was done.
void OWConsole::CheatReinforcement(uint32_t, char**) {}

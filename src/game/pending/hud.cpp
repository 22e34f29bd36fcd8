// Inert until the portraits and titbits are built: what the messenger asks of the portraits, and the
// splashes that walkers leave in water.
#include "game/hud/OWMinimap.h"
#include "game/hud/OWPortraitBar.h"
#include "game/hud/OWShortBriefings.h"
#include "game/hud/OWTitbits.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/sprites/OWSprite.h"
#include "zelibng/text/ZEFont.h"

// Until the marks, the minimap and the titbits are built, the view draws none of them.
bool OWMinimap::PredMinimap(const OWElement*, const OWElement*)
{
    return false;
}

OWMinimap* OWMinimap::mpMinimap = nullptr;

bool OWMinimap::Serialize(ZEFile&)
{
    return true;
}

void OWMinimap::DisplayMap(bool, bool) {}

// Until the minimap is built, what a beggar reveals is not picked out on it.
void OWMinimap::SetHighlighted(const OWElement*) {}

void OWMinimap::DisplayForDelayedElements() {}

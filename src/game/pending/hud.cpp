// Inert until the portraits and titbits are built: what the messenger asks of the portraits, and the
// splashes that walkers leave in water.
#include "game/hud/OWMinimap.h"
#include "game/hud/OWPortraitBar.h"
#include "game/hud/OWShortBriefings.h"
#include "game/hud/OWTitbits.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/sprites/OWSprite.h"
#include "zelibng/text/ZEFont.h"

uint32_t OWTitbits::AddTitbit(const ZEGeoPoint3D&, uint16_t, OWtitbitKind, OWElement*, uint16_t,
                              OWElementActorPC*, bool, uint32_t id)
{
    return id;
}

// Until the marks, the minimap and the titbits are built, the view draws none of them.
bool OWMinimap::PredMinimap(const OWElement*, const OWElement*)
{
    return false;
}

void OWTitbits::RemoveTitbit(OWtitbitKind, const OWElement*) {}

bool OWTitbits::TitbitExists(OWtitbitKind, const OWElement*) const
{
    return false;
}

bool OWTitbits::RemoveQuickActionTitbitsFor(OWElementActorPC*, uint16_t)
{
    return false;
}

void OWTitbits::PrepareRefresh() {}

void OWTitbits::Refresh(uint32_t, float, const ZEGeoBoundingBox2D&, float) {}

void OWTitbits::RefreshTitbitChain(uint32_t, float, const ZEGeoBoundingBox2D&) {}

void OWTitbits::RenderText(int16_t, int16_t, const wchar_t*, uint16_t) {}

void OWTitbits::RenderTextBackground(const ZEGeoBoundingBox2D&, const wchar_t*, uint16_t) {}

uint16_t OWTitbits::GetTextWidth(const wchar_t*) const
{
    return 0;
}

void OWTitbits::ResetBlinking() {}

OWTitbits::~OWTitbits() = default;

OWShortBriefings::~OWShortBriefings() = default;

// Until the marks, the titbits, the short briefings and the minimap are built they hold nothing, so a
// saved game keeps nothing of them.
OWTitbits::OWTitbits() = default;

int OWTitbits::LoadFromResource()
{
    return 0;
}

bool OWTitbits::Serialize(ZEFile&)
{
    return true;
}

OWShortBriefings::OWShortBriefings(bool) {}

bool OWShortBriefings::Serialize(ZEFile&)
{
    return true;
}

OWMinimap* OWMinimap::mpMinimap = nullptr;

bool OWMinimap::Serialize(ZEFile&)
{
    return true;
}

// Until the minimap, the titbits and the portraits are built, they neither show, move nor blink.
OWTitbits* OWTitbits::mpTitbitsManager = nullptr;

void OWMinimap::DisplayMap(bool, bool) {}

bool OWTitbits::RemoveLock()
{
    return false;
}

void OWTitbits::Update() {}

void OWTitbits::SetBlinking(OWElementActorPC*, uint16_t, bool) {}

// Until the minimap is built, what a beggar reveals is not picked out on it.
void OWMinimap::SetHighlighted(const OWElement*) {}

void OWMinimap::DisplayForDelayedElements() {}

// Until the titbits are built no quick action has a mark.
int32_t OWTitbits::GetPhase(uint32_t) const
{
    return -1;
}

bool OWTitbits::IsRunningForQA(uint32_t) const
{
    return false;
}

// Until the short briefings are built the pause menu lists none.
void OWShortBriefings::CreateWidgets(OWMenuWindow*, const ZEGeoBoundingBox2D&) {}

void OWShortBriefings::DestroyWidgets() {}

// Until the titbits and the short briefings are built, a character has no stars to lose and the
// briefings list nothing.
bool OWTitbits::RemoveUnconsciousStarsIf(OWElementActor*)
{
    return false;
}

void OWShortBriefings::AddShortBriefing(uint32_t, bool) {}

void OWShortBriefings::DoneShortBriefing(uint32_t) {}

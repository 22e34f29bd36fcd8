// Inert until the portraits and titbits are built: what the messenger asks of the portraits, and the
// splashes that walkers leave in water.
#include "game/hud/OWLoadingScreen.h"
#include "game/hud/OWTitbits.h"
#include "game/hud/OWWidgetPortrait.h"

bool OWWidgetPortrait::IsActionWidgetEnabled(OWactionPortraitID) const
{
    return false;
}

uint32_t OWTitbits::AddTitbit(const ZEGeoPoint3D&, uint16_t, OWtitbitKind, OWElement*, uint16_t,
                              OWElementActorPC*, bool, uint32_t id)
{
    return id;
}

// Until the loading screen is built, loading shows nothing but keeps count of its progress.
OWLoadingScreen gLoadingScreen;

void OWLoadingScreen::Initialize(const OWMission*, uint32_t, float)
{
    mulText = 0;
    mfProgress = 0.0f;
}

void OWLoadingScreen::Refresh() {}

void OWLoadingScreen::Close() {}

// Inert until the level engine is built: what the messenger, the draw manager and the patches reach of
// it.
#include "game/campaign/OWMissionStat.h"
#include "game/elements/OWElementProjectile.h"
#include "game/hud/OWGroundMark.h"
#include "game/hud/OWShortBriefings.h"
#include "game/hud/OWTitbits.h"
#include "game/level/OWEngine.h"
#include "game/level/OWthunder.h"
#include "game/level/overlays/OWdisplayPolyLine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/navigation/OWHikingGuide.h"
#include "game/navigation/OWPathFinder.h"
#include "game/navigation/OWpathRequest.h"
#include "game/sequences/OWSequenceManager.h"
#include "game/sight/OWShadowPolygon.h"
#include "game/sight/OWnoise.h"
#include "game/sprites/OWSelectionMark.h"
#include "resdescr/CResDescrManager.h"
#include "zelibng/graphics/ZEPictureSixteen.h"

bool OWEngine::IsSelectedPCSwordfighting() const
{
    return false;
}

void OWEngine::RandomizePosition(OWElement*) {}

void OWEngine::PerformExecuteCommand(OWSequenceElement*) {}

#pragma GCC diagnostic ignored "-Wdelete-incomplete"
// Inert until the level engine is built: what the messenger, the draw manager and the patches reach of
// it.

void OWEngine::ReceiveMessage(const OWMessage&) {}

ZEGeoPoint2D OWEngine::GetMousePositionMap() const
{
    return mViewOrigin;
}

void OWEngine::UpdateMouse() {}

void OWEngine::UpdateMouseLocation(const ZEGeoPoint2D&) {}

void OWEngine::PerformOrientation() {}

OWLineJump* OWEngine::IsJumpable(OWSectorJump*, const ZEGeoPoint2D&) const
{
    return nullptr;
}

// Until the world tick is built, a frame of play changes nothing and ends nothing.
OWGameOperationType OWEngine::PerformHourglass()
{
    return OWGameOperationType::None;
}

// Until the selection and the group moves are built, nobody is selected and the pad sends no one off.
bool OWEngine::IsSelectable(OWElementActorPC*) const
{
    return false;
}

bool OWEngine::IsSelected(OWElementActorPC*) const
{
    return false;
}

OWElementActorPC* OWEngine::GetSelectedPC(uint16_t) const
{
    return nullptr;
}

bool OWEngine::PerformPadMove(const ZEGeoPoint2D&, OWanimation, uint16_t, OWSector*, OWPatch*)
{
    return false;
}

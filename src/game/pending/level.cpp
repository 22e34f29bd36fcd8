// Inert until the level engine is built: what the messenger, the draw manager and the patches reach of
// it.
#include "game/actors/pc/OWElementActorPC.h"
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

#pragma GCC diagnostic ignored "-Wdelete-incomplete"
// Inert until the level engine is built: what the messenger, the draw manager and the patches reach of
// it.

OWLineJump* OWEngine::IsJumpable(OWSectorJump*, const ZEGeoPoint2D&) const
{
    return nullptr;
}

// Until the player's commands are built, the mouse handlers have nobody to hand a click to: no sword
// move, no action, no move, and no throw or jump can be made.
bool OWEngine::PerformSwordfight(const ZEGeoPoint2D&, uint32_t)
{
    return false;
}

void OWEngine::PerformParry() {}

void OWEngine::LeftClickNoAction(const ZEGeoPoint2D&, bool) {}

void OWEngine::LeftDoubleClickNoAction(const ZEGeoPoint2D&, bool) {}

void OWEngine::RightClickNoAction(const ZEGeoPoint2D&, bool) {}

void OWEngine::UnSelectAction(OWElementActorPC*) {}

bool OWEngine::IsLockpickSelected() const
{
    return false;
}

void OWEngine::ManageInputActionBow(const ZEGeoPoint2D&, bool) {}
void OWEngine::ManageInputActionHit(const ZEGeoPoint2D&, bool, bool) {}
void OWEngine::ManageInputActionPurse(const ZEGeoPoint2D&, bool) {}
void OWEngine::ManageInputActionStone(const ZEGeoPoint2D&, bool) {}
void OWEngine::ManageInputActionShield(const ZEGeoPoint2D&, bool, bool, OWElementActorPC*) {}
void OWEngine::ManageInputActionStrangle(const ZEGeoPoint2D&, bool, bool) {}
void OWEngine::ManageInputActionLever(const ZEGeoPoint2D&, bool, bool) {}
void OWEngine::ManageInputActionHelpClimb(const ZEGeoPoint2D&, bool, bool) {}
void OWEngine::ManageInputActionApple(const ZEGeoPoint2D&, bool) {}
void OWEngine::ManageInputActionAle(const ZEGeoPoint2D&, bool, bool) {}
void OWEngine::ManageInputActionEat(const ZEGeoPoint2D&, bool) {}
void OWEngine::ManageInputActionListen(const ZEGeoPoint2D&, bool) {}
void OWEngine::ManageInputActionHeal(const ZEGeoPoint2D&, bool, bool, OWElementActorPC*) {}
void OWEngine::ManageInputActionNet(const ZEGeoPoint2D&, bool) {}
void OWEngine::ManageInputActionBeggar(const ZEGeoPoint2D&, bool, bool) {}
void OWEngine::ManageInputActionWasp(const ZEGeoPoint2D&, bool) {}
void OWEngine::ManageInputActionWhistle(const ZEGeoPoint2D&, bool) {}

bool OWEngine::IsValidTrajectory(const ZEGeoPoint2D&, const ZEGeoPoint3D&, OWElement*)
{
    mbTrajectoryShown = false;
    return false;
}

bool OWEngine::CanClimbWalls(OWElementActorPC*)
{
    return false;
}

bool OWEngine::IsClimbingOrInBuilding(OWElementActorPC*) const
{
    return false;
}

void OWEngine::SelectAction(OWElementActorPC*, uint16_t) {}

bool OWEngine::ManageInputProcessTeleport(const ZEGeoPoint2D&)
{
    return true;
}

bool OWEngine::HasQuickAction(OWElementActorPC* pc, uint16_t slot) const
{
    return pc != nullptr && pc->HasQuickAction(slot);
}

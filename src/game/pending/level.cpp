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

OWEngine* OWEngine::mpEngine = nullptr;

bool OWEngine::IsSelectedPCSwordfighting() const
{
    return false;
}

// Until the level can write and read its state, a save of it fails rather than losing it.
bool OWEngine::Serialize(ZEFile&)
{
    return false;
}

void OWEngine::RandomizePosition(OWElement*) {}

bool OWEngine::SerializeElementPointer(ZEFile&, OWElement*&)
{
    return false;
}

void OWEngine::PerformPathFinderStateChange(uint16_t, uint16_t, uint32_t, bool) {}

void OWEngine::PerformExecuteCommand(OWSequenceElement*) {}

void OWEngine::RemoveFailedPathRequest(OWElementActor*) {}

// No engine can be made before it is built, so nothing is ever filed here.
void OWEngine::AddElement(OWElement*, bool, bool) {}

#pragma GCC diagnostic ignored "-Wdelete-incomplete"
// Inert until the level engine is built: what the messenger, the draw manager and the patches reach of
// it.

// Until the engine's construction, its pointer and its selection are built: an engine that holds
// nothing, a pointer that shows nothing and a selection that never turns.
OWEngine::OWEngine(ZEDrawManager* drawManager, OWSound* sound)
    : IEngineScript(this), mpDrawManager(drawManager), mpSound(sound)
{
    mpEngine = this;
}

OWEngine::~OWEngine()
{
    if (mpEngine == this)
        mpEngine = nullptr;
}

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

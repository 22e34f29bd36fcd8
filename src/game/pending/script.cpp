// Inert until the script interface is built: what the script zones, scrolls, targets and waypoints ask
// of their machines.
#include "game/core/IElementTargetScript.h"
#include "game/core/IScrollScript.h"
#include "game/core/IWaypointScript.h"
#include "game/core/IZoneScript.h"
#include "game/core/VMCoreCustom.h"
#include "game/level/OWEngine.h"
#include "game/script/OWScriptOperations.h"

OWElementActor* OWScript::pScriptThis = nullptr;

OWScript::OWScript() = default;

OWScript::~OWScript() = default;

bool VMCoreCustom::InitializeStaticExtensions()
{
    return true;
}

int IZoneScript::Initialize()
{
    return 0;
}

int IZoneScript::EnterZone(OWElementActor*)
{
    return 0;
}

int IZoneScript::ExitZone(OWElementActor*)
{
    return 0;
}

int IScrollScript::Initialize()
{
    return 0;
}

int IScrollScript::IsTaken(OWElementActorPC*)
{
    return 0;
}

int IScrollScript::Hourglass(int)
{
    return 0;
}

int IElementTargetScript::Initialize()
{
    return 0;
}

int IElementTargetScript::ActivatedByArrow(OWElementActor*)
{
    return 0;
}

int IElementTargetScript::ActivatedBySword(OWElementActor*)
{
    return 0;
}

int IElementTargetScript::ActivatedByHand(OWElementActor*)
{
    return 0;
}

int IElementTargetScript::ActivatedByLever(OWElementActor*)
{
    return 0;
}

int IElementTargetScript::ActivatedBySearch(OWElementActor*)
{
    return 0;
}

int IElementTargetScript::ActivatedByStone(OWElementActor*)
{
    return 0;
}

int IElementTargetScript::ActivatedByApple(OWElementActor*)
{
    return 0;
}

int IElementTargetScript::ActivatedByHeal(OWElementActor*)
{
    return 0;
}

int IElementTargetScript::ActivatedByMoney(OWElementActor*)
{
    return 0;
}

int IElementTargetScript::ActivatedByListenable(OWElementActorPC*)
{
    return 0;
}

int IWaypointScript::ReachPoint(OWElement*)
{
    return 0;
}

// Until the script variables can be written, a bound machine saves nothing of its own.
bool VMCore::SerializeMemberVariable(ZEFile&)
{
    return true;
}

// Until the script interface is built, the camera stays where it is.
ZEGeoPoint2D OWScriptOperations::CheckLocationIsValidForCamera(const ZEGeoPoint2D&)
{
    return OWEngine::mpEngine != nullptr ? OWEngine::mpEngine->mViewOrigin : ZEGeoPoint2D();
}

// Inert until the script interface is built: what the script zones, scrolls, targets and waypoints ask
// of their machines.
#include "game/core/IActorScript.h"
#include "game/core/IElementTargetScript.h"
#include "game/core/IScrollScript.h"
#include "game/core/IWaypointScript.h"
#include "game/core/IZoneScript.h"
#include "game/core/VMCoreCustom.h"
#include "game/level/OWEngine.h"
#include "game/map/OWPointScript.h"
#include "game/map/OWposition.h"
#include "game/script/IEngineScript.h"
#include "game/script/OWScriptOperations.h"

OWElement* OWScript::pScriptThis = nullptr;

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

int IActorScript::Initialize()
{
    return 0;
}

void IActorScript::ProcessMessage(uint32_t, uint32_t, uint32_t) {}

int IActorScript::FilterAIEvent(intptr_t, int)
{
    return 1;
}

int IActorScript::ActionChange(uint32_t, uint32_t)
{
    return 0;
}

int IActorScript::HandleEvent(uint32_t, intptr_t)
{
    return 0;
}

// Until the script interface is built: the script id table and the run-time locations, which the level
// engine keeps in step with its elements and empties when the level ends, and the level's events, which
// run nothing.
OWEngine* OWScript::mpEngine = nullptr;
ZEArray<OWElement*> OWScript::marrayElementsScript;
ZEArray<std::string> OWScript::marrayString;
ZEListAutoDelete<OWPointScript*> OWScript::mlistLocationStorage;
ZEList<OWElementActor*> OWScript::mlistMovingActors;
ZEList<OWposition> OWScript::mlistMotionTargets;
ZEListUnique<OWElementActorNPC*> OWScript::mlistRecentlySeenSoldiers;

int OWScript::AddElement(OWElement* element)
{
    marrayElementsScript.InsertLast(element);
    return static_cast<int>(marrayElementsScript.Size()) - 1;
}

void OWScript::RemoveElement(OWElement* element)
{
    const int index = marrayElementsScript.Find(element);
    if (index >= 0)
        marrayElementsScript.Delete(static_cast<unsigned int>(index));
}

void OWScript::UpdateElement(OWElement* element, uint32_t id)
{
    if (id < marrayElementsScript.Size())
        marrayElementsScript.Set(element, id);
}

void OWScript::ClearLevelTables()
{
    marrayElementsScript.Destroy();
    marrayString.Destroy();
    for (OWPointScript* point : mlistLocationStorage)
        delete point;
    mlistLocationStorage.Destroy();
    mlistMotionTargets.Destroy();
    mlistMovingActors.Destroy();
    mlistRecentlySeenSoldiers.Destroy();
}

int IEngineScript::Initialize()
{
    return 0;
}

// Until the camera natives are built, a point to centre on gives the origin that centres it, wherever it
// lies.
ZEGeoPoint2D OWScriptOperations::CheckLocationIsValidForCamera(const ZEGeoPoint2D& mapPoint)
{
    const OWEngine* engine = OWEngine::mpEngine;
    if (!engine)
        return mapPoint;
    return mapPoint - engine->mViewSize * 0.5f * (1.0f / engine->mfZoom);
}

// Until the level's script events are built, the level's "PostInitialize" does not run.
void IEngineScript::PostInitialize() {}

// Until the script interface is built, the level script's events run nothing and its victory check
// answers that the mission goes on.
int IEngineScript::Hourglass(uint32_t)
{
    return 0;
}

int IEngineScript::CheckVictoryCondition(uint32_t)
{
    return 0;
}

int IEngineScript::Finalize(uint32_t)
{
    return 0;
}

void IEngineScript::ProcessMessage(uint32_t, uint32_t, uint32_t) {}

void OWScriptOperations::FreezeAll(bool) {}

uint16_t OWScript::muwSequenceLevel = 0;

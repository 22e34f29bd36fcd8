// Inert until the script interface is built: what the script zones ask of their machines.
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

// Until the script interface is built, the camera stays where it is.
ZEGeoPoint2D OWScriptOperations::CheckLocationIsValidForCamera(const ZEGeoPoint2D&)
{
    return OWEngine::mpEngine != nullptr ? OWEngine::mpEngine->mViewOrigin : ZEGeoPoint2D();
}

// Inert until the script interface is built: what the script zones ask of their machines.
#include "game/core/IZoneScript.h"
#include "game/core/VMCoreCustom.h"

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

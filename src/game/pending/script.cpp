// Inert until the script interface is built: what the script zones, scrolls, targets and waypoints ask
// of their machines.
#include "game/core/IActorScript.h"
#include "game/core/IElementTargetScript.h"
#include "game/core/IScrollScript.h"
#include "game/core/IWaypointScript.h"
#include "game/core/IZoneScript.h"
#include "game/core/OWScriptHandles.h"
#include "game/core/VMCoreCustom.h"
#include "game/level/OWEngine.h"
#include "game/map/OWPointScript.h"
#include "game/map/OWposition.h"
#include "game/script/IEngineScript.h"
#include "game/script/OWScriptOperations.h"

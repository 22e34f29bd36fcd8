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

// Until the camera natives are built, a point to centre on gives the origin that centres it, wherever it
// lies.
ZEGeoPoint2D OWScriptOperations::CheckLocationIsValidForCamera(const ZEGeoPoint2D& mapPoint)
{
    const OWEngine* engine = OWEngine::mpEngine;
    if (!engine)
        return mapPoint;
    return mapPoint - engine->mViewSize * 0.5f * (1.0f / engine->mfZoom);
}

void OWScriptOperations::FreezeAll(bool) {}

void OWScriptOperations::StartDialog(int32_t) {}

bool OWScriptOperations::ScrollCameraTo(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::ScrollCameraSlowlyTo(OWscriptHandle, float)
{
    return false;
}

bool OWScriptOperations::JumpCameraTo(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::SetZoomLevel(float)
{
    return false;
}

bool OWScriptOperations::DisplayMap(bool)
{
    return false;
}

void OWScriptOperations::DisplayConsole() {}

void OWScriptOperations::CustomizeMinimapDisplay(OWscriptHandle, int32_t) {}

void OWScriptOperations::AddShortBriefing(int32_t, bool) {}

void OWScriptOperations::DoneShortBriefing(int32_t) {}

void OWScriptOperations::ChooseVictoryDefeatText(int32_t) {}

void OWScriptOperations::ForceCheckVictory() {}

bool OWScriptOperations::ResetAnim(OWscriptHandle)
{
    return false;
}

void OWScriptOperations::SetActorPosture(OWscriptHandle, int32_t) {}

bool OWScriptOperations::SetActorDirection(OWscriptHandle, int32_t)
{
    return false;
}

OWscriptHandle OWScriptOperations::GetActorLocation(OWscriptHandle)
{
    return 0;
}

bool OWScriptOperations::SetActorLocation(OWscriptHandle, OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::ShowUp(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::StopActor(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::GetOutlineDisplay()
{
    return false;
}

void OWScriptOperations::SetOutlineDisplay(bool) {}

bool OWScriptOperations::Deactivate(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::Activate(OWscriptHandle)
{
    return false;
}

void OWScriptOperations::Freeze(OWscriptHandle, bool) {}

bool OWScriptOperations::IsAnimationActive(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::SetAnimationState(OWscriptHandle, bool)
{
    return false;
}

int32_t OWScriptOperations::GetSizeOfMissionTeam()
{
    return 0;
}

OWscriptHandle OWScriptOperations::GetPCFromMissionTeam(uint32_t)
{
    return 0;
}

void OWScriptOperations::AddPCToMissionTeam(OWscriptHandle) {}

void OWScriptOperations::RemovePCFromMissionTeam(OWscriptHandle) {}

int32_t OWScriptOperations::GetNumberOfObligatoryPCsInMissionTeam()
{
    return 0;
}

OWscriptHandle OWScriptOperations::GetObligatoryPCFromMissionTeam(uint32_t)
{
    return 0;
}

bool OWScriptOperations::IsPCObligatoryInMissionTeam(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::IsMissionTeamValid()
{
    return false;
}

int32_t OWScriptOperations::GetLastPlayedMission()
{
    return 0;
}

int32_t OWScriptOperations::GetNextPlayedMission()
{
    return 0;
}

bool OWScriptOperations::IsMenToBlazonConversionMode()
{
    return false;
}

int32_t OWScriptOperations::GetNumberOfBeamMes()
{
    return 0;
}

void OWScriptOperations::MoveBeamMe(int32_t, OWscriptHandle) {}

void OWScriptOperations::WinBlazon(OWscriptHandle) {}

void OWScriptOperations::LoseBlazon(OWscriptHandle) {}

void OWScriptOperations::SetInvisible(OWscriptHandle, bool) {}

int32_t OWScriptOperations::GetScrollStatus(OWscriptHandle)
{
    return 0;
}

void OWScriptOperations::SetScrollStatus(OWscriptHandle, int32_t) {}

int32_t OWScriptOperations::GetCustomCampaignValue(int32_t)
{
    return 0;
}

void OWScriptOperations::SetCustomCampaignValue(int32_t, int32_t) {}

int32_t OWScriptOperations::GetCustomNPCValue(OWscriptHandle, int32_t)
{
    return 0;
}

void OWScriptOperations::SetCustomNPCValue(OWscriptHandle, int32_t, int32_t) {}

void OWScriptOperations::RegisterAsProductionSector(int32_t, OWscriptHandle, int32_t) {}

void OWScriptOperations::AddProductionPoint(int32_t, OWscriptHandle) {}

OWscriptHandle OWScriptOperations::GetActorForBeamMe(uint32_t)
{
    return 0;
}

void OWScriptOperations::DisplayPopupText(int32_t) {}

OWscriptHandle OWScriptOperations::GetRelic(int32_t)
{
    return 0;
}

bool OWScriptOperations::IsBlazonWon(OWscriptHandle)
{
    return false;
}

void OWScriptOperations::ConfiscateMoney(OWscriptHandle) {}

void OWScriptOperations::AddPCToGang(OWscriptHandle) {}

void OWScriptOperations::AttachScrollToNPC(OWscriptHandle, OWscriptHandle) {}

bool OWScriptOperations::AreAllBlazonsWon()
{
    return false;
}

bool OWScriptOperations::IsBonusItemPickedUp(OWscriptHandle)
{
    return false;
}

int32_t OWScriptOperations::GetRansomMoney()
{
    return 0;
}

void OWScriptOperations::SetRansomMoney(int32_t) {}

int32_t OWScriptOperations::GetDifficultyLevel()
{
    return 0;
}

void OWScriptOperations::DisplayBrackfellReport() {}

void OWScriptOperations::AddFarmerToGang(int32_t, int32_t, int32_t) {}

void OWScriptOperations::TransformHandleTargetToTakeTarget(OWscriptHandle) {}

void OWScriptOperations::PlayTrapJingle() {}

void OWScriptOperations::MakePCCrouched(OWscriptHandle) {}

void OWScriptOperations::SetActorActionState(OWscriptHandle, int32_t) {}

bool OWScriptOperations::SecretAgentsAreBackInBrackfell()
{
    return false;
}

void OWScriptOperations::FadeToBlack(int32_t) {}

void OWScriptOperations::LinkTargetToFX(OWscriptHandle, OWscriptHandle) {}

// Inert until the script operations are built.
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

// Until the script operations are built, each native's operation does nothing and gives 0.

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

void OWScriptOperations::DefineFlatTrajectoryZone(OWscriptHandle, int32_t) {}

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

bool OWScriptOperations::IsInside(OWscriptHandle, OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::IsInsideBuilding(OWscriptHandle, OWscriptHandle)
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

bool OWScriptOperations::Sees(OWscriptHandle, OWscriptHandle)
{
    return false;
}

void OWScriptOperations::EnableViewCone(OWscriptHandle) {}

bool OWScriptOperations::GetOutlineDisplay()
{
    return false;
}

void OWScriptOperations::SetOutlineDisplay(bool) {}

bool OWScriptOperations::PrototypeFilterEvent(OWscriptHandle, OWscriptHandle, int32_t)
{
    return false;
}

bool OWScriptOperations::Deactivate(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::Activate(OWscriptHandle)
{
    return false;
}

int32_t OWScriptOperations::GetOverallEnemyAlert()
{
    return 0;
}

int32_t OWScriptOperations::GetOverallCivilianAlert()
{
    return 0;
}

bool OWScriptOperations::SetAIAlertStatus(OWscriptHandle, int32_t)
{
    return false;
}

int32_t OWScriptOperations::GetAIAlertStatus(OWscriptHandle)
{
    return 0;
}

bool OWScriptOperations::SetAIState(OWscriptHandle, int32_t)
{
    return false;
}

int32_t OWScriptOperations::GetAIState(OWscriptHandle)
{
    return 0;
}

bool OWScriptOperations::SetAIAttitude(OWscriptHandle, int32_t)
{
    return false;
}

int32_t OWScriptOperations::GetAIAttitude(OWscriptHandle)
{
    return 0;
}

bool OWScriptOperations::SetAILevel(OWscriptHandle, int32_t, int32_t)
{
    return false;
}

void OWScriptOperations::StareActor(OWscriptHandle, OWscriptHandle, bool) {}

void OWScriptOperations::StareLocation(OWscriptHandle, OWscriptHandle, bool) {}

void OWScriptOperations::AssignPath(OWscriptHandle, OWscriptHandle) {}

void OWScriptOperations::AssignPost(OWscriptHandle, OWscriptHandle, int32_t) {}

void OWScriptOperations::LockAI(OWscriptHandle, bool) {}

void OWScriptOperations::UnlockAI(OWscriptHandle) {}

void OWScriptOperations::ForceBattleDecision(OWscriptHandle, int32_t) {}

void OWScriptOperations::MakeNoise(OWscriptHandle, int32_t) {}

void OWScriptOperations::Freeze(OWscriptHandle, bool) {}

void OWScriptOperations::SetPathWalkingStyle(OWscriptHandle, int32_t) {}

bool OWScriptOperations::IsAnimationActive(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::SetAnimationState(OWscriptHandle, bool)
{
    return false;
}

bool OWScriptOperations::IsPatchApplied(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::ApplyPatch(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::ResetPatch(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::SuspendAllSoundSources()
{
    return false;
}

bool OWScriptOperations::ResumeAllSoundSources()
{
    return false;
}

bool OWScriptOperations::ActivateSoundSource(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::DeactivateSoundSource(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::DestroySoundSource(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::CleanFromHisBuildingBeforeTeleport(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::CleanFromScriptZoneBeforeTeleport(OWscriptHandle, OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::AddToScriptZoneAfterTeleport(OWscriptHandle, OWscriptHandle)
{
    return false;
}

void OWScriptOperations::SetCorpseExistsInBuilding(OWscriptHandle) {}

void OWScriptOperations::PutActorInBulding(OWscriptHandle, OWscriptHandle) {}

void OWScriptOperations::SetBuildingActive(OWscriptHandle, bool) {}

OWscriptHandle OWScriptOperations::GetAnyActorInsideBuilding(OWscriptHandle)
{
    return 0;
}

int32_t OWScriptOperations::GetDistance(OWscriptHandle, OWscriptHandle)
{
    return 0;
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

void OWScriptOperations::SetCompanyNumber(OWscriptHandle, int32_t) {}

void OWScriptOperations::SetAlwaysAttentive(OWscriptHandle, bool) {}

void OWScriptOperations::WinBlazon(OWscriptHandle) {}

void OWScriptOperations::LoseBlazon(OWscriptHandle) {}

void OWScriptOperations::SetInvisible(OWscriptHandle, bool) {}

bool OWScriptOperations::IsDoorLockedPC(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::IsDoorUnlockable(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::IsDoorLockedNPCCivilian(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::IsDoorLockedNPCVillain(OWscriptHandle)
{
    return false;
}

void OWScriptOperations::SetDoorLockedPC(OWscriptHandle, bool) {}

void OWScriptOperations::SetDoorUnlockable(OWscriptHandle, bool) {}

void OWScriptOperations::SetDoorLockedNPCCivilian(OWscriptHandle, bool) {}

void OWScriptOperations::SetDoorLockedNPCVillain(OWscriptHandle, bool) {}

void OWScriptOperations::SetDoorSpecialAutorisation(OWscriptHandle, OWscriptHandle, bool) {}

void OWScriptOperations::ActivateDoorMouseSector(bool, OWscriptHandle) {}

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

int32_t OWScriptOperations::GetNumberOfActorsInSector(OWscriptHandle)
{
    return 0;
}

OWscriptHandle OWScriptOperations::GetActorInSector(OWscriptHandle, int32_t)
{
    return 0;
}

OWscriptHandle OWScriptOperations::ComputeLocationBetween(OWscriptHandle, OWscriptHandle, float)
{
    return 0;
}

void OWScriptOperations::DeclareAsCombatTrainer(OWscriptHandle) {}

OWscriptHandle OWScriptOperations::GetRelic(int32_t)
{
    return 0;
}

void OWScriptOperations::AddAsSubordinate(OWscriptHandle, OWscriptHandle) {}

void OWScriptOperations::RemoveAllSubordinates(OWscriptHandle) {}

void OWScriptOperations::SwitchToAlertPath(OWscriptHandle) {}

bool OWScriptOperations::IsBlazonWon(OWscriptHandle)
{
    return false;
}

int32_t OWScriptOperations::AddRepulsivePoint(OWscriptHandle, float, float, int32_t)
{
    return 0;
}

void OWScriptOperations::SetViewRadius(int32_t) {}

void OWScriptOperations::DeleteRepulsivePoint(int32_t) {}

void OWScriptOperations::SetNPCEmoticon(OWscriptHandle, int32_t, int32_t) {}

void OWScriptOperations::ConfiscateMoney(OWscriptHandle) {}

bool OWScriptOperations::AreAllPCsInside(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::AreAllEnemiesInsideHS(OWscriptHandle)
{
    return false;
}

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

void OWScriptOperations::SetPatchAnimationActive(OWscriptHandle, bool) {}

bool OWScriptOperations::AreAllPCsAliveInside(OWscriptHandle)
{
    return false;
}

void OWScriptOperations::TransformHandleTargetToTakeTarget(OWscriptHandle) {}

void OWScriptOperations::PlayTrapJingle() {}

void OWScriptOperations::MakePCCrouched(OWscriptHandle) {}

void OWScriptOperations::LockPatch(OWscriptHandle, bool) {}

void OWScriptOperations::SetActorActionState(OWscriptHandle, int32_t) {}

bool OWScriptOperations::SecretAgentsAreBackInBrackfell()
{
    return false;
}

void OWScriptOperations::FadeToBlack(int32_t) {}

void OWScriptOperations::LinkTargetToFX(OWscriptHandle, OWscriptHandle) {}

void OWScriptOperations::ForbidNPCRemark(OWscriptHandle, int32_t, bool) {}

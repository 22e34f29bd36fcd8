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

OWElement* OWScript::pScriptThis = nullptr;

OWScript::OWScript() = default;

OWScript::~OWScript() = default;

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
    OWScriptHandles::Clear();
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

// Until the script operations are built, each native's operation does nothing and gives 0.

OWscriptHandle OWScript::GetDoorScript(int32_t)
{
    return 0;
}

OWscriptHandle OWScript::GetPatchScript(int32_t)
{
    return 0;
}

OWscriptHandle OWScript::GetLocationScript(int32_t)
{
    return 0;
}

OWscriptHandle OWScript::GetSoundSourceScript(int32_t)
{
    return 0;
}

OWscriptHandle OWScript::GetBuildingScript(int32_t)
{
    return 0;
}

OWscriptHandle OWScript::GetWayScript(int32_t)
{
    return 0;
}

int OWScript::GetDoorIndex(OWscriptHandle)
{
    return 0;
}

int OWScript::GetPatchIndex(OWscriptHandle)
{
    return 0;
}

int OWScript::GetLocationIndex(OWscriptHandle)
{
    return 0;
}

int OWScript::GetSoundSourceIndex(OWscriptHandle)
{
    return 0;
}

int OWScript::GetBuildingIndex(OWscriptHandle)
{
    return 0;
}

int OWScript::GetWayIndex(OWscriptHandle)
{
    return 0;
}

OWscriptHandle OWScript::ThisScroll()
{
    return 0;
}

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

void OWScriptOperations::ChooseVictoryDefeatText(int32_t) {}

void OWScriptOperations::ForceCheckVictory() {}

bool OWScriptOperations::Start()
{
    return false;
}

bool OWScriptOperations::Thanx()
{
    return false;
}

int32_t OWScriptOperations::Then()
{
    return 0;
}

bool OWScriptOperations::RecordScrollCameraTo(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::RecordJumpCameraTo(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::RecordSetZoom(float)
{
    return false;
}

bool OWScriptOperations::RecordDisplayMap(bool)
{
    return false;
}

bool OWScriptOperations::RecordActionAvailable(OWscriptHandle, int32_t, bool)
{
    return false;
}

bool OWScriptOperations::RecordCharacterAvailable(OWscriptHandle, bool)
{
    return false;
}

bool OWScriptOperations::RecordLockCameraOn(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::RecordClearCameraLock()
{
    return false;
}

bool OWScriptOperations::RecordPlayDialog(int32_t)
{
    return false;
}

bool OWScriptOperations::RecordMoveCameraTo(OWscriptHandle, int32_t)
{
    return false;
}

void OWScriptOperations::RecordSendMessage(OWscriptHandle, int32_t) {}

void OWScriptOperations::RecordSendMessageWithArguments(OWscriptHandle, int32_t, int32_t, int32_t) {}

bool OWScriptOperations::RecordMove(OWscriptHandle, OWscriptHandle, int32_t)
{
    return false;
}

bool OWScriptOperations::RecordEnterGame(OWscriptHandle, OWscriptHandle, int32_t, int32_t)
{
    return false;
}

bool OWScriptOperations::RecordLeaveGame(OWscriptHandle, OWscriptHandle, int32_t, int32_t)
{
    return false;
}

bool OWScriptOperations::RecordTurnTo(OWscriptHandle, OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::RecordPlayAnim(OWscriptHandle, int32_t)
{
    return false;
}

bool OWScriptOperations::RecordPlayAnimLoop(OWscriptHandle, int32_t)
{
    return false;
}

bool OWScriptOperations::RecordPlayAnimFreeze(OWscriptHandle, int32_t)
{
    return false;
}

bool OWScriptOperations::RecordLockAI(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::RecordUnlockAI(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::RecordLockUser()
{
    return false;
}

bool OWScriptOperations::RecordUnLockUser()
{
    return false;
}

bool OWScriptOperations::RecordTimer(int32_t)
{
    return false;
}

bool OWScriptOperations::RecordSeekActor(OWscriptHandle, OWscriptHandle, int32_t, float)
{
    return false;
}

bool OWScriptOperations::RecordStopSeek(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::RecordAction(OWscriptHandle, int32_t, int32_t)
{
    return false;
}

bool OWScriptOperations::RecordReplaceAnim(OWscriptHandle, int32_t, int32_t)
{
    return false;
}

bool OWScriptOperations::RecordRestoreAnim(OWscriptHandle, int32_t)
{
    return false;
}

bool OWScriptOperations::RecordSpeakPC(OWscriptHandle, int32_t, int32_t)
{
    return false;
}

bool OWScriptOperations::RecordTakeCorpse(OWscriptHandle, OWscriptHandle, int32_t)
{
    return false;
}

bool OWScriptOperations::RecordMoveIntoBuilding(OWscriptHandle, OWscriptHandle, int32_t)
{
    return false;
}

bool OWScriptOperations::RecordLeaveCorpse(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::ResetAnim(OWscriptHandle)
{
    return false;
}

void OWScriptOperations::RecordStartMobileElement(int32_t) {}

void OWScriptOperations::RecordStopMobileElement(int32_t) {}

bool OWScriptOperations::RecordSpeak(OWscriptHandle, int32_t)
{
    return false;
}

bool OWScriptOperations::RecordSeekActorMessage(OWscriptHandle, OWscriptHandle, int32_t, float,
                                                OWscriptHandle, int32_t)
{
    return false;
}

bool OWScriptOperations::RecordSeekActorMessageWithArguments(OWscriptHandle, OWscriptHandle, int32_t, float,
                                                             OWscriptHandle, int32_t, int32_t, int32_t)
{
    return false;
}

void OWScriptOperations::RecordActivateMobileElement(int32_t) {}

void OWScriptOperations::RecordDeactivateMobileElement(int32_t) {}

bool OWScriptOperations::IsActorAnimation(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::IsActorObject(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::IsActorCharacter(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::IsActorPC(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::IsActorNPC(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::IsActorSoldier(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::IsActorCivilian(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::IsActorAnimal(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::IsActorCart(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::IsActorDead(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::IsActorKO(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::IsActorTied(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::IsActorHS(OWscriptHandle)
{
    return false;
}

int32_t OWScriptOperations::GetActorPosture(OWscriptHandle)
{
    return 0;
}

void OWScriptOperations::SetActorPosture(OWscriptHandle, int32_t) {}

int32_t OWScriptOperations::GetActorDirection(OWscriptHandle)
{
    return 0;
}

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

int32_t OWScriptOperations::GetMovementStyle(OWscriptHandle)
{
    return 0;
}

int32_t OWScriptOperations::GetCurrentAction(OWscriptHandle)
{
    return 0;
}

void OWScriptOperations::InflictPain(OWscriptHandle, int32_t, bool) {}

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

void OWScriptOperations::SendMessage(OWscriptHandle, int32_t) {}

void OWScriptOperations::SendMessageWithArguments(OWscriptHandle, int32_t, int32_t, int32_t) {}

bool OWScriptOperations::Select(int32_t)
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

bool OWScriptOperations::SetActionAvailable(OWscriptHandle, int32_t, bool)
{
    return false;
}

bool OWScriptOperations::IsActionAvailable(OWscriptHandle, int32_t)
{
    return false;
}

bool OWScriptOperations::SetPersistentProperty(OWscriptHandle, int32_t, int32_t)
{
    return false;
}

int32_t OWScriptOperations::GetPersistentProperty(OWscriptHandle, int32_t)
{
    return 0;
}

bool OWScriptOperations::IsAnyCivilianDead()
{
    return false;
}

bool OWScriptOperations::IsAnyEnemyDead()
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

int32_t OWScriptOperations::GetSoldierRank(OWscriptHandle)
{
    return 0;
}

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

bool OWScriptOperations::IsInvisible(OWscriptHandle)
{
    return false;
}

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

void OWScriptOperations::RecordDisplayPopupText(int32_t) {}

int32_t OWScriptOperations::GetNumberOfActorsInSector(OWscriptHandle)
{
    return 0;
}

OWscriptHandle OWScriptOperations::GetActorInSector(OWscriptHandle, int32_t)
{
    return 0;
}

bool OWScriptOperations::HasPCAction(OWscriptHandle, int32_t)
{
    return false;
}

bool OWScriptOperations::HasAnyPCAction(int32_t)
{
    return false;
}

OWscriptHandle OWScriptOperations::GetTarlen()
{
    return 0;
}

bool OWScriptOperations::RecordMoveNear(OWscriptHandle, OWscriptHandle, int32_t, int32_t)
{
    return false;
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

int32_t OWScriptOperations::GetNumberOfPCs()
{
    return 0;
}

OWscriptHandle OWScriptOperations::GetPC(int32_t)
{
    return 0;
}

void OWScriptOperations::AddAsSubordinate(OWscriptHandle, OWscriptHandle) {}

void OWScriptOperations::RemoveAllSubordinates(OWscriptHandle) {}

void OWScriptOperations::SwitchToAlertPath(OWscriptHandle) {}

bool OWScriptOperations::IsActorRider(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::IsShowupped(OWscriptHandle)
{
    return false;
}

bool OWScriptOperations::IsBlazonWon(OWscriptHandle)
{
    return false;
}

int32_t OWScriptOperations::AddRepulsivePoint(OWscriptHandle, float, float, int32_t)
{
    return 0;
}

void OWScriptOperations::SetViewRadius(int32_t) {}

void OWScriptOperations::RecordFreezeAll(bool) {}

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

bool OWScriptOperations::IsActorActive(OWscriptHandle)
{
    return false;
}

void OWScriptOperations::AddFarmerToGang(int32_t, int32_t, int32_t) {}

void OWScriptOperations::SetExperiences(OWscriptHandle, int32_t, int32_t) {}

bool OWScriptOperations::RecordShowUp(OWscriptHandle)
{
    return false;
}

void OWScriptOperations::SetPatchAnimationActive(OWscriptHandle, bool) {}

int32_t OWScriptOperations::GetNumberOfPCsAlive()
{
    return 0;
}

bool OWScriptOperations::AreAllPCsAliveInside(OWscriptHandle)
{
    return false;
}

void OWScriptOperations::TransformHandleTargetToTakeTarget(OWscriptHandle) {}

bool OWScriptOperations::IsPCSelected(OWscriptHandle)
{
    return false;
}

int32_t OWScriptOperations::GetNumberOfSelectedPCs()
{
    return 0;
}

OWscriptHandle OWScriptOperations::GetSelectedPC(uint32_t)
{
    return 0;
}

void OWScriptOperations::PlayTrapJingle() {}

void OWScriptOperations::MakePCCrouched(OWscriptHandle) {}

bool OWScriptOperations::HasAnyPCActionWhoIsInThisLevelOrCouldMaybeComeFromBrackfell(int32_t)
{
    return false;
}

void OWScriptOperations::LockPatch(OWscriptHandle, bool) {}

bool OWScriptOperations::HasAnyActivePCAction(int32_t)
{
    return false;
}

int32_t OWScriptOperations::GetPCType(OWscriptHandle)
{
    return 0;
}

void OWScriptOperations::SelectActorPC(OWscriptHandle, bool) {}

bool OWScriptOperations::HasAnyActionSelected(OWscriptHandle)
{
    return false;
}

int32_t OWScriptOperations::GetActorActionState(OWscriptHandle)
{
    return 0;
}

void OWScriptOperations::SetActorActionState(OWscriptHandle, int32_t) {}

bool OWScriptOperations::SecretAgentsAreBackInBrackfell()
{
    return false;
}

void OWScriptOperations::FadeToBlack(int32_t) {}

void OWScriptOperations::LinkTargetToFX(OWscriptHandle, OWscriptHandle) {}

void OWScriptOperations::ForbidNPCRemark(OWscriptHandle, int32_t, bool) {}

// The operations that the natives of the script machine call, one for each native of the same name
// (the natives of the id table and the context are the script interface's own).
// They act on the level through the script interface's tables, so a handle that a script holds is
// checked there before it is used. They are kept apart from the script interface because every scripted
// object derives from that, and their names would meet the objects' own.
#pragma once

#include "game/core/OWScript.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cstdint>
#include <memory>

class OWElementActor;
class OWSequenceElement;
struct OWposition;

// The values of a character that scripts may read and change by number.
enum class OWpersistentProperty : int32_t
{
    Arrows = 0,
    Money = 1,
    LifePoints = 2,
    Concussion = 3,
    Purses = 4,
    Stones = 5,
    Apples = 6,
    Ales = 7,
    Legs = 8,
    Plants = 9,
    Nets = 10,
    WaspNests = 11,
    Name = 12,   // set only
};

// Derived from the script interface only so that every native names its operation in one class.
class OWScriptOperations : public OWScript
{
public:
    OWScriptOperations() = delete;

    // Context.
    static OWscriptHandle God();
    static OWscriptHandle NoWhere();

    // Utilities.
    static int32_t Rand(int32_t n);
    static int32_t BitwiseAnd(int32_t a, int32_t b);
    static int32_t BitwiseOr(int32_t a, int32_t b);
    static int32_t BitwiseXor(int32_t a, int32_t b);
    static void PrintConsole(int32_t value);

    // The level's script globals.
    static int32_t GetGlobal(int32_t index);
    static void SetGlobal(int32_t index, int32_t value);
    static void InitGlobal(int32_t index, int32_t value);

    // Values of a character that live on in the level's saved state.
    static int32_t GetPersistentProperty(OWscriptHandle element, int32_t property);
    static bool SetPersistentProperty(OWscriptHandle element, int32_t property, int32_t value);

    // Recording a sequence: Start opens it, Then starts the next step, Thanx hands it to its owners.
    static bool Start();
    static int32_t Then();
    static bool Thanx();
    // The recorded sequence takes the element; with none open it is dropped and the caller, named in
    // the report, is told.
    static bool AddToSequence(std::unique_ptr<OWSequenceElement> element, const char* operation);

    // What the level does when a step is reached.
    static bool RecordTimer(int32_t ticks);
    static void RecordDisplayPopupText(int32_t textId);
    static bool RecordPlayDialog(int32_t dialogueId);
    static void RecordSendMessage(OWscriptHandle element, int32_t event);
    static void RecordSendMessageWithArguments(OWscriptHandle element, int32_t event, int32_t a, int32_t b);
    static bool RecordLockUser();
    static bool RecordUnLockUser();
    static bool RecordClearCameraLock();
    static bool RecordLockCameraOn(OWscriptHandle actor);
    static void RecordFreezeAll(bool on);
    static bool RecordDisplayMap(bool on);
    static bool RecordSetZoom(float a0);
    static bool RecordMoveCameraTo(OWscriptHandle point, int32_t mode);
    static bool RecordScrollCameraTo(OWscriptHandle point);
    static bool RecordJumpCameraTo(OWscriptHandle point);
    static bool RecordCharacterAvailable(OWscriptHandle pc, bool on);
    static bool RecordActionAvailable(OWscriptHandle pc, int32_t slot, bool on);
    static void RecordStartMobileElement(int32_t cart);
    static void RecordStopMobileElement(int32_t cart);
    static void RecordActivateMobileElement(int32_t cart);
    static void RecordDeactivateMobileElement(int32_t cart);

    // What an actor does when a step is reached.
    static bool RecordLockAI(OWscriptHandle actor);
    static bool RecordUnlockAI(OWscriptHandle actor);
    static bool RecordShowUp(OWscriptHandle actor);
    static bool RecordLeaveCorpse(OWscriptHandle pc);
    static bool RecordTurnTo(OWscriptHandle actor, OWscriptHandle point);
    static bool RecordPlayAnim(OWscriptHandle actorOrTarget, int32_t animation);
    static bool RecordPlayAnimLoop(OWscriptHandle actor, int32_t animation);
    static bool RecordPlayAnimFreeze(OWscriptHandle actorOrTarget, int32_t animation);
    static bool RecordReplaceAnim(OWscriptHandle actor, int32_t animation, int32_t replacement);
    static bool RecordRestoreAnim(OWscriptHandle actor, int32_t animation);
    static bool RecordSpeak(OWscriptHandle human, int32_t remark);
    static bool RecordSpeakPC(OWscriptHandle pc, int32_t speech, int32_t b);
    static bool RecordAction(OWscriptHandle actor, int32_t action, int32_t argument);

    // Movements. A second movement of one actor in a recording starts where his first one ends.
    static bool RecordMove(OWscriptHandle actor, OWscriptHandle point, int32_t style);
    static bool RecordMoveNear(OWscriptHandle actor, OWscriptHandle point, int32_t style, int32_t distance);
    static bool RecordMoveIntoBuilding(OWscriptHandle actor, OWscriptHandle point, int32_t style);
    static bool RecordTakeCorpse(OWscriptHandle pc, OWscriptHandle corpse, int32_t style);
    static bool RecordEnterGame(OWscriptHandle actor, OWscriptHandle point, int32_t direction, int32_t style);
    static bool RecordLeaveGame(OWscriptHandle actor, OWscriptHandle point, int32_t direction, int32_t style);
    static bool RecordSeekActor(OWscriptHandle seeker, OWscriptHandle target, int32_t style, float distance);
    static bool RecordSeekActorMessage(OWscriptHandle seeker, OWscriptHandle target, int32_t style,
                                       float distance, OWscriptHandle receiver, int32_t event);
    static bool RecordSeekActorMessageWithArguments(OWscriptHandle seeker, OWscriptHandle target,
                                                    int32_t style, float distance, OWscriptHandle receiver,
                                                    int32_t event, int32_t a, int32_t b);
    static bool RecordStopSeek(OWscriptHandle actor);

    // At once, without a recording: a message, and harm done to an actor.
    static void SendMessage(OWscriptHandle element, int32_t event);
    static void SendMessageWithArguments(OWscriptHandle element, int32_t event, int32_t a, int32_t b);
    static void InflictPain(OWscriptHandle actor, int32_t amount, bool sure);

    // What kind of element a handle is.
    static bool IsActorAnimation(OWscriptHandle element);
    static bool IsActorObject(OWscriptHandle element);
    static bool IsActorCharacter(OWscriptHandle element);
    static bool IsActorPC(OWscriptHandle element);
    static bool IsActorNPC(OWscriptHandle element);
    static bool IsActorSoldier(OWscriptHandle element);
    static bool IsActorCivilian(OWscriptHandle element);
    static bool IsActorAnimal(OWscriptHandle element);
    static bool IsActorCart(OWscriptHandle element);

    // How an actor is.
    static bool IsActorDead(OWscriptHandle human);
    static bool IsActorKO(OWscriptHandle human);
    static bool IsActorTied(OWscriptHandle human);
    static bool IsActorHS(OWscriptHandle human);
    static bool IsActorRider(OWscriptHandle human);
    static int32_t GetSoldierRank(OWscriptHandle soldier);
    static bool IsInvisible(OWscriptHandle human);
    static bool IsActorActive(OWscriptHandle element);
    static bool IsShowupped(OWscriptHandle element);
    static int32_t GetActorDirection(OWscriptHandle element);
    static int32_t GetActorPosture(OWscriptHandle human);
    static int32_t GetActorActionState(OWscriptHandle human);
    static int32_t GetMovementStyle(OWscriptHandle human);
    static int32_t GetCurrentAction(OWscriptHandle element);
    static bool IsAnyCivilianDead();
    static bool IsAnyEnemyDead();

    // The player characters, their actions and the selection.
    static int32_t GetNumberOfPCs();
    static OWscriptHandle GetPC(int32_t index);
    static int32_t GetNumberOfPCsAlive();
    static OWscriptHandle GetTarlen();
    static int32_t GetPCType(OWscriptHandle pc);
    static bool HasPCAction(OWscriptHandle pc, int32_t action);
    static bool HasAnyPCAction(int32_t action);
    static bool HasAnyActivePCAction(int32_t action);
    static bool HasAnyPCActionWhoIsInThisLevelOrCouldMaybeComeFromBrackfell(int32_t action);
    static bool IsActionAvailable(OWscriptHandle pc, int32_t slot);
    static bool SetActionAvailable(OWscriptHandle pc, int32_t slot, bool on);
    static void SetExperiences(OWscriptHandle pc, int32_t fighting, int32_t shooting);
    static bool Select(int32_t code);
    static void SelectActorPC(OWscriptHandle pc, bool on);
    static bool IsPCSelected(OWscriptHandle pc);
    static int32_t GetNumberOfSelectedPCs();
    static OWscriptHandle GetSelectedPC(uint32_t index);
    static bool HasAnyActionSelected(OWscriptHandle pc);

    // The brains: states, alert and attitude.
    static int32_t GetAIState(OWscriptHandle npc);
    static bool SetAIState(OWscriptHandle npc, int32_t code);
    static int32_t GetAIAlertStatus(OWscriptHandle npc);
    static bool SetAIAlertStatus(OWscriptHandle npc, int32_t code);
    static int32_t GetAIAttitude(OWscriptHandle npc);
    static bool SetAIAttitude(OWscriptHandle npc, int32_t code);
    static bool SetAILevel(OWscriptHandle npc, int32_t a, int32_t b);
    static int32_t GetOverallEnemyAlert();
    static int32_t GetOverallCivilianAlert();

    // The brains: locks, posts, paths and patrols.
    static void LockAI(OWscriptHandle actor, bool queue);
    static void UnlockAI(OWscriptHandle actor);
    static void AssignPost(OWscriptHandle npc, OWscriptHandle point, int32_t direction);
    static void AssignPath(OWscriptHandle npc, OWscriptHandle way);
    static void SwitchToAlertPath(OWscriptHandle soldier);
    static void RemoveAllSubordinates(OWscriptHandle chief);
    static void AddAsSubordinate(OWscriptHandle chief, OWscriptHandle subordinate);
    static void SetPathWalkingStyle(OWscriptHandle npc, int32_t style);

    // The brains: a soldier's character and battle.
    static void SetAlwaysAttentive(OWscriptHandle soldier, bool on);
    static void ForceBattleDecision(OWscriptHandle soldier, int32_t code);
    static void DeclareAsCombatTrainer(OWscriptHandle soldier);
    static void SetCompanyNumber(OWscriptHandle soldier, int32_t number);

    // The brains: what they see, hear, show and say.
    static bool Sees(OWscriptHandle npc, OWscriptHandle human);
    static void StareLocation(OWscriptHandle npc, OWscriptHandle point, bool flag);
    static void StareActor(OWscriptHandle npc, OWscriptHandle target, bool flag);
    static void MakeNoise(OWscriptHandle point, int32_t code);
    static void SetNPCEmoticon(OWscriptHandle npc, int32_t code, int32_t frames);
    static void ForbidNPCRemark(OWscriptHandle npc, int32_t remark, bool forbid);
    static void SetViewRadius(int32_t radius);
    static void EnableViewCone(OWscriptHandle npc);
    static bool PrototypeFilterEvent(OWscriptHandle actor, OWscriptHandle element, int32_t event);

    // The camera and the screen.
    static ZEGeoPoint2D CheckLocationIsValidForCamera(const ZEGeoPoint2D& mapPoint);
    static bool JumpCameraTo(OWscriptHandle point);
    static bool ScrollCameraTo(OWscriptHandle point);
    static bool ScrollCameraSlowlyTo(OWscriptHandle point, float speed);
    static bool SetZoomLevel(float a0);
    static void FadeToBlack(int32_t steps);
    static bool DisplayMap(bool on);

    // The interface: dialogues, texts, briefings and outlines.
    static void StartDialog(int32_t dialogueId);
    static void DisplayPopupText(int32_t textId);
    static void DisplayBrackfellReport();
    static void AddShortBriefing(int32_t briefingId, bool flag);
    static void DoneShortBriefing(int32_t briefingId);
    static void SetOutlineDisplay(bool on);
    static bool GetOutlineDisplay();
    static void DisplayConsole();
    static void PlayTrapJingle();

    // The course of the mission.
    static void FreezeAll(bool on);
    static void ChooseVictoryDefeatText(int32_t n);
    static void ForceCheckVictory();

    // The campaign: the mission team and the missions.
    static int32_t GetSizeOfMissionTeam();
    static OWscriptHandle GetPCFromMissionTeam(uint32_t index);
    static void AddPCToMissionTeam(OWscriptHandle pc);
    static void RemovePCFromMissionTeam(OWscriptHandle pc);
    static bool IsMissionTeamValid();
    static int32_t GetNumberOfObligatoryPCsInMissionTeam();
    static OWscriptHandle GetObligatoryPCFromMissionTeam(uint32_t index);
    static bool IsPCObligatoryInMissionTeam(OWscriptHandle pc);
    static int32_t GetLastPlayedMission();
    static int32_t GetNextPlayedMission();
    static bool IsMenToBlazonConversionMode();
    static bool SecretAgentsAreBackInBrackfell();
    static int32_t GetDifficultyLevel();

    // The campaign: the hideout's arrivals, the gang, money and production.
    static int32_t GetNumberOfBeamMes();
    static OWscriptHandle GetActorForBeamMe(uint32_t key);
    static void MoveBeamMe(int32_t key, OWscriptHandle point);
    static void AddPCToGang(OWscriptHandle pc);
    static void AddFarmerToGang(int32_t kind, int32_t capacity0, int32_t capacity1);
    static int32_t GetRansomMoney();
    static void SetRansomMoney(int32_t amount);
    static int32_t GetCustomCampaignValue(int32_t index);
    static void SetCustomCampaignValue(int32_t index, int32_t value);
    static void ConfiscateMoney(OWscriptHandle human);
    static void AddProductionPoint(int32_t sector, OWscriptHandle point);
    static void RegisterAsProductionSector(int32_t sector, OWscriptHandle zone, int32_t value);

    // The campaign: blazons.
    static bool IsBlazonWon(OWscriptHandle blazon);
    static void WinBlazon(OWscriptHandle blazon);
    static void LoseBlazon(OWscriptHandle blazon);
    static bool AreAllBlazonsWon();

    // Doors.
    static bool IsDoorLockedPC(OWscriptHandle door);
    static bool IsDoorLockedNPCVillain(OWscriptHandle door);
    static bool IsDoorLockedNPCCivilian(OWscriptHandle door);
    static bool IsDoorUnlockable(OWscriptHandle door);
    static void SetDoorLockedPC(OWscriptHandle door, bool on);
    static void SetDoorLockedNPCVillain(OWscriptHandle door, bool on);
    static void SetDoorLockedNPCCivilian(OWscriptHandle door, bool on);
    static void SetDoorUnlockable(OWscriptHandle door, bool on);
    static void SetDoorSpecialAutorisation(OWscriptHandle door, OWscriptHandle actor, bool on);
    static void ActivateDoorMouseSector(bool on, OWscriptHandle door);

    // Patches.
    static bool IsPatchApplied(OWscriptHandle patch);
    static bool ApplyPatch(OWscriptHandle patch);
    static bool ResetPatch(OWscriptHandle patch);
    static void LockPatch(OWscriptHandle patch, bool on);
    static void SetPatchAnimationActive(OWscriptHandle patch, bool on);

    // Buildings.
    static bool IsInsideBuilding(OWscriptHandle actor, OWscriptHandle building);
    static void SetBuildingActive(OWscriptHandle building, bool on);
    static void SetCorpseExistsInBuilding(OWscriptHandle building);
    static void PutActorInBulding(OWscriptHandle character, OWscriptHandle building);
    static bool CleanFromHisBuildingBeforeTeleport(OWscriptHandle character);

    // Script zones.
    static bool IsInside(OWscriptHandle element, OWscriptHandle zone);
    static bool AreAllPCsInside(OWscriptHandle zone);
    static bool AreAllPCsAliveInside(OWscriptHandle zone);
    static bool AreAllEnemiesInsideHS(OWscriptHandle zone);
    static int32_t GetNumberOfActorsInSector(OWscriptHandle zone);
    static OWscriptHandle GetActorInSector(OWscriptHandle zone, int32_t index);
    static OWscriptHandle GetAnyActorInsideBuilding(OWscriptHandle zone);
    static bool CleanFromScriptZoneBeforeTeleport(OWscriptHandle actor, OWscriptHandle zone);
    static bool AddToScriptZoneAfterTeleport(OWscriptHandle actor, OWscriptHandle zone);
    static void DefineFlatTrajectoryZone(OWscriptHandle zone, int32_t height);

    // Locations. The points made here go to the location storage, which keeps them until the level ends.
    static int32_t GetDistance(OWscriptHandle a, OWscriptHandle b);
    static OWscriptHandle ComputeLocationBetween(OWscriptHandle a, OWscriptHandle b, float t);
    static int32_t AddRepulsivePoint(OWscriptHandle point, float core, float width, int32_t movers);
    static void DeleteRepulsivePoint(int32_t id);

    // Sound sources.
    static bool ActivateSoundSource(OWscriptHandle source);
    static bool DeactivateSoundSource(OWscriptHandle source);
    static bool DestroySoundSource(OWscriptHandle source);
    static bool SuspendAllSoundSources();
    static bool ResumeAllSoundSources();

    // Actors: posture, state, direction and place.
    static void SetActorPosture(OWscriptHandle human, int32_t code);
    static void SetActorActionState(OWscriptHandle human, int32_t state);
    static bool SetActorDirection(OWscriptHandle element, int32_t direction);
    static OWscriptHandle GetActorLocation(OWscriptHandle element);
    static bool SetActorLocation(OWscriptHandle element, OWscriptHandle location);
    static bool StopActor(OWscriptHandle character);
    static void MakePCCrouched(OWscriptHandle pc);
    static void Freeze(OWscriptHandle human, bool on);

    // Actors: presence in the game and on the minimap.
    static bool Activate(OWscriptHandle element);
    static bool Deactivate(OWscriptHandle element);
    static void SetInvisible(OWscriptHandle human, bool on);
    static bool ShowUp(OWscriptHandle element);
    static void SetCustomNPCValue(OWscriptHandle npc, int32_t index, int32_t value);
    static int32_t GetCustomNPCValue(OWscriptHandle npc, int32_t index);
    static void CustomizeMinimapDisplay(OWscriptHandle element, int32_t code);

    // Map animations and targets.
    static bool IsAnimationActive(OWscriptHandle animation);
    static bool SetAnimationState(OWscriptHandle animation, bool on);
    static bool ResetAnim(OWscriptHandle animation);
    static void TransformHandleTargetToTakeTarget(OWscriptHandle target);
    static void LinkTargetToFX(OWscriptHandle target, OWscriptHandle animation);

    // Scrolls, bonuses and relics.
    static int32_t GetScrollStatus(OWscriptHandle scroll);
    static void SetScrollStatus(OWscriptHandle scroll, int32_t status);
    static void AttachScrollToNPC(OWscriptHandle npc, OWscriptHandle scroll);
    static bool IsBonusItemPickedUp(OWscriptHandle bonus);
    static OWscriptHandle GetRelic(int32_t relic);

private:
    // Where a recorded movement of the actor starts: the end of his last one in this recording, or
    // where he stands.
    static OWposition UpdateMotionStartPosition(OWElementActor* actor, const OWposition& target);
};

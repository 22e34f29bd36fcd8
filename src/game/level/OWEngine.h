// The level engine: the one object that holds a running level. It owns every element and the level's
// machinery (grid, sequences, pathfinder, view field, marks and titbits), loads the level, runs the
// world tick, draws the view, answers the messages of the player and keeps the selection. Everything
// it owns ends with it; a second mission in the same process starts from a new engine.
#pragma once

#include "game/core/OWActorState.h"
#include "game/core/OWAnimation.h"
#include "game/core/OWCombatVocabulary.h"
#include "game/core/OWElementVocabulary.h"
#include "game/core/OWGameVocabulary.h"
#include "game/core/OWMapVocabulary.h"
#include "game/core/OWPointerVocabulary.h"
#include "game/core/OWReceiverInterface.h"
#include "game/core/VMCoreCustom.h"
#include "game/level/OWViewVocabulary.h"
#include "game/script/IEngineScript.h"
#include "game/sight/OWviewParameters.h"
#include "game/sprites/OWSpriteVariant.h"
#include "resdescr/CResDescrManager.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/containers/ZEList.h"
#include "zelibng/containers/ZEListAutoDelete.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoPoint3D.h"
#include "zelibng/geometry/ZEGeoPolyLine2DList.h"
#include "zelibng/geometry/ZEGeoVector2D.h"
#include "zelibng/geometry/ZEGeoVector3D.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct OWCharacterProfile;
class OWChange;
class OWDoor;
class OWElement;
class OWElementActor;
class OWElementActorAnimal;
class OWElementActorHuman;
class OWElementActorNPC;
class OWElementActorPC;
class OWElementActorSoldier;
class OWElementFX;
class OWElementMobile;
class OWElementProjectile;
class OWFastFindGrid;
class OWGroundMark;
class OWHikingGuide;
class OWLineJump;
class OWMessageMouse;
class OWMessagePC;
class OWMessageSimple;
class OWMessenger;
class OWMission;
struct OWMissionProfile;
class OWMissionStat;
struct OWPCDescription;
class OWPatch;
class OWPathFinder;
class OWPointScript;
class OWSector;
class OWSectorJump;
class OWSelectionMark;
class OWSequenceElement;
class OWSequenceElementGeneric;
class OWSequenceManager;
class OWShadowPolygon;
class OWShortBriefings;
class OWSound;
class OWSword;
class OWTitbits;
class OWWaypoint;
class ZEDrawManager;
class ZEFile;
class ZEPicture;
class ZEPictureSixteen;
class ZEResourceManager;
class OWFrameHolder;
struct OWbeamMe;
struct OWanimalAlertInfo;
struct OWdisplayPolyLine;
struct OWnoise;
struct OWpathRequest;
struct OWthunder;

class OWEngine : public VMCoreCustom, public IEngineScript, public OWReceiverInterface
{
public:
    // The one engine; null outside a level.
    static OWEngine* mpEngine;

    OWEngine(ZEDrawManager* drawManager, OWSound* sound);
    ~OWEngine() override;
    OWEngine(const OWEngine&) = delete;
    OWEngine& operator=(const OWEngine&) = delete;

    // Loading and start.
    bool InitializeFromMission(OWMission* mission);
    void Initialize();
    bool LoadStaticElementFromResource();
    void InitializeElementSoundSources();
    void PreloadAnimation();
    static void CreateMasters();
    void InitializeBackgroundFromMapFile(const std::string& name);
    void PopulateBeamMes(std::vector<OWbeamMe>& slots);
    bool ChangeDetailLevel();
    bool LoadRestartSavegame();

    // The readers of the level files' chunks: each reads one whole chunk, header included.
    void InitializeHeaderFromMissionStream(ZEFile& file, OWMission* mission, uint32_t& levelId,
                                           std::string& background);
    void InitializeMiscFromProtoStream(ZEFile& file, uint32_t levelId);
    void InitializePatchFromProtoStream(ZEFile& file, bool proto);
    void InitializeAnimationFromProtoStream(ZEFile& file);
    void InitializeMotionFromProtoStream(ZEFile& file);
    void InitializeActorsFromMissionStream(ZEFile& file, std::vector<OWbeamMe>& slots);
    void InitializeCiviliansFromMissionStream(ZEFile& file);
    void InitializeSoldiersFromMissionStream(ZEFile& file);
    void InitializeBeamMeFromMissionStream(ZEFile& file, std::vector<OWbeamMe>& slots);
    void InitializeTargetFromMissionStream(ZEFile& file);
    void InitializePCToRescueFromMissionStream(ZEFile& file);
    void InitializeScrollsFromMissionStream(ZEFile& file);
    void InitializeBonusFromMissionStream(ZEFile& file);
    void InitializeMobileElementsFromProtoStream(ZEFile& file);
    void InitializeBuildingTenantsFromMissionStream(ZEFile& file);

    // The elements. The engine owns them all from AddElement until it is destroyed: none is deleted
    // during play, RemoveElement only takes one out of the lists and deactivates it.
    void AddElement(OWElement* element, bool addToScript, bool addToElementList);
    bool RemoveElement(OWElement* element, bool removeFromScript, bool onlyDeactivate);
    void RemovePC(OWPCDescription* description);
    bool SortForEngine();
    bool SortForMinimap();
    OWElementActorPC* GetPC(const OWCharacterProfile* profile) const;
    OWElementActorPC* GetPC(OWPCDescription* description) const;
    void RandomizePosition(OWElement* element);
    void CreateReinforcement(OWElementActorPC* pc);
    void NukeAllNPCs();

    // The world tick and the end of the mission: None goes on, MissionLost was lost in this tick,
    // MissionEnded ended after a win and MissionEndedAlternate without one.
    OWGameOperationType PerformHourglass();
    void PerformExecuteCommand(OWSequenceElement* element);
    void Win(bool announce);
    void QuitMission();

    // Around the tick: guarded PCs, carts running people over, corpses lying on one another, and the
    // engine's debug services.
    bool IsPCGarded() const;
    void CheckForCollision();
    void UpdateIntersectingCorpses(OWElementActorHuman* human, bool lying);
    static void CalculateRandomPoint(const ZEGeoBoundingBox2D& box, ZEGeoPoint2D& point);
    bool OhLordChangeYourMind();
    void ThouShaltFeelTheHolyFuryOfThyLord(OWElementActor* actor);
    void AddAnimalAlertInfo(OWElementActorAnimal* animal, OWElementActorNPC* npc, uint16_t value);
    void ApplyAnimalAlert(const ZEGeoPoint3D& point, uint16_t radius);
    void ProjectileRain(OWobjectType type);
    void MarkPCInMissionTeam();
    // A sequence element that is destroyed is forgotten by the timers and the camera.
    void ForgetSequenceElement(const OWSequenceElement* element);
    // The pieces of the tick.
    OWGameOperationType LoseMission(const OWElement* shown);
    OWGameOperationType CheckDefeat();
    void ShowRequestedTexts();
    void UnselectPCsOutOfAction();
    void CountDownTimedSequenceElements();
    static uint16_t PeasantsGained(const OWMissionProfile* profile, int32_t alive, int32_t dead,
                                   OWdifficulty difficulty);

    // Path requests.
    void TurnPathFinderOn();
    void TurnPathFinderOff();
    void ProcessPathRequests(const ZEGeoBoundingBox2D& visibleBox);
    void RemoveFailedPathRequest(OWElementActor* actor);
    void PerformPathFinderStateChange(uint16_t layer, uint16_t sectorIndex, uint32_t state, bool crush);
    int GetNumberOfPathFinderIndices() const;

    // Messages and the mouse.
    void ReceiveMessage(const OWMessage& message) override;
    void ReceiveSimpleMessage(const OWMessageSimple& message);
    void ReceiveMouseMessage(const OWMessageMouse& message);
    void ReceivePCMessage(const OWMessagePC& message);
    void IgnoreMouseEvent(bool leftClick, bool leftDrag, bool doubleClickAsClick);
    void AcceptMouseEvent(bool leftClick, bool leftDrag);
    ZEGeoPoint2D GetMousePositionMap() const;
    void UpdateMouse();
    void UpdateMouseLocation(const ZEGeoPoint2D& point);
    void PerformOrientation();
    void PerformMouseLeftClick();
    void PerformMouseLeftDoubleClick();
    void PerformMouseRightClick();
    void PerformMouseLeftDrag();
    void PerformMouseRightDrag();
    void Process_MSG_UI_HAS_FOCUS(const OWMessage* message);
    void Process_MSG_DO_TETRIS_ON_MACRO(const OWMessage* message);

    // The pieces of the button handlers.
    void DispatchLeftClick(const ZEGeoPoint2D& point, bool recording);
    void DispatchRightClick(const ZEGeoPoint2D& point);
    void DragSelectionBox(const ZEGeoPoint2D& point);
    void ReleaseShield(OWElementActorPC* pc);
    void ClearBoxFlags();
    void ForwardActionOff();
    void StopRecordingOnDoubleClick();
    OWElementActorPC* GetFirstSelectedPC() const;

    // The other focus tests: the NPC, or any element, under a map point; the first found, front-most
    // first.
    bool IsNPCFocusable(const ZEGeoPoint2D& point, OWfocus focus, OWElementActorNPC** npc = nullptr) const;
    bool IsElementFocusable(const ZEGeoPoint2D& point, OWElement** element = nullptr) const;

    // The pointer: what a click would do, the PC popup, and the stature of the selection.
    OWcursor ChooseMousePointerForNoAction(bool& animated, const ZEGeoPoint2D& point);
    OWcursor ChooseMousePointerForDoor(bool& animated, const ZEGeoPoint2D& point, OWDoor* door);
    void UpdatePCPopupInformation(const ZEGeoPoint2D& point);
    // 0 no stature, 1 upright, 2 low, 3 both.
    uint16_t RetrieveStature(OWElementActorPC* pc) const;
    void SwitchStandUp(bool crouch, bool recording);
    // The pieces of the pointer choice.
    bool IsFirstPCHindered() const;
    OWcursor ChoosePointerForAction(bool& animated, const ZEGeoPoint2D& point, uint16_t& shadowLevel,
                                    uint16_t& shadowColour);
    OWcursor ChooseThrowAtPointPointer(const ZEGeoPoint2D& point, OWobjectType type, bool testSector,
                                       OWcursor valid, OWcursor invalid);
    OWcursor ChooseThrowAtElementPointer(const ZEGeoPoint2D& point, OWfocus focus, OWobjectType type,
                                         OWcursor valid, OWcursor invalid, bool target);
    OWcursor ChooseBowPointer(const ZEGeoPoint2D& point, uint16_t& shadowLevel, uint16_t& shadowColour);
    bool ChooseElementPointer(const ZEGeoPoint2D& point, bool sword, OWcursor& cursor);
    static OWcursor CursorOf(const OWChange* change);
    void AddJumpMark(const OWLineJump& line);
    void OrientBows(const ZEGeoPoint2D& point);

    // The selection, in selection order; the hero always first.
    bool SelectPC(OWElementActorPC* pc, bool add, bool speak);
    bool UnselectPC(OWElementActorPC* pc);
    void PerformMultiSelection();
    void PerformMultiUnSelection();
    // With null: whether anybody is selected.
    bool IsSelected(OWElementActorPC* pc) const;
    bool IsSelectable(OWElementActorPC* pc) const;
    OWElementActorPC* GetSelectedPC(uint16_t index) const;
    void MarkPCWithAction(OWaction action);
    bool HasQuickAction(OWElementActorPC* pc, uint16_t slot) const;

    // Orders of the player.
    bool PerformGroupMove(const ZEGeoPoint2D& point, bool recording, OWanimation animation, bool showMark);
    bool PerformPadMove(const ZEGeoPoint2D& point, OWanimation animation, uint16_t layer, OWSector* sector,
                        OWPatch* patch);
    bool PerformMove(OWElementActor* actor, OWanimation animation, const ZEGeoPoint2D& start,
                     OWSector* startSector, uint16_t startLayer, const ZEGeoPoint2D& destination,
                     OWSector* destinationSector, uint16_t destinationLayer, bool recording);
    bool PerformSwordfight(const ZEGeoPoint2D& point, uint32_t clickKind);
    void PerformParry();
    bool IsSelectedPCSwordfighting() const;
    void FindEnemyOnMouseWay(ZEList<OWElementActorNPC*>& enemies, const ZEGeoPolyLine2DList& mouseWay) const;
    static OWcommand ConvertMousePatternToCommand(OWmouseWayPattern pattern);
    static OWswordStrike ConvertMousePatternToStrike(OWmouseWayPattern pattern);
    void PerformPortraitAction(OWElementActorPC* pc, OWaction action);
    bool IsClimbingOrInBuilding(OWElementActorPC* pc) const;
    OWLineJump* IsJumpable(OWSectorJump* zone, const ZEGeoPoint2D& point) const;

    // Clicks without a chosen action: select, use what is under the pointer, or send the selection.
    void LeftClickNoAction(const ZEGeoPoint2D& point, bool recording);
    void LeftDoubleClickNoAction(const ZEGeoPoint2D& point, bool recording);
    void RightClickNoAction(const ZEGeoPoint2D& point, bool unused);
    // The pairs of selection positions that the group's connectedness test has linked.
    static bool IsNotAnUsedJunction(uint16_t first, uint16_t second, const ZEList<uint32_t>& junctions);
    static void AddJunction(uint16_t first, uint16_t second, ZEList<uint32_t>& junctions);

    // The action chosen for the selection, and the commands a click makes of it. Each command acts for
    // the first selected PC; while a quick action is recorded it is stored instead of carried out.
    void SelectAction(OWElementActorPC* pc, OWaction action);
    void UnSelectAction(OWElementActorPC* pc);
    void ResetAction();
    void ManageInputActionAle(const ZEGeoPoint2D& point, bool recording, bool doubleClick);
    void ManageInputActionApple(const ZEGeoPoint2D& point, bool recording, bool doubleClick);
    void ManageInputActionBeggar(const ZEGeoPoint2D& point, bool recording, bool doubleClick);
    void ManageInputActionBow(const ZEGeoPoint2D& point, bool recording);
    void ManageInputActionEat(const ZEGeoPoint2D& point, bool recording);
    void ManageInputActionHeal(const ZEGeoPoint2D& point, bool recording, bool doubleClick,
                               OWElementActorPC* pc);
    void ManageInputActionHelpClimb(const ZEGeoPoint2D& point, bool recording, bool doubleClick);
    void ManageInputActionHit(const ZEGeoPoint2D& point, bool recording, bool doubleClick);
    void ManageInputActionLever(const ZEGeoPoint2D& point, bool recording, bool doubleClick);
    void ManageInputActionListen(const ZEGeoPoint2D& point, bool recording);
    void ManageInputActionNet(const ZEGeoPoint2D& point, bool recording);
    void ManageInputActionPurse(const ZEGeoPoint2D& point, bool recording);
    void ManageInputActionShield(const ZEGeoPoint2D& point, bool recording, bool doubleClick,
                                 OWElementActorPC* pc);
    void ManageInputActionStone(const ZEGeoPoint2D& point, bool recording, bool doubleClick);
    void ManageInputActionStrangle(const ZEGeoPoint2D& point, bool recording, bool doubleClick);
    void ManageInputActionWasp(const ZEGeoPoint2D& point, bool recording);
    void ManageInputActionWhistle(const ZEGeoPoint2D& point, bool recording);
    void ManageInputPreActionBow(bool recording);
    bool ManageInputProcessTeleport(const ZEGeoPoint2D& point);
    bool IsLockpickSelected() const;
    OWanimation RetrieveAction(OWElementActorPC* pc) const;
    bool CanReload() const;

    // The throw and jump previews, and the climbing questions of the pointer. Without a PC the
    // questions are asked of the selection.
    bool IsValidTrajectory(const ZEGeoPoint2D& point, const ZEGeoPoint3D& target, OWElement* element);
    bool CanClimbWalls(OWElementActorPC* pc) const;
    bool IsClimbing(OWElementActorPC* pc) const;
    bool IsClimbing() const;
    bool IsClimbingOrInBuilding() const;

    // The pointer's focus tests: the element under the point that takes the focus, for the first
    // selected PC.
    bool IsFocusableGeneric(const ZEGeoPoint2D& point, OWfocus focus, OWElement** element = nullptr) const;
    bool IsPCFocusable(const ZEGeoPoint2D& point, OWfocus focus, OWElementActorPC** pc = nullptr) const;
    OWElement* IsFocusableClickAndDrag(OWfocus focus, const ZEGeoPoint2D& point, bool reuse, bool ignoreDrag);

    // The camera and the view. A camera change is only recorded here; the next Draw carries it out, with
    // as little work as the view operation that the change raised.
    void CenterOn(const ZEGeoPoint2D& point);
    void CenterOn(const OWElement* element);
    void SetPointView(const ZEGeoPoint2D& point);
    // The origin that SetPointView would make of the point.
    ZEGeoPoint2D GetPointView(const ZEGeoPoint2D& point) const;
    bool ClipPoint(ZEGeoPoint2D& origin) const;
    bool PerformCheckScroll();
    void SetOperation(OWviewOperation operation);
    void SelectViewElement(OWElementActor* actor, bool force);
    void SelectFollowElement(OWElementActor* actor);
    bool MapToScreen(const ZEGeoPoint2D& map, ZEGeoPoint2D& screen) const;
    bool ScreenToMap(const ZEGeoPoint2D& screen, ZEGeoPoint2D& map) const;
    // The part of the map shown above the interface bar.
    ZEGeoBoundingBox2D GetVisibleMapBox() const;
    bool IsZoomPossible() const;
    bool IsZooming() const;
    bool IsZoomUpPossible() const;
    bool IsZoomDownPossible() const;
    void Process_MSG_ZOOM_UP(const OWMessage* message);
    void Process_MSG_ZOOM_DOWN(const OWMessage* message);
    void Process_MSG_SCROLL_UP(const OWMessage* message);
    void Process_MSG_SCROLL_DOWN(const OWMessage* message);
    void Process_MSG_SCROLL_LEFT(const OWMessage* message);
    void Process_MSG_SCROLL_RIGHT(const OWMessage* message);
    bool IsEngineReadyToScroll(OWscrollDirection direction) const;
    void Resize(uint16_t width, uint16_t height);
    void SetFocus();
    // The camera's own work of the frame: following, scripted zooms, deferred zooms and camera moves.
    void PerformDirectorWork();
    // An accepted or running zoom is dropped and the zoom level follows the factor again. A save or a
    // load shows the final picture of a zoom-out; a change of the background does not.
    void CancelZoom(bool showFinalPicture);
    void EndZoomAnimationAtOnce();
    void SyncZoomLevelToFactor();
    bool IsViewSettled() const;
    void ProcessScroll(OWscrollDirection direction);
    void MoveDebugShadowPoint(OWscrollDirection direction);
    void PerformFollowCamera(bool& ended);
    void PerformTargetZoom();
    void PerformCameraMove();
    void EndCameraMove();
    void CompleteCameraSequenceElement();
    OWMessenger& GetMessenger() const;

    // Drawing the view: the background of the visible map box, then the elements over it.
    bool Draw();
    void GlideScroll();
    void StartZoom();
    void AnimateZoom();
    // The zoom buttons' states for the game: zoom-in possible in bit 16, zoom-out in bit 0.
    uint32_t GetZoomButtonStates() const;
    bool DrawBackground(uint32_t surface);
    void BlitBackground(const ZEGeoBoundingBox2D& source, uint32_t surface, const ZEGeoBoundingBox2D& target);
    void RedrawInFull();
    void DrawScrolling();
    bool DrawZoomDownBackground();
    bool DrawZoomUpBackground();
    void PrepareBackgroundAnimations(const ZEGeoBoundingBox2D& box);
    bool ForgetDisplay();
    void PatchRequiringRefresh(OWPatch* patch);

    // Over the view: the counters, the gauges, the selection box, a lightning flash and snapshots.
    void DrawOver();
    void DisplayStatusBar(OWElementActorHuman* human, float ratio, uint16_t offset, uint8_t red,
                          uint8_t green, uint8_t blue);
    void DisplayDoubleStatusBar(OWElementActorHuman* human);
    void DrawMultiSelectionBox();
    void DisplayStormFrame();
    bool PerformSnapshot();
    bool PerformWideSnapshot(ZEPicture& picture);

    // The element drawing pass and its drawing order.
    void PerformRefreshAllElements(uint32_t surface);
    void DisplayPointerHints(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom,
                             OWElement*& patchElement, OWSector*& patchSector);
    void DisplayDebugOverlays(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom);
    int PerformProcessChange(const OWChange* first, const ZEGeoBoundingBox2D& view, float scale);
    void SortForDisplay();
    void SortAnimations();
    static bool PredDisplayNonAnimation(const OWElement* first, const OWElement* second);
    static bool PredDisplayAnimations(const OWElementFX* first, const OWElementFX* second);
    OWSpriteVariant GetDefaultVariant() const;
    bool SetShadowPolygonPattern(bool pattern);

    // Debug overlays of the simulation, and the stores of what they show.
    void DisplayFreeShadowPolygon(const ZEGeoBoundingBox2D& view, float zoom);
    void DisplayTrajectory(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom);
    void DisplayNoises(const ZEGeoBoundingBox2D& view, float zoom);
    void DisplayNoise(const OWnoise& noise, uint16_t startRadius, const ZEGeoBoundingBox2D& view, float zoom);
    void DisplayScriptZones(const ZEGeoBoundingBox2D& view, float zoom);
    void DisplayActorInfo(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom);
    void DisplayNPCInfo(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom);
    void DisplayCheatWarnings();
    void DisplayPathFindGraph(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom,
                              uint16_t sizeClass, bool graph, bool nodes);
    void DisplayCompanyNumbers(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom);
    void DisplayThunderBolts(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom);
    void DisplayBadPolyLines(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom);
    void DisplayDetectionPoints(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom);
    void DisplayHidePoints(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom);
    void DrawAdditionnalInfos();
    void AddNoiseToDisplay(const OWnoise* noise);
    void AddBadPathToDisplay(const std::vector<std::unique_ptr<OWWaypoint>>& waypoints, uint16_t segment);
    void AddBadBoxToDisplay(const ZEGeoBoundingBox2D& box);

    // Debug overlays of the map's features. Shapes of the map are drawn on the screen clipped to the
    // view, moved to it and scaled by the zoom.
    void DrawMapLine(const ZEGeoBoundingBox2D& view, float zoom, const ZEGeoPoint2D& from,
                     const ZEGeoPoint2D& to, uint16_t colour);
    void FillMapBox(const ZEGeoBoundingBox2D& view, float zoom, const ZEGeoBoundingBox2D& box,
                    uint16_t colour);
    void DisplayLines(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom, uint16_t layer,
                      OWlineType kind, uint16_t colour);
    void DisplaySectors(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom, uint16_t layer,
                        OWsectorType kind, uint16_t colour);
    void DisplayObstacles(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom,
                          OWsightObstacleType kind, uint16_t colour);
    void DisplayAllObstacles(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom);
    void DisplayProjectionAreas(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom);
    void DisplayLightZones(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom);
    void DisplayElevation(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom);
    void DisplayDoors(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom);
    void DisplayAnimationLines(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom);
    void DisplayAllDoorsAndJumpZones(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom);

    // Queries of the engine's state by number, and the level script's globals.
    int GetState(OWstate state) const;
    bool ChangeState(OWstate state);
    void SetScriptGlobal(uint32_t index, int value);
    int GetScriptGlobal(uint32_t index) const;
    bool IsValidScriptGlobalID(uint32_t index) const;
    void InitScriptGlobal(uint32_t index, int value);

    // The level state in saved games.
    bool Serialize(ZEFile& file);
    bool SerializeElements(ZEFile& file);
    void StopZoomForSaving();
    bool SerializeViewBlock(ZEFile& file);
    bool SerializePCList(ZEFile& file, ZEList<OWElementActorPC*>& list);
    bool SerializeFailedPathRequests(ZEFile& file);
    bool SerializeScriptGlobals(ZEFile& file);
    bool SerializeTimedElements(ZEFile& file);
    void RestoreAfterLoading();
    OWElement* FindElement(uint32_t creationNumber, bool fromFront = true) const;
    // An element as its creation number; a number that no element of the level has reads as none.
    static bool SerializeElementPointer(ZEFile& file, OWElement*& element);
    // A reference read back that names an element of another kind than its holder needs: the holder
    // keeps none, the rest of the file is read, and the load is refused at its end.
    static void RefuseReference();
    // The same for a pointer of one kind of element: an element of another kind reads as none.
    template <class Element> static bool SerializeElementPointer(ZEFile& file, Element*& element);
    // The records of the level script's variables that hold an element (an actor or a scroll) and a
    // location: an element of the level as its creation number, a location as its fields. A location
    // read back is new and belongs to the script interface's location storage.
    static bool SerializeActor(ZEFile& file, OWElement*& element);
    static bool SerializeLocation(ZEFile& file, OWPointScript*& location);

    OWShortBriefings& GetShortBriefings() { return *mpShortBriefings; }
    OWMissionStat& GetMissionStat() { return *mpMissionStat; }
    // The text description of a mission (0: the current one), read on first use; null when it has none.
    CResDescrManager::SResDescLevel* GetDynResources(uint32_t missionId);
    void LoadDynRes(uint32_t missionId);

    // Links to the rest of the game.
    OWMessenger* mpMessenger = nullptr;
    ZEDrawManager* mpDrawManager = nullptr;
    ZEResourceManager* mpResourceManager = nullptr;
    OWFrameHolder* mpFrameHolder = nullptr;
    OWSound* mpSound = nullptr;
    std::string msMissionName;
    std::string msLevelName;
    std::string msSavedString;
    bool mbForestLevel = false;
    uint32_t muiAmbiance = 0;   // one OWambiance bit
    uint16_t muwViewRadius = 0;
    uint16_t muwShadowColour = 0;
    uint8_t mucState14 = 50;
    std::unique_ptr<CResDescrManager> mpDynResources;

    // The level's machinery, made with the engine and destroyed with it.
    std::unique_ptr<ZEPictureSixteen> mpSnapshot;
    std::unique_ptr<OWFastFindGrid> mpFastFindGrid;
    std::unique_ptr<OWShortBriefings> mpShortBriefings;
    std::unique_ptr<OWShadowPolygon> mpShadowPolygon;
    std::unique_ptr<OWSequenceManager> mpSequenceManager;
    std::unique_ptr<OWPathFinder> mpPathFinder;
    std::unique_ptr<OWHikingGuide> mpHikingGuide;
    std::unique_ptr<OWSelectionMark> mpSelectionMark;
    std::unique_ptr<OWGroundMark> mpGroundMark;
    std::unique_ptr<OWTitbits> mpTitbits;
    std::unique_ptr<OWMissionStat> mpMissionStat;
    // Never shown: it tries out the trajectories of throws.
    std::unique_ptr<OWElementProjectile> mpTrialProjectile;
    // The swords of blows read from a saved game, kept until the level ends.
    std::vector<std::unique_ptr<OWSword>> mvReadSwords;

    // The element lists. marrayElements owns; the others observe it.
    ZEArray<OWElement*> marrayElements;
    ZEArray<OWElement*> marrayDisplayElements;   // in drawing order
    ZEArray<OWElementActor*> marrayActors;
    ZEArray<OWElementActorPC*> marrayPCs;   // in creation order
    ZEArray<OWElementActorNPC*> marrayNPCs;
    ZEArray<OWElementMobile*> marrayMobiles;
    ZEArray<OWElementFX*> marrayAnimations;
    ZEArray<OWElementFX*> marrayBackgroundAnimations;
    ZEArray<OWElement*> marrayNonAnimations;
    std::array<ZEArray<OWElementActorHuman*>, 2> marrayHumansByCamp;
    std::array<ZEArray<OWElementActorSoldier*>, 2> marraySoldiersByCamp;
    ZEArray<OWElementActorSoldier*> marraySoldiers;

    // Start slots.
    uint32_t muiBeamMeCount = 0;
    uint32_t muiFirstSlotScriptIndex = 0;
    uint32_t mulFirstPCCreationNumber = 0;

    // The tick and the end of the mission.
    uint32_t mulFrame = 0;
    bool mbTickSuspended = false;
    bool mbWon = false;
    bool mbWonDeferred = false;
    bool mbEndedWon = false;
    bool mbLost = false;
    bool mbEndedUnwon = false;
    bool mbForceCheckVictory = false;
    uint32_t muiVictoryDefeatText = 0;
    OWElement* mpGameOverElement = nullptr;
    bool mbFrozen = false;
    bool mbReferenceRefused = false;   // while a saved game is read: RefuseReference was called
    ZEList<OWSequenceElementGeneric*> mlistTimedSequenceElements;   // owned by their sequences
    ZEListAutoDelete<OWanimalAlertInfo*> mlistAnimalAlerts;
    // A debug cheat carried out an order at once (a teleport); the view warns that scripts may suffer.
    static constexpr uint32_t kCheatImmediateCommand = 0x2;
    uint32_t mulCheatFlags = 0;

    // Path requests that found no path; owned here until given up or cancelled.
    ZEListAutoDelete<OWpathRequest*> mlistFailedPathRequests;
    // While a saved level is read: the movement each of them waits for, known once the sequences are.
    std::list<std::pair<OWpathRequest*, OWSequenceElement*>> mlistPendingPathElements;

    // Selection and mouse.
    ZEList<OWElementActorPC*> mlistSelectedPCs;
    ZEList<OWElementActorPC*> mlistReservedPCs;   // the selection held while the user is locked
    bool mbHasFocus = true;
    bool mbQuickActionStarted = false;
    bool mbMultiSelecting = false;
    bool mbMultiUnselecting = false;
    bool mbMultiBoxDrawn = false;
    ZEGeoPoint2D mMultiBoxStart;
    ZEGeoPoint2D mMultiBoxEnd;
    bool mbIgnoreLeftDrag = false;
    bool mbIgnoreLeftClick = false;
    bool mbDoubleClickAsClick = false;
    OWElement* mpFocusElement = nullptr;
    OWElement* mpLastFocusElement = nullptr;
    uint16_t muwMouseLayer = 0;
    OWSector* mpMouseSector = nullptr;
    OWPatch* mpMousePatch = nullptr;
    bool mbMouseOverDestination = false;
    bool mbMousePointerOnMap = false;
    bool mbTrajectoryShown = false;
    bool mbTrajectoryBlocked = false;
    OWElementActorPC* mpActionPC = nullptr;
    OWElementActor* mpActionTarget = nullptr;
    bool mbShieldActionReady = false;
    ZEGeoVector3D mShieldVector;
    OWElementActorPC* mpShieldPC = nullptr;

    // View, camera and zoom.
    static constexpr size_t kScrollSpeedCount = 32;
    static constexpr size_t kZoomLevelCount = 3;
    // The interface bar covers the bottom of the screen; the map is shown above it.
    static constexpr float kInterfaceBarHeight = 80.0f;
    static constexpr uint16_t kZoomAnimationSteps = 8;
    ZEGeoVector2D mViewSize;
    ZEGeoVector2D mMapSize;
    ZEGeoPoint2D mViewOrigin;
    ZEGeoPoint2D mPreviousViewOrigin;
    ZEGeoPoint2D mCameraTarget{-1.0f, -1.0f};
    ZEGeoPoint2D mCameraStart;
    uint16_t muwCameraSteps = 0;
    OWSequenceElement* mpCameraSequenceElement = nullptr;
    float mfCameraSpeed = 1.0f;
    uint16_t muwCameraRamp = 0;
    float mfZoom = 1.0f;
    float mfPreviousZoom = 1.0f;
    float mfTargetZoom = 1.0f;   // kNoTargetZoom while no camera sequence asks for a factor
    static constexpr float kNoTargetZoom = -1.0f;
    bool mbDrawBusy = false;
    bool mbZoomFromMessage = false;
    bool mbFollowing = false;
    OWElementActor* mpFollowElement = nullptr;
    ZEGeoPoint2D mFollowPoint;
    ZEGeoVector2D mFollowSpeed;
    uint16_t muwFollowCountdown = 0;
    OWElementActor* mpViewElement = nullptr;
    std::array<bool, 4> mbScroll{};   // up, left, right, down
    bool mbScrollRampLeft = false;
    bool mbScrollRampUp = false;
    uint16_t muwScrollHorizontalStep = 0;
    uint16_t muwScrollVerticalStep = 0;
    std::array<float, kScrollSpeedCount> mafScrollSpeedsHorizontal{};
    std::array<float, kScrollSpeedCount> mafScrollSpeedsVertical{};
    uint16_t muwZoomLevel = 1;
    std::array<float, kZoomLevelCount> mafZoomLevels{0.5f, 1.0f, 2.0f};
    bool mbZoomingIn = false;
    bool mbZoomingOut = false;
    bool mbZoomInPending = false;
    bool mbZoomOutPending = false;
    uint16_t muwZoomStep = 0;
    uint16_t muwZoomSteps = 0;
    uint32_t muiZoomAnimationSurface = 0;
    uint32_t muiZoomFinalSurface = 0;
    ZEGeoPoint2D mZoomCentre;
    ZEGeoVector2D mZoomVector;
    ZEGeoVector2D mScrollOffset;
    uint8_t mucOperation = 5;
    uint32_t muiBackgroundSurface = 0;
    uint32_t muiMinimapSurface = 0;
    uint32_t muiViewSurface = 0;
    bool mbViewSurfaceValid = false;
    bool mbBackgroundUnchanged = true;
    ZEListAutoDelete<OWthunder*> mlistThunders;

    // Debug displays.
    bool mbDisplayDoors = false;
    bool mbDisplayLines = false;
    bool mbDisplayPathFindGraph = false;
    uint16_t muwPathFindGraphLevel = 0;
    bool mbDisplayElevation = false;
    bool mbDisplayActorInfo = false;
    bool mbDisplayNoises = false;
    bool mbDisplayObstacles = false;
    bool mbDisplayProjectionAreas = false;
    bool mbDisplayRails = false;
    bool mbDisplayProbability = false;
    bool mbDisplayCompanyNumbers = false;
    bool mbDebugShadowMode = false;
    bool mbDisplayFreeShadow = false;
    bool mbDisplayAnimationLines = false;
    bool mbDisplayLightZones = false;
    bool mbDisplayEnergy = false;
    bool mbDisplayPCSight = false;
    bool mbDisplayScriptZones = false;
    bool mbSeekAndDestroy = false;
    bool mbShowDialogueTexts = false;
    bool mbShowDebriefingTexts = false;
    bool mbShowPopupScrollTexts = false;
    bool mbShowIngameTexts = false;
    ZEGeoPoint3D mDebugShadowPoint{500.0f, 500.0f, 100.0f};
    OWviewParameters mViewParameters;   // of the free-shadow display
    ZEListAutoDelete<OWnoise*> mlistNoises;
    ZEList<uint16_t> mlistNoiseAges;
    ZEListAutoDelete<OWdisplayPolyLine*> mlistBadPolyLines;

    // The level script's global integers. A script cannot make more than this many.
    static constexpr uint32_t kScriptGlobalLimit = 0x10000;
    ZEArray<int> marrayScriptGlobals;
};

// The PCs' shared pause between two spoken lines, in ticks.
extern uint16_t guwChorusTimer;

// Set once a saved level's elements exist again, for the readers that come after them.
extern bool gbElementsSerialized;

// The element references of every kind of element share one form.
template <class Element> bool SerializeElementPointerForEngine(ZEFile& file, Element** element)
{
    OWElement* any = *element;
    if (!OWEngine::SerializeElementPointer(file, any))
        return false;
    *element = dynamic_cast<Element*>(any);
    if (any && !*element)
        OWEngine::RefuseReference();
    return true;
}

template <class Element> bool OWEngine::SerializeElementPointer(ZEFile& file, Element*& element)
{
    return SerializeElementPointerForEngine(file, &element);
}

// The orders of the element list: both put the element made first before the other.
bool WasCreatedBefore(const OWElement* first, const OWElement* second);
bool PredHourglassEngine(const OWElement* first, const OWElement* second);

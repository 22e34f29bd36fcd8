// The game of one mission: it builds the level engine and the interface around it, runs the frames
// (input, the world tick, drawing), serves the operations that end or change the mission, saves and
// loads, and keeps the hideout's interface. It owns the engine, the interface windows, the messenger's
// subscription, the input translator and the gamepad, and ends them all when the mission ends.
#pragma once

#include "game/core/OWGameOperation.h"
#include "game/core/OWMessageVocabulary.h"
#include "game/core/OWReceiverInterface.h"
#include "zelibng/input/ZEInputKeyboardState.h"
#include "zelibng/input/ZEInputMouseState.h"

#include <cstdint>
#include <memory>
#include <string>

class OWEngine;
class OWGameInputTranslator;
class OWGamePad;
class OWMenuCampaignMap;
class OWMenuBuyBlazons;
class OWMenuMissionDescription;
class OWMessenger;
class OWMinimap;
struct OWMissionProfile;
class OWSound;
class OWWidgetPortrait;
class OWPortraitBar;
class OWDrawManager;
class OWInfoPopup;
class OWWidgetBlazonBar;
class OWWidgetRequirements;
class OWWindowHUD;
class OWWindowMissionState;
enum class OWhudButton : uint32_t;
class ZEFile;
class ZEFrameWnd;
class ZEFont;
class ZEUI;
class ZEWidget;
class OWMessagePC;
class OWMessageSimple;
struct ZEUIEvent;

class OWGame : public OWReceiverInterface
{
public:
    // The running game; null outside a mission.
    static OWGame* mpInstance;

    OWGame(const OWMissionProfile* mission, OWSound* sound);
    ~OWGame() override;
    OWGame(const OWGame&) = delete;
    OWGame& operator=(const OWGame&) = delete;

    // The loop. Begin and RunFrame answer 0 to go on, else the loop's result; neither paces nor pumps
    // events, so a test may drive them itself.
    int GameLoop();
    int Begin();
    int RunFrame();
    // With both flags false neither the cursor nor a flip: what a modal loop calls.
    void Refresh(bool drawCursor, bool flip);

    void ReceiveMessage(const OWMessage& message) override;
    bool ProcessEvent();

    // Saving and loading. A failed save leaves the old file as it was. A refused load has left the level
    // half restored: nothing reads it again, and the game leaves the mission (mbLoadRefused).
    bool SerializeGame(uint32_t missionId, OWSaveGame* save, bool writing);
    bool Serialize(ZEFile& file);
    bool SerializeForRestart(bool writing);
    // The game that Play continues from the main menu, written with the player-profile archive.
    bool WriteContinueSave();

    // The interface around the view.
    void DisplayMenu();
    void DisplayMissionState(uint32_t text, OWsubTypeSimpleMessage message, bool fromStartButton);
    // The mission-state window is growing or shrinking: the world waits.
    bool IsMissionStateTransitionRunning() const;
    void DisplayInfo();
    void UpdateSelection();
    void UpdateWindows();
    void UpdateInformationBars();
    void UpdateMissionTeam();
    void UpdatePortraitsDelayed();
    void ResetPortraits();
    void AddPortrait(OWWidgetPortrait* portrait);
    void RemovePortrait(OWWidgetPortrait* portrait);
    void CleanUpQAIcon() {}
    void ApplyUserInterfaceShortcuts();
    void EnableWidgetStartMission(bool enable);
    void EnableWidgetQuitMission(bool enable);
    void DisableWidgetStartMissionTemp(bool disable);
    void DisableWidgetQuitMissionTemp(bool disable);
    // The bottom interface window: the arrows follow the stature of the selection, the zoom buttons what
    // the zoom still allows, the scroll buttons the length of the portrait row.
    void UpdateStature();
    void ResetZoomButtons();
    void EnableZoomButtons(bool zoomIn, bool zoomOut);
    void UpdatePortraitScrolling();
    // The restricted console opens only while the crouch arrow is neither hovered nor pushed.
    bool IsCrouchArrowAtRest() const;

    // The hideout.
    void SetMenToBlazonConversionMode(bool on);
    void UpdateBlazons(OWMenuCampaignMap* map, OWMenuMissionDescription* description, OWMenuBuyBlazons* popup,
                       bool flag);
    // The campaign map, shown modally over the view; the next mission chosen on it starts from here.
    void DisplayCampaignMap();
    void StartNextMission();

    // Where the notices are written on the screen.
    static constexpr uint16_t kFrameRateTop = 30;
    static constexpr uint16_t kVersionTop = 45;
    static constexpr uint16_t kGameMessageTop = 60;
    // The minimap's button stands in the top right corner.
    static constexpr float kMinimapFromRight = 83.0f;
    static constexpr float kMinimapTop = 38.0f;
    // The cursor over the interface.
    static constexpr uint16_t kInterfaceCursor = 17;

    OWGameOperation mOperation;   // the pending one
    const OWMissionProfile* mpMissionProfile;
    bool mbHideout = false;
    bool mbMenToBlazon = false;
    bool mbPostInitialized = false;
    bool mbEnding = false;
    bool mbLoading = false;
    bool mbLoadRefused = false;
    bool mbSlowMotion = false;
    bool mbZoomingIn = false;
    bool mbZoomingOut = false;
    bool mbMenuRequested = false;
    bool mbCampaignMapRequested = false;
    bool mbStartMissionRequested = false;
    bool mbRebuildBarsRequested = false;
    bool mbResetInputRequested = false;
    bool mbStartButtonEnabled = false;
    bool mbQuitButtonEnabled = true;
    bool mbStartButtonTempDisabled = false;
    bool mbQuitButtonTempDisabled = false;
    uint32_t mulSecondsCounted = 0;
    ZEWidget* mpStartMissionButton = nullptr;   // the HUD's
    ZEWidget* mpQuitMissionButton = nullptr;
    ZEFrameWnd* mpPointedWindow = nullptr;   // the interface window under the pointer
    ZEInputMouseState mMouseState;
    ZEInputKeyboardState mKeyboardState;
    std::string msGameMessage;
    uint16_t muwGameMessageFrames = 0;

    OWSound* mpSound;
    OWMessenger* mpMessenger = nullptr;
    std::unique_ptr<OWMinimap> mpMinimap;
    std::unique_ptr<OWGameInputTranslator> mpTranslator;
    std::unique_ptr<OWPortraitBar> mpPortraitBar;
    std::unique_ptr<OWDrawManager> mpDrawManager;
    std::unique_ptr<OWEngine> mpEngine;
    std::unique_ptr<ZEUI> mpUI;
    std::unique_ptr<OWWindowHUD> mpHUD;
    std::unique_ptr<OWInfoPopup> mpInformationPopup;
    std::unique_ptr<OWWidgetBlazonBar> mpBlazonBar;
    std::unique_ptr<OWWidgetRequirements> mpRequirementsWindow;
    std::unique_ptr<OWWindowMissionState> mpMissionStateWindow;   // made on first use
    OWMenuCampaignMap* mpCampaignMap = nullptr;                   // the map while it is shown
    std::unique_ptr<OWGamePad> mpGamePad;
    std::unique_ptr<ZEFont> mpTooltipFont;
    std::unique_ptr<ZEFont> mpTooltipShadowFont;
    ZEUIEvent* mpEvents = nullptr;   // the chain of the last input pass
    bool mbSkipPass = false;
    bool mbVersionShown = false;
    uint32_t mulFrameMs = 0;   // how long the last frame took, for the frame-rate display
    uint32_t mulPlayedFrames = 0;

    bool mbConsoleMouseEnabled = true;   // the pointer's state when the console opened

private:
    void RunInputPasses();
    void CreateHUD();
    void PlaceHUD();
    void SetHUDTooltips();
    void EnableZoomButtonsAfterZoom(uint32_t possible);
    // A click or right click on one of the bottom window's buttons.
    void ActOnHUD(const ZEUIEvent& event);
    void ClickHUDButton(OWhudButton button);
    void ClickStatureArrow(uint32_t stature);
    void ClickStartMission();
    void ClickQuitMission();
    void ServeRequests();
    // Answers the loop's result, or 0 to go on.
    int ServeOperation();
    int LoadSave(OWSaveGame& save);
    bool IsRestartOfThisMission() const;
    void SynchronizeProfile();
    // The seconds of play that the profile has not yet been given.
    uint32_t SecondsNotCounted() const;
    bool WriteSpecialSave(const char* fileName, unsigned text);
    void AfterLoading(const OWSaveGame& save);
    void MakeContinueSaveGame(const OWSaveGame& save);
    // A save that could not be written: the player is told, and a save without a file leaves the list.
    void ReportUnsaved(OWSaveGame* save);
    void QuickSave();
    void QuickLoad();
    void ReceiveSimple(const OWMessageSimple& message);
    void ReceivePC(const OWMessagePC& message);
    void ResetInput();
    // The console runs modally on its message and hands the keys back when it closes.
    void RunConsole();
    void HideConsole();
    void StartEngineConsole();
    // The screenshot of the print-screen key; also taken after every frame when the options ask for it.
    void Process_MSG_PRINT_SCREEN();
    // A zoom has ended: its running flag clears, and the parameter's bits 16 and 0 say which zoom
    // buttons may be used again.
    void Process_MSG_ZOOM_UP_END(uint32_t possible);
    void Process_MSG_ZOOM_DOWN_END(uint32_t possible);
    void ShowGameMessage(const std::string& text);
    // The options changed the screen size while the menu was open.
    void ChangeResolution();
    // A lost campaign plays no mission: the player is told so over the game view.
    void DisplayLostCampaign();
    int ServeMissionEnd(OWGameOperationType ended);
    // The blazon bar and the requirements window, made again for the campaign as it stands.
    void RebuildInformationBars();
    void PlaceInformationBars();
    // The blazon bar follows the count of blazons held, flashing those that were spent.
    void FollowBlazonCount();
    uint32_t mulBlazonsShown = 0;
};

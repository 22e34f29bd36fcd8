// The game's life and its frame: what a mission is built from and torn down to, the loop that paces the
// frames, and one frame's input passes, pending work and drawing.
#include "game/loop/OWGame.h"

#include "game/ai/OWArtificialIntelligence.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/campaign/OWSectorProduction.h"
#include "game/console/OWConsole.h"
#include "game/core/OWDrawManager.h"
#include "game/core/OWFontManager.h"
#include "game/core/OWGameVocabulary.h"
#include "game/core/OWGlobalOptions.h"
#include "game/core/OWMessage.h"
#include "game/core/Toolbox.h"
#include "game/hud/OWInfoPopup.h"
#include "game/hud/OWMinimap.h"
#include "game/hud/OWPortraitBar.h"
#include "game/hud/OWTitbits.h"
#include "game/hud/OWWidgetBlazonBar.h"
#include "game/hud/OWWidgetRequirements.h"
#include "game/hud/OWWindowHUD.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWGameInputTranslator.h"
#include "game/loop/OWGamePad.h"
#include "game/loop/OWMessenger.h"
#include "game/menus/OWMenuPopupScroll.h"
#include "game/menus/OWWindowMissionState.h"
#include "game/navigation/OWPathFinder.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/sound/OWSound.h"
#include "game/sprites/OWFrameHolder.h"
#include "game/sprites/OWSpriteScriptor.h"
#include "game/widgets/OWWindow.h"
#include "virtualmachine/ZESimpleVirtualMachine.h"
#include "zelibng/base/ToolboxText.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/input/ZEThreadedInput.h"
#include "zelibng/text/ZEFont.h"
#include "zelibng/ui/ZEUI.h"
#include "zelibng/ui/ZEUIMouse.h"

#include <SDL/SDL.h>

OWGame* OWGame::mpInstance = nullptr;

namespace {

constexpr uint32_t kDisplaySurface = 0;
constexpr uint32_t kSlowMotionPeriodMs = 400;
constexpr uint32_t kSleepStepMs = 10;
// Campaign value 6 counts the seconds played: one for every 25 frames of play.
constexpr uint32_t kFramesPerSecond = 25;
constexpr uint16_t kGameMessageFrames = 50;
// The notices in the top left corner, outlined, one line each.
constexpr float kInfoLineHeight = 20.0f;
constexpr float kFrameRateWidth = 100.0f;
constexpr float kVersionWidth = 300.0f;
constexpr uint32_t kInfoLayout = 1;   // left aligned
constexpr const char* kTooltipFont = "Tooltips";
constexpr const char* kTooltipShadowFont = "Background";
constexpr const char* kPostInitializeFunction = "PostInitialize";
constexpr const char* kScriptExtension = ".scb";
// The message by which the hideout's script is asked for its production sectors.
constexpr uint32_t kRegisterProductionMessage = 1001;

// The keys the game listens to in a frame; while the user is locked only the saves and the interface.
constexpr OWkeyGroups kAllKeyGroups = OWkeyGroups::FromBits(31);
constexpr OWkeyGroups kLockedKeyGroups = OWkeyGroups::FromBits(15);

void Forward(const OWMessage& message)
{
    OWMessenger::GetInstance()->ForwardMessage(message);
}

// The campaign's mission built on the profile the game plays. Forced missions all carry id 0, so the
// profile itself tells them apart; the id is the way back for a profile the campaign holds no more.
OWMission* PlayedMission(const OWMissionProfile* profile)
{
    OWCampaign* campaign = OWCampaign::mpCampaign;
    if (campaign == nullptr || profile == nullptr)
        return nullptr;
    for (const OWMission& mission : campaign->GetMissions())
        if (mission.mpProfile == profile)
            return const_cast<OWMission*>(&mission);
    return campaign->GetMission(profile->id);
}

}   // namespace

OWGame::OWGame(const OWMissionProfile* mission, OWSound* sound) : mpMissionProfile(mission), mpSound(sound)
{
    mpInstance = this;
    mbHideout = mission->location == OWmissionLocation::Brackfell;
    // A difficulty forced at start-up, 1 to 3, holds for every game that starts.
    if (gGlobalOptions.uwForcedDifficulty >= 1 && gGlobalOptions.uwForcedDifficulty <= 3)
        if (OWPlayerProfile* player = OWPlayerProfileManager::mInstance.GetActiveProfile())
            player->SetDifficultyLevel(static_cast<OWdifficulty>(gGlobalOptions.uwForcedDifficulty - 1));
    if (gGlobalOptions.bEngineConsole)
        StartEngineConsole();
    // Bank frames paged in by the last mission are dropped; this one pages in its own.
    if (OWFrameHolder* holder = OWFrameHolder::mpFrameHolder)
        holder->GoToNewMission();

    // The script is loaded whether or not scripts run, so that the level's machines can bind.
    const std::string script = gGlobalOptions.strLevelsFolder + "/" + mission->missionFile;
    ZESimpleVirtualMachine::Initialize(script);
    if (ZEDrawManager* screen = ZEDrawManager::mpDrawManager) {
        if (gGlobalOptions.bScriptsEnabled)
            screen->PrintConsole("Using script \"%s%s\"", script.c_str(), kScriptExtension);
        else
            screen->PrintConsole("Not using script !");
    }

    mpMinimap = std::make_unique<OWMinimap>();
    mpMessenger = OWMessenger::GetInstance();
    // The messenger outlives the games: what the last one held of the interface ends with it.
    mpMessenger->ResetState();
    mpTranslator = std::make_unique<OWGameInputTranslator>();
    mpDrawManager = std::make_unique<OWDrawManager>(ZEDrawManager::mpDrawManager);
    mpEngine = std::make_unique<OWEngine>(ZEDrawManager::mpDrawManager, sound);

    mpUI = std::make_unique<ZEUI>();
    mpPortraitBar = std::make_unique<OWPortraitBar>(mpUI.get());
    mpUI->AttachToDisplay(kDisplaySurface);
    mpTooltipFont = OWFontManager::GetInstance().GetFont(kTooltipFont);
    mpTooltipShadowFont = OWFontManager::GetInstance().GetFont(kTooltipShadowFont);
    mpUI->SetFontForTooltip(mpTooltipFont.get(), mpTooltipShadowFont.get());
    mpUI->mulTooltipDelay = kGameTooltipDelayPasses;
    ZEThreadedInput::AttachToDisplay(kDisplaySurface);
    ZEThreadedInput::mbPulseMode = false;
    CreateHUD();
    mpInformationPopup = std::make_unique<OWInfoPopup>();
    if (mpInformationPopup->Create()) {
        mpInformationPopup->Update(nullptr);
        mpUI->AddWindow(mpInformationPopup.get());
    }
    OWMenuPopupScroll::Initialize();
    mpMessenger->Subscribe(this);

    // The script's "Initialize" may switch patches, which needs the pathfinder running.
    OWMission* played = PlayedMission(mission);
    if (played == nullptr)
        ZEError(true, __FILE__, __LINE__, "Unable to find the mission '%s' in the campaign.",
                mission->missionFile.c_str());
    mpEngine->InitializeFromMission(played);
    mpEngine->TurnPathFinderOn();
    const float width =
        ZEDrawManager::mpDrawManager != nullptr ? ZEDrawManager::mpDrawManager->GetScreenWidth() : 0;
    const ZEGeoPoint2D minimapCorner(width - kMinimapFromRight, kMinimapTop);
    mpMinimap->Create(L"Minimap", ZEGeoBoundingBox2D(minimapCorner, minimapCorner), kDisplaySurface);
    mpUI->AddWindow(mpMinimap.get());
    mpEngine->LoadStaticElementFromResource();
    mpEngine->Initialize();
    mpEngine->InitializeElementSoundSources();

    ApplyUserInterfaceShortcuts();
    ResetZoomButtons();
    EnableWidgetStartMission(false);
    EnableWidgetQuitMission(true);
    UpdateStature();
    UpdateInformationBars();
}

// The draw manager's console covers the whole screen and opens with the engine's version.
void OWGame::StartEngineConsole()
{
    ZEDrawManager* screen = ZEDrawManager::mpDrawManager;
    if (screen == nullptr)
        return;
    screen->InitConsole(ZEGeoBoundingBox2D(0, 0, screen->GetScreenWidth(), screen->GetScreenHeight()));
    screen->PrintConsole("Tarlen Kestrow engine v%d.%d.%d %s", gGlobalOptions.uwVersionMajor,
                         gGlobalOptions.uwVersionMinor, gGlobalOptions.uwVersionPatch,
                         gGlobalOptions.strVersionExtra.c_str());
}

OWGame::~OWGame()
{
    mpGamePad.reset();
    if (mpEngine)
        mpEngine->TurnPathFinderOff();
    if (mpSound != nullptr) {
        mpSound->Deactivate(true);
        mpSound->SetMode(OWsoundMode::Menu);
    }
    mpMessenger->Unsubscribe(this);
    // A hideout left other than by setting out, to the menu or to a saved game, takes its zones and
    // points away with it: kept, a sector would point at a zone of a level that is gone, and on the next
    // visit, given its points again, would count each twice when it lays out its stock.
    if (mbHideout && OWCampaign::mpCampaign != nullptr)
        for (uint32_t type = 0; type < kProductionSectorCount; ++type)
            OWCampaign::mpCampaign->GetProductionSector(static_cast<OWSectorProductionType>(type))
                .DetachFromScriptSector();
    if (mpUI) {
        mpUI->ReleaseCapture();
        mpUI->RemoveWindow(nullptr);
    }
    mpMissionStateWindow.reset();
    delete OWConsole::GetInstance();
    // The level's machines are destroyed after their code, without running.
    ZESimpleVirtualMachine::Destroy();
    mpEngine.reset();
    // Profiles are cached by name alone: the next mission, maybe at night or in fog, reads its own.
    OWSpriteScriptor::DeleteInstance();
    mpUI.reset();
    mpDrawManager.reset();
    mpTranslator.reset();
    if (mpInstance == this)
        mpInstance = nullptr;
}

int OWGame::GameLoop()
{
    int result = Begin();
    while (result == 0) {
        if ((SDL_GetAppState() & SDL_APPACTIVE) == 0)
            active = 0;
        if (active == 0) {
            while (active == 0)
                Toolbox::WaitAndProcessMessage();
            mbResetInputRequested = true;
        }
        const uint32_t start = SDL_GetTicks();
        result = RunFrame();
        if (result != 0)
            break;
        mulFrameMs = SDL_GetTicks() - start;
        // A late frame is not made up for.
        const uint32_t period = mbSlowMotion ? kSlowMotionPeriodMs : kFramePeriodMs;
        for (uint32_t elapsed = SDL_GetTicks() - start; elapsed < period; elapsed = SDL_GetTicks() - start)
            SDL_Delay(mbSlowMotion ? kSleepStepMs : period - elapsed);
        // A closed window ends the process here, unsaved.
        Toolbox::ProcessMessage();
    }
    return result;
}

int OWGame::Begin()
{
    ZEThreadedInput::SetInstantRefreshMode(!gGlobalOptions.bDeferredCursorRefresh);
    if (gGlobalOptions.bGamepad)
        mpGamePad = std::make_unique<OWGamePad>();
    OWConsole::GetInstance()->mpEngine = mpEngine.get();
    ZEThreadedInput::CleanUpInputs();
    // The first pass, with skip, makes the UI mouse; then it stands where the cursor is.
    mpUI->InputLoop(mMouseState, mKeyboardState, true);
    Forward(OWMessageSimple(OWsubTypeSimpleMessage::MSG_RESET_INPUT));

    OWCampaign* campaign = OWCampaign::mpCampaign;
    const bool loading = mOperation.mType == OWGameOperationType::Load && mOperation.mpSaveGame != nullptr;
    if (campaign != nullptr) {
        if (campaign->GetARES() == OWCampaign::kLostCampaign) {
            DisplayLostCampaign();
            return static_cast<int>(OWGameOperationType::QuitToMenu);
        }
        if (!loading)
            campaign->SetValue(OWCampaignValue::PlayingTime, 0);
        // Nothing is played yet: the time of a campaign read for a load was counted when it was played.
        mulSecondsCounted = static_cast<uint32_t>(campaign->GetValue(OWCampaignValue::PlayingTime));
        campaign->CreateBackup();
    }
    if (mpSound != nullptr) {
        mpSound->Activate(mpMissionProfile, mpEngine->mbForestLevel);
        mpSound->SetMode(OWsoundMode::Game);
    }
    // Back in the hideout, its script binds the production sectors to their zones and points, and they
    // work for the mission just played. A hideout loaded from a save keeps the state it was saved with.
    if (mbHideout && !loading && campaign != nullptr) {
        if (gGlobalOptions.bScriptsEnabled)
            mpEngine->ProcessMessage(kRegisterProductionMessage, 0, 0);
        campaign->GetDataFromProductionSector();
    }
    if (!mbHideout && !IsRestartOfThisMission()) {
        Refresh(false, false);
        mpEngine->PerformSnapshot();
        SerializeForRestart(true);
    }
    return 0;
}

int OWGame::RunFrame()
{
    mpMessenger->BeginFrame();
    if (mbResetInputRequested) {
        mbResetInputRequested = false;
        Forward(OWMessageSimple(OWsubTypeSimpleMessage::MSG_RESET_INPUT));
    }
    if (mpGamePad)
        mpGamePad->Update();
    RunInputPasses();
    if (!mpMessenger->IsUserLocked())
        mpTranslator->TranslateScrolling();

    if (mpEngine->IsZoomPossible() && mOperation.mType == OWGameOperationType::None &&
        !IsMissionStateTransitionRunning())
        ServeRequests();
    if (const int result = ServeOperation(); result != 0)
        return result;

    if (mOperation.mType == OWGameOperationType::None && !IsMissionStateTransitionRunning()) {
        if (!mbPostInitialized) {
            mbPostInitialized = true;
            if (gGlobalOptions.bScriptsEnabled && mpEngine->HasFunction(kPostInitializeFunction))
                mpEngine->PostInitialize();
        }
        const OWGameOperationType operation = mpEngine->PerformHourglass();
        if (operation != OWGameOperationType::None)
            mOperation.mType = operation;
        if (++mulPlayedFrames % kFramesPerSecond == 0 && OWCampaign::mpCampaign != nullptr)
            OWCampaign::mpCampaign->AddValue(OWCampaignValue::PlayingTime, 1);
    }
    UpdateWindows();
    Refresh(true, true);
    if (gGlobalOptions.bScreenshotEveryFrame)
        Process_MSG_PRINT_SCREEN();
    if (mpSound != nullptr)
        mpSound->Hourglass();
    return 0;
}

void OWGame::RunInputPasses()
{
    do {
        ZEThreadedInput::PopInput(mMouseState, mKeyboardState);
        const bool locked = mpMessenger->IsUserLocked();
        mpTranslator->TranslateKeyboardInput(mKeyboardState, locked ? kLockedKeyGroups : kAllKeyGroups);
        mpTranslator->TranslateMouseInput(mMouseState, locked);

        const bool engineHoldsMouse =
            mpMessenger->IsDragging() || mpEngine->mbMultiSelecting || mpEngine->mbMultiUnselecting;
        const bool skip = engineHoldsMouse || mpMessenger->IsUserLocked();
        mpEvents = mpUI->InputLoop(mMouseState, mKeyboardState, skip);
        mbSkipPass = skip;
        const bool taken = ProcessEvent();

        const ZEUIMouse* mouse = mpUI->GetMouse();
        const ZEGeoPoint2D point = mouse != nullptr ? mouse->GetPosition() : ZEThreadedInput::mpointPosition;
        const bool moved = mMouseState.mswX != 0 || mMouseState.mswY != 0;
        if (taken)
            Forward(OWMessageSimple(OWsubTypeSimpleMessage::MSG_UI_HAS_FOCUS));
        if (ZEThreadedInput::mbMouseLocked && ZEThreadedInput::GetDirection() != ZEMouseDirection::None)
            Forward(OWMessageMouse(OWsubTypeMouseMessage::MSG_MOUSE_DIRECTION,
                                   static_cast<uint32_t>(ZEThreadedInput::GetDirection()), point));
        if (moved)
            Forward(OWMessageMouse(OWsubTypeMouseMessage::MSG_MOUSE_MOVED, 0, point));
        const uint32_t buttons = mouse != nullptr ? mouse->GetButtons().GetBits() : 0;
        if (!taken && buttons != 0)
            Forward(OWMessageMouse(OWsubTypeMouseMessage::MSG_MOUSE_BUTTONS, buttons, point));

        mMouseState.mswX = 0;
        mMouseState.mswY = 0;
        mMouseState.mswWheel = 0;
    } while (ZEThreadedInput::GetNumberOfInputs() > 0);
}

bool OWGame::ProcessEvent()
{
    bool taken = false;
    bool cursorChosen = false;
    for (ZEUIEvent* event = mpEvents; event != nullptr; event = event->mpNext) {
        ActOnHUD(*event);
        if (event->mKind == ZEUIMsg::CursorRequest) {
            ZEThreadedInput::SetCursor(static_cast<uint16_t>(event->mulParameter), true);
            cursorChosen = true;
            taken = true;
            continue;
        }
        if (event->mKind == ZEUIMsg::Idle)
            continue;
        if (event->mKind == ZEUIMsg::WindowHit &&
            (event->mpWindow == mpHUD.get() || event->mpWindow == mpInformationPopup.get() ||
             event->mpWindow == mpMissionStateWindow.get()))
            continue;
        taken = true;
    }
    const ZEUIMouse* mouse = mpUI->GetMouse();
    if (!mbSkipPass && mouse != nullptr && ZEDrawManager::mpDrawManager != nullptr &&
        mouse->GetPosition().y >= ZEDrawManager::mpDrawManager->GetScreenHeight() - OWWindowHUD::kBarHeight)
        taken = true;
    if (taken && !cursorChosen)
        ZEThreadedInput::SetCursor(kInterfaceCursor, true);
    return taken;
}

void OWGame::UpdateWindows()
{
    if (mbRebuildBarsRequested) {
        mbRebuildBarsRequested = false;
        RebuildInformationBars();
    }
    FollowBlazonCount();
    UpdatePortraitsDelayed();
}

void OWGame::Refresh(bool drawCursor, bool flip)
{
    if (mpMessenger->IsDrawingSuspended())
        return;
    // A modal loop draws with neither; the menu it runs swallows the key releases.
    if (!drawCursor && !flip)
        mbResetInputRequested = true;
    mpEngine->Draw();
    if (mpPortraitBar != nullptr)
        mpPortraitBar->UpdateBlinkings();
    if (mpBlazonBar != nullptr)
        mpBlazonBar->RefreshBlazons();
    mpUI->RefreshLoop(0);
    mpEngine->DrawOver();
    DisplayInfo();
    if (mbEnding)
        return;
    ZEThreadedInput::ApplyJerky();
    ZEThreadedInput::mcriticalScreen.Take();
    const bool enabled = ZEThreadedInput::mbMouseEnabled;
    ZEThreadedInput::mbMouseEnabled = drawCursor && enabled;
    if (ZEThreadedInput::mbMouseEnabled)
        ZEThreadedInput::Refresh(false);
    if (flip && ZEDrawManager::mpDrawManager != nullptr)
        ZEDrawManager::mpDrawManager->Flip();
    ZEThreadedInput::mbMouseEnabled = enabled;
    ZEThreadedInput::mcriticalScreen.Give();
}

void OWGame::DisplayInfo()
{
    OWArtificialIntelligence::DisplayScreenRemarks();
    ZEDrawManager* screen = ZEDrawManager::mpDrawManager;
    OWTitbits* titbits = mpEngine != nullptr ? mpEngine->mpTitbits.get() : nullptr;
    if (screen == nullptr || titbits == nullptr)
        return;
    const float width = screen->GetScreenWidth();
    if (muwGameMessageFrames > 0) {
        --muwGameMessageFrames;
        titbits->RenderTextBackground(
            Toolbox::Convert(msGameMessage),
            ZEGeoBoundingBox2D(0, kGameMessageTop, width, kGameMessageTop + kInfoLineHeight), kInfoLayout);
    }
    if (mpMessenger->IsFrameRateDisplayed() && mulFrameMs > 0)
        titbits->RenderTextBackground(std::to_wstring(1000u / mulFrameMs) + L" fps",
                                      ZEGeoBoundingBox2D(0, kFrameRateTop, kFrameRateWidth, kVersionTop),
                                      kInfoLayout);
    if (mbVersionShown)
        titbits->RenderTextBackground(std::to_wstring(gGlobalOptions.uwVersionMajor) + L"." +
                                          std::to_wstring(gGlobalOptions.uwVersionMinor) + L"." +
                                          std::to_wstring(gGlobalOptions.uwVersionPatch),
                                      ZEGeoBoundingBox2D(0, kVersionTop, kVersionWidth, kGameMessageTop),
                                      kInfoLayout);
}

void OWGame::ShowGameMessage(const std::string& text)
{
    msGameMessage = text;
    muwGameMessageFrames = kGameMessageFrames;
}

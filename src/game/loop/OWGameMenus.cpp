// The windows the game opens over its view: the pause menu, opened again at the new size when the
// options changed the screen resolution, the mission-state window of the start and quit buttons, and the
// news of a lost campaign.
#include "game/loop/OWGame.h"

#include "game/core/OWMessage.h"
#include "game/core/Toolbox.h"
#include "game/hud/OWPortraitBar.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWGameInputTranslator.h"
#include "game/loop/OWMessenger.h"
#include "game/menus/OWMenuDebriefing.h"
#include "game/menus/OWMenuIngame.h"
#include "game/menus/OWMenuScreen.h"
#include "game/menus/OWWindowMissionState.h"
#include "game/sound/OWSound.h"
#include "zelibng/ui/ZEUI.h"

namespace {

constexpr uint32_t kDisplaySurface = 0;

}   // namespace

void OWGame::DisplayMenu()
{
    mpEngine->PerformSnapshot();
    if (mpSound != nullptr)
        mpSound->SetMode(OWsoundMode::Menu);
    for (;;) {
        bool again = false;
        {
            OWMenuScreen screen(kDisplaySurface, kDisplaySurface, true, true, mpUI.get());
            OWMenuIngame menu(&screen, false);
            menu.Create();
            menu.Show(true, true);
            mOperation = menu.GetGameOperation();
            again = menu.ReDisplay();
        }
        if (!again)
            break;
        ChangeResolution();
    }
    mpEngine->ChangeDetailLevel();
    mpTranslator->ReflectActiveKeyConfig();
    ApplyUserInterfaceShortcuts();
    if (mpSound != nullptr)
        mpSound->SetMode(OWsoundMode::Game);
    // This reset stands for the one that the menu's background asked for: left pending, it would be
    // served a frame later and drop the keys pressed since the menu closed.
    mbResetInputRequested = false;
    OWMessenger::GetInstance()->ForwardMessage(OWMessageSimple(OWsubTypeSimpleMessage::MSG_RESET_INPUT));
}

void OWGame::ChangeResolution()
{
    // The options have switched the screen and resized the engine; the interface follows.
    mpUI->AttachToDisplay(kDisplaySurface);
    PlaceHUD();
    PlaceInformationBars();
    if (mpPortraitBar != nullptr)
        mpPortraitBar->Resize();
    if (mpMissionStateWindow != nullptr) {
        mpUI->RemoveWindow(mpMissionStateWindow.get());
        mpMissionStateWindow.reset();
    }
    ResetZoomButtons();
}

void OWGame::DisplayLostCampaign()
{
    OWMenuScreen screen(kDisplaySurface, kDisplaySurface, true, true, mpUI.get());
    OWMenuDebriefing::DisplaySingle(&screen, OWMenuDebriefing::GetLostCampaignText(), false, false);
}

bool OWGame::IsMissionStateTransitionRunning() const
{
    return mpMissionStateWindow != nullptr && mpMissionStateWindow->IsTransitionRunning();
}

void OWGame::DisplayMissionState(uint32_t text, OWsubTypeSimpleMessage message, bool fromStartButton)
{
    if (mbEnding || IsMissionStateTransitionRunning())
        return;
    if (mpMissionStateWindow == nullptr) {
        auto window = std::make_unique<OWWindowMissionState>();
        if (!window->Create())
            return;
        window->AttachToDisplay(kDisplaySurface);
        mpUI->AddWindow(window.get());
        mpMissionStateWindow = std::move(window);
    }
    mpMissionStateWindow->SetOrigin(fromStartButton ? mpStartMissionButton : mpQuitMissionButton,
                                    fromStartButton);
    mpMissionStateWindow->SetText(Toolbox::GetMenuText(text));
    mpMissionStateWindow->SetMessage(message);
    mpMissionStateWindow->InitializeTransition(true);
    mpMissionStateWindow->SetEnable(true);
}

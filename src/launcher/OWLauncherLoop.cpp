// The outer loop: the main menu, then missions one after the other, back to the menu when the chain
// ends, until the player leaves.
#include "launcher/OWLauncher.h"

#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/campaign/OWSaveGame.h"
#include "game/campaign/OWSaveGameManager.h"
#include "game/core/OWGlobalOptions.h"
#include "game/core/Toolbox.h"
#include "game/loop/OWGame.h"
#include "game/loop/OWGameInputTranslator.h"
#include "game/menus/OWFrontMenuIds.h"
#include "game/menus/OWMenuIntro.h"
#include "game/menus/OWMenuPopupScroll.h"
#include "game/menus/OWMenuScreen.h"
#include "game/menus/OWMenuYesNo.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/sound/OWSound.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/input/ZEThreadedInput.h"

namespace {

constexpr uint32_t kDisplaySurface = 0;
constexpr unsigned short kBlackFill = 0;

// The ARES states of the campaign's end: the last mission won, and its epilogue under way.
constexpr int8_t kFinalMissionARES = 9;
constexpr int8_t kCampaignWonARES = 10;
constexpr int8_t kEpilogueARES = 11;

bool IsResult(int result, OWGameOperationType type)
{
    return result == static_cast<int>(type);
}

}   // namespace

std::uint8_t quit = 0;

OWSaveGame* OWLauncher::ChooseSaveToContinue(OWSaveGame* continueSave, OWSaveGame* restartSave)
{
    if (continueSave == nullptr || restartSave == nullptr)
        return continueSave != nullptr ? continueSave : restartSave;
    return *restartSave < *continueSave ? continueSave : restartSave;
}

void OWLauncher::SwitchMouseOffAndOn()
{
    // Turning the cursor back on empties the input queue.
    const bool enabled = ZEThreadedInput::mbMouseEnabled;
    ZEThreadedInput::SetMouseEnabled(false);
    ZEThreadedInput::SetMouseEnabled(enabled);
}

void OWLauncher::ClearPendingLoad()
{
    mOperation = OWGameOperation();
    mpNextMission = nullptr;
}

bool OWLauncher::PrepareLoad(OWSaveGame* save)
{
    OWMission* mission = mpCampaign->GetMission(static_cast<uint32_t>(save->GetMissionID()));
    if (mission == nullptr) {
        // A save of a mission this campaign lacks would be loaded into another one.
        RefuseLoad();
        return false;
    }
    mpNextMission = mission;
    mOperation.mType = OWGameOperationType::Load;
    mOperation.mpSaveGame = save;
    mpCampaign->ForceNextMission(mission);
    return true;
}

bool OWLauncher::LoadPendingSave()
{
    if (mOperation.mType != OWGameOperationType::Load || mOperation.mpSaveGame == nullptr ||
        mpNextMission == nullptr)
        return true;
    const uint32_t missionId = mpNextMission->GetID();
    // A save whose campaign does not read leaves the campaign as it was, and no mission is played from
    // it: the player is told in the main menu.
    if (mpCampaign->LoadFromSaveGame(*mOperation.mpSaveGame)) {
        mpNextMission = mpCampaign->GetMission(missionId);
        if (mpNextMission != nullptr)
            return true;
    }
    RefuseLoad();
    return false;
}

void OWLauncher::RefuseLoad()
{
    ClearPendingLoad();
    mbLoadRefused = true;
}

void OWLauncher::ReportRefusedLoad(OWMenuScreen& screen)
{
    if (!mbLoadRefused)
        return;
    mbLoadRefused = false;
    OWMenuPopupScroll::DisplaySingle(&screen, Toolbox::GetMenuText(OWFrontMenuText::kLoadRefused), "",
                                     ZETextLayout::Centred);
}

void OWLauncher::RunOuterLoop()
{
    ZEFile::SetFileNotFoundCallback(&OWMenuYesNo::FileNotFound);
    ClearPendingLoad();
    mpSound->SetMode(OWsoundMode::Menu);
    while (!gGlobalOptions.bQuitRequested && quit == 0) {
        if (!IsForcedMission() && !RunMainMenu())
            return;
        if (gGlobalOptions.bQuitRequested || quit != 0)
            return;
        RunMissionChain();
    }
}

bool OWLauncher::RunMainMenu()
{
    for (;;) {
        OWMenuScreen screen(kDisplaySurface, OWFrontMenuPicture::kMainBackdrop, kBlackFill, nullptr);
        OWMenuIntro menu(&screen);
        menu.Create();
        ReportRefusedLoad(screen);
        menu.Show(true, true);
        OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile();
        switch (menu.GetOperation()) {
        case OWmainMenuOperation::Quit: gGlobalOptions.bQuitRequested = true; return false;
        case OWmainMenuOperation::Play: {
            gGlobalOptions.bQuitRequested = false;
            OWSaveGame* save = nullptr;
            if (profile != nullptr) {
                const OWSaveGameManager& saves = profile->GetSaveGames();
                save = ChooseSaveToContinue(saves.GetSaveGame(OWSaveGameManager::sSaveGameFileContinue),
                                            saves.GetSaveGame(OWSaveGameManager::sSaveGameFileRestart));
            }
            if (save == nullptr) {
                mpCampaign->Reset();
                return true;
            }
            if (PrepareLoad(save))
                return true;
            break;
        }
        case OWmainMenuOperation::Load:
            gGlobalOptions.bQuitRequested = false;
            if (menu.GetSaveGame() != nullptr && PrepareLoad(menu.GetSaveGame()))
                return true;
            break;
        case OWmainMenuOperation::ShowAgain: break;
        case OWmainMenuOperation::None: return true;
        }
    }
}

void OWLauncher::RunMissionChain()
{
    for (;;) {
        if (quit != 0)
            return;
        if (!IsForcedMission())
            SwitchMouseOffAndOn();
        if (mpNextMission == nullptr) {
            mpNextMission = mpCampaign->DetermineNextMission();
            // A campaign with nowhere to go would be asked again without end and the game would hang:
            // the player goes back to the menu instead.
            if (mpNextMission == nullptr)
                return;
            continue;
        }
        if (!PlayMission())
            return;
    }
}

bool OWLauncher::PlayMission()
{
    const bool load = mOperation.mType == OWGameOperationType::Load && mOperation.mpSaveGame != nullptr;
    if (load && !LoadPendingSave())
        return false;
    // The game may read a saved campaign while it runs: the mission played is found again by its number.
    const uint32_t missionId = mpNextMission->GetID();
    auto game = std::make_unique<OWGame>(mpNextMission->mpProfile, mpSound.get());
    if (load) {
        game->mOperation = mOperation;
        mOperation.mType = OWGameOperationType::None;
    }
    if (OWGameInputTranslator::mpInstance != nullptr)
        OWGameInputTranslator::mpInstance->ResetState();
    const int result = game->GameLoop();
    const bool goOn = ActOnGameResult(*game, result, missionId);
    game.reset();
    mpNextMission = nullptr;

    if (mpCampaign->GetARES() == kCampaignWonARES) {
        if (mpCampaign->GetCollectedRelics().size() < kRelicsForEpilogue)
            return false;
        mpCampaign->ForceNextMission(kEpilogueMission, kEpilogueLevel, true);
        mpCampaign->AddAllVIPsToMissionTeam();
        mpCampaign->SetARES(kEpilogueARES);
    }
    return goOn;
}

bool OWLauncher::ActOnGameResult(OWGame& game, int result, uint32_t missionId)
{
    if (IsResult(result, OWGameOperationType::QuitToMenu)) {
        if (IsForcedMission())
            gGlobalOptions.bQuitRequested = true;
        return false;
    }
    if (IsResult(result, OWGameOperationType::MissionEnded) ||
        IsResult(result, OWGameOperationType::MissionEndedAlternate)) {
        const bool goOn = OnMissionEnded(mpCampaign->GetMission(missionId));
        // The won campaign is over and the player goes back to the main menu, where Play continues the
        // newer of "Continue" and "Restart". Both were written before the end; the profile would take
        // back the figures of such a save's campaign when it is left, and the won record with them. So
        // the end is what Play continues, as a mission left for the menu is.
        if (IsCampaignOver())
            game.WriteContinueSave();
        return goOn;
    }
    if (IsResult(result, OWGameOperationType::Load)) {
        mOperation = game.mOperation;
        if (mOperation.mpSaveGame == nullptr || !PrepareLoad(mOperation.mpSaveGame)) {
            ClearPendingLoad();
            return false;
        }
    }
    return true;
}

bool OWLauncher::IsCampaignOver() const
{
    const int8_t ares = mpCampaign->GetARES();
    return ares == kEpilogueARES ||
           (ares == kCampaignWonARES && mpCampaign->GetCollectedRelics().size() < kRelicsForEpilogue);
}

bool OWLauncher::OnMissionEnded(const OWMission* played)
{
    SwitchMouseOffAndOn();
    const bool finalWon = played != nullptr && played->mpProfile->aresWhenWon == kFinalMissionARES &&
                          played->mlStatus == OWmissionStatus::Won &&
                          mpCampaign->GetARES() == kFinalMissionARES;
    if (finalWon) {
        if (gGlobalOptions.bSoundEnabled)
            PlayOutro();
        mpCampaign->SetARES(kCampaignWonARES);
        return true;
    }
    return mpCampaign->GetARES() <= kFinalMissionARES;
}

void OWLauncher::PlayOutro()
{
    OWSound* sound = OWSound::mpSound;
    sound->SetMode(OWsoundMode::Pause);
    ZEThreadedInput::SetMouseEnabled(false);
    SwitchToFilmScreen();
    Toolbox::PlayBinkFile(kOutroFilm);
    SwitchToProfileScreen();
    sound->SetMode(OWsoundMode::Resume);
    ZEThreadedInput::SetMouseEnabled(true);
}

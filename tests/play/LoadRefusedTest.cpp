// A saved game that does not read, loaded from the main menu: the player is told, the campaign stays as
// it was, and Play afterwards continues the campaign from the save that does read. The outer loop holds
// the test's thread; the player sits on a thread of his own and waits for what he would see before he
// gives the next input.
#include "play/Scenario.h"

#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/campaign/OWSaveGame.h"
#include "game/campaign/OWSaveGameManager.h"
#include "game/core/OWGlobalOptions.h"
#include "game/menus/OWMenuPopupScroll.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "launcher/OWLauncher.h"
#include "zelibng/input/ZEThreadedInput.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Not a frame the menus ever stand at: the popup shown outside a level sets it to 0.
constexpr uint32_t kNoPopupYet = 0xDEAD;

OWSaveGame* Save(const std::string& fileName)
{
    OWPlayerProfile* player = OWPlayerProfileManager::mInstance.GetActiveProfile();
    return player != nullptr ? player->GetSaveGames().GetSaveGame(fileName) : nullptr;
}

std::string RunningMission()
{
    const OWGame* game = OWGame::mpInstance;
    return game != nullptr && game->mpMissionProfile != nullptr ? game->mpMissionProfile->missionFile
                                                                : std::string();
}

// Frames go on: no menu or popup holds the game.
bool GameRuns()
{
    const OWGame* game = OWGame::mpInstance;
    if (game == nullptr)
        return false;
    const uint32_t frames = game->mulPlayedFrames;
    std::this_thread::sleep_for(250ms);
    return OWGame::mpInstance == game && game->mulPlayedFrames != frames;
}

class Hands
{
public:
    explicit Hands(ZEEventDriver& input) : mInput(input) {}

    void Tap(SDLKey key)
    {
        mInput.KeyDown(key);
        std::this_thread::sleep_for(40ms);
        mInput.KeyUp(key);
        // Far enough apart to be no double press.
        std::this_thread::sleep_for(600ms);
    }

    void ClickAt(const ZEGeoPoint2D& point)
    {
        const ZEGeoPoint2D at = ZEThreadedInput::mpointPosition;
        mInput.Move(static_cast<int>(point.x - at.x), static_cast<int>(point.y - at.y));
        std::this_thread::sleep_for(150ms);
        mInput.Press(SDL_BUTTON_LEFT);
        std::this_thread::sleep_for(40ms);
        mInput.Release(SDL_BUTTON_LEFT);
        std::this_thread::sleep_for(600ms);
    }

    // What never comes would keep the outer loop waiting for ever: the process ends with a failure.
    template <class Condition>
    void WaitFor(const char* what, Condition condition, std::chrono::seconds time = 60s)
    {
        const auto end = std::chrono::steady_clock::now() + time;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) {
                std::fprintf(stderr, "The player waited in vain for %s.\n", what);
                std::fflush(stderr);
                std::_Exit(EXIT_FAILURE);
            }
            std::this_thread::sleep_for(20ms);
        }
        std::this_thread::sleep_for(300ms);
    }

private:
    ZEEventDriver& mInput;
};

class LoadRefused : public Scenario
{
protected:
    void SetUp() override { gGlobalOptions.bScriptsEnabled = true; }
};

}   // namespace

TEST_F(LoadRefused, ADamagedSaveLoadedFromTheMainMenuIsToldAndPlayGoesOnFromTheCampaign)
{
    // A mission started at once, as the harness starts it, and saved quickly in the middle.
    ASSERT_EQ(PlayReadThrough("Assault"), 0);
    Tap(SDLK_F5);
    ASSERT_TRUE(RunUntil([] { return Save(OWSaveGameManager::sSaveGameFileQuick) != nullptr; }, 2s));
    Stop();
    OWCampaign& campaign = *OWCampaign::mpCampaign;
    ASSERT_NE(campaign.GetCurrentMission(), nullptr);
    const uint32_t assault = campaign.GetCurrentMission()->GetID();
    ASSERT_NE(Save(OWSaveGameManager::sSaveGameFileContinue), nullptr);

    // The quick save broken off among the last fields of the campaign as its mission began. Its
    // header, its missions and its gang still read; the rest of the save is gone.
    const std::string quick = Save(OWSaveGameManager::sSaveGameFileQuick)->GetFileName();
    const auto record = std::filesystem::file_size(OWCampaign::GetBackupPath()) - sizeof(uint32_t);
    std::filesystem::resize_file(quick, 16 + record - 6);
    campaign.SetValue(OWCampaignValue::Score, 321);
    // The player named himself long ago.
    OWPlayerProfileManager::mInstance.ClearDefaultProfilesCreated();

    OWMenuPopupScroll::ulLastFrame = kNoPopupYet;
    std::atomic<uint32_t> toldFrame{kNoPopupYet};
    std::atomic<bool> menuAgain{false};
    std::atomic<int32_t> scoreAfterRefusal{-1};
    std::atomic<bool> currentAfterRefusal{false};
    std::string continued;
    bool continuedWithItsMission = false;
    std::thread player([&] {
        Hands p(Input());
        std::this_thread::sleep_for(1s);
        // Load, the first save of the list, and load it.
        p.Tap(SDLK_DOWN);
        p.Tap(SDLK_DOWN);
        p.Tap(SDLK_RETURN);
        p.Tap(SDLK_LEFT);
        p.Tap(SDLK_RETURN);
        // A scroll says the save does not load; OK closes it over the main menu.
        std::this_thread::sleep_for(2s);
        menuAgain = OWGame::mpInstance == nullptr;
        scoreAfterRefusal = campaign.GetValue(OWCampaignValue::Score);
        currentAfterRefusal =
            campaign.GetCurrentMission() != nullptr && campaign.GetCurrentMission()->GetID() == assault;
        p.Tap(SDLK_RETURN);
        toldFrame = OWMenuPopupScroll::ulLastFrame;
        // Play continues from the save that reads; a continued game opens on the in-game menu.
        p.Tap(SDLK_DOWN);
        p.Tap(SDLK_RETURN);
        p.WaitFor("the continued assault", [] { return RunningMission() == "Assault"; });
        for (int attempt = 0; attempt < 40 && !GameRuns(); ++attempt) {
            p.Tap(SDLK_DOWN);
            p.Tap(SDLK_RETURN);
        }
        // The assault's script asks after the blazons as it plays.
        std::this_thread::sleep_for(3s);
        continued = RunningMission();
        const OWMission* current = OWCampaign::mpCampaign->GetCurrentMission();
        continuedWithItsMission = current != nullptr && current->GetID() == assault;
        // Back to the main menu, and out of the game.
        p.Tap(SDLK_ESCAPE);
        p.Tap(SDLK_UP);
        p.Tap(SDLK_RETURN);
        p.ClickAt(MenuYesButton());
        p.WaitFor("the main menu", [] { return OWGame::mpInstance == nullptr; });
        p.Tap(SDLK_UP);
        p.Tap(SDLK_RETURN);
        p.ClickAt(MenuYesButton());
    });
    gGlobalOptions.bQuitRequested = false;
    Launcher().RunOuterLoop();
    player.join();

    EXPECT_TRUE(menuAgain) << "the damaged save builds no mission";
    EXPECT_EQ(toldFrame, 0u) << "the refused load is told in the main menu";
    EXPECT_EQ(scoreAfterRefusal, 321) << "the refused load leaves the campaign as it was";
    EXPECT_TRUE(currentAfterRefusal) << "the refused load keeps the current mission";
    EXPECT_EQ(continued, "Assault") << "Play continues from the save that reads";
    EXPECT_TRUE(continuedWithItsMission);
    EXPECT_TRUE(gGlobalOptions.bQuitRequested);
}

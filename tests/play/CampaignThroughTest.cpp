// The sample campaign played through the launcher's own outer loop, as a new player plays it: the main
// menu asks for his name, Play starts the first mission, the in-game menu's quit leads back to the main
// menu, and its exit ends the loop. Each step waits for what the player would see before it gives the
// next input.
#include "play/Scenario.h"

#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/core/OWGlobalOptions.h"
#include "game/level/OWEngine.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "launcher/OWLauncher.h"
#include "support/MenuInput.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

// The middle of the screen, where the menus stand; the yes button of a question below it.
ZEGeoPoint2D Centre()
{
    const ZEDrawManager& screen = *ZEDrawManager::mpDrawManager;
    return ZEGeoPoint2D(screen.GetScreenWidth() / 2.0f, screen.GetScreenHeight() / 2.0f);
}

ZEGeoPoint2D YesButton()
{
    return Centre() + ZEGeoVector2D(-30, 50);
}

// The mission file of the game running now, empty between missions. Read from the input's thread while
// the outer loop holds the test's.
std::string RunningMission()
{
    const OWGame* game = OWGame::mpInstance;
    return game != nullptr && game->mpMissionProfile != nullptr ? game->mpMissionProfile->missionFile
                                                                : std::string();
}

class CampaignThrough : public Scenario
{
protected:
    void SetUp() override { gGlobalOptions.bScriptsEnabled = true; }

    // Waits on the input's thread until the condition holds; a step that never comes is noted, and the
    // steps after it are played all the same, so that the loop ends.
    static void WaitFor(MenuInput& input, const std::string& what, std::function<bool()> condition,
                        std::vector<std::string>& missed, std::chrono::milliseconds time = 20s)
    {
        input.Then([what, condition, time, &missed] {
            const auto end = std::chrono::steady_clock::now() + time;
            while (!condition()) {
                if (std::chrono::steady_clock::now() > end) {
                    missed.push_back(what);
                    return;
                }
                std::this_thread::sleep_for(50ms);
            }
            // What shows has a moment to settle before the player answers it.
            std::this_thread::sleep_for(300ms);
        });
    }
};

}   // namespace

TEST_F(CampaignThrough, ANewPlayerStartsTheCampaignAndQuitsToTheMenu)
{
    std::vector<std::string> missed;
    std::wstring player;
    {
        MenuInput input(Input());
        // A new player: the main menu asks for his name first.
        input.Type(L"ada").Tap(SDLK_RETURN).Tap(SDLK_RETURN);
        input.Then([&] {
            const OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile();
            player = profile != nullptr ? profile->GetName() : std::wstring();
        });
        input.Tap(SDLK_DOWN).Tap(SDLK_RETURN);
        WaitFor(
            input, "the first mission", [] { return RunningMission() == "Rescue"; }, missed);
        // Its opening dialogue and popups, each closed with Return; in the mission itself Return does
        // nothing.
        for (int i = 0; i < 8; ++i)
            input.Tap(SDLK_RETURN);
        // Out of it, agreed, and back in the main menu.
        input.Tap(SDLK_ESCAPE).Tap(SDLK_UP).Tap(SDLK_RETURN).ClickAt(YesButton());
        WaitFor(
            input, "the main menu", [] { return OWGame::mpInstance == nullptr; }, missed);
        // Exit, agreed, leaves the loop.
        input.Tap(SDLK_UP).Tap(SDLK_RETURN).ClickAt(YesButton());
        input.Play();
        Launcher().RunOuterLoop();
    }
    EXPECT_TRUE(missed.empty()) << "never came: " << (missed.empty() ? std::string() : missed.front());
    EXPECT_EQ(player, L"ada");
    EXPECT_TRUE(gGlobalOptions.bQuitRequested) << "the main menu's exit ends the game";
}

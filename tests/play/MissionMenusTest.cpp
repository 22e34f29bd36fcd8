#include "play/CampaignKept.h"
#include "play/Scenario.h"
#include "play/ScenePicture.h"
#include "play/ShownTexts.h"

#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWSaveGame.h"
#include "game/campaign/OWSaveGameManager.h"
#include "game/core/Toolbox.h"
#include "game/level/OWEngine.h"
#include "game/menus/OWMenuDebriefing.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "support/MenuInput.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <filesystem>

using namespace std::chrono_literals;

namespace {

using Type = OWGameOperationType;

// The in-mission menu's last button.
constexpr unsigned kQuitButtonText = 14;

bool SavedAs(const std::wstring& text)
{
    OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile();
    if (profile == nullptr)
        return false;
    OWSaveGameManager& saves = profile->GetSaveGames();
    for (uint32_t i = 0; i < saves.GetSaveGameCount(); ++i) {
        const OWSaveGame* save = saves.GetSaveGame(i);
        if (save != nullptr && save->GetText() == text && std::filesystem::exists(save->GetFileName()))
            return true;
    }
    return false;
}

}   // namespace

TEST_F(Scenario, EscapeOpensTheMenuThatSavesLoadsAndContinues)
{
    ASSERT_EQ(Play(kYardMission), 0);
    {
        // Save is the third button from the top; the save menu wants a name, then Return twice.
        MenuInput input(Input());
        input.Tap(SDLK_DOWN).Tap(SDLK_DOWN).Tap(SDLK_DOWN).Tap(SDLK_RETURN);
        input.Type(L"at the well").Tap(SDLK_RETURN).Tap(SDLK_RETURN).Play();
        Tap(SDLK_ESCAPE);
        ASSERT_TRUE(RunUntil([] { return SavedAs(L"at the well"); }, 1s));
    }
    Run(200ms);
    {
        MenuInput input(Input());
        input.Tap(SDLK_DOWN).Tap(SDLK_DOWN).Tap(SDLK_RETURN).Tap(SDLK_LEFT).Tap(SDLK_RETURN).Play();
        Game().msGameMessage.clear();
        Tap(SDLK_ESCAPE);
        ASSERT_TRUE(RunUntil([&] { return !Game().msGameMessage.empty(); }, 1s)) << "loaded";
        EXPECT_EQ(Game().mOperation.mType, Type::None);
    }
    {
        MenuInput input(Input());
        input.Tap(SDLK_ESCAPE).Play();
        Tap(SDLK_ESCAPE);
        Run(400ms);
    }
    EXPECT_EQ(Result(), 0) << "Escape in the menu goes on with the mission";
    EXPECT_EQ(Game().mOperation.mType, Type::None);
}

// The player who hits Escape as soon as the menu has saved or loaded, and lets go of it once play goes
// on, gets the menu back at once.
TEST_F(Scenario, EscapeHitRightAfterASaveOrALoadOpensTheMenuAgain)
{
    ASSERT_EQ(Play(kYardMission), 0);
    const auto menuComesBack = [this] {
        bool opened = false;
        {
            MenuInput input(Input());
            input.Then([&opened] { opened = true; }).Tap(SDLK_ESCAPE).Play();
            Input().KeyDown(SDLK_ESCAPE);
            Frame();
            Input().KeyUp(SDLK_ESCAPE);
            Run(400ms);
        }
        return opened;
    };
    {
        MenuInput input(Input());
        input.Tap(SDLK_DOWN).Tap(SDLK_DOWN).Tap(SDLK_DOWN).Tap(SDLK_RETURN);
        input.Type(L"by the gate").Tap(SDLK_RETURN).Tap(SDLK_RETURN).Play();
        Tap(SDLK_ESCAPE);
        ASSERT_TRUE(RunUntil([] { return SavedAs(L"by the gate"); }, 1s));
    }
    EXPECT_TRUE(menuComesBack()) << "the first Escape after the save";
    {
        MenuInput input(Input());
        input.Tap(SDLK_DOWN).Tap(SDLK_DOWN).Tap(SDLK_RETURN).Tap(SDLK_LEFT).Tap(SDLK_RETURN).Play();
        Game().msGameMessage.clear();
        Tap(SDLK_ESCAPE);
        ASSERT_TRUE(RunUntil([&] { return !Game().msGameMessage.empty(); }, 1s)) << "loaded";
    }
    EXPECT_TRUE(menuComesBack()) << "the first Escape after the load";
    EXPECT_EQ(Result(), 0);
}

TEST_F(Scenario, TheMenuQuitsOnlyOnceThePlayerAgrees)
{
    ASSERT_EQ(Play(kYardMission), 0);
    MenuInput input(Input());
    // Quit is the last button: up from the top. No keeps the menu, Escape then goes on.
    input.Tap(SDLK_UP).Tap(SDLK_RETURN).Tap(SDLK_ESCAPE).Tap(SDLK_ESCAPE).Play();
    Tap(SDLK_ESCAPE);
    Run(400ms);
    EXPECT_EQ(Result(), 0);

    MenuInput agreed(Input());
    agreed.Tap(SDLK_UP).Tap(SDLK_RETURN).ClickAt(MenuYesButton()).Play();
    Tap(SDLK_ESCAPE);
    EXPECT_TRUE(RunUntil([&] { return Result() != 0; }, 1s));
    EXPECT_EQ(Result(), static_cast<int>(Type::QuitToMenu));
}

TEST_F(Scenario, TheQuitQuestionSaysWhereItLeadsInTheCampAndInAMission)
{
    // One question serves both: in the camp there is no mission to leave. In either the way out keeps
    // the game, which the main menu's Play continues.
    const std::wstring question = L"Go back to the main menu? Your game is kept: Play brings you back here.";
    for (const char* place : {"Rescue", "Hideout"}) {
        SCOPED_TRACE(place);
        // The place's opening popups do not stand in the way.
        mbWithoutScript = true;
        ASSERT_EQ(Play(place), 0);
        std::vector<std::wstring> asked;
        std::vector<std::wstring> afterNo;
        {
            // Quit is the last button: up from the top. Escape answers no and keeps the menu; Escape again
            // goes on where the player was.
            MenuInput input(Input());
            input.Tap(SDLK_UP).Tap(SDLK_RETURN).Then([&] {
                asked = ShownTexts();
                KeepScreenPicture(std::string("quit-question-") + place);
            });
            input.Tap(SDLK_ESCAPE).Then([&] { afterNo = ShownTexts(); }).Tap(SDLK_ESCAPE).Play();
            Tap(SDLK_ESCAPE);
            Run(400ms);
        }
        EXPECT_TRUE(Reads(asked, question)) << "the question reads otherwise";
        EXPECT_FALSE(Reads(afterNo, question)) << "no leaves the question open";
        EXPECT_TRUE(Reads(afterNo, Toolbox::GetMenuText(kQuitButtonText))) << "no leaves the menu";
        EXPECT_EQ(Result(), 0) << "no ended the game";
        EXPECT_EQ(Game().mOperation.mType, Type::None);
        Run(1s);
        EXPECT_EQ(Result(), 0) << "the game does not go on";

        // Yes goes back to the main menu, and keeps the game to be continued.
        std::error_code ignored;
        std::filesystem::remove(SavePath(OWSaveGameManager::sSaveGameFileContinue), ignored);
        MenuInput agreed(Input());
        agreed.Tap(SDLK_UP).Tap(SDLK_RETURN).Tap(SDLK_RETURN).Play();
        Tap(SDLK_ESCAPE);
        EXPECT_TRUE(RunUntil([&] { return Result() != 0; }, 1s));
        EXPECT_EQ(Result(), static_cast<int>(Type::QuitToMenu));
        const std::string kept = SavePath(OWSaveGameManager::sSaveGameFileContinue);
        EXPECT_TRUE(!kept.empty() && std::filesystem::exists(kept)) << "the game was not kept";
        Stop();
    }
}

TEST_F(Scenario, AWonMissionIsConfirmedAndReachesItsDebriefing)
{
    const CampaignKept kept;
    ASSERT_EQ(Play(kYardMission), 0);
    // The win is announced by the mission-state window, whose question is answered with a click; the
    // debriefing's text and figures each take a Return.
    MenuInput input(Input());
    input.ClickAt(MenuYesButton()).Tap(SDLK_RETURN).Tap(SDLK_RETURN).Play();
    Engine().Win(true);
    ASSERT_TRUE(RunUntil([&] { return Game().IsMissionStateTransitionRunning(); }, 200ms));
    EXPECT_TRUE(RunUntil([&] { return Result() != 0; }, 2s));
    EXPECT_EQ(Result(), static_cast<int>(Type::MissionEnded));
    EXPECT_FALSE(OWMenuDebriefing::IsLoadingRequested());
}

TEST_F(Scenario, ALostMissionReachesItsDebriefingWhichMayRestartIt)
{
    // A lost mission settles the campaign as lost; the later scenarios play on with it as it was.
    const CampaignKept kept;
    ASSERT_EQ(Play(kYardMission), 0);
    {
        MenuInput input(Input());
        input.ClickAt(MenuRestartButton()).Play();
        Engine().mbLost = true;
        // The restart save of the mission is read into the running level, and play goes on.
        ASSERT_TRUE(RunUntil([&] { return OWMenuDebriefing::IsLoadingRequested(); }, 1s));
        Run(400ms);
        EXPECT_EQ(Result(), 0);
        EXPECT_FALSE(Game().mbEnding);
        EXPECT_EQ(OWMenuDebriefing::GetGameOperation().mType, Type::Load);
    }
    MenuInput input(Input());
    input.Tap(SDLK_RETURN).Tap(SDLK_RETURN).Play();
    Engine().mbLost = true;
    EXPECT_TRUE(RunUntil([&] { return Result() != 0; }, 1s));
    EXPECT_EQ(Result(), static_cast<int>(Type::MissionEndedAlternate));
}

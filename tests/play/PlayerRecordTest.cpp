// The player's record that the main menu shows: the time played grows by the seconds played, once
// each, whatever is saved and loaded on the way; and the figures of a won campaign stay when Play takes
// the player back into it.
#include "play/CampaignKept.h"
#include "play/Scenario.h"

#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/campaign/OWSaveGame.h"
#include "game/campaign/OWSaveGameManager.h"
#include "game/level/OWEngine.h"
#include "game/navigation/OWPathFinder.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/sound/OWSound.h"
#include "launcher/OWLauncher.h"
#include "support/MenuInput.h"

#include <filesystem>
#include <functional>
#include <vector>

using namespace std::chrono_literals;

namespace {

using Type = OWGameOperationType;

// The game's clock: a second of play is 25 frames of play.
constexpr uint32_t kFramesPerSecond = 25;
constexpr uint32_t kSettleMs = 5000;
// The ARES state of a campaign whose last mission is won.
constexpr int8_t kCampaignWon = 10;
constexpr int32_t kWholeCampaign = 100;

OWPlayerProfile& Player()
{
    return *OWPlayerProfileManager::mInstance.GetActiveProfile();
}

OWSaveGame* Saved(const char* fileName)
{
    return Player().GetSaveGames().GetSaveGame(fileName);
}

// The figures of the main menu's profile panel.
struct Record
{
    int32_t mlScore;
    int32_t mlRansom;
    int32_t mlSparedPercentage;
    int32_t mlProgression;
    int32_t mlPlayingTime;

    static Record OfThePlayer()
    {
        const OWPlayerProfile& player = Player();
        return {player.GetScore(), player.GetRansom(), player.GetSparedPercentage(), player.GetProgression(),
                player.GetPlayingTime()};
    }
};

class PlayerRecord : public Scenario
{
protected:
    // What this game has played, by its own count of frames, whatever the saves did to the mission's time.
    uint32_t SecondsPlayed() { return Game().mulPlayedFrames / kFramesPerSecond; }

    void Start()
    {
        ASSERT_EQ(Play(kYardMission), 0);
        // Later starts keep the saves made so far.
        mbKeepSaves = true;
    }

    // Play from a save as the main menu's Play does: the save's campaign read first, then the game built
    // for its mission and the save loaded into it. A continued game opens on the in-game menu, which
    // Escape leaves.
    void Continue(OWSaveGame* save)
    {
        ASSERT_NE(save, nullptr);
        OWLauncher& launcher = Launcher();
        ASSERT_TRUE(launcher.PrepareLoad(save));
        ASSERT_TRUE(launcher.LoadPendingSave());
        mpGame = std::make_unique<OWGame>(launcher.GetNextMission()->mpProfile, OWSound::mpSound);
        mpGame->mOperation = launcher.GetPendingOperation();
        mResult = mpGame->Begin();
        OWPathFinder::WaitUntilSettled(kSettleMs);
        ASSERT_EQ(mResult, 0);
        MenuInput input(Input());
        input.Tap(SDLK_ESCAPE).Play();
        ASSERT_TRUE(RunUntil([&] { return Game().mOperation.mType == Type::None; }, 1s)) << "loaded";
        ASSERT_TRUE(RunUntil([&] { return !Game().mbMenuRequested; }, 2s)) << "the menu left";
        ASSERT_EQ(Result(), 0);
    }

    void SaveQuickly()
    {
        Game().msGameMessage.clear();
        Tap(SDLK_F5);
        ASSERT_TRUE(RunUntil([&] { return !Game().msGameMessage.empty(); }, 1s)) << "saved";
    }

    void Load(const char* fileName)
    {
        OWSaveGame* save = Saved(fileName);
        ASSERT_NE(save, nullptr) << fileName;
        Game().msGameMessage.clear();
        Game().mOperation.mType = Type::Load;
        Game().mOperation.mpSaveGame = save;
        ASSERT_TRUE(RunUntil([&] { return !Game().msGameMessage.empty(); }, 1s)) << fileName << " loaded";
        ASSERT_EQ(Result(), 0);
    }

    void Restart()
    {
        Game().mOperation.mType = Type::Restart;
        ASSERT_TRUE(RunUntil([&] { return Game().mOperation.mType == Type::None; }, 1s));
        ASSERT_EQ(Result(), 0);
    }

    // Back to the main menu through the in-game menu's quit.
    void Quit()
    {
        Game().mOperation.mType = Type::QuitToMenu;
        ASSERT_TRUE(RunUntil([&] { return Result() != 0; }, 1s));
        ASSERT_EQ(Result(), static_cast<int>(Type::QuitToMenu));
        Stop();
    }
};

}   // namespace

TEST_F(PlayerRecord, TheTimePlayedGrowsByTheSecondsPlayedWhateverIsSavedAndLoaded)
{
    const CampaignKept kept;
    const auto continued = [] { return Saved(OWSaveGameManager::sSaveGameFileContinue); };
    struct Case
    {
        const char* mWhat;
        std::function<void()> mPlay;
    };
    const std::vector<Case> cases = {
        {"a mission played, saved quickly, played on",
         [&] {
             Start();
             Run(3s);
             SaveQuickly();
             Run(2s);
         }},
        {"continued, and the quick save loaded at once",
         [&] {
             Continue(continued());
             Load(OWSaveGameManager::sSaveGameFileQuick);
         }},
        {"continued, played, saved again, and the older save loaded",
         [&] {
             Continue(continued());
             Run(2s);
             SaveQuickly();
             Run(2s);
             Load(OWSaveGameManager::sSaveGameFileExQuick);
             Run(1s);
         }},
        {"continued, the older save loaded, then the newer",
         [&] {
             Continue(continued());
             Load(OWSaveGameManager::sSaveGameFileExQuick);
             Run(1s);
             Load(OWSaveGameManager::sSaveGameFileQuick);
             Run(1s);
         }},
        {"continued, played and restarted",
         [&] {
             Continue(continued());
             Run(2s);
             Restart();
             Run(1s);
         }},
        {"the mission started anew, and the quick save loaded",
         [&] {
             Start();
             Run(1s);
             Load(OWSaveGameManager::sSaveGameFileQuick);
             Run(1s);
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.mWhat);
        const int32_t before = Player().GetPlayingTime();
        each.mPlay();
        ASSERT_FALSE(HasFatalFailure());
        const uint32_t seconds = SecondsPlayed();
        Quit();
        EXPECT_EQ(Player().GetPlayingTime() - before, static_cast<int32_t>(seconds));
    }

    // A save of another mission ends the game, for the outer loop to build that mission and load it there.
    SCOPED_TRACE("another mission played, and the quick save of the first loaded");
    const int32_t before = Player().GetPlayingTime();
    mbWithoutScript = true;
    ASSERT_EQ(Play("Ambush"), 0);
    Run(2s);
    const uint32_t seconds = SecondsPlayed();
    Game().mOperation.mType = Type::Load;
    Game().mOperation.mpSaveGame = Saved(OWSaveGameManager::sSaveGameFileQuick);
    ASSERT_TRUE(RunUntil([&] { return Result() != 0; }, 1s));
    EXPECT_EQ(Result(), static_cast<int>(Type::Load));
    Stop();
    EXPECT_EQ(Player().GetPlayingTime() - before, static_cast<int32_t>(seconds));
}

TEST_F(PlayerRecord, AWonCampaignKeepsItsRecordWhenPlayTakesThePlayerBackIntoIt)
{
    const CampaignKept kept;
    ASSERT_LT(OWCampaign::mpCampaign->GetCollectedRelics().size(), OWLauncher::kRelicsForEpilogue)
        << "the campaign ends without an epilogue";
    ASSERT_EQ(Play("Assault"), 0);
    const uint32_t missionId = Game().mpMissionProfile->id;
    // The attack began a while ago, and the night was saved quickly on the way: the newest of the two
    // saves that Play weighs is that one.
    OWSaveGame* restart = Saved(OWSaveGameManager::sSaveGameFileRestart);
    ASSERT_NE(restart, nullptr);
    std::filesystem::last_write_time(restart->GetFileName(),
                                     std::filesystem::file_time_type::clock::now() - 1h);
    restart->SynchronizeWithFile();
    Run(1s);
    SaveQuickly();
    Run(1s);
    {
        // The win agreed to in the mission-state window, the debriefing read through.
        MenuInput input(Input());
        input.ClickAt(MenuYesButton()).TapUntilDone(SDLK_RETURN).Play();
        Engine().Win(true);
        ASSERT_TRUE(RunUntil([&] { return Result() != 0; }, 3s));
    }
    ASSERT_EQ(Result(), static_cast<int>(Type::MissionEnded));
    // What the outer loop does with the end: without enough relics for the epilogue, the main menu.
    Launcher().ActOnGameResult(Game(), Result(), missionId);
    ASSERT_EQ(OWCampaign::mpCampaign->GetARES(), kCampaignWon);
    const Record won = Record::OfThePlayer();
    ASSERT_EQ(won.mlProgression, kWholeCampaign);
    Stop();

    Continue(OWLauncher::ChooseSaveToContinue(Saved(OWSaveGameManager::sSaveGameFileContinue),
                                              Saved(OWSaveGameManager::sSaveGameFileRestart)));
    ASSERT_FALSE(HasFatalFailure());
    Run(1s);
    const uint32_t seconds = SecondsPlayed();
    Quit();
    const Record left = Record::OfThePlayer();
    EXPECT_EQ(left.mlScore, won.mlScore);
    EXPECT_EQ(left.mlRansom, won.mlRansom);
    EXPECT_EQ(left.mlSparedPercentage, won.mlSparedPercentage);
    EXPECT_EQ(left.mlProgression, won.mlProgression);
    EXPECT_EQ(left.mlPlayingTime, won.mlPlayingTime + static_cast<int32_t>(seconds));
}

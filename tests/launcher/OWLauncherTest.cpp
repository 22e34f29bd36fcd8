#include "launcher/OWLauncher.h"

#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/campaign/OWSaveGame.h"
#include "game/campaign/OWSaveGameManager.h"
#include "game/sprites/OWFrameHolder.h"
#include "zelibng/files/ZEFile.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

// A folder of saved games whose files carry the write times a test gives them.
class SaveFolder : public OWSaveGameManager
{
public:
    std::string GetSaveGameDirectory() const override { return mFolder.Path().string(); }

    // A save whose file was last written that many minutes ago.
    OWSaveGame* Save(const char* name, int minutesAgo)
    {
        mFolder.Write(name, "OWSG");
        std::filesystem::last_write_time(mFolder.Path() / name, mNow - std::chrono::minutes(minutesAgo));
        auto save = std::make_unique<OWSaveGame>(this, name, L"");
        save->SynchronizeWithFile();
        mSaves.push_back(std::move(save));
        return mSaves.back().get();
    }

    // A save of the mission with that number, holding the campaign when one is given.
    OWSaveGame* SaveOf(const char* name, uint32_t missionId, OWCampaign* campaign = nullptr)
    {
        ZEFile file(mFolder / name, ZEfileMode::Write);
        OWSaveGame::Header header(missionId);
        OWSaveGame::SerializeHeader(file, header);
        if (campaign != nullptr)
            campaign->Serialize(file);
        file.Close();
        auto save = std::make_unique<OWSaveGame>(this, name, L"");
        save->SynchronizeWithFile();
        mSaves.push_back(std::move(save));
        return mSaves.back().get();
    }

private:
    TemporaryFolder mFolder;
    const std::filesystem::file_time_type mNow = std::filesystem::file_time_type::clock::now();
    std::vector<std::unique_ptr<OWSaveGame>> mSaves;
};

// The working folder of the test, given back however the test ends.
class WorkingFolder
{
public:
    explicit WorkingFolder(const std::filesystem::path& folder) : mBefore(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~WorkingFolder() { std::filesystem::current_path(mBefore); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path mBefore;
};

// The campaign reads its tables where the game finds them, from a copy of the sample Data's: it writes
// its compiled tables beside them.
void CopyCampaignTables(const TemporaryFolder& game)
{
    std::filesystem::create_directories(game.Path() / "Data");
    std::filesystem::copy(std::filesystem::path(TK_SAMPLE_DATA_ROOT) / "Data/Configuration",
                          game.Path() / "Data/Configuration", std::filesystem::copy_options::recursive);
    std::filesystem::remove(game.Path() / "Data/Configuration/profile.cpf");
}

}   // namespace

TEST(Launcher, StartContinuesTheNewerOfTheTwoAutomaticSaves)
{
    SaveFolder folder;
    OWSaveGame* olderContinue = folder.Save("Continue", 30);
    OWSaveGame* newerRestart = folder.Save("Restart", 10);
    EXPECT_EQ(OWLauncher::ChooseSaveToContinue(olderContinue, newerRestart), newerRestart);

    SaveFolder later;
    OWSaveGame* newerContinue = later.Save("Continue", 5);
    OWSaveGame* olderRestart = later.Save("Restart", 50);
    EXPECT_EQ(OWLauncher::ChooseSaveToContinue(newerContinue, olderRestart), newerContinue);

    SaveFolder tie;
    OWSaveGame* sameContinue = tie.Save("Continue", 20);
    OWSaveGame* sameRestart = tie.Save("Restart", 20);
    EXPECT_EQ(OWLauncher::ChooseSaveToContinue(sameContinue, sameRestart), sameRestart) << "a tie";

    EXPECT_EQ(OWLauncher::ChooseSaveToContinue(olderContinue, nullptr), olderContinue);
    EXPECT_EQ(OWLauncher::ChooseSaveToContinue(nullptr, newerRestart), newerRestart);
    EXPECT_EQ(OWLauncher::ChooseSaveToContinue(nullptr, nullptr), nullptr);
}

TEST(Launcher, ASaveOfAMissionTheCampaignLacksIsNotLoaded)
{
    TemporaryFolder game;
    CopyCampaignTables(game);
    WorkingFolder inGame(game.Path());
    OWFrameHolder frameHolder;
    OWLauncher launcher(frameHolder);
    launcher.CreateCampaign();
    ASSERT_FALSE(OWCampaign::mpCampaign->GetMissions().empty());
    const OWMission& known = OWCampaign::mpCampaign->GetMissions().back();

    SaveFolder folder;
    OWSaveGame* stranger = folder.SaveOf("Continue", known.GetID() + 1000);
    EXPECT_FALSE(launcher.PrepareLoad(stranger));
    EXPECT_EQ(launcher.GetPendingOperation().mType, OWGameOperationType::None);
    EXPECT_EQ(launcher.GetPendingOperation().mpSaveGame, nullptr);
    EXPECT_EQ(launcher.GetNextMission(), nullptr);

    OWSaveGame* ours = folder.SaveOf("Restart", known.GetID());
    EXPECT_TRUE(launcher.PrepareLoad(ours));
    EXPECT_EQ(launcher.GetPendingOperation().mType, OWGameOperationType::Load);
    EXPECT_EQ(launcher.GetPendingOperation().mpSaveGame, ours);
    ASSERT_NE(launcher.GetNextMission(), nullptr);
    EXPECT_EQ(launcher.GetNextMission()->GetID(), known.GetID());
    EXPECT_EQ(OWCampaign::mpCampaign->GetNextMission(), launcher.GetNextMission());

    EXPECT_FALSE(launcher.PrepareLoad(stranger)) << "a later stranger drops the load prepared before";
    EXPECT_EQ(launcher.GetPendingOperation().mType, OWGameOperationType::None);
    launcher.ShutDown();
}

TEST(Launcher, ALoadedSavePlaysTheMissionOfTheCampaignItRead)
{
    TemporaryFolder game;
    CopyCampaignTables(game);
    WorkingFolder inGame(game.Path());
    OWFrameHolder frameHolder;
    OWLauncher launcher(frameHolder);
    launcher.CreateCampaign();
    OWCampaign& campaign = *OWCampaign::mpCampaign;
    ASSERT_FALSE(campaign.GetMissions().empty());
    const uint32_t id = campaign.GetMissions().back().GetID();

    SaveFolder folder;
    ASSERT_TRUE(launcher.PrepareLoad(folder.SaveOf("Continue", id, &campaign)));
    ASSERT_TRUE(launcher.LoadPendingSave());
    // The load made the missions anew: the one chosen before it is gone.
    const OWMission* next = launcher.GetNextMission();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next, &campaign.GetMissions().back());
    EXPECT_EQ(next->GetID(), id);
    EXPECT_EQ(launcher.GetPendingOperation().mType, OWGameOperationType::Load);
    launcher.ShutDown();
}

// The outer loop asks about a missing file with a menu on its screen; once the services are gone, a file
// opened later, as when the services start again in the same process, is simply not found.
TEST(Launcher, AMissingFileAsksNoQuestionOnceTheServicesAreShutDown)
{
    static int asked = 0;
    ZEFile::SetFileNotFoundCallback([](const std::string&) {
        ++asked;
        return false;
    });
    TemporaryFolder folder;
    ZEFile missing;
    EXPECT_EQ(missing.Open((folder.Path() / "missing").string(), ZEfileMode::Read), ZEFile::kFileNotFound);
    EXPECT_EQ(asked, 1) << "the question is asked while the services run";

    OWFrameHolder frameHolder;
    OWLauncher launcher(frameHolder);
    launcher.ShutDown();
    EXPECT_EQ(missing.Open((folder.Path() / "missing").string(), ZEfileMode::Read), ZEFile::kFileNotFound);
    EXPECT_EQ(asked, 1);
}

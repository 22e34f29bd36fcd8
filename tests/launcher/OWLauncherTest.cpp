#include "launcher/OWLauncher.h"

#include "game/campaign/OWSaveGame.h"
#include "game/campaign/OWSaveGameManager.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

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

private:
    TemporaryFolder mFolder;
    const std::filesystem::file_time_type mNow = std::filesystem::file_time_type::clock::now();
    std::vector<std::unique_ptr<OWSaveGame>> mSaves;
};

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

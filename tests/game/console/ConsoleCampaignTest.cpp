// The console's campaign and mission commands, typed as the player types them.
#include "../actors/pc/PCCampaign.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWSaveGame.h"
#include "game/console/OWConsole.h"
#include "game/level/OWEngine.h"
#include "support/TemporaryFolder.h"
#include "support/TestScreen.h"
#include "zelibng/files/ToolboxSignatures.h"
#include "zelibng/files/ZEFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr uint16_t kReturn = 13;

class ConsoleCampaignTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string digest =
            Toolbox::MD5_string(reinterpret_cast<const unsigned char*>("OPENSESAME")).hex_digest();
        // The digest is set before the console is fetched, so it is in place whenever the console
        // looks it up. It is made from the upper-case word although the tests type it in lower
        // case, because the console turns typed text into upper case.
        setenv("TARLENKESTROW_CONSOLE_DIGEST", digest.c_str(), 1);
        console = OWConsole::GetInstance();
        console->mpEngine = &engine;
    }
    void TearDown() override
    {
        // The console points at the fixture's engine. TearDown runs before the members are
        // destroyed, so the console goes first and is not left with a dangling pointer.
        delete OWConsole::GetInstance();
        unsetenv("TARLENKESTROW_CONSOLE_DIGEST");
    }
    bool Run(const std::string& text)
    {
        // The cast keeps a character above 127 from being sign-extended into a different code.
        for (char c : text)
            console->HandleCharacter(static_cast<unsigned char>(c));
        // The answer to Return is the result of the command: true while the console stays open,
        // false when the command closes it.
        return console->HandleCharacter(kReturn);
    }
    int32_t Value(OWCampaignValue index) const { return campaign->GetValue(index); }

    TemporaryFolder folder;
    std::unique_ptr<OWCampaign> campaign = MakeSmallCampaign(folder);
    OWEngine engine{&TestScreen(), nullptr};
    OWConsole* console = nullptr;
};

}   // namespace

TEST_F(ConsoleCampaignTest, MoneyCommandsAddTheirAmountToTheRansom)
{
    struct Case
    {
        const char* line;
        int32_t added;
    };
    // The cheat code first, then the developer command with the same handler.
    const Case restricted[] = {{"dubs", 1000},
                               {"dubs 500", 500},
                               {"dubs hundred", 100},
                               {"dubs tenthousand", 10000},
                               {"dubs hundredthousand", 100000},
                               {"dubs lots", 0}};
    for (const Case& c : restricted) {
        // Measured as a difference, because the ransom keeps growing from one case to the next. An
        // unknown word such as "lots" adds nothing but still leaves the console open.
        const int32_t before = Value(OWCampaignValue::Ransom);
        EXPECT_TRUE(Run(c.line));
        EXPECT_EQ(Value(OWCampaignValue::Ransom) - before, c.added) << c.line;
    }
    Run("opensesame");
    const int32_t before = Value(OWCampaignValue::Ransom);
    Run("ezb thousand");
    EXPECT_EQ(Value(OWCampaignValue::Ransom) - before, 1000);
}

TEST_F(ConsoleCampaignTest, BlazonsAndAmulets)
{
    Run("opensesame");
    const int32_t blazons = Value(OWCampaignValue::Blazons);
    Run("wappen");
    Run("wappen 4");
    // Without a number the command adds one, so the two lines give 1 + 4 = 5.
    EXPECT_EQ(Value(OWCampaignValue::Blazons) - blazons, 5);

    const int32_t amulets = Value(OWCampaignValue::Amulets);
    Run("amulets");
    Run("amulets 7");
    Run("amulets many");   // not a number: the hundred stands
    // 100 + 7 + 100: the bare command and the one with an unreadable amount add a hundred each.
    EXPECT_EQ(Value(OWCampaignValue::Amulets) - amulets, 207);
}

TEST_F(ConsoleCampaignTest, LooseLosesTheMissionAndClosesTheConsole)
{
    Run("opensesame");
    EXPECT_FALSE(Run("loose"));
    EXPECT_TRUE(engine.mbLost);
}

TEST_F(ConsoleCampaignTest, WinDoesNothingInTheHideout)
{
    Run("opensesame");
    // Guards the premise: the test says something about the hideout as long as the hub is the next
    // mission.
    ASSERT_EQ(campaign->DetermineNextMission(), campaign->GetHub());
    const int32_t ransom = Value(OWCampaignValue::Ransom);
    EXPECT_TRUE(Run("win"));   // the console stays open
    EXPECT_FALSE(engine.mbWon);
    EXPECT_EQ(Value(OWCampaignValue::Ransom), ransom);
}

TEST_F(ConsoleCampaignTest, CampaignLoadsValuesOnlyFromASavedGameFile)
{
    Run("opensesame");
    // A campaign record behind a saved game's header, as the game writes them.
    campaign->SetValue(OWCampaignValue::Ransom, 4321);
    {
        ZEFile file;
        ASSERT_EQ(file.Open(folder / "values.sav", ZEfileMode::Write), 0);
        OWSaveGame::Header header;
        // The header has to come before the campaign record, since the command checks it before it
        // reads any values. The inner block ends the file's life before the console opens it.
        ASSERT_TRUE(OWSaveGame::SerializeHeader(file, header));
        ASSERT_TRUE(campaign->Serialize(file));
    }
    folder.Write("junk.sav", "no saved game at all, only words");

    const std::filesystem::path kept = std::filesystem::current_path();
    // The commands name their files without a folder, so the working directory has to be the
    // test's folder. It belongs to the whole process and is put back before the last check.
    std::filesystem::current_path(folder.Path());
    // Different from the 4321 in the file, so each check shows whether a load took place.
    campaign->SetValue(OWCampaignValue::Ransom, 7);
    Run("campaign junk.sav");   // a refused header leaves the campaign untouched
    EXPECT_EQ(Value(OWCampaignValue::Ransom), 7);
    Run("campaign");   // no file named
    Run("campaign missing.sav");
    EXPECT_EQ(Value(OWCampaignValue::Ransom), 7);
    Run("campaign values.sav");   // typed upper-case; the file's name is found whatever its case
    std::filesystem::current_path(kept);
    EXPECT_EQ(Value(OWCampaignValue::Ransom), 4321);
}

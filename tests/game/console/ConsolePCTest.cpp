// The console's commands on the level's player characters.
#include "../actors/pc/PCFixture.h"
#include "../sprites/SpriteDataFiles.h"
#include "game/console/OWConsole.h"
#include "game/sequences/OWSequenceElementDamage.h"
#include "game/sequences/OWSequenceManager.h"
#include "game/sprites/OWFrameDictionary.h"
#include "game/sprites/OWFrameHolder.h"
#include "zelibng/files/ToolboxSignatures.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class ConsolePCTest : public PCTest
{
protected:
    void SetUp() override
    {
        PCTest::SetUp();
        const std::string digest =
            Toolbox::MD5_string(reinterpret_cast<const unsigned char*>("OPENSESAME")).hex_digest();
        setenv("TARLENKESTROW_CONSOLE_DIGEST", digest.c_str(), 1);
        console = OWConsole::GetInstance();
        console->mpEngine = mpEngine.get();
        Run("opensesame");
    }
    void TearDown() override
    {
        delete OWConsole::GetInstance();
        unsetenv("TARLENKESTROW_CONSOLE_DIGEST");
        PCTest::TearDown();
    }
    bool Run(const std::string& text)
    {
        for (char c : text)
            console->HandleCharacter(static_cast<unsigned char>(c));
        return console->HandleCharacter(13);
    }

    OWConsole* console = nullptr;
};

}   // namespace

TEST_F(ConsolePCTest, HighlanderMakesEveryPCIgnoreDamageAndNothingMore)
{
    OWElementActorPC* first = AddPC({OWaction::None, OWaction::None, OWaction::None});
    OWElementActorPC* second = AddPC({OWaction::None, OWaction::None, OWaction::None});
    ASSERT_FALSE(first->mbInvulnerable);
    Run("highlander");
    EXPECT_TRUE(first->mbInvulnerable);
    EXPECT_TRUE(second->mbInvulnerable);
    // The start option's healing immortality is not the console's to give.
    EXPECT_FALSE(first->IsImmortal());
    EXPECT_FALSE(second->IsImmortal());
}

namespace {

// The damage that a command handed to the sequence manager for the character, if any.
const OWSequenceElementDamage* LaunchedDamage(const OWElement* owner)
{
    for (OWSequenceElement* element : OWSequenceManager::mpInstance->mlistToGo)
        if (element->mpOwner == owner && element->mCommand == OWcommand::Damage)
            return static_cast<const OWSequenceElementDamage*>(element);
    return nullptr;
}

}   // namespace

TEST_F(ConsolePCTest, AmmunitionGoesToTheSelectedPCsOnly)
{
    OWElementActorPC* archer = AddPC({OWaction::Bow, OWaction::Wasp, OWaction::None});
    OWElementActorPC* other = AddPC({OWaction::Bow, OWaction::Wasp, OWaction::None});
    // Nobody selected: nothing changes.
    Run("amor");
    Run("wasp master");
    EXPECT_NE(archer->GetAmmoAmount(OWaction::Bow), 65535);

    mpEngine->mlistSelectedPCs.InsertLast(archer);
    Run("amor");
    Run("wasp");   // the first word alone reaches the command
    EXPECT_EQ(archer->GetAmmoAmount(OWaction::Bow), 65535);
    EXPECT_EQ(archer->GetAmmoAmount(OWaction::Wasp), 65535);
    EXPECT_NE(other->GetAmmoAmount(OWaction::Bow), 65535);

    // Full house arms every character of the level, selected or not, for its slot actions.
    Run("fullhouse");
    EXPECT_EQ(other->GetAmmoAmount(OWaction::Bow), 999);
    EXPECT_EQ(other->GetAmmoAmount(OWaction::Wasp), 999);
    EXPECT_EQ(archer->GetAmmoAmount(OWaction::Bow), 999);
}

TEST_F(ConsolePCTest, DamagingCommandsLaunchTheirDamage)
{
    Campaign();
    OWElementActorPC* first = AddPC({OWaction::None, OWaction::None, OWaction::None});
    OWElementActorPC* second = AddPC({OWaction::None, OWaction::None, OWaction::None});

    // Gatewarden and coma need a selection.
    Run("gatewarden");
    Run("coma");
    EXPECT_EQ(LaunchedDamage(first), nullptr);

    mpEngine->mlistSelectedPCs.InsertLast(second);
    Run("gatewarden");
    const OWSequenceElementDamage* recall = LaunchedDamage(second);
    ASSERT_NE(recall, nullptr);
    EXPECT_EQ(recall->muwWound, 10000);
    EXPECT_EQ(recall->muwConcussion, 0);
    EXPECT_EQ(LaunchedDamage(first), nullptr);

    Run("mister sandman");
    const OWSequenceElementDamage* nap = LaunchedDamage(first);
    ASSERT_NE(nap, nullptr);
    EXPECT_EQ(nap->muwWound, 100);
    EXPECT_EQ(nap->mpOrigin, nullptr);
}

TEST_F(ConsolePCTest, ComaCostsAnAmuletToBeAllowed)
{
    OWCampaign& campaign = Campaign();
    OWElementActorPC* pc = AddPC({OWaction::None, OWaction::None, OWaction::None});
    mpEngine->mlistSelectedPCs.InsertLast(pc);
    campaign.SetValue(OWCampaignValue::Amulets, 0);
    Run("coma");
    EXPECT_EQ(LaunchedDamage(pc), nullptr);
    campaign.SetValue(OWCampaignValue::Amulets, 1);
    Run("coma");
    ASSERT_NE(LaunchedDamage(pc), nullptr);
    EXPECT_EQ(LaunchedDamage(pc)->muwWound, 10000);
}

TEST_F(ConsolePCTest, ChromaRecoloursTheSelectedPCsDictionaryInPlace)
{
    // A bank of one vector frame over a dictionary of two entries: red, green, the kept green, the
    // shadow; a grey, black, red and the shadow again.
    const std::vector<uint16_t> colours = {0xF800, 0x0780, 0x07C0, 0x001F, 0x8410, 0x0000, 0xF800, 0x001F};
    TemporaryFolder folder;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    WriteBank(folder, 0x5EED0001, {colours}, {{8, 1, {0, 1}, 0}});
    OWFrameHolder holder;
    ASSERT_TRUE(holder.InitializeSpriteBank());
    std::filesystem::current_path(previous);

    OWElementActorPC* pc = AddPC({OWaction::None, OWaction::None, OWaction::None});
    pc->mSprite.mpFrameHolder = &holder;
    ASSERT_TRUE(pc->mSprite.InitializeScriptFromLoadedFrame(0, 1, 1, 0, {}));
    const OWFrameDictionary* dictionary = pc->GetCurrentDictionnary();
    ASSERT_NE(dictionary, nullptr);
    const auto Entries = [&] {
        return std::vector<uint16_t>(dictionary->mpEntries.get(),
                                     dictionary->mpEntries.get() + dictionary->GetPixelCount());
    };
    ASSERT_EQ(Entries(), colours);

    // Without a selection, or with a word too few, nothing changes.
    Run("chroma 0 360 120 100 100");
    Run("chroma 0 360 120 100");
    mpEngine->mlistSelectedPCs.InsertLast(pc);
    Run("chroma 0 360 120 100");
    EXPECT_EQ(Entries(), colours);

    // A third of the circle turns red to green and green to blue; the shadow, the kept green and the
    // grey without a hue stay, black stays black.
    Run("chroma 0 360 120 100 100");
    const std::vector<uint16_t> turned = {0x07C0, 0x001E, 0x07C0, 0x001F, 0x8410, 0x0000, 0x07C0, 0x001F};
    EXPECT_EQ(Entries(), turned);
    // Only the hues in the range turn, and a hue turned past the full circle starts again from red.
    Run("chroma 200 260 120 100 100");
    EXPECT_EQ(Entries(),
              (std::vector<uint16_t>{0x07C0, 0xF000, 0x07C0, 0x001F, 0x8410, 0x0000, 0x07C0, 0x001F}));
    pc->mSprite.mpFrameHolder = nullptr;
}

// The console's commands on the level's player characters.
#include "../actors/pc/PCFixture.h"
#include "game/console/OWConsole.h"
#include "game/sequences/OWSequenceElementDamage.h"
#include "game/sequences/OWSequenceManager.h"
#include "zelibng/files/ToolboxSignatures.h"

#include <cstdlib>
#include <string>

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

TEST_F(ConsolePCTest, HighlanderMakesEveryPCImmortal)
{
    OWElementActorPC* first = AddPC({OWaction::None, OWaction::None, OWaction::None});
    OWElementActorPC* second = AddPC({OWaction::None, OWaction::None, OWaction::None});
    ASSERT_FALSE(first->IsImmortal());
    Run("highlander");
    EXPECT_TRUE(first->IsImmortal());
    EXPECT_TRUE(second->IsImmortal());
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

// The console's commands on the level's player characters.
#include "../actors/pc/PCFixture.h"
#include "game/console/OWConsole.h"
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

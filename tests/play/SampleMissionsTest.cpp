#include "play/Scenario.h"

#include "game/level/OWEngine.h"
#include "support/MenuInput.h"

#include <string>

using namespace std::chrono_literals;

// Each mission of the sample campaign loads into the real game and plays on for a while, one after
// another in one process. Return, tapped until the mission has played, closes the reports and popups
// that a mission opens as it starts, and the epilogue's dialogue, which wins it.
TEST_F(Scenario, EverySampleMissionLoadsAndPlays)
{
    for (const char* mission : {"Hideout", "Rescue", "Ambush", "Assault", "BrackfellOutro"}) {
        MenuInput input(Input());
        input.TapUntilDone(SDLK_RETURN).Play();
        ASSERT_EQ(Play(mission), 0) << mission;
        EXPECT_GT(Engine().marrayPCs.Size(), 0u) << mission;
        if (std::string(mission) == "BrackfellOutro") {
            // The epilogue is won as soon as its dialogue is over.
            EXPECT_TRUE(RunUntil([&] { return Engine().mbWon; }, 5s)) << mission;
        } else {
            Run(2s);
            EXPECT_EQ(Result(), 0) << mission;
        }
        Stop();
    }
}

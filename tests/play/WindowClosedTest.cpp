// A close request ends the game wherever it comes, as a closed window or a terminate signal does: the
// pump that meets it ends the process at once, here from inside the modal loops of a mission's opening
// (its loading picture, its dialogue), with the game, its level and its worker all still running. The
// process must end with status 0, never with a signal or an abort of the runtime; and a scenario that
// did not mean its game to end so must not pass for one that ran to its end.
#include "play/Scenario.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace std::chrono_literals;

namespace {

class WindowClosed : public Scenario
{
protected:
    // The game keeps threads of its own, so that each case runs in a process started anew.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    // The mission started with a close request on its way after the delay, from a thread of its own
    // that nothing waits for, as a window manager's would be; play goes on until the request ends the
    // process. Should it not, the child ends itself with another status.
    void PlayUntilClosed(std::chrono::milliseconds delay, bool expected)
    {
        if (expected)
            ExpectTheGameToEndTheProcess();
        std::thread([delay] {
            std::this_thread::sleep_for(delay);
            Input().Close();
        }).detach();
        if (Play("Rescue") == 0)
            Run(10s);
        std::_Exit(3);
    }
};

}   // namespace

TEST_F(WindowClosed, EndsTheGameWithStatusZeroFromAnyModalLoopOfTheMissionsOpening)
{
    // At once, in the loading; later, while the opening dialogue waits for the player.
    for (const auto delay : {0ms, 1500ms})
        EXPECT_EXIT(PlayUntilClosed(delay, true), ::testing::ExitedWithCode(0), "") << delay.count() << " ms";
}

TEST_F(WindowClosed, InAScenarioThatDoesNotMeanItFailsTheTestProgram)
{
    EXPECT_EXIT(PlayUntilClosed(1500ms, false), ::testing::ExitedWithCode(1), "in the middle of the test");
}

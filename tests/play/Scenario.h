// Whole-game scenarios in one process: the game's services started as the executable starts them, in a
// folder of the test's own that sees the sample Data, then a mission of the sample campaign played in the
// real game object. Frames run unpaced, with a fixed seed, and the pathfinder has answered every request
// before the next frame, so that a scenario plays the same way every time. Input goes in as SDL events,
// through the game's own pump and input passes.
#pragma once

#include "game/loop/OWGame.h"
#include "support/TemporaryFolder.h"
#include "support/ZEEventDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class OWElementActorPC;
class OWEngine;
class OWFrameHolder;
class OWLauncher;
struct OWPCDescription;

class Scenario : public ::testing::Test
{
public:
    // The game's frame: what a span of game time is in frames.
    static constexpr std::chrono::milliseconds kFrame{40};
    // A level that every scenario may play besides the sample campaign's: an empty yard.
    static constexpr const char* kYardLevel = "Yard";
    static constexpr const char* kYardMission = "YardWalk";
    // The keys that choose the character of the first five places of the portrait bar.
    static constexpr SDLKey kPortraitKeys[] = {SDLK_1, SDLK_2, SDLK_3, SDLK_4, SDLK_5};

    // The environment variable that names a home shared by the processes of one scenario.
    static constexpr const char* kSharedHomeVariable = "TK_SCENARIO_HOME";

    // The home that every scenario of this process plays in, emptied: no player, no settings, no saved
    // game from an earlier suite. The game reads where its home is once, at its first use, and keeps
    // it for the rest of the run, so one process has one home: the test program's own, which lies in
    // a folder of the program's, removed with it.
    static const std::filesystem::path& FreshHome();

    // The middle of the screen, where the menus stand; the yes button of a question and the restart button
    // of a debriefing page, both centred on the screen.
    static ZEGeoPoint2D MenuCentre();
    static ZEGeoPoint2D MenuYesButton();
    static ZEGeoPoint2D MenuRestartButton();

    // The path of the active player's save with that file name; empty when there is none.
    static std::string SavePath(const std::string& fileName);

protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void TearDown() override;

    // Builds the game for the campaign's mission with that mission file (kYardMission, "Rescue", "Hideout")
    // and runs the loop's start; the start's result, 0 when play goes on. Of several missions on one map
    // the last is played, or the one of that id (two characters, the first in the low byte).
    int Play(const std::string& missionFile, std::uint32_t missionId = 0);
    // Play, with the texts and popups that the mission opens with read through to their end with Return,
    // page by page, as a player does.
    int PlayReadThrough(const std::string& missionFile);
    // Ends the game, as the outer loop does when a mission ends.
    void Stop();

    // One frame: the pump, the frame itself, then the pathfinder settled. Answers the frame's result.
    int Frame();
    // Frames until the condition holds, the game ends, or the time has passed in game time.
    bool RunUntil(const std::function<bool()>& condition, std::chrono::milliseconds time);
    void Run(std::chrono::milliseconds time);
    // The result of the frame that ended the game, 0 while it goes on.
    int Result() const { return mResult; }

    // The player's hands.
    void Tap(SDLKey key);
    void ClickAt(const ZEGeoPoint2D& screen);
    // The view centred on a point of the map, and the point on the screen: false when it is not shown.
    bool CenterOnMap(const ZEGeoPoint2D& map, ZEGeoPoint2D& screen);
    // A click at a point of the map, the view centred on it and the pointer first resting there for the
    // previews to show.
    void ClickOnMap(const ZEGeoPoint2D& map);
    // Far enough from the last click, in time and in input passes, that the next makes no double click
    // of the two.
    void Pause();
    // The player's choice of a character: the key of its portrait's place in the bar.
    void Choose(OWElementActorPC* pc);
    // What a modal menu's input script plays through.
    static ZEEventDriver& Input();

    // Comrades who join the hero for the scenario's missions, by profile key; they leave the gang again
    // when the scenario ends.
    void Join(std::initializer_list<const char*> keys);
    // The gang member of the running mission with that profile key; a failure when he is not in it.
    OWElementActorPC* Member(const std::string& key);
    // The descriptions that leave the gang and the mission team when the scenario ends.
    std::vector<OWPCDescription*> mJoined;

    // Set before Play: the mission's script does not run, so that no opening sequence holds the start.
    bool mbWithoutScript = false;
    // Set before Play: the saved games that the player already has stay.
    bool mbKeepSaves = false;

    // A scenario whose game is to end the process (a closed window) says so first. Any other end of
    // the process while the services run fails the test program, whatever status the game ended with.
    static void ExpectTheGameToEndTheProcess() { smbEndExpected = true; }

    // The launcher the services were started by, whose outer loop a scenario may play through.
    static OWLauncher& Launcher();

    OWGame& Game() { return *mpGame; }
    OWEngine& Engine();
    std::unique_ptr<OWGame> mpGame;
    int mResult = 0;

private:
    struct Services;

    static std::unique_ptr<TemporaryFolder> smpGameFolder;
    // The game's services live as the executable keeps them, on its main function's stack: a close
    // request met in mid-play ends the process through exit(), which leaves them alone. Were they
    // objects of static storage, exit() would tear them down after the library's own state (the input
    // queue and its lock) that their destructors use. Made and deleted by the suite's set-up and
    // tear-down only.
    static Services* smpServices;
    static bool smbEndExpected;

    static void EndedInMidScenario();
};

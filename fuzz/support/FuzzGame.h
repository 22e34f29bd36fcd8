// The whole game for the fuzz targets of a mission's files and of saved games: the services started
// once as the scenarios start them, and a mission of the sample campaign played in the real game object.
#pragma once

#include "play/Scenario.h"

#include <atomic>

class FuzzGame : public Scenario
{
public:
    // The services start with the first call, in a game folder of their own.
    static FuzzGame& Instance();

    // Plays the mission, and the input's frames through the reading, while a player answers every page
    // that holds the game with its answer key (FuzzGame.cpp); the game ends with it.
    void PlayInput(const std::function<void()>& reading);

    using Scenario::Engine;
    using Scenario::Game;
    using Scenario::mbKeepSaves;
    using Scenario::mbWithoutScript;
    using Scenario::Play;
    using Scenario::Result;
    using Scenario::Run;
    using Scenario::RunUntil;
    using Scenario::SavePath;
    using Scenario::Stop;
    using Scenario::Tap;

private:
    FuzzGame() = default;
    void TestBody() override {}
    void Answer();

    std::atomic<bool> mbAnswering{false};
};

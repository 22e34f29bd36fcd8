#include "FuzzGame.h"

FuzzGame& FuzzGame::Instance()
{
    static FuzzGame* game = [] {
        SetUpTestSuite();
        // The fuzzer ends the process when its time is up, with the services still running.
        ExpectTheGameToEndTheProcess();
        return new FuzzGame;
    }();
    return *game;
}

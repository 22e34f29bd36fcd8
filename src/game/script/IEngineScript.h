// The events of the level's script class, as the level engine calls them. Each runs on the engine's
// own machine, and only while scripts are on and the class has the function.
#pragma once

#include <cstdint>

class VMCore;

class IEngineScript
{
public:
    explicit IEngineScript(VMCore* machine) : mpMachine(machine) {}

    int Initialize();
    void PostInitialize();
    int Hourglass(uint32_t seconds);
    // 1 the mission is won, 2 it is lost, anything else: it goes on.
    int CheckVictoryCondition(uint32_t seconds);
    // 0 after a won mission, 1 after one ended without a win.
    int Finalize(uint32_t outcome);
    void ProcessMessage(uint32_t code, uint32_t firstArgument, uint32_t secondArgument);
    int Briefing();

private:
    VMCore* mpMachine;   // the engine's, not owned
};

// The events of an actor's script class, as the actor and its brain call them. Each runs on the actor's
// own machine, with the actor as the script's "this".
#pragma once

#include <cstdint>

class VMCore;

class IActorScript
{
public:
    explicit IActorScript(VMCore* machine) : mpMachine(machine) {}

    int Initialize();
    void ProcessMessage(uint32_t code, uint32_t firstArgument, uint32_t secondArgument);
    // Answers 0 to make the brain drop the event.
    int FilterAIEvent(intptr_t element, int eventCode);
    int ActionChange(uint32_t action, uint32_t previousAction);
    int HandleEvent(uint32_t event, intptr_t element);

private:
    VMCore* mpMachine;   // the actor's, not owned
};

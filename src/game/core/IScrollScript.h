// The events of a scroll's script class. Each runs on the scroll's own machine, with the scroll as the
// scroll whose script runs.
#pragma once

class OWElementActorPC;
class VMCore;

class IScrollScript
{
public:
    explicit IScrollScript(VMCore* machine) : mpMachine(machine) {}
    int Initialize();
    // Answers 0 when the PC may not take the scroll.
    int IsTaken(OWElementActorPC* pc);
    int Hourglass(int unused);

private:
    VMCore* mpMachine;   // the scroll's, not owned
};

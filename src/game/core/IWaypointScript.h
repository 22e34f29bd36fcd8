// The event of a scripted waypoint's class, run on the waypoint's own machine when a walker or a cart
// reaches it.
#pragma once

class OWElement;
class VMCore;

class IWaypointScript
{
public:
    explicit IWaypointScript(VMCore* machine) : mpMachine(machine) {}
    int ReachPoint(OWElement* element);

private:
    VMCore* mpMachine;   // the waypoint's, not owned
};

// The events of a scripted waypoint's class: "Initialize" once when the waypoint is read, and
// "ReachPoint" when a walker or a cart reaches it. Each runs on the waypoint's own machine, once the
// waypoint is bound to its class.
#pragma once

class OWElement;
class VMCore;

class IWaypointScript
{
public:
    IWaypointScript() = default;

    // The class's answer, 0 when the class has no such function.
    int Initialize();
    int ReachPoint(OWElement* element);

    VMCore* mpWaypointMachine = nullptr;   // the waypoint's own, set once it is bound; not owned
};

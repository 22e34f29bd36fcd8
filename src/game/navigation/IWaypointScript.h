// The events of a waypoint's script class. They run on the waypoint's own machine once the waypoint is
// bound to its class.
#pragma once

class VMCore;

class IWaypointScript
{
public:
    IWaypointScript() = default;

    // The class's "Initialize", run once when the waypoint is read; its answer, 0 when the class has none.
    int Initialize();

    VMCore* mpWaypointMachine = nullptr;   // the waypoint's own, set once it is bound; not owned
};

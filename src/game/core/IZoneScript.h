// The events of a script zone's class, as the zone calls them when actors come and go. Each runs on the
// zone's own machine, once the zone is bound to its class.
#pragma once

class OWElementActor;
class VMCore;

class IZoneScript
{
public:
    IZoneScript() = default;

    int Initialize();
    int EnterZone(OWElementActor* actor);
    int ExitZone(OWElementActor* actor);

    VMCore* mpZoneMachine = nullptr;   // the zone's own, set once it is bound; not owned
};

// The patrol paths of a level, read from the mission: each a row of waypoints that carry either commands
// for the walker or a script class of their own. The guide owns the paths and their waypoints; it is
// part of the level engine and ends with it.
#pragma once

#include "game/core/IWaypointScript.h"
#include "game/core/VMCoreCustom.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OWSector;
class ZEFile;

class OWWaypoint : public VMCoreCustom, public IWaypointScript
{
public:
    OWWaypoint();
    ~OWWaypoint() override;

    // One waypoint of a mission's path record; answers the bytes read. A scripted waypoint binds to its
    // class when scripts are on, and a class the script lacks is fatal.
    int LoadDataFromFile(ZEFile& file);
    // The waypoint's part of a saved game.
    bool Serialize(ZEFile& file);

    int16_t mwX = 0;
    int16_t mwY = 0;
    OWSector* mpSector = nullptr;   // the motion area, the grid's
    uint16_t muwLayer = 0;
    bool mbScripted = false;
    std::vector<uint8_t> maubCommands;   // a command waypoint's macro
    std::string mstrScriptClass;         // a scripted waypoint's class
};

class OWPatrolPath
{
public:
    std::vector<std::unique_ptr<OWWaypoint>> mWaypoints;
};

class OWHikingGuide
{
public:
    static OWHikingGuide* mpInstance;
    static constexpr uint16_t kNoPath = 0xFFFF;

    OWHikingGuide();
    OWHikingGuide(const OWHikingGuide&) = delete;
    OWHikingGuide& operator=(const OWHikingGuide&) = delete;
    ~OWHikingGuide();

    // The mission's path chunk, which replaces every path the guide held.
    void LoadAllPathesFromMissionStream(ZEFile& file);
    // Appends one path; answers the bytes read.
    int LoadNewPathFromFile(ZEFile& file);
    // The paths alone, in their own stream with a version of its own; answers the bytes read.
    int LoadAllPathesFromFile(ZEFile& file);

    OWPatrolPath* GetHikingPath(uint16_t index) const;
    // The path's index, -1 for a path that is not the guide's.
    int16_t GetHikingPathIndex(const OWPatrolPath* path) const;
    // A waypoint on the step outside a building's door goes inside, where the walker is meant to be.
    void BeamDoorWaypointsIntoHouses();
    // The guide's part of a saved game: its tag, then every waypoint's part. It answers true: a waypoint
    // whose part fails leaves the others to be transferred.
    bool Serialize(ZEFile& file);

    std::vector<std::unique_ptr<OWPatrolPath>> mPaths;
};

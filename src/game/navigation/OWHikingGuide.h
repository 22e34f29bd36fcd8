// The patrol paths of a level, read from the mission: each a row of waypoints that carry either commands
// for the walker or a script class of their own. The guide owns the paths and their waypoints; it is
// part of the level engine and ends with it.
#pragma once

#include "game/core/VMCoreCustom.h"
#include "zelibng/containers/ZEArray.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OWSector;
class ZEFile;

class OWWaypoint : public VMCoreCustom
{
public:
    OWWaypoint() = default;
    ~OWWaypoint() override;

    bool LoadDataFromFile(ZEFile& file);

    int16_t mwX = 0;
    int16_t mwY = 0;
    OWSector* mpSector = nullptr;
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

    OWHikingGuide();
    OWHikingGuide(const OWHikingGuide&) = delete;
    OWHikingGuide& operator=(const OWHikingGuide&) = delete;
    ~OWHikingGuide();

    bool InitializeFromMissionStream(ZEFile& file);
    bool Serialize(ZEFile& file);
    OWPatrolPath* GetHikingPath(uint16_t index) const;
    uint16_t GetHikingPathIndex(const OWPatrolPath* path) const;

    std::vector<std::unique_ptr<OWPatrolPath>> mPaths;
};

// The map features of one sample level, and their chunks as the level files hold them: the floors with
// their motion areas, lifts and obstacle zones ("STAT"), the material zones ("TEXT"), the lifts' settings
// (" AZ "), the light zones ("DARK"), the elevation lines ("007 ") and the buildings ("FARM") of the
// proto-level file, and the mission's script points and
// zones ("GULP"). The level writer puts these chunks in the order the
// game's readers need; zones are named by the serials the game gives them, which SerialOfArea tells.
//
//     SDLevelMap map;
//     SDMotionArea& yard = map.AddArea(0, SDOutline::Box(0, 0, 600, 400));
//     yard.mObstacles.push_back({0, SDOutline::Box(200, 100, 260, 160)});
//     SDChunkWriter proto;
//     map.WriteMotion(proto);
#pragma once

#include "sampledata/level/SDChunkWriter.h"

#include <cstdint>
#include <string>
#include <vector>

// A zone's outline: map pixels, clockwise on the screen for motion areas and obstacle zones.
struct SDOutline
{
    struct Point
    {
        int16_t x = 0;
        int16_t y = 0;
    };
    std::vector<Point> mPoints;

    // The corners from the top left, clockwise on the screen.
    static SDOutline Box(int16_t left, int16_t top, int16_t right, int16_t bottom);
    void Write(SDChunkWriter& out) const;
};

struct SDObstacleZone
{
    uint32_t mulParameter = 0;   // the pathfinder's condition mask
    SDOutline mOutline;
};

struct SDSegment
{
    int16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct SDMotionArea
{
    bool mbLift = false;
    uint32_t mulParameter = 0;
    SDOutline mOutline;
    std::vector<SDSegment> mSegments;   // the pathfinder's
    bool mbRestricted = false;          // a crawl-way
    std::vector<SDObstacleZone> mObstacles;
};

struct SDMaterialZone
{
    uint8_t mubMaterial = 0;
    SDOutline mOutline;
};

// A lift's own record beside its area: how it is climbed and the zone that picks it from below.
struct SDLiftSettings
{
    uint16_t muwSerial = 0;   // the lift's area
    uint8_t mubKind = 1;      // not 0: the default kind is refused
    SDOutline mAssociated;
    uint16_t muwFacing = 0;
};

struct SDShadowZone
{
    uint16_t muwLayer = 0;
    SDOutline mOutline;
    uint32_t mulAmbiances = 0;   // the ambiance bits in which the zone counts
};

// A line between two grounds; the obstacles are places in the sight-obstacle chunk, 0xFFFF for the
// level's ground.
struct SDElevationLine
{
    SDSegment mSegment;
    uint16_t muwObstacleA = 0xFFFF;
    uint16_t muwObstacleB = 0xFFFF;
    uint16_t muwLayer = 0;
};

// A building: its doors are written by the doors' part of the writer; a building without doors has none.
struct SDBuilding
{};

// A point the mission script names; it lies in a motion area.
struct SDScriptPoint
{
    int16_t x = 0;
    int16_t y = 0;
    uint16_t muwArea = 0;
    uint16_t muwLayer = 0;
};

// A zone the mission script watches; with a class name it runs that class's events.
struct SDScriptZone
{
    SDOutline mOutline;
    uint16_t muwArea = 0;
    uint16_t muwLayer = 0;
    std::string mstrScriptClass;
};

class SDLevelMap
{
public:
    static constexpr uint16_t kNoSerial = 0xFFFF;

    // Floors are made up to the one asked for.
    SDMotionArea& AddArea(uint16_t floor, const SDOutline& outline, bool lift = false);
    void SetFloorCount(uint16_t floors);
    uint16_t GetFloorCount() const { return static_cast<uint16_t>(mFloors.size()); }

    // The serial the game gives the area: areas and their obstacle zones count from 0, floor after floor.
    uint16_t SerialOfArea(uint16_t floor, uint16_t area) const;
    uint16_t SerialOfObstacle(uint16_t floor, uint16_t area, uint16_t obstacle) const;
    // The first serial after the motion chunk: the default area's.
    uint16_t SerialOfDefaultArea() const;

    // The motion chunk holds the pathfinder's graph after the grid's part: WriteMotionGridPart writes the
    // grid's part into a chunk the caller opened.
    void WriteMotion(SDChunkWriter& out) const;
    void WriteMotionGridPart(SDChunkWriter& out) const;
    void WriteMaterials(SDChunkWriter& out) const;
    void WriteLifts(SDChunkWriter& out) const;
    void WriteLights(SDChunkWriter& out) const;
    void WriteElevationLines(SDChunkWriter& out) const;
    void WriteBuildings(SDChunkWriter& out) const;
    // The mission file's script points and zones ("GULP").
    void WriteScriptStuff(SDChunkWriter& out) const;

    std::vector<std::vector<SDMotionArea>> mFloors;
    std::vector<SDMaterialZone> mMaterials;
    std::vector<SDLiftSettings> mLifts;
    std::vector<SDShadowZone> mShadows;
    std::vector<SDElevationLine> mElevationLines;
    std::vector<SDBuilding> mBuildings;
    std::vector<SDScriptPoint> mScriptPoints;
    std::vector<SDScriptZone> mScriptZones;
};

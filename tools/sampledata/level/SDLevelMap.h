// The map features of one sample level, and their chunks as the level files hold them: the floors with
// their motion areas, lifts and obstacle zones ("STAT"), the material zones ("TEXT"), the ground's
// materials and the sight obstacles ("WOAW"), the masks ("FACE"), the lifts' settings (" AZ "), the
// light zones ("DARK"), the elevation lines ("007 "), the buildings and doors ("FARM"), the jumps
// ("PPPP") and the patches ("TUPO") of the proto-level file, and the mission's tactical points
// ("HIRN"), script points and zones ("GULP") and patches ("POUF"). The level writer puts these chunks in
// the order the game's readers need; zones are named by the serials the game gives them, which
// SerialOfArea tells.
//
//     SDLevelMap map;
//     SDMotionArea& yard = map.AddArea(0, SDOutline::Box(0, 0, 600, 400));
//     yard.mObstacles.push_back({0, SDOutline::Box(200, 100, 260, 160)});
//     SDChunkWriter proto;
//     map.WriteMotion(proto);
#pragma once

#include "sampledata/level/SDChunkWriter.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct SDMapPoint
{
    int16_t x = 0;
    int16_t y = 0;
};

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

// A door of the map, of a building or of a lift: its kind, the rights it gives in its two states (locked
// for player characters, unlockable, locked for villains, locked for civilians), its zone, and its two
// sides with their areas and floors. The area of side B is not read for a building's doors.
struct SDDoor
{
    uint8_t mubType = 0;
    bool mbActive = true;
    std::array<uint8_t, 4> maubAccess{};
    std::array<uint8_t, 4> maubPatchedAccess{};
    SDOutline mZone;
    SDMapPoint mA;
    uint16_t muwAreaA = 0;
    uint16_t muwLayerA = 0;
    SDMapPoint mDoor;
    SDMapPoint mB;
    uint16_t muwAreaB = 0;
    uint16_t muwLayerB = 0;

    void Write(SDChunkWriter& out) const;
};

// A lift's own record beside its area: how it is climbed, the zone that picks it from below and its
// doors.
struct SDLiftSettings
{
    uint16_t muwSerial = 0;   // the lift's area
    uint8_t mubKind = 1;      // not 0: the default kind is refused
    SDOutline mAssociated;
    uint16_t muwFacing = 0;
    std::vector<SDDoor> mDoors;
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

// A building has no outline of its own: its doors lead into it.
struct SDBuilding
{
    std::vector<SDDoor> mDoors;
};

// A part of the background that hides what stands behind it: characters behind its base outline,
// projectiles behind its projectile outline, and, as an obstacle mask, what lies in and below its
// sight obstacles (places in the sight-obstacle chunk).
struct SDMapMask
{
    uint16_t muwLayer = 0;
    uint8_t mubKind = 0x1;
    std::vector<SDMapPoint> mBase;
    std::vector<SDMapPoint> mProjectile;
    int16_t x = 0, y = 0, width = 0, height = 0;
    std::vector<uint8_t> maubPixels;
    std::vector<uint16_t> mObstacles;
};

// A zone a player character jumps from: the area it leads to (0xFFFF the level's default area).
struct SDJumpZone
{
    SDOutline mOutline;
    uint16_t muwArea = 0;
    uint16_t muwLayer = 0;
    bool mbRestrict = false;
};

// A jump line with the heights of its ends, and its zone's place in the chunk's list.
struct SDJumpLine
{
    int16_t x0 = 0, y0 = 0, mwHeight0 = 0;
    int16_t x1 = 0, y1 = 0, mwHeight1 = 0;
    uint16_t muwZone = 0;
};

struct SDJumpPair
{
    SDJumpLine mA;
    SDJumpLine mB;
    uint8_t mubPair = 0;
};

// What one state of a patch switches on: masks by floor and place on it, sight obstacles by place, a
// zone and an obstacle zone (none without points).
struct SDPatchState
{
    std::vector<std::pair<uint16_t, uint16_t>> mMasks;
    std::vector<uint16_t> mObstacles;
    SDOutline mZone;
    SDOutline mObstacleZone;
};

// A patch: its effect's own record comes first, as the effect's writer gives it; the doors are places in
// the level's gate table.
struct SDPatch
{
    std::vector<uint8_t> maubEffect;
    bool mbArmed = true;
    uint32_t mulPathFinderValue = 0;   // 0: the pathfinder is not told
    uint16_t muwPathFinderArea = 0;
    uint16_t muwPathFinderLayer = 0;
    bool mbFirstStateAnimation = false;
    bool mbTransitionAnimation = false;
    bool mbSecondStateAnimation = false;
    SDMapPoint mPoint;
    bool mbReversible = true;
    bool mbBackground = false;
    SDPatchState mFirst;
    SDPatchState mSecond;
    SDOutline mTrigger;
    SDOutline mSecondTrigger;
    bool mbDoorMode = false;
    std::vector<uint16_t> mDoors;
    uint16_t muwLayer = 0;

    void Write(SDChunkWriter& out) const;
};

// Where reinforcements enter the map: they come from beyond the border behind the point, against the
// direction (one of the 16 direction sectors).
struct SDReinforcementPoint
{
    SDMapPoint mPoint;
    int16_t mwDirection = 0;
    uint16_t muwArea = 0xFFFF;
    uint16_t muwLayer = 0;
};

struct SDAmbushPoint
{
    SDMapPoint mPoint;
    uint16_t muwArea = 0xFFFF;
    uint16_t muwLayer = 0;
};

// A place a searching soldier looks from, in one of the 16 direction sectors; its area 0xFFFF is none.
struct SDSearchDirection
{
    SDMapPoint mPoint;
    uint16_t muwArea = 0xFFFF;
    uint16_t muwLayer = 0;
    uint16_t muwDirection = 0;
};

struct SDArcheryPoint
{
    uint16_t x = 0, y = 0;
    uint16_t muwArea = 0;
    bool mbShooting = false;
    uint16_t muwDirection = 0;
};

// An archers' zone and the path they walk in it; a shooting point needs a point of the path on either
// side.
struct SDArcheryZone
{
    uint16_t muwArea = 0xFFFF;
    SDOutline mOutline;
    std::vector<SDArcheryPoint> mPoints;
};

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
    // The ground's materials are places in the material chunk; the obstacles' records come from the
    // sight obstacles' own writer.
    void WriteSightObstacles(SDChunkWriter& out) const;
    void WriteMasks(SDChunkWriter& out) const;
    void WriteJumps(SDChunkWriter& out) const;
    void WritePatches(SDChunkWriter& out) const;
    // The mission's tactical points ("HIRN"), its patches ("POUF").
    void WriteTactics(SDChunkWriter& out) const;
    void WriteMissionPatches(SDChunkWriter& out) const;
    // The mission file's script points and zones ("GULP").
    void WriteScriptStuff(SDChunkWriter& out) const;

    std::vector<std::vector<SDMotionArea>> mFloors;
    std::vector<SDMaterialZone> mMaterials;
    std::vector<SDLiftSettings> mLifts;
    std::vector<SDShadowZone> mShadows;
    std::vector<SDElevationLine> mElevationLines;
    std::vector<SDBuilding> mBuildings;
    std::vector<SDDoor> mOutsideDoors;   // doors of no building, written after the buildings
    std::vector<uint16_t> mGroundMaterials;
    std::vector<std::vector<uint8_t>> mSightObstacleRecords;
    std::vector<SDMapMask> mMasks;
    std::vector<SDJumpZone> mJumpZones;
    std::vector<SDJumpPair> mJumpPairs;
    std::vector<SDPatch> mPatches;
    std::vector<SDPatch> mMissionPatches;
    std::vector<SDReinforcementPoint> mReinforcementPoints;
    std::vector<SDAmbushPoint> mAmbushPoints;
    std::vector<SDSearchDirection> mSearchDirections;
    std::vector<SDArcheryZone> mArcheryZones;
    std::vector<std::string> mForeignTacticalTags;   // empty parts of other tags, written first
    std::vector<SDScriptPoint> mScriptPoints;
    std::vector<SDScriptZone> mScriptZones;
};

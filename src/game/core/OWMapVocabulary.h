// The kinds of the map's features. Each feature carries a bit set of its kind, and a query of the grid
// keeps a feature only when its kind has every bit of the query's mask.
#pragma once

#include <cstdint>

enum class OWsectorType : uint32_t
{
    Walkable = 0x1,   // motion areas, lifts and buildings; copied into their boundary lines
    Motion = 0x2,     // motion areas, lifts, buildings, obstacle zones: their boundaries repel
    Patch = 0x4,
    Script = 0x8,
    Material = 0x10,
    GroundPlane = 0x20,
    Pickable = 0x40,   // considered when picking the zone under a point
    Trigger = 0x80,    // script, material and patch trigger zones
    Lift = 0x200,
    LiftAssociated = 0x400,
    Archery = 0x800,
    Door = 0x1000,
    Building = 0x2000,
    Shadow = 0x4000,
    Jump = 0x8000,
    Reserved10000 = 0x10000,    // boundary lines of kind 0x808; no zone sets it
    FlatTrajectory = 0x20000,   // a script zone turned into a flat-trajectory zone
};

enum class OWlineType : uint32_t
{
    Walkable = 0x1,    // copied from the zone whose boundary the line is
    Motion = 0x2,      // a collision line
    Elevation = 0x4,   // elevation lines carry 0xC
    MaterialA = 0x8,   // every line a walker's step is tested against has it
    Script = 0x10,
    MaterialB = 0x20,
    Patch = 0x40,
    Repulsive = 0x80,
    BothSides = 0x100,   // a repulsive line that acts on both of its sides
    Cover = 0x200,
    Jump = 0x400,
};

enum class OWpointType : uint32_t
{
    Repulsive = 0x2,
    RepulsiveCorner = 0x4,   // repulsive points carry 0x6
    Script = 0x40,
};

// The things a mask hides.
enum class OWmaskType : uint32_t
{
    Characters = 0x1,
    Projectiles = 0x2,   // and 3D points
    Boxes = 0x4,         // view fields
    Obstacles = 0x10,    // hides what lies inside and below its sight obstacles
};

enum class OWsightObstacleType : uint32_t
{
    Projectiles = 0x1,   // stops projectiles and falls
    Sight = 0x2,
    Ground = 0x4,    // a surface characters stand on
    Picking = 0x8,   // found by screen picking; kept only with Projectiles
    ShieldBox = 0x10,
    ProjectionArea = 0x20,   // of the view-field polygon
};

// What a bouncing projectile hit.
enum class OWimpactType : uint32_t
{
    None = 0,
    Ground = 1,   // or the end of a vertical segment
    SideFace = 2,
    TopFace = 3,
    BottomFace = 4,
};

enum class OWgateKind : uint32_t
{
    Plain = 0,
    Door = 1,
    Jump = 2,
};

// The file stores a byte; a type above Reinforcement lets everybody through.
enum class OWdoorType : uint32_t
{
    Outside = 0,
    Building = 1,
    BuildingStairs = 2,   // civilians never pass
    OutsideAlternate = 3,
    LiftUp = 4,
    Lift = 5,
    LiftWall = 6,
    OutsideLadder = 7,
    Reinforcement = 8,
};

// The kind of sprite whose profile is loaded; it chooses the folder.
enum class OWframeKind : uint32_t
{
    Character = 0,
    CharacterWithBlip = 1,   // also gets the blip profile as its alternate
    LevelAnimation = 2,      // looked up by ambiance
    Object = 3,
};

// The lighting of a level: one bit, which selects the folder of its pictures.
enum class OWambiance : uint32_t
{
    Day = 1,
    Fog = 2,
    Night = 4,
    Attack = 8,
    Custom1 = 16,
    Custom2 = 32,
    Custom3 = 64,
    Custom4 = 128,
};

// What the pathfinder's worker is doing.
enum class OWpathfinderStatus : uint8_t
{
    Off = 0,
    Idle = 1,
    RequestHandedOver = 2,
    PathReady = 3,
    Computing = 4,
    Asleep = 5,
};

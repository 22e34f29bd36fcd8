// One level described once: its ground and the patches of road, water and bush on it, its walls, huts,
// rocks and trees. What blocks walking (the motion areas and their obstacle zones), what hides and stops
// arrows (the sight obstacles), what is drawn in front of the figures (the masks), the path graph and
// the background picture are all derived from that description, so that what the player sees is what
// blocks and hides. The features that the description does not cover (doors, lifts, jumps, lights,
// patches) are added to the map after Derive, which fixes the serials that they name.
//
//     SDLevel level("Yard", 1, 640, 512);
//     level.AddBlock({SDOutline::Box(200, 100, 260, 160), 60, SDBlockLook::StoneWall});
//     level.Derive();
//     level.mMap.mOutsideDoors.push_back(...);   // naming level.GroundSerial()
//     level.WriteProtoLevel(data / "Levels");
#pragma once

#include "game/core/OWElementVocabulary.h"
#include "sampledata/level/SDLevelMap.h"
#include "sampledata/level/SDPathGraph.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class SDCanvas;
struct SDLevelSprite;

// A map animation: a looped sprite of "Animations/Day", named by its file and profile, at its sprite
// position (the top left of its frames) and a height, with the outline along its foot that figures behind
// it are drawn before.
struct SDMapAnimation
{
    std::string mstrFile;
    std::string mstrProfile;
    int16_t x = 0, y = 0;
    uint16_t muwHeight = 0;
    SDOutline mZone;

    // A level sprite whose foot stands at the map point (x, y).
    static SDMapAnimation Standing(const SDLevelSprite& sprite, int16_t x, int16_t y, const SDOutline& zone,
                                   uint16_t height = 0);
};

// The ground materials of the game: footsteps, landings and the sounds of falls follow them.
enum class SDMaterial : uint8_t
{
    Ground = 0,
    Wood = 1,
    Stone = 2,
    Grass = 3,
    Leaves = 4,
    Water = 5,
    Bush = 6,
    Ice = 7,
    Straw = 8,
};

// How a stretch of ground is painted.
enum class SDGroundLook : uint8_t
{
    Grass,
    Road,
    Water,
    Bush,
    Cobbles,
    Planks,
    Leaves,
    Ice,
    Straw,
    Flagstones,   // a paved square of large pale flags
};

// How a block is painted; its walls and top.
enum class SDBlockLook : uint8_t
{
    StoneWall,
    TimberHut,   // plank walls under a thatched roof
    Rock,
    Table,
    Rampart,   // a stone wall with a walkway on top
    Lattice,   // crossed slats that one sees through
    Cloth,     // washing hung on a line
};

struct SDGroundPatch
{
    SDOutline mOutline;
    SDMaterial mMaterial = SDMaterial::Ground;
    SDGroundLook mLook = SDGroundLook::Road;
};

// An upright prism on the map: its footprint (convex, clockwise on the screen), its height and what it
// stops: walkers, sight, arrows. A block raised off the ground (a beam overhead) has its bottom above 0
// and lets walkers pass. A block with a walkable top gets a motion area of its own on the raised floor.
struct SDBlock
{
    SDOutline mFootprint;
    int16_t mwHeight = 0;
    SDBlockLook mLook = SDBlockLook::StoneWall;
    SDMaterial mMaterial = SDMaterial::Stone;
    bool mbStopsWalkers = true;
    bool mbStopsSight = true;
    bool mbStopsArrows = true;
    int16_t mwBottom = 0;
    bool mbWalkableTop = false;
    // The pathfinder's condition of its obstacle zone: a gate that a patch opens is there only in the
    // first position of its state field (bit 2i), or only in the second (bit 2i + 1).
    uint32_t mulCondition = 0;
};

// A walkway that climbs from the ground and comes down to it again, running up and down the screen: a
// humped bridge, a ramp over a wall's foot. Its width spans left to right; its profile goes from its front
// foot (the greatest ground y) to its back foot, each stop a ground y and the walkway's height there, both
// feet at height 0 and no stretch as steep as the view (a rise below its run), so that all of it is seen.
// Each stretch between two stops is a walkable top of its own, whose elevation lines switch a walker from
// the ground to the stretch and from stretch to stretch; parapets along both sides keep walkers from
// stepping off, or onto it from beside it.
struct SDRamp
{
    struct Stop
    {
        int16_t y = 0;
        int16_t mwHeight = 0;
    };
    int16_t mwLeft = 0, mwRight = 0;
    std::vector<Stop> mProfile;
    SDMaterial mMaterial = SDMaterial::Stone;
    SDGroundLook mLook = SDGroundLook::Cobbles;   // cobbles, or planks laid across
    // The parapets' width inside the walkway, and their height above it.
    static constexpr int16_t kParapet = 8;
    static constexpr int16_t kParapetHeight = 6;
};

// A tree: a trunk that walkers go round and a crown that hides what stands behind it.
struct SDTree
{
    int16_t x = 0, y = 0;
    int16_t mwTrunk = 10;     // radius of the trunk on the ground
    int16_t mwCrown = 50;     // radius of the crown
    int16_t mwHeight = 110;   // of the crown's centre above the ground
};

class SDLevel
{
public:
    // The floors of every level: the ground, raised floors, and lifts with the buildings.
    static constexpr uint16_t kFloors = 3;
    static constexpr uint16_t kGroundFloor = 0;
    static constexpr uint16_t kRaisedFloor = 1;
    static constexpr uint16_t kLiftFloor = 2;
    // The walkable ground keeps this far from the map's border.
    static constexpr int16_t kBorder = 8;

    SDLevel(std::string name, uint32_t levelId, int16_t width, int16_t height);

    void AddGround(const SDGroundPatch& patch) { mGrounds.push_back(patch); }
    // Walkable ground of its own on the ground floor, joined to the others only by doors; without any,
    // the whole map inside its border is one area. A block or a tree belongs to the area that holds its
    // centre, and one that lies in none is drawn and hides but makes no obstacle zone.
    // A restricted area is a crawl-way, which walkers pass only creeping.
    void AddGroundArea(const SDOutline& outline, bool restricted = false)
    {
        mGroundAreas.push_back(outline);
        mbRestrictedAreas.push_back(restricted);
    }
    // A low hole at the foot of a wall, painted dark; a crawl-way goes through it.
    void AddHole(int16_t x, int16_t foot) { mHoles.push_back({x, foot}); }
    void AddBlock(const SDBlock& block) { mBlocks.push_back(block); }
    void AddTree(const SDTree& tree) { mTrees.push_back(tree); }
    // Water too deep to wade, an obstacle zone of the area that holds its centre; it is painted by a
    // ground patch of its own.
    void AddDeepWater(const SDOutline& outline) { mDeepWater.push_back(outline); }
    // Throws std::invalid_argument when a foot is raised or a stretch is too steep to be seen.
    void AddRamp(const SDRamp& ramp);
    // A ladder painted up a block's front, from the ground to the block's top.
    // Its kind is the lift's (`OWliftKind`): stairs, a ladder, or ivy up a wall.
    void AddLadder(int16_t x, int16_t foot, int16_t top,
                   uint8_t kind = static_cast<uint8_t>(OWliftKind::Ladder))
    {
        mLadders.push_back({x, foot, top, kind});
    }
    // A camp fire's ring of stones, which walkers go round, with its embers; its flames are a map
    // animation of their own.
    void AddFire(int16_t x, int16_t y);

    // Makes the motion areas, obstacle zones, material zones, sight obstacles and masks of the map.
    // Once only, before the other features are added.
    void Derive();

    uint16_t GroundSerial(uint16_t area = 0) const { return mMap.SerialOfArea(kGroundFloor, area); }
    // The raised area on top of block b, which must have a walkable top.
    uint16_t TopSerial(size_t block) const;
    uint16_t TopArea(size_t block) const;
    // Adds a lift area on the lift floor and answers its place there.
    uint16_t AddLiftArea(const SDOutline& outline);
    // A lift up the front of a block with a walkable top at column x, from the ground area below: its
    // area, its settings and its two doors, the lower one going up. Kind 1, stairs, takes everybody; 2, a
    // ladder, the gang and the soldiers; 3 is a wall that only climbers go up.
    void AddLiftUp(size_t block, int16_t x, uint16_t groundArea, uint8_t kind);
    // A pair of jump lines across an edge: the first line lies on the edge of the area jumped from and
    // runs so that its clockwise normal points across; its partner runs the other way on the edge of the
    // area landed on. Each names a zone on the far side that refers to the area there.
    struct JumpSide
    {
        SDMapPoint mFrom, mTo;   // the line
        int16_t mwHeight = 0;    // of the ground along it
        SDOutline mZone;         // beyond the line, on the other side's area
        uint16_t muwArea = 0;    // the serial of the area this side stands on
        uint16_t muwLayer = 0;
    };
    void AddJumpPair(const JumpSide& near, const JumpSide& far);
    // Jumps up the front of a block with a walkable top, from the ground area, between two columns.
    void AddJumpUp(size_t block, uint16_t groundArea, int16_t left, int16_t right);
    // Makes a building of a block with one door on its front at column x, entered from the ground area.
    void AddBuilding(size_t block, int16_t x, uint16_t groundArea, uint8_t doorType);

    // The background: the ground, its patches, then blocks and trees from the back forwards with their
    // shadows.
    SDCanvas Paint() const;
    // The level's own sounds ("LOUD") come as a finished chunk payload; an empty one is written with a
    // count of 0.
    std::vector<uint8_t> maubSoundSources;
    // The first elements of every mission on the map, in this order.
    std::vector<SDMapAnimation> mAnimations;
    // Then the effects of the patches, one element each.
    uint16_t GetElementCount() const
    {
        return static_cast<uint16_t>(mAnimations.size() + mMap.mPatches.size());
    }
    // The record of a map animation, as the animation chunk and a patch's effect hold it.
    static std::vector<uint8_t> AnimationRecord(const SDMapAnimation& animation);
    // The proto-level file's bytes, its path graph made on the game's own grid.
    std::vector<uint8_t> ProtoLevelBytes() const;
    // Writes the ".owp" into the levels folder and the two pictures into its "Day" folder; the painted
    // map is handed back when asked for.
    bool Write(const std::filesystem::path& levels, const std::string& background,
               SDCanvas* painted = nullptr) const;
    // The minimap: the map in small inside the margin that the minimap window leaves round it.
    static SDCanvas Minimap(const SDCanvas& map);
    // Writes a background and its minimap into one ambiance's folder of the levels folder.
    static bool WriteBackground(const std::filesystem::path& folder, const std::string& background,
                                const SDCanvas& map);

    const std::string& GetName() const { return mstrName; }
    int16_t GetWidth() const { return mwWidth; }
    int16_t GetHeight() const { return mwHeight; }

    bool mbForest = false;
    SDMaterial mGroundMaterial = SDMaterial::Grass;
    SDGroundLook mGroundLook = SDGroundLook::Grass;
    uint32_t mulPaintSeed = 1;
    SDLevelMap mMap;
    std::vector<SDGroundPatch> mGrounds;
    std::vector<SDOutline> mGroundAreas;
    std::vector<bool> mbRestrictedAreas;
    std::vector<SDMapPoint> mHoles;
    std::vector<SDBlock> mBlocks;
    std::vector<SDTree> mTrees;
    std::vector<SDOutline> mDeepWater;
    std::vector<SDRamp> mRamps;
    struct Ladder
    {
        int16_t x, mwFoot, mwTop;
        uint8_t mubKind;
    };
    std::vector<Ladder> mLadders;
    std::vector<SDMapPoint> mFires;
    std::vector<SDMapPoint> mDoorways;   // painted on the fronts of buildings

private:
    void DeriveSightObstacles();
    void DeriveMasks();
    void DeriveRampParapets();
    void DeriveRampTops();

    std::string mstrName;
    uint32_t mulLevelId;
    int16_t mwWidth;
    int16_t mwHeight;
    std::vector<int> maiTopAreas;    // per block, its area on the raised floor, or -1
    std::vector<int> maiRampAreas;   // per walkway, the ground's area that holds it
};

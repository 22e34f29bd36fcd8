/*
 * Turns a level's description of ground, blocks, trees and water into the areas, obstacle zones,
 * sight obstacles and masks of mMap, and writes that map out as nested chunks. Blocks, trees,
 * fires and water go in first, Derive runs once, and lifts, jumps and buildings follow, because
 * they name area serials that Derive brings about. ProtoLevelBytes comes last, since it builds the
 * path graph from the map as it then stands. maiTopAreas, filled in Derive, ties a block's index
 * to its area on the raised floor. Masks refer to sight obstacles by index, so the two passes that
 * make them must walk blocks and trees alike.
 */
#include "sampledata/level/SDLevel.h"

#include "sampledata/figures/SDLevelAnimations.h"
#include "sampledata/level/SDLevelShapes.h"
#include "sampledata/level/SDPathGraphBuilder.h"
#include "sampledata/level/SDSightObstacleRecord.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr uint32_t kProtoLevelVersion = 2;
constexpr uint32_t kMiscVersion = 3;
constexpr uint32_t kSoundsVersion = 2;
constexpr uint32_t kAnimationsVersion = 2;
// The path graph gets the map's size in blocks by integer division: 640 by 512 gives 10 by 8, and
// a remainder is dropped.
constexpr int kBlockSize = 64;
// Links join nodes no further apart than this: a search links its start and goal to the nodes near
// them, and longer ways go from node to node.
constexpr float kLinkReach = 480;

// A tree's crown stops sight about as wide as its middle; its trunk alone stops walkers.
constexpr float kCrownObstacleShare = 0.55f;
// Share of the crown's radius that the obstacle reaches above the crown's centre. A default tree
// ends at 110 + 50 * 0.8 = 150.
constexpr float kCrownTopShare = 0.8f;

// The enum's number goes into the level data as it stands, so renumbering SDMaterial changes the
// meaning of what is written.
uint8_t MaterialByte(SDMaterial material)
{
    return static_cast<uint8_t>(material);
}

}   // namespace

SDLevel::SDLevel(std::string name, uint32_t levelId, int16_t width, int16_t height)
    : mstrName(std::move(name)), mulLevelId(levelId), mwWidth(width), mwHeight(height)
{}

void SDLevel::AddFire(int16_t x, int16_t y)
{
    constexpr int16_t kRingRadius = 22;
    constexpr int16_t kRingHeight = 8;
    SDBlock ring;
    ring.mFootprint = SDLevelShapes::Octagon(x, y, kRingRadius);
    ring.mwHeight = kRingHeight;
    ring.mLook = SDBlockLook::Rock;
    // With sight, arrows and a walkable top all off, the ring gets neither a sight obstacle nor a
    // mask. Walkers stay stopped by the block's default, so Derive still makes an obstacle zone of
    // it, provided the fire is added before Derive runs.
    ring.mbStopsSight = false;
    ring.mbStopsArrows = false;
    mBlocks.push_back(ring);
    mFires.push_back({x, y});
}

// The steps append to the map, so a second call would add the ground areas and what follows from
// them again.
void SDLevel::Derive()
{
    mMap.SetFloorCount(kFloors);
    if (mGroundAreas.empty())
        AddGroundArea(SDOutline::Box(kBorder, kBorder, static_cast<int16_t>(mwWidth - kBorder),
                                     static_cast<int16_t>(mwHeight - kBorder)));
    // The areas go in by their order in mGroundAreas, the order that GroundSerial's argument
    // counts in. AddGroundArea fills both lists together, which keeps outline and restriction at
    // the same index.
    for (size_t a = 0; a < mGroundAreas.size(); ++a)
        mMap.AddArea(kGroundFloor, mGroundAreas[a]).mbRestricted = mbRestrictedAreas[a];
    auto& areas = mMap.mFloors[kGroundFloor];
    // Answers the first area that holds the point, so where areas overlap the earlier one wins,
    // and null when none does. The pointer leads into the floor's own list and must not be kept
    // past adding another ground area.
    const auto areaHolding = [&areas](float x, float y) -> SDMotionArea* {
        for (SDMotionArea& area : areas)
            if (SDLevelShapes::IsInside(area.mOutline, x, y))
                return &area;
        return nullptr;
    };
    for (const SDBlock& block : mBlocks) {
        // A raised block makes no obstacle zone even when its walker flag is left on, as walkers
        // pass beneath it.
        if (!block.mbStopsWalkers || block.mwBottom != 0)
            continue;
        // The centre is the mean of the corners, so the footprint needs at least one. Box(200,
        // 100, 260, 160) gives (230, 130), and the area holding that point takes the whole
        // footprint, even where it reaches beyond the area.
        float x = 0, y = 0;
        for (const auto& point : block.mFootprint.mPoints) {
            x += point.x;
            y += point.y;
        }
        const auto corners = static_cast<float>(block.mFootprint.mPoints.size());
        if (SDMotionArea* area = areaHolding(x / corners, y / corners))
            area->mObstacles.push_back({block.mulCondition, block.mFootprint});
    }
    // Only the trunk's octagon blocks the way; the crown matters for sight and masks. The
    // condition 0 is the one blocks have by default.
    for (const SDTree& tree : mTrees)
        if (SDMotionArea* area = areaHolding(tree.x, tree.y))
            area->mObstacles.push_back({0, SDLevelShapes::Octagon(tree.x, tree.y, tree.mwTrunk)});
    for (const SDOutline& water : mDeepWater) {
        float x = 0, y = 0;
        for (const auto& point : water.mPoints) {
            x += point.x;
            y += point.y;
        }
        const auto corners = static_cast<float>(water.mPoints.size());
        if (SDMotionArea* area = areaHolding(x / corners, y / corners))
            area->mObstacles.push_back({0, water});
    }
    DeriveRampParapets();

    // Sized to the blocks present at this moment: one added later has no entry, and TopArea throws
    // for it.
    maiTopAreas.assign(mBlocks.size(), -1);
    for (size_t b = 0; b < mBlocks.size(); ++b) {
        if (!mBlocks[b].mbWalkableTop)
            continue;
        // The floor's size before the call is the place the new area takes, so this must stay
        // ahead of AddArea. With two areas already there, the block's top becomes number 2.
        maiTopAreas[b] = static_cast<int>(mMap.mFloors[kRaisedFloor].size());
        mMap.AddArea(kRaisedFloor, SDLevelShapes::Raised(mBlocks[b].mFootprint, mBlocks[b].mwHeight));
    }

    for (const SDGroundPatch& patch : mGrounds) {
        // The index is read before the push, so it names the material zone added on the next line.
        mMap.mGroundMaterials.push_back(static_cast<uint16_t>(mMap.mMaterials.size()));
        mMap.mMaterials.push_back({MaterialByte(patch.mMaterial), patch.mOutline});
    }
    // Needs maiTopAreas filled, because the record of a walkable block names its top's serial.
    DeriveSightObstacles();
    DeriveMasks();
    DeriveRampTops();
}

// Answers a place on the raised floor, not the map-wide serial that doors and jump zones hold;
// TopSerial converts it. Before Derive the table is empty and every block throws.
uint16_t SDLevel::TopArea(size_t block) const
{
    if (block >= maiTopAreas.size() || maiTopAreas[block] < 0)
        throw std::logic_error("a block without a walkable top has no area on it");
    return static_cast<uint16_t>(maiTopAreas[block]);
}

uint16_t SDLevel::TopSerial(size_t block) const
{
    return mMap.SerialOfArea(kRaisedFloor, TopArea(block));
}

uint16_t SDLevel::AddLiftArea(const SDOutline& outline)
{
    // Read before adding, so the first lift area gets place 0. Callers turn the place into a
    // serial with SerialOfArea, as AddLiftUp does.
    const auto place = static_cast<uint16_t>(mMap.mFloors[kLiftFloor].size());
    mMap.AddArea(kLiftFloor, outline, true);
    return place;
}

namespace {

// The bounding box of a footprint on the ground. A greater y is nearer the viewer, so mwBottom is
// the front edge, where ladders, doors and jump lines stand.
struct Front
{
    int16_t mwLeft, mwRight, mwTop, mwBottom;
};

Front FrontOf(const SDBlock& block)
{
    // Starting from the first corner rather than from 0 keeps the box right wherever the footprint
    // lies; the footprint must not be empty.
    Front front{block.mFootprint.mPoints.front().x, block.mFootprint.mPoints.front().x,
                block.mFootprint.mPoints.front().y, block.mFootprint.mPoints.front().y};
    for (const auto& point : block.mFootprint.mPoints) {
        front.mwLeft = std::min(front.mwLeft, point.x);
        front.mwRight = std::max(front.mwRight, point.x);
        front.mwTop = std::min(front.mwTop, point.y);
        front.mwBottom = std::max(front.mwBottom, point.y);
    }
    return front;
}

constexpr int16_t kLiftHalfWidth = 16;
constexpr int16_t kLiftStep = 24;   // from a lift's door to where its side A point stands
constexpr int16_t kLiftInside = 12;
constexpr uint8_t kLiftDoorUp = 4;
constexpr uint8_t kLiftDoor = 5;
constexpr uint16_t kFacingUp = 0;
constexpr int16_t kDoorHalfWidth = 16;
constexpr int16_t kDoorHeight = 56;
// A building door needs 30 to 93 pixels of free ground before it.
constexpr int16_t kBeforeDoor = 40;

}   // namespace

// Call after Derive, for a block with a walkable top; otherwise TopSerial throws. For Box(200,
// 100, 260, 160) of height 60 and x 230, the front edge is 160 and the top edge 160 - 60 = 100.
// The lift area is then (214, 100) to (246, 160), the lower door stands at y 160 and the upper one
// at y 100.
void SDLevel::AddLiftUp(size_t block, int16_t x, uint16_t groundArea, uint8_t kind)
{
    const Front front = FrontOf(mBlocks[block]);
    const auto top = static_cast<int16_t>(front.mwBottom - mBlocks[block].mwHeight);
    const SDOutline outline = SDOutline::Box(static_cast<int16_t>(x - kLiftHalfWidth), top,
                                             static_cast<int16_t>(x + kLiftHalfWidth), front.mwBottom);
    const uint16_t lift = mMap.SerialOfArea(kLiftFloor, AddLiftArea(outline));
    SDLiftSettings settings;
    settings.muwSerial = lift;
    settings.mubKind = kind;
    settings.mAssociated = outline;
    settings.muwFacing = kFacingUp;
    SDDoor foot;
    foot.mubType = kLiftDoorUp;
    // In a door, side A lies outside the lift and side B within it. With the front edge at 160, A
    // stands on the ground at y 184 and B in the lift at y 148.
    foot.mA = {x, static_cast<int16_t>(front.mwBottom + kLiftStep)};
    foot.muwAreaA = GroundSerial(groundArea);
    foot.muwLayerA = kGroundFloor;
    foot.mDoor = {x, front.mwBottom};
    foot.mB = {x, static_cast<int16_t>(front.mwBottom - kLiftInside)};
    foot.muwAreaB = lift;
    foot.muwLayerB = kLiftFloor;
    // The copy keeps side B's area and layer, so both doors lead into the same lift area. What
    // differs at the upper end is replaced below: type, points, and side A's area and layer.
    SDDoor head = foot;
    head.mubType = kLiftDoor;
    head.mA = {x, static_cast<int16_t>(top - kLiftStep)};
    head.muwAreaA = TopSerial(block);
    head.muwLayerA = kRaisedFloor;
    head.mDoor = {x, top};
    head.mB = {x, static_cast<int16_t>(top + kLiftInside)};
    settings.mDoors = {foot, head};
    mMap.mLifts.push_back(settings);
    // Shares x, ends and kind with the lift, so the painted ladder covers the way that figures
    // climb.
    AddLadder(x, front.mwBottom, top, kind);
}

void SDLevel::AddJumpPair(const JumpSide& near, const JumpSide& far)
{
    // The zone beyond each line lies on the other side and leads to the area there.
    const auto zone = static_cast<uint16_t>(mMap.mJumpZones.size());
    // The order of these two pushes must match the indices in the pair: with four zones present,
    // near's becomes 4 and far's 5. Each zone carries the area and layer of the opposite side,
    // where the jump lands.
    mMap.mJumpZones.push_back({near.mZone, far.muwArea, far.muwLayer, false});
    mMap.mJumpZones.push_back({far.mZone, near.muwArea, near.muwLayer, false});
    SDJumpPair pair;
    // One height serves both ends, so a jump line is level along its length.
    pair.mA = {near.mFrom.x, near.mFrom.y, near.mwHeight, near.mTo.x, near.mTo.y, near.mwHeight, zone};
    pair.mB = {far.mFrom.x,
               far.mFrom.y,
               far.mwHeight,
               far.mTo.x,
               far.mTo.y,
               far.mwHeight,
               static_cast<uint16_t>(zone + 1)};
    mMap.mJumpPairs.push_back(pair);
}

// Expects left below right, since the lines' directions, and with them their normals, follow from
// that. For a front edge at 160 and height 60, the ground line lies at y 160 with its zone from y
// 76 to 100, and the top line at y 100 with its zone from y 160 to 184. The block needs a walkable
// top, and Derive must have run.
void SDLevel::AddJumpUp(size_t block, uint16_t groundArea, int16_t left, int16_t right)
{
    constexpr int16_t kZoneDepth = 24;
    const Front front = FrontOf(mBlocks[block]);
    const int16_t height = mBlocks[block].mwHeight;
    const auto topFront = static_cast<int16_t>(front.mwBottom - height);
    // On the ground the line runs right to left, its clockwise normal up the screen onto the block; on
    // the top it runs back, its normal down to the ground.
    JumpSide ground;
    ground.mFrom = {right, front.mwBottom};
    ground.mTo = {left, front.mwBottom};
    ground.mZone = SDOutline::Box(left, static_cast<int16_t>(topFront - kZoneDepth), right, topFront);
    ground.muwArea = GroundSerial(groundArea);
    ground.muwLayer = kGroundFloor;
    JumpSide top;
    top.mFrom = {left, topFront};
    top.mTo = {right, topFront};
    top.mwHeight = height;
    top.mZone =
        SDOutline::Box(left, front.mwBottom, right, static_cast<int16_t>(front.mwBottom + kZoneDepth));
    top.muwArea = TopSerial(block);
    top.muwLayer = kRaisedFloor;
    AddJumpPair(ground, top);
}

// Needs no walkable top, as only the ground area's serial is looked up. With x 230 and a front
// edge at 160, the door's zone is (214, 104) to (246, 160), and the points before and behind it
// lie at y 200 and y 120.
void SDLevel::AddBuilding(size_t block, int16_t x, uint16_t groundArea, uint8_t doorType)
{
    const Front front = FrontOf(mBlocks[block]);
    SDDoor door;
    door.mubType = doorType;
    door.mZone = SDOutline::Box(static_cast<int16_t>(x - kDoorHalfWidth),
                                static_cast<int16_t>(front.mwBottom - kDoorHeight),
                                static_cast<int16_t>(x + kDoorHalfWidth), front.mwBottom);
    door.mA = {x, static_cast<int16_t>(front.mwBottom + kBeforeDoor)};
    door.muwAreaA = GroundSerial(groundArea);
    door.muwLayerA = kGroundFloor;
    door.mDoor = {x, front.mwBottom};
    door.mB = {x, static_cast<int16_t>(front.mwBottom - kBeforeDoor)};
    door.muwLayerB = kLiftFloor;
    mMap.mBuildings.push_back({{door}});
    mDoorways.push_back({x, front.mwBottom});
}

void SDLevel::DeriveSightObstacles()
{
    for (size_t b = 0; b < mBlocks.size(); ++b) {
        const SDBlock& block = mBlocks[b];
        // DeriveMasks repeats this test to count records; change both together, or masks name the
        // wrong obstacles. A walkable top earns a record even when it stops nothing, because the
        // record also carries the ground up there.
        if (!block.mbStopsSight && !block.mbStopsArrows && !block.mbWalkableTop)
            continue;
        SDSightObstacleRecord record;
        record.mCorners = block.mFootprint;
        record.mfBottom = block.mwBottom;
        record.mfTop = block.mwHeight;
        record.mbStopsSight = block.mbStopsSight;
        record.mbStopsArrows = block.mbStopsArrows;
        record.mubMaterial = MaterialByte(block.mMaterial);
        if (block.mbWalkableTop) {
            record.mbGround = true;
            record.muwMotionArea = TopSerial(b);
            record.muwLayer = kRaisedFloor;
        }
        mMap.mSightObstacleRecords.push_back(record.Bytes());
    }
    for (const SDTree& tree : mTrees) {
        SDSightObstacleRecord record;
        // The cast drops the fraction: a crown of 50 gives 27.5 and so a radius of 27.
        record.mCorners =
            SDLevelShapes::Octagon(tree.x, tree.y, static_cast<int16_t>(tree.mwCrown * kCrownObstacleShare));
        record.mfTop = static_cast<float>(tree.mwHeight) + tree.mwCrown * kCrownTopShare;
        record.mubMaterial = MaterialByte(SDMaterial::Leaves);
        mMap.mSightObstacleRecords.push_back(record.Bytes());
    }
}

// Counts obstacles from 0 in the order of DeriveSightObstacles, which therefore has to start with
// an empty record list.
void SDLevel::DeriveMasks()
{
    // A mask names its block's sight obstacle; what one sees through (a lattice) hides nobody.
    uint16_t obstacle = 0;
    for (const SDBlock& block : mBlocks) {
        if (!block.mbStopsSight && !block.mbStopsArrows && !block.mbWalkableTop)
            continue;
        if (block.mbStopsSight || block.mbWalkableTop)
            mMap.mMasks.push_back(
                SDLevelShapes::BlockMask(block.mFootprint, block.mwBottom, block.mwHeight, obstacle));
        // Counts each block that has a record, with or without a mask. For a wall, a fire ring, a
        // lattice that stops only arrows and a second wall, the records are 0 for the first wall,
        // none for the ring, 1 for the lattice and 2 for the second wall. The masks name 0 and 2,
        // and the first tree gets 3.
        ++obstacle;
    }
    for (const SDTree& tree : mTrees)
        mMap.mMasks.push_back(
            SDLevelShapes::TreeMask(tree.x, tree.y, tree.mwTrunk, tree.mwCrown, tree.mwHeight, obstacle++));
}

// With a foot offset of (12, 30), a sprite standing at (100, 200) is recorded at (88, 170).
SDMapAnimation SDMapAnimation::Standing(const SDLevelSprite& sprite, int16_t x, int16_t y,
                                        const SDOutline& zone, uint16_t height)
{
    // The game puts the foot at the sprite's foot offset from the position the record holds.
    return {sprite.mpFile,
            sprite.mpProfile,
            static_cast<int16_t>(x - sprite.mslFootX),
            static_cast<int16_t>(y - sprite.mslFootY),
            height,
            zone};
}

// Strings and zone points follow 16-bit counts, and no total length is written, so a reader finds
// the next record only by following the counts. A record takes 15 bytes plus both texts and 4
// bytes per zone point. Texts and point lists must stay below 65536 entries to fit their counts.
std::vector<uint8_t> SDLevel::AnimationRecord(const SDMapAnimation& animation)
{
    SDChunkWriter out;
    for (const std::string* text : {&animation.mstrFile, &animation.mstrProfile}) {
        out.U16(static_cast<uint16_t>(text->size()));
        out.Bytes({text->begin(), text->end()});
    }
    out.I16(animation.x);
    out.I16(animation.y);
    out.U16(animation.muwHeight);
    out.U8(1);   // active
    out.U8(0);   // not forced visible
    out.U8(0);   // drawn plainly
    out.U16(static_cast<uint16_t>(animation.mZone.mPoints.size()));
    for (const auto& point : animation.mZone.mPoints) {
        out.I16(point.x);
        out.I16(point.y);
    }
    return out.GetBytes();
}

std::vector<uint8_t> SDLevel::ProtoLevelBytes() const
{
    // Made afresh on each call and not stored, so areas and doors added after Derive must be in
    // the map by now.
    const SDPathGraph graph =
        SDPathGraphBuilder::MakeForLevel(mMap, static_cast<uint16_t>(mwWidth / kBlockSize),
                                         static_cast<uint16_t>(mwHeight / kBlockSize), kLinkReach);
    SDChunkWriter out;
    out.Begin("MEUH", kProtoLevelVersion);
    out.Begin("SPOK", kMiscVersion);
    out.U32(mulLevelId);
    out.U8(mbForest ? 1 : 0);
    out.U32(MaterialByte(mGroundMaterial));
    out.End();
    out.Begin("STAT", 2);
    mMap.WriteMotionGridPart(out);
    graph.Write(out);
    out.End();
    mMap.WriteMaterials(out);
    mMap.WriteSightObstacles(out);
    mMap.WriteMasks(out);
    mMap.WriteElevationLines(out);
    mMap.WriteLifts(out);
    mMap.WriteBuildings(out);
    mMap.WriteLights(out);
    mMap.WriteJumps(out);
    // An empty payload still writes a 16-bit 0, so that the chunk holds a count. Bytes that are
    // given go out unchanged and must already begin with their own count.
    const auto payload = [&out](const char* tag, uint32_t version, const std::vector<uint8_t>& bytes) {
        out.Begin(tag, version);
        if (bytes.empty())
            out.U16(0);
        else
            out.Bytes(bytes);
        out.End();
    };
    payload("LOUD", kSoundsVersion, maubSoundSources);
    out.Begin("FLIM", kAnimationsVersion);
    // The records follow in the order of mAnimations, which is also the order of the elements. The
    // patches' effects are numbered after them, so inserting an animation shifts the number of
    // every later element.
    out.U16(static_cast<uint16_t>(mAnimations.size()));
    for (const SDMapAnimation& animation : mAnimations)
        out.Bytes(AnimationRecord(animation));
    out.End();
    mMap.WritePatches(out);
    // Closes the outer "MEUH" chunk, which encloses all the others, before the bytes are taken.
    out.End();
    return out.GetBytes();
}

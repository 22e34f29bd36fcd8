// Greymarch, the town: a cobbled street along the bottom of the map and the castle yard above it, parted
// by the town wall and joined by three gates, one of them locked but pickable. In the yard a rampart to
// walk on, reached by a ladder, a stair and a wall to climb; the stocks where the gang's friends are held;
// patches of every ground; a washing line that hides, a lattice that stops arrows and a beam overhead. In
// the street two houses, a smithy, a gutter too deep to wade that parts it in two banks, and a humped
// footbridge over it, the one way from bank to bank.
#include "sampledata/figures/SDLevelAnimations.h"
#include "sampledata/level/SDLevelShapes.h"
#include "sampledata/level/SDSampleMaps.h"
#include "sampledata/level/SDSoundSources.h"

#include <array>

namespace {

constexpr uint32_t kPaintSeed = 23;
constexpr uint16_t kYard = 0;
constexpr uint16_t kStreet = 1;
// The wall between the yard and the street.
constexpr int16_t kWallTop = 820;
constexpr int16_t kWallBottom = 860;
constexpr int16_t kWallHeight = 80;
constexpr int16_t kGateHalfWidth = 40;
constexpr std::array<int16_t, 3> kGates = {600, 1240, 1760};
constexpr std::array<uint8_t, 3> kGateTypes = {0, 3, 7};
constexpr size_t kLockedGate = 1;
constexpr int16_t kGateStep = 40;   // from the gate to where each side's point stands

constexpr size_t kRampartBlock = 0;
constexpr int16_t kRampartRight = 1050;
constexpr int16_t kTowerLeft = 1100;
constexpr uint16_t kCrawlway = 2;   // the third area of the ground
constexpr std::array<int16_t, 3> kLiftColumns = {300, 620, 940};
constexpr std::array<OWliftKind, 3> kLiftKinds = {OWliftKind::Stairs, OWliftKind::Ladder, OWliftKind::Wall};
constexpr size_t kHouseBlock = 1;
constexpr size_t kStoneHouseBlock = 2;
constexpr uint8_t kBuildingDoor = 1;
constexpr uint8_t kGuardedBuildingDoor = 2;
constexpr uint32_t kFogAndNight = 2 | 4;
constexpr int16_t kBridgeLeft = 596;
constexpr int16_t kBridgeRight = 660;
constexpr int16_t kBridgeHeight = 32;
constexpr int16_t kGutterTop = 1380;
constexpr int16_t kGutterBottom = 1420;
constexpr int16_t kYardGateFoot = 170;
const SDOutline kYardGate = SDOutline::Box(1700, 150, 1800, kYardGateFoot);
// The height of a picture that stands up from the ground rather than lying flat on it.
constexpr uint16_t kUpright = 1;
// The wooden gate is the yard's state field 0: there in its first position, gone in the second; its
// patch names the field as 2i + 1.
constexpr uint32_t kGateField = 0;
constexpr uint32_t kPresentBeforeOpening = 1u << (2 * kGateField);

}   // namespace

SDLevel SDSampleMaps::Greymarch()
{
    SDLevel level("Greymarch", kGreymarchId, kWidth, kHeight);
    level.mbForest = false;
    level.mGroundMaterial = SDMaterial::Stone;
    level.mGroundLook = SDGroundLook::Cobbles;
    level.mulPaintSeed = kPaintSeed;
    level.AddGroundArea(
        SDOutline::Box(SDLevel::kBorder, SDLevel::kBorder, kWidth - SDLevel::kBorder, kWallTop));
    level.AddGroundArea(
        SDOutline::Box(SDLevel::kBorder, kWallBottom, kWidth - SDLevel::kBorder, kHeight - SDLevel::kBorder));
    level.AddGroundArea(SDOutline::Box(180, kWallTop + 2, 236, kWallBottom - 2), true);

    // Every ground of the game somewhere in the yard; the street's square and its gutter.
    level.AddGround({SDOutline::Box(1100, 480, 1260, 600), SDMaterial::Ground, SDGroundLook::Road});
    level.AddGround({SDOutline::Box(1300, 480, 1420, 600), SDMaterial::Wood, SDGroundLook::Planks});
    level.AddGround({SDOutline::Box(1460, 480, 1640, 620), SDMaterial::Grass, SDGroundLook::Grass});
    level.AddGround({SDOutline::Box(1680, 480, 1800, 600), SDMaterial::Leaves, SDGroundLook::Leaves});
    level.AddGround({SDLevelShapes::Octagon(1560, 700, 50), SDMaterial::Water, SDGroundLook::Water});
    level.AddGround({SDLevelShapes::Octagon(1860, 300, 70), SDMaterial::Bush, SDGroundLook::Bush});
    level.AddGround({SDOutline::Box(1700, 660, 1820, 760), SDMaterial::Ice, SDGroundLook::Ice});
    level.AddGround({SDOutline::Box(1100, 640, 1260, 760), SDMaterial::Straw, SDGroundLook::Straw});
    level.AddGround({SDOutline::Box(SDSampleMaps::kGreymarchSquareMin.x, SDSampleMaps::kGreymarchSquareMin.y,
                                    SDSampleMaps::kGreymarchSquareMax.x, SDSampleMaps::kGreymarchSquareMax.y),
                     SDMaterial::Stone, SDGroundLook::Flagstones});
    level.AddGround({SDOutline::Box(SDLevel::kBorder, kGutterTop, kWidth - SDLevel::kBorder, kGutterBottom),
                     SDMaterial::Water, SDGroundLook::Water});

    SDBlock rampart{SDOutline::Box(150, 120, 1050, 220), 90, SDBlockLook::Rampart, SDMaterial::Stone};
    rampart.mbWalkableTop = true;
    level.AddBlock(rampart);
    level.AddBlock({SDOutline::Box(250, 1000, 520, 1150), 96, SDBlockLook::TimberHut, SDMaterial::Wood});
    level.AddBlock({SDOutline::Box(1380, 980, 1700, 1160), 110, SDBlockLook::StoneWall, SDMaterial::Stone});
    level.AddBlock({SDOutline::Box(800, 1020, 960, 1120), 70, SDBlockLook::TimberHut, SDMaterial::Wood});

    // The town wall, in pieces between the gates.
    int16_t from = 0;
    for (int16_t gate : kGates) {
        level.AddBlock(
            {SDOutline::Box(from, kWallTop, static_cast<int16_t>(gate - kGateHalfWidth), kWallBottom),
             kWallHeight, SDBlockLook::StoneWall, SDMaterial::Stone});
        from = static_cast<int16_t>(gate + kGateHalfWidth);
    }
    level.AddBlock({SDOutline::Box(from, kWallTop, kWidth, kWallBottom), kWallHeight, SDBlockLook::StoneWall,
                    SDMaterial::Stone});

    // The stocks, a table, a washing line that only hides, a lattice that only stops arrows, a beam.
    level.AddBlock({SDOutline::Box(1220, 330, 1380, 350), 30, SDBlockLook::Table, SDMaterial::Wood});
    const size_t table = level.mBlocks.size();
    SDBlock tableBlock{SDOutline::Box(600, 560, 700, 620), 35, SDBlockLook::Table, SDMaterial::Wood};
    tableBlock.mbWalkableTop = true;
    level.AddBlock(tableBlock);
    SDBlock sheets{SDOutline::Box(300, 520, 460, 526), 70, SDBlockLook::Cloth, SDMaterial::Wood};
    sheets.mwBottom = 24;
    sheets.mbStopsWalkers = false;
    sheets.mbStopsArrows = false;
    level.AddBlock(sheets);
    SDBlock lattice{SDOutline::Box(300, 680, 460, 690), 60, SDBlockLook::Lattice, SDMaterial::Wood};
    lattice.mbStopsSight = false;
    level.AddBlock(lattice);
    SDBlock beam{SDOutline::Box(1000, 1240, 1300, 1256), 110, SDBlockLook::Table, SDMaterial::Wood};
    beam.mwBottom = 90;
    beam.mbStopsWalkers = false;
    level.AddBlock(beam);

    // A tower beside the rampart, a gap's jump away; a ledge in the street, and a higher one that only a
    // climber on a friend's shoulders reaches.
    const size_t tower = level.mBlocks.size();
    SDBlock towerBlock{SDOutline::Box(kTowerLeft, 120, 1180, 220), 90, SDBlockLook::Rampart,
                       SDMaterial::Stone};
    towerBlock.mbWalkableTop = true;
    level.AddBlock(towerBlock);
    const size_t ledge = level.mBlocks.size();
    SDBlock ledgeBlock{SDOutline::Box(1760, 1180, 1900, 1260), 80, SDBlockLook::StoneWall, SDMaterial::Stone};
    ledgeBlock.mbWalkableTop = true;
    level.AddBlock(ledgeBlock);
    const size_t highLedge = level.mBlocks.size();
    SDBlock highBlock{SDOutline::Box(1920, 1180, 2030, 1260), 130, SDBlockLook::StoneWall, SDMaterial::Stone};
    highBlock.mbWalkableTop = true;
    level.AddBlock(highBlock);

    // Ripples drawn flat on the gutter's water, and a banner raised on its pole by the smithy's corner,
    // clear of the beam: a map animation is drawn without masks, so nothing may stand in front of it.
    level.mAnimations.push_back(SDMapAnimation::Standing(SDLevelSprites::kRipples, 1000, 1400,
                                                         SDOutline::Box(960, 1384, 1040, 1416)));
    level.mAnimations.push_back(SDMapAnimation::Standing(SDLevelSprites::kBanner, 940, 1180,
                                                         SDOutline{{{930, 1180}, {970, 1180}}}, kUpright));

    // A wooden gate across the yard's far corner that a patch opens once and for all.
    SDBlock gateBlock{kYardGate, 40, SDBlockLook::Table, SDMaterial::Wood};
    gateBlock.mbStopsSight = false;
    gateBlock.mbStopsArrows = false;
    gateBlock.mulCondition = kPresentBeforeOpening;
    level.AddBlock(gateBlock);

    // A humped footbridge of timber over the street's gutter: up from the near bank, across, and down again.
    SDRamp bridge;
    bridge.mMaterial = SDMaterial::Wood;
    bridge.mLook = SDGroundLook::Planks;
    bridge.mwLeft = kBridgeLeft;
    bridge.mwRight = kBridgeRight;
    bridge.mProfile = {{1480, 0}, {1432, kBridgeHeight}, {1368, kBridgeHeight}, {1320, 0}};
    level.AddRamp(bridge);

    for (const SDMapPoint tree : {SDMapPoint{80, 400}, SDMapPoint{90, 650}, SDMapPoint{1960, 560}})
        level.AddTree({tree.x, tree.y, 10, 46, 80});

    // The gutter is too deep to wade: it parts the street into its two banks, which only the bridge
    // joins, and reaches past the street's ends to the map's edges.
    level.AddDeepWater(SDOutline::Box(0, kGutterTop, kBridgeLeft, kGutterBottom));
    level.AddDeepWater(SDOutline::Box(kBridgeRight, kGutterTop, kWidth, kGutterBottom));

    level.Derive();
    for (size_t lift = 0; lift < kLiftColumns.size(); ++lift)
        level.AddLiftUp(kRampartBlock, kLiftColumns[lift], kYard, static_cast<uint8_t>(kLiftKinds[lift]));
    level.AddJumpUp(table, kYard, 610, 690);
    level.AddJumpUp(ledge, kStreet, 1770, 1890);
    level.AddJumpUp(highLedge, kStreet, 1930, 2020);
    // Across the gap from the rampart's top to the tower's: the lines run up and down their edges.
    constexpr int16_t kGapTop = 40, kGapBottom = 120, kZoneWidth = 24;
    SDLevel::JumpSide rampartEdge;
    rampartEdge.mFrom = {kRampartRight, kGapBottom};
    rampartEdge.mTo = {kRampartRight, kGapTop};
    rampartEdge.mwHeight = 90;
    rampartEdge.mZone = SDOutline::Box(kTowerLeft, kGapTop, kTowerLeft + kZoneWidth, kGapBottom);
    rampartEdge.muwArea = level.TopSerial(kRampartBlock);
    rampartEdge.muwLayer = SDLevel::kRaisedFloor;
    SDLevel::JumpSide towerEdge;
    towerEdge.mFrom = {kTowerLeft, kGapTop};
    towerEdge.mTo = {kTowerLeft, kGapBottom};
    towerEdge.mwHeight = 90;
    towerEdge.mZone = SDOutline::Box(kRampartRight - kZoneWidth, kGapTop, kRampartRight, kGapBottom);
    towerEdge.muwArea = level.TopSerial(tower);
    towerEdge.muwLayer = SDLevel::kRaisedFloor;
    level.AddJumpPair(rampartEdge, towerEdge);

    // A crawl-way through the foot of the wall, from the street to the yard.
    level.AddHole(208, kWallBottom);
    const uint16_t crawlway = level.mMap.SerialOfArea(SDLevel::kGroundFloor, kCrawlway);
    for (const bool fromStreet : {true, false}) {
        SDDoor hole;
        hole.mubType = 0;
        hole.mZone = SDOutline::Box(188, kWallTop - 10, 228, kWallBottom);
        hole.mA = {208, static_cast<int16_t>(fromStreet ? kWallBottom + kGateStep : kWallTop - kGateStep)};
        hole.muwAreaA = level.GroundSerial(fromStreet ? kStreet : kYard);
        hole.mDoor = {208, fromStreet ? kWallBottom : kWallTop};
        hole.mB = {208, static_cast<int16_t>((kWallTop + kWallBottom) / 2)};
        hole.muwAreaB = crawlway;
        level.mMap.mOutsideDoors.push_back(hole);
    }

    level.AddBuilding(kHouseBlock, 385, kStreet, kBuildingDoor);
    level.AddBuilding(kStoneHouseBlock, 1540, kStreet, kGuardedBuildingDoor);

    for (size_t g = 0; g < kGates.size(); ++g) {
        const int16_t x = kGates[g];
        SDDoor gate;
        gate.mubType = kGateTypes[g];
        gate.mZone = SDOutline::Box(static_cast<int16_t>(x - kGateHalfWidth), kWallTop - kWallHeight,
                                    static_cast<int16_t>(x + kGateHalfWidth), kWallBottom);
        gate.mA = {x, static_cast<int16_t>(kWallBottom + kGateStep)};
        gate.muwAreaA = level.GroundSerial(kStreet);
        gate.mDoor = {x, kWallBottom};
        gate.mB = {x, static_cast<int16_t>(kWallTop - kGateStep)};
        gate.muwAreaB = level.GroundSerial(kYard);
        if (g == kLockedGate) {
            gate.maubAccess = {1, 1, 0, 0};   // locked for the gang, but a lockpick opens it
        }
        level.mMap.mOutsideDoors.push_back(gate);
    }

    // The patches: the first gate of the wall swings open as it is passed, and so does the locked one; a trap
    // in the yard springs and resets when someone steps on it; the wooden gate opens for good, which changes
    // the ways.
    const auto gateTable = [&level] {
        size_t doors = 0;
        for (const SDLiftSettings& lift : level.mMap.mLifts)
            doors += lift.mDoors.size();
        for (const SDBuilding& building : level.mMap.mBuildings)
            doors += building.mDoors.size();
        return static_cast<uint16_t>(doors);
    }();
    // The gates of no building come after the doors of the lifts and buildings.
    const auto doorPatch = [&level, gateTable](size_t g) {
        const int16_t x = kGates[g];
        SDPatch door;
        door.maubEffect = SDLevel::AnimationRecord(SDMapAnimation::Standing(
            SDLevelSprites::kDoor, x, kWallBottom,
            SDOutline::Box(static_cast<int16_t>(x - kGateHalfWidth), kWallTop - kWallHeight,
                           static_cast<int16_t>(x + kGateHalfWidth), kWallBottom)));
        door.mbFirstStateAnimation = door.mbTransitionAnimation = door.mbSecondStateAnimation = true;
        door.mPoint = {x, kWallBottom};
        door.mbDoorMode = true;
        door.mDoors = {static_cast<uint16_t>(gateTable + g)};
        level.mMap.mPatches.push_back(door);
    };
    doorPatch(0);

    SDPatch trap;
    trap.maubEffect = SDLevel::AnimationRecord(
        SDMapAnimation::Standing(SDLevelSprites::kTrap, 1300, 700, SDOutline::Box(1270, 680, 1330, 720)));
    trap.mbFirstStateAnimation = trap.mbTransitionAnimation = trap.mbSecondStateAnimation = true;
    trap.mPoint = {1300, 700};
    trap.mTrigger = SDOutline::Box(1270, 680, 1330, 720);
    level.mMap.mPatches.push_back(trap);

    // The gate stands up from the ground: a height keeps its picture out of the flat animations drawn into
    // the background, and its foot line puts whatever lies beyond it behind it.
    SDPatch gate;
    const SDOutline gateFoot{
        {{kYardGate.mPoints[0].x, kYardGateFoot}, {kYardGate.mPoints[1].x, kYardGateFoot}}};
    gate.maubEffect = SDLevel::AnimationRecord(
        SDMapAnimation::Standing(SDLevelSprites::kGate, 1750, kYardGateFoot, gateFoot, kUpright));
    gate.mulPathFinderValue = kGateField + 1;
    gate.muwPathFinderArea = level.GroundSerial(kYard);
    gate.muwPathFinderLayer = SDLevel::kGroundFloor;
    gate.mbFirstStateAnimation = gate.mbTransitionAnimation = gate.mbSecondStateAnimation = true;
    gate.mPoint = {1750, kYardGateFoot};
    gate.mbReversible = false;
    gate.mbBackground = true;
    gate.mFirst.mObstacleZone = kYardGate;
    level.mMap.mPatches.push_back(gate);
    // The locked gate shows its door shut; once its lock is picked, the door swings as it is passed.
    doorPatch(kLockedGate);

    level.mMap.mShadows.push_back({SDLevel::kGroundFloor, SDOutline::Box(8, 860, 2040, 960), kFogAndNight});
    level.mMap.mShadows.push_back({SDLevel::kGroundFloor, SDOutline::Box(150, 220, 1050, 320), kFogAndNight});

    SDSoundSource town;
    town.mulSample = SDLevelSamples::kTown;
    town.mbEverywhere = true;
    SDSoundSource smithy;
    smithy.mulSample = SDLevelSamples::kSmithy;
    smithy.mMode = SDPlayMode::Repeat;
    smithy.muwPauseMin = 50;
    smithy.muwPauseMax = 150;
    smithy.muwPauseSteps = 3;
    smithy.mPoints = {{880, 1140}};
    smithy.muwCovering = 60;   // the hammering drowns footsteps near the smithy
    SDSoundSource wind;
    wind.mulSample = SDLevelSamples::kWind;
    wind.mMode = SDPlayMode::OnceDeleted;
    wind.mPoints = {{600, 100}, {1000, 100}};
    SDSoundSource water;
    water.mulSample = SDLevelSamples::kStream;
    water.mMode = SDPlayMode::Once;
    water.mPoints = {{8, 1400}, {2040, 1400}};
    level.maubSoundSources = SDSoundSourcesPayload({town, smithy, wind, water});
    return level;
}

// Greymarch, the town: a cobbled street along the bottom of the map and the castle yard above it, parted
// by the town wall and joined by three gates, one of them locked but pickable. In the yard a rampart to
// walk on, reached by a ladder, a stair and a wall to climb; the stocks where the gang's friends are held;
// patches of every ground; a washing line that hides, a lattice that stops arrows and a beam overhead. In
// the street two houses and a smithy.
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
constexpr std::array<int16_t, 3> kLiftColumns = {300, 620, 940};
constexpr std::array<uint8_t, 3> kLiftKinds = {1, 2, 3};
constexpr size_t kHouseBlock = 1;
constexpr size_t kStoneHouseBlock = 2;
constexpr uint8_t kBuildingDoor = 1;
constexpr uint8_t kGuardedBuildingDoor = 2;
constexpr uint32_t kFogAndNight = 2 | 4;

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

    // Every ground of the game somewhere in the yard, and the street's gutter.
    level.AddGround({SDOutline::Box(1100, 480, 1260, 600), SDMaterial::Ground, SDGroundLook::Road});
    level.AddGround({SDOutline::Box(1300, 480, 1420, 600), SDMaterial::Wood, SDGroundLook::Planks});
    level.AddGround({SDOutline::Box(1460, 480, 1640, 620), SDMaterial::Grass, SDGroundLook::Grass});
    level.AddGround({SDOutline::Box(1680, 480, 1800, 600), SDMaterial::Leaves, SDGroundLook::Leaves});
    level.AddGround({SDLevelShapes::Octagon(1560, 700, 50), SDMaterial::Water, SDGroundLook::Water});
    level.AddGround({SDLevelShapes::Octagon(1860, 300, 70), SDMaterial::Bush, SDGroundLook::Bush});
    level.AddGround({SDOutline::Box(1700, 660, 1820, 760), SDMaterial::Ice, SDGroundLook::Ice});
    level.AddGround({SDOutline::Box(1100, 640, 1260, 760), SDMaterial::Straw, SDGroundLook::Straw});
    level.AddGround({SDOutline::Box(8, 1380, 2040, 1420), SDMaterial::Water, SDGroundLook::Water});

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
    level.AddBlock({SDOutline::Box(600, 560, 700, 620), 35, SDBlockLook::Table, SDMaterial::Wood});
    SDBlock sheets{SDOutline::Box(300, 520, 460, 526), 70, SDBlockLook::TimberHut, SDMaterial::Wood};
    sheets.mwBottom = 24;
    sheets.mbStopsWalkers = false;
    sheets.mbStopsArrows = false;
    level.AddBlock(sheets);
    SDBlock lattice{SDOutline::Box(300, 680, 460, 690), 60, SDBlockLook::Table, SDMaterial::Wood};
    lattice.mbStopsSight = false;
    level.AddBlock(lattice);
    SDBlock beam{SDOutline::Box(1000, 1240, 1300, 1256), 110, SDBlockLook::Table, SDMaterial::Wood};
    beam.mwBottom = 90;
    beam.mbStopsWalkers = false;
    level.AddBlock(beam);

    for (const SDMapPoint tree : {SDMapPoint{80, 400}, SDMapPoint{90, 650}, SDMapPoint{1960, 560}})
        level.AddTree({tree.x, tree.y, 10, 46, 80});

    level.Derive();
    for (size_t lift = 0; lift < kLiftColumns.size(); ++lift)
        level.AddLiftUp(kRampartBlock, kLiftColumns[lift], kYard, kLiftKinds[lift]);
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

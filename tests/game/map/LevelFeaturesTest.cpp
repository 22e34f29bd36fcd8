/*
 * Takes a small level from description to loaded grid and checks what the loaded objects do.
 * FeatureLevel fills an SDLevelMap in SetUp, writes it to a level file and a mission file, and
 * reads both into the grid. The reads follow the order of the writes, and later records name
 * earlier masks, gates and zones by their place in the tables. A test may alter the map before it
 * calls Load, because the files are written only then. The Patch tests need no level: they drive a
 * patch through its two states, a reset and a saved game.
 */
#include "OWFastFindGridFixture.h"

#include "MapRecords.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/core/OWGlobalOptions.h"
#include "game/elements/OWElementFX.h"
#include "game/map/OWGate.h"
#include "game/map/OWLineJump.h"
#include "game/map/OWLineKinds.h"
#include "game/map/OWMask.h"
#include "game/map/OWPatch.h"
#include "game/map/OWSectorArchery.h"
#include "game/map/OWSectorBuilding.h"
#include "game/map/OWSectorJump.h"
#include "game/map/OWSectorKinds.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/map/OWTacticalPoints.h"
#include "game/sight/OWSightObstacle.h"
#include "game/sprites/OWFrameHolder.h"
#include "game/sprites/OWSpriteScriptor.h"
#include "game/sprites/SpriteDataFiles.h"
#include "sampledata/level/SDLevelMap.h"
#include "support/TemporaryFolder.h"
#include "zelibng/files/ToolboxChunks.h"
#include "zelibng/files/ZEFile.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr unsigned kMotionVersion = 2;
constexpr unsigned kPatchesVersion = 3;

// Places in the gate table of the level below: the building's door, the garden door, the jump gate and
// the reinforcement door, in the order their chunks come.
constexpr uint16_t kBuildingDoor = 0;
constexpr uint16_t kGardenDoor = 1;
// Gates are numbered as they load: building doors, outside doors, then jump pairs. One more door
// in the map moves this index, and the death case that expects "gate 2" must follow.
constexpr uint16_t kJumpGate = 2;

// A small level with every kind of map feature: a yard with a wall and a garden on the ground, a roof
// above the yard with a jump down into it, a house, a door to the garden that a gate patch opens, masks,
// and the soldiers' points of the mission.
// A patch's effect is a map animation with its own record: the names of its sprite script and profile,
// where it stands, whether it shows, and no outline.
std::vector<uint8_t> EffectRecord()
{
    MapRecord record;
    // Each name is preceded by its length in bytes, 4 for both, which must change with the text.
    // SetUp writes the script Gate.ows with an entry Open, and the names here have to match it.
    record.U16(4).Text("Gate").U16(4).Text("Open").I16(480).I16(150).U16(0);
    record.U8(1).U8(0).U8(1).U16(0);
    const std::string& bytes = record.Bytes();
    return {bytes.begin(), bytes.end()};
}

class FeatureLevel : public GridTest
{
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        // The effects' pictures come from a sprite bank and a script in the level's data folder.
        mPrevious = std::filesystem::current_path();
        // The script is written under a relative data path, so the test works inside the temporary
        // folder. TearDown goes back to the previous folder before the folder object is destroyed.
        std::filesystem::current_path(mFolder.Path());
        gGlobalOptions.SetStartValues();
        constexpr uint32_t kStamp = 0x6A7E;
        WriteBank(mFolder, kStamp, {}, {BankFrame{4, 4, std::vector<uint16_t>(16, 1)}});
        mHolder.InitializeSpriteBank();
        WriteScript(mFolder, "Data/Animations/Gate.ows", kStamp, {{"Open", {{0, 0, {{0, 1, 0, 0, 0, 0}}}}}});
        SDMotionArea& yard = mMap.AddArea(0, SDOutline::Box(0, 0, 500, 400));
        yard.mObstacles.push_back({0, SDOutline::Box(200, 100, 260, 160)});
        mMap.AddArea(0, SDOutline::Box(500, 0, 1000, 400));
        mMap.AddArea(1, SDOutline::Box(100, 200, 300, 380));
        // Obstacles take serials too: the yard's obstacle is 1, which the death cases below rely
        // on. The serials are therefore asked of the map once its areas are complete, and not
        // counted by hand.
        mYard = mMap.SerialOfArea(0, 0);
        mGarden = mMap.SerialOfArea(0, 1);
        mRoof = mMap.SerialOfArea(1, 0);

        mMap.mMaterials.push_back({3, SDOutline::Box(0, 0, 100, 100)});
        mMap.mGroundMaterials.push_back(0);

        SDMapMask wall;
        wall.mubKind = 0x3;
        // The projectile outline runs 10 units above the base outline on screen, so a point can be
        // behind one and in front of the other. At x 350 the base lies at y 190 and the projectile
        // outline at y 180.
        wall.mBase = {{300, 200}, {400, 180}};
        wall.mProjectile = {{300, 190}, {400, 170}};
        wall.x = 300;
        wall.y = 150;
        wall.width = 100;
        wall.height = 60;
        wall.maubPixels = {1, 2, 3, 4};
        mMap.mMasks.push_back(wall);
        SDMapMask gate;
        gate.mBase = {{480, 220}, {520, 220}};
        gate.x = 480;
        gate.y = 150;
        gate.width = 40;
        gate.height = 70;
        // This is the second mask of layer 0, which the gate patch names as {0, 1}. A mask pushed
        // before it would shift that place.
        mMap.mMasks.push_back(gate);
        SDMapMask hollow;   // an obstacle mask that names no obstacle
        hollow.mubKind = 0x13;
        hollow.mBase = {{700, 300}, {800, 300}};
        hollow.mProjectile = {{700, 290}, {800, 290}};
        hollow.x = 700;
        hollow.y = 250;
        hollow.width = 100;
        hollow.height = 50;
        mMap.mMasks.push_back(hollow);

        SDDoor houseDoor;
        houseDoor.mubType = static_cast<uint8_t>(OWdoorType::Building);
        houseDoor.mA = {50, 300};
        houseDoor.muwAreaA = mYard;
        houseDoor.mDoor = {50, 290};
        houseDoor.mB = {50, 280};
        mMap.mBuildings.push_back({{houseDoor}});
        SDDoor gardenDoor;
        // Differs from the door's normal access, so that the patch, which swaps the two, visibly
        // locks the door for PCs.
        gardenDoor.maubPatchedAccess = {1, 0, 1, 1};
        gardenDoor.mZone = SDOutline::Box(490, 190, 510, 210);
        gardenDoor.mA = {480, 200};
        gardenDoor.muwAreaA = mYard;
        gardenDoor.mDoor = {500, 200};
        gardenDoor.mB = {520, 200};
        gardenDoor.muwAreaB = mGarden;
        mMap.mOutsideDoors.push_back(gardenDoor);

        // Down from the roof's edge into the yard: the first zone lies on the roof, the second below it.
        mMap.mJumpZones.push_back({SDOutline::Box(110, 300, 200, 370), mRoof, 1, true});
        mMap.mJumpZones.push_back({SDOutline::Box(110, 380, 200, 399), mYard, 0, false});
        // Each line gives two ends as x, y and height, then the zone it belongs to. The first line
        // has height 0 and lies in the yard, yet belongs to zone 0 on the roof; the second, at
        // height 100, belongs to zone 1. Loading gives each line the layer and area of the other
        // line's zone, and the last number, 7, is kept as the pair's number.
        mMap.mJumpPairs.push_back({{120, 385, 0, 190, 385, 0, 0}, {120, 360, 100, 190, 360, 100, 1}, 7});

        SDPatch opening;
        opening.mbTransitionAnimation = false;
        opening.mPoint = {500, 200};
        // The mask and this zone are active in the first state, the obstacle zone below in the
        // second. The obstacle covers (500, 220), the point where the test looks for it after
        // Apply.
        opening.mFirst.mMasks = {{0, 1}};
        opening.mFirst.mZone = SDOutline::Box(480, 150, 520, 200);
        opening.mSecond.mObstacleZone = SDOutline::Box(480, 210, 520, 230);
        opening.mTrigger = SDOutline::Box(440, 180, 470, 220);
        opening.mSecondTrigger = SDOutline::Box(530, 180, 560, 220);
        opening.mDoors = {kGardenDoor};
        opening.maubEffect = EffectRecord();
        mMap.mPatches.push_back(opening);
        SDPatch bridge;
        bridge.mbReversible = false;
        bridge.mbTransitionAnimation = true;
        bridge.mPoint = {700, 300};
        bridge.mTrigger = SDOutline::Box(680, 280, 720, 320);
        bridge.maubEffect = EffectRecord();
        mMap.mMissionPatches.push_back(bridge);

        mMap.mReinforcementPoints.push_back({{900, 300}, 4, SDLevelMap::kNoSerial, 0});
        mMap.mAmbushPoints.push_back({{600, 100}, mGarden, 0});
        mMap.mSearchDirections.push_back({{650, 120}, mGarden, 0, 3});
        mMap.mArcheryZones.push_back(
            {mGarden,
             SDOutline::Box(700, 50, 800, 150),
             {{710, 60, mGarden, false, 0}, {720, 70, mGarden, true, 4}, {730, 80, mGarden, false, 0}}});
        mMap.mForeignTacticalTags = {"WHAT"};
    }

    // In the death test the levels load in child processes, so the patch table here is empty and
    // the loop does nothing.
    void TearDown() override
    {
        // The level engine owns the patches' effects, and the brains the mission's points.
        for (OWPatch* patch : Grid().marrayPatches)
            delete patch->mpEffect;
        // The tactical points are held in static arrays that outlive the fixture. Left there, they
        // would add to the next level's points, and a test that expects exactly one would fail.
        OWArtificialIntelligence::EndOfLevel();
        OWSpriteScriptor::DeleteInstance();
        std::filesystem::current_path(mPrevious);
    }

    // The writer is a plain function pointer, so the lambdas passed in capture nothing and get the
    // map as an argument. The check is an EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    std::string Write(const char* name, void (*write)(const SDLevelMap&, SDChunkWriter&)) const
    {
        SDChunkWriter out;
        write(mMap, out);
        std::string path = mFolder / name;
        EXPECT_TRUE(out.Write(path));
        return path;
    }

    // The order must be that of the reads in Load. Patches come last because their records name
    // masks, sight obstacles and doors that have to be in the grid by then.
    std::string WriteProtoLevel() const
    {
        return Write("proto", [](const SDLevelMap& map, SDChunkWriter& out) {
            map.WriteMotion(out);
            map.WriteMaterials(out);
            map.WriteSightObstacles(out);
            map.WriteMasks(out);
            map.WriteBuildings(out);
            map.WriteJumps(out);
            map.WritePatches(out);
        });
    }

    std::string WriteMission() const
    {
        return Write("mission", [](const SDLevelMap& map, SDChunkWriter& out) {
            map.WriteTactics(out);
            map.WriteMissionPatches(out);
        });
    }

    // The level engine's frame around the patch records: each patch read goes into the grid on its layer.
    void ReadPatches(ZEFile& file, const char* tag)
    {
        Toolbox::ChunkStart(file, tag, kPatchesVersion);
        uint16_t count = 0;
        file.Serialize(count);
        for (uint16_t i = 0; i < count; ++i) {
            auto* patch = new OWPatch;
            // The layer comes with the record, so the patch is read before it is filed. The reader
            // is given the grid because the record names masks, doors and obstacles by their
            // places in its tables.
            patch->InitializeFromProtoStream(file, mpGrid.get());
            mpGrid->AddPatch(patch, patch->muwLayer, true);
        }
        Toolbox::ChunkEnd(file);
    }

    // An ASSERT that fails in here ends only this function, and the calling test goes on.
    void Load(const std::string& proto, const std::string& mission)
    {
        mpGrid->SizeMap(1024 / 64, 512 / 64);
        ZEFile file(proto, ZEfileMode::Read);
        ASSERT_TRUE(file.IsOpen());
        Toolbox::ChunkStart(file, "STAT", kMotionVersion);
        mpGrid->InitializeMotionObstaclesFromProtoStream(file, nullptr);
        Toolbox::ChunkEnd(file);
        mpGrid->InitializeMaterialSectorsFromProtoStream(file);
        mpGrid->InitializeSightObstaclesFromProtoStream(file);
        mpGrid->InitializeMaskFromProtoStream(file);
        mpGrid->InitializeBuildingsFromProtoStream(file);
        mpGrid->InitializeJumpStuffFromProtoStream(file);
        ReadPatches(file, "TUPO");
        ZEFile missionFile(mission, ZEfileMode::Read);
        ASSERT_TRUE(missionFile.IsOpen());
        // The tactical points are read after the level's own gates, which puts the reinforcement
        // door at the end of the gate table. Finalize has to wait until the mission's patches are
        // in as well.
        mpGrid->InitializeTacticalInfosFromMissionStream(missionFile);
        ReadPatches(missionFile, "POUF");
        mpGrid->Finalize();
    }

    void Load() { Load(WriteProtoLevel(), WriteMission()); }

    // The cast is unchecked, so the index must name a door. kJumpGate names an OWGateJump instead.
    OWDoor* Door(uint16_t gate) const { return static_cast<OWDoor*>(Grid().marrayGates.Get(gate)); }

    SDLevelMap mMap;
    TemporaryFolder mFolder;
    std::filesystem::path mPrevious;
    OWFrameHolder mHolder;
    uint16_t mYard = 0;
    uint16_t mGarden = 0;
    uint16_t mRoof = 0;
};

}   // namespace

TEST_F(FeatureLevel, MasksGroundAndJumpsLoadWhereTheirChunksPutThem)
{
    Load();

    // The wall hides projectiles too: it is on the extra layer as well.
    ASSERT_EQ(Grid().GetLayer(0).marrayMasks.Size(), 3u);
    OWMask* wall = Grid().GetLayer(0).marrayMasks.Get(0);
    ZEArray<OWMask*> hiding;
    // At x 350 the projectile outline is at y 180, so the point at y 175 is behind it. Layer 2
    // follows the two floors, and the query finds the wall there although the wall was loaded on
    // layer 0.
    Grid().GetMasksAppliedToProjectile(ZEGeoBoundingBox2D(340, 150, 360, 200), 2, {350, 175, 0}, false,
                                       hiding);
    EXPECT_EQ(hiding.Size(), 1u);
    EXPECT_EQ(hiding.Size() ? hiding.Get(0) : nullptr, wall);
    EXPECT_EQ(Grid().GetLayer(2).marrayMasks.Size(), 0u) << "the second copy is not the layer's";
    // The obstacle mask without obstacles lost its projectile bit before it was filed.
    ZEArray<OWMask*> above;
    Grid().GetMasks(Grid().GetCellIndex({750, 280}, 2), OWmaskType::Characters, above);
    EXPECT_EQ(above.Size(), 0u);
    EXPECT_FALSE(Grid().GetLayer(0).marrayMasks.Get(2)->mKind.Has(OWmaskType::Projectiles));

    // The level's own ground comes first among the projection areas, and names the yard's material.
    ASSERT_GE(Grid().marrayProjectionAreas.Size(), 1u);
    const OWSightObstacle* ground = Grid().marrayProjectionAreas.Get(0);
    EXPECT_TRUE(ground->HasKind(OWsightObstacleType::Ground));
    EXPECT_FLOAT_EQ(ground->mTopPlane.ComputeZ(500, 300), 0.0f);
    ZEArray<OWSector*> materials;
    Grid().GetSectors(ZEGeoPoint2D(50, 50), 0, OWsectorType::Material, materials);
    EXPECT_EQ(materials.Size(), 1u);

    // One jump pair: the lines take the layer and area of the zone across, and share their gate.
    auto* gate = static_cast<OWGateJump*>(Grid().marrayGates.Get(kJumpGate));
    ASSERT_EQ(gate->mKind, OWgateKind::Jump);
    OWLineJump* down = gate->mpLine1;
    OWLineJump* up = gate->mpLine2;
    EXPECT_EQ(down->mpPartner, up);
    EXPECT_EQ(up->mpGate, gate);
    EXPECT_EQ(down->mubPair, 7);
    EXPECT_EQ(down->muwLayer, 0);
    EXPECT_EQ(down->mpSector, Grid().GetSectorBySerial(mYard));
    EXPECT_EQ(up->muwLayer, 1);
    EXPECT_EQ(up->mpSector, Grid().GetSectorBySerial(mRoof));
    OWSectorJump* roofZone = down->mpJumpZone;
    EXPECT_EQ(roofZone->GetLayer(), 1);
    EXPECT_EQ(roofZone->mKind.GetBits(), 0x8040u);
    // The height is the partner's minus the line's own: 100 - 0 for this line and 0 - 100 for the
    // other. Only the falling line is steep, and the restriction that makes it so is on its
    // partner's zone, the roof.
    EXPECT_FLOAT_EQ(roofZone->GetJumpHeight(down), 100.0f);
    EXPECT_FLOAT_EQ(up->mpJumpZone->GetJumpHeight(up), -100.0f);
    EXPECT_FLOAT_EQ(roofZone->GetJumpHeight(up), 0.0f) << "a line of another zone";
    EXPECT_TRUE(up->mbSteep) << "a drop of 100 with a restricted zone";
    EXPECT_FALSE(down->mbSteep);

    // Over the yard, the jump zone below the roof is what the pointer picks.
    OWSector* zone = nullptr;
    // The point (150, 390) is past the roof's edge at y 380 and lies in the yard and the second
    // jump zone.
    EXPECT_EQ(Grid().GetSector({150, 390}, {}, 0, zone), up->mpJumpZone->GetSerial());
    uint16_t layer = 0;
    // The point (150, 320) lies in the roof area and in its jump zone. The accessible pick names
    // the area, not the jump zone.
    EXPECT_EQ(Grid().GetSectorScreenAccessible({150, 320}, zone, layer), mRoof);
    EXPECT_EQ(layer, 1);
}

TEST_F(FeatureLevel, DoorsAndPatchesAnswerAsTheirRecordsSay)
{
    Load();

    OWDoor* houseDoor = Door(kBuildingDoor);
    OWDoor* gardenDoor = Door(kGardenDoor);
    ASSERT_EQ(Grid().marrayBuildings.Size(), 1u);
    EXPECT_EQ(houseDoor->mpAreaB, Grid().marrayBuildings.Get(0));
    EXPECT_EQ(gardenDoor->mpAreaB, Grid().GetSectorBySerial(mGarden));

    ASSERT_EQ(Grid().marrayPatches.Size(), 2u);
    OWPatch* opening = Grid().marrayPatches.Get(0);
    OWPatch* bridge = Grid().marrayPatches.Get(1);
    EXPECT_EQ(Grid().GetPatch(gardenDoor), opening);
    EXPECT_EQ(Grid().GetPatch(houseDoor), nullptr);
    EXPECT_EQ(opening->mpEffect->mpPatch, opening);
    EXPECT_TRUE(bridge->mbOneWay);

    // The trigger zone's edges are patch lines that name the patch; the second trigger zone is in no cell.
    ZEArray<OWLine*> lines;
    // The box spans both trigger zones, x 440 to 470 and 530 to 560. Four lines are the edges of
    // one zone; with the second one filed in the grid there would be 8.
    Grid().GetLines(ZEGeoBoundingBox2D(430, 170, 570, 230), 0, OWlineType::Patch, lines);
    ASSERT_EQ(lines.Size(), 4u);
    for (OWLine* line : lines)
        EXPECT_EQ(static_cast<OWLinePatch*>(line)->mpPatch, opening);
    ASSERT_NE(opening->mpSecondTriggerZone, nullptr);
    EXPECT_EQ(Grid().GetSectorBySerial(opening->mpSecondTriggerZone->GetSerial()), nullptr);
    EXPECT_EQ(Grid().GetSectorBySerial(opening->mpTriggerZone->GetSerial()), opening->mpTriggerZone);

    // Applied without transition: masks, zones and door rights change in the same call.
    OWMask* gateMask = Grid().GetLayer(0).marrayMasks.Get(1);
    OWSector* closedZone = opening->mpFirstStateZone;
    OWSector* openObstacle = opening->mlistSecondZones.Get(0);
    EXPECT_TRUE(gateMask->mbActive);
    EXPECT_FALSE(openObstacle->IsActive());
    EXPECT_FALSE(gardenDoor->mAccess.mbLockedForPCs);
    opening->Apply();
    EXPECT_TRUE(opening->mbApplied);
    EXPECT_FALSE(gateMask->mbActive);
    EXPECT_FALSE(closedZone->IsActive());
    EXPECT_TRUE(openObstacle->IsActive());
    EXPECT_TRUE(gardenDoor->mAccess.mbLockedForPCs);
    OWSector* picked = nullptr;
    EXPECT_EQ(Grid().GetSector({500, 220}, {}, 0, picked), OWFastFindGrid::kObstacleZone);
    opening->Apply();
    EXPECT_FALSE(opening->mbApplied);
    EXPECT_FALSE(gardenDoor->mAccess.mbLockedForPCs);

    // Reset from the second state turns the doors back; from the first it leaves them.
    opening->Apply();
    opening->ForceReset();
    EXPECT_FALSE(gardenDoor->mAccess.mbLockedForPCs);
    EXPECT_TRUE(gateMask->mbActive);
    // Turning the doors swaps mAccess with mPatchedAccess, so doing it twice undoes it. A reset in
    // the first state must leave them alone, or this door would end up locked.
    opening->ForceReset();
    EXPECT_FALSE(gardenDoor->mAccess.mbLockedForPCs);
}

TEST_F(FeatureLevel, TheMissionsTacticalPointsLoad)
{
    Load();
    ASSERT_EQ(Grid().marrayReinforcementDoors.Size(), 1u);
    OWDoor* reinforcement = Grid().marrayReinforcementDoors.Get(0);
    EXPECT_EQ(Grid().marrayGates.Get(Grid().marrayGates.Size() - 1), reinforcement);
    EXPECT_EQ(reinforcement->mDoorType, OWdoorType::Reinforcement);
    EXPECT_EQ(reinforcement->mpAreaA, Grid().mpDefaultMotionArea);
    EXPECT_EQ(reinforcement->muwLayerA, Grid().muwLayerCount);
    EXPECT_EQ(reinforcement->mpAreaB, Grid().mpDefaultMotionArea) << "area 0xFFFF";
    EXPECT_EQ(reinforcement->mPointB, ZEGeoPoint2D(900, 300));
    EXPECT_EQ(reinforcement->mfCost, 0.0f);
    EXPECT_FALSE(reinforcement->mAccess.mbLockedForPCs || reinforcement->mAccess.mbUnlockable ||
                 reinforcement->mPatchedAccess.mbLockedForPCs ||
                 reinforcement->mPatchedAccess.mbLockedForCivilians);
    for (OWanimation action : reinforcement->mActions)
        EXPECT_EQ(action, OWanimation::Walk);

    // The part of an unknown tag is passed over, the others read.
    ASSERT_EQ(OWArtificialIntelligence::marrayAmbushPoints.Size(), 1u);
    EXPECT_EQ(OWArtificialIntelligence::marrayAmbushPoints.Get(0)->mPosition.mpSector,
              Grid().GetSectorBySerial(mGarden));
    ASSERT_EQ(OWArtificialIntelligence::marrayArcherySectors.Size(), 1u);
    EXPECT_EQ(OWArtificialIntelligence::marrayArcherySectors.Get(0)->muwShootingPointCount, 1);
}

using FeatureLevelDeathTest = FeatureLevel;

// Each case spoils one reference and expects the load to print the message and exit with code 1.
// The test framework runs suites whose names end in DeathTest before the others, which the alias
// brings about.
TEST_F(FeatureLevelDeathTest, NamesOfNothingAreFatal)
{
    const struct
    {
        const char* what;
        void (*spoil)(SDLevelMap&);
        const char* message;
    } cases[] = {
        {"a ground material beyond the table", [](SDLevelMap& map) { map.mGroundMaterials = {4}; },
         "non-existing material"},
        {"a mask above the floors", [](SDLevelMap& map) { map.mMasks[0].muwLayer = 3; }, "layer 3"},
        {"a jump zone without a line", [](SDLevelMap& map) { map.mJumpZones.push_back(map.mJumpZones[0]); },
         "AUF WIEDERSEHEN : Jump-zone \\(110.000000,300.000000\\) has no jump-line !"},
        {"a jump line naming no zone", [](SDLevelMap& map) { map.mJumpPairs[0].mB.muwZone = 2; },
         "jump-zone 2 of 2"},
        {"a jump zone in no motion area", [](SDLevelMap& map) { map.mJumpZones[0].muwArea = 1; },
         "no motion area"},
        {"a patch's door that is a jump gate", [](SDLevelMap& map) { map.mPatches[0].mDoors = {kJumpGate}; },
         "gate 2, which is no door"},
        {"a patch's door beyond the table", [](SDLevelMap& map) { map.mPatches[0].mDoors = {40}; },
         "gate 40, which is no door"},
        {"a patch's mask beyond the layer's",
         [](SDLevelMap& map) {
             map.mPatches[0].mFirst.mMasks = {{0, 3}};
         },
         "mask 3 of layer 0"},
        {"a patch's mask above the layers",
         [](SDLevelMap& map) {
             map.mPatches[0].mFirst.mMasks = {{5, 0}};
         },
         "mask 0 of layer 5"},
        {"a patch's obstacle beyond the table",
         [](SDLevelMap& map) { map.mPatches[0].mFirst.mObstacles = {0}; }, "sight obstacle 0"},
        {"a reinforcement point in an obstacle zone",
         [](SDLevelMap& map) { map.mReinforcementPoints[0].muwArea = 1; },
         "Reinforcemenent point lies in invalid"},
    };
    for (const auto& c : cases) {
        // The writers read mMap, so the spoiled copy is swapped in for the writing and out again
        // straight after. Each case thus starts from the unspoiled map, while the two files are
        // overwritten in every round.
        SDLevelMap map = mMap;
        c.spoil(map);
        std::swap(map, mMap);
        const std::string proto = WriteProtoLevel();
        const std::string mission = WriteMission();
        std::swap(map, mMap);
        // Load runs in a child process, so neither the exit nor the half-filled grid reaches this
        // one. The message is a regular expression, which is why the brackets in the jump-zone
        // case are escaped.
        EXPECT_EXIT(Load(proto, mission), ::testing::ExitedWithCode(1), c.message) << c.what;
    }
}

namespace {

// The patch alone, with a mask in each state and a door, as the reader leaves it.
class Patch : public ::testing::Test
{
protected:
    // Sets up the first state: first mask on, second off, and a door whose patched access is
    // locked for PCs, so that a swap shows in mbLockedForPCs. The patch holds pointers to the
    // fixture's own members.
    void SetUp() override
    {
        mPatch.mlistFirstMasks.InsertLast(&mFirstMask);
        mPatch.mlistSecondMasks.InsertLast(&mSecondMask);
        mSecondMask.mbActive = false;
        mPatch.marrayDoors.InsertLast(&mDoor);
        mDoor.mPatchedAccess.mbLockedForPCs = true;
        mPatch.mbArmed = true;
    }

    OWPatch mPatch;
    OWMask mFirstMask;
    OWMask mSecondMask;
    OWDoor mDoor;
    TemporaryFolder mFolder;
};

}   // namespace

TEST_F(Patch, ATransitionRunsUntilItsEndAndApplyFinishesARunningOne)
{
    mPatch.mbTransitionAnimation = true;
    mPatch.Apply();
    EXPECT_TRUE(mPatch.mbSwitching);
    EXPECT_FALSE(mPatch.mbApplied);
    EXPECT_TRUE(mFirstMask.mbActive) << "objects change at the end of the transition";
    EXPECT_FALSE(mDoor.mAccess.mbLockedForPCs);

    // Applied again while switching: the switch completes, and the way back starts.
    mPatch.Apply();
    EXPECT_TRUE(mPatch.mbApplied);
    EXPECT_TRUE(mSecondMask.mbActive);
    EXPECT_TRUE(mDoor.mAccess.mbLockedForPCs);
    EXPECT_TRUE(mPatch.mbSwitching);
    // Plays the end of the animation by hand: the running flag is cleared, then ApplyFinal
    // completes the switch. It turns to the other state, here from the second back to the first.
    mPatch.mbSwitching = false;
    mPatch.ApplyFinal(false);
    EXPECT_FALSE(mPatch.mbApplied);
    EXPECT_FALSE(mDoor.mAccess.mbLockedForPCs);
}

TEST_F(Patch, AOneWayPatchStaysAppliedAndDisarms)
{
    // With a reversible patch the second Apply would also start the way back and leave mbSwitching
    // set, as in the test above.
    mPatch.mbOneWay = true;
    mPatch.mbTransitionAnimation = true;
    mPatch.Apply();
    mPatch.Apply();   // finishes the switch, then has nothing more to do
    EXPECT_TRUE(mPatch.mbApplied);
    EXPECT_FALSE(mPatch.mbArmed);
    EXPECT_FALSE(mPatch.mbSwitching) << "a finished switch is no longer running";
    EXPECT_TRUE(mDoor.mAccess.mbLockedForPCs);
    // Later calls do not swap the doors back and forth.
    mPatch.Apply();
    mPatch.Apply();
    EXPECT_TRUE(mDoor.mAccess.mbLockedForPCs);
}

TEST_F(Patch, ResetDuringTheWayBackTurnsTheDoorsBack)
{
    mPatch.mbTransitionAnimation = true;
    mPatch.Apply();
    mPatch.mbSwitching = false;
    mPatch.ApplyFinal(false);
    mPatch.Apply();   // on its way back
    ASSERT_TRUE(mPatch.mbSwitching);
    // The way back has begun, but mbApplied is still true because objects change only at its end.
    // The reset therefore has to swap the doors and masks back as well as stop the switch.
    mPatch.ForceReset();
    EXPECT_FALSE(mPatch.mbApplied);
    EXPECT_FALSE(mPatch.mbSwitching);
    EXPECT_TRUE(mPatch.mbArmed);
    EXPECT_FALSE(mDoor.mAccess.mbLockedForPCs);
    EXPECT_TRUE(mFirstMask.mbActive);
    EXPECT_FALSE(mSecondMask.mbActive);
}

TEST_F(Patch, ASavedGameKeepsTheStateAndRestartsASwitch)
{
    constexpr uint32_t kSavedGameVersion = 20;
    const struct
    {
        const char* what;
        bool applied, switching, armed;
    } cases[] = {
        {"first state, disarmed", false, false, false},
        {"second state", true, false, true},
        {"switching toward the second", false, true, true},
    };
    for (const auto& c : cases) {
        OWPatch saved;
        saved.mbTransitionAnimation = true;
        saved.mbApplied = c.applied;
        saved.mbSwitching = c.switching;
        saved.mbArmed = c.armed;
        saved.mbLocked = true;
        {
            // The inner scope closes the file, so the record is fully written before it is opened
            // for reading. Both sides set the same version before they call Serialize.
            ZEFile out(mFolder / "patch", ZEfileMode::Write);
            out.SetVersion(kSavedGameVersion);
            ASSERT_TRUE(saved.Serialize(out)) << c.what;
        }
        OWPatch loaded;
        loaded.mbTransitionAnimation = true;
        ZEFile in(mFolder / "patch", ZEfileMode::Read);
        in.SetVersion(kSavedGameVersion);
        ASSERT_TRUE(loaded.Serialize(in)) << c.what;
        EXPECT_EQ(loaded.mbApplied, c.applied) << c.what;
        EXPECT_EQ(loaded.mbSwitching, c.switching) << c.what;
        EXPECT_EQ(loaded.mbArmed, c.armed) << c.what;
        EXPECT_TRUE(loaded.mbLocked) << c.what;
        // The whole record must be consumed, since a leftover byte would shift whatever is read
        // after it.
        EXPECT_EQ(in.GetPosition(), in.GetSize()) << c.what;
    }
    // A record cut short fails.
    std::string bytes;
    {
        // The file of the last case is still in the folder. It is read back whole and written
        // again without its last 2 bytes, so Serialize runs out of data near the end and must
        // report failure.
        ZEFile whole(mFolder / "patch", ZEfileMode::Read);
        bytes.resize(static_cast<size_t>(whole.GetSize()));
        ASSERT_EQ(whole.Serialize(bytes.data(), whole.GetSize()), ZEFile::kNoError);
    }
    mFolder.Write("short", bytes.substr(0, bytes.size() - 2));
    OWPatch cut;
    ZEFile in(mFolder / "short", ZEfileMode::Read);
    in.SetVersion(kSavedGameVersion);
    EXPECT_FALSE(cut.Serialize(in));
}

TEST_F(FeatureLevel, APairMayJoinOneZoneWithItself)
{
    mMap.mJumpZones.push_back({SDOutline::Box(600, 300, 700, 380), mGarden, 0, false});
    // Both lines name zone 2, the one just added after SetUp's two. Each still takes its height
    // from its partner in the pair: 20 - 0 = 20 for the first line and 0 - 20 = -20 for the
    // second.
    mMap.mJumpPairs.push_back({{610, 310, 0, 690, 310, 0, 2}, {610, 370, 20, 690, 370, 20, 2}, 0});
    Load();
    OWSector* zone = nullptr;
    ASSERT_GE(Grid().GetSector({650, 340}, {}, 0, zone), 0);
    ASSERT_TRUE(zone->HasKind(OWsectorType::Jump));
    const auto* ledge = static_cast<const OWSectorJump*>(zone);
    ASSERT_EQ(ledge->marrayJumpLines.Size(), 2u);
    EXPECT_FLOAT_EQ(ledge->GetJumpHeight(ledge->marrayJumpLines.Get(0)), 20.0f);
    EXPECT_FLOAT_EQ(ledge->GetJumpHeight(ledge->marrayJumpLines.Get(1)), -20.0f);
}

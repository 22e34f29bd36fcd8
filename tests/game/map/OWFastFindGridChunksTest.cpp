#include "OWFastFindGridFixture.h"

#include "game/map/OWSectorKinds.h"
#include "game/map/OWSectorLift.h"
#include "game/map/OWSectorMotionArea.h"
#include "sampledata/level/SDLevelMap.h"
#include "support/TemporaryFolder.h"
#include "zelibng/files/ToolboxChunks.h"
#include "zelibng/files/ZEFile.h"

namespace {

constexpr unsigned kMotionVersion = 2;

// A small level: a yard with a wall on the ground, a raised floor, a stair on the lift layer, two
// material zones and a light zone.
class LevelChunks : public GridTest
{
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        SDMotionArea& yard = mMap.AddArea(0, SDOutline::Box(0, 0, 600, 400));
        yard.mObstacles.push_back({0, SDOutline::Box(200, 100, 260, 160)});
        yard.mSegments.push_back({0, 0, 600, 0});
        mMap.AddArea(1, SDOutline::Box(300, 200, 500, 380)).mbRestricted = true;
        mMap.AddArea(2, SDOutline::Box(260, 300, 300, 380), true);
        mMap.mLifts.push_back({mMap.SerialOfArea(2, 0), 2, SDOutline::Box(270, 380, 290, 400), 3});
        mMap.mMaterials.push_back({3, SDOutline::Box(0, 0, 100, 100)});
        mMap.mMaterials.push_back({12, SDOutline::Box(100, 0, 200, 100)});
        mMap.mShadows.push_back({0, SDOutline::Box(0, 0, 50, 50), 0x4});
    }

    std::string WriteProtoLevel() const
    {
        SDChunkWriter out;
        mMap.WriteMotion(out);
        mMap.WriteMaterials(out);
        mMap.WriteLifts(out);
        mMap.WriteLights(out);
        const std::string path = mFolder / "proto";
        EXPECT_TRUE(out.Write(path));
        return path;
    }

    // Reads the chunks as the level engine hands them over, and finalises the grid.
    void Load(const std::string& path)
    {
        mpGrid->SizeMap(640 / 64, 480 / 64);
        mpGrid->mDefaultMaterial = OWmaterial::Stone;
        ZEFile file(path, ZEfileMode::Read);
        ASSERT_TRUE(file.IsOpen());
        Toolbox::ChunkStart(file, "STAT", kMotionVersion);
        mpGrid->InitializeMotionObstaclesFromProtoStream(file, nullptr);
        Toolbox::ChunkEnd(file);
        mpGrid->InitializeMaterialSectorsFromProtoStream(file);
        mpGrid->InitializeLiftsFromProtoStream(file);
        mpGrid->InitializeLightSectorsFromProtoStream(file);
        mpGrid->Finalize();
    }

    SDLevelMap mMap;
    TemporaryFolder mFolder;
};

}   // namespace

TEST_F(LevelChunks, ASmallLevelLoadsItsFloorsAndZones)
{
    Load(WriteProtoLevel());
    ASSERT_EQ(Grid().muwLayerCount, 3);
    ASSERT_EQ(Grid().marraySectors.Size(), mMap.SerialOfDefaultArea() + 1u);

    OWSector* yard = Grid().GetSectorBySerial(mMap.SerialOfArea(0, 0));
    OWSector* wall = Grid().GetSectorBySerial(mMap.SerialOfObstacle(0, 0, 0));
    OWSector* raised = Grid().GetSectorBySerial(mMap.SerialOfArea(1, 0));
    OWSector* stair = Grid().GetSectorBySerial(mMap.SerialOfArea(2, 0));
    ASSERT_TRUE(yard && wall && raised && stair);
    EXPECT_EQ(yard->mKind.GetBits(), 0x43u);
    EXPECT_EQ(wall->mKind.GetBits(), 0x42u);
    EXPECT_EQ(stair->mKind.GetBits(), 0x243u);
    EXPECT_EQ(raised->GetLayer(), 1);
    EXPECT_TRUE(static_cast<OWSectorMotionArea*>(raised)->mbRestricted);
    EXPECT_EQ(static_cast<OWSectorLift*>(stair)->mLiftKind, OWliftKind::Ladder);
    EXPECT_EQ(static_cast<OWSectorLift*>(stair)->muwFacing, 3);
    EXPECT_EQ(Grid().mpDefaultMotionArea, Grid().GetSectorBySerial(mMap.SerialOfDefaultArea()));
    EXPECT_EQ(Grid().mpDefaultMotionArea->GetLayer(), OWSector::kNoLayer);

    // The wall repels at its four corners and its edges and the yard's are motion lines.
    EXPECT_EQ(Grid().GetLayer(0).marrayPoints.Size(), 4u);
    EXPECT_EQ(Grid().GetLayer(0).marrayLines.Size(), 8u);
    OWSector* zone = nullptr;
    EXPECT_EQ(Grid().GetSector({50, 50}, {}, 0, zone), yard->GetSerial());
    EXPECT_EQ(Grid().GetSector({230, 130}, {}, 0, zone), OWFastFindGrid::kObstacleZone);
    uint16_t layer = 0;
    EXPECT_EQ(Grid().GetSectorScreen({400, 300}, {}, zone, layer), raised->GetSerial());
    EXPECT_EQ(layer, 1);
    // With no fog or night, the light zone never reaches the grid.
    EXPECT_FALSE(Grid().IsInShadowSector({20, 20}, 0));
    // Material zones that no obstacle names stay out of the cells.
    ZEArray<OWSector*> materials;
    Grid().GetSectors(ZEGeoPoint2D(50, 50), 0, OWsectorType::Material, materials);
    EXPECT_EQ(materials.Size(), 0u);
}

TEST_F(LevelChunks, AMaterialKindAboveEightTakesTheLevelsDefault)
{
    const std::string path = WriteProtoLevel();
    mpGrid->SizeMap(10, 7);
    mpGrid->SetLayerCount(1);
    mpGrid->mDefaultMaterial = OWmaterial::Stone;
    SDChunkWriter out;
    mMap.WriteMaterials(out);
    ASSERT_TRUE(out.Write(mFolder / "materials"));
    ZEFile file(mFolder / "materials", ZEfileMode::Read);
    mpGrid->InitializeMaterialSectorsFromProtoStream(file);
    ASSERT_EQ(Grid().marrayMaterials.Size(), 2u);
    EXPECT_EQ(Grid().marrayMaterials.Get(0)->mMaterial, OWmaterial::Grass);
    EXPECT_EQ(Grid().marrayMaterials.Get(1)->mMaterial, OWmaterial::Stone);
}

using LevelChunksDeathTest = LevelChunks;

TEST_F(LevelChunksDeathTest, ValuesThatNameNothingAreFatal)
{
    const struct
    {
        const char* what;
        void (*spoil)(SDLevelMap&);
        const char* message;
    } cases[] = {
        {"a lift record naming a plain area", [](SDLevelMap& map) { map.mLifts[0].muwSerial = 0; },
         "Illegal lift sector : 0 !"},
        {"a lift record beyond the table", [](SDLevelMap& map) { map.mLifts[0].muwSerial = 900; },
         "Illegal lift sector : 900 !"},
        {"a light zone above the floors",
         [](SDLevelMap& map) {
             map.mShadows[0] = {4, SDOutline::Box(0, 0, 5, 5), 0};
         },
         "layer 4 of a level of 3 floors"},
        {"a level without floors", [](SDLevelMap& map) { map.mFloors.clear(); }, "at least one floor"},
    };
    for (const auto& c : cases) {
        SDLevelMap map = mMap;
        c.spoil(map);
        std::swap(map, mMap);
        const std::string path = WriteProtoLevel();
        std::swap(map, mMap);
        EXPECT_EXIT(Load(path), ::testing::ExitedWithCode(1), c.message) << c.what;
    }
    // A chunk cut short.
    SDChunkWriter out;
    mMap.WriteMotion(out);
    std::vector<uint8_t> bytes = out.GetBytes();
    bytes.resize(bytes.size() - 6);
    mFolder.Write("short", std::string(bytes.begin(), bytes.end()));
    EXPECT_EXIT(Load(mFolder / "short"), ::testing::ExitedWithCode(1), "ends inside chunk \"STAT\"");
}

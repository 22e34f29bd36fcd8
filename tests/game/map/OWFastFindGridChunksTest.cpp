/*
 * Builds a small level in memory, writes it as chunks, and reads it back through the grid's
 * readers to check what they leave in its tables, cells and layers. SetUp fills mMap,
 * WriteProtoLevel turns it into a file, and Load feeds that file to the readers and finalises the
 * grid. Some readers also fill static tables of the path finder and the artificial intelligence,
 * so those are checked outside the grid. Other tests write single chunks or spoil the map, and run
 * the reader in a child process where it may exit.
 */
#include "OWFastFindGridFixture.h"

#include "game/ai/OWArtificialIntelligence.h"
#include "game/core/OWGlobalOptions.h"
#include "game/map/OWSectorBuilding.h"
#include "game/map/OWSectorKinds.h"
#include "game/map/OWSectorLift.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/map/OWSectorScript.h"
#include "game/map/OWSeekPoint.h"
#include "game/navigation/OWPathFinder.h"
#include "sampledata/level/SDLevelMap.h"
#include "support/TemporaryFolder.h"
#include "zelibng/files/ToolboxChunks.h"
#include "zelibng/files/ZEFile.h"

#include <cstdlib>

namespace {

// Load names this version when it opens the STAT chunk itself.
constexpr unsigned kMotionVersion = 2;

// A small level: a yard with a wall on the ground, a raised floor, a stair on the lift layer, two
// material zones and a light zone.
class LevelChunks : public GridTest
{
protected:
    void SetUp() override
    {
        // The base must run first: it resets the sector counter and creates mpGrid, which Load
        // uses without testing it.
        GridTest::SetUp();
        SDMotionArea& yard = mMap.AddArea(0, SDOutline::Box(0, 0, 600, 400));
        yard.mObstacles.push_back({0, SDOutline::Box(200, 100, 260, 160)});
        yard.mSegments.push_back({0, 0, 600, 0});
        mMap.AddArea(1, SDOutline::Box(300, 200, 500, 380)).mbRestricted = true;
        mMap.AddArea(2, SDOutline::Box(260, 300, 300, 380), true);
        // The lift record names the stair's motion area by its serial, and adds kind 2, which
        // loads as Ladder, and facing 3. A serial that names no lift area makes the reader exit,
        // as the fatal cases show.
        mMap.mLifts.push_back({mMap.SerialOfArea(2, 0), 2, SDOutline::Box(270, 380, 290, 400), 3, {}});
        mMap.mMaterials.push_back({3, SDOutline::Box(0, 0, 100, 100)});
        // Kind 12 is above eight, so this zone loads with the grid's default material, while kind
        // 3 above loads as Grass.
        mMap.mMaterials.push_back({12, SDOutline::Box(100, 0, 200, 100)});
        mMap.mShadows.push_back({0, SDOutline::Box(0, 0, 50, 50), 0x4});
        mMap.mElevationLines.push_back({{100, 300, 200, 300}, 0xFFFF, 0xFFFF, 1});
        mMap.mBuildings.emplace_back();
        const uint16_t yardSerial = mMap.SerialOfArea(0, 0);
        mMap.mScriptPoints.push_back({500, 50, yardSerial, 0});
        mMap.mScriptZones.push_back({SDOutline::Box(400, 20, 560, 120), yardSerial, 0, ""});
        mMap.mScriptZones.push_back({{{{10, 10}, {20, 20}}}, yardSerial, 0, ""});
    }

    std::string WriteProtoLevel() const
    {
        // The chunks follow one another in the order in which Load reads them, so a chunk added or
        // moved here needs the same change there.
        SDChunkWriter out;
        mMap.WriteMotion(out);
        mMap.WriteMaterials(out);
        mMap.WriteLifts(out);
        mMap.WriteLights(out);
        mMap.WriteElevationLines(out);
        mMap.WriteBuildings(out);
        mMap.WriteScriptStuff(out);
        std::string path = mFolder / "proto";
        EXPECT_TRUE(out.Write(path));
        return path;
    }

    // Reads the chunks as the level engine hands them over, and finalises the grid.
    void Load(const std::string& path)
    {
        // Integer division gives 10 by 7 blocks: 480 / 64 is 7.5 and the half block is dropped.
        mpGrid->SizeMap(640 / 64, 480 / 64);
        // Set before the materials are read, since a zone with a kind above eight takes this
        // value.
        mpGrid->mDefaultMaterial = OWmaterial::Stone;
        ZEFile file(path, ZEfileMode::Read);
        ASSERT_TRUE(file.IsOpen());
        // The motion chunk is opened and closed here, while the calls after it get the file as it
        // stands. It comes first because it brings the floors and the area serials, against which
        // the lift, light and elevation line readers check their records.
        Toolbox::ChunkStart(file, "STAT", kMotionVersion);
        mpGrid->InitializeMotionObstaclesFromProtoStream(file, nullptr);
        Toolbox::ChunkEnd(file);
        mpGrid->InitializeMaterialSectorsFromProtoStream(file);
        mpGrid->InitializeLiftsFromProtoStream(file);
        mpGrid->InitializeLightSectorsFromProtoStream(file);
        mpGrid->InitializeElevationLinesFromProtoStream(file);
        mpGrid->InitializeBuildingsFromProtoStream(file);
        mpGrid->InitializeScriptStuffFromMissionStream(file);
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

    OWSector* yard = Grid().GetSectorBySerial(mMap.SerialOfArea(0, 0));
    OWSector* wall = Grid().GetSectorBySerial(mMap.SerialOfObstacle(0, 0, 0));
    OWSector* raised = Grid().GetSectorBySerial(mMap.SerialOfArea(1, 0));
    OWSector* stair = Grid().GetSectorBySerial(mMap.SerialOfArea(2, 0));
    ASSERT_TRUE(yard && wall && raised && stair);
    // The wall's bits are the yard's without 0x1, and the stair's are the yard's plus 0x200.
    EXPECT_EQ(yard->mKind.GetBits(), 0x43u);
    EXPECT_EQ(wall->mKind.GetBits(), 0x42u);
    EXPECT_EQ(stair->mKind.GetBits(), 0x243u);
    EXPECT_EQ(raised->GetLayer(), 1);
    EXPECT_TRUE(static_cast<OWSectorMotionArea*>(raised)->mbRestricted);
    EXPECT_EQ(static_cast<OWSectorLift*>(stair)->mLiftKind, OWliftKind::Ladder);
    EXPECT_EQ(static_cast<OWSectorLift*>(stair)->muwFacing, 3);
    EXPECT_EQ(Grid().mpDefaultMotionArea, Grid().GetSectorBySerial(mMap.SerialOfDefaultArea()));
    EXPECT_EQ(Grid().mpDefaultMotionArea->GetLayer(), OWSector::kNoLayer);

    // The route search gets a record per area on each floor, and as many empty ones beside them.
    ASSERT_EQ(OWPathFinder::mlpListMoveLayers.size(), 3u);
    ASSERT_EQ(OWPathFinder::mlpListAlternativeMoveLayers.size(), 3u);
    ASSERT_EQ(OWPathFinder::mlpListMoveLayers[0].size(), 1u);
    const OWmotionArea& yardRecord = *OWPathFinder::mlpListMoveLayers[0][0];
    EXPECT_EQ(yardRecord.mpSector, yard);
    ASSERT_EQ(yardRecord.mlistObstacleSectors.Size(), 1u);
    EXPECT_EQ(yardRecord.mlistObstacleSectors.Get(0), wall);
    ASSERT_EQ(yardRecord.marraySegments.Size(), 1u);
    EXPECT_EQ(yardRecord.marraySegments.Get(0).p1, ZEGeoPoint2D(600, 0));
    EXPECT_EQ(OWPathFinder::mlpListAlternativeMoveLayers[2].size(), 1u);
    EXPECT_EQ(OWPathFinder::mlpListAlternativeMoveLayers[2][0]->mpSector, nullptr);

    // The wall repels at its four corners and its edges and the yard's are motion lines.
    unsigned int corners = 0, motionLines = 0;
    for (const OWPoint* point : Grid().GetLayer(0).marrayPoints)
        corners += point->HasKind(OWpointType::Repulsive);
    for (const OWLine* line : Grid().GetLayer(0).marrayLines)
        motionLines += line->HasKind(OWlineType::Motion);
    // Four corners of the wall, then four edges for the wall and four for the yard; the segment
    // stored with the yard adds no line to this count.
    EXPECT_EQ(corners, 4u);
    EXPECT_EQ(motionLines, 8u);
    OWSector* zone = nullptr;
    EXPECT_EQ(Grid().GetSector({50, 50}, {}, 0, zone), yard->GetSerial());
    // (230, 130) lies inside the wall, which spans 200 to 260 and 100 to 160. The answer is the
    // common obstacle value, not the wall's serial.
    EXPECT_EQ(Grid().GetSector({230, 130}, {}, 0, zone), OWFastFindGrid::kObstacleZone);
    uint16_t layer = 0;
    // The point lies both in the yard and in the raised floor, which spans 300 to 500 and 200 to
    // 380. The screen search settles on the higher one and reports its layer.
    EXPECT_EQ(Grid().GetSectorScreen({400, 300}, {}, zone, layer), raised->GetSerial());
    EXPECT_EQ(layer, 1);
    // With no fog or night, the light zone never reaches the grid.
    EXPECT_FALSE(Grid().IsInShadowSector({20, 20}, 0));
    // Material zones that no obstacle names stay out of the cells.
    ZEArray<OWSector*> materials;
    Grid().GetSectors(ZEGeoPoint2D(50, 50), 0, OWsectorType::Material, materials);
    EXPECT_EQ(materials.Size(), 0u);

    // Elevation lines on their floor; buildings on the top floor, in the table only.
    ZEArray<OWLine*> crossed;
    // The move runs along x = 150 from y = 250 to 350 and meets the line drawn at y = 300 from x =
    // 100 to 200.
    Grid().GetLines(ZEGeoSegment2D({150, 250}, {150, 350}), 1, OWlineType::Elevation, crossed);
    EXPECT_EQ(crossed.Size(), 1u);
    ASSERT_EQ(Grid().marrayBuildings.Size(), 1u);
    EXPECT_EQ(Grid().marrayBuildings.Get(0)->GetLayer(), 2);
    EXPECT_EQ(Grid().GetSectorBySerial(Grid().marrayBuildings.Get(0)->GetSerial()),
              Grid().marrayBuildings.Get(0));

    // Script points, then script zones, in the script-object table; the zone of two points is in no cell.
    ASSERT_EQ(Grid().marrayScriptObjects.Size(), 3u);
    auto* watched = static_cast<OWSectorScript*>(Grid().marrayScriptObjects.Get(1));
    auto* thin = static_cast<OWSectorScript*>(Grid().marrayScriptObjects.Get(2));
    EXPECT_EQ(Grid().marrayScriptObjects.Get(0)->GetScriptObjectKind(), OWscriptObjectKind::Point);
    EXPECT_EQ(watched->mKind.GetBits(), 0x08u) << "no script: no trigger bit";
    ZEArray<OWSector*> zones;
    // This box spans 640 by 480 units, so the zone of two points, at (10, 10) to (20, 20), would
    // be found too if it were in the cells.
    Grid().GetSectors(ZEGeoBoundingBox2D(0, 0, 639, 479), 0, OWsectorType::Script, zones);
    ASSERT_EQ(zones.Size(), 1u);
    EXPECT_EQ(zones.Get(0), watched);
    EXPECT_EQ(Grid().GetSectorBySerial(thin->GetSerial()), nullptr);
    ZEArray<OWLine*> lines;
    // The box reaches one unit beyond the watched zone on each side, so it takes in the zone's
    // four edges.
    Grid().GetLines(ZEGeoBoundingBox2D(399, 19, 561, 121), 0, OWlineType::Script, lines);
    EXPECT_EQ(lines.Size(), 4u);
}

TEST_F(LevelChunks, AMaterialKindAboveEightTakesTheLevelsDefault)
{
    const std::string path = WriteProtoLevel();
    // No motion chunk is read here, so the map size and the floor count are set by hand first.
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

// A record that the file's end cuts short keeps what the file held of it; whether the chunk is whole is
// for the chunk's own size check to say. Each chunk below ends where the file does, so its size holds.
TEST_F(LevelChunks, ARecordCutByTheFilesEndLeavesTheVerdictToTheChunksSize)
{
    gGlobalOptions.bScriptsEnabled = false;
    mpGrid->SizeMap(10, 7);
    mpGrid->SetLayerCount(1);
    const struct
    {
        const char* what;
        // Lambdas without captures convert to plain function pointers, so one table can hold the
        // writing, reading and checking of each case.
        void (*write)(SDChunkWriter&);
        void (*read)(OWFastFindGrid&, ZEFile&);
        bool (*kept)(const OWFastFindGrid&);
    } cases[] = {
        {"a script zone whose class name is cut",
         [](SDChunkWriter& out) {
             out.Begin("GULP", 2);
             out.U16(0);
             out.U16(1);
             SDOutline::Box(10, 10, 90, 90).Write(out);
             out.U16(0);
             out.U16(0);
             out.U8(1);
             // The length promises six characters and three follow. The check compares those three
             // and leaves the rest of the string open.
             out.U16(6);
             out.Bytes({'C', 'e', 'l'});
             out.End();
         },
         [](OWFastFindGrid& grid, ZEFile& file) { grid.InitializeScriptStuffFromMissionStream(file); },
         [](const OWFastFindGrid& grid) {
             const auto* zone = grid.marrayScriptObjects.Size() == 1
                                    ? dynamic_cast<const OWSectorScript*>(grid.marrayScriptObjects.Get(0))
                                    : nullptr;
             return zone && zone->mstrScriptClass.compare(0, 3, "Cel") == 0;
         }},
        {"a search direction whose direction is cut",
         [](SDChunkWriter& out) {
             // HOLE lies inside HIRN and both end with the last byte written, so both sizes agree
             // with the file although the record is unfinished.
             out.Begin("HIRN", 2);
             out.U16(1);
             out.Begin("HOLE", 2);
             out.U16(1);
             out.I16(200);
             out.I16(300);
             out.U16(0xFFFF);   // no motion area
             out.U16(0);
             out.U8(4);
             out.End();
             out.End();
         },
         [](OWFastFindGrid& grid, ZEFile& file) { grid.InitializeTacticalInfosFromMissionStream(file); },
         [](const OWFastFindGrid&) {
             // The answer is worked out before the loop deletes the point it looks at.
             const bool kept = OWArtificialIntelligence::marraySeekPoints.Size() == 1 &&
                               OWArtificialIntelligence::marraySeekPoints.Get(0)->mPosition.GetPoint() ==
                                   ZEGeoPoint2D(200, 300);
             // The soldiers' table owns its points, and no level ends here to free them.
             for (OWSeekPoint* point : OWArtificialIntelligence::marraySeekPoints)
                 delete point;
             OWArtificialIntelligence::marraySeekPoints.Destroy();
             return kept;
         }},
    };
    for (const auto& c : cases) {
        SDChunkWriter out;
        c.write(out);
        ASSERT_TRUE(out.Write(mFolder / "cut"));
        const OWFastFindGrid* grid = mpGrid.get();
        // Each case runs in a child process, so the parent's grid stays as it was for the next
        // one. Exit code 0 means the record was kept and 2 that it was not, which differs from the
        // code 1 that the readers' fatal errors give in the test below.
        EXPECT_EXIT(
            {
                ZEFile file(mFolder / "cut", ZEfileMode::Read);
                c.read(*mpGrid, file);
                std::exit(c.kept(*grid) ? 0 : 2);
            },
            ::testing::ExitedWithCode(0), "")
            << c.what;
    }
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
        {"an elevation line above the floors", [](SDLevelMap& map) { map.mElevationLines[0].muwLayer = 7; },
         "layer 7 of a level of 3 floors"},
        {"a level without floors", [](SDLevelMap& map) { map.mFloors.clear(); }, "at least one floor"},
    };
    for (const auto& c : cases) {
        SDLevelMap map = mMap;
        c.spoil(map);
        // WriteProtoLevel writes mMap, so the spoiled copy is swapped in for the writing and
        // swapped out again. Each case thus starts from the map that SetUp made.
        std::swap(map, mMap);
        const std::string path = WriteProtoLevel();
        std::swap(map, mMap);
        EXPECT_EXIT(Load(path), ::testing::ExitedWithCode(1), c.message) << c.what;
    }
    // A chunk cut short.
    SDChunkWriter out;
    mMap.WriteMotion(out);
    std::vector<uint8_t> bytes = out.GetBytes();
    // The chunk still states its full size, so the six missing bytes make the file end before the
    // chunk does.
    bytes.resize(bytes.size() - 6);
    mFolder.Write("short", std::string(bytes.begin(), bytes.end()));
    EXPECT_EXIT(Load(mFolder / "short"), ::testing::ExitedWithCode(1), "ends inside chunk \"STAT\"");
}

// The sample levels as the game reads them: its own readers load every chunk of both maps and of the
// missions, the pictures and the description files; the path graph finds a way between free places.
#include "game/core/OWGlobalOptions.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWLineJump.h"
#include "game/map/OWSector.h"
#include "game/navigation/OWPathFinder.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/profiles/OWProfileManager.h"
#include "game/sound/OWSoundSourceManager.h"
#include "resdescr/CResDescrManager.h"
#include "sampledata/art/SDCanvas.h"
#include "sampledata/figures/SDLevelAnimations.h"
#include "sampledata/level/SDLevelShapes.h"
#include "sampledata/level/SDSampleMaps.h"
#include "sampledata/level/SDSampleMissions.h"
#include "sampledata/level/SDWriteLevels.h"
#include "sampledata/tables/SDWriteTables.h"
#include "sampledata/text/SDMissionTexts.h"
#include "sampledata/text/SDWriteTexts.h"
#include "support/TemporaryFolder.h"
#include "support/TestScreen.h"
#include "virtualmachine/VMCodeManager.h"
#include "zelibng/containers/ZEList.h"
#include "zelibng/files/ToolboxChunks.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/graphics/ZEPictureSixteen.h"
#include "zelibng/resources/ZEResourceManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

namespace {

// Side in pixels of one grid block: a map of 2048 by 1536 gives the grid 2048 / 64 = 32 by 1536 /
// 64 = 24 blocks.
constexpr int kBlock = 64;
constexpr uint32_t kDay = 1;

// T stands only in the return type, so every caller has to name it, and that choice also selects
// how the value is read. A failed read is reported without stopping the test, and the value then
// keeps whatever it held, zero to begin with.
template <class T> T Read(ZEFile& file)
{
    T value{};
    EXPECT_EQ(file.Serialize(value), ZEFile::kNoError);
    return value;
}

// The generated files are made once for the suite, while the grid and the path finder belong to a
// single test. Much of the path finder is static, so only one map can be loaded at a time and the
// helpers below answer for the map loaded last.
class SampleLevels : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        TestScreen();
        spFolder = std::make_unique<TemporaryFolder>();
        spBrackfell = std::make_unique<SDLevel>(SDSampleMaps::Brackfell());
        spGreymarch = std::make_unique<SDLevel>(SDSampleMaps::Greymarch());
        const std::filesystem::path levels = spFolder->Path() / "Levels";
        // One canvas serves both levels: Write is given its address and the tinting that follows
        // reads it. Each tinted background must therefore be written before the next level's Write
        // gets the same canvas.
        SDCanvas painted(1, 1);
        ASSERT_TRUE(spBrackfell->Write(levels, spBrackfell->GetName(), &painted));
        ASSERT_TRUE(SDWriteTintedBackground(levels, spBrackfell->GetName(), painted, SDAmbiance::Fog));
        ASSERT_TRUE(spGreymarch->Write(levels, spGreymarch->GetName(), &painted));
        ASSERT_TRUE(SDWriteTintedBackground(levels, spGreymarch->GetName(), painted, SDAmbiance::Night));
        // The missions are built from both level objects, so these must exist by now; the files go
        // to the same folder as the maps.
        ASSERT_TRUE(SDSampleMissions::Write(levels, *spBrackfell, *spGreymarch));
        ASSERT_TRUE(SDWriteTables(spFolder->Path()));
        ASSERT_TRUE(SDWriteTexts(spFolder->Path()));
    }

    static void TearDownTestSuite()
    {
        spBrackfell.reset();
        spGreymarch.reset();
        spFolder.reset();
    }

    void TearDown() override
    {
        // The path finder goes before the grid, the same order as in the tests that load several
        // maps in a loop.
        mpPathFinder.reset();
        mpGrid.reset();
        // This counter is global and outlives the fixture, so it is put back to zero for whichever
        // test runs next.
        gswTotalNumberOfSectors = 0;
    }

    static std::string LevelPath(const std::string& file)
    {
        // The name may carry a subfolder: "Fog/Brackfell.map" becomes Levels/Fog/Brackfell.map
        // within the temporary folder.
        return (spFolder->Path() / "Levels" / file).string();
    }

    // Reads the pictures and the proto-level file as the level engine does, chunk by chunk.
    void LoadMap(const SDLevel& level)
    {
        // The day's pictures are read whatever the ambiance of the mission that follows. An ASSERT
        // that fails in this helper leaves the helper only; the test that called it goes on with
        // its next statement.
        ZEPictureSixteen map, minimap;
        ASSERT_TRUE(map.LoadFromFile(LevelPath("Day/" + level.GetName() + ".map")));
        ASSERT_TRUE(minimap.LoadFromFile(LevelPath("Day/" + level.GetName() + ".min")));
        EXPECT_EQ(map.GetWidth(), 2048);
        EXPECT_EQ(map.GetHeight(), 1536);
        EXPECT_EQ(minimap.GetWidth(), 228);
        EXPECT_EQ(minimap.GetHeight(), 198);

        // The sector count has to start from zero for each map, as several tests load more than
        // one map before TearDown runs.
        gswTotalNumberOfSectors = 0;
        mpGrid = std::make_unique<OWFastFindGrid>();
        // The size is given in blocks, not pixels, and comes from the picture just read; the grid
        // must have it before the chunk readers below fill it.
        mpGrid->SizeMap(static_cast<uint16_t>(map.GetWidth() / kBlock),
                        static_cast<uint16_t>(map.GetHeight() / kBlock));
        // Created before the chunks are read, because the reader of the motion obstacles is handed
        // a pointer to it.
        mpPathFinder = std::make_unique<OWPathFinder>();
        ZEFile file(LevelPath(level.GetName() + ".owp"), ZEfileMode::Read);
        ASSERT_TRUE(file.IsOpen());
        // This outer chunk encloses all the others and stays open through the loop; the last
        // ChunkEnd closes it.
        Toolbox::ChunkStart(file, "MEUH", 2);
        std::set<std::string> seen;
        // Each branch has to consume its chunk entirely, or the next tag would be read from the
        // middle of the data.
        while (file.Tell() < file.GetSize()) {
            const std::string tag = Toolbox::GetNextChunk(file);
            seen.insert(tag);
            if (tag == "SPOK") {
                // The fields are read in the order of the file: four bytes, one byte, four bytes.
                // The last value is only checked against its upper bound, but its read must stay,
                // since it moves the file to the end of the chunk.
                Toolbox::ChunkStart(file, tag, 3);
                mulLevelId = Read<uint32_t>(file);
                mbForest = Read<uint8_t>(file) != 0;
                EXPECT_LE(Read<uint32_t>(file), 8u);
                Toolbox::ChunkEnd(file);
            } else if (tag == "STAT") {
                Toolbox::ChunkStart(file, tag, 2);
                // One chunk holds two blocks of data in a row, the motion obstacles and then the
                // path graph, so these two calls cannot change places.
                mpGrid->InitializeMotionObstaclesFromProtoStream(file, mpPathFinder.get());
                OWPathFinder::InitializeGraphFromProtoStream(file);
                Toolbox::ChunkEnd(file);
            } else if (tag == "TEXT") {
                mpGrid->InitializeMaterialSectorsFromProtoStream(file);
            } else if (tag == "WOAW") {
                mpGrid->InitializeSightObstaclesFromProtoStream(file);
            } else if (tag == "FACE") {
                mpGrid->InitializeMaskFromProtoStream(file);
            } else if (tag == "007 ") {
                // Tags are compared with all their four characters, so the blank at the end of
                // this one counts, as do the blanks on both sides of the lift tag.
                mpGrid->InitializeElevationLinesFromProtoStream(file);
            } else if (tag == " AZ ") {
                mpGrid->InitializeLiftsFromProtoStream(file);
            } else if (tag == "FARM") {
                mpGrid->InitializeBuildingsFromProtoStream(file);
            } else if (tag == "DARK") {
                mpGrid->InitializeLightSectorsFromProtoStream(file);
            } else if (tag == "PPPP") {
                mpGrid->InitializeJumpStuffFromProtoStream(file);
            } else if (tag == "LOUD") {
                // The sound manager lives for this branch only; what the tests look at afterwards
                // is the set of sample numbers, copied into the fixture.
                OWSoundSourceManager sources(nullptr);
                std::set<uint32_t> samples;
                ASSERT_TRUE(sources.InitializeSoundSourcesFromProtoStream(file, kDay, samples));
                mSoundSamples = samples;
            } else if (tag == "FLIM" || tag == "TUPO") {
                // Map animations and the effects of patches are read by the level engine with their
                // sprites: here their framing only.
                EXPECT_EQ(Toolbox::SkipChunk(file), ZEFile::kNoError);
            } else {
                // An unknown chunk fails the test without ending it, and is then skipped so that
                // the chunks after it are still read.
                ADD_FAILURE() << "a chunk the level engine does not read: " << tag;
                Toolbox::SkipChunk(file);
            }
        }
        Toolbox::ChunkEnd(file);
        // The set counts each kind of chunk once however often it occurs. The branches above know
        // thirteen tags, so a total of thirteen with no unknown tag means that none of them is
        // missing from the file.
        EXPECT_EQ(seen.size(), 13u);
    }

    // After both files, as the level engine does.
    void Finish()
    {
        // The grid is completed first and the path finder after it. The path queries of the tests
        // below all come after this call.
        mpGrid->Finalize();
        OWPathFinder::Initialize();
    }

    // Reads the mission file: the header, then what the grid reads of it, and the actors' chunks, which
    // must each be what their readers measure.
    void LoadMission(const std::string& name, uint32_t levelId, uint32_t ambiance = kDay)
    {
        // LoadMap must have run before, as two of the chunks are read into its grid.
        ZEFile file(LevelPath(name + ".owm"), ZEfileMode::Read);
        ASSERT_TRUE(file.IsOpen());
        Toolbox::ChunkStart(file, "DUTY", 2);
        Toolbox::ChunkStart(file, "FOOT", 4);
        // The header holds the level number, the ambiance, a 16-bit length, that many bytes, and
        // one more 32-bit value. The two numbers must match what the test expects, so a mission
        // written for the other map is noticed here.
        EXPECT_EQ(Read<uint32_t>(file), levelId);
        EXPECT_EQ(Read<uint32_t>(file), ambiance) << name;
        const auto length = Read<uint16_t>(file);
        // The bytes are passed over unread: with a length of 12 the file moves on by 12 from where
        // the length ended.
        ASSERT_EQ(file.Skip(length, ZEseekOrigin::Current), ZEFile::kNoError);
        // The value is not checked, but reading it brings the file to the end of the header before
        // the chunk is closed.
        Read<uint32_t>(file);
        Toolbox::ChunkEnd(file);
        while (file.Tell() < file.GetSize()) {
            const std::string tag = Toolbox::GetNextChunk(file);
            if (tag == "GULP")
                mpGrid->InitializeScriptStuffFromMissionStream(file);
            else if (tag == "HIRN")
                mpGrid->InitializeTacticalInfosFromMissionStream(file);
            else
                // The mission's patches, like the map's, are read by the level engine with their effects'
                // sprites, and the actors by the engine too: here their framing only.
                EXPECT_EQ(Toolbox::SkipChunk(file), ZEFile::kNoError) << tag;
        }
        Toolbox::ChunkEnd(file);
    }

    // Whether a box of the size class stands free at the point of the area: inside its outline, outside
    // its obstacle zones and clear of every line.
    static void Aim(uint16_t layer, uint16_t areaIndex, uint16_t sizeClass)
    {
        // The path finder's checks are not told which area or size they concern: they use these
        // static fields. ObjectPositionAutorized and IsReachableGrid thus answer for whatever was
        // set here last, and the area set is a borrowed pointer into the loaded map's list.
        OWPathFinder::muwCurrentLayer = layer;
        OWPathFinder::muwCurrentHalfDiagonal = sizeClass;
        OWPathFinder::mCurrentHalfDiagonal = OWPathFinder::mListHalfDiagonals[sizeClass];
        OWPathFinder::mlpCurrentMotionArea = OWPathFinder::mlpListMoveLayers[layer][areaIndex].get();
    }

    // Besides answering, this leaves the path finder aimed at the area, which the callers that go
    // on to IsReachableGrid count on. The area and its index must name the same place, since the
    // outline comes from the level and the lines from the path finder.
    static bool IsFree(const SDMotionArea& area, uint16_t layer, uint16_t areaIndex, uint16_t sizeClass,
                       const ZEGeoPoint2D& p)
    {
        Aim(layer, areaIndex, sizeClass);
        if (!SDLevelShapes::IsInside(area.mOutline, p.x, p.y) || !OWPathFinder::ObjectPositionAutorized(p))
            return false;
        // The zones are tested with the point alone; the size of the box plays a part only in the
        // path finder's check above.
        for (const SDObstacleZone& zone : area.mObstacles)
            if (SDLevelShapes::IsInside(zone.mOutline, p.x, p.y))
                return false;
        return true;
    }

    // Random pairs of free places of every walkable area that a walker cannot join straight get a path
    // whose every leg is a free sweep.
    void ExpectPathsBetweenFreePlaces(const SDLevel& level)
    {
        constexpr int kPairs = 40;
        // The fixed seed makes the C library give the same sequence at every call, so a failing
        // pair turns up again on the next run.
        std::srand(7);
        // Only the floors below the lift floor are tried.
        for (uint16_t layer = 0; layer < SDLevel::kLiftFloor; ++layer)
            for (size_t index = 0; index < level.mMap.mFloors[layer].size(); ++index) {
                const auto a = static_cast<uint16_t>(index);
                const SDMotionArea& area = level.mMap.mFloors[layer][a];
                // The limits start at the opposite ends of the 16-bit range so that the first
                // point of the outline replaces all four.
                int16_t left = 32767, top = 32767, right = -32768, bottom = -32768;
                for (const auto& point : area.mOutline.mPoints) {
                    left = std::min(left, point.x);
                    right = std::max(right, point.x);
                    top = std::min(top, point.y);
                    bottom = std::max(bottom, point.y);
                }
                // Draws whole-number points from the box around the outline until one is free:
                // with left 100 and right 300, x runs from 100 to 299. The outline must have some
                // width and height, and the area at least one such free point, or the loop would
                // not end.
                const auto place = [&]() {
                    for (;;) {
                        const ZEGeoPoint2D p(static_cast<float>(left + std::rand() % (right - left)),
                                             static_cast<float>(top + std::rand() % (bottom - top)));
                        if (IsFree(area, layer, a, 0, p))
                            return p;
                    }
                };
                // FindPath wants the area's serial number, not its index on the floor.
                const uint16_t serial = level.mMap.SerialOfArea(layer, a);
                for (int pair = 0; pair < kPairs; ++pair) {
                    const ZEGeoPoint2D start = place();
                    const ZEGeoPoint2D goal = place();
                    // A pair joined by a straight line says nothing about the graph and is left
                    // out. The check concerns the right area because place() aimed the path finder
                    // at it.
                    if (OWPathFinder::IsReachableGrid(start, goal))
                        continue;
                    ++mulRoundabout;
                    ASSERT_TRUE(OWPathFinder::FindPath(layer, serial, 0, start, goal))
                        << level.GetName() << " floor " << layer << " area " << a << " from " << start.x
                        << "," << start.y << " to " << goal.x << "," << goal.y;
                    ZEGeoPolyLine2DList path;
                    OWPathFinder::GetPath(path);
                    const std::vector<ZEGeoPoint2D> legs(path.GetPoints().begin(), path.GetPoints().end());
                    ASSERT_GE(legs.size(), 1u);
                    ZEGeoPoint2D from = start;
                    // The walk begins at the start and takes each point of the path as the end of
                    // one leg, so a path of three points is checked as three legs.
                    for (const ZEGeoPoint2D& to : legs) {
                        EXPECT_TRUE(OWPathFinder::IsReachableGrid(from, to))
                            << level.GetName() << " leg " << from.x << "," << from.y << " to " << to.x << ","
                            << to.y;
                        from = to;
                    }
                    // Walkable legs are not enough: the last one must arrive at the place that was
                    // asked for.
                    EXPECT_EQ(legs.back(), goal);
                }
            }
    }

    // Shared by all the tests of the suite, which only read the levels; they are filled and
    // released in the two suite functions above.
    static inline std::unique_ptr<TemporaryFolder> spFolder;
    static inline std::unique_ptr<SDLevel> spBrackfell;
    static inline std::unique_ptr<SDLevel> spGreymarch;
    // Declared before the path finder, so that the grid is also destroyed after it, in the order
    // TearDown keeps.
    std::unique_ptr<OWFastFindGrid> mpGrid;
    std::unique_ptr<OWPathFinder> mpPathFinder;
    uint32_t mulLevelId = 0;
    bool mbForest = false;
    std::set<uint32_t> mSoundSamples;
    // Counts the pairs that had no straight way, added up over all the calls within one test.
    uint32_t mulRoundabout = 0;
};

TEST_F(SampleLevels, TheGameReadsBrackfellAndTheHideout)
{
    LoadMap(*spBrackfell);
    EXPECT_EQ(mulLevelId, SDSampleMaps::kBrackfellId);
    EXPECT_TRUE(mbForest);
    // The samples are kept in a set, so this counts different samples and not sound sources.
    EXPECT_EQ(mSoundSamples.size(), 3u);
    EXPECT_EQ(mpGrid->marrayBuildings.Size(), 1u);
    LoadMission("Hideout", SDSampleMaps::kBrackfellId);
    Finish();
    // The first pair spells out its type so that the second can be a plain brace list. The
    // mission's header must carry the ambiance named beside it.
    for (const auto& [name, ambiance] :
         {std::pair{"Ambush", SDAmbiance::Fog}, {"BrackfellOutro", SDAmbiance::Day}}) {
        // LoadMission adds to the grid, so each mission starts on a map read afresh.
        mpGrid.reset();
        LoadMap(*spBrackfell);
        LoadMission(name, SDSampleMaps::kBrackfellId, static_cast<uint32_t>(ambiance));
        Finish();
    }
    // The fog's own copy of the background, as large as the day's.
    ZEPictureSixteen fog;
    ASSERT_TRUE(fog.LoadFromFile(LevelPath("Fog/Brackfell.map")));
    EXPECT_EQ(fog.GetWidth(), 2048);
}

TEST_F(SampleLevels, TheGameReadsGreymarchAndTheRescue)
{
    LoadMap(*spGreymarch);
    EXPECT_EQ(mulLevelId, SDSampleMaps::kGreymarchId);
    // The flag comes from the same chunk as the level number; Brackfell has it set, so the two
    // maps cover both values.
    EXPECT_FALSE(mbForest);
    EXPECT_EQ(mpGrid->marrayBuildings.Size(), 2u);
    LoadMission("Rescue", SDSampleMaps::kGreymarchId);
    Finish();
    {
        mpGrid.reset();
        LoadMap(*spGreymarch);
        LoadMission("Assault", SDSampleMaps::kGreymarchId, static_cast<uint32_t>(SDAmbiance::Night));
        ZEPictureSixteen night;
        ASSERT_TRUE(night.LoadFromFile(LevelPath("Night/Greymarch.min")));
        EXPECT_EQ(night.GetWidth(), 228);
    }
    // The map is read once more with the first mission, so the gates examined below belong to that
    // load and not to the one of the night mission.
    mpGrid.reset();
    LoadMap(*spGreymarch);
    LoadMission("Rescue", SDSampleMaps::kGreymarchId);
    Finish();
    // Four jump pairs, each line with the far side toward its clockwise normal and its zone there.
    int jumps = 0;
    for (const OWGate* gate : mpGrid->marrayGates) {
        // The list holds gates of several kinds; those that are not jumps give null and are passed
        // over.
        const auto* jump = dynamic_cast<const OWGateJump*>(gate);
        if (jump == nullptr)
            continue;
        ++jumps;
        for (const OWLineJump* line : {jump->mpLine1, jump->mpLine2}) {
            // The way across is the middle of the partner line less the middle of this one: with x
            // from 10 to 20 here and from 30 to 40 there, acrossX is (70 - 30) / 2 = 20.
            const ZEGeoVector2D normal = (line->p1 - line->p0).GetNormal(true);
            const float acrossX =
                (line->mpPartner->p0.x + line->mpPartner->p1.x - line->p0.x - line->p1.x) / 2;
            const float acrossY =
                (line->mpPartner->p0.y + line->mpPartner->p1.y - line->p0.y - line->p1.y) / 2;
            // A product above zero means that the partner lies on the side the normal points to.
            // Only the sign counts, so the length of the normal does not matter. Both lines of a
            // pair are checked, each against its own partner.
            EXPECT_GT(normal.x * acrossX + normal.y * acrossY, 0) << line->p0.x << "," << line->p0.y;
        }
    }
    EXPECT_EQ(jumps, 4);
}

TEST_F(SampleLevels, FreePlacesOfEveryAreaAreJoinedByWalkablePaths)
{
    for (const SDLevel* level : {spBrackfell.get(), spGreymarch.get()}) {
        LoadMap(*level);
        Finish();
        ExpectPathsBetweenFreePlaces(*level);
        // Only Greymarch is tried twice, first with the gate's area as loaded and then with its
        // state switched. The second round starts from the same random seed.
        if (level == spGreymarch.get()) {
            // With the yard's gate opened the other copy of its nodes leads the way.
            ZEList<OWSector*> switchedOn;
            ASSERT_TRUE(OWPathFinder::SetStateAreaField(SDLevel::kGroundFloor, 0, 0, switchedOn));
            ExpectPathsBetweenFreePlaces(*level);
        }
        // Both are released before the next map is read, the path finder first.
        mpPathFinder.reset();
        mpGrid.reset();
    }
    // Without this the test could pass with every pair joined straight and FindPath never called.
    EXPECT_GT(mulRoundabout, 10u);   // the forest and the town make most ways go round
}

// Every slot, character and script point of the two missions stands strictly inside its own area, on a
// free place: anything else is refused when the level loads or stalls the one who stands there.
TEST_F(SampleLevels, EverybodyStandsOnAFreePlaceOfTheAreaTheyName)
{
    // The missions are built in memory rather than read back from their files, each with the level
    // it is played on.
    const struct
    {
        const SDLevel* mpLevel{};
        SDSampleMissions::Mission mMission;
    } cases[] = {{spBrackfell.get(), SDSampleMissions::Hideout(*spBrackfell)},
                 {spGreymarch.get(), SDSampleMissions::Rescue(*spGreymarch)},
                 {spBrackfell.get(), SDSampleMissions::Ambush(*spBrackfell)},
                 {spGreymarch.get(), SDSampleMissions::Assault(*spGreymarch)},
                 {spBrackfell.get(), SDSampleMissions::BrackfellOutro(*spBrackfell)}};
    for (const auto& c : cases) {
        LoadMap(*c.mpLevel);
        // The map is loaded although no mission file is, because IsFree and the waypoint checks
        // need the path finder's lines for it.
        Finish();
        // Everything that stands somewhere is gathered as a placement, whatever its kind, so that
        // the loop at the end checks all of it by one rule.
        std::vector<SDPlacement> places;
        for (const SDStartSlot& slot : c.mMission.mFile.mSlots)
            places.push_back(slot.mPlace);
        for (const SDCivilian& civilian : c.mMission.mFile.mCivilians)
            places.push_back(civilian.mPlace);
        for (const SDSoldier& soldier : c.mMission.mFile.mSoldiers)
            places.push_back(soldier.mPlace);
        for (const SDCaptive& captive : c.mMission.mFile.mCaptives)
            places.push_back(captive.mPlace);
        for (const SDScroll& scroll : c.mMission.mFile.mScrolls)
            if (scroll.mPlace.muwArea != kSDNone)   // else carried
                places.push_back(scroll.mPlace);
        for (const SDBonus& bonus : c.mMission.mFile.mBonuses)
            places.push_back(bonus.mPlace);
        for (const SDTarget& target : c.mMission.mFile.mTargets)
            places.push_back(target.mPlace);
        for (const SDCart& cart : c.mMission.mFile.mCarts)
            places.push_back(cart.mPlace);
        // An archery point names its area, but the floor is filled in here: these points are all
        // taken to be on the ground floor.
        for (const SDArcheryZone& zone : c.mMission.mMap.mArcheryZones)
            for (const SDArcheryPoint& point : zone.mPoints)
                places.push_back({static_cast<int16_t>(point.x), static_cast<int16_t>(point.y), 0,
                                  point.muwArea, SDLevel::kGroundFloor});
        for (const SDScriptPoint& point : c.mMission.mMap.mScriptPoints)
            places.push_back({point.x, point.y, 0, point.muwArea, point.muwLayer});
        for (const auto& path : c.mMission.mFile.mPaths) {
            ASSERT_LE(path.size(), 256u);
            for (size_t w = 0; w < path.size(); ++w) {
                places.push_back({path[w].x, path[w].y, 0, path[w].muwArea, path[w].muwLayer});
                // Walkers go straight from one waypoint to the next.
                if (w > 0) {
                    // The waypoint carries a serial number while Aim wants an index, so the floor
                    // is searched for the area with that serial. The area of the waypoint arrived
                    // at is used for the whole leg; three waypoints give two legs to check.
                    const auto& floor = c.mpLevel->mMap.mFloors[path[w].muwLayer];
                    for (size_t a = 0; a < floor.size(); ++a)
                        if (c.mpLevel->mMap.SerialOfArea(path[w].muwLayer, static_cast<uint16_t>(a)) ==
                            path[w].muwArea)
                            Aim(path[w].muwLayer, a, 0);
                    EXPECT_TRUE(OWPathFinder::IsReachableGrid(ZEGeoPoint2D(path[w - 1].x, path[w - 1].y),
                                                              ZEGeoPoint2D(path[w].x, path[w].y)))
                        << "waypoint " << w;
                }
            }
        }
        // Two failures are told apart: a place whose area number is not on its floor is reported
        // after the search, one that is not free within it.
        for (const SDPlacement& place : places) {
            bool found = false;
            const auto& floor = c.mpLevel->mMap.mFloors[place.muwLayer];
            for (size_t a = 0; a < floor.size(); ++a)
                if (c.mpLevel->mMap.SerialOfArea(place.muwLayer, static_cast<uint16_t>(a)) == place.muwArea) {
                    found = true;
                    EXPECT_TRUE(IsFree(floor[a], place.muwLayer, static_cast<uint16_t>(a), 0,
                                       ZEGeoPoint2D(place.x, place.y)))
                        << c.mpLevel->GetName() << " " << place.x << "," << place.y;
                }
            EXPECT_TRUE(found) << c.mpLevel->GetName() << " " << place.x << "," << place.y << " area "
                               << place.muwArea << " layer " << place.muwLayer;
        }
        mpPathFinder.reset();
        mpGrid.reset();
    }
}

// A map animation names a sprite that the generator writes.
TEST_F(SampleLevels, MapAnimationsNameSpritesThatExist)
{
    const std::vector<SDLevelSprite> sprites = SDAllLevelSprites();
    for (const SDLevel* level : {spBrackfell.get(), spGreymarch.get()}) {
        // An empty list would let the loop below pass without checking anything.
        EXPECT_FALSE(level->mAnimations.empty());
        for (const SDMapAnimation& animation : level->mAnimations) {
            // File and profile must agree on one and the same sprite; a known file with the
            // profile of another does not count.
            const bool known = std::any_of(sprites.begin(), sprites.end(), [&](const SDLevelSprite& sprite) {
                return animation.mstrFile == sprite.mpFile && animation.mstrProfile == sprite.mpProfile;
            });
            EXPECT_TRUE(known) << animation.mstrFile;
        }
    }
}

// A raised map animation is drawn over the map as it stands, without the masks that hide the parts of a
// character behind a block: no block in front of it may rise into its picture. Its zone spans the
// picture from side to side; the picture rises from the foot by the sprite's foot offset.
TEST_F(SampleLevels, NoBlockInFrontOfARaisedMapAnimationRisesIntoItsPicture)
{
    const std::vector<SDLevelSprite> sprites = SDAllLevelSprites();
    for (const SDLevel* level : {spBrackfell.get(), spGreymarch.get()}) {
        for (const SDMapAnimation& animation : level->mAnimations) {
            // Flat animations are not concerned, and without a zone there are no sides to compare.
            if (animation.muwHeight == 0 || animation.mZone.mPoints.empty())
                continue;
            // The file name alone decides here, and the first sprite that has it gives the foot
            // offsets.
            const auto sprite = std::find_if(sprites.begin(), sprites.end(), [&](const SDLevelSprite& each) {
                return animation.mstrFile == each.mpFile;
            });
            ASSERT_NE(sprite, sprites.end()) << animation.mstrFile;
            // With y growing downward, an animation at y 200 whose foot offset is 60 covers the
            // rows from 200 at the top to 260 at the foot.
            const int foot = animation.y + sprite->mslFootY;
            const int top = animation.y;
            // The sides start at the foot point and widen with each point of the zone, so the foot
            // always lies within them.
            int left = animation.x + sprite->mslFootX, right = left;
            for (const SDOutline::Point& point : animation.mZone.mPoints) {
                left = std::min<int>(left, point.x);
                right = std::max<int>(right, point.x);
            }
            for (const SDBlock& block : level->mBlocks) {
                int minX = INT16_MAX, maxX = INT16_MIN, minY = INT16_MAX, maxY = INT16_MIN;
                for (const SDOutline::Point& point : block.mFootprint.mPoints) {
                    minX = std::min<int>(minX, point.x);
                    maxX = std::max<int>(maxX, point.x);
                    minY = std::min<int>(minY, point.y);
                    maxY = std::max<int>(maxY, point.y);
                }
                // In front means that even the back edge of the block lies below the foot on the
                // screen; a block level with the foot is not counted.
                const bool inFront = minY > foot;
                const bool across = minX < right && maxX > left;
                // The block's picture runs from its back edge raised by its height to its front edge raised
                // by its bottom.
                const bool overlaps = minY - block.mwHeight < foot && maxY - block.mwBottom > top;
                // All three together make a fault. For a picture from 200 to 260, a block from 280
                // to 320 with height 40 and bottom 0 reaches up to 240 and fails; with height 20
                // it ends at 260 and just passes.
                EXPECT_FALSE(inFront && across && overlaps)
                    << level->GetName() << ": " << animation.mstrFile << " at "
                    << animation.x + sprite->mslFootX << ", " << foot << " stands behind the block at "
                    << minX << ", " << minY;
            }
        }
    }
}

// The campaign reads every mission's slots at start: the hideout has twenty, the rescue one.
TEST_F(SampleLevels, TheCampaignCountsTheStartSlotsOfTheMissions)
{
    // Set before the import, since the slot counts come from the mission files in this folder.
    gGlobalOptions.strLevelsFolder = (spFolder->Path() / "Levels").string();
    OWProfileManager profiles;
    profiles.ImportFromDirectory((spFolder->Path() / "Configuration").string());
    const struct
    {
        const char* mpFile;
        uint16_t muwSlots;
        size_t mulRequiredActions;
    } cases[] = {
        {"Hideout", 20, 0}, {"Rescue", 1, 0}, {"Ambush", 5, 2}, {"Assault", 5, 0}, {"BrackfellOutro", 6, 0}};
    for (const auto& c : cases) {
        const OWMissionProfile* found = nullptr;
        // GetMission gives null past the last mission, which ends the search; the number of
        // missions need not be known.
        for (int32_t i = 0; profiles.GetMission(i) != nullptr; ++i)
            if (profiles.GetMission(i)->missionFile == c.mpFile)
                found = profiles.GetMission(i);
        ASSERT_NE(found, nullptr) << c.mpFile;
        EXPECT_EQ(found->slotCount, c.muwSlots) << c.mpFile;
        EXPECT_EQ(found->requiredActions.size(), c.mulRequiredActions) << c.mpFile;
    }
}

// Every row of the mission table has its description file, and what it names is in "Level.res".
TEST_F(SampleLevels, EveryMissionHasItsDescriptionAndItsTexts)
{
    ZEResourceManager resources;
    ASSERT_TRUE(resources.AttachResourceFile((spFolder->Path() / "Text/Level.res").string()));
    // The description manager is given only a level number and no folder, so the working directory
    // is moved to where the files lie. It belongs to the whole process and is put back at the end.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(spFolder->Path() / "Text");
    CResDescrManager descriptions;
    for (const char* id : {"HQ", "S1", "A1", "T1", "DD", "H1", "HI", "EP"}) {
        // The two letters are packed into one number, the first in the low byte: "HQ" is 0x48 and
        // 0x51 and gives 0x5148, or 20808.
        const uint32_t level = static_cast<uint32_t>(id[0]) | static_cast<uint32_t>(id[1]) << 8;
        ASSERT_TRUE(descriptions.Load(level)) << id;
        const auto* record = descriptions.GetLevel(level);
        ASSERT_NE(record, nullptr) << id;
        EXPECT_EQ(resources.GetNumberOfStringOfCollection(static_cast<int32_t>(record->mission.ulTextId)), 3u)
            << id;
        EXPECT_GE(record->debriefing.ulSuccessCount, 1u) << id;
        EXPECT_GE(record->debriefing.ulFailureCount, 1u) << id;
        // The count in the description has to equal the number of strings in the resource, so that
        // neither side names a line the other lacks.
        EXPECT_EQ(
            resources.GetNumberOfStringOfCollection(static_cast<int32_t>(record->shortBriefing.ulTextId)),
            record->shortBriefing.ulCount)
            << id;
        // Each spoken line has its portrait: a dialogue of four strings needs exactly four entries
        // here.
        for (const auto& dialogue : record->dialogues.aDialogues) {
            EXPECT_EQ(resources.GetNumberOfStringOfCollection(static_cast<int32_t>(dialogue.ulTextId)),
                      dialogue.aulPortraits.size())
                << id;
            // The numbers are unsigned, so the one bound keeps them between 0 and 15.
            for (uint32_t speaker : dialogue.aulPortraits)
                EXPECT_LE(speaker, 15u) << id;
        }
    }
    std::filesystem::current_path(before);
}

// The scripts hold every class that the levels name, and the functions the game must find.
TEST_F(SampleLevels, TheScriptsHoldTheClassesTheMissionsName)
{
    // Each entry names a class and a function that must be found in it; a class with several
    // functions is listed once for each.
    const struct
    {
        const char* mpMission;
        std::vector<std::pair<const char*, const char*>> mFunctions;
    } cases[] = {
        {"Hideout", {{"StartUp", "CheckVictoryCondition"}, {"StartUp", "ProcessMessage"}}},
        {"Rescue",
         {{"StartUp", "CheckVictoryCondition"},
          {"YardZone", "EnterZone"},
          {"FreeZone", "EnterZone"},
          {"Scroll", "IsTaken"}}},
        {"Ambush",
         {{"StartUp", "CheckVictoryCondition"},
          {"CartStop", "ReachPoint"},
          {"PitBarrel", "ActivatedByArrow"},
          {"PitBarrel", "ActivatedBySword"},
          {"BlazonZone", "EnterZone"}}},
        {"Assault",
         {{"StartUp", "CheckVictoryCondition"},
          {"GateLever", "ActivatedByLever"},
          {"GateLever", "ActivatedByHand"},
          {"AlarmBell", "ActivatedByArrow"},
          {"AlarmBell", "ActivatedByStone"},
          {"AlarmBell", "ActivatedByApple"},
          {"StrawMan", "ActivatedBySword"},
          {"Chest", "ActivatedByHand"},
          {"Barrel", "ActivatedBySearch"},
          {"AlmsBowl", "ActivatedByMoney"},
          {"WoundedForester", "ActivatedByListenable"},
          {"WoundedForester", "ActivatedByHeal"},
          {"BlazonZone0", "EnterZone"},
          {"BlazonZone3", "EnterZone"}}},
        {"BrackfellOutro", {{"StartUp", "CheckVictoryCondition"}, {"StartUp", "PostInitialize"}}},
    };
    for (const auto& c : cases) {
        // Every mission gets its own manager. All of them have a class StartUp, and one found here
        // must come from the mission just loaded.
        VMCodeManager code;
        // The path ends in the mission's bare name, without an extension.
        ASSERT_TRUE(code.Load(LevelPath(c.mpMission)));
        for (const auto& [className, function] : c.mFunctions) {
            const ClassInformations* found = code.SearchClass(className);
            // This one stops the test, because the search for the function needs the class itself.
            ASSERT_NE(found, nullptr) << c.mpMission << " " << className;
            EXPECT_NE(VMCodeManager::SearchFunction(*found, function), nullptr)
                << className << "::" << function;
        }
    }
}

// Built twice, every mission file comes out byte for byte the same.
TEST_F(SampleLevels, EveryMissionFileIsTheSameTwice)
{
    using Build = SDSampleMissions::Mission (*)(const SDLevel&);
    // The building functions share one signature, so each is kept as a pointer beside the level it
    // is meant for.
    const std::pair<Build, const SDLevel*> builds[] = {{SDSampleMissions::Hideout, spBrackfell.get()},
                                                       {SDSampleMissions::Rescue, spGreymarch.get()},
                                                       {SDSampleMissions::Ambush, spBrackfell.get()},
                                                       {SDSampleMissions::Assault, spGreymarch.get()},
                                                       {SDSampleMissions::BrackfellOutro, spBrackfell.get()}};
    for (const auto& [build, level] : builds) {
        // Both builds start from the same unchanged level, so a difference can only come from the
        // building or from turning it into bytes, such as a value left unset or an order that
        // varies. The comparison is made in memory and writes no file.
        const SDSampleMissions::Mission first = build(*level);
        const SDSampleMissions::Mission second = build(*level);
        EXPECT_EQ(first.mFile.Bytes(first.mMap), second.mFile.Bytes(second.mMap));
    }
}

}   // namespace

// A gate that a patch opens is drawn by the patch, not painted on the ground: the ground picture is the
// one the map would have without it, so that nothing of it is left on the ground once it has opened.
TEST(SampleLevelPictures, AGateThatOpensIsNotPaintedOnTheGround)
{
    // This test stands outside the fixture and builds its own level, so it needs none of the files
    // written for the suite.
    const SDLevel greymarch = SDSampleMaps::Greymarch();
    SDLevel bare = greymarch;
    // A block with a condition other than zero is the one that a patch controls.
    const auto conditioned = [](const SDBlock& block) { return block.mulCondition != 0; };
    // Exactly one is expected: with none, both pictures would come from the same blocks and the
    // comparison would prove nothing.
    ASSERT_EQ(std::count_if(bare.mBlocks.begin(), bare.mBlocks.end(), conditioned), 1);
    bare.mBlocks.erase(std::remove_if(bare.mBlocks.begin(), bare.mBlocks.end(), conditioned),
                       bare.mBlocks.end());
    const SDCanvas painted = greymarch.Paint();
    const SDCanvas ground = bare.Paint();
    // The wooden gate's footprint and its front face, 40 high.
    size_t differing = 0;
    // The window is 120 columns by 75 rows, 9000 pixels; differences elsewhere on the map are not
    // looked at.
    for (int y = 100; y < 175; ++y)
        for (int x = 1690; x < 1810; ++x) {
            const SDColour& a = painted.At(x, y);
            const SDColour& b = ground.At(x, y);
            // Differences are counted rather than reported one by one, so a failure gives a single
            // number that shows its extent.
            differing += (a.r != b.r || a.g != b.g || a.b != b.b) ? 1 : 0;
        }
    EXPECT_EQ(differing, 0u);
}

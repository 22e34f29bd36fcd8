/*
 * Checks patrol paths from the stream to the saved game. The fixture writes path records to a
 * temporary file and has the guide read them against a grid with one area. OWPath cursors then
 * walk the loaded paths, test their steps against walls, and are saved and restored. Cursors name
 * a path by its index, so the guide must be loaded before a cursor is set on a path. Broken input
 * is expected to end the process with code 1, which the exit tests observe in a child process.
 */
#include "game/core/OWGlobalOptions.h"
#include "game/level/OWEngine.h"
#include "game/level/overlays/OWdisplayPolyLine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWRepulsiveLine.h"
#include "game/map/OWSector.h"
#include "game/navigation/OWHikingGuide.h"
#include "game/navigation/OWPath.h"
#include "sampledata/level/SDChunkWriter.h"
#include "sampledata/script/SDScriptAssembler.h"
#include "support/TemporaryFolder.h"
#include "virtualmachine/ZESimpleVirtualMachine.h"
#include "zelibng/files/ZEFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct WaypointRecord
{
    // The defaults let the tables write a plain waypoint as {x, y}: no area, layer 0, no script,
    // no data.
    WaypointRecord(int16_t px, int16_t py, uint16_t pArea = OWSector::kNoSerial, uint16_t pLayer = 0,
                   bool pScripted = false, std::string pData = {})
        : x(px), y(py), area(pArea), layer(pLayer), scripted(pScripted), data(std::move(pData))
    {}

    int16_t x, y;
    uint16_t area;
    uint16_t layer;
    bool scripted;
    // Command bytes for a plain waypoint, the class name for a scripted one. A literal given here
    // ends at its first zero byte.
    std::string data;
};

using PathRecord = std::vector<WaypointRecord>;

// A level's grid with one motion area, serial 0, and a guide on it.
class Patrols : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Sector serials follow this global count, so without the reset the area would not be
        // serial 0, which the records name.
        gswTotalNumberOfSectors = 0;
        mpGrid = std::make_unique<OWFastFindGrid>();
        mpArea = new OWSector(OWsectorTypes{OWsectorType::Walkable, OWsectorType::Motion});
        mpGrid->marraySectors.InsertLast(mpArea);
        mpGrid->SizeMap(10, 10);
        mpGrid->SetLayerCount(1);
        // The guide also becomes OWHikingGuide::mpInstance, as the first test checks.
        mpGuide = std::make_unique<OWHikingGuide>();
    }

    void TearDown() override
    {
        // The flag is global and would otherwise leak from a test that turns scripts on into the
        // next one.
        gGlobalOptions.bScriptsEnabled = false;
        // The guide goes before the grid because its waypoints point at the grid's sectors.
        mpGuide.reset();
        mpGrid.reset();
    }

    // Writes the paths as a RAIL chunk and opens it for reading. A count of 0xFFFF stands for the
    // real number of paths; another value is written as it is, so a test can announce paths that
    // do not follow.
    std::unique_ptr<ZEFile> Chunk(const std::vector<PathRecord>& paths, uint16_t count = 0xFFFF)
    {
        SDChunkWriter out;
        out.Begin("RAIL", 3);
        out.U16(count == 0xFFFF ? static_cast<uint16_t>(paths.size()) : count);
        for (const PathRecord& path : paths) {
            out.U16(static_cast<uint16_t>(path.size()));
            for (const WaypointRecord& waypoint : path) {
                out.I16(waypoint.x);
                out.I16(waypoint.y);
                out.U16(waypoint.area);
                out.U16(waypoint.layer);
                out.U8(waypoint.scripted ? 1 : 0);
                // The length goes ahead of the data, so a waypoint without data still takes these
                // two bytes.
                out.U16(static_cast<uint16_t>(waypoint.data.size()));
                out.Bytes({waypoint.data.begin(), waypoint.data.end()});
            }
        }
        out.End();
        const std::string path = mFolder / "rail";
        EXPECT_TRUE(out.Write(path));
        return std::make_unique<ZEFile>(path, ZEfileMode::Read);
    }

    void Load(const std::vector<PathRecord>& paths)
    {
        // The temporary file object lives until the end of this statement, which is long enough
        // for the guide to read it.
        mpGuide->LoadAllPathesFromMissionStream(*Chunk(paths));
    }

    // A straight path along y = 100, one waypoint every 100 from x = 100.
    void LoadRow(size_t waypoints)
    {
        PathRecord path;
        // Three waypoints come out at x = 100, 200 and 300, all in area 0.
        for (size_t i = 0; i < waypoints; ++i)
            path.push_back({static_cast<int16_t>(100 * (i + 1)), 100, 0});
        Load({path});
    }

    // A wall across x = 250, and a wall 3 below the way from (100, 300) to (200, 300).
    void AddWalls()
    {
        // The lines must all be in before Finalize. The first one spans y from 0 to 200, so it
        // cuts the row at y = 100.
        mpGrid->AddLine(new OWRepulsiveLine({250, 0}, {250, 200}, 0, 5), 0, true);
        mpGrid->AddLine(new OWRepulsiveLine({0, 303}, {600, 303}, 0, 5), 0, true);
        mpGrid->Finalize();
    }

    // Reaches 8 to either side of the walker's point and 5 above and below it. On the way at y =
    // 300 it reaches down to 305, over the wall at 303.
    const ZEGeoBoundingBox2D mMoveBox{-8, -5, 8, 5};
    TemporaryFolder mFolder;
    std::unique_ptr<OWFastFindGrid> mpGrid;
    OWSector* mpArea = nullptr;
    std::unique_ptr<OWHikingGuide> mpGuide;
};

TEST_F(Patrols, TheMissionsPathsAreReadWaypointByWaypoint)
{
    Load({{{10, -20, 0, 1, false, "\x01\x02"}, {30, 40}}, {{5, 6, 0xFFFF, 0, true, "Sentry"}}});
    EXPECT_EQ(OWHikingGuide::mpInstance, mpGuide.get());
    ASSERT_EQ(mpGuide->mPaths.size(), 2u);
    // Refers into the loaded path, so it must not be read after the last Load of this test, which
    // replaces the paths.
    const auto& first = mpGuide->mPaths[0]->mWaypoints;
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->mwX, 10);
    EXPECT_EQ(first[0]->mwY, -20);
    EXPECT_EQ(first[0]->mpSector, mpArea);
    // Layer 1 is accepted on a level of one floor; layer 2 is refused, as a later test shows.
    EXPECT_EQ(first[0]->muwLayer, 1);
    EXPECT_EQ(first[0]->maubCommands, (std::vector<uint8_t>{1, 2}));
    EXPECT_TRUE(first[1]->maubCommands.empty());
    // Read with scripts off, a scripted waypoint keeps its class and binds to nothing.
    const OWWaypoint& sentry = *mpGuide->mPaths[1]->mWaypoints[0];
    EXPECT_TRUE(sentry.mbScripted);
    EXPECT_EQ(sentry.mstrScriptClass, "Sentry");
    EXPECT_EQ(sentry.mpSector, nullptr);
    EXPECT_FALSE(sentry.IsBound());
    EXPECT_EQ(sentry.mpWaypointMachine, nullptr);

    EXPECT_EQ(mpGuide->GetHikingPathIndex(mpGuide->mPaths[1].get()), 1);
    OWPatrolPath stranger;
    // The lookup goes by the path's identity, so a path the guide does not hold gives -1.
    EXPECT_EQ(mpGuide->GetHikingPathIndex(&stranger), -1);

    // Another chunk replaces the paths.
    Load({{{1, 1}}});
    EXPECT_EQ(mpGuide->mPaths.size(), 1u);
}

TEST_F(Patrols, AStandAloneStreamOfPathsHasAVersionOfItsOwn)
{
    // Has no chunk around it: a 32-bit version, then the path count and the path itself.
    const auto stream = [&](uint32_t version) {
        SDChunkWriter out;
        out.U32(version);
        out.U16(1);
        out.U16(2);
        for (int16_t x : {7, 8}) {
            out.I16(x);
            out.I16(9);
            out.U16(0);
            out.U16(0);
            out.U8(0);
            out.U16(0);
        }
        const std::string path = mFolder / "ways";
        EXPECT_TRUE(out.Write(path));
        return std::make_unique<ZEFile>(path, ZEfileMode::Read);
    };
    // Two paths are loaded first, so that the single one left afterwards proves a replacement
    // rather than an addition.
    Load({{{1, 1}}, {{2, 2}}});
    // The answer is the number of bytes read: 4 for the version and 2 for the path count, 2 for
    // the waypoint count, and 11 a waypoint (five 16-bit values and the script byte), 30 in all.
    EXPECT_EQ(mpGuide->LoadAllPathesFromFile(*stream(1)), 6 + 2 + 2 * 11);
    ASSERT_EQ(mpGuide->mPaths.size(), 1u);
    EXPECT_EQ(mpGuide->mPaths[0]->mWaypoints[1]->mwX, 8);
    EXPECT_EXIT(mpGuide->LoadAllPathesFromFile(*stream(2)), ::testing::ExitedWithCode(1), "");

    // A stored index points the cursor at a path and leaves its place on it alone.
    SDChunkWriter index;
    index.U16(0);
    const std::string path = mFolder / "index";
    ASSERT_TRUE(index.Write(path));
    OWPath cursor;
    // Set away from 0 so that a reset by the loading would show.
    cursor.mubCurrent = 1;
    ZEFile file(path, ZEfileMode::Read);
    EXPECT_EQ(cursor.LoadFromFile(file), 2);
    EXPECT_EQ(cursor.mpPath, mpGuide->mPaths[0].get());
    EXPECT_EQ(cursor.mubCurrent, 1);
}

TEST_F(Patrols, BrokenPathRecordsStopTheGame)
{
    // The chunk announces three paths and holds none.
    EXPECT_EXIT(mpGuide->LoadAllPathesFromMissionStream(*Chunk({}, 3)), ::testing::ExitedWithCode(1), "");
    // The flag is set inside the statement, which runs in the child process, so scripts stay off
    // in the parent for the check that follows.
    EXPECT_EXIT(
        {
            gGlobalOptions.bScriptsEnabled = true;
            Load({{{1, 1, 0xFFFF, 0, true, "NoSuchClass"}}});
        },
        ::testing::ExitedWithCode(1), "");
    // The patrol walks the waypoint's layer: one above the floors names cells the grid lacks.
    EXPECT_EXIT(Load({{{1, 1}, {5, 5, 0, 2}}}), ::testing::ExitedWithCode(1),
                "A waypoint on layer 2 of a level of 1 floors");
}

TEST_F(Patrols, ACursorWalksToAndFroAndTurnsAtTheEnds)
{
    LoadRow(3);
    OWPath cursor;
    // A bare 0 would fit the index and the pointer overload equally well and would not compile.
    cursor.Init(uint16_t{0});
    std::vector<int> currents;
    std::vector<bool> senses;
    for (int i = 0; i < 5; ++i) {
        // The turn happens in the step that leaves the end: from 2 going forward, the cursor moves
        // to 1 and its sense becomes backward at once.
        ++cursor;
        currents.push_back(cursor.mubCurrent);
        senses.push_back(cursor.mbForward);
    }
    EXPECT_EQ(currents, (std::vector<int>{1, 2, 1, 0, 1}));
    EXPECT_EQ(senses, (std::vector<bool>{true, true, false, false, true}));
    EXPECT_EQ(cursor.mubPrevious, 0);

    // One step back keeps the sense; from the start it turns the cursor round.
    cursor.SetCurrentWaypointIndex(1);
    cursor.mbForward = true;
    // From 1 this goes to 0; the next step back finds nothing before 0, so it moves to 1 and
    // changes the sense.
    --cursor;
    EXPECT_EQ(cursor.mubCurrent, 0);
    EXPECT_TRUE(cursor.mbForward);
    --cursor;
    EXPECT_EQ(cursor.mubCurrent, 1);
    EXPECT_FALSE(cursor.mbForward);

    const auto& waypoints = mpGuide->mPaths[0]->mWaypoints;
    const struct
    {
        uint8_t current;
        bool forward;
        int next;
    } lookups[] = {{0, false, 1}, {1, true, 2}, {1, false, 0}, {2, true, 1}};
    // Both fields are set afresh for each row. The rows at an end facing outwards give the
    // neighbour inside: at 0 backward the next is 1, at 2 forward it is 1 again.
    for (const auto& c : lookups) {
        cursor.mubCurrent = c.current;
        cursor.mbForward = c.forward;
        EXPECT_EQ(cursor.LookupNextWaypoint(), waypoints[c.next].get()) << int(c.current) << c.forward;
    }
}

TEST_F(Patrols, APathOfOneWaypointStandsStill)
{
    LoadRow(1);
    OWPath cursor;
    cursor.Init(mpGuide->mPaths[0].get());
    cursor.mubCurrent = 0;
    // A value the path cannot give, so that the 0 below shows the step did write the previous
    // index.
    cursor.mubPrevious = 7;
    ++cursor;
    EXPECT_EQ(cursor.mubCurrent, 0);
    EXPECT_EQ(cursor.mubPrevious, 0);
    EXPECT_EQ(cursor.LookupNextWaypoint(), mpGuide->mPaths[0]->mWaypoints[0].get());

    OWPath none;
    ++none;   // no path: only the previous index follows
    none.Init(OWPath::kNoPath);
    EXPECT_FALSE(none.HasPath());
    // One path is loaded, so index 5 names nothing and stops the game, while kNoPath above is a
    // valid way to have none.
    EXPECT_EXIT(none.Init(uint16_t{5}), ::testing::ExitedWithCode(1), "");
}

TEST_F(Patrols, ACommandsSenseLetsTheCursorThroughOrNot)
{
    // Needs no path, since the answer depends on the cursor's sense and the flag. A flag outside
    // the named values, such as 7, lets the cursor through.
    OWPath cursor;
    const struct
    {
        bool forward;
        OWdirectionFlag flag;
        bool right;
    } cases[] = {
        {true, OWdirectionFlag::Both, true},
        {false, OWdirectionFlag::Both, true},
        {true, OWdirectionFlag::ForwardOnly, true},
        {false, OWdirectionFlag::ForwardOnly, false},
        {true, OWdirectionFlag::BackwardOnly, false},
        {false, OWdirectionFlag::BackwardOnly, true},
        {false, static_cast<OWdirectionFlag>(7), true},
    };
    for (const auto& c : cases) {
        cursor.mbForward = c.forward;
        EXPECT_EQ(cursor.HasRightDirection(c.flag), c.right) << c.forward << int(c.flag);
    }
}

TEST_F(Patrols, AWaypointOnABuildingsDoorstepGoesInside)
{
    // Both waypoints start without an area, so the sector found on the first one later must come
    // from the door.
    Load({{{100, 50}, {100, 80}}});
    auto* door = new OWDoor();
    door->mDoorType = OWdoorType::Building;
    door->mPointA = {105, 50};   // 5 away: the doorstep
    // The fractions are cut off when the waypoint moves here: 120.7 becomes 120 and 30.2 becomes
    // 30.
    door->mPointB = {120.7f, 30.2f};
    door->mpAreaB = mpArea;
    door->muwLayerB = 2;
    auto* far = new OWDoor();
    far->mDoorType = OWdoorType::Building;
    // At 5.5 from the second waypoint, just beyond the 5 that still counts as the doorstep.
    far->mPointA = {105.5f, 80};
    auto* outside = new OWDoor();
    // Exactly on the second waypoint, yet the door was not made a Building one, so the waypoint
    // must stay put.
    outside->mPointA = {100, 80};
    mpGrid->marrayGates.InsertLast(door);
    mpGrid->marrayGates.InsertLast(far);
    mpGrid->marrayGates.InsertLast(outside);
    mpGuide->BeamDoorWaypointsIntoHouses();
    const auto& waypoints = mpGuide->mPaths[0]->mWaypoints;
    EXPECT_EQ(waypoints[0]->mwX, 120);
    EXPECT_EQ(waypoints[0]->mwY, 30);
    EXPECT_EQ(waypoints[0]->mpSector, mpArea);
    EXPECT_EQ(waypoints[0]->muwLayer, 2);
    EXPECT_EQ(waypoints[1]->mwX, 100);
    EXPECT_EQ(waypoints[1]->mwY, 80);
}

TEST_F(Patrols, EveryStepBetweenWaypointsOfOneAreaIsTested)
{
    AddWalls();
    // A step is tested when both ends share area and layer. That is why the same crossing of the
    // wall at x = 250 fails inside area 0 but passes when the second waypoint has no area or lies
    // on layer 1. A single waypoint has no step to test.
    const struct
    {
        const char* what;
        PathRecord path;
        bool fine;
    } cases[] = {
        {"clear", {{100, 100, 0}, {200, 100, 0}, {200, 150, 0}}, true},
        {"through the wall", {{100, 100, 0}, {300, 100, 0}}, false},
        {"too near the wall", {{100, 300, 0}, {200, 300, 0}}, false},
        {"through the wall into another area", {{100, 100, 0}, {300, 100}}, true},
        {"through the wall on another floor", {{100, 100, 0}, {300, 100, 0, 1}}, true},
        {"one waypoint", {{300, 100, 0}}, true},
    };
    for (const auto& c : cases) {
        Load({c.path});
        OWPath cursor;
        cursor.Init(uint16_t{0});
        EXPECT_EQ(cursor.TestIfPathIsFine(mMoveBox), c.fine) << c.what;
    }
}

// The same with a level engine, made first as the game makes it, whose display shows the bad steps.
class PatrolsOfALevel : public Patrols
{
protected:
    void SetUp() override
    {
        mpEngine = std::make_unique<OWEngine>(nullptr, nullptr);
        Patrols::SetUp();
    }

    void TearDown() override
    {
        // The reverse of SetUp: the guide and the grid go while the engine still exists.
        Patrols::TearDown();
        mpEngine.reset();
    }

    std::unique_ptr<OWEngine> mpEngine;
};

TEST_F(PatrolsOfALevel, TheStepsThatFailAreShownOnTheMap)
{
    AddWalls();
    // The first path has a clear step and one through the wall at x = 250; the second has one
    // step, too near the wall at y = 303.
    Load({{{100, 100, 0}, {200, 100, 0}, {300, 100, 0}}, {{100, 300, 0}, {200, 300, 0}}});
    for (uint16_t index : {0, 1}) {
        OWPath cursor;
        cursor.Init(index);
        EXPECT_FALSE(cursor.TestIfPathIsFine(mMoveBox));
    }
    // One entry for each path that failed, in the order of the tests, so the entry number is also
    // the path's index here.
    ASSERT_EQ(mpEngine->mlistBadPolyLines.Size(), 2u);
    const auto colours = [&](unsigned int entry) {
        const OWdisplayPolyLine& shown = *mpEngine->mlistBadPolyLines.Get(entry);
        // The entry points at the path's own waypoint list, so it can be matched by address.
        EXPECT_EQ(shown.mpSource, &mpGuide->mPaths[entry]->mWaypoints);
        return std::vector<bool>(shown.marrayColours.begin(), shown.marrayColours.end());
    };
    // One flag a step, true where the step failed: two steps give two flags, and the clear first
    // one stays false.
    EXPECT_EQ(colours(0), (std::vector<bool>{false, true}));   // through the wall
    EXPECT_EQ(colours(1), (std::vector<bool>{true}));          // too near it
}

TEST_F(Patrols, ACursorIsSavedWithItsHistory)
{
    LoadRow(3);
    LoadRow(4);
    Load({{{1, 1}}, {{100, 100, 0}, {200, 100, 0}, {300, 100, 0}}});
    OWPath saved;
    saved.Init(uint16_t{1});
    // Two steps from 0 leave the cursor at 2 with 1 as the previous index, so both saved values
    // differ from a fresh cursor's.
    ++saved;
    ++saved;
    OWposition place;
    place.SetPoint({150.5f, 99.25f});
    place.mpSector = mpArea;
    place.muwLayer = 1;   // the layer above the one floor
    saved.AddHistoryEntry(place, 9);
    // Moves the place 40 along x, which is the walked distance expected in the second history
    // entry.
    place.x += 40;
    saved.AddHistoryEntry(place, 4);
    const std::string path = mFolder / "cursor";
    {
        // The braces close the file before it is opened again for reading.
        ZEFile file(path, ZEfileMode::Write);
        ASSERT_TRUE(saved.SerializeStatus(file));
    }
    OWPath restored;
    {
        ZEFile file(path, ZEfileMode::Read);
        ASSERT_TRUE(restored.SerializeStatus(file));
    }
    // The restored pointer must be the loaded path itself, so the guide has to hold the same paths
    // when a save is read.
    EXPECT_EQ(restored.mpPath, mpGuide->mPaths[1].get());
    EXPECT_EQ(restored.mubCurrent, 2);
    EXPECT_EQ(restored.mubPrevious, 1);
    EXPECT_TRUE(restored.mbForward);
    ASSERT_EQ(restored.mlistHistory.Size(), 2u);
    const OWpathHistoryEntry& second = restored.mlistHistory.Get(1);
    EXPECT_EQ(second.mPosition.GetPoint(), ZEGeoPoint2D(190.5f, 99.25f));
    EXPECT_EQ(second.mPosition.mpSector, mpArea);
    EXPECT_EQ(second.mPosition.muwLayer, 1);
    EXPECT_EQ(second.mubDirection, 4);
    EXPECT_EQ(second.muwWalked, 40);

    // A cursor without a path, and saves that name what the level has not.
    const auto roundTrip = [&](OWPath& out, OWPath& in) {
        {
            ZEFile file(path, ZEfileMode::Write);
            EXPECT_TRUE(out.SerializeStatus(file));
        }
        ZEFile file(path, ZEfileMode::Read);
        return in.SerializeStatus(file);
    };
    OWPath idle;
    OWPath back;
    // Starts on a path, so that reading the idle cursor must take it off again.
    back.Init(uint16_t{0});
    ASSERT_TRUE(roundTrip(idle, back));
    EXPECT_FALSE(back.HasPath());
    EXPECT_EQ(back.muwPathIndex, OWPath::kNoPath);

    // The guide holds two paths, so 5 names none. Writing still succeeds; it is the reading that
    // answers false.
    saved.muwPathIndex = 5;
    EXPECT_FALSE(roundTrip(saved, back));
    saved.muwPathIndex = 1;
    // The path has three waypoints, 0 to 2, so 3 is the first index out of range.
    saved.mubCurrent = 3;
    EXPECT_FALSE(roundTrip(saved, back));

    // A walker may be put on a path of no waypoints; his cursor stays on its first place.
    Load({{}, {{1, 1}}});
    OWPath onEmpty;
    onEmpty.Init(uint16_t{0});
    OWPath read;
    ASSERT_TRUE(roundTrip(onEmpty, read));
    EXPECT_EQ(read.mpPath, mpGuide->mPaths[0].get());
    // Index 0 is accepted here although the path has no waypoint 0, so the range check must make
    // an exception for an empty path.
    EXPECT_EQ(read.mubCurrent, 0);
}

TEST_F(Patrols, TheGuideSavesEveryWaypoint)
{
    Load({{{1, 1}, {2, 2}}, {{3, 3}}});
    const std::string path = mFolder / "guide";
    {
        ZEFile file(path, ZEfileMode::Write);
        ASSERT_TRUE(mpGuide->Serialize(file));
    }
    // Three plain waypoints and the guide make four tags of 16 bytes, with nothing between them.
    EXPECT_EQ(std::filesystem::file_size(path), 16u * 4u);   // the guide's tag and one per waypoint
    ZEFile file(path, ZEfileMode::Read);
    EXPECT_TRUE(mpGuide->Serialize(file));
}

// A scripted waypoint whose variables cannot be saved does not fail the guide's part: the next
// waypoint still gets its part and the guide answers true.
TEST_F(Patrols, AWaypointsUnsavableVariablesLeaveTheGuidesPartWhole)
{
    // The member is assembled as an Actor and renamed afterwards, so the class loads normally and
    // fails only when its variables are saved.
    SDScriptAssembler script;
    script.AddClass("GuideTestLookout").AddMember("gadget", SCType::NativeType, "Actor");
    for (ClassInformations& information : script.Assemble()) {
        // A native type that saved games have no serialiser for.
        information.marrayMembers.at(0).mstrTypeName = "GuideTestGadget";
        // The test does not take the class out again, so its name should not be used by another
        // test.
        ZESimpleVirtualMachine::GetCodeManager().AddClass(std::move(information));
    }
    // Must be on before Load, because the waypoint is bound to its class while it is read.
    gGlobalOptions.bScriptsEnabled = true;
    Load({{{1, 1, 0xFFFF, 0, true, "GuideTestLookout"}, {2, 2}}});
    // Without this binding there would be no variables to fail on, and the test would prove
    // nothing.
    ASSERT_TRUE(mpGuide->mPaths[0]->mWaypoints[0]->IsBound());

    const std::string path = mFolder / "guide";
    // Declared outside the block so that the file is closed before its size is measured.
    bool saved = false;
    {
        ZEFile file(path, ZEfileMode::Write);
        saved = mpGuide->Serialize(file);
    }
    EXPECT_TRUE(saved);
    // The unsavable variables leave no bytes behind: the size is 48, as for two plain waypoints.
    EXPECT_EQ(std::filesystem::file_size(path), 16u * 3u);   // the guide's tag and both waypoints' tags
}

}   // namespace

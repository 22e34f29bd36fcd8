/*
 * Checks what the grid writes to a saved game and what it accepts back: its static repulsive
 * points, and the references that name its lines, zones, obstacles, gates and patches. The same
 * method writes or reads according to the mode of the file. RoundTrip runs both directions on one
 * file, while ReadBytes feeds the reader bytes made by hand. Bad line, obstacle, gate and patch
 * references make the call return false, but a zone reference outside the table ends the program.
 */
#include "OWFastFindGridFixture.h"

#include "game/map/OWRepulsivePoint.h"
#include "game/sight/OWSightObstacle.h"
#include "support/TemporaryFolder.h"
#include "zelibng/files/ZEFile.h"

#include <string>

namespace {

constexpr uint32_t kSavedGameVersion = 48;
constexpr size_t kTagSize = 16;

class SavedGrid : public GridTest
{
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        // Two floors, 0 and 1, so layer 2 is the one above the floors that the line test uses.
        Size(4, 4, 2);
    }

    // Runs the writer on a fresh file, then the reader on what it wrote; both answers must be true.
    template <class Write, class Read>
    void RoundTrip(Write write, Read read, uint32_t version = kSavedGameVersion)
    {
        {
            // The inner block ends the writer before the same path is opened for reading. The
            // version is set on both files because the written bytes do not carry it.
            ZEFile file(mFolder / "save", ZEfileMode::Write);
            file.SetVersion(version);
            ASSERT_TRUE(write(file));
        }
        ZEFile file(mFolder / "save", ZEfileMode::Read);
        file.SetVersion(version);
        ASSERT_TRUE(read(file));
    }

    // Reads the given bytes with the reader.
    template <class Read> bool ReadBytes(const std::string& bytes, Read read)
    {
        // A file name of its own leaves the "save" of the last round trip in place for Written.
        mFolder.Write("bytes", bytes);
        ZEFile file(mFolder / "bytes", ZEfileMode::Read);
        file.SetVersion(kSavedGameVersion);
        return read(file);
    }

    std::string Written(const std::string& name = "save") const { return mFolder.Read(name); }

    TemporaryFolder mFolder;
};

}   // namespace

TEST_F(SavedGrid, AnEmptyMissionWritesItsTagAndNoStaticPoint)
{
    Grid().Finalize();
    RoundTrip([&](ZEFile& file) { return Grid().Serialize(file); },
              [&](ZEFile& file) { return Grid().Serialize(file); });
    const std::string bytes = Written();
    // The tag and a 32-bit count of zero, 20 bytes in all.
    ASSERT_EQ(bytes.size(), kTagSize + 4);
    EXPECT_EQ(bytes.substr(kTagSize), std::string(4, '\0'));
}

TEST_F(SavedGrid, StaticRepulsivePointsSurviveAndReplaceThoseOfTheLevel)
{
    Grid().Finalize();
    OWRepulsivePoint kept({120, 80}, 3.0f, 9.0f);
    kept.mbActsOnCivilians = false;
    // A point and its layer sit at the same place in two vectors, so both must be filled together.
    Grid().mStaticRepulsivePoints.push_back(kept);
    Grid().mStaticRepulsivePointLayers.push_back(1);
    RoundTrip([&](ZEFile& file) { return Grid().Serialize(file); },
              [&](ZEFile& file) {
                  // The level built again has points of its own, which the load removes.
                  Grid().mStaticRepulsivePoints.assign(3, OWRepulsivePoint(ZEGeoPoint2D(1, 1)));
                  Grid().mStaticRepulsivePointLayers.assign(3, 0);
                  return Grid().Serialize(file);
              });
    ASSERT_EQ(Grid().mStaticRepulsivePoints.size(), 1u);
    const OWRepulsivePoint& point = Grid().mStaticRepulsivePoints[0];
    EXPECT_EQ(point.x, 120.0f);
    EXPECT_EQ(point.mfCore, 3.0f);
    EXPECT_FALSE(point.mbActsOnCivilians);
    // The serial comes back from the file; a point numbered afresh on loading would fail here.
    EXPECT_EQ(point.mulSerial, kept.mulSerial);
    EXPECT_EQ(Grid().mStaticRepulsivePointLayers, std::vector<uint16_t>{1});
}

TEST_F(SavedGrid, ACutShortFileFailsTheLoad)
{
    Grid().Finalize();
    Grid().mStaticRepulsivePoints.assign(2, OWRepulsivePoint(ZEGeoPoint2D(1, 1)));
    Grid().mStaticRepulsivePointLayers.assign(2, 0);
    {
        ZEFile file(mFolder / "save", ZEfileMode::Write);
        file.SetVersion(kSavedGameVersion);
        ASSERT_TRUE(Grid().Serialize(file));
    }
    const std::string whole = Written();
    // A count of a billion points and nothing behind it: the reads end it, nothing is reserved.
    const std::string huge = whole.substr(0, kTagSize) + std::string("\x00\xCA\x9A\x3B", 4);
    // The count's bytes are 0x3B9ACA00 in little-endian order, which is 1,000,000,000. The
    // explicit length of 4 is needed because the first byte is zero, where a plain literal would
    // end.
    EXPECT_FALSE(ReadBytes(huge, [&](ZEFile& file) { return Grid().Serialize(file); }));
    EXPECT_FALSE(
        ReadBytes(whole.substr(0, whole.size() - 1), [&](ZEFile& file) { return Grid().Serialize(file); }));
    // The whole file is read last, on the same grid, to show that a good load still works after
    // the two failed ones. The size of two then shows that nothing of them was added to.
    EXPECT_TRUE(ReadBytes(whole, [&](ZEFile& file) { return Grid().Serialize(file); }));
    EXPECT_EQ(Grid().mStaticRepulsivePoints.size(), 2u);
}

TEST_F(SavedGrid, OldSavedGamesCarryABlockThatIsSkipped)
{
    Grid().Finalize();
    {
        ZEFile file(mFolder / "save", ZEfileMode::Write);
        ASSERT_TRUE(Grid().Serialize(file));
    }
    const std::string tag = Written().substr(0, kTagSize);
    // A flag, two pairs of two 32-bit values, then no static points.
    const std::string block = std::string("\x01\x02\x00", 3) + std::string(16, '\x07') + std::string(4, '\0');
    // Version 3 skips 3 + 16 bytes and finds a count of zero. Version 4 takes the first four
    // bytes, 01 02 00 07, as a count of 117,441,025 with 19 bytes left behind it.
    for (uint32_t version : {3u, 4u}) {
        mFolder.Write("old", tag + block);
        ZEFile file(mFolder / "old", ZEfileMode::Read);
        file.SetVersion(version);
        const bool read = Grid().Serialize(file);
        // Version 4 reads the flag and the count as the number of points, and runs out.
        EXPECT_EQ(read, version == 3) << version;
    }
}

TEST_F(SavedGrid, LineReferencesNameAFloorAndAPlace)
{
    OWLine* first = AddLine({0, 0}, {10, 0}, 1);
    OWLine* second = AddLine({0, 10}, {10, 10}, 1);
    OWLine* above = AddLine({0, 20}, {10, 20}, 2);   // the layer above the floors is not searched
    Grid().Finalize();
    for (OWLine* line : {second, first, static_cast<OWLine*>(nullptr)}) {
        // The result starts at a line that is none of the expected answers, so a reader that
        // leaves it alone is caught.
        OWLine* back = above;
        RoundTrip([&](ZEFile& file) { return Grid().SerializeLinePointer(file, line); },
                  [&](ZEFile& file) { return Grid().SerializeLinePointer(file, back); });
        EXPECT_EQ(back, line);
    }
    OWLine* line = above;
    {
        ZEFile file(mFolder / "save", ZEfileMode::Write);
        ASSERT_TRUE(Grid().SerializeLinePointer(file, line));
    }
    // A line outside the searched floors still writes without an error, but its place is 0xFFFF,
    // which reads back as no line.
    EXPECT_EQ(Written(), std::string(4, '\xFF'));

    // A reference is a 16-bit floor followed by a 16-bit place in that floor's list. Place 0xFFFF
    // means no line even beside floor 0, and place 2 is the first beyond a list of two. A failed
    // read leaves the caller's pointer as it was.
    const struct
    {
        const char* what;
        std::string bytes;
        bool read;
        OWLine* line;
    } cases[] = {
        {"null with a floor", std::string("\x00\x00\xFF\xFF", 4), true, nullptr},
        {"second of floor 1", std::string("\x01\x00\x01\x00", 4), true, second},
        {"beyond the list", std::string("\x01\x00\x02\x00", 4), false, above},
        {"the layer above the floors", std::string("\x02\x00\x00\x00", 4), false, above},
        {"cut short", std::string("\x01\x00", 2), false, above},
    };
    for (const auto& c : cases) {
        OWLine* back = above;
        EXPECT_EQ(ReadBytes(c.bytes, [&](ZEFile& file) { return Grid().SerializeLinePointer(file, back); }),
                  c.read)
            << c.what;
        EXPECT_EQ(back, c.line) << c.what;
    }
}

TEST_F(SavedGrid, TableReferencesReadOnlyWhatTheTablesHold)
{
    OWSightObstacle ground;
    OWSightObstacle first;
    OWSightObstacle second;
    OWSightObstacle cart;
    ground.mulID = 0;
    first.mulID = 1;
    second.mulID = 2;
    cart.mulID = 3;
    Grid().marrayProjectionAreas.InsertLast(&ground);
    Grid().marrayProjectionAreas.InsertLast(&second);
    // Stand-ins for the obstacles of layer 0's own list, which the grid would delete.
    auto& own = const_cast<ZEArray<OWSightObstacle*>&>(Grid().GetLayer(0).marrayObstacles);
    own.InsertLast(&first);
    own.InsertLast(&second);

    OWSightObstacle* back = nullptr;
    for (OWSightObstacle* obstacle : {&second, &first}) {
        OWSightObstacle* pointer = obstacle;
        RoundTrip([&](ZEFile& file) { return Grid().SerializeSightObstaclePointer(file, pointer); },
                  [&](ZEFile& file) { return Grid().SerializeSightObstaclePointer(file, back); });
        EXPECT_EQ(back, obstacle);
    }
    // The default ground and an obstacle of no list come back as none.
    for (OWSightObstacle* obstacle : {&ground, &cart}) {
        OWSightObstacle* pointer = obstacle;
        back = &first;
        RoundTrip([&](ZEFile& file) { return Grid().SerializeSightObstaclePointer(file, pointer); },
                  [&](ZEFile& file) { return Grid().SerializeSightObstaclePointer(file, back); });
        EXPECT_EQ(back, nullptr);
    }
    OWSightObstacle* area = &second;
    RoundTrip([&](ZEFile& file) { return Grid().SerializeProjectionAreaPointer(file, area); },
              [&](ZEFile& file) { return Grid().SerializeProjectionAreaPointer(file, back); });
    EXPECT_EQ(back, &second);
    // The number written is the place of second in the projection areas, 1, and not its mulID,
    // which is 2.
    EXPECT_EQ(Written(), std::string("\x01\x00", 2));

    // Both lists hold two entries, so place 2 is the first one beyond them, even though an
    // obstacle with mulID 2 is in each.
    const std::string beyond("\x02\x00", 2);
    EXPECT_FALSE(
        ReadBytes(beyond, [&](ZEFile& file) { return Grid().SerializeSightObstaclePointer(file, back); }));
    EXPECT_FALSE(
        ReadBytes(beyond, [&](ZEFile& file) { return Grid().SerializeProjectionAreaPointer(file, back); }));
    OWGate* gate = nullptr;
    OWPatch* patch = nullptr;
    // No gate or patch has been added, so 0 and 0xFFFE name nothing and fail, while 0xFFFF is the
    // value for none and is accepted.
    EXPECT_FALSE(ReadBytes(std::string("\x00\x00", 2),
                           [&](ZEFile& file) { return Grid().SerializeGatePointer(file, gate); }));
    EXPECT_FALSE(ReadBytes(std::string("\xFE\xFF", 2),
                           [&](ZEFile& file) { return Grid().SerializePatchPointer(file, patch); }));
    EXPECT_TRUE(ReadBytes(std::string("\xFF\xFF", 2),
                          [&](ZEFile& file) { return Grid().SerializePatchPointer(file, patch); }));
    // The entries are local variables, so the tables are emptied before the fixture destroys the
    // grid, which would otherwise delete the obstacles of its layer.
    Grid().marrayProjectionAreas.Destroy();
    own.Destroy();
}

using SavedGridDeathTest = SavedGrid;

TEST_F(SavedGridDeathTest, ZoneReferencesOutsideTheTableAreFatal)
{
    // The first zone since SetUp reset the counter: it has serial 0 and is the one entry of the
    // table.
    OWSector* zone = AddZone(MakeBox(OWsectorType::Script, 0, 0, 10, 10), 0);
    Grid().Finalize();
    OWSector* back = zone;
    EXPECT_TRUE(ReadBytes(std::string("\xFF\xFF", 2),
                          [&](ZEFile& file) { return Grid().SerializeSectorPointer(file, back); }));
    EXPECT_EQ(back, nullptr);
    RoundTrip([&](ZEFile& file) { return Grid().SerializeSectorPointer(file, zone); },
              [&](ZEFile& file) { return Grid().SerializeSectorPointer(file, back); });
    EXPECT_EQ(back, zone);
    EXPECT_EXIT(ReadBytes(std::string("\x01\x00", 2),
                          [&](ZEFile& file) { return Grid().SerializeSectorPointer(file, back); }),
                ::testing::ExitedWithCode(1), "VERBOTEN : Serializing unknown sector.");
    OWSector stranger(OWsectorType::Script);   // serial 1, beyond a table of one entry
    OWSector* pointer = &stranger;
    // Writing is checked like reading: a zone that the table does not hold ends the program with
    // the same message. The file is opened inside the child process, which is the one that exits.
    EXPECT_EXIT(
        {
            ZEFile file(mFolder / "zone", ZEfileMode::Write);
            Grid().SerializeSectorPointer(file, pointer);
        },
        ::testing::ExitedWithCode(1), "VERBOTEN : Serializing unknown sector.");
}

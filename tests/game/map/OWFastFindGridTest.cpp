/*
 * Checks how the grid is built: its size, the mapping of coordinates to blocks, the entry of lines
 * and zones into cells, and the lines and corner points derived from a zone's outline. Tests that
 * look into cells or run queries call Finalize first, while those on derived features read the
 * layer lists, which the add calls fill at once. The last test covers the fatal errors for values
 * out of range and calls in the wrong order.
 */
#include "OWFastFindGridFixture.h"

#include "game/map/OWRepulsiveLine.h"
#include "game/map/OWRepulsivePoint.h"
#include "game/map/OWSectorMotionArea.h"

#include <cmath>

namespace {

using Zones = ZEArray<OWSector*>;
using Lines = ZEArray<OWLine*>;
using Points = ZEArray<OWPoint*>;

// Compares pointers and counts every match, so a test can demand that a line stands in a cell
// exactly once and not merely that it is there.
unsigned int CountIn(const OWgridSpan<OWLine>& span, const OWLine* line)
{
    unsigned int count = 0;
    for (const OWLine* entry : span)
        count += entry == line;
    return count;
}

}   // namespace

TEST_F(GridTest, ABackgroundPictureSizesTheBlocksAndTheMapBox)
{
    // A picture of 2000 by 1500 pixels on a level of 2 floors.
    Size(2000 / 64, 1500 / 64, 2);
    EXPECT_EQ(Grid().muwWidth, 31);
    EXPECT_EQ(Grid().muwHeight, 27);
    EXPECT_EQ(Grid().mboxMap.GetMin(), ZEGeoPoint2D(0, 0));
    EXPECT_EQ(Grid().mboxMap.GetMax(), ZEGeoPoint2D(1983, 1471));
    EXPECT_EQ(Grid().GetCellCount(), 31u * 27u * 3u);
}

TEST_F(GridTest, CoordinatesFallIntoClampedBlocks)
{
    Size(10, 6, 1);
    const uint16_t width = Grid().muwWidth;
    const uint16_t height = Grid().muwHeight;
    // 128 / 64 starts column 2, while 127.9 is still in column 1. With a width of 10, 64 * 10 +
    // 500 = 1140 would be column 17 and is clamped to 9.
    const struct
    {
        float x;
        uint16_t column;
    } columns[] = {
        {128.0f, 2},   {127.9f, 1}, {-3.0f, 0}, {64.0f * width + 500, static_cast<uint16_t>(width - 1)},
        {40000.0f, 0}, {NAN, 0},   // beyond 16 bits counts as negative
    };
    for (const auto& c : columns)
        EXPECT_EQ(Grid().GetColumn(c.x), c.column) << c.x;
    // The height is 6 + 4 = 10, so y = 394 falls into row 6. In the next check y = 650 would be
    // row 10 and is clamped to 9.
    EXPECT_EQ(Grid().GetRow(64.0f * (height - 4) + 10), height - 4);   // the first extra row
    EXPECT_EQ(Grid().GetRow(64.0f * height + 10), height - 1);
}

TEST_F(GridTest, ALineIsEnteredIntoTheBlocksItCrosses)
{
    Size(4, 4, 1);
    OWLine* line = AddLine({10, 10}, {100, 10}, 0);
    OWLine* diagonal = AddLine({10, 10}, {140, 140}, 0);
    Grid().Finalize();
    for (uint16_t row = 0; row < Grid().muwHeight; ++row)
        for (uint16_t column = 0; column < Grid().muwWidth; ++column) {
            const OWgridBlock& cell = Grid().GetCell(Grid().GetCellIndex(column, row, 0));
            // From x = 10 to 100 at y = 10 the line crosses columns 0 and 1 of row 0. Every other
            // cell has to be without it.
            EXPECT_EQ(CountIn(cell.mLines, line), row == 0 && column <= 1 ? 1u : 0u) << column << ',' << row;
            // Block boxes reach one pixel over, so the corners the diagonal passes through count.
            const bool onDiagonal = (row == column && row <= 2) || (row + 1 == column && column <= 2) ||
                                    (column + 1 == row && row <= 2);
            // The diagonal ends at 140, in block 2, so seven cells hold it: three on the diagonal
            // and two on each side of it.
            EXPECT_EQ(CountIn(cell.mLines, diagonal), onDiagonal ? 1u : 0u) << column << ',' << row;
        }
}

TEST_F(GridTest, ZonesStandInTheSectorTableByTheirSerial)
{
    Size(4, 4, 1);
    // The next zone takes this counter as its serial. Serial 7 grows the table to 8 entries with
    // null in the gaps, and serial 2 then fills a gap without changing the size.
    gswTotalNumberOfSectors = 7;
    OWSector* seventh = AddZone(MakeBox(OWsectorType::Script, 0, 0, 10, 10), 0);
    gswTotalNumberOfSectors = 2;
    OWSector* empty = AddZone(new OWSector(OWsectorType::Script), 0);
    ASSERT_EQ(Grid().marraySectors.Size(), 8u);
    for (unsigned int i : {0u, 1u, 3u, 4u, 5u, 6u})
        EXPECT_EQ(Grid().marraySectors.Get(i), nullptr) << i;
    EXPECT_EQ(Grid().marraySectors.Get(7), seventh);
    EXPECT_EQ(Grid().marraySectors.Get(2), empty);
    Grid().Finalize();
    // A zone without points is in the table only.
    Zones zones;
    // The box is clamped to the whole grid, so a zone missing from the result is in no cell of
    // this layer.
    Grid().GetSectors(ZEGeoBoundingBox2D(-100, -100, 1000, 1000), 0, OWsectorType::Script, zones);
    ASSERT_EQ(zones.Size(), 1u);
    EXPECT_EQ(zones.Get(0), seventh);
}

TEST_F(GridTest, AWalkableAreaAndAnObstacleZoneGetTheirCornersOnOppositeSides)
{
    Size(4, 4, 1);
    const struct
    {
        const char* what{};
        OWsectorTypes kind;
        uint32_t lineKind{};
        unsigned int corners{};
    } cases[] = {
        {"walkable", OWsectorTypes::FromBits(0x43), 0x83, 0},
        {"obstacle", OWsectorTypes::FromBits(0x42), 0x82, 4},
    };
    // Both cases use the same box with the same winding, and their kinds differ in bit 0 only.
    // That bit is carried into the line kinds, 0x83 and 0x82, and decides whether the four corners
    // become points.
    for (const auto& c : cases) {
        SetUp();
        Size(4, 4, 1);
        OWSector* zone = AddZone(MakeBox(c.kind, 0, 0, 100, 100), 0);
        Grid().AddSectorPoints(zone, 0, false);
        Grid().AddSectorLines(zone, 0, true);
        const OWgridLayer& layer = Grid().GetLayer(0);
        ASSERT_EQ(layer.marrayLines.Size(), 4u) << c.what;
        // Edge 0 closes the outline: from the last vertex to the first.
        EXPECT_EQ(layer.marrayLines.Get(0)->p0, ZEGeoPoint2D(0, 100)) << c.what;
        EXPECT_EQ(layer.marrayLines.Get(0)->p1, ZEGeoPoint2D(0, 0)) << c.what;
        for (OWLine* line : layer.marrayLines) {
            EXPECT_EQ(line->mKind.GetBits(), c.lineKind) << c.what;
            EXPECT_EQ(static_cast<OWRepulsiveLine*>(line)->muwMotionArea, zone->GetSerial()) << c.what;
        }
        EXPECT_EQ(layer.marrayPoints.Size(), c.corners) << c.what;
    }
}

TEST_F(GridTest, ARepeatedVertexKeepsItsLineButNeverDeviates)
{
    Size(4, 4, 1);
    OWSector* zone = AddZone(MakeZone(OWsectorTypes::FromBits(0x42), {{0, 0}, {50, 0}, {50, 0}, {0, 50}}), 0);
    Grid().AddSectorLines(zone, 0, true);
    ASSERT_EQ(Grid().GetLayer(0).marrayLines.Size(), 4u);
    // Edge i runs from vertex i - 1 to vertex i, so edge 2 joins the two equal vertices and has no
    // length. Dividing by that length would make the normal NaN, which the check below rules out.
    auto* degenerate = static_cast<OWRepulsiveLine*>(Grid().GetLayer(0).marrayLines.Get(2));
    float distance = 0.0f;
    EXPECT_FALSE(degenerate->IsDeviating({50, 1}, distance));
    EXPECT_FALSE(std::isnan(degenerate->mNormal.x));

    // Two vertices give lines but no corner points.
    OWSector* thin = AddZone(MakeZone(OWsectorTypes::FromBits(0x42), {{0, 0}, {50, 0}}), 0);
    const unsigned int points = Grid().GetLayer(0).marrayPoints.Size();
    Grid().AddSectorPoints(thin, 0, false);
    EXPECT_EQ(Grid().GetLayer(0).marrayPoints.Size(), points);
}

TEST_F(GridTest, LineKindsFollowTheZoneKind)
{
    Size(4, 4, 1);
    const struct
    {
        const char* what;
        uint32_t zone;
        uint32_t line;   // 0: no line
        bool bounds;     // the line names the zone as the one it bounds
    } cases[] = {
        {"material", 0x90, 0x28, true},
        {"script", 0x88, 0x18, false},
        {"script and material", 0x98, 0x18, false},
        {"edge kind", 0x10008, 0x808, true},
        {"patch trigger", 0x184, 0x48, false},
        {"door zone", 0x1040, 0, false},
    };
    for (const auto& c : cases) {
        OWSector* zone = MakeBox(OWsectorTypes::FromBits(c.zone), 0, 0, 60, 60);
        // Set before the lines are made, because they take over the zone's active flag at that
        // moment.
        zone->mbActive = false;
        AddZone(zone, 0);
        // All cases add to the same layer, so only the lines from this index on belong to the
        // current zone.
        const unsigned int before = Grid().GetLayer(0).marrayLines.Size();
        Grid().AddSectorLines(zone, 0, true);
        const ZEArray<OWLine*>& lines = Grid().GetLayer(0).marrayLines;
        ASSERT_EQ(lines.Size() - before, c.line ? 4u : 0u) << c.what;
        for (unsigned int i = before; i < lines.Size(); ++i) {
            EXPECT_EQ(lines.Get(i)->mKind.GetBits(), c.line) << c.what;
            EXPECT_FALSE(lines.Get(i)->mbActive) << c.what;
            // A line that does not bound its zone has a null mpSector. Script wins over material:
            // 0x98 gives the same line kind as 0x88 and no bounded zone.
            EXPECT_EQ(lines.Get(i)->mpSector, c.bounds ? zone : nullptr) << c.what;
        }
    }
}

TEST_F(GridTest, AMaskOrZoneEnteredTwiceIsReportedOnce)
{
    Size(4, 4, 1);
    OWSector* zone = MakeBox(OWsectorType::Script, 10, 10, 20, 20);
    AddZone(zone, 0);
    AddZone(zone, 0);
    Grid().Finalize();
    // The cell keeps both entries. Dropping the repeat is left to the query, which returns the
    // zone once.
    EXPECT_EQ(Grid().GetCell(Grid().GetCellIndex(0, 0, 0)).mSectors.muwCount, 2);
    Zones zones;
    Grid().GetSectors(ZEGeoPoint2D(15, 15), 0, OWsectorType::Script, zones);
    EXPECT_EQ(zones.Size(), 1u);
}

using GridDeathTest = GridTest;

TEST_F(GridDeathTest, ValuesBeyondTheGridAreFatal)
{
    // EXPECT_EXIT runs its statement in a child process, so nothing done there changes this grid.
    // It is therefore still without floors for the checks that follow, and Size comes only after
    // them.
    EXPECT_EXIT(Grid().SizeMap(0, 10), ::testing::ExitedWithCode(1), "at least one block wide");
    EXPECT_EXIT(Size(4, 4, 0), ::testing::ExitedWithCode(1), "at least one floor");
    EXPECT_EXIT(Grid().Finalize(), ::testing::ExitedWithCode(1), "no floors");
    EXPECT_EXIT(AddZone(MakeBox(OWsectorType::Script, 0, 0, 5, 5), 0), ::testing::ExitedWithCode(1),
                "before the floors");
    Size(4, 4, 2);
    // A level of 2 floors has layers 0 to 2, so 3 is the first one refused.
    EXPECT_EXIT(AddLine({0, 0}, {5, 5}, 3), ::testing::ExitedWithCode(1), "layer 3 of a level of 2 floors");
    EXPECT_EXIT(
        {
            gswTotalNumberOfSectors = 32768;
            AddZone(MakeBox(OWsectorType::Script, 0, 0, 5, 5), 0);
        },
        ::testing::ExitedWithCode(1), "beyond the sector table");
    EXPECT_EXIT(
        {
            for (int i = 0; i < 65536; ++i)
                Grid().AddPoint(new OWPoint(ZEGeoPoint2D(1, 1), OWpointType::Script), 0, false);
        },
        ::testing::ExitedWithCode(1), "Too many points");
    // Runs in the test process itself, unlike the statements above, so the grid stays finalized
    // for the last check.
    Grid().Finalize();
    EXPECT_EXIT(AddPoint({1, 1}, 0), ::testing::ExitedWithCode(1), "finalized grid");
}

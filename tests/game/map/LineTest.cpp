/*
 * Checks when a move counts as crossing a line, the extent of a line's ends, the kind bits the
 * line classes start with, and how an elevation line is read and highlighted. The lines are built
 * directly, without a grid. The reading tests make a 12-byte record and resolve its obstacle
 * numbers against a table handed in by the caller.
 */
#include "game/map/OWLine.h"
#include "game/map/OWLineKinds.h"

#include "MapRecords.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(Line, CrossingsOfAMove)
{
    const OWLine line({10, 0}, {10, 20}, OWlineType::MaterialA);
    const struct
    {
        const char* what{};
        // The crossing is one-sided: a move that ends on the line crosses it, one that starts
        // there does not. A walk from (0, 10) to (10, 10) and on to (20, 10) thus counts one
        // crossing, not two.
        ZEGeoSegment2D move;
        bool crossed{};
    } cases[] = {
        {"across", {{0, 10}, {20, 10}}, true},
        {"starting on the line", {{10, 10}, {20, 10}}, false},
        {"ending on the line", {{0, 10}, {10, 10}}, true},
        {"through the first end", {{0, -10}, {20, 10}}, false},
        {"short of the line", {{0, 10}, {9, 10}}, false},
        {"along the line", {{10, 2}, {10, 8}}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(line.IsCrossed(c.move), c.crossed) << c.what;
}

TEST(Line, ExtentOfTheEnds)
{
    const OWLine line({30, 5}, {30, -4}, {});
    EXPECT_EQ(line.GetXMin(), 30.0f);
    EXPECT_EQ(line.GetXMax(), 30.0f);
    EXPECT_EQ(line.GetYMin(), -4.0f);
    EXPECT_EQ(line.GetYMax(), 5.0f);
}

TEST(Line, KindsOfTheLineClasses)
{
    EXPECT_EQ(OWLine().mKind.GetBits(), 0u);
    EXPECT_EQ(OWMotionLine().mKind.GetBits(), 0x2u);
    EXPECT_EQ(OWMotionLine().muwMotionArea, 0xFFFF);
    EXPECT_EQ(OWLinePatch().mKind.GetBits(), 0x40u);
    EXPECT_EQ(OWLineScript().mKind.GetBits(), 0x10u);
    EXPECT_EQ(OWLineScript().GetScriptObjectKind(), OWscriptObjectKind::Line);
    EXPECT_EQ(OWElevationLine().mKind.GetBits(), 0xCu);
    EXPECT_EQ(OWCoverLine().mKind.GetBits(), 0x200u);
    EXPECT_TRUE(OWLine().mbActive);
}

TEST(ElevationLine, ReadsItsObstaclesFromTheTable)
{
    ZEArray<OWSightObstacle*> table;
    auto* const a = reinterpret_cast<OWSightObstacle*>(0x1000);   // never followed
    auto* const b = reinterpret_cast<OWSightObstacle*>(0x2000);
    table.InsertLast(a);
    table.InsertLast(b);
    // Four 16-bit coordinates and two 16-bit obstacle numbers make the 12 bytes. Number 1 picks
    // the second table entry, b, and 0xFFFF stands for no obstacle.
    RecordFile file(MapRecord().I16(1).I16(2).I16(3).I16(-4).U16(1).U16(0xFFFF));
    OWElevationLine line;
    EXPECT_EQ(line.InitializeFromProtoStream(*file, table), 12);
    EXPECT_EQ(line.p0, ZEGeoPoint2D(1, 2));
    EXPECT_EQ(line.p1, ZEGeoPoint2D(3, -4));
    EXPECT_EQ(line.mpObstacleA, b);
    EXPECT_EQ(line.mpObstacleB, nullptr);
}

TEST(ElevationLine, AnObstacleBeyondTheTableIsAFaultOfTheLevel)
{
    ZEArray<OWSightObstacle*> table;
    table.InsertLast(nullptr);
    // The table has one entry and it is null, so 0 finds nothing, 1 is the first number past the
    // end, and 0xFFFE is the last one before the value for none.
    for (uint16_t index : {uint16_t(0), uint16_t(1), uint16_t(0xFFFE)}) {
        RecordFile file(MapRecord().I16(0).I16(0).I16(5).I16(5).U16(0xFFFF).U16(index));
        OWElevationLine line;
        EXPECT_EXIT(line.InitializeFromProtoStream(*file, table), testing::ExitedWithCode(1),
                    "sight obstacle")
            << index;
    }
}

TEST(ElevationLine, ACrossingLightsItUp)
{
    OWElevationLine line;
    line.Highlight();
    EXPECT_EQ(line.muwHighlightColour, OWElevationLine::kHighlightColour);
    EXPECT_EQ(line.muwHighlightCountdown, OWElevationLine::kHighlightLength);
    // A countdown still running selects the second colour, and the full length starts anew.
    line.muwHighlightCountdown = 3;   // crossed again within ten draws
    line.Highlight();
    EXPECT_EQ(line.muwHighlightColour, OWElevationLine::kHighlightAgainColour);
    EXPECT_EQ(line.muwHighlightCountdown, OWElevationLine::kHighlightLength);
}

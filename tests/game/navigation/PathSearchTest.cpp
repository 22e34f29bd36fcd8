/*
 * Runs whole path searches in a yard of box obstacles and checks that the paths found can be
 * walked. Build makes a graph from the map and loads it, Find runs one search, and the result is
 * read from the finder's static mPath. The last test compares the search with an independent flood
 * fill on randomly placed boxes. That comparison goes one way only: where the flood fill finds a
 * way the search must too, but the search may also succeed where the flood fill fails.
 */
#include "PathGraphFixture.h"

#include <cstdlib>
#include <deque>

namespace {

// A box obstacle of the yard.
struct TestBox
{
    int16_t left, top, right, bottom;
};

constexpr TestBox kYard{0, 0, 630, 470};

// A yard of box obstacles with the graph the level tools would make of it.
class Field : public PathGraphTest
{
protected:
    void Build(const std::vector<TestBox>& obstacles, float reach = 1e9f)
    {
        mObstacles = obstacles;
        SDMotionArea& yard =
            mMap.AddArea(0, SDOutline::Box(kYard.left, kYard.top, kYard.right, kYard.bottom));
        for (const TestBox& box : obstacles)
            yard.mObstacles.push_back({0, SDOutline::Box(box.left, box.top, box.right, box.bottom)});
        // The map is first loaded with an empty graph, still shaped as one layer with one area to
        // match the map. Make then builds the real graph, and the second Load brings it in.
        mGraph = SDPathGraph();
        mGraph.mLayers = {{{}}};
        Load();
        mGraph = SDPathGraphBuilder::Make(mMap, reach);
        Load();
    }

    bool Find(ZEGeoPoint2D start, ZEGeoPoint2D goal, uint16_t sizeClass = 0, bool extracted = false)
    {
        // The request is static and keeps its flag between searches, so it is set on every call.
        OWPathFinder::mSearchRequest.mbExtracted = extracted;
        return OWPathFinder::FindPath(0, 0, sizeClass, start, goal);
    }

    // Every leg of the path is a free sweep of the box.
    static bool IsWalkable(const std::vector<ZEGeoPoint2D>& path)
    {
        // IsReachableGrid takes no box size and works with the finder's current one, so this
        // belongs right after the Find whose path it checks. A path of fewer than two points has
        // no legs and passes, which is why callers also check the size or the result of Find.
        for (size_t i = 0; i + 1 < path.size(); ++i)
            if (!OWPathFinder::IsReachableGrid(path[i], path[i + 1]))
                return false;
        return true;
    }

    // A flood fill on a fine lattice with a safe margin around the box: a way it finds is one that
    // any sound search must find too.
    bool FloodFinds(ZEGeoPoint2D start, ZEGeoPoint2D goal, const ZEGeoVector2D& half) const
    {
        constexpr int kStep = 4;
        // Start and goal are rounded down to the lattice, which moves them by less than 4 on each
        // axis. A margin of 6 covers that shift, so a free lattice point also means that the box
        // fits at the exact point.
        constexpr float kMargin = 6;
        const int columns = kYard.right / kStep + 1;
        const int rows = kYard.bottom / kStep + 1;
        const auto free = [&](int c, int r) {
            const float x = static_cast<float>(c * kStep);
            const float y = static_cast<float>(r * kStep);
            const float hx = half.x + kMargin;
            const float hy = half.y + kMargin;
            if (x - hx <= kYard.left || x + hx >= kYard.right || y - hy <= kYard.top ||
                y + hy >= kYard.bottom)
                return false;
            for (const TestBox& box : mObstacles)
                if (x + hx >= box.left && x - hx <= box.right && y + hy >= box.top && y - hy <= box.bottom)
                    return false;
            return true;
        };
        const int startColumn = static_cast<int>(start.x) / kStep;
        const int startRow = static_cast<int>(start.y) / kStep;
        const int goalColumn = static_cast<int>(goal.x) / kStep;
        const int goalRow = static_cast<int>(goal.y) / kStep;
        if (!free(startColumn, startRow) || !free(goalColumn, goalRow))
            return false;
        std::vector<bool> seen(static_cast<size_t>(columns * rows), false);
        std::deque<std::pair<int, int>> open{{startColumn, startRow}};
        seen[static_cast<size_t>(startRow) * static_cast<size_t>(columns) +
             static_cast<size_t>(startColumn)] = true;
        while (!open.empty()) {
            const auto [c, r] = open.front();
            open.pop_front();
            if (c == goalColumn && r == goalRow)
                return true;
            const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& step : steps) {
                const int nc = c + step[0];
                const int nr = r + step[1];
                // The bounds come first, because a negative column or row would become a huge
                // index when cast.
                if (nc < 0 || nr < 0 || nc >= columns || nr >= rows)
                    continue;
                const auto index =
                    static_cast<size_t>(nr) * static_cast<size_t>(columns) + static_cast<size_t>(nc);
                if (seen[index] || !free(nc, nr))
                    continue;
                // Marked when queued, not when taken out, so no cell enters the queue twice.
                seen[index] = true;
                open.emplace_back(nc, nr);
            }
        }
        return false;
    }

    std::vector<TestBox> mObstacles;
};

// A wall across the yard with a gap at the bottom.
const std::vector<TestBox> kWall{{300, 0, 340, 380}};

// The gap below the wall runs from y 380 to 470. At least three points are expected, since a path
// of only start and goal would cross the wall.
TEST_F(Field, AWayRoundAWallGoesByItsCorners)
{
    Build(kWall);
    ASSERT_TRUE(Find({100, 100}, {500, 100}));
    const auto path = Points(OWPathFinder::mPath);
    ASSERT_GE(path.size(), 3u);
    EXPECT_EQ(path.front(), ZEGeoPoint2D(100, 100));
    EXPECT_EQ(path.back(), ZEGeoPoint2D(500, 100));
    EXPECT_TRUE(IsWalkable(path));
    for (const ZEGeoPoint2D& point : path)
        EXPECT_FALSE(point.x > 300 && point.x < 340 && point.y < 380) << point.x << "," << point.y;
    // The larger box goes the same way on its own places.
    ASSERT_TRUE(Find({100, 100}, {500, 100}, 1));
    EXPECT_TRUE(IsWalkable(Points(OWPathFinder::mPath)));
}

TEST_F(Field, TheStraightWayNeedsTheExtractedFlag)
{
    Build(kWall);
    ASSERT_TRUE(Find({100, 100}, {200, 150}, 0, true));
    // The direct answer holds the goal alone, while a path from the graph begins with the start.
    EXPECT_EQ(Points(OWPathFinder::mPath), (std::vector<ZEGeoPoint2D>{{200, 150}}));
    // Without the flag the graph is searched even though the way is free.
    ASSERT_TRUE(Find({100, 100}, {200, 150}, 0, false));
    const auto path = Points(OWPathFinder::mPath);
    ASSERT_GE(path.size(), 2u);
    EXPECT_EQ(path.front(), ZEGeoPoint2D(100, 100));
    EXPECT_TRUE(IsWalkable(path));
}

TEST_F(Field, AGoalInAWallOrBeyondReachFindsNothing)
{
    // The wall fills the yard's whole height, so the first search has its goal inside it and the
    // second has no way to the other side. Both must leave mPath empty.
    Build({{300, 0, 340, 470}});   // a wall right across
    EXPECT_FALSE(Find({320, 200}, {320, 200}));
    EXPECT_EQ(OWPathFinder::mPath.Size(), 0u);
    EXPECT_FALSE(Find({100, 100}, {500, 100}));
    EXPECT_EQ(OWPathFinder::mPath.Size(), 0u);
}

TEST_F(Field, ADroppedSearchGivesUpAtOnce)
{
    Build(kWall);
    OWPathFinder::mbIgnoreNextPath = true;
    EXPECT_FALSE(Find({100, 100}, {500, 100}));
    // The flag is static and is cleared here so that it does not stop the searches of later tests.
    // The expectation before it is not fatal, so this line is reached even if it fails.
    OWPathFinder::mbIgnoreNextPath = false;
    EXPECT_EQ(OWPathFinder::mPath.Size(), 0u);
}

TEST_F(Field, ARequestForNoPartOfTheGraphFindsNothing)
{
    Build(kWall);
    // The graph has a single layer with a single area, so 3 names nothing in it; the next call
    // asks for size class 7 where the finder has two.
    EXPECT_FALSE(OWPathFinder::FindPath(3, 0, 0, {100, 100}, {500, 100}));
    EXPECT_FALSE(OWPathFinder::FindPath(0, 0, 7, {100, 100}, {500, 100}));
}

TEST_F(Field, RandomObstacleFieldsGetWalkablePathsWhereverAFloodFillFindsAWay)
{
    // A fixed seed makes the fields and pairs repeat from run to run with the same C library.
    std::srand(7);
    const auto draw = [](int low, int high) { return low + std::rand() % (high - low + 1); };
    int found = 0;
    for (int field = 0; field < 4; ++field) {
        std::vector<TestBox> boxes;
        // Obstacles kept apart by more than the largest box and a margin, so every gap is a passage.
        constexpr int kGap = 40;
        // Overlapping draws are thrown away, so the limit of 60 tries ends the loop even when
        // seven boxes do not fit; the field then has fewer. The larger class is 28 wide, and the
        // flood fill's margin of 6 on both sides makes that 40, the gap used here.
        for (int tries = 0; tries < 60 && boxes.size() < 7; ++tries) {
            const int w = draw(20, 90);
            const int h = draw(20, 90);
            const int x = draw(kGap, kYard.right - kGap - w);
            const int y = draw(kGap, kYard.bottom - kGap - h);
            const TestBox box{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(x + w),
                              static_cast<int16_t>(y + h)};
            bool apart = true;
            for (const TestBox& other : boxes)
                apart = apart && (box.left > other.right + kGap || box.right < other.left - kGap ||
                                  box.top > other.bottom + kGap || box.bottom < other.top - kGap);
            if (apart)
                boxes.push_back(box);
        }
        // The fixture is restarted by hand for every field. The map must be emptied as well,
        // because Build adds a yard to it each time, and SetUp must follow so that the framework's
        // own TearDown at the end finds a prepared fixture.
        TearDown();
        mMap = SDLevelMap();
        SetUp();
        Build(boxes);
        for (int pair = 0; pair < 25; ++pair) {
            const ZEGeoPoint2D start(static_cast<float>(draw(20, kYard.right - 20)),
                                     static_cast<float>(draw(20, kYard.bottom - 20)));
            const ZEGeoPoint2D goal(static_cast<float>(draw(20, kYard.right - 20)),
                                    static_cast<float>(draw(20, kYard.bottom - 20)));
            const uint16_t sizeClass = static_cast<uint16_t>(pair % 2);
            const bool floods = FloodFinds(start, goal, OWPathFinder::mListHalfDiagonals[sizeClass]);
            const bool searched = Find(start, goal, sizeClass);
            // Points may fall inside a box, and a gap just over 40 can lie between two lattice
            // columns. The flood fill then finds nothing, and only a path that the search does
            // return is checked.
            if (floods) {
                EXPECT_TRUE(searched) << "field " << field << " from " << start.x << "," << start.y << " to "
                                      << goal.x << "," << goal.y;
            }
            if (searched) {
                ++found;
                EXPECT_TRUE(IsWalkable(Points(OWPathFinder::mPath)))
                    << "field " << field << " from " << start.x << "," << start.y << " to " << goal.x << ","
                    << goal.y;
            }
        }
    }
    // Four fields of 25 pairs make 100 searches. Requiring more than 50 paths keeps the test from
    // passing with hardly any path checked.
    EXPECT_GT(found, 50);
}

}   // namespace

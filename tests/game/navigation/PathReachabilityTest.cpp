#include "PathGraphFixture.h"

namespace {

// A yard reaching past the map on every side, so that its own edges are far from the boxes tested, with
// a pillar, a gate that is shut at first and a blocking segment of the pathfinder's own. The map is 10
// by 8 blocks, and the grid has 4 more rows below it.
class Sweeps : public PathGraphTest
{
protected:
    void SetUp() override
    {
        PathGraphTest::SetUp();
        SDMotionArea& yard = mMap.AddArea(0, SDOutline::Box(-200, -200, 900, 1000));
        yard.mObstacles.push_back({0, SDOutline::Box(300, 100, 340, 200)});
        yard.mObstacles.push_back({0x2, SDOutline::Box(100, 300, 140, 340)});   // needs field 0 turned
        yard.mSegments.push_back({400, 0, 400, 50});
        mGraph.mLayers = {{{}}};
        Load();
        Aim(0);   // half diagonal (8, 5): the boxes are 7 by 4 each way
    }

    static void OpenTheGate()
    {
        ZEList<OWSector*> switchedOn;
        ASSERT_TRUE(OWPathFinder::SetStateSector(0, 0, 0, switchedOn));
        Aim(0);
    }
};

TEST_F(Sweeps, ABoxMustLieOnTheGridsBlocksAndOffEveryActiveLine)
{
    const struct
    {
        const char* what{};
        ZEGeoPoint2D point;
        bool authorised{};
    } cases[] = {
        {"half a unit off the left edge", {6.5f, 100}, true},
        {"a unit off the left edge", {6, 100}, false},
        {"in the rows below the map", {100, 600}, true},
        {"below the grid's last row", {100, 765}, false},
        {"beyond the grid's last column", {634, 100}, false},
        {"beside the pillar", {292, 150}, true},
        {"touching the pillar", {293, 150}, false},
        {"on the shut gate's edge", {100, 320}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OWPathFinder::ObjectPositionAutorized(c.point), c.authorised) << c.what;
    OpenTheGate();
    EXPECT_FALSE(OWPathFinder::ObjectPositionAutorized({100, 320}));
}

TEST_F(Sweeps, OnlyTheAreasBlockingSegmentsStopTheFastTest)
{
    EXPECT_FALSE(OWPathFinder::IsReachableFast({380, 20}, {420, 20}));
    EXPECT_FALSE(OWPathFinder::IsReachableFast({380, 50}, {420, 50}));   // touching its end
    EXPECT_TRUE(OWPathFinder::IsReachableFast({380, 60}, {420, 60}));
    EXPECT_TRUE(OWPathFinder::IsReachableFast({250, 150}, {390, 150}));   // through the pillar
    OpenTheGate();
    EXPECT_FALSE(OWPathFinder::IsReachableFast({380, 20}, {420, 20}));   // the states do not touch it
}

TEST_F(Sweeps, ASweepReachesOneUnitFurtherBehindThanAhead)
{
    const struct
    {
        const char* what{};
        ZEGeoPoint2D from, to;
        bool free{};
    } cases[] = {
        {"up to 7 short of the pillar", {200, 150}, {293, 150}, true},
        {"up to 6 short of the pillar", {200, 150}, {294, 150}, false},
        {"the same, leftward", {294, 150}, {200, 150}, false},
        {"leaving 9 behind the pillar", {349, 150}, {450, 150}, true},
        {"leaving 8 behind the pillar", {348, 150}, {450, 150}, false},
        {"the same, leftward", {450, 150}, {348, 150}, false},
        {"diagonally past the pillar", {200, 250}, {450, 240}, true},
        {"diagonally through the pillar", {200, 100}, {450, 220}, false},
        {"in the pillar, not moving", {320, 150}, {320, 150}, true},
        {"across the shut gate", {50, 320}, {200, 320}, true},
        // Bands beyond the grid's edges read only the blocks of the grid.
        {"off the map's left edge", {-70, 100}, {-70, 300}, true},
        {"below the grid", {100, 800}, {300, 900}, true},
        {"far below the grid", {100, 1600}, {300, 1700}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OWPathFinder::IsReachableGrid(c.from, c.to), c.free) << c.what;
    OpenTheGate();
    EXPECT_FALSE(OWPathFinder::IsReachableGrid({50, 320}, {200, 320}));
}

}   // namespace

/*
 * Loads a small map and its path graph into the path finder and checks the tables that come out,
 * then how turning a state field switches nodes, links and obstacle zones. The fixture only
 * describes the map and graph; Load turns that description into the finder's static tables, which
 * the assertions read directly. Tests that alter the description therefore do so before calling
 * Load. The last two tests feed Load inconsistent data and expect the process to exit with code 1.
 */
#include "PathGraphFixture.h"

namespace {

// Two areas on one floor; the first with three obstacle zones.
class TwoAreas : public PathGraphTest
{
protected:
    void SetUp() override
    {
        PathGraphTest::SetUp();
        SDMotionArea& yard = mMap.AddArea(0, SDOutline::Box(0, 0, 300, 300));
        yard.mObstacles.push_back({0, SDOutline::Box(20, 20, 40, 40)});
        yard.mObstacles.push_back({0x2, SDOutline::Box(100, 20, 140, 40)});   // needs field 0 turned
        yard.mObstacles.push_back({0, SDOutline::Box(200, 20, 240, 40)});
        mMap.AddArea(0, SDOutline::Box(320, 0, 600, 300));

        // A node gives its position, one place mask per size class, its condition and the indexes
        // of its links. Condition 0x2 is met only after a turn of field 0: the state 0x55555555
        // holds 01 in every two-bit field, and the turn makes the lowest one 10.
        SDGraphNode always{50, 50, {15, 15}, 0, {0, 1}};
        SDGraphNode second{80, 80, {15, 15}, 0x2, {}};
        SDGraphNode third{90, 60, {15, 15}, 0, {2}};
        mGraph.mLayers = {{{{always, second, third}}, {}}};
        // A link names the node it enters first and the node it leaves second. The last braces
        // pick a configuration per size class, so {1, 0} gives class 0 configuration 1 and class 1
        // configuration 0, which allows no passage.
        mGraph.mLinks = {
            {{0, 0, 0, 1}, {0, 0, 0, 0}, 10, 0, {1, 0}},     // to the node that is off at first
            {{0, 0, 0, 2}, {0, 0, 0, 0}, 10, 0x1, {1, 1}},   // off once field 0 is turned
            {{0, 0, 0, 0}, {0, 0, 0, 2}, 10, 0, {1, 1}},
        };
        mGraph.mConfigurations = {{true, 0, {}, {}}, {false, 4, {2, 8}, {4, 4}}};
    }

    static const OWpathGraphObstacle& Active() { return OWPathFinder::mListPathGraphLayers[0][0][0]; }
};

TEST_F(TwoAreas, TheSectorTableNumbersAreasAfterTheirObstacleZones)
{
    Load();
    // Areas and zones share one numbering: the first area takes 0, its three zones 1 to 3, and the
    // next area 4. Only areas have entries, so 3 cannot be converted.
    EXPECT_EQ(OWPathFinder::mListSectorConversion,
              (std::vector<std::pair<uint16_t, uint16_t>>{{0, 0}, {4, 1}}));
    EXPECT_EQ(OWPathFinder::ConvertSector(4), 1);
    EXPECT_EQ(OWPathFinder::ConvertSector(0), 0);
    EXPECT_EQ(OWPathFinder::ConvertSector(3), 0);   // reported, and area 0
    EXPECT_EQ(mMap.SerialOfArea(0, 1), 4);
}

TEST_F(TwoAreas, ReadingResolvesNodesLinksAndConfigurations)
{
    // The last argument leaves the states unapplied: GetState is 0 and conditions do not yet
    // remove any node or link.
    Load(10, 8, false);
    ASSERT_EQ(OWPathFinder::mListHalfDiagonals.size(), 2u);
    EXPECT_EQ(OWPathFinder::mListHalfDiagonals[1], ZEGeoVector2D(14, 9));
    ASSERT_EQ(mpGrid->marrayHalfDiagonals.Size(), 2u);   // the grid keeps a copy for the movers
    EXPECT_EQ(OWPathFinder::slAllocatedObstacles, 1);
    EXPECT_EQ(OWPathFinder::slAllocatedAltObstacles, 1);
    EXPECT_EQ(mpGrid->marrayHalfDiagonals.Get(1), ZEGeoVector2D(14, 9));
    const OWpathGraphObstacle& nodes = Active();
    ASSERT_EQ(nodes.size(), 3u);   // not yet switched: all active
    const OWpathGraphNode& first = *nodes[0];
    EXPECT_EQ(first.mPosition, ZEGeoPoint2D(50, 50));
    EXPECT_EQ(first.mWedgeA, ZEGeoVector2D(1, 0));
    EXPECT_EQ(first.mWedgeB, ZEGeoVector2D(-1, 0));
    ASSERT_EQ(first.mListLinks.size(), 2u);
    const OWpathGraphLink& link = *first.mListLinks[0];
    EXPECT_EQ(link.mlpFrom, nodes[0]);
    EXPECT_EQ(link.mlpTo, nodes[1]);
    ASSERT_EQ(link.mListConfigurations.size(), 2u);
    ASSERT_NE(link.mListConfigurations[0], nullptr);
    EXPECT_EQ(link.mListConfigurations[0]->mubArrivalPlaces, 4);
    EXPECT_EQ(link.mListConfigurations[0]->mListFromPlaces, (std::vector<uint8_t>{2, 8}));
    EXPECT_EQ(link.mListConfigurations[1], nullptr);   // the configuration of no passage
    EXPECT_EQ(OWPathFinder::GetState(0, 0), 0u);
}

TEST_F(TwoAreas, TurningAFieldSwitchesNodesLinksAndZones)
{
    Load();
    EXPECT_EQ(OWPathFinder::GetState(0, 0), 0x55555555u);
    ASSERT_EQ(Active().size(), 2u);   // the node of condition 0x2 is off
    OWpathGraphNode* first = Active()[0];
    EXPECT_EQ(first->mListLinks.size(), 2u);
    const auto& zones = OWPathFinder::mlpListMoveLayers[0][0]->mlistObstacleSectors;
    ASSERT_EQ(zones.Size(), 2u);
    OWSector* switchable = OWPathFinder::mlpListAlternativeMoveLayers[0][0]->mlistObstacleSectors[0];
    EXPECT_FALSE(switchable->IsActive());

    ZEList<OWSector*> switchedOn;
    EXPECT_TRUE(OWPathFinder::SetStateSector(0, 0, 0, switchedOn));
    EXPECT_EQ(OWPathFinder::GetState(0, 0), 0x55555556u);
    ASSERT_EQ(switchedOn.Size(), 1u);
    EXPECT_EQ(switchedOn[0], switchable);
    EXPECT_TRUE(switchable->IsActive());
    EXPECT_EQ(zones.Size(), 3u);
    EXPECT_EQ(Active().size(), 3u);
    ASSERT_EQ(first->mListLinks.size(), 1u);   // the link of condition 0x1 went off
    EXPECT_EQ(first->mListInactiveLinks.size(), 1u);

    // Back again: the zone goes off, which counts as a change, but is not returned.
    switchedOn.Destroy();
    // Sixteen two-bit fields fill the 32-bit state, so index 16 wraps round and the lowest field
    // goes from 10 back to 01.
    EXPECT_TRUE(OWPathFinder::SetStateSector(0, 0, 16, switchedOn));   // field 16 is field 0
    EXPECT_EQ(OWPathFinder::GetState(0, 0), 0x55555555u);
    EXPECT_EQ(switchedOn.Size(), 0u);
    EXPECT_FALSE(switchable->IsActive());
    EXPECT_EQ(Active().size(), 2u);
    EXPECT_EQ(first->mListLinks.size(), 2u);

    // A field that no zone depends on moves nothing and answers false.
    EXPECT_FALSE(OWPathFinder::SetStateSector(0, 0, 3, switchedOn));
}

TEST_F(TwoAreas, RestoredStatesGiveTheSameGraphAsTurns)
{
    Load();
    ZEList<OWSector*> switchedOn;
    OWPathFinder::SetStateSector(0, 0, 0, switchedOn);
    const uint32_t turned = OWPathFinder::GetState(0, 0);
    const size_t links = Active()[0]->mListLinks.size();
    Load();
    // The state is written directly, without SetStateSector, so SetStatesAll alone has to bring
    // the node and link lists into line with it.
    OWPathFinder::marrayStates[0][0] = turned;
    OWPathFinder::SetStatesAll();
    EXPECT_EQ(Active().size(), 3u);
    EXPECT_EQ(Active()[0]->mListLinks.size(), links);
}

TEST_F(TwoAreas, MergingBringsEveryNodeBack)
{
    Load();
    OWPathFinder::MergeStates();
    EXPECT_EQ(Active().size(), 3u);
    EXPECT_EQ(OWPathFinder::GetState(0, 1), 0u);
}

TEST_F(TwoAreas, TheGraphEndsWithThePathFinder)
{
    Load();
    // The tables are static and would outlive the object, so its destruction has to empty them and
    // bring the allocation counters back to 0.
    mpPathFinder.reset();
    EXPECT_TRUE(OWPathFinder::mListPathGraphLayers.empty());
    EXPECT_TRUE(OWPathFinder::marrayStates.empty());
    EXPECT_TRUE(OWPathFinder::mListSectorConversion.empty());
    EXPECT_TRUE(OWPathFinder::mlpListMoveLayers.empty());
    EXPECT_EQ(OWPathFinder::slAllocatedObstacles, 0);
    EXPECT_EQ(OWPathFinder::slAllocatedAltObstacles, 0);
}

// Each case breaks one agreement between records: an index past the end, a link listed under a
// node it does not leave, or a list whose length does not fit the two size classes, its partner
// list or the map's two areas.
TEST_F(TwoAreas, ADamagedGraphIsFatal)
{
    const struct
    {
        const char* what;
        void (*damage)(SDPathGraph&);
    } cases[] = {
        {"node reference", [](SDPathGraph& g) { g.mLinks[0].mTo.muwNode = 9; }},
        {"link index", [](SDPathGraph& g) { g.mLayers[0][0][0][0].muwLinks[0] = 7; }},
        {"link index",
         [](SDPathGraph& g) { g.mLayers[0][0][0][0].muwLinks[0] = 2; }},   // leaves another node
        {"configuration index", [](SDPathGraph& g) { g.mLinks[1].muwConfigurations[0] = 5; }},
        {"place masks", [](SDPathGraph& g) { g.mLayers[0][0][0][1].maubPlaces = {15}; }},
        {"link configurations", [](SDPathGraph& g) { g.mLinks[0].muwConfigurations = {1}; }},
        {"place pairs", [](SDPathGraph& g) { g.mConfigurations[1].maubTo = {4}; }},
        {"area count", [](SDPathGraph& g) { g.mLayers[0].pop_back(); }},
    };
    const SDPathGraph sound = mGraph;
    for (const auto& c : cases) {
        // The damage is done in place, so every case starts again from the sound copy.
        mGraph = sound;
        c.damage(mGraph);
        // EXPECT_EXIT runs the load in a child process, so the exit does not end the test run, and
        // it looks for c.what in the error output.
        EXPECT_EXIT(Load(), ::testing::ExitedWithCode(1), c.what) << c.what;
    }
}

TEST_F(TwoAreas, ACountBeyondTheEndOfTheStreamIsFatal)
{
    // Counts of records that the rest of the chunk cannot hold, each checked before anything is made.
    const struct
    {
        const char* what;
        // Words in reading order: size classes, layers, areas, then obstacles and nodes, links and
        // configurations. In {0, 1, 2, 0, 0, 50000} two areas without obstacles come before the
        // link count.
        std::vector<uint16_t> words;
    } cases[] = {
        {"size classes", {40000}},
        {"obstacle count", {0, 1, 2, 60000}},
        {"node count", {0, 1, 2, 1, 60000}},
        {"link count", {0, 1, 2, 0, 0, 50000}},
        {"configuration count", {0, 1, 2, 0, 0, 0, 60000}},
    };
    for (const auto& c : cases) {
        mWriteGraph = [&c](SDChunkWriter& out) {
            for (uint16_t word : c.words)
                out.U16(word);
        };
        EXPECT_EXIT(Load(), ::testing::ExitedWithCode(1), c.what) << c.what;
    }
}

}   // namespace

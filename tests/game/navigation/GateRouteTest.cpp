#include "GateFixture.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWPCDescription.h"
#include "game/profiles/OWCharacterProfile.h"

namespace {

// A row of areas from west to east: the start, a middle area, the goal, joined by a gate each.
class Row : public GateMap
{
protected:
    void SetUp() override
    {
        GateMap::SetUp();
        mpStart = AddArea();
        mpMiddle = AddArea();
        mpGoal = AddArea();
        mpWest = AddGate(mpStart, {10, 0}, mpMiddle, {20, 0}, 100);
        // Listed the other way round: the route crosses it from its side B.
        mpEast = AddGate(mpGoal, {60, 0}, mpMiddle, {50, 0}, 7);
        Link();
    }

    bool Route(ZEList<OWGate*>& route, OWSector* from = nullptr)
    {
        return Grid().FindPathGates(route, nullptr, {0, 0}, from ? from : mpStart, 0, {100, 0}, mpGoal, 0,
                                    false);
    }

    OWSectorMotionArea* mpStart = nullptr;
    OWSectorMotionArea* mpMiddle = nullptr;
    OWSectorMotionArea* mpGoal = nullptr;
    TestGate* mpWest = nullptr;
    TestGate* mpEast = nullptr;
};

TEST_F(Row, TheRouteListsTheGatesInWalkingOrderWithTheirSenses)
{
    ZEList<OWGate*> route;
    ASSERT_TRUE(Route(route));
    EXPECT_EQ(Gates(route), (std::vector<OWGate*>{mpWest, mpEast}));
    EXPECT_TRUE(mpWest->mSearch.mbTowardB);
    EXPECT_FALSE(mpEast->mSearch.mbTowardB);
    // The gate of the start area is asked as a first gate, the next one as a later gate.
    ASSERT_EQ(mpWest->mAsked.size(), 1u);
    EXPECT_TRUE(mpWest->mAsked[0].mbFirst);
    EXPECT_TRUE(mpWest->mAsked[0].mbTowardB);
    ASSERT_EQ(mpEast->mAsked.size(), 1u);
    EXPECT_FALSE(mpEast->mAsked[0].mbFirst);
    EXPECT_FALSE(mpEast->mAsked[0].mbTowardB);
}

TEST_F(Row, AGateThatRefusesTheWalkerClosesTheWay)
{
    const struct
    {
        const char* what;
        bool westAtStart, east, eastAtStart;
        bool fromMiddle, found;
    } cases[] = {
        {"all open", true, true, true, false, true},
        {"the start area's gate refuses", false, true, true, false, false},
        {"a later gate refuses", true, false, true, false, false},
        // A jump may answer a first gate otherwise than a later one.
        {"the same gate as a first gate", true, false, true, true, true},
        {"refused as a first gate", true, true, false, true, false},
    };
    for (const auto& c : cases) {
        mpWest->mbOpenAtStart = c.westAtStart;
        mpEast->mbOpen = c.east;
        mpEast->mbOpenAtStart = c.eastAtStart;
        ZEList<OWGate*> route;
        EXPECT_EQ(Route(route, c.fromMiddle ? mpMiddle : nullptr), c.found) << c.what;
        EXPECT_EQ(route.Size(), c.found ? (c.fromMiddle ? 1u : 2u) : 0u) << c.what;
    }
}

TEST_F(Row, AnAreaWithoutGatesHasNoRoute)
{
    OWSectorMotionArea* island = AddArea();
    ZEList<OWGate*> route;
    EXPECT_FALSE(Route(route, island));
    EXPECT_FALSE(Grid().FindPathGates(route, nullptr, {0, 0}, nullptr, 0, {100, 0}, mpGoal, 0, false));
    EXPECT_EQ(route.Size(), 0u);
}

TEST_F(Row, OnlyAGateSearchCarriesTheCrossingCostOn)
{
    ZEList<OWGate*> route;
    ASSERT_TRUE(Route(route));
    EXPECT_FLOAT_EQ(mpWest->mSearch.mfCostSoFar, 10.0f);
    EXPECT_FLOAT_EQ(mpWest->mSearch.mfEstimate, 80.0f);   // from its exit point
    EXPECT_FLOAT_EQ(mpWest->mSearch.mfTotal, 190.0f);
    EXPECT_FLOAT_EQ(mpEast->mSearch.mfCostSoFar, 10.0f + 30.0f + 100.0f);

    // The same row, its last gate a door: the crossing counts only in the ordering.
    TearDown();
    SetUp();
    auto* door = AddGate<TestDoor>(mpGoal, {160, 0}, mpMiddle, {150, 0}, 7);
    door->mDoorPoint = {155, 10};
    Link();
    ZEList<OWGate*> into;
    ASSERT_TRUE(Grid().FindPathIntoDoor(into, nullptr, {0, 0}, mpStart, 0, door, false));
    EXPECT_EQ(Gates(into), (std::vector<OWGate*>{mpWest, door}));
    EXPECT_FLOAT_EQ(door->mSearch.mfCostSoFar, 10.0f + 130.0f);
    EXPECT_FLOAT_EQ(mpWest->mSearch.mfEstimate, std::hypot(135.0f, 10.0f));   // to the door's own point
}

TEST_F(Row, TheWayToADoorEndsOnTheSideItIsReachedFrom)
{
    auto* door = AddGate<TestDoor>(mpGoal, {160, 0}, mpMiddle, {150, 0}, 7);
    door->muwLayerA = 2;
    door->muwLayerB = 1;
    Link();
    ZEList<OWGate*> route;
    ZEGeoPoint2D point;
    OWSector* area = nullptr;
    uint16_t layer = 0;
    ASSERT_TRUE(Grid().FindPathToDoor(route, point, area, layer, nullptr, {0, 0}, mpStart, 0, door, false));
    EXPECT_EQ(Gates(route), (std::vector<OWGate*>{mpWest}));
    EXPECT_EQ(point, ZEGeoPoint2D(150, 0));
    EXPECT_EQ(area, mpMiddle);
    EXPECT_EQ(layer, 1);

    // A door of the start area: nothing to walk through before it.
    ZEList<OWGate*> none;
    ASSERT_TRUE(Grid().FindPathToDoor(none, point, area, layer, nullptr, {155, 0}, mpMiddle, 0, door, false));
    EXPECT_EQ(none.Size(), 0u);
}

class Fork : public GateMap
{
protected:
    void SetUp() override
    {
        GateMap::SetUp();
        mpStart = AddArea();
        mpGoal = AddArea();
    }

    OWSectorMotionArea* mpStart = nullptr;
    OWSectorMotionArea* mpGoal = nullptr;
};

TEST_F(Fork, TheGateWithTheSmallerTotalIsTakenAndAmongEqualsTheNewest)
{
    // Queued first, but dearer.
    TestGate* dear = AddGate(mpStart, {10, 0}, mpGoal, {20, 0}, 50);
    TestGate* cheap = AddGate(mpStart, {10, 10}, mpGoal, {20, 10}, 5);
    Link();
    ZEList<OWGate*> route;
    ASSERT_TRUE(Grid().FindPathGates(route, nullptr, {0, 0}, mpStart, 0, {20, 5}, mpGoal, 0, false));
    EXPECT_EQ(Gates(route), (std::vector<OWGate*>{cheap}));

    cheap->mfCost = dear->mfCost;
    cheap->mPointA = dear->mPointA;
    cheap->mPointB = dear->mPointB;
    ZEList<OWGate*> tie;
    ASSERT_TRUE(Grid().FindPathGates(tie, nullptr, {0, 0}, mpStart, 0, {20, 5}, mpGoal, 0, false));
    EXPECT_EQ(Gates(tie), (std::vector<OWGate*>{cheap}));
}

// A door locked to the gang costs a player character what it costs anyone: the way through it is the
// short one, and he picks its lock on the way.
TEST_F(Fork, ALockedDoorCostsAPlayerCharacterOnlyItsCrossing)
{
    OWCharacterProfile profile;
    OWPCDescription description(&profile, false, OWdifficulty::Normal);
    OWElementActorPC pc(&description);
    auto* locked = AddGate<TestDoor>(mpStart, {10, 0}, mpGoal, {20, 0}, 10);
    locked->mAccess.mbLockedForPCs = true;
    AddGate(mpStart, {10, 100}, mpGoal, {20, 100}, 10);
    Link();
    ZEList<OWGate*> route;
    ASSERT_TRUE(Grid().FindPathGates(route, &pc, {0, 0}, mpStart, 0, {20, 0}, mpGoal, 0, false));
    EXPECT_EQ(Gates(route), (std::vector<OWGate*>{locked}));
    EXPECT_FLOAT_EQ(locked->mSearch.mfTotal, 20.0f);
}

TEST_F(Fork, TheOpenListIsSortedNewestFirstAndMeetsAGateOnlyBehindAnother)
{
    TestGate* a = AddGate(mpStart, {}, mpGoal, {});
    TestGate* b = AddGate(mpStart, {}, mpGoal, {});
    TestGate* c = AddGate(mpStart, {}, mpGoal, {});
    const auto open = [&] { return Gates(Grid().mlistOpenGates); };
    a->mSearch.mfTotal = 5;
    b->mSearch.mfTotal = 10;
    Grid().AddToListOpenGates(b);
    Grid().AddToListOpenGates(a);
    EXPECT_EQ(open(), (std::vector<OWGate*>{a, b}));
    c->mSearch.mfTotal = 10;
    Grid().AddToListOpenGates(c);
    EXPECT_EQ(open(), (std::vector<OWGate*>{a, c, b}));
    // Queued again for less, c is met where it stands and not put in twice...
    c->mSearch.mfTotal = 7;
    Grid().AddToListOpenGates(c);
    EXPECT_EQ(open(), (std::vector<OWGate*>{a, c, b}));
    // ...but a gate cheaper than the first entry is put in front of its old entry.
    b->mSearch.mfTotal = 1;
    Grid().AddToListOpenGates(b);
    EXPECT_EQ(open(), (std::vector<OWGate*>{b, a, c, b}));
    Grid().ResetGraphGates();
    EXPECT_EQ(open().size(), 0u);
}

}   // namespace

/*
 * Checks how a route passes round a single node, and the order of the search's open list. A node
 * has four docking places, the bits 1, 2, 4 and 8, one at each corner of a box around it. The
 * functions under test are given the places where a link may arrive and those where the route may
 * leave, and they append the points walked between them. Nodes and links are built by hand here,
 * without loading a map.
 */
#include "game/navigation/OWPathFinder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const ZEGeoVector2D kHalf(8, 5);

// One corner node at (100, 100) with every place usable, and a link into it from another node.
class Corner : public ::testing::Test
{
protected:
    // The size class and half diagonal are static members of the finder, so each test sets them
    // again. Class 0 selects the first entry of marrayPlaces and mListConfigurations, which is why
    // one entry in each is enough.
    void SetUp() override
    {
        OWPathFinder::muwCurrentHalfDiagonal = 0;
        OWPathFinder::mCurrentHalfDiagonal = kHalf;
        mNode.mPosition = ZEGeoPoint2D(100, 100);
        mNode.marrayPlaces = {15};
        mFrom.marrayPlaces = {15};
        mLink.mlpFrom = &mFrom;
        mLink.mlpTo = &mNode;
        mLink.mListConfigurations = {&mConfiguration};
    }

    // Uses the same half diagonal as SetUp gives the finder, so these points can be compared
    // exactly with those of a computed path.
    ZEGeoPoint2D Dock(uint8_t place) const { return OWPathFinder::DockingPoint(&mNode, place, kHalf); }

    std::vector<ZEGeoPoint2D> Docks(std::initializer_list<uint8_t> places) const
    {
        std::vector<ZEGeoPoint2D> points;
        for (uint8_t place : places)
            points.push_back(Dock(place));
        return points;
    }

    static std::vector<ZEGeoPoint2D> Points(const ZEGeoPolyLine2DList& path)
    {
        return {path.GetPoints().begin(), path.GetPoints().end()};
    }

    OWpathGraphNode mNode;
    OWpathGraphNode mFrom;
    OWpathGraphLink mLink;
    OWpathGraphLinkConfiguration mConfiguration;
};

TEST(DockingPlaces, StepsAndCounts)
{
    // True steps up through 1, 2, 4, 8 and wraps to 1; false steps the other way. Only the four
    // low bits count as places, so 16 has none.
    EXPECT_EQ(OWPathFinder::NextDockingPlace(8, true), 1);
    EXPECT_EQ(OWPathFinder::NextDockingPlace(2, true), 4);
    EXPECT_EQ(OWPathFinder::NextDockingPlace(1, false), 8);
    EXPECT_EQ(OWPathFinder::NextDockingPlace(4, false), 2);
    EXPECT_EQ(OWPathFinder::NumberOfPlaces(7), 3);
    EXPECT_EQ(OWPathFinder::NumberOfPlaces(15), 4);
    EXPECT_EQ(OWPathFinder::NumberOfPlaces(16), 0);
}

TEST_F(Corner, DockingPointsAndTheirGoodSides)
{
    EXPECT_EQ(Dock(1), ZEGeoPoint2D(92, 95));
    EXPECT_EQ(Dock(2), ZEGeoPoint2D(108, 95));
    EXPECT_EQ(Dock(4), ZEGeoPoint2D(108, 105));
    EXPECT_EQ(Dock(8), ZEGeoPoint2D(92, 105));
    // 3 is two places at once, which has no docking point; the result is the origin.
    EXPECT_EQ(Dock(3), ZEGeoPoint2D(0, 0));
    const struct
    {
        ZEGeoPoint2D point;
        uint8_t place{};
        bool first{}, good{};
    } cases[] = {
        {{80, 120}, 1, true, true},    // below the up-left place
        {{120, 80}, 1, false, true},   // to its right
        {{80, 80}, 1, true, false},    // away from the node along its diagonal
        {{80, 80}, 1, false, false},   {{100, 100}, 1, true, false},   // towards the node
        {{100, 100}, 1, false, false}, {{120, 120}, 2, false, true}, {{80, 80}, 2, true, true},
        {{120, 80}, 4, true, true},    {{120, 120}, 8, true, true},  {{80, 80}, 8, false, true},
        {{80, 80}, 3, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OWPathFinder::IsGoodDockingPlace(c.point, &mNode, c.place, kHalf, c.first), c.good)
            << c.point.x << "," << c.point.y << " place " << int(c.place) << " first " << c.first;
}

// Places 2 and 8 are both one step from 1. PassAroundNode takes 8 and returns the from places
// paired with it, 4 and 1; PassAroundLastNode takes 2 for the same masks.
TEST_F(Corner, TwoTargetsOneStepAwayAreChosenDifferentlyAtTheFirstNode)
{
    mConfiguration.mubArrivalPlaces = 2 | 8;
    mConfiguration.mListFromPlaces = {4, 1, 2};
    mConfiguration.mListToPlaces = {8, 8, 2};
    ZEGeoPolyLine2DList path;
    EXPECT_EQ(OWPathFinder::PassAroundNode(&mLink, 1, path), 4 | 1);
    EXPECT_EQ(Points(path), Docks({8, 1}));   // arrives at 8, passes 1

    ZEGeoPolyLine2DList last;
    OWPathFinder::PassAroundLastNode(&mNode, 2 | 8, 1, last);
    EXPECT_EQ(Points(last), Docks({2, 1}));
}

TEST_F(Corner, TheOppositePlaceIsReachedCounterClockwise)
{
    mConfiguration.mubArrivalPlaces = 4;
    ZEGeoPolyLine2DList path;
    // From 4 to 1 is two steps either way, through 8 or through 2; both functions go through 8.
    // The return value of 0 does not keep the points from being added.
    EXPECT_EQ(OWPathFinder::PassAroundNode(&mLink, 1, path), 0);   // no pair arrives at 4
    EXPECT_EQ(Points(path), Docks({4, 8, 1}));
    ZEGeoPolyLine2DList last;
    OWPathFinder::PassAroundLastNode(&mNode, 4, 1, last);
    EXPECT_EQ(Points(last), Docks({4, 8, 1}));
}

TEST_F(Corner, SeveralLeavingPlacesTakeTheShortestWalkAndTheLowerStart)
{
    mConfiguration.mubArrivalPlaces = 2;
    ZEGeoPolyLine2DList path;
    // Both 1 and 4 are one step from 2, and the lower place, 1, is chosen.
    OWPathFinder::PassAroundNode(&mLink, 1 | 4, path);
    EXPECT_EQ(Points(path), Docks({2, 1}));
}

TEST_F(Corner, ASharedSinglePlaceIsTheOnlyPoint)
{
    mConfiguration.mubArrivalPlaces = 2 | 4;
    mConfiguration.mListFromPlaces = {8};
    mConfiguration.mListToPlaces = {4};
    ZEGeoPolyLine2DList path;
    // Place 4 is in both masks, so no walk is needed and its point is added once. The pair from 8
    // to 4 makes the result 8.
    EXPECT_EQ(OWPathFinder::PassAroundNode(&mLink, 4 | 8, path), 8);
    EXPECT_EQ(Points(path), Docks({4}));
    ZEGeoPolyLine2DList none;
    EXPECT_EQ(OWPathFinder::PassAroundNode(&mLink, 0, none), 0);
    EXPECT_EQ(none.Size(), 0u);
}

TEST_F(Corner, AWalkWithNoWayRoundEndsAtTheLeavingPlace)
{
    // With only 1 and 4 usable, both ways from 4 to 1 are cut at once, at 8 and at 2.
    mNode.marrayPlaces = {1 | 4};   // a damaged mask: no neighbouring places
    ZEGeoPolyLine2DList last;
    OWPathFinder::PassAroundLastNode(&mNode, 4, 1, last);
    EXPECT_EQ(Points(last), Docks({1}));
    mNode.marrayPlaces = {15};
    mConfiguration.mubArrivalPlaces = 0;   // and a configuration with nowhere to arrive
    ZEGeoPolyLine2DList path;
    OWPathFinder::PassAroundNode(&mLink, 2 | 8, path);
    EXPECT_EQ(Points(path), Docks({2}));
}

TEST(OpenList, EqualTotalsComeOutNewestFirst)
{
    OWPathFinder::mListOpenNodes.clear();
    OWpathGraphNode a, b, c, d;
    a.mfTotal = 5;
    b.mfTotal = 3;
    c.mfTotal = 5;
    d.mfTotal = 9;
    // A node goes in front of others with the same total: a gives (a), b gives (b, a), c with 5
    // goes before a, and d with 9 goes last.
    for (OWpathGraphNode* node : {&a, &b, &c, &d})
        OWPathFinder::AddToListOpenNodes(node);
    EXPECT_EQ(OWPathFinder::mListOpenNodes, (std::vector<OWpathGraphNode*>{&b, &c, &a, &d}));
    // A node met again before its new place keeps its old entry.
    a.mfTotal = 6;
    OWPathFinder::AddToListOpenNodes(&a);
    EXPECT_EQ(OWPathFinder::mListOpenNodes.size(), 4u);
    // The list is static and holds pointers to local nodes, so it must be emptied before they go
    // out of scope.
    OWPathFinder::mListOpenNodes.clear();
}

}   // namespace

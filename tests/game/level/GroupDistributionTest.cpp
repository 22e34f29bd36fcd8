/*
 * Checks how a selected group of PCs is given places to walk to. One test covers the choice
 * between keeping formation and spreading out, the next the list of used pairs that this choice
 * fills in, and the last two the ring of spread offsets and the sharing of places among PCs. The
 * functions under test get plain points, so no level is loaded.
 */
#include "game/level/commands/OWGroupDistribution.h"

#include "game/level/OWEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Points = std::vector<ZEGeoPoint2D>;

// The second member of each candidate is left at its default, because the share-out is checked
// here by position alone.
std::vector<OWdestinationCandidate> Places(const Points& points)
{
    std::vector<OWdestinationCandidate> places;
    for (const ZEGeoPoint2D& point : points)
        places.push_back({point, {}});
    return places;
}

}   // namespace

TEST(GroupDistribution, AGroupKeepsItsShapeOnlyWhenEveryPCHasANeighbourOfItsOwn)
{
    // Three PCs need three different close pairs. The triangle of 40 has them, as its apex lies
    // 34.641 above the base and all sides measure 40. The line has only two pairs of 40, its ends
    // being 80 apart, so one PC goes without.
    const struct
    {
        const char* what;
        Points positions;
        OWgroupManner manner;
    } cases[] = {
        {"alone", {{100, 100}}, OWgroupManner::Formation},
        {"a pair is always spread", {{100, 100}, {150, 100}}, OWgroupManner::Spread},
        {"a triangle of 40", {{100, 100}, {140, 100}, {120, 134.641f}}, OWgroupManner::Formation},
        {"a line of 40: the last has no unused pair",
         {{100, 100}, {140, 100}, {180, 100}},
         OWgroupManner::Spread},
        {"a triangle with a side of 8", {{100, 100}, {108, 100}, {104, 140}}, OWgroupManner::Spread},
        {"a triangle too wide to link", {{100, 100}, {200, 100}, {150, 186}}, OWgroupManner::Spread},
    };
    for (const auto& c : cases) {
        // Each case needs an empty list, since a pair noted for one group would count as used for
        // the next.
        ZEList<uint32_t> junctions;
        EXPECT_EQ(ChooseGroupManner(c.positions, junctions), c.manner) << c.what;
    }
}

TEST(GroupDistribution, JunctionsNameAPairWhicheverWayItIsAsked)
{
    ZEList<uint32_t> junctions;
    EXPECT_TRUE(OWEngine::IsNotAnUsedJunction(2, 1, junctions));
    OWEngine::AddJunction(2, 1, junctions);
    EXPECT_FALSE(OWEngine::IsNotAnUsedJunction(1, 2, junctions));
    // The smaller number sits in the high half and the larger in the low half, so 2,1 and 1,2 both
    // give 0x00010002.
    EXPECT_EQ(junctions[0], (1u << 16) | 2u);
    EXPECT_TRUE(OWEngine::IsNotAnUsedJunction(1, 3, junctions));
}

TEST(GroupDistribution, FourSpreadPlacesLieAQuarterTurnApartRoundThePoint)
{
    for (uint16_t position = 0; position < 4; ++position) {
        const ZEGeoVector2D offset = GetSpreadOffset(position, 4);
        EXPECT_NEAR(offset.Norm(), kGroupSpreadRadius, 1e-4f) << position;
        // The modulo closes the ring, so position 3 is compared with position 0. A dot product of
        // zero means a right angle.
        const ZEGeoVector2D next = GetSpreadOffset(static_cast<uint16_t>((position + 1) % 4), 4);
        EXPECT_NEAR(offset * next, 0.0f, 1e-3f) << position;
    }
    EXPECT_FLOAT_EQ(GetSpreadOffset(0, 4).x, 0.0f);
    EXPECT_FLOAT_EQ(GetSpreadOffset(0, 4).y, -kGroupSpreadRadius);
    EXPECT_NEAR(GetSpreadOffset(2, 4).y, kGroupSpreadRadius, 1e-4f);
}

TEST(GroupDistribution, PlacesGoToTheirNearestClaimantsAndContestedOnesToTheFarthest)
{
    struct Expected
    {
        uint16_t position;
        ZEGeoPoint2D point;
        bool contested;
    };
    // Second case: both PCs are nearest to (0,0), at 10 and 30, so PC 1 wins it as contested. PC 0
    // then takes (100,0) unopposed in the next round.
    const struct
    {
        const char* what;
        Points places;
        Points positions;
        std::vector<bool> leftOut;
        std::vector<Expected> assignments;
    } cases[] = {
        {"each PC nearest to a place of its own, in the order of the places",
         {{0, 0}, {100, 0}},
         {{95, 0}, {5, 0}},
         {false, false},
         {{1, {0, 0}, false}, {0, {100, 0}, false}}},
        {"the farther claimant wins, the nearer takes the rest in the next round",
         {{0, 0}, {100, 0}},
         {{10, 0}, {30, 0}},
         {false, false},
         {{1, {0, 0}, true}, {0, {100, 0}, false}}},
        {"equally far claimants: the first in the selection",
         {{0, 0}, {0, 100}},
         {{-10, 0}, {10, 0}},
         {false, false},
         {{0, {0, 0}, true}, {1, {0, 100}, false}}},
        {"claimants standing on the place itself: the first takes it and the share-out ends",
         {{50, 50}, {50, 96}},
         {{50, 50}, {50, 50}},
         {false, false},
         {{0, {50, 50}, true}, {1, {50, 96}, false}}},
        {"a PC left out claims nothing", {{0, 0}}, {{5, 0}, {10, 0}}, {true, false}, {{1, {0, 0}, false}}},
        {"more PCs than places: those left over stay",
         {{0, 0}},
         {{5, 0}, {10, 0}},
         {false, false},
         {{1, {0, 0}, true}}},
    };
    for (const auto& c : cases) {
        std::vector<bool> placed = c.leftOut;
        const std::vector<OWgroupAssignment> made =
            DistributeDestinations(Places(c.places), c.positions, placed);
        // The loop below indexes the expected list by the size of the result, so a difference in
        // length has to end the test here.
        ASSERT_EQ(made.size(), c.assignments.size()) << c.what;
        for (size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(made[i].muwPosition, c.assignments[i].position) << c.what << " #" << i;
            EXPECT_EQ(made[i].mPoint, c.assignments[i].point) << c.what << " #" << i;
            EXPECT_EQ(made[i].mbContested, c.assignments[i].contested) << c.what << " #" << i;
        }
    }
}

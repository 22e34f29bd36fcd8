#include "game/map/OWFastFindGrid.h"
#include "game/map/OWRepulsiveLine.h"
#include "game/navigation/OWHikingGuide.h"
#include "game/navigation/OWPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr uint8_t kEast = 4;
constexpr uint8_t kNorth = 0;
constexpr float kVertical = kZEGeoViewVerticalScale;
const ZEGeoBoundingBox2D kSmallBox(-0.5f, -0.5f, 0.5f, 0.5f);

OWposition At(float x, float y)
{
    OWposition position;
    position.SetPoint({x, y});
    return position;
}

std::vector<uint16_t> Walked(const OWPath& path)
{
    std::vector<uint16_t> walked;
    for (const OWpathHistoryEntry& entry : path.mlistHistory)
        walked.push_back(entry.muwWalked);
    return walked;
}

std::vector<ZEGeoPoint2D> Points(const ZEList<OWposition>& positions)
{
    std::vector<ZEGeoPoint2D> points;
    for (const OWposition& position : positions)
        points.push_back(position.GetPoint());
    return points;
}

// A grid of open ground with one wall, for the followers' side steps.
class Ground : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mpGrid = std::make_unique<OWFastFindGrid>();
        mpGrid->SizeMap(10, 10);
        mpGrid->SetLayerCount(1);
        // Up the screen along x = 110, 10 to the right of a way walked north along x = 100.
        mpGrid->AddLine(new OWRepulsiveLine({110, 100}, {110, 400}, 0, 5), 0, true);
        mpGrid->Finalize();
    }

    // The leader walks from one point to another, an entry every step.
    static void Walk(OWPath& path, ZEGeoPoint2D from, ZEGeoVector2D step, int steps, uint8_t direction)
    {
        for (int i = 0; i <= steps; ++i) {
            const ZEGeoPoint2D at = from + step * static_cast<float>(i);
            path.AddHistoryEntry(At(at.x, at.y), direction);
        }
    }

    std::unique_ptr<OWFastFindGrid> mpGrid;
};

TEST_F(Ground, TheHistoryGrowsByTheGroundWalked)
{
    OWPath path;
    path.AddHistoryEntry(At(0, 0), kEast);
    path.AddHistoryEntry(At(0.9f, 0), kEast);   // less than 1 walked: nothing
    path.AddHistoryEntry(At(0, 0.5f), kEast);   // 0.87 on the ground
    EXPECT_EQ(Walked(path), std::vector<uint16_t>{0});
    path.AddHistoryEntry(At(0, 10), kEast);   // 17.43 on the ground
    path.AddHistoryEntry(At(12.5f, 10), kEast);
    EXPECT_EQ(Walked(path), (std::vector<uint16_t>{0, 17, 29}));

    // Past 1000 every entry loses the oldest one's walk.
    path.mlistHistory.Get(0).muwWalked = 300;
    path.mlistHistory.Get(1).muwWalked = 400;
    path.mlistHistory.Get(2).muwWalked = 995;
    path.AddHistoryEntry(At(22.5f, 10), kNorth);
    EXPECT_EQ(Walked(path), (std::vector<uint16_t>{0, 100, 695, 705}));
    EXPECT_EQ(path.mlistHistory.Get(3).mubDirection, kNorth);
}

TEST_F(Ground, FollowersStandInPairsBehindTheLeader)
{
    OWPath path;
    Walk(path, {0, 200}, {10, 0}, 10, kEast);
    ZEList<OWposition> positions;
    ZEList<uint16_t> directions;
    path.ComputePatrolPositions(positions, directions, 3, kSmallBox);
    const float side = 20.0f * kVertical;   // south, on the ground
    EXPECT_EQ(Points(positions), (std::vector<ZEGeoPoint2D>{{70, 200 + side}, {70, 200 - side}, {40, 200}}));
    EXPECT_EQ(std::vector<uint16_t>(directions.begin(), directions.end()), (std::vector<uint16_t>(3, kEast)));
    // The history now starts at the last follower's place.
    EXPECT_EQ(Walked(path), (std::vector<uint16_t>{40, 50, 60, 70, 80, 90, 100}));

    // An even number ends with a follower on the left.
    ZEList<OWposition> pair;
    ZEList<uint16_t> pairDirections;
    path.ComputePatrolPositions(pair, pairDirections, 2, kSmallBox);
    EXPECT_EQ(Points(pair), (std::vector<ZEGeoPoint2D>{{70, 200 + side}, {70, 200 - side}}));
}

TEST_F(Ground, TooShortAHistoryGivesNoPlaceAndKeepsItsEntries)
{
    OWPath path;
    ZEList<OWposition> positions;
    ZEList<uint16_t> directions;
    path.ComputePatrolPositions(positions, directions, 2, kSmallBox);
    path.AddHistoryEntry(At(0, 0), kEast);
    path.ComputePatrolPositions(positions, directions, 2, kSmallBox);
    EXPECT_EQ(positions.Size(), 0u);
    EXPECT_EQ(path.mlistHistory.Size(), 1u);

    // Far enough for one pair only: the third follower finds no place and nothing is trimmed.
    OWPath shortWalk;
    Walk(shortWalk, {0, 100}, {10, 0}, 4, kEast);
    shortWalk.ComputePatrolPositions(positions, directions, 3, kSmallBox);
    EXPECT_EQ(positions.Size(), 2u);
    EXPECT_EQ(shortWalk.mlistHistory.Size(), 5u);
}

TEST_F(Ground, AWallBesideTheWayShortensTheSideStep)
{
    OWPath path;
    // Each step of 10 up the screen is 17 on the ground: the first pair stands at the ninth entry.
    Walk(path, {100, 390}, {0, -10}, 10, kNorth);
    ZEList<OWposition> positions;
    ZEList<uint16_t> directions;
    path.ComputePatrolPositions(positions, directions, 2, kSmallBox);
    ASSERT_EQ(positions.Size(), 2u);
    EXPECT_EQ(positions.Get(0).GetPoint(), ZEGeoPoint2D(106, 310));   // 0.3 of the step to the right
    EXPECT_EQ(positions.Get(1).GetPoint(), ZEGeoPoint2D(80, 310));    // the whole step to the left

    // With a wider box no side step is allowed on the right: the follower stays on the way.
    OWPath wide;
    Walk(wide, {100, 390}, {0, -10}, 10, kNorth);
    ZEList<OWposition> onTheWay;
    wide.ComputePatrolPositions(onTheWay, directions, 2, ZEGeoBoundingBox2D(-4, -4, 4, 4));
    EXPECT_EQ(onTheWay.Get(0).GetPoint(), ZEGeoPoint2D(100, 310));
}

TEST_F(Ground, AReturnToThePatrolWalksTheWaypointsBehind)
{
    OWHikingGuide guide;
    auto patrol = std::make_unique<OWPatrolPath>();
    for (const ZEGeoPoint2D& point : {ZEGeoPoint2D(0, 0), {30, 0}, {30, 40}, {0, 40}, {0, 80}}) {
        auto waypoint = std::make_unique<OWWaypoint>();
        waypoint->mwX = static_cast<int16_t>(point.x);
        waypoint->mwY = static_cast<int16_t>(point.y);
        waypoint->muwLayer = 2;
        patrol->mWaypoints.push_back(std::move(waypoint));
    }
    guide.mPaths.push_back(std::move(patrol));
    OWPath path;
    path.Init(uint16_t{0});
    path.InitializeHistoryEntriesOnPath();   // at the first waypoint: nothing behind
    EXPECT_EQ(path.mlistHistory.Size(), 0u);
    path.SetCurrentWaypointIndex(3);
    path.InitializeHistoryEntriesOnPath();
    const uint16_t down = static_cast<uint16_t>(40.0f / kVertical);   // 69.7 on the ground
    EXPECT_EQ(Walked(path), (std::vector<uint16_t>{0, 30, static_cast<uint16_t>(30 + down)}));
    std::vector<uint8_t> sectors;
    for (const OWpathHistoryEntry& entry : path.mlistHistory)
        sectors.push_back(entry.mubDirection);
    EXPECT_EQ(sectors, (std::vector<uint8_t>{4, 8, 12}));
    EXPECT_EQ(path.mlistHistory.Get(2).mPosition.GetPoint(), ZEGeoPoint2D(30, 40));
    EXPECT_EQ(path.mlistHistory.Get(2).mPosition.muwLayer, 2);

    path.ResetHistory();
    EXPECT_EQ(path.mlistHistory.Size(), 0u);
}

}   // namespace

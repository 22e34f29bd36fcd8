/*
 * Checks whether a straight line between two points is clear of blocks, how the grid remembers
 * such answers, and how it describes the ray. Each test starts from the fixture's three blocks and
 * asks IsReachable either by obstacle type or with an explicit list of obstacles. Both forms share
 * one cache in the grid, whose key comes from the sums of the two points' coordinates. An earlier
 * answer can therefore stand in for a later, different question, so Forget has to run between
 * checks that must be computed afresh.
 */
#include "SightGrid.h"

#include "zelibng/containers/ZEListUnique.h"

#include <limits>

namespace {

constexpr OWsightObstacleType kSight = OWsightObstacleType::Sight;
constexpr OWsightObstacleType kProjectiles = OWsightObstacleType::Projectiles;

// A block standing on the ground, one floating between heights 20 and 50 beside it, and a wall that
// stops sight only, further down the map.
class LineOfSight : public SightGrid
{
protected:
    void SetUp() override
    {
        SightGrid::SetUp();
        mpBlock = AddBlock(100, 100, 200, 200, 50);
        mpFloating = AddBlock(300, 100, 400, 200, 50, 20);
        mpWall = AddBlock(100, 300, 200, 340, 50, 0, 0x2);
        Finalize();
    }

    OWSightObstacle* mpBlock = nullptr;
    OWSightObstacle* mpFloating = nullptr;
    OWSightObstacle* mpWall = nullptr;
};

}   // namespace

TEST_F(LineOfSight, RoundOneBlock)
{
    // The sloping cases turn on the height at each edge crossed. From (50, 100) to (250, 0) in x
    // and z the line is at 75 over the near edge x = 100 but at 25 over the far one x = 200, under
    // the top of 50, so it is blocked.
    const struct
    {
        const char* what{};
        ZEGeoPoint3D from, to;
        bool sees{};
    } cases[] = {
        {"over the top", {50, 150, 60}, {250, 150, 60}, true},
        {"through the block", {50, 150, 10}, {250, 150, 10}, false},
        {"level with the top: an edge met blocks", {50, 150, 50}, {250, 150, 50}, false},
        {"over the near edge, under the top at the far one", {50, 150, 100}, {250, 150, 0}, false},
        {"over the near edge and down short of the far one", {50, 150, 100}, {150, 150, 51}, true},
        {"from inside to inside, no edge crossed", {120, 150, 10}, {180, 150, 10}, true},
        {"straight down through the top", {150, 150, 100}, {150, 150, 10}, false},
        {"straight down beside it", {250, 150, 100}, {250, 150, 10}, true},
        {"straight down its side, from above", {100, 150, 100}, {100, 150, 10}, false},
        {"straight down its side, from above to above", {100, 150, 100}, {100, 150, 60}, true},
        {"under the floating block", {250, 150, 10}, {450, 150, 10}, true},
        {"between the floating block's planes", {250, 150, 30}, {450, 150, 30}, false},
        {"inside the floating block, no edge crossed", {320, 150, 30}, {380, 150, 30}, true},
        {"up through the floating block's bottom", {350, 150, 10}, {350, 150, 30}, false},
        {"from below it to above it, inside its outline", {340, 150, 10}, {360, 150, 60}, false},
        {"a point at height 0 and one below", {0, 0, 0}, {10, 10, -1}, true},
        {"both below the ground", {500, 150, -10}, {600, 150, -10}, true},
    };
    for (const auto& c : cases) {
        Forget();
        EXPECT_EQ(Grid().IsReachable(c.from, c.to, kSight), c.sees) << c.what;
        // The reversed pair has the same coordinate sums, so without this the second check would
        // only read back the first answer.
        Forget();
        EXPECT_EQ(Grid().IsReachable(c.to, c.from, kSight), c.sees) << c.what << ", backwards";
    }
}

TEST_F(LineOfSight, PointsOnEitherSideOfTheGroundNeverSeeEachOtherAndAskNoCache)
{
    const int32_t misses = giNonHit;
    const int32_t hits = giHit;
    EXPECT_FALSE(Grid().IsReachable({0, 0, 5}, {10, 10, -1}, kSight));
    // Cut to whole numbers both heights would be 0, so the sides have to be told apart on the
    // float values.
    EXPECT_FALSE(Grid().IsReachable({0, 0, -0.5f}, {10, 10, 0.5f}, kSight));
    EXPECT_EQ(giNonHit, misses);
    EXPECT_EQ(giHit, hits);
    EXPECT_FALSE(AnySlotValid());

    // The list form applies the rule only when asked to.
    const ZEListUnique<OWSightObstacle*> none;
    EXPECT_FALSE(Grid().IsReachable({0, 0, 5}, {10, 10, -1}, none, true, false));
    EXPECT_FALSE(AnySlotValid());
    // The fourth argument switches the ground rule on and the fifth bypasses the cache. With the
    // rule off and an empty list nothing can block the line.
    EXPECT_TRUE(Grid().IsReachable({0, 0, 5}, {10, 10, -1}, none, false, false));
}

TEST_F(LineOfSight, AnswersAreRememberedByThePointsSumsAlone)
{
    // The wall covers y 300 to 340. Either way round the pair sums to 300, 640 and 20, which gives
    // both directions one key.
    const ZEGeoPoint3D a(150, 280, 10), b(150, 360, 10);   // across the wall
    EXPECT_FALSE(Grid().IsReachable(a, b, kSight));
    const int32_t hits = giHit;
    // The projectiles pass the wall, but the remembered answer is for sight, and either way round.
    EXPECT_FALSE(Grid().IsReachable(b, a, kProjectiles));
    EXPECT_EQ(giHit, hits + 1);
    Forget();
    // With the slots cleared the answer is worked out for projectiles, and the wall no longer
    // counts.
    EXPECT_TRUE(Grid().IsReachable(b, a, kProjectiles));

    // Two pairs with the same sums share one answer: the open stretch between the blocks, then a longer
    // one through both of them.
    Forget();
    EXPECT_TRUE(Grid().IsReachable({220, 150, 10}, {280, 150, 10}, kSight));
    // Both pairs sum to 500, 300 and 20, so this returns the answer stored for the short stretch
    // although the block on the ground is in the way.
    EXPECT_TRUE(Grid().IsReachable({50, 150, 10}, {450, 150, 10}, kSight));
    Forget();
    // At height 10 the line runs under the floating block, so the one on the ground is what stops
    // it.
    EXPECT_FALSE(Grid().IsReachable({50, 150, 10}, {450, 150, 10}, kSight));
}

TEST_F(LineOfSight, TheKeyAndSlotOfAPair)
{
    const struct
    {
        const char* what{};
        ZEGeoPoint3D from, to;
        uint32_t key{};
    } cases[] = {
        {"small sums", {1, 2, 0}, {3, 4, 0}, 256},
        {"below the ground", {1, 2, -1}, {3, 4, -1}, 232},
        {"folded until small enough", {0, 15000, 0}, {0, 15000, 0}, 51053483},
        {"negative, through 64 bits", {0, 0, -1000}, {0, 0, -1000}, 1769803776},
    };
    // An empty list makes each pair reachable, so the stored result is 1 throughout and only key
    // and slot vary.
    const ZEListUnique<OWSightObstacle*> none;
    for (const auto& c : cases) {
        Forget();
        EXPECT_TRUE(Grid().IsReachable(c.from, c.to, none, false, false)) << c.what;
        // The slot is the key modulo 2000: 51053483 belongs in slot 1483. Different keys can meet
        // in one slot, which is why the full key is checked too.
        const OWFastFindGrid::SightCacheSlot& slot = Grid().mSightCache[c.key % 2000];
        EXPECT_TRUE(slot.mbValid) << c.what;
        EXPECT_EQ(slot.mulKey, c.key) << c.what;
        EXPECT_EQ(slot.mubResult, 1) << c.what;
    }
}

TEST_F(LineOfSight, TheListFormTestsOnlyItsObstacles)
{
    ZEListUnique<OWSightObstacle*> block;
    block.InsertLast(mpBlock);
    const ZEGeoPoint3D from(50, 150, 10), to(250, 150, 10), far(450, 150, 30);

    // Bypassing the cache reads and writes nothing.
    EXPECT_FALSE(Grid().IsReachable(from, to, block, true, true));
    EXPECT_FALSE(AnySlotValid());
    // The floating block is not in the list.
    EXPECT_TRUE(Grid().IsReachable({250, 150, 30}, far, block, true, true));

    // A blocked answer is remembered as well.
    EXPECT_FALSE(Grid().IsReachable(from, to, block, false, false));
    const ZEListUnique<OWSightObstacle*> none;
    // Computed with an empty list this would be true; false shows that the answer stored for the
    // other list and direction was used.
    EXPECT_FALSE(Grid().IsReachable(to, from, none, false, false));
}

TEST_F(LineOfSight, AnInfiniteOrUndefinedCoordinateIsAnsweredWithoutTheCache)
{
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        const char* what{};
        ZEGeoPoint3D from, to;
    } cases[] = {
        {"infinite x", {kInfinity, 150, 10}, {50, 150, 10}},
        {"infinitely far below", {50, 150, -kInfinity}, {60, 150, 0}},
        {"undefined y", {50, kNaN, 10}, {60, 150, 10}},
    };
    for (const auto& c : cases) {
        // The answer itself is left open. No Forget is needed between cases, since none of them
        // may fill a slot.
        Grid().IsReachable(c.from, c.to, kSight);
        EXPECT_FALSE(AnySlotValid()) << c.what;
    }
}

TEST_F(LineOfSight, TheRayEquationRunsAlongTheLongerAxis)
{
    const struct
    {
        const char* what{};
        ZEGeoPoint3D from, to;
        bool alongX{};
        float slope{}, intercept{};
    } cases[] = {
        {"mostly along x", {0, 0, 0}, {10, 5, 20}, true, 2, 0},
        {"a tie goes to y", {10, 0, 5}, {20, 10, 15}, false, 1, 5},
        {"mostly along y", {0, 10, 10}, {5, 30, 30}, false, 1, 0},
        {"along x backwards", {10, 0, 0}, {0, 1, 5}, true, -0.5f, 5},
    };
    for (const auto& c : cases) {
        float slope = 0, intercept = 0;
        // The result tells which axis the height is a function of: true for x, false for y. For
        // the last case the slope is 5 / -10 = -0.5 and the intercept 0 + 0.5 x 10 = 5.
        EXPECT_EQ(Grid().ComputeRayEquation(c.from, c.to, slope, intercept), c.alongX) << c.what;
        EXPECT_FLOAT_EQ(slope, c.slope) << c.what;
        EXPECT_FLOAT_EQ(intercept, c.intercept) << c.what;
    }
}

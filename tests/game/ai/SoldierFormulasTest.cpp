// The soldiers' arithmetic at its limits.
#include "game/ai/soldier/OWSoldierFormulas.h"

#include <gtest/gtest.h>

namespace {

// The values fit time / 10 + 1, held at 255. At 2550 the sum is 256, which a uint8_t would wrap to
// 0. The step fits 1000 / count, cut to a whole number: 1000 / 255 gives 3.
TEST(SoldierFormulas, ACheckpointNeverCountsZeroPeriods)
{
    const struct
    {
        uint16_t time;
        uint8_t count;
        uint16_t step;
    } cases[] = {
        {0, 1, 1000},   {9, 1, 1000},   {10, 2, 500},   {2540, 255, 3},
        {2550, 255, 3}, {2559, 255, 3}, {5120, 255, 3}, {65535, 255, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FriendCheckCount(c.time), c.count) << c.time;
        EXPECT_EQ(CharlyWorryStep(FriendCheckCount(c.time)), c.step) << c.time;
    }
}

// 55 x 0.5 = 27.5 is cut to 27, 60 x 2 = 120 is held at 100 and 9000 x 1.5 = 13500 at 10000.
TEST(SoldierFormulas, ScaledCapacitiesStopAtTheirMaximum)
{
    EXPECT_EQ(ScaledCapacity(55, 0.5f, 100), 27) << "truncated";
    EXPECT_EQ(ScaledCapacity(60, 2.0f, 100), 100) << "at the maximum";
    EXPECT_EQ(ScaledCapacity(49, 2.0f, 100), 98);
    EXPECT_EQ(ScaledCapacity(9000, 1.5f, 10000), 10000);
}

// With 40 as first argument the results fit 200 less twice the second, but at least 50: 70 gives
// 60, while 80 would give 40 and is raised.
TEST(SoldierFormulas, TheTimidCloseInOnARunningEnemyFromFurtherAway)
{
    EXPECT_EQ(EnemyRunDistance(40, 0), 200) << "a coward keeps away";
    EXPECT_EQ(EnemyRunDistance(40, 100), 50) << "the brave close in at sword range";
    EXPECT_EQ(EnemyRunDistance(40, 80), 50);
    EXPECT_EQ(EnemyRunDistance(40, 70), 60);
}

}   // namespace

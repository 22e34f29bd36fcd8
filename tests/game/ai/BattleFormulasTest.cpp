// The battle's arithmetic at its limits.
#include "game/ai/soldier/OWBattleFormulas.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The rows fit 13 ticks at difficulty 0 and 10 at difficulty 1, less a tenth of the ability
// rounded down: 13 - 60 / 10 = 7 and 10 - 55 / 10 = 5. Abilities past the point where the wait
// reaches 0 are listed too, because a uint16_t that went below zero would wrap to a huge wait.
TEST(BattleFormulas, SpecialStrikesArePreparedByDifficultyAndNeverForAges)
{
    const struct
    {
        uint32_t difficulty;
        uint16_t ability, ticks;
    } cases[] = {
        {0, 0, 13}, {0, 60, 7}, {0, 130, 0}, {0, 200, 0},                // easy
        {1, 0, 10}, {1, 55, 5}, {1, 100, 0}, {1, 110, 0}, {1, 150, 0},   // normal: 110 and more wait nothing
        {2, 0, 0},  {2, 90, 0}, {3, 40, 1},  {7, 200, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpecialStrikePreparationTime(c.difficulty, c.ability), c.ticks)
            << c.difficulty << " " << c.ability;
}

TEST(BattleFormulas, ASoldierRemembersAsManyBadStrikesAsHisAbilityAllows)
{
    using C = OWcommand;
    const struct
    {
        uint16_t ability;
        std::vector<C> blows;
        OWbadStrikes kept;
    } cases[] = {
        {40, {C::StrikeA, C::StrikeB, C::StrikeC}, {C::StrikeC, C::None, C::None}},
        {60, {C::StrikeA, C::StrikeB, C::StrikeC}, {C::StrikeC, C::StrikeB, C::None}},
        {90, {C::StrikeA, C::StrikeB, C::StrikeC}, {C::StrikeC, C::StrikeB, C::StrikeA}},
        // Never two equal: a repeat of the first changes nothing, of the second moves it up.
        {90, {C::StrikeA, C::StrikeB, C::StrikeB}, {C::StrikeB, C::StrikeA, C::None}},
        {90, {C::StrikeA, C::StrikeB, C::StrikeC, C::StrikeB}, {C::StrikeB, C::StrikeC, C::StrikeA}},
        // Other commands teach nothing.
        {90, {C::Parry, C::Wait, C::StrikeI}, {C::StrikeI, C::None, C::None}},
    };
    for (const auto& c : cases) {
        OWbadStrikes strikes = {C::None, C::None, C::None};
        // The blows go into the same array one after another and the newest comes first. At
        // ability 60 it holds A, then B A, then C B, and the third slot stays None.
        for (const C blow : c.blows)
            RememberBadStrike(strikes, blow, c.ability);
        EXPECT_EQ(strikes, c.kept) << c.ability;
    }
}

TEST(BattleFormulas, AnArcherKeepsFurtherFromTheFrontOfAnArmedEnemy)
{
    // At rel 0 the state moves the distance between 150 and 300, while the rows from 3 to 13
    // expect 100 or 80 whatever state they name.
    const struct
    {
        uint16_t rel;
        uint32_t state;
        uint16_t safe;
    } cases[] = {
        {0, 3, 300}, {0, 2, 250},  {0, 5, 150},   {0, 9, 300},  {0, 14, 250}, {0, 0, 150},  {0, 15, 150},
        {1, 3, 250}, {15, 8, 150}, {15, 12, 100}, {1, 1, 100},  {2, 3, 180},  {14, 9, 180}, {14, 4, 100},
        {3, 3, 100}, {4, 9, 100},  {12, 2, 100},  {13, 0, 100}, {5, 3, 80},   {8, 9, 80},   {11, 2, 80},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ArcherSafeDistance(c.rel, c.state), c.safe) << c.rel << " " << c.state;
}

TEST(BattleFormulas, AlertedSoldiersStandInRowsThatLeaveNobodyAlone)
{
    // The width is the smallest from 3 up that does not leave one man in the last row. For 13,
    // widths 3 and 4 both leave one over and 5 leaves three; 61 leaves one at 3, 4, 5 and 6, so it
    // takes 7. A single soldier keeps 3.
    const struct
    {
        uint16_t count, width;
    } cases[] = {{1, 3}, {2, 3}, {3, 3}, {4, 4}, {6, 3}, {7, 4}, {10, 4}, {13, 5}, {16, 4}, {61, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(BlockRowWidth(c.count), c.width) << c.count;
    // Places fill from the middle outwards, the positive side before the negative.
    const int16_t laterals[] = {0, 1, -1, 2, -2, 3};
    for (uint16_t j = 0; j < 6; ++j)
        EXPECT_EQ(BlockLateral(j), laterals[j]) << j;
}

TEST(BattleFormulas, ARidersStrikeCoversTheLastStretchOfHisLine)
{
    // What remains after whole stretches of 80 is covered: 200 = 2 x 80 + 40. An exact multiple
    // gives a full 80, not 0.
    EXPECT_FLOAT_EQ(RiderStrikeStretch(200.0f), 40.0f);
    EXPECT_FLOAT_EQ(RiderStrikeStretch(160.0f), 80.0f);
    EXPECT_FLOAT_EQ(RiderStrikeStretch(80.0f), 80.0f);
    EXPECT_FLOAT_EQ(RiderStrikeStretch(50.0f), 50.0f);
}

}   // namespace

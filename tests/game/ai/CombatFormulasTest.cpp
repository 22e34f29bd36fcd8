#include "game/ai/soldier/OWCombatFormulas.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(CombatFormulas, PlaceScoreWeighsOwnValueWalkFriendsAndNeglect)
{
    struct Case
    {
        int16_t adjustment, own;
        uint16_t walk;
        int32_t friends, neglect, score;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0},
        {500, 100, 0, 0, 0, 900},         // a line place: (500 + 100) x 1.5
        {0, 100, 35, 0, 0, 144},          // 100 - 3.5 truncates to 96 before the weight
        {0, -100, 35, 0, 0, -154},        // -103.5 truncates toward zero to -103
        {0, 10, 0, -61, 0, -46},          // 15 - 61
        {-1000, 0, 0, 0, -2000, -3500},   // a failed present place beside two neglected enemies
        {0, 1, 0, 0, 0, 1},               // 1.5 truncates to 1
        {0, -1, 0, 0, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CombatPlaceScore(c.adjustment, c.own, c.walk, c.friends, c.neglect), c.score)
            << c.adjustment << " " << c.own << " " << c.walk;
}

TEST(CombatFormulas, LosingFriendFightWeighsFiftyMore)
{
    EXPECT_EQ(FriendFightContribution(40), 40);
    EXPECT_EQ(FriendFightContribution(0), 0);
    EXPECT_EQ(FriendFightContribution(-1), -51);
    EXPECT_EQ(FriendFightContribution(-300), -350);
}

TEST(CombatFormulas, StrikeDamageLosesTheParryAndTheDamping)
{
    struct Case
    {
        uint16_t cutting, stunning, protection, damping, damage;
    };
    const Case cases[] = {
        {100, 0, 0, 0, 100}, {100, 0, 25, 0, 75},  {33, 0, 50, 0, 16},     // 16.5 truncated
        {0, 80, 0, 25, 60},  {0, 80, 100, 100, 0}, {40, 30, 10, 50, 51},   // 36 + 15
    };
    for (const Case& c : cases) {
        OWStrikeFigures strike;
        strike.muwCutting = c.cutting;
        strike.muwStunning = c.stunning;
        strike.muwProtection = c.protection;
        EXPECT_EQ(StrikeDamage(strike, c.damping), c.damage) << c.cutting << " " << c.stunning;
    }
}

TEST(CombatFormulas, SwordDamageCountsOnlyStrikesThatReachAndAveragesOverNine)
{
    OWSwordFigures sword{};
    for (OWStrikeFigures& strike : sword) {
        strike.muwMinimalDistance = 10;
        strike.muwMaximalDistance = 30;
        strike.muwCutting = 90;
    }
    sword[8].muwMinimalDistance = 20;   // a long strike that needs room
    sword[8].muwMaximalDistance = 40;

    // Eight strikes of 90 reach 15 pixels: 720 / 9.
    EXPECT_EQ(SwordDamageAt(sword, 15.0f * 15.0f, 50, 0), 80);
    // At 25 all nine do.
    EXPECT_EQ(SwordDamageAt(sword, 25.0f * 25.0f, 50, 0), 90);
    // The bounds themselves are out: at exactly 10 and exactly 30 the short strikes miss.
    EXPECT_EQ(SwordDamageAt(sword, 100.0f, 50, 0), 0);
    EXPECT_EQ(SwordDamageAt(sword, 900.0f, 50, 0), 10);
    // Beyond the combat distance nothing counts, whatever the strikes.
    EXPECT_EQ(SwordDamageAt(sword, 25.0f * 25.0f, 24, 0), 0);
}

TEST(CombatFormulas, StrikeDistancesAreSquaredInSixteenBits)
{
    OWSwordFigures sword{};
    // 300 squared wraps to 90000 - 65536 = 24464: a strike of that maximum misses at 200 pixels.
    sword[0].muwMinimalDistance = 0;
    sword[0].muwMaximalDistance = 300;
    sword[0].muwCutting = 900;
    EXPECT_EQ(SwordDamageAt(sword, 150.0f * 150.0f, 400, 0), 100);
    EXPECT_EQ(SwordDamageAt(sword, 200.0f * 200.0f, 400, 0), 0);
}

TEST(CombatFormulas, BackstabBonusFollowsCampAndWit)
{
    struct Case
    {
        bool ownCamp;
        uint16_t intelligence, bonus;
    };
    const Case cases[] = {
        {true, 70, 0},  {true, 71, 5000},  {true, 100, 5000},
        {false, 30, 0}, {false, 31, 3000}, {false, 71, 3000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BackstabBonus(c.ownCamp, c.intelligence), c.bonus) << c.ownCamp << " " << c.intelligence;
}

TEST(CombatFormulas, PlacesAroundAnEnemyLieOnAForeshortenedCircle)
{
    const ZEGeoPoint2D enemy(100.0f, 100.0f);
    // Sector 0 points up the screen: the place lies below the enemy, shortened on the map.
    const ZEGeoPoint2D below = PlaceAroundEnemy(enemy, 0, 20.0f);
    EXPECT_NEAR(below.x, 100.0f, 1e-4f);
    EXPECT_NEAR(below.y, 100.0f + 20.0f * kZEGeoViewVerticalScale, 1e-4f);
    // Sector 4 points right: the place is to the enemy's left at full reach.
    const ZEGeoPoint2D left = PlaceAroundEnemy(enemy, 4, 20.0f);
    EXPECT_NEAR(left.x, 80.0f, 1e-4f);
    EXPECT_NEAR(left.y, 100.0f, 1e-4f);
    // Every place measures the reach on the ground.
    for (uint8_t sector = 0; sector < 16; ++sector) {
        const ZEGeoPoint2D place = PlaceAroundEnemy(enemy, sector, 20.0f);
        const ZEGeoVector2D v(place, enemy);
        EXPECT_NEAR(v.Norm(kZEGeoViewVerticalScale), 20.0f, 1e-3f) << int(sector);
    }
}

TEST(CombatFormulas, NeighbourSideFromFacingAndOffset)
{
    struct Case
    {
        uint8_t soldier, comrade;
        float dx, dy;
        int side;
    };
    const Case cases[] = {
        {0, 0, 30.0f, 0.0f, 1},   // both face up the screen; a comrade to the right (y points down)
        {0, 0, -30.0f, 0.0f, -1}, {0, 8, 30.0f, 0.0f, 0},   // facing each other: no neighbour
        {0, 4, 30.0f, 0.0f, 1},                             // a quarter turn apart still counts
        {0, 0, 0.0f, -30.0f, 0},                            // straight ahead is neither side
        {4, 4, 0.0f, 20.0f, 1},   // facing right, a comrade lower on the screen is on the right
        {4, 4, 0.0f, -20.0f, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CombatNeighbourSide(c.soldier, c.comrade, ZEGeoVector2D(c.dx, c.dy)), c.side)
            << int(c.soldier) << " " << int(c.comrade) << " " << c.dx << "," << c.dy;
}

TEST(CombatFormulas, LinePlacesStandThirtyPixelsBesideTheNeighbour)
{
    const ZEGeoPoint2D neighbour(200.0f, 200.0f);
    // Facing up: right is +x.
    const ZEGeoPoint2D right = LinePlaceBeside(neighbour, 0, true);
    EXPECT_NEAR(right.x, 230.0f, 1e-4f);
    EXPECT_NEAR(right.y, 200.0f, 1e-4f);
    const ZEGeoPoint2D left = LinePlaceBeside(neighbour, 0, false);
    EXPECT_NEAR(left.x, 170.0f, 1e-4f);
    // Facing right: right is down the screen, foreshortened.
    const ZEGeoPoint2D below = LinePlaceBeside(neighbour, 4, true);
    EXPECT_NEAR(below.x, 200.0f, 1e-4f);
    EXPECT_NEAR(below.y, 200.0f + 30.0f * kZEGeoViewVerticalScale, 1e-4f);
    // Whichever side, the place and the neighbour are neighbours again.
    EXPECT_EQ(CombatNeighbourSide(4, 4, ZEGeoVector2D(neighbour, below)), 1);
}

TEST(CombatFormulas, StepBackTriesTheAwaySectorThenTurnsOutward)
{
    using Sectors = std::array<uint8_t, 7>;
    EXPECT_EQ(StepBackSectors(4), (Sectors{4, 5, 3, 6, 2, 7, 1}));
    EXPECT_EQ(StepBackSectors(15), (Sectors{15, 0, 14, 1, 13, 2, 12}));
    EXPECT_EQ(StepBackSectors(0), (Sectors{0, 1, 15, 2, 14, 3, 13}));
}

TEST(CombatFormulas, StepBackFloorIsTheMinimalShortfallOrTen)
{
    EXPECT_FLOAT_EQ(StepBackFloor(50, 10.0f), 40.0f);
    EXPECT_FLOAT_EQ(StepBackFloor(50, 40.0f), 10.0f);   // exactly 10 is not above 10
    EXPECT_FLOAT_EQ(StepBackFloor(50, 39.5f), 10.5f);
    EXPECT_FLOAT_EQ(StepBackFloor(100, 150.0f), 10.0f);   // already beyond the minimum
}

TEST(CombatFormulas, ObserverCrowdWeightFavoursNearComradesAndCountsTheLineAsRight)
{
    struct Case
    {
        int16_t offset, weight;
    };
    const Case cases[] = {
        {0, -200}, {1, 199}, {200, 0}, {201, 0}, {50, 150}, {-1, -199}, {-200, 0}, {-201, 0}, {-50, -150},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ObserverCrowdWeight(c.offset), c.weight) << c.offset;
}

TEST(CombatFormulas, MoraleFollowsTheStrengthRatioAndTheWounds)
{
    EXPECT_EQ(BattleStrengthRatio(200, 199), 100);   // two soldiers against two
    EXPECT_EQ(BattleStrengthRatio(100, 499), 20);
    EXPECT_EQ(BattleStrengthRatio(0, 0), 0);
    EXPECT_EQ(BattleStrengthRatio(70000, 0), static_cast<uint16_t>(7000000u));   // kept in 16 bits

    struct Case
    {
        uint16_t ratio, morale;
    };
    const Case cases[] = {
        {0, 0},    {20, 0},   {21, 0},   {36, 10},   {99, 49},
        {100, 50}, {101, 50}, {200, 75}, {300, 100}, {1000, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BattleMorale(c.ratio), c.morale) << c.ratio;

    EXPECT_EQ(WoundedMorale(80, 100, 100), 80);
    EXPECT_EQ(WoundedMorale(80, 50, 100), 40);
    EXPECT_EQ(WoundedMorale(75, 33, 100), 24);   // 24.75 rounds down
    EXPECT_EQ(WoundedMorale(80, 0, 100), 0);
}

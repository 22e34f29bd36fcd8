/*
 * Checks how brains weigh considerations and turn them into random values and yes or no answers.
 * ConsiderValue adds to static sums, and the next evaluation or draw uses them up, so each check
 * considers its values afresh just before the call. Where chance is involved, the tests seed
 * std::rand and compare with the generator's own sequence, which shows both the result and how
 * many numbers were drawn.
 */
#include "BrainLevel.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using AI = OWArtificialIntelligence;

struct Consideration
{
    bool positive;
    uint8_t value, weight, threshold;
};

TEST(Considerations, WeightedValuesAndThresholds)
{
    // Plain values average by weight: (90 x 3 + 10 x 1) / 4 = 70. The threshold rows fit an excess
    // that counts with half its weight on top of the base: 40 + (100 - 50) x 1 / 2 = 65.
    const struct
    {
        const char* what;
        std::vector<Consideration> considered;
        uint8_t expected;
    } cases[] = {
        {"nothing", {}, 50},
        {"one value", {{true, 80, 1, 0}}, 80},
        {"a negative value", {{false, 80, 1, 0}}, 20},
        {"weights", {{true, 90, 3, 0}, {true, 10, 1, 0}}, 70},
        {"a positive threshold passed", {{true, 80, 2, 60}}, 20},
        {"a positive threshold not reached", {{true, 50, 2, 60}}, 0},
        {"a negative threshold not reached", {{false, 50, 2, 60}}, 100},
        {"thresholds both ways", {{true, 50, 2, 60}, {false, 50, 2, 60}}, 50},
        {"a threshold over a base", {{true, 40, 1, 0}, {true, 100, 1, 50}}, 65},
        {"a negative excess clamps at 0", {{true, 0, 1, 0}, {false, 100, 5, 1}}, 0},
    };
    for (const auto& c : cases) {
        for (const Consideration& value : c.considered)
            AI::ConsiderValue(value.positive, value.value, value.weight, value.threshold);
        EXPECT_EQ(AI::EvaluateConsiderations(), c.expected) << c.what;
        // The sums are static, so anything left over would leak into the next case. 50 is the
        // answer with nothing considered.
        EXPECT_EQ(AI::EvaluateConsiderations(), 50) << c.what << ": evaluating empties";
    }
}

TEST(Considerations, SumsWrapAtSixteenBits)
{
    // 300 values of 100 at weight 255 sum past 65535; the sum and the weight both wrap.
    for (int i = 0; i < 300; ++i)
        AI::ConsiderValue(true, 100, 255, 0);
    // The sums are read before evaluating, which empties them. 7650000 wraps to 47824 and 76500 to
    // 10964, so the evaluation gives 47824 / 10964 = 4 and not 100.
    EXPECT_EQ(AI::muwSumOfValuesToConsider, static_cast<uint16_t>(300 * 100 * 255));
    EXPECT_EQ(AI::muwSumOfWeights, static_cast<uint16_t>(300 * 255));
    EXPECT_EQ(AI::EvaluateConsiderations(),
              std::min(100, static_cast<uint16_t>(300 * 100 * 255) / static_cast<uint16_t>(300 * 255)));
}

// The draws a routine made, seen through the generator's next number.
int NextDrawAfter(unsigned seed, int draws)
{
    // This reseeds the global generator, so a caller must have taken its own draws before calling.
    std::srand(seed);
    for (int i = 0; i < draws; ++i)
        std::rand();
    return std::rand();
}

TEST(Chance, RandomValuesDrawAsTheirDistributionSays)
{
    const struct
    {
        const char* what;
        OWprobabilitydistribution distribution;
        int16_t low, high;
        int draws;
    } cases[] = {
        {"uniform over nothing", OWprobabilitydistribution::Uniform, 40, 40, 0},
        {"uniform", OWprobabilitydistribution::Uniform, 0, 100, 1},
        {"fixed", OWprobabilitydistribution::Fixed, 0, 100, 0},
        {"wide bell", OWprobabilitydistribution::WideBell, 0, 100, 3},
        {"narrow bell", OWprobabilitydistribution::NarrowBell, 0, 100, 3},
        {"a bell too narrow to draw", OWprobabilitydistribution::NarrowBell, 10, 15, 0},
    };
    for (const auto& c : cases) {
        std::srand(7);
        const int16_t value = AI::RandomValue(c.distribution, c.low, c.high);
        EXPECT_GE(value, c.low) << c.what;
        EXPECT_LE(value, c.high) << c.what;
        // If the routine drew as often as the row says, the generator now stands where
        // NextDrawAfter leaves it. The number is stored first because that call reseeds.
        const int next = std::rand();
        EXPECT_EQ(next, NextDrawAfter(7, c.draws)) << c.what;
    }
    AI::ConsiderValue(true, 30, 1, 0);
    // 30 percent of the way from 100 to 200.
    EXPECT_EQ(AI::RandomValue(OWprobabilitydistribution::Fixed, 100, 200), 130);
    // With nothing considered, a bell too narrow to draw lands a quarter of the span below the middle.
    EXPECT_EQ(AI::RandomValue(OWprobabilitydistribution::NarrowBell, 10, 15), 11);
    AI::ConsiderValue(true, 100, 1, 0);
    // With 100 considered the middle is the upper bound 12, and the expected value lies half the
    // span of 2 below it.
    EXPECT_EQ(AI::RandomValue(OWprobabilitydistribution::WideBell, 10, 12), 11);
}

TEST(Chance, YesOrNoFollowsTheConsideredPercentage)
{
    const struct
    {
        uint8_t considered;
        bool always;   // true: always yes, false: always no
    } cases[] = {{0, false}, {100, true}};
    // At 0 and 100 percent the answer may not depend on the draw, so 19 seeds must all agree.
    for (const auto& c : cases)
        for (unsigned seed = 1; seed < 20; ++seed) {
            std::srand(seed);
            AI::ConsiderValue(true, c.considered, 1, 0);
            EXPECT_EQ(AI::RandomBool(0, 100), c.always);
            // The call above used up the consideration, so it is made again.
            AI::ConsiderValue(true, c.considered, 1, 0);
            EXPECT_EQ(AI::RandomBool(0, 0, 50, 100, 100), c.always);
        }
    // The five-point curve: 50 is its third point, and one draw decides.
    std::srand(3);
    AI::ConsiderValue(true, 50, 1, 0);
    const bool yes = AI::RandomBool(0, 0, 40, 100, 100);
    // The same seed gives the same first number, which has to fall below the 40 percent of the
    // curve's third point.
    EXPECT_EQ(yes, NextDrawAfter(3, 0) % 100 < 40);
    AI::ConsiderValue(true, 60, 1, 0);
    // The limit itself counts as yes: 60 passes and 59 does not.
    EXPECT_TRUE(AI::NoOrYes(60));
    AI::ConsiderValue(true, 59, 1, 0);
    EXPECT_FALSE(AI::NoOrYes(60));
}

TEST(Chance, ValuesBetweenBounds)
{
    // The bounds may run downwards: 200 - 30 percent of 100 = 170.
    EXPECT_EQ(AI::ValueBetween(200, 100, 30), 170);
    EXPECT_EQ(AI::ValueBetween(100, 200, 30), 130);
    EXPECT_EQ(AI::ValueBetween(100, 200, 0), 100);
}

class Waiting : public BrainLevel
{};

TEST_F(Waiting, TheMacroUsesTheNumberItForecast)
{
    PlainBrain& brain = Brain(Civilian({100, 250}));
    std::srand(11);
    // The first forecast draws and keeps the number. A second forecast returns it without drawing,
    // the first calculation uses it up, and the next one has to draw again.
    const uint8_t forecast = brain.ForecastMacroRand();
    EXPECT_EQ(brain.ForecastMacroRand(), forecast);
    EXPECT_EQ(brain.CalculateMacroRand(), forecast);
    const uint8_t fresh = brain.CalculateMacroRand();
    EXPECT_EQ(fresh, NextDrawAfter(11, 1) % 100 + 1) << "one draw for the three, then a fresh one";
}

TEST_F(Waiting, ACivilianIsBoredWithinTwoToFiveSeconds)
{
    PlainBrain& brain = Brain(Civilian({100, 250}));
    for (unsigned seed = 1; seed < 200; ++seed) {
        std::srand(seed);
        const uint16_t frames = brain.GetBoredTime();
        EXPECT_GE(frames, 70);
        EXPECT_LE(frames, 139);
        // A single draw modulo 70, plus 70, which is where the bounds 70 and 139 come from.
        EXPECT_EQ(frames, NextDrawAfter(seed, 0) % 70 + 70);
    }
}

}   // namespace

/*
 * Derives a soldier's check counts, worry steps, capacities and run distances from plain figures,
 * holding each result within its integer type or a given limit.
 */
#include "game/ai/soldier/OWSoldierFormulas.h"

#include <algorithm>

namespace {
constexpr uint16_t kFramesPerCheck = 10;
constexpr uint16_t kWorryAlarm = 1000;
constexpr uint16_t kRunDistanceMargin = 10;
constexpr uint16_t kFullCourage = 100;
}   // namespace

uint8_t FriendCheckCount(uint16_t checkTime)
{
    // A count kept in 8 bits wrapped to 0 for some long check times; the longest count is kept instead.
    const unsigned count = checkTime / kFramesPerCheck + 1u;
    return static_cast<uint8_t>(std::min(count, 255u));
}

uint16_t CharlyWorryStep(uint8_t friendCheckCount)
{
    // Five checks give steps of 200; the zero case avoids a division by zero.
    return friendCheckCount == 0 ? kWorryAlarm : static_cast<uint16_t>(kWorryAlarm / friendCheckCount);
}

uint16_t ScaledCapacity(uint16_t capacity, float factor, uint16_t maximum)
{
    const float product = static_cast<float>(capacity) * factor;
    // The negated test also sends NaN to the maximum, and it precedes the cast, which is undefined
    // for values out of range.
    if (!(product < static_cast<float>(maximum)))
        return maximum;
    return product <= 0.0f ? 0 : static_cast<uint16_t>(product);
}

uint16_t EnemyRunDistance(uint16_t approachRange, uint16_t courage)
{
    const auto near = static_cast<uint16_t>(approachRange + kRunDistanceMargin);
    // Expects courage up to 100. With range 60, courage 40 gives max(70, 120) = 120, courage 80
    // gives 70.
    const auto timid = static_cast<uint16_t>((kFullCourage - courage) * 2);
    return std::max(near, timid);
}

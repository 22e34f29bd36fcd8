/*
 * Turns life and exhaustion into gauge ratios clamped between 0 and 1.
 */
#include "game/level/view/OWStatusGauges.h"

namespace {

constexpr float kFullExhaustion = 100.0f;
constexpr float kPercent = 0.01f;

}   // namespace

float GetLifeGaugeRatio(int16_t lifePoints, int16_t maximum)
{
    float ratio = static_cast<float>(lifePoints) / static_cast<float>(maximum);
    // Negated so that a NaN, from 0 over 0, also becomes 1.
    if (!(ratio < 1.0f))
        ratio = 1.0f;
    if (ratio < 0.0f)
        ratio = 0.0f;
    return ratio;
}

float GetEnergyGaugeRatio(uint16_t exhaustion)
{
    float ratio = (kFullExhaustion - static_cast<float>(exhaustion)) * kPercent;
    // Exhaustion 130 gives -0.3, raised to 0.
    if (!(ratio > 0.0f))
        ratio = 0.0f;
    return ratio;
}

// Waiting times, the macros' forecast chance and the considerations that shape random draws. Every
// number comes from the C library's generator, one draw where one is written: a saved game reseeds the
// generator, so the order of the draws is what makes play after loading repeat itself.
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/profiles/OWSoldierProfile.h"

#include <cstdlib>

namespace {

// Callers feed weighted values into ConsiderValue, which adds them to member sums.
// EvaluateConsiderations turns those sums into one percentage from 0 to 100 and clears them.
// NoOrYes, RandomValue and both RandomBool forms evaluate once and shape their answer by that
// percentage, so considerations have to be added just before the call they are meant for. Apart
// from this, ForecastMacroRand and CalculateMacroRand share one stored draw, which lets a macro be
// predicted before it runs.
constexpr int kOfficerBoredBase = 200;
constexpr int kOfficerBoredSpread = 600;
constexpr int kProudBoredBase = 400;
constexpr int kProudBoredSpread = 800;
constexpr int kBoredBase = 70;
constexpr int kBoredSpread = 70;
constexpr int kPercent = 100;
constexpr int kNeutral = 50;
constexpr double kWideBellSpread = 0.333;
constexpr double kNarrowBellSpread = 0.166;
constexpr float kWideBellOffset = 0.5f;
constexpr float kNarrowBellOffset = 0.25f;
constexpr int kBellDraws = 3;
constexpr int kQuarter = 25;

// The remainder is 0 to 99, so the result runs from 1 to 100 and is never 0.
int DrawPercent()
{
    return std::rand() % kPercent + 1;
}

}   // namespace

uint16_t OWArtificialIntelligence::GetBoredTime() const
{
    const auto* soldier = dynamic_cast<const OWElementActorSoldier*>(mpBrainOwner);
    const OWSoldierProfile* profile = soldier ? soldier->GetProfile() : nullptr;
    // Rank is tested before pride, so a proud officer still gets 200 to 799. Other proud soldiers
    // get 400 to 1199, and everybody else, including owners that are no soldiers, 70 to 139.
    if (profile && profile->rank == OWProfileRank::Officer)
        return static_cast<uint16_t>(std::rand() % kOfficerBoredSpread + kOfficerBoredBase);
    if (profile && profile->pride != 0)
        return static_cast<uint16_t>(std::rand() % kProudBoredSpread + kProudBoredBase);
    return static_cast<uint16_t>(std::rand() % kBoredSpread + kBoredBase);
}

// Repeated forecasts cost one draw between them: the first is stored and returned until
// CalculateMacroRand uses it up.
uint8_t OWArtificialIntelligence::ForecastMacroRand()
{
    if (!mbMacroRandForecastValid) {
        mubMacroRandForecast = static_cast<uint8_t>(DrawPercent());
        mbMacroRandForecastValid = true;
    }
    return mubMacroRandForecast;
}

uint8_t OWArtificialIntelligence::CalculateMacroRand()
{
    if (mbMacroRandForecastValid) {
        mbMacroRandForecastValid = false;
        return mubMacroRandForecast;
    }
    return static_cast<uint8_t>(DrawPercent());
}

void OWArtificialIntelligence::ConsiderValue(bool positive, uint8_t value, uint8_t weight, uint8_t threshold)
{
    if (threshold == 0) {
        // A negative consideration is mirrored: a value of 30 with weight 2 adds 70 * 2 = 140 to
        // the sum and 2 to the weights.
        const int considered = positive ? value : kPercent - value;
        muwSumOfValuesToConsider = static_cast<uint16_t>(muwSumOfValuesToConsider + considered * weight);
        muwSumOfWeights = static_cast<uint16_t>(muwSumOfWeights + weight);
        return;
    }
    // The direction is noted even if the value stays below its threshold, because
    // EvaluateConsiderations picks its base from these flags when there are no plain values.
    if (positive)
        mbPositiveTresholdValues = true;
    else
        mbNegativeTresholdValues = true;
    if (threshold >= value)
        return;
    // What counts is the excess over the threshold: 70 against 50 with weight 2 adds 40, or -40
    // for a negative consideration.
    const int excess = positive ? (value - threshold) * weight : (threshold - value) * weight;
    mswSumOfTresholdValuesToConsider = static_cast<int16_t>(mswSumOfTresholdValuesToConsider + excess);
    muwSumOfTresholdWeights = static_cast<uint16_t>(muwSumOfTresholdWeights + weight);
}

uint8_t OWArtificialIntelligence::EvaluateConsiderations()
{
    int base = 0;
    // Without plain values the base is 0 if the thresholds were all positive, 100 if all negative,
    // and 50 if both kinds or none came in.
    if (muwSumOfWeights != 0)
        base = muwSumOfValuesToConsider / muwSumOfWeights;
    else if (mbPositiveTresholdValues == mbNegativeTresholdValues)
        base = kNeutral;
    else
        base = mbPositiveTresholdValues ? 0 : kPercent;

    int result = base;
    if (muwSumOfTresholdWeights != 0) {
        // The sum wraps in 16 bits and is read back as signed, so 160 and -40 give 120.
        const auto sum = static_cast<int16_t>(static_cast<uint16_t>(
            static_cast<uint16_t>(mswSumOfTresholdValuesToConsider) + muwSumOfValuesToConsider));
        // The threshold weights count at the base value. Plain sum 160 with weight 2 gives base
        // 80; a threshold sum of 40 with weight 2 then gives (200 + 160) / 4 = 90.
        const int numerator = sum + base * muwSumOfTresholdWeights;
        result = numerator / (muwSumOfWeights + muwSumOfTresholdWeights);
    }
    if (result > kPercent)
        result = kPercent;
    if (result < 0)
        result = 0;

    // The sums start afresh here; otherwise the next decision would inherit this one's
    // considerations.
    muwSumOfValuesToConsider = 0;
    muwSumOfWeights = 0;
    mswSumOfTresholdValuesToConsider = 0;
    muwSumOfTresholdWeights = 0;
    mbPositiveTresholdValues = false;
    mbNegativeTresholdValues = false;
    return static_cast<uint8_t>(result);
}

bool OWArtificialIntelligence::NoOrYes(uint8_t threshold)
{
    return EvaluateConsiderations() >= threshold;
}

int16_t OWArtificialIntelligence::RandomValue(OWprobabilitydistribution distribution, int16_t low,
                                              int16_t high)
{
    // This runs even for Uniform, which ignores the percentage, so that the sums are cleared.
    const int considered = EvaluateConsiderations();
    const auto span = static_cast<int16_t>(high - low);
    const auto bell = [&](double spread, float offset) {
        const auto k = static_cast<int>(span * spread);
        int sum = 0;
        // A k of 0 or less would make the remainder invalid or pointless, so nothing is drawn
        // then.
        if (k > 0)
            for (int draw = 0; draw < kBellDraws; ++draw)
                sum += std::rand() % k;
        // For 0 to 100 at 50 percent, the wide bell has k = 33 and yields 0 to 96; the narrow one
        // has k = 16 and yields 25 to 70.
        int value = low - static_cast<int>(span * offset) + span * considered / kPercent + sum;
        if (value < low)
            value = low;
        if (value > high)
            value = high;
        return static_cast<int16_t>(value);
    };
    switch (distribution) {
    case OWprobabilitydistribution::Uniform:
        // An empty span returns without a draw, as a remainder by 0 is undefined. Otherwise low
        // can come up but high cannot.
        if (span == 0)
            return low;
        return static_cast<int16_t>(low + std::rand() % span);
    case OWprobabilitydistribution::Fixed: return static_cast<int16_t>(low + span * considered / kPercent);
    case OWprobabilitydistribution::WideBell: return bell(kWideBellSpread, kWideBellOffset);
    case OWprobabilitydistribution::NarrowBell: return bell(kNarrowBellSpread, kNarrowBellOffset);
    }
    return 0;
}

bool OWArtificialIntelligence::RandomBool(uint16_t low, uint16_t high)
{
    const int considered = EvaluateConsiderations();
    const auto percentage = static_cast<uint8_t>(low + (high - low) * considered / kPercent);
    return std::rand() % kPercent < percentage;
}

bool OWArtificialIntelligence::RandomBool(uint16_t p0, uint16_t p1, uint16_t p2, uint16_t p3, uint16_t p4)
{
    // The five chances apply at 0, 25, 50, 75 and 100 percent, with straight lines between. At 60,
    // with p2 = 40 and p3 = 80, p is 40 + 40 * 10 / 25 = 56.
    const int c = EvaluateConsiderations();
    int p = 0;
    if (c < kQuarter)
        p = p0 + (p1 - p0) * c / kQuarter;
    else if (c < 2 * kQuarter)
        p = p1 + (p2 - p1) * (c - kQuarter) / kQuarter;
    else if (c < 3 * kQuarter)
        p = p2 + (p3 - p2) * (c - 2 * kQuarter) / kQuarter;
    else
        p = p3 + (p4 - p3) * (c - 3 * kQuarter) / kQuarter;
    return std::rand() % kPercent < static_cast<uint8_t>(p);
}

uint16_t OWArtificialIntelligence::ValueBetween(uint16_t low, uint16_t high, uint8_t percentage)
{
    return static_cast<uint16_t>(low + (high - low) * percentage / kPercent);
}

/*
 * Answers small numeric questions of the battle from the arguments alone, by fixed tables,
 * thresholds and mostly integer arithmetic. Nothing is kept between calls: the strike memory
 * belongs to the caller and is changed in place. The functions can be called in any order.
 */
#include "game/ai/soldier/OWBattleFormulas.h"

namespace {
constexpr uint16_t kEasyPreparation = 13;
constexpr uint16_t kNormalPreparation = 10;
constexpr uint16_t kOtherPreparation = 1;
constexpr uint16_t kRemembersTwo = 50;
constexpr uint16_t kRemembersThree = 80;
constexpr uint16_t kBlockWidth = 3;
constexpr float kRiderStretch = 80.0f;

uint16_t PreparationFrom(uint16_t base, uint16_t ability)
{
    // Each full ten points of ability save one tick: on easy, ability 45 gives 13 - 4 = 9. The
    // comparison comes first because the result is unsigned and would wrap below 0.
    const uint16_t step = ability / 10;
    return step >= base ? 0 : static_cast<uint16_t>(base - step);
}

// Safe distances facing the enemy, by its action state 2 to 14: straight ahead, one and two sectors
// aside.
constexpr std::array<uint16_t, 13> kAhead = {250, 300, 150, 150, 150, 150, 250, 300, 150, 150, 150, 150, 250};
constexpr std::array<uint16_t, 13> kOneAside = {150, 250, 100, 100, 100, 100, 150,
                                                250, 100, 100, 100, 100, 150};
constexpr std::array<uint16_t, 13> kTwoAside = {150, 180, 100, 100, 100, 100, 150,
                                                180, 100, 100, 100, 100, 150};
}   // namespace

uint16_t SpecialStrikePreparationTime(uint32_t difficulty, uint16_t ability)
{
    switch (difficulty) {
    case 0: return PreparationFrom(kEasyPreparation, ability);
    case 1: return PreparationFrom(kNormalPreparation, ability);
    case 2: return 0;
    default: return kOtherPreparation;
    }
}

bool IsSwordStrikeCommand(OWcommand command)
{
    return command >= OWcommand::StrikeA && command <= OWcommand::StrikeI;
}

void RememberBadStrike(OWbadStrikes& strikes, OWcommand command, uint16_t fightingAbility)
{
    if (!IsSwordStrikeCommand(command))
        return;
    if (command != strikes[0]) {
        // A strike already second swaps with the first and leaves the third alone. Any other
        // pushes the second down over the third, so a strike returning from third place is not
        // held twice.
        if (command != strikes[1])
            strikes[2] = strikes[1];
        strikes[1] = strikes[0];
        strikes[0] = command;
    }
    if (fightingAbility < kRemembersTwo)
        strikes[1] = OWcommand::None;
    if (fightingAbility < kRemembersThree)
        strikes[2] = OWcommand::None;
}

uint16_t ArcherSafeDistance(uint16_t rel, uint32_t actionState)
{
    const bool armed = actionState >= 2 && actionState <= 14;
    const uint32_t row = armed ? actionState - 2 : 0;
    switch (rel) {
    case 0: return armed ? kAhead[row] : 150;
    case 1:
    case 15: return armed ? kOneAside[row] : 100;
    case 2:
    case 14: return armed ? kTwoAside[row] : 100;
    case 3:
    case 4:
    case 12:
    case 13: return 100;
    default: return 80;
    }
}

uint16_t BlockRowWidth(uint16_t count)
{
    if (count <= 1 || count % kBlockWidth != 1)
        return kBlockWidth;
    uint16_t width = kBlockWidth + 1;
    // Thirteen soldiers leave one over at 3 and at 4, so the width becomes 5. The loop ends at
    // width == count at the latest, where the remainder is 0.
    while (count % width == 1)
        ++width;
    return width;
}

int16_t BlockLateral(uint16_t j)
{
    return (j & 1) ? static_cast<int16_t>((j + 1) / 2) : static_cast<int16_t>(-(j / 2));
}

float RiderStrikeStretch(float length)
{
    // The strict comparison keeps exact multiples at 80 instead of 0: 160 gives 80, 200 gives 40.
    while (length > kRiderStretch)
        length -= kRiderStretch;
    return length;
}

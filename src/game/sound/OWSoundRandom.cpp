/*
 * Draws repeatable chances by scaling one default-seeded generator to [0, 1), so a draw multiplied
 * by count stays below count.
 */
#include "game/sound/OWSoundRandom.h"

#include "zelibng/base/ZENarrow.h"

#include <random>

double OWSoundRandom()
{
    static std::minstd_rand generator;
    constexpr double kSpan = static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min()) + 1.0;
    return static_cast<double>(generator() - std::minstd_rand::min()) / kSpan;
}

uint32_t OWSoundChoice(uint32_t count)
{
    return ZENarrow<uint32_t>(OWSoundRandom() * count);
}

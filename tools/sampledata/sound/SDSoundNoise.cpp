#include "sampledata/sound/SDSoundNoise.h"

#include <limits>

double SDSoundNoise::Next()
{
    // xorshift32: plenty for noise, and the same on every machine.
    mulState ^= mulState << 13;
    mulState ^= mulState >> 17;
    mulState ^= mulState << 5;
    return static_cast<double>(mulState) / std::numeric_limits<uint32_t>::max() * 2 - 1;
}

// The noise of the sample sounds: a small generator of its own, seeded by each sound, so that every
// run makes the same samples whatever else draws numbers.
#pragma once

#include <cstdint>

class SDSoundNoise
{
public:
    explicit SDSoundNoise(uint32_t seed) : mulState(seed == 0 ? kDefaultSeed : seed) {}

    // Uniform in -1 to 1.
    double Next();
    // Uniform in 0 to 1.
    double NextUnit() { return (Next() + 1) / 2; }

private:
    static constexpr uint32_t kDefaultSeed = 0x9E3779B9;
    uint32_t mulState;
};

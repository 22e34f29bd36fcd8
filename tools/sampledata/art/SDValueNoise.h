// Smooth value noise for the grain of parchment, wood and foliage. It is a pure function of its seed and
// position, so every run paints the same pictures whatever was drawn before.
#pragma once

#include <cstdint>

class SDValueNoise
{
public:
    explicit SDValueNoise(uint32_t seed) : mulSeed(seed) {}

    // Noise of one scale, from 0 to 1, varying over about one unit of x and y.
    float Smooth(float x, float y) const;
    // Several octaves, each of half the scale and half the weight of the one before; 0 to 1.
    float Fractal(float x, float y, int octaves) const;
    // An independent value from 0 to 1 for each whole-numbered cell.
    float Cell(int32_t x, int32_t y) const;

private:
    uint32_t mulSeed;
};

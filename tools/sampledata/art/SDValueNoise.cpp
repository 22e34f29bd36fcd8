/*
 * Hashes the seed and a whole-numbered cell into a fixed value, blends the four cells around a
 * point and sums such layers at doubling frequency.
 */
#include "sampledata/art/SDValueNoise.h"

#include <cmath>

namespace {

constexpr uint32_t kPrimeX = 0x27d4eb2dU;
constexpr uint32_t kPrimeY = 0x165667b1U;
constexpr float kUnitScale = 1.0f / 16777215.0f;   // 24 bits of the hash, as floats hold them exactly
constexpr int kUnitBits = 8;

uint32_t Hash(uint32_t seed, int32_t x, int32_t y)
{
    uint32_t h = seed ^ (uint32_t(x) * kPrimeX) ^ (uint32_t(y) * kPrimeY);
    h ^= h >> 15;
    h *= 0x2c1b3c6dU;
    h ^= h >> 12;
    h *= 0x297a2d39U;
    h ^= h >> 15;
    return h;
}

float Ease(float t)
{
    // Maps 0, 0.5 and 1 to themselves with no slope at either end, so neighbouring cells meet
    // without a crease.
    return t * t * (3.0f - 2.0f * t);
}

}   // namespace

float SDValueNoise::Cell(int32_t x, int32_t y) const
{
    return float(Hash(mulSeed, x, y) >> kUnitBits) * kUnitScale;
}

float SDValueNoise::Smooth(float x, float y) const
{
    // Floor rather than a plain cast, for negative positions: -0.25 belongs to cell -1 with a
    // fraction of 0.75.
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const auto ix = int32_t(fx);
    const auto iy = int32_t(fy);
    const float tx = Ease(x - fx);
    const float ty = Ease(y - fy);
    const float top = Cell(ix, iy) + (Cell(ix + 1, iy) - Cell(ix, iy)) * tx;
    const float bottom = Cell(ix, iy + 1) + (Cell(ix + 1, iy + 1) - Cell(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

float SDValueNoise::Fractal(float x, float y, int octaves) const
{
    float sum = 0;
    float weight = 0.5f;
    float total = 0;
    float scale = 1;
    for (int i = 0; i < octaves; ++i) {
        // The shift keeps the octaves from all reading cell (0, 0) at the origin.
        sum += Smooth(x * scale + float(i) * 17.0f, y * scale) * weight;
        total += weight;
        weight *= 0.5f;
        scale *= 2.0f;
    }
    // Two octaves weigh 0.5 + 0.25 = 0.75, and dividing by that restores the range 0 to 1. At
    // least one octave is needed, or this is 0 / 0.
    return sum / total;
}

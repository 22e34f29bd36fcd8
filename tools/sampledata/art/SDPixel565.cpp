/*
 * Rounds the red, green and blue of a colour to 5, 6 and 5 bits, packs them into one value and
 * steps off the reserved ones; alpha plays no part.
 */
#include "sampledata/art/SDPixel565.h"

#include "zelibng/base/ZENarrow.h"

#include <algorithm>
#include <array>

namespace {

constexpr float kRedBlueLevels = 31.0f;
constexpr float kGreenLevels = 63.0f;
constexpr int kRedShift = 11;
constexpr int kGreenShift = 5;
constexpr uint16_t kLowestBlue = 0x0001;
constexpr uint16_t kLowestGreen = 0x0020;

constexpr int kDitherSize = 4;
constexpr std::array<int, std::size_t{kDitherSize}* kDitherSize> kBayer = {0, 8,  2, 10, 12, 4, 14, 6,
                                                                           3, 11, 1, 9,  15, 7, 13, 5};

// The outer clamp keeps a full channel with a dither of 0.5, 31 + 0.5 + 0.5 = 32, from spilling
// into the next field.
uint16_t Quantise(float channel, float levels, float dither)
{
    return ZENarrow<uint16_t>(
        std::clamp(std::clamp(channel, 0.0f, 1.0f) * levels + 0.5f + dither, 0.0f, levels));
}

}   // namespace

// x and y must not be negative, as they index the table. (1, 0) finds 8 and gives 8.5 / 16 - 0.5 =
// 0.03125.
float SDPixel565::Dither(int x, int y)
{
    const int cell = (y % kDitherSize) * kDitherSize + x % kDitherSize;
    return (float(kBayer[size_t(cell)]) + 0.5f) / float(kBayer.size()) - 0.5f;
}

uint16_t SDPixel565::FromColour(const SDColour& colour, float dither)
{
    const auto value = static_cast<uint16_t>(Quantise(colour.r, kRedBlueLevels, dither) << kRedShift |
                                             Quantise(colour.g, kGreenLevels, dither) << kGreenShift |
                                             Quantise(colour.b, kRedBlueLevels, dither));
    // Pure green packs to 0x07E0 and leaves as 0x07E1; neither step lands on another reserved
    // value.
    if (value == kTransparent || value == kGlyphKey)
        return value | kLowestBlue;
    if (value == kShadow)
        return value | kLowestGreen;
    return value;
}

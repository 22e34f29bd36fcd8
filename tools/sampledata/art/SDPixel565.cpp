#include "sampledata/art/SDPixel565.h"

#include "zelibng/base/ZENarrow.h"

#include <algorithm>

namespace {

constexpr float kRedBlueLevels = 31.0f;
constexpr float kGreenLevels = 63.0f;
constexpr int kRedShift = 11;
constexpr int kGreenShift = 5;
constexpr uint16_t kLowestBlue = 0x0001;
constexpr uint16_t kLowestGreen = 0x0020;

uint16_t Quantise(float channel, float levels)
{
    return ZENarrow<uint16_t>(std::clamp(channel, 0.0f, 1.0f) * levels + 0.5f);
}

}   // namespace

uint16_t SDPixel565::FromColour(const SDColour& colour)
{
    const auto value = static_cast<uint16_t>(Quantise(colour.r, kRedBlueLevels) << kRedShift |
                                             Quantise(colour.g, kGreenLevels) << kGreenShift |
                                             Quantise(colour.b, kRedBlueLevels));
    if (value == kTransparent || value == kGlyphKey)
        return value | kLowestBlue;
    if (value == kShadow)
        return value | kLowestGreen;
    return value;
}

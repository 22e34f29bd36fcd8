#include "game/console/OWChroma.h"

#include "game/core/Toolbox.h"

#include <algorithm>

namespace {

constexpr float kFullCircle = 360.0f;

// One channel back from 0 to 1, at most its brightest value.
uint16_t Channel(float value, float scale, uint16_t brightest)
{
    return static_cast<uint16_t>(std::min(static_cast<uint32_t>(value * scale), uint32_t{brightest}));
}

}   // namespace

bool OWChromaColour(const OWChroma& chroma, uint16_t& colour)
{
    float red = static_cast<float>(colour >> 11) / 32.0f;
    float green = static_cast<float>((colour & 0x07E0) >> 5) / 64.0f;
    float blue = static_cast<float>(colour & 0x1F) / 32.0f;
    float hue = 0.0f;
    float saturation = 0.0f;
    float value = 0.0f;
    Toolbox::RGB_To_HSV(red, green, blue, hue, saturation, value);
    if (!(chroma.mfStartHue <= hue && hue <= chroma.mfEndHue))
        return false;
    hue += chroma.mfRotation;
    if (hue >= kFullCircle)
        hue -= kFullCircle;
    saturation = std::min(saturation * chroma.mfSaturation, 1.0f);
    value = std::min(value * chroma.mfValue, 1.0f);
    Toolbox::HSV_To_RGB(hue, saturation, value, red, green, blue);
    // A channel at its brightest stays at its brightest rather than wrapping round to black.
    colour = static_cast<uint16_t>(Channel(red, 32.0f, 31) << 11 | (Channel(green, 64.0f, 63) << 5 & 0x07E0) |
                                   (Channel(blue, 32.0f, 31) & 0x1F));
    return true;
}

// A colour of the generator's drawings: straight (not premultiplied) red, green, blue and opacity, each
// from 0 to 1. The pictures are painted in this form and brought down to 5-6-5 only at the end.
#pragma once

#include <algorithm>
#include <cstdint>

struct SDColour
{
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr SDColour FromBytes(uint8_t red, uint8_t green, uint8_t blue)
    {
        constexpr float kByteScale = 1.0f / 255.0f;
        return {float(red) * kByteScale, float(green) * kByteScale, float(blue) * kByteScale, 1.0f};
    }

    constexpr SDColour WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Multiplies the colour (not its opacity); above 1 lightens.
    constexpr SDColour Shade(float factor) const
    {
        return {std::clamp(r * factor, 0.0f, 1.0f), std::clamp(g * factor, 0.0f, 1.0f),
                std::clamp(b * factor, 0.0f, 1.0f), a};
    }
};

// The colour t of the way from a to b, opacity included.
constexpr SDColour SDMix(const SDColour& a, const SDColour& b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

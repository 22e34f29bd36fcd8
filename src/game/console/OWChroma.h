// The recolouring of CHROMA: a colour whose hue lies in a range is turned round the colour circle and its
// saturation and brightness scaled, each at most full. Greys have no hue and are never in the range.
#pragma once

#include <cstdint>

struct OWChroma
{
    float mfStartHue = 0.0f;   // degrees
    float mfEndHue = 0.0f;
    float mfRotation = 0.0f;
    float mfSaturation = 1.0f;   // factors
    float mfValue = 1.0f;
};

// Recolours one 5-6-5 colour; false, leaving it as it was, when its hue lies outside the range.
bool OWChromaColour(const OWChroma& chroma, uint16_t& colour);

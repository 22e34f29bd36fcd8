// Brings a drawing's colour down to the 5-6-5 pixel of the game's pictures, and keeps ordinary art off
// the three values that the engine reads as something else than a colour.
#pragma once

#include "sampledata/art/SDColour.h"

#include <cstdint>

namespace SDPixel565 {

// Skipped by every keyed blit.
inline constexpr uint16_t kTransparent = 0x07C0;
// Darkens what lies beneath instead of being drawn.
inline constexpr uint16_t kShadow = 0x001F;
// The colour key of glyphs drawn without alpha.
inline constexpr uint16_t kGlyphKey = 0x07E0;

// The nearest 5-6-5 value, moved off the reserved values by one step of a channel that the eye
// cannot tell. The dither, from -0.5 to 0.5 of a step, moves the rounding point, so that smooth skies
// come out as a fine pattern instead of bands.
uint16_t FromColour(const SDColour& colour, float dither = 0);
// An ordered dither for the pixel at (x, y): each 4 x 4 block holds sixteen evenly spread values.
float Dither(int x, int y);

}   // namespace SDPixel565

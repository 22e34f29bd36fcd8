// The recolouring rule of CHROMA on single colours.
#include "game/console/OWChroma.h"

#include <gtest/gtest.h>

TEST(Chroma, ColoursInTheRangeTurnAndGreysStay)
{
    const OWChroma all{0, 360, 0, 1, 1};
    const OWChroma brighter{0, 360, 0, 1, 2};
    const OWChroma third{0, 360, 120, 1, 1};
    const OWChroma reds{0, 30, 120, 1, 1};
    const struct
    {
        OWChroma chroma;
        uint16_t colour{};
        bool patched{};
        uint16_t result{};
    } cases[] = {
        {all, 0xF800, true, 0xF800},        // the brightest red comes back unchanged
        {brighter, 0xF800, true, 0xF800},   // made brighter than full, it stays full, not black
        {brighter, 0x07E0, true, 0x07E0},   // the same for green's six bits
        {third, 0xF800, true, 0x07C0},      // red turned by a third of the circle is green
        {reds, 0x001F, false, 0x001F},      // blue is outside the reds
        {all, 0x8410, false, 0x8410},       // a grey has no hue
        {all, 0x0000, true, 0x0000},        // black counts, and stays black
    };
    for (const auto& c : cases) {
        uint16_t colour = c.colour;
        EXPECT_EQ(OWChromaColour(c.chroma, colour), c.patched) << std::hex << c.colour;
        EXPECT_EQ(colour, c.result) << std::hex << c.colour;
    }
}

/*
 * Loads a small colour sheet with its alpha sheet as a colour-keyed glyph set, then draws it onto
 * a white surface and reads the pixels back. The sheets are in 5-6-5 whatever the screen has, so
 * running under both layouts also covers the conversion.
 */
#include "ScreenFixture.h"

#include "zelibng/graphics/ZEPictureSixteen.h"
#include "zelibng/text/ZENativeRenderContext.h"

namespace {

// The bitmap fonts' glyph sets on a screen of either layout.
class GlyphSets : public ScreenTest
{
protected:
    // A sheet of 4 by 2 pixels, all of one 5-6-5 value, as font files store them.
    static ZEPictureSixteen Sheet(const std::vector<uint16_t>& columns)
    {
        ZEPictureSixteen sheet;
        ZEPicture plain(4, 2, ZEPicturePixel::RGB16);
        // The columns are indexed without a check, so a caller has to give at least four values.
        for (uint16_t y = 0; y < 2; ++y)
            for (uint16_t x = 0; x < 4; ++x)
                plain.SetPixel16(x, y, columns[x]);
        sheet.Clone(plain);
        return sheet;
    }
};

TEST_P(GlyphSets, ColourKeyedGlyphsUsePureGreenOfTheScreen)
{
    ZEPictureSixteen colour = Sheet({0xF800, 0xF800, 0x001F, 0x001F});
    ZEPictureSixteen alpha = Sheet({0xFFFF, 0, 0xFFFF, 0});
    const uint32_t target = MakeSurface(8, 4, White());
    ZENativeRenderContext context(target);
    const uint32_t handle = context.LoadGlyphs(colour, alpha, true);
    const GLYPHS* glyphs = context.GetGlyphs(handle);
    ASSERT_NE(glyphs, nullptr);
    EXPECT_EQ(glyphs->mulAlpha, 0u) << "a colour-keyed set keeps no alpha surface";
    // In 5-6-5 this key has all six green bits set, so it is not the 0x07C0 that Transparent()
    // gives; in 5-5-5 the two are equal.
    const uint16_t key = Is565() ? 0x07E0 : 0x03E0;
    // Column 1 has alpha 0, so loading has replaced its red with the key.
    EXPECT_EQ(Pixel(glyphs->mulColour, 1, 0), key);
    EXPECT_EQ(mpManager->GetColorKeyingForSurface(glyphs->mulColour), key);

    // The glyph moves by (2, 1): sheet column 1 lands on x = 3, and column 2 of row 1 on (4, 2).
    EXPECT_TRUE(context.BlitGlyph(handle, ZEGeoBoundingBox2D(0, 0, 4, 2), ZEGeoBoundingBox2D(2, 1, 6, 3)));
    EXPECT_EQ(Pixel(target, 2, 1), Pack(31, 0, 0)) << "the first column is drawn";
    EXPECT_EQ(Pixel(target, 3, 1), White()) << "the keyed column is left out";
    EXPECT_EQ(Pixel(target, 4, 2), Pack(0, 0, 31));
    context.UnloadGlyphs(handle);
    EXPECT_EQ(context.GetGlyphs(handle), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, GlyphSets,
                         ::testing::Values(ScreenFormat::RGB555, ScreenFormat::RGB565), FormatName);

}   // namespace

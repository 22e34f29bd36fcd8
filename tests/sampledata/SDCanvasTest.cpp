/*
 * Draws on small canvases and checks the 16-bit pictures they turn into. A canvas holds colours
 * with fractional opacity, but a 565 pixel has no room for it, so ToPicture must choose between
 * transparent, shadow and a colour mixed with the matte. Some 565 values are reserved for the
 * engine, and an ordinary colour must never turn into one of them.
 */
#include "sampledata/art/SDCanvas.h"

#include "sampledata/art/SDPixel565.h"

#include <gtest/gtest.h>

namespace {

constexpr SDColour kRed{1, 0, 0, 1};

TEST(Canvas, OrdinaryColoursNeverComeOutAsTheEnginesReservedValues)
{
    const struct
    {
        const char* what{};
        SDColour colour;
        uint16_t reserved{};
    } cases[] = {
        {"the transparent green", {0, 62.0f / 63.0f, 0, 1}, SDPixel565::kTransparent},
        {"the shadow blue", {0, 0, 1, 1}, SDPixel565::kShadow},
        {"the glyph key green", {0, 1, 0, 1}, SDPixel565::kGlyphKey},
    };
    for (const auto& c : cases) {
        const uint16_t value = SDPixel565::FromColour(c.colour);
        EXPECT_NE(value, c.reserved) << c.what;
        // 0xFFDE leaves out bits 5 and 0, the lowest green and the lowest blue bit, so the value
        // may differ from the reserved one only there.
        EXPECT_EQ(value & 0xFFDE, c.reserved & 0xFFDE) << c.what << " moves by one step only";
    }
    EXPECT_EQ(SDPixel565::FromColour({1, 0, 0, 1}), 0xF800);
    EXPECT_EQ(SDPixel565::FromColour({1, 1, 1, 1}), 0xFFFF);
}

TEST(Canvas, ThinCoverageBecomesTransparentAndSoftEdgesTakeTheMatte)
{
    SDCanvas canvas(3, 1);
    // The limit for transparency lies somewhere between 0.2 and 0.6: the first pixel vanishes, the
    // second is mixed with the blue matte.
    canvas.Set(0, 0, kRed.WithAlpha(0.2f));
    canvas.Set(1, 0, kRed.WithAlpha(0.6f));
    canvas.Set(2, 0, kRed);
    const ZEPictureSixteen picture = canvas.ToPicture(ZEPictureCompression::Raw, SDColour{0, 0, 1, 1});
    EXPECT_EQ(picture.GetPixel16(0, 0), SDPixel565::kTransparent);
    const uint16_t edge = picture.GetPixel16(1, 0);
    EXPECT_GT(edge & 0x1F, 0) << "part of the matte shows through";
    EXPECT_GT(edge >> 11, 0) << "and part of the red";
    EXPECT_EQ(picture.GetPixel16(2, 0), 0xF800);
    EXPECT_EQ(picture.GetCompression(), ZEPictureCompression::Raw);
}

TEST(Canvas, AShadowCanvasMarksOnlyWhatThePictureLeavesTransparent)
{
    SDCanvas art(2, 2);
    art.Set(0, 0, kRed);
    SDCanvas shadow(2, 2);
    // The shadow covers the whole top row, including the red pixel, where the art must win.
    shadow.FillRect({0, 0, 2, 1}, SDColour{0, 0, 0, 1});
    const ZEPictureSixteen picture = art.ToPicture(ZEPictureCompression::Raw, kRed, shadow);
    EXPECT_EQ(picture.GetPixel16(0, 0), 0xF800);
    EXPECT_EQ(picture.GetPixel16(1, 0), SDPixel565::kShadow);
    EXPECT_EQ(picture.GetPixel16(0, 1), SDPixel565::kTransparent);
}

TEST(Canvas, ShapesAreSoftOnlyAtTheirEdges)
{
    SDCanvas canvas(20, 20);
    canvas.FillCircle({10, 10}, 6, kRed);
    EXPECT_FLOAT_EQ(canvas.At(10, 10).a, 1.0f);
    EXPECT_FLOAT_EQ(canvas.At(0, 0).a, 0.0f);
    // A pixel that the rim crosses is partly covered.
    const float rim = canvas.At(15, 10).a;
    EXPECT_GT(rim, 0.0f);
    EXPECT_LT(rim, 1.0f);
}

TEST(Canvas, DrawingClipsToTheCanvasAndKeepsOpacity)
{
    SDCanvas small(4, 4, kRed);
    SDCanvas canvas(3, 3);
    // The 4 by 4 square covers columns 1 to 4 and rows -2 to 1, of which columns 1 to 2 and rows 0
    // to 1 remain.
    canvas.Draw(small, 1, -2, 0.5f);
    EXPECT_FLOAT_EQ(canvas.At(0, 0).a, 0.0f);
    EXPECT_FLOAT_EQ(canvas.At(1, 0).a, 0.5f);
    EXPECT_FLOAT_EQ(canvas.At(2, 1).a, 0.5f);
    EXPECT_FLOAT_EQ(canvas.At(2, 2).a, 0.0f);
}

}   // namespace

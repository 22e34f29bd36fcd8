// The brains' drawings over the view: a bevelled box and an outline on the screen, in the screen's
// own colours.
#include "game/ai/OWArtificialIntelligence.h"
#include "support/TestScreen.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <gtest/gtest.h>

namespace {

uint16_t Pixel(ZEDrawManager& screen, int x, int y)
{
    ZEDrawViewport view;
    EXPECT_TRUE(screen.GetSurfaceViewport(ZEDrawManager::kScreen, view, 0));
    const uint16_t pixel = view.GetPixel(x, y);
    screen.ReleaseSurfaceViewport(view);
    return pixel;
}

}   // namespace

TEST(BrainDrawings, ABevelledBoxIsLitTopLeftAndShadedBottomRight)
{
    ZEDrawManager& screen = TestScreen();
    const auto depth = static_cast<uint8_t>(screen.GetBitDepth());
    screen.Fill(ZEDrawManager::kScreen, nullptr, 0, ZEBlitFlags());
    ZEGeoBoundingBox2D box(10, 10, 30, 20);
    OWArtificialIntelligence::FillBox(&box, 200, 200, 200, &screen, true);
    const uint16_t base = OWArtificialIntelligence::Color(200, 200, 200, depth);
    const uint16_t light = OWArtificialIntelligence::Color(255, 255, 255, depth);   // 300 held at 255
    const uint16_t dark = OWArtificialIntelligence::Color(140, 140, 140, depth);
    EXPECT_EQ(Pixel(screen, 20, 15), base);
    EXPECT_EQ(Pixel(screen, 20, 10), light) << "top edge";
    EXPECT_EQ(Pixel(screen, 10, 15), light) << "left edge";
    EXPECT_EQ(Pixel(screen, 20, 20), dark) << "bottom edge";
    EXPECT_EQ(Pixel(screen, 30, 15), dark) << "right edge";

    screen.Fill(ZEDrawManager::kScreen, nullptr, 0, ZEBlitFlags());
    OWArtificialIntelligence::FillBox(&box, 200, 200, 200, &screen, false);
    EXPECT_EQ(Pixel(screen, 20, 10), base) << "no bevel: one colour";
}

TEST(BrainDrawings, AnOutlineStandsOffTheBoxByItsMarginAndCastsItsShadow)
{
    ZEDrawManager& screen = TestScreen();
    const auto depth = static_cast<uint8_t>(screen.GetBitDepth());
    screen.Fill(ZEDrawManager::kScreen, nullptr, 0, ZEBlitFlags());
    ZEGeoBoundingBox2D box(50, 50, 70, 60);
    OWArtificialIntelligence::DrawOutline(&box, 255, 255, 255, &screen, 2, true);
    const uint16_t white = OWArtificialIntelligence::Color(255, 255, 255, depth);
    const uint16_t shadow = OWArtificialIntelligence::Color(178, 178, 178, depth);
    EXPECT_EQ(Pixel(screen, 60, 47), white) << "min y - margin - 1";
    EXPECT_EQ(Pixel(screen, 47, 55), white) << "min x - margin - 1";
    EXPECT_EQ(Pixel(screen, 72, 55), white) << "max x + margin";
    EXPECT_EQ(Pixel(screen, 73, 55), shadow) << "the shadow one pixel down and right";
    EXPECT_EQ(Pixel(screen, 60, 55), 0) << "inside stays as it was";
}

// The brains' drawings over the view: a bevelled box and an outline on the screen, in the screen's
// own colours, and the suspicion bar over an NPC.
#include "DutyLevel.h"

#include "game/ai/OWArtificialIntelligence.h"
#include "game/core/OWDrawManager.h"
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

namespace {

class SuspicionBar : public DutyLevel
{};

}   // namespace

TEST_F(SuspicionBar, GrowsWithTheHigherLevelAndIsFullFromAThousand)
{
    ZEDrawManager& screen = TestScreen();
    const auto depth = static_cast<uint8_t>(screen.GetBitDepth());
    const uint16_t red = OWArtificialIntelligence::Color(255, 0, 0, depth);
    const uint16_t white = OWArtificialIntelligence::Color(255, 255, 255, depth);
    OWDrawManager* game = OWDrawManager::mpDrawManager;
    OWDrawManager view(&screen);
    // The view shows the map from (100, 100) at twice its size.
    view.SetView(ZEGeoBoundingBox2D(100, 100, 420, 340), 2.0f, 0, 0);
    OWElementActorNPC* npc = OnDuty(OWelementKind::Civilian, {200, 250});
    npc->mSprite.mpointSpritePosition = ZEGeoPoint2D(200, 250);
    OWArtificialIntelligence& brain = npc->GetBrain();
    // The bar's middle row on the screen: 55 above the sprite, 1 up into the bar's 2; it starts 20 left.
    const int row = static_cast<int>((250 - 55 - 1 - 100) * 2);
    const int left = static_cast<int>((200 - 20 - 100) * 2);
    // Red anywhere on the row counts, so that a bar too long shows beyond the frame.
    const auto redRun = [&] {
        int count = 0;
        for (int x = 0; x < 640; ++x)
            count += Pixel(screen, x, row) == red ? 1 : 0;
        return count;
    };
    const struct
    {
        uint16_t npcLevel;
        uint16_t checkpointLevel;
        int length;   // screen pixels at twice the size
    } cases[] = {
        {0, 0, 0}, {500, 0, 40}, {0, 250, 20}, {250, 500, 40}, {1000, 0, 80}, {5000, 999, 80},
    };
    for (const auto& c : cases) {
        screen.Fill(ZEDrawManager::kScreen, nullptr, 0, ZEBlitFlags());
        npc->muwMaxSuspectLevel = c.npcLevel;
        brain.muwCharlyDetectionLevel = c.checkpointLevel;
        brain.DisplayOnScreenInfo();
        EXPECT_NEAR(redRun(), c.length, 1) << c.npcLevel << " and " << c.checkpointLevel;
    }
    EXPECT_EQ(Pixel(screen, left, row), red) << "the bar starts at the frame's left";
    // The frame: 20 each side of the sprite, with the outline one pixel outside its box.
    EXPECT_EQ(Pixel(screen, left - 1, row), white);
    OWDrawManager::mpDrawManager = game;
}

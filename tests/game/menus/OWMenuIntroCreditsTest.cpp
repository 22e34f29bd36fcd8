/*
 * Checks the arithmetic that places the rolling credits, with no screen or picture needed. The
 * scroll offset is the picture row that falls on the screen's top line, negative while the picture
 * is still coming up from below. One function turns it into a source and a destination box, the
 * other gives the offset at which the scroll ends.
 */
#include "game/menus/OWMenuIntro.h"

#include <gtest/gtest.h>

namespace {

struct Box
{
    // The far corner is exclusive: {0, 0, 480, 1} is a single row of 480 pixels.
    float x0, y0, x1, y1;
};

void ExpectBox(const ZEGeoBoundingBox2D& box, const Box& expected, const char* what)
{
    EXPECT_EQ(box.GetMin().x, expected.x0) << what;
    EXPECT_EQ(box.GetMin().y, expected.y0) << what;
    EXPECT_EQ(box.GetMax().x, expected.x1) << what;
    EXPECT_EQ(box.GetMax().y, expected.y1) << what;
}

}   // namespace

TEST(MenuIntroCredits, TheStripOnTheScreenAtEachScrollOffset)
{
    const struct
    {
        const char* what;
        int scroll, width, height, creditsWidth, creditsHeight;
        Box source, destination;
    } cases[] = {
        {"first row enters at the bottom", -599, 800, 600, 480, 1000, {0, 0, 480, 1}, {160, 599, 640, 600}},
        {"half way in", -300, 800, 600, 480, 1000, {0, 0, 480, 300}, {160, 300, 640, 600}},
        {"filling the screen", 100, 800, 600, 480, 1000, {0, 100, 480, 700}, {160, 0, 640, 600}},
        {"bottom of the picture", 700, 800, 600, 480, 1000, {0, 700, 480, 1000}, {160, 0, 640, 300}},
        {"wider than the screen shows its middle",
         0,
         640,
         480,
         1000,
         1000,
         {180, 0, 820, 480},
         {0, 0, 640, 480}},
    };
    for (const auto& c : cases) {
        const OWMenuIntro::CreditsStrip strip =
            OWMenuIntro::GetCreditsStrip(c.scroll, c.width, c.height, c.creditsWidth, c.creditsHeight);
        ASSERT_TRUE(strip.mbShown) << c.what;
        ExpectBox(strip.mboxSource, c.source, c.what);
        ExpectBox(strip.mboxDestination, c.destination, c.what);
    }
}

TEST(MenuIntroCredits, NothingIsDrawnWhenNoRowIsOnTheScreen)
{
    EXPECT_FALSE(OWMenuIntro::GetCreditsStrip(-600, 800, 600, 480, 1000).mbShown) << "still below the screen";
    EXPECT_FALSE(OWMenuIntro::GetCreditsStrip(1000, 800, 600, 480, 1000).mbShown) << "gone above it";
    EXPECT_FALSE(OWMenuIntro::GetCreditsStrip(0, 800, 600, 0, 0).mbShown) << "no picture";
}

TEST(MenuIntroCredits, TheScrollStopsWhereTheLastRowsStayInSight)
{
    // On a 600-line screen the scroll stops when the offset plus 684 reaches the last row.
    EXPECT_EQ(OWMenuIntro::GetCreditsEnd(600, 1000), 1000 - 1 - 684);
    // The distance is the height plus half of what it lacks to 768: 600 + 84, 768 + 0, 480 + 144.
    // With 50 rows the sum would be 50 - 1 - 684 = -635, before the start at -600, so the start is
    // the answer.
    EXPECT_EQ(OWMenuIntro::GetCreditsEnd(768, 1000), 1000 - 1 - 768);
    EXPECT_EQ(OWMenuIntro::GetCreditsEnd(480, 1000), 1000 - 1 - 624);
    // A picture too short to scroll never moves from where it starts.
    EXPECT_EQ(OWMenuIntro::GetCreditsEnd(600, 50), -600);
}

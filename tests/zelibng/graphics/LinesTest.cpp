// Lines, anti-aliased lines, fills, the polygon fill and box outlines: the pixels each produces, and
// shapes that reach past their surface.

#include "ScreenFixture.h"

#include "zelibng/containers/ZEList.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <set>
#include <utility>

namespace {

using Point = ZEGeoPoint2D;
using Box = ZEGeoBoundingBox2D;
using PixelSet = std::set<std::pair<int, int>>;

// Ink must differ from 0, because Drawn takes 0 to be background and would not see it.
constexpr std::uint16_t kInk = 0x1234;

// Turns a surface into a set of coordinates, so that a test can state the exact shape it expects.
// The set ignores drawing order and pixels hit twice, and it says nothing about colour: tests that
// care about shade read single pixels as well.
class Drawing : public ScreenTest
{
protected:
    // The pixels of a surface that are not the background 0.
    PixelSet Drawn(std::uint32_t surface)
    {
        // The pixels come as one run, row after row, so the position gives the coordinates: on a
        // surface 8 wide, index 10 is column 10 % 8 = 2 of row 10 / 8 = 1.
        PixelSet drawn;
        const std::vector<std::uint16_t> all = Pixels_(surface);
        const int width = mpManager->GetWidth(surface);
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i] != 0)
                drawn.insert({static_cast<int>(i) % width, static_cast<int>(i) / width});
        return drawn;
    }
    std::vector<std::uint16_t> Pixels_(std::uint32_t surface) { return ScreenTest::Pixels(surface); }
    static ZEList<Point> Polygon(std::initializer_list<Point> points)
    {
        // Points are appended in the order written, so the list keeps the order of the corners
        // around the shape.
        ZEList<Point> list;
        for (const Point& p : points)
            list.InsertLast(p);
        return list;
    }
};

// A line takes one pixel per step along its longer axis, both ends counted: a run of 4 gives five
// pixels. The steep line is listed in both directions because it must give the same set either
// way. In the last case both ends are cut to (3, 5), which leaves one pixel.
TEST_P(Drawing, LinePixels)
{
    const struct
    {
        Point from, to;
        PixelSet pixels;
    } cases[] = {
        {{0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        {{0, 2}, {4, 0}, {{0, 2}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {{0, 0}, {2, 4}, {{0, 0}, {0, 1}, {0, 2}, {1, 3}, {1, 4}}},
        {{2, 4}, {0, 0}, {{0, 0}, {0, 1}, {0, 2}, {1, 3}, {1, 4}}},
        {{3.7f, 5.2f}, {3.1f, 5.9f}, {{3, 5}}},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh surface, or the pixels of earlier lines would show up in its set.
        const std::uint32_t surface = MakeSurface(8, 8);
        ASSERT_TRUE(mpManager->DrawLine(surface, c.from, c.to, kInk));
        EXPECT_EQ(Drawn(surface), c.pixels)
            << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
    }
}

TEST_P(Drawing, LinesPastTheEdgeDrawOnlyInside)
{
    const std::uint32_t surface = MakeSurface(8, 8);
    ASSERT_TRUE(mpManager->DrawLine(surface, {-20, 3}, {30, 3}, kInk));
    ASSERT_TRUE(mpManager->DrawLine(surface, {5, -40}, {5, 300}, kInk));
    // Row 7.5 spreads over rows 7 and 8, and row 8 is already outside. The alpha line at column
    // 7.5 does the same with columns 7 and 8.
    EXPECT_TRUE(mpManager->DrawAntiAliasedLine(surface, {-5, 7.5f}, {12, 7.5f}, kInk));
    EXPECT_TRUE(mpManager->DrawThickAntiAliasedLine(surface, {-9, -9}, {17, 15}, 3.0f, kInk));
    EXPECT_TRUE(mpManager->DrawAlphaAntiAliasedLine(surface, {7.5f, -3}, 200, {7.5f, 20}, 10, kInk));
    const PixelSet drawn = Drawn(surface);
    // The later lines add pixels of their own, so the set cannot be compared whole. The ends of
    // the horizontal and the vertical line are checked instead: they reach both borders of the
    // surface.
    EXPECT_TRUE(drawn.count({0, 3}) && drawn.count({7, 3}) && drawn.count({5, 0}) && drawn.count({5, 7}));
}

TEST_P(Drawing, AntiAliasedLineSplitsEachStepOverTwoPixels)
{
    const std::uint32_t surface = MakeSurface(12, 4);
    // At height 0.5 the weight is shared equally by rows 0 and 1. In the 565 layout green is finer
    // than the other channels: 252 x 128 / 256 = 126, which is 31 in six bits.
    ASSERT_TRUE(mpManager->DrawAntiAliasedLine(surface, {0, 0.5f}, {10, 0.5f}, White()));
    // Half of white over black in both rows: 248 x 128 / 256 = 124, cut to 120.
    const std::uint16_t half =
        Is565() ? static_cast<std::uint16_t>((15 << 11) | (31 << 5) | 15) : Pack(15, 15, 15);
    // Both ends belong to the line, so a length of 10 colours eleven columns and column 11 stays
    // black.
    for (int x = 0; x <= 10; ++x) {
        EXPECT_EQ(Pixel(surface, x, 0), half) << x;
        EXPECT_EQ(Pixel(surface, x, 1), half) << x;
    }
    EXPECT_EQ(Pixel(surface, 11, 0), 0);

    const std::uint32_t column = MakeSurface(8, 12);
    mpManager->DrawAntiAliasedLine(column, {3, 3}, {3, 9}, White());
    EXPECT_EQ(Drawn(column).size(), 7u) << "runs down the column, the second pixel weighted 0";
    const std::uint32_t dot = MakeSurface(8, 8);
    // Without length there is no step to draw and the surface stays empty, whereas DrawLine sets
    // one pixel when both ends fall on the same one.
    mpManager->DrawAntiAliasedLine(dot, {3, 3}, {3, 3}, White());
    EXPECT_TRUE(Drawn(dot).empty());
}

TEST_P(Drawing, ThickLine)
{
    const std::uint32_t surface = MakeSurface(16, 16);
    // A thick line without length has no direction to widen across, and it is refused.
    EXPECT_FALSE(mpManager->DrawThickAntiAliasedLine(surface, {4, 4}, {4, 4}, 3.0f, kInk));
    // Thickness 2 around height 10 is a band from 9 to 11, which covers rows 9 and 10 fully and
    // only touches the top of row 11.
    ASSERT_TRUE(mpManager->DrawThickAntiAliasedLine(surface, {0, 10}, {10, 10}, 2.0f, White()));
    PixelSet expected;
    for (int x = 0; x <= 10; ++x) {
        expected.insert({x, 9});
        expected.insert({x, 10});
    }
    EXPECT_EQ(Drawn(surface), expected) << "row 11 is blended with weight 0";
    EXPECT_EQ(Pixel(surface, 4, 9), White());
}

TEST_P(Drawing, ThickLineEdgesAreWeightedByTheirCover)
{
    // From (0, 10) to (10, 15), thickness 2: the band is 2.236 rows high, its top edge at 8.882 and
    // rising half a row per column. In column 0 the top edge crosses into row 9 (weights 3 and 218),
    // row 10 is full, and the bottom edge covers 94/256 of row 11.
    const std::uint32_t surface = MakeSurface(16, 20);
    ASSERT_TRUE(mpManager->DrawThickAntiAliasedLine(surface, {0, 10}, {10, 15}, 2.0f, White()));
    // Red has five bits in both layouts, so one set of expected values serves for both and only
    // the shift differs.
    const auto red = [&](int y) { return Pixel(surface, 0, y) >> (Is565() ? 11 : 10); };
    EXPECT_EQ(red(8), 0) << "248 x 3 / 256 is cut to nothing";
    // 248 x 218 / 256 is 211 after the cut, and 211 / 8 gives 26.
    EXPECT_EQ(red(9), 26);
    EXPECT_EQ(red(10), 31);
    // 248 x 94 / 256 is 91 after the cut, and 91 / 8 gives 11.
    EXPECT_EQ(red(11), 11);
    EXPECT_EQ(red(12), 0);
}

TEST_P(Drawing, Fills)
{
    const std::uint32_t surface = MakeSurface(8, 8);
    // The thin box runs from 1.0 to 1.5, which is column 1 to column 1 once fractions are cut, so
    // it has no width. The inverted box has its right edge left of its left edge. Both are refused
    // and draw nothing.
    const Box thin(1.0f, 1.0f, 1.5f, 5.0f), inverted(6.0f, 6.0f, 2.0f, 2.0f), box(2.0f, 1.0f, 5.0f, 3.0f);
    EXPECT_FALSE(mpManager->Fill(surface, &thin, kInk, {}));
    EXPECT_FALSE(mpManager->Fill(surface, &inverted, kInk, {}));
    EXPECT_FALSE(mpManager->Fill(99, &box, kInk, {}));
    ASSERT_TRUE(mpManager->Fill(surface, &box, kInk, {}));
    EXPECT_EQ(Drawn(surface), (PixelSet{{2, 1}, {3, 1}, {4, 1}, {2, 2}, {3, 2}, {4, 2}}));
    // Cut to the surface, this box is the whole of row 6: 8 pixels, which with the 6 from the box
    // before make 14.
    const Box outside(-100.0f, 6.0f, 100.0f, 7.0f);
    ASSERT_TRUE(mpManager->Fill(surface, &outside, kInk, {}));
    EXPECT_EQ(Drawn(surface).size(), 14u);
    ASSERT_TRUE(mpManager->Fill(surface, nullptr, kInk, {}));
    EXPECT_EQ(Drawn(surface).size(), 64u);
    // Updating at once without a box updates the whole screen.
    EXPECT_TRUE(mpManager->Fill(0, nullptr, 0, ZEBlit::UpdateAtOnce));
}

TEST_P(Drawing, PolygonFill)
{
    const std::uint32_t background = MakeSurface(8, 8, White());
    const std::uint32_t view = MakeSurface(8, 8);
    ZEList<Point> triangle = Polygon({{0, 0}, {4, 4}, {0, 4}});
    // The scale counts in halves: 2 keeps the size, 4 doubles it and 1 halves it. A tint of 0
    // leaves the background at full weight, so the triangle copies white from the background
    // surface into the view.
    ASSERT_TRUE(mpManager->FillAlphaConstantPolygon(background, view, triangle, 2, 0, 0, 0x000000, 0));
    PixelSet expected;
    // Row y is filled from column 0 up to and including the slanted edge at column y, so row 3
    // gives four pixels.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x <= y; ++x)
            expected.insert({x, y});
    EXPECT_EQ(Drawn(view), expected) << "row 4 is not filled";
    EXPECT_EQ(Pixel(view, 0, 0), White()) << "weight 256 of the background and no colour";

    // The three points share row 2, so the shape has no height and there is no row to fill.
    ZEList<Point> flat = Polygon({{0, 2}, {3, 2}, {6, 2}});
    EXPECT_FALSE(mpManager->FillAlphaConstantPolygon(background, view, flat, 2, 0, 0, 0, 0));
    ZEList<Point> single = Polygon({{1, 1}});
    ZEGeoVector2D offset;
    EXPECT_FALSE(mpManager->InitializePolygonBlit(single, offset));
}

TEST_P(Drawing, PolygonScalesAndTint)
{
    const std::uint32_t background = MakeSurface(16, 16, 0);
    const std::uint32_t doubled = MakeSurface(16, 16);
    ZEList<Point> square = Polygon({{2, 2}, {4, 2}, {4, 4}, {2, 4}});
    // Full tint: the premultiplied colour alone.
    ASSERT_TRUE(mpManager->FillAlphaConstantPolygon(background, doubled, square, 4, 0, 0, 0xFFFFFF, 256));
    const PixelSet drawn = Drawn(doubled);
    // The square spans columns 2 to 4 with its right edge included, and rows 2 and 3 with its
    // bottom edge left out. Doubled, that is columns 4 to 9 and rows 4 to 7, so (9, 7) is the last
    // pixel and (4, 8) is outside.
    EXPECT_TRUE(drawn.count({4, 4}) && drawn.count({9, 7}));
    EXPECT_FALSE(drawn.count({4, 8}));
    EXPECT_EQ(Pixel(doubled, 4, 4), Is565() ? 0xFFFF : 0x7FFF);

    const std::uint32_t halved = MakeSurface(16, 16);
    ASSERT_TRUE(mpManager->FillAlphaConstantPolygon(background, halved, square, 1, 0, 0, 0xFFFFFF, 256));
    EXPECT_EQ(Drawn(halved), (PixelSet{{1, 1}}));
}

TEST_P(Drawing, PolygonsPastTheEdges)
{
    // A polygon above, left of and beyond the surfaces is cut to them, not scanned through wrapped rows.
    const std::uint32_t background = MakeSurface(8, 8, White());
    const std::uint32_t view = MakeSurface(8, 8);
    // Even at half size this polygon spans -15 to 20 across and -10 to 15 down, so it covers the 8
    // x 8 surfaces at each of the three scales.
    ZEList<Point> wide = Polygon({{-30, -20}, {40, -20}, {40, 30}, {-30, 30}});
    for (const std::uint32_t scale : {1u, 2u, 4u})
        ASSERT_TRUE(mpManager->FillAlphaConstantPolygon(background, view, wide, scale, 0, 0, 0x102030, 100));
    EXPECT_EQ(Drawn(view).size(), 64u);
}

TEST_P(Drawing, BoundingBoxOutline)
{
    const std::uint32_t surface = MakeSurface(32, 32);
    ASSERT_TRUE(mpManager->DrawBoundingBox(surface, Box(10, 10, 20, 20), kInk, 0));
    PixelSet expected;
    // Each edge includes its start and leaves out its end. The corners (20, 10) and (10, 20) are
    // the start of another edge and get drawn; (20, 20) is the end of two edges and stays empty.
    for (int i = 10; i < 20; ++i) {
        expected.insert({i, 10});
        expected.insert({i, 20});
        expected.insert({10, i});
        expected.insert({20, i});
    }
    EXPECT_EQ(Drawn(surface), expected) << "the far corner is never drawn";

    const std::uint32_t other = MakeSurface(32, 32);
    // With its edges at half coordinates the outline leaves no pixels at all, so the boxes in the
    // other cases use whole numbers.
    mpManager->DrawBoundingBox(other, Box(10.5f, 10.5f, 20.5f, 20.5f), kInk, 0);
    EXPECT_TRUE(Drawn(other).empty());

    // The screen clips the outline whatever the surface; a surface smaller than the screen is never
    // written past its own pixels.
    const std::uint32_t small = MakeSurface(8, 8);
    ASSERT_TRUE(mpManager->DrawBoundingBox(small, Box(2, 2, 30, 30), kInk, 0));
    // The top edge gives columns 2 to 7 and the left edge rows 2 to 7. Those are 6 pixels each
    // with the corner shared, so 11. The right and bottom edges lie beyond the surface.
    EXPECT_EQ(Drawn(small).size(), 11u);
    // True does not mean that something was drawn: the box starts at 9, past the last column of
    // the surface, and the count stays at 11.
    EXPECT_TRUE(mpManager->DrawBoundingBox(small, Box(9, 9, 30, 30), kInk, 0)) << "it meets the screen";
    EXPECT_EQ(Drawn(small).size(), 11u);
}

TEST_P(Drawing, BoundingBoxOnASurfaceLargerThanTheScreenIsClippedByTheScreen)
{
    const std::uint32_t large = MakeSurface(2 * kScreenWidth, 2 * kScreenHeight);
    // Column 70 exists on this surface, but the test for being visible uses the screen, so the box
    // is refused.
    EXPECT_FALSE(mpManager->DrawBoundingBox(large, Box(70, 10, 80, 20), kInk, 0)) << "off the screen";
    EXPECT_TRUE(Drawn(large).empty());

    ASSERT_TRUE(mpManager->DrawBoundingBox(large, Box(10, 10, 100, 20), kInk, 0));
    PixelSet expected;
    // The rows stop at the width of the screen, not at 100 where the box ends and not at the width
    // of the surface.
    for (int x = 10; x < kScreenWidth; ++x) {
        expected.insert({x, 10});
        expected.insert({x, 20});
    }
    // The left edge runs to row 19; the corner (10, 20) is already in the set from the bottom row.
    for (int y = 10; y < 20; ++y)
        expected.insert({10, y});
    EXPECT_EQ(Drawn(large), expected) << "no right edge: it lies past the screen";
}

// The fixture of this file needs its own instantiation, since the parameters are bound to one
// suite at a time.
INSTANTIATE_TEST_SUITE_P(BothLayouts, Drawing, ::testing::Values(ScreenFormat::RGB555, ScreenFormat::RGB565),
                         FormatName);

}   // namespace

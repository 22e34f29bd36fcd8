/*
 * Draws through OWDrawManager onto a surface of 40 by 40 pixels and reads the result back as a set
 * of coordinates, so a shape is checked by comparing sets. One engine draw manager and its screen
 * serve the whole suite, while the surfaces and the OWDrawManager are made anew for each test.
 * SetView comes before the drawing, because it fixes the visible box, the zoom and the target
 * surface. Expected points are therefore in surface pixels: the corner of the view is subtracted
 * and the zoom applied.
 */
#include "game/core/OWDrawManager.h"
#include "zelibng/geometry/ZEGeoPolygon2DList.h"
#include "zelibng/geometry/ZEGeoSegment2D.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEDrawViewport.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

namespace {

constexpr uint16_t kSize = 40;
// White in a 16-bit pixel. It is also what the packed colour 0xFFFFFF comes to, so shapes given in
// either form can be found by Inked.
constexpr uint16_t kInk = 0xFFFF;

using Pixels = std::set<std::pair<int, int>>;

// A 16-bit screen under the dummy video driver, and one surface for the view.
class DrawManager : public testing::Test
{
protected:
    // Runs before the first fixture is constructed, so spEngineDraw is already set when the
    // initializer of mDraw takes its pointer.
    static void SetUpTestSuite()
    {
        spEngineDraw = std::make_unique<ZEDrawManager>(false, false);
        spEngineDraw->OpenScreen(640, 480, 0);
    }
    static void TearDownTestSuite() { spEngineDraw.reset(); }

    void SetUp() override
    {
        // Inked compares whole 16-bit pixels, so at another depth the tests would mean nothing.
        ASSERT_EQ(spEngineDraw->GetBitDepth(), 16);
        mSurface = spEngineDraw->CreateSurface(kSize, kSize, 0, false);
        mBackground = spEngineDraw->CreateSurface(kSize, kSize, 0, false);
        spEngineDraw->Fill(mBackground, nullptr, 0, ZEBlitFlags());
        Clear();
    }
    // A blank view over the whole surface, at zoom 1.
    void Clear()
    {
        spEngineDraw->Fill(mSurface, nullptr, 0, ZEBlitFlags());
        mDraw.SetView(ZEGeoBoundingBox2D(0, 0, kSize, kSize), 1.0f, mSurface, mBackground);
    }
    void TearDown() override
    {
        spEngineDraw->DeleteSurface(mSurface);
        spEngineDraw->DeleteSurface(mBackground);
    }

    // Gets the viewport, draws and releases it again, so that the next reader can get it in turn.
    // A failed ASSERT_TRUE leaves only this helper: the drawing is skipped and the calling test
    // goes on.
    template <class Drawing> void DrawInViewport(Drawing drawing)
    {
        ZEDrawViewport viewport;
        ASSERT_TRUE(spEngineDraw->GetSurfaceViewport(mSurface, viewport, 0));
        drawing(viewport);
        spEngineDraw->ReleaseSurfaceViewport(viewport);
    }

    // Counts exact ink only; a pixel blended to some other colour is left out.
    Pixels Inked()
    {
        Pixels inked;
        DrawInViewport([&](const ZEDrawViewport& viewport) {
            for (uint16_t y = 0; y < viewport.muwHeight; ++y)
                for (uint16_t x = 0; x < viewport.muwWidth; ++x)
                    if (viewport.GetPixel(x, y) == kInk)
                        inked.insert({x, y});
        });
        return inked;
    }

    // The first-quadrant points mirrored about the centre, as the midpoint drawing plots them.
    static Pixels Mirrored(int cx, int cy, const std::vector<std::pair<int, int>>& quadrant)
    {
        // Points on an axis are their own mirror images, and the set drops the repeats: {0, 1}
        // about (20, 20) gives just (20, 21) and (20, 19).
        Pixels pixels;
        for (const auto& [x, y] : quadrant) {
            pixels.insert({cx + x, cy + y});
            pixels.insert({cx + x, cy - y});
            pixels.insert({cx - x, cy + y});
            pixels.insert({cx - x, cy - y});
        }
        return pixels;
    }

    inline static std::unique_ptr<ZEDrawManager> spEngineDraw;
    OWDrawManager mDraw{spEngineDraw.get()};
    uint32_t mSurface = 0;
    uint32_t mBackground = 0;
};

TEST_F(DrawManager, PackedColoursAreThoseOfTheScreen)
{
    EXPECT_EQ(mDraw.GetPackedColor(0xFFFFFF), 0xFFFF);
    const uint32_t colours[] = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0x808080};
    for (uint32_t rgb : colours) {
        EXPECT_EQ(mDraw.GetPackedColor(rgb),
                  spEngineDraw->CreateColor(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                                            static_cast<uint8_t>(rgb)))
            << std::hex << rgb;
    }
    // The manager made by the fixture has entered itself as the global one.
    EXPECT_EQ(OWDrawManager::mpDrawManager, &mDraw);
}

TEST_F(DrawManager, PointsOutsideTheViewportAreSkipped)
{
    const struct
    {
        // The width and height are exclusive: 639 is the last column inside and 640 the first
        // outside.
        int16_t x, y;
        bool inside;
    } cases[] = {{-1, 5, false}, {640, 5, false}, {639, 479, true}, {0, 0, true}, {5, 480, false}};
    for (const auto& c : cases)
        EXPECT_EQ(OWDrawManager::CheckPointForDrawing(c.x, c.y, 640, 480), c.inside) << c.x << "," << c.y;
}

TEST_F(DrawManager, CirclesAndEllipsesPlotTheMidpointPoints)
{
    DrawInViewport([&](const ZEDrawViewport& viewport) { mDraw.DrawCircle(viewport, {20, 20}, 0, kInk); });
    EXPECT_EQ(Inked(), (Pixels{{20, 20}}));

    Clear();
    DrawInViewport([&](const ZEDrawViewport& viewport) { mDraw.DrawCircle(viewport, {20, 20}, 1, kInk); });
    EXPECT_EQ(Inked(), Mirrored(20, 20, {{0, 1}, {1, 0}}));

    Clear();
    DrawInViewport([&](const ZEDrawViewport& viewport) { mDraw.DrawCircle(viewport, {20, 20}, 5, kInk); });
    EXPECT_EQ(Inked(), Mirrored(20, 20, {{0, 5}, {1, 5}, {2, 5}, {3, 4}, {4, 3}, {5, 2}, {5, 1}, {5, 0}}));

    Clear();
    // The ellipse is half as high as it is wide, so 10 across gives 5 down. The points come from
    // the stepping and not from rounding the exact curve: at x 8 the curve passes through y 3, yet
    // 2 is plotted.
    DrawInViewport([&](const ZEDrawViewport& viewport) { mDraw.DrawEllipse(viewport, {20, 20}, 10, kInk); });
    EXPECT_EQ(
        Inked(),
        Mirrored(20, 20,
                 {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 4}, {6, 4}, {7, 3}, {8, 2}, {9, 1}, {10, 0}}));
}

TEST_F(DrawManager, TheZoomScalesTheCentreAndTheRadius)
{
    // The centre lands at (20 - 10) * 2 = 20 on both axes, and the radius of 1 becomes 2.
    mDraw.SetView(ZEGeoBoundingBox2D(10, 10, 30, 30), 2.0f, mSurface, mBackground);
    DrawInViewport([&](const ZEDrawViewport& viewport) { mDraw.DrawCircle(viewport, {20, 20}, 1, kInk); });
    EXPECT_EQ(Inked(), Mirrored(20, 20, {{0, 2}, {1, 2}, {2, 1}, {2, 0}}));
}

TEST_F(DrawManager, SegmentsAreCutToTheView)
{
    // The view covers only a part of the surface. The first segment would still fit on the 40
    // pixels, so its absence shows that the view does the cutting.
    mDraw.SetView(ZEGeoBoundingBox2D(0, 0, 20, 20), 1.0f, mSurface, mBackground);
    mDraw.DrawSegment(ZEGeoSegment2D({25, 5}, {35, 5}), kInk);
    EXPECT_TRUE(Inked().empty());

    mDraw.DrawSegment(ZEGeoSegment2D({-10, 10}, {35, 10}), kInk);
    const Pixels inked = Inked();
    EXPECT_TRUE(inked.count({0, 10}));
    EXPECT_TRUE(inked.count({19, 10}));
    // Column 20 is allowed but not required, as it is the far edge of the view itself.
    for (const auto& [x, y] : inked) {
        EXPECT_LE(x, 20);
        EXPECT_EQ(y, 10);
    }
}

// The phase is the distance still to go to the next dot. Starting at 3 with a spacing of 10, the
// dots fall at 3, 13 and 23; the next is due at 33, which is 8 past the end at 25.
TEST_F(DrawManager, DottedLinesCarryTheirPhaseOn)
{
    float phase = 3.0f;
    mDraw.DrawDottedLine({0, 10}, {25, 10}, phase, 10.0f, 1.0f, kInk);
    EXPECT_FLOAT_EQ(phase, 8.0f);
    const Pixels inked = Inked();
    EXPECT_TRUE(inked.count({3, 10}) && inked.count({13, 10}) && inked.count({23, 10}));
    EXPECT_FALSE(inked.count({8, 10}) || inked.count({18, 10}));
    // Each dot is a square of two pixels a side, ending at the dot.
    EXPECT_EQ(inked.size(), 3u * 4u);

    Clear();
    phase = 3.0f;
    // The line of length 2 ends before the dot due at 3, so nothing is drawn and 1 is left over.
    mDraw.DrawDottedLine({0, 10}, {2, 10}, phase, 10.0f, 1.0f, kInk);
    EXPECT_FLOAT_EQ(phase, 1.0f);
    EXPECT_TRUE(Inked().empty());

    // A path may pass through a point twice: the line of no length is one dot, not a fault.
    Clear();
    phase = 0.0f;
    // With a phase of 0 the dot is due at once, and the next lies a full spacing away.
    mDraw.DrawDottedLine({7, 7}, {7, 7}, phase, 10.0f, 1.0f, kInk);
    EXPECT_FLOAT_EQ(phase, 10.0f);
    EXPECT_EQ(Inked(), (Pixels{{6, 6}, {7, 6}, {6, 7}, {7, 7}}));
}

TEST_F(DrawManager, BoxesAreFilledWithinTheView)
{
    mDraw.SetView(ZEGeoBoundingBox2D(10, 10, 30, 30), 1.0f, mSurface, mBackground);
    // The box is cut to 10..12 by 10..11 and moved by the corner of the view. The far edges are
    // exclusive, which leaves two pixels in one row.
    mDraw.FillBox(ZEGeoBoundingBox2D(0, 0, 12, 11), kInk);
    EXPECT_EQ(Inked(), (Pixels{{0, 0}, {1, 0}}));

    Clear();
    // Clear has set the view back to the whole surface, so the smaller one must be set again.
    mDraw.SetView(ZEGeoBoundingBox2D(10, 10, 30, 30), 1.0f, mSurface, mBackground);
    mDraw.FillBox(ZEGeoBoundingBox2D(40, 40, 50, 50), kInk);
    EXPECT_TRUE(Inked().empty());
}

TEST_F(DrawManager, TintedPolygonsShowOnlyWithinTheView)
{
    const auto square = [](float from, float to) {
        ZEGeoPolygon2DList polygon;
        polygon.AddLast({from, from});
        polygon.AddLast({to, from});
        polygon.AddLast({to, to});
        polygon.AddLast({from, to});
        return polygon;
    };
    mDraw.SetView(ZEGeoBoundingBox2D(0, 0, 20, 20), 1.0f, mSurface, mBackground);
    mDraw.DrawAlphaConstantPolygon(square(25, 35), 0xFFFFFF, 128, false);
    EXPECT_TRUE(Inked().empty());

    // 256 is the full tint: white over the black surface then reads back as exact ink, which Inked
    // needs. (2, 2) lies in the view but outside the square.
    mDraw.DrawAlphaConstantPolygon(square(5, 30), 0xFFFFFF, 256, false);
    const Pixels inked = Inked();
    EXPECT_TRUE(inked.count({10, 10}));
    EXPECT_FALSE(inked.count({2, 2}));
    for (const auto& [x, y] : inked) {
        EXPECT_LE(x, 20);
        EXPECT_LE(y, 20);
    }
}

}   // namespace

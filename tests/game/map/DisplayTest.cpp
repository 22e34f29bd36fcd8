// The debug views of zones and lines, drawn on a surface of the test screen.
#include "game/map/OWLineKinds.h"
#include "game/map/OWSector.h"
#include "zelibng/graphics/ZEDrawViewport.h"

#include "support/TestScreen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Differs from the 0 that Clear writes, so a drawn pixel can be told from an untouched one.
constexpr uint16_t kInk = 0xFFFF;

class Display : public testing::Test
{
protected:
    // The draw manager is only referenced, while the surface belongs to the fixture, which creates
    // and deletes one for each test.
    Display() : mDraw(TestScreen())
    {
        mSurface = mDraw.CreateSurface(64, 64, 0, false);
        Clear(mSurface);
    }
    ~Display() override { mDraw.DeleteSurface(mSurface); }

    void Clear(uint32_t surface)
    {
        ZEDrawViewport view;
        // A failed ASSERT returns from Clear only; the calling test goes on.
        ASSERT_TRUE(mDraw.GetSurfaceViewport(surface, view, 0));
        // The pitch counts bytes and a pixel takes two, hence the halving. Rows are stepped by
        // pitch because it may exceed the visible width.
        for (int y = 0; y < view.muwHeight; ++y)
            for (int x = 0; x < view.muwWidth; ++x)
                view.mpPixels[y * (view.mulPitch / 2) + x] = 0;
        mDraw.ReleaseSurfaceViewport(view);
    }
    uint16_t Pixel(uint32_t surface, int x, int y)
    {
        ZEDrawViewport view;
        // ASSERT cannot be used in a function that returns a value. The pixel is copied out before
        // the viewport is released.
        EXPECT_TRUE(mDraw.GetSurfaceViewport(surface, view, 0));
        const uint16_t value = view.mpPixels[y * (view.mulPitch / 2) + x];
        mDraw.ReleaseSurfaceViewport(view);
        return value;
    }

    ZEDrawManager& mDraw;
    uint32_t mSurface = 0;
};

}   // namespace

TEST_F(Display, AnOutlineIsDrawnInViewCoordinates)
{
    OWSector square;
    for (const ZEGeoPoint2D& p :
         {ZEGeoPoint2D(110, 110), ZEGeoPoint2D(130, 110), ZEGeoPoint2D(130, 130), ZEGeoPoint2D(110, 130)})
        square.AddLast(p);
    // The view starts at (100, 100), so the corner (110, 110) lands on pixel (10, 10) and the top
    // edge runs from x 10 to 30 at y 10.
    square.Display(&mDraw, mSurface, ZEGeoBoundingBox2D(100, 100, 163, 163), 1.0f, kInk);
    EXPECT_EQ(Pixel(mSurface, 20, 10), kInk);   // the top edge
    EXPECT_EQ(Pixel(mSurface, 10, 20), kInk);   // the closing edge, from the last point to the first
    EXPECT_EQ(Pixel(mSurface, 20, 20), 0);      // not filled

    Clear(mSurface);
    // Doubling applies after the view's origin is subtracted: the top edge now runs from x 20 to
    // 60 at y 20.
    square.Display(&mDraw, mSurface, ZEGeoBoundingBox2D(100, 100, 163, 163), 2.0f, kInk);
    EXPECT_EQ(Pixel(mSurface, 40, 20), kInk);
    EXPECT_EQ(Pixel(mSurface, 20, 10), 0);

    // A zone outside the view draws nothing.
    Clear(mSurface);
    square.Display(&mDraw, mSurface, ZEGeoBoundingBox2D(300, 300, 363, 363), 1.0f, kInk);
    // Samples the diagonal only, not the whole surface.
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(Pixel(mSurface, i, i), 0) << i;
}

TEST_F(Display, AnElevationLineShowsItsCrossingDoubledForTenDraws)
{
    // Lines are drawn on the screen.
    const uint32_t screen = 0;
    OWElevationLine line;
    line.p0 = {10, 20};
    line.p1 = {50, 20};
    const ZEGeoBoundingBox2D view(0, 0, 639, 479);
    line.Highlight();
    for (int draw = 0; draw < OWElevationLine::kHighlightLength; ++draw) {
        // Without clearing, lines from the previous draw would remain and hide a change.
        Clear(screen);
        line.Display(&mDraw, view, 1.0f, kInk);
        // The highlight replaces the line at y 20 with one on either side, leaving the middle
        // empty.
        ASSERT_EQ(Pixel(screen, 30, 19), OWElevationLine::kHighlightColour) << draw;
        ASSERT_EQ(Pixel(screen, 30, 21), OWElevationLine::kHighlightColour) << draw;
        ASSERT_EQ(Pixel(screen, 30, 20), 0) << draw;
    }
    Clear(screen);
    // Each Display call has used up one highlighted draw, so this one is plain again, in the
    // colour passed in.
    line.Display(&mDraw, view, 1.0f, kInk);
    EXPECT_EQ(Pixel(screen, 30, 20), kInk);
    EXPECT_EQ(Pixel(screen, 30, 19), 0);
}

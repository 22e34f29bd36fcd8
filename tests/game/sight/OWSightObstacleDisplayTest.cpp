// The debug outline of an obstacle, drawn on a surface of the test screen.
#include "game/sight/OWSightObstacle.h"
#include "zelibng/graphics/ZEDrawViewport.h"

#include "support/TestScreen.h"

#include <gtest/gtest.h>

namespace {

constexpr uint16_t kInk = 0xFFFF;

class ObstacleDisplay : public testing::Test
{
protected:
    ObstacleDisplay() : mDraw(TestScreen())
    {
        mSurface = mDraw.CreateSurface(64, 64, 0, false);
        ZEDrawViewport view;
        EXPECT_TRUE(mDraw.GetSurfaceViewport(mSurface, view, 0));
        for (int y = 0; y < view.muwHeight; ++y)
            for (int x = 0; x < view.muwWidth; ++x)
                view.mpPixels[y * (view.mulPitch / 2) + x] = 0;
        mDraw.ReleaseSurfaceViewport(view);
    }
    ~ObstacleDisplay() override { mDraw.DeleteSurface(mSurface); }

    uint16_t Pixel(int x, int y)
    {
        ZEDrawViewport view;
        EXPECT_TRUE(mDraw.GetSurfaceViewport(mSurface, view, 0));
        const uint16_t value = view.mpPixels[y * (view.mulPitch / 2) + x];
        mDraw.ReleaseSurfaceViewport(view);
        return value;
    }

    ZEDrawManager& mDraw;
    uint32_t mSurface = 0;
};

const ZEGeoBoundingBox2D kView(100, 100, 163, 163);

}   // namespace

TEST_F(ObstacleDisplay, ASingleCornerDrawsOnlyItsVerticalEdge)
{
    OWSightObstacle post;
    post.mPoints.InsertLast({.mfX = 110, .mfY = 140, .mfTop = 30, .mfBottom = 0});
    post.Display(&mDraw, mSurface, kView, 1.0f, kInk);
    EXPECT_EQ(Pixel(10, 12), kInk);
    EXPECT_EQ(Pixel(10, 38), kInk);
    EXPECT_EQ(Pixel(12, 25), 0);
    EXPECT_EQ(Pixel(5, 12), 0);
}

TEST_F(ObstacleDisplay, AZoomScalesTheViewCoordinates)
{
    OWSightObstacle wall;
    wall.mPoints.InsertLast({.mfX = 110, .mfY = 140, .mfTop = 30, .mfBottom = 0});
    wall.mPoints.InsertLast({.mfX = 150, .mfY = 140, .mfTop = 30, .mfBottom = 0});
    wall.Display(&mDraw, mSurface, kView, 0.5f, kInk);
    EXPECT_EQ(Pixel(5, 12), kInk);    // the first vertical edge, halved
    EXPECT_EQ(Pixel(15, 20), kInk);   // the foot edge at y 40, halved
    EXPECT_EQ(Pixel(15, 5), kInk);    // the top edge at y 10, halved
    EXPECT_EQ(Pixel(25, 12), kInk);   // the second vertical edge
    EXPECT_EQ(Pixel(10, 25), 0);      // where zoom 1 would have drawn
    EXPECT_EQ(Pixel(15, 12), 0);      // not filled
}

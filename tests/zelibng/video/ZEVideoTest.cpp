#include "zelibng/video/ZEVideo.h"

#include "support/TestScreen.h"

#include "zelibng/graphics/ZEDrawViewport.h"

#include <gtest/gtest.h>

namespace {

// A 4 by 4 surface of 5-6-5 pixels whose value rises along each row and down the rows.
uint32_t Gradient(ZEDrawManager& draw)
{
    const uint32_t surface = draw.CreateSurface(4, 4, 0, false);
    ZEDrawViewport view;
    EXPECT_TRUE(draw.GetSurfaceViewport(surface, view, 0));
    for (uint16_t y = 0; y < 4; ++y)
        for (uint16_t x = 0; x < 4; ++x)
            view.mpPixels[y * (view.mulPitch / 2) + x] = uint16_t((y << 11) | (x << 6) | (x + y));
    draw.ReleaseSurfaceViewport(view);
    return surface;
}

TEST(ScreenCapture, SamplesFromTheBottomRowUp)
{
    ZEDrawManager& draw = TestScreen();
    ASSERT_EQ(draw.GetBitDepth(), 16);
    const uint32_t surface = Gradient(draw);
    ZEVideo capture(surface, 2);
    EXPECT_TRUE(capture.InitializeVideoStream("capture", 0, 0, 0));
    ASSERT_TRUE(capture.CompressFrame());
    // Rows 3 and 1, columns 0 and 2; red moves down a bit, green keeps its top four bits.
    const auto stored = [](unsigned r, unsigned g6, unsigned b) {
        return uint16_t((r << 10) | ((g6 >> 2) << 6) | b);
    };
    const std::vector<uint16_t> expected = {stored(3, 0, 3), stored(3, 4, 5), stored(1, 0, 1),
                                            stored(1, 4, 3)};
    EXPECT_EQ(capture.GetFrame(), expected);

    ASSERT_TRUE(capture.FilterAndCompressFrame());
    // The bottom-left sample averages (0,3), (1,3), (0,2), (1,2).
    const unsigned red = (3 + 3 + 2 + 2) / 4;
    const unsigned green = ((0 + 2) / 2 + (0 + 2) / 2) / 4;
    const unsigned blue = (3 + 4 + 2 + 3) / 4;
    EXPECT_EQ(capture.GetFrame()[0], uint16_t((red << 10) | ((green >> 1) << 6) | blue));
    capture.EndVideoStream();
    EXPECT_TRUE(capture.GetFrame().empty());
    draw.DeleteSurface(surface);

    ZEVideo nowhere(0xFFFF0000, 1);
    EXPECT_FALSE(nowhere.CompressFrame());
}

}   // namespace

#include "sampledata/art/SDLoadingScreen.h"

#include "support/TemporaryFolder.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/graphics/ZEPictureSixteen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Brightness as the loading screen weighs a 5-6-5 pixel.
int Brightness(uint16_t pixel)
{
    const int red = (pixel >> 11) << 3, green = ((pixel >> 5) & 0x3F) << 2, blue = (pixel & 0x1F) << 3;
    return (39 * red + 50 * green + 11 * blue) / 100;
}

TEST(LoadingScreen, TwoScreenPicturesAndASandThatOrdersTheChange)
{
    TemporaryFolder folder;
    ASSERT_TRUE(SDLoadingScreen::Write(folder.Path().string(), nullptr));
    ZEFile file(folder / SDLoadingScreen::kFile, ZEfileMode::Read);
    ASSERT_TRUE(file.IsOpen());
    ZEPictureSixteen pictures[3];
    for (ZEPictureSixteen& picture : pictures) {
        ASSERT_TRUE(picture.LoadFromStream(file));
        EXPECT_EQ(picture.GetWidth(), 1024);
        EXPECT_EQ(picture.GetHeight(), 768);
    }
    EXPECT_EQ(file.GetPosition(), file.GetSize()) << "three pictures and nothing after them";

    // The first picture gives way to the second where the sand is bright, so the two must differ, and
    // a sand of one brightness would leave no order at all.
    size_t different = 0;
    int darkest = 256, brightest = -1;
    for (uint16_t y = 0; y < 768; y += 3)
        for (uint16_t x = 0; x < 1024; x += 3) {
            different += pictures[0].GetPixel16(x, y) != pictures[1].GetPixel16(x, y);
            const int b = Brightness(pictures[2].GetPixel16(x, y));
            darkest = std::min(darkest, b);
            brightest = std::max(brightest, b);
        }
    EXPECT_GT(different, 1024u * 768u / 9 / 2);
    EXPECT_GT(brightest - darkest, 128);
}

}   // namespace

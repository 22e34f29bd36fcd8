// Pictures in memory: format conversions, resizes, crops, the median filter and the copies between
// pictures and surfaces.

#include "ScreenFixture.h"

#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"
#include "zelibng/graphics/ZEPicture.h"
#include "zelibng/graphics/ZEPictureSixteen.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// A 16-bit picture of the given pixels, row by row.
class TestPicture : public ZEPicture
{
public:
    // The caller has to give width x height pixels, as the buffer is sized by the vector and not
    // by the two sizes. Rows have no padding, so the pitch is twice the width. Allocate must come
    // before the copy, which writes straight into mpPixels.
    TestPicture(std::uint16_t width, std::uint16_t height, ZEPicturePixel format,
                std::vector<std::uint16_t> pixels)
    {
        mFormat = format;
        muwWidth = width;
        muwHeight = height;
        mulPitch = static_cast<std::uint32_t>(width) * 2;
        Allocate(static_cast<std::uint32_t>(pixels.size() * 2));
        std::memcpy(mpPixels.get(), pixels.data(), pixels.size() * 2);
    }
};

std::vector<std::uint16_t> PixelsOf(const ZEPicture& picture)
{
    std::vector<std::uint16_t> pixels(picture.GetSize() / 2);
    std::memcpy(pixels.data(), picture.GetDataPointer(), pixels.size() * 2);
    return pixels;
}

// Green goes from six bits to five and back, and the lost bit returns as zero: 63 becomes 31, then
// 62. So 0xFFFF ends as 0xFFDF and 0x07E0 as 0x07C0.
TEST(Picture, SixteenBitConversions)
{
    TestPicture picture(2, 1, ZEPicturePixel::RGB16, {0xFFFF, 0x07E0});
    ASSERT_TRUE(picture.SetPixelFormat(ZEPicturePixel::RGB15, ZEPictureConversionHint::Default));
    EXPECT_EQ(PixelsOf(picture), (std::vector<std::uint16_t>{0x7FFF, 0x03E0}));
    ASSERT_TRUE(picture.SetPixelFormat(ZEPicturePixel::RGB16, ZEPictureConversionHint::Default));
    EXPECT_EQ(PixelsOf(picture), (std::vector<std::uint16_t>{0xFFDF, 0x07C0}));
    // Asking for the format the picture already has returns false although nothing is wrong, so a
    // caller can't take false for a broken picture.
    EXPECT_FALSE(picture.SetPixelFormat(ZEPicturePixel::RGB16, ZEPictureConversionHint::Default));
    EXPECT_EQ(picture.GetPixelFormat(), ZEPicturePixel::RGB16);

    // The top bit of a 5-5-5 pixel belongs to no colour and must not end up in red.
    TestPicture spare(1, 1, ZEPicturePixel::RGB15, {0x8000});
    spare.ConvertRGB15ToRGB16();
    EXPECT_EQ(PixelsOf(spare)[0], 0);
}

// Channels widen by a shift alone: 31 becomes 31 x 8 = 248 and green 63 becomes 63 x 4 = 252, not
// 255. Two pixels of three bytes give a size and pitch of 6.
TEST(Picture, TwentyFourBitConversions)
{
    TestPicture picture(2, 1, ZEPicturePixel::RGB16, {0xF81F, 0x07E0});
    ASSERT_TRUE(picture.SetPixelFormat(ZEPicturePixel::RGB24, ZEPictureConversionHint::Default));
    ASSERT_EQ(picture.GetSize(), 6u);
    EXPECT_EQ(picture.GetPitch(), 6u);
    const std::uint8_t* bytes = picture.GetDataPointer();
    EXPECT_EQ((std::vector<std::uint8_t>(bytes, bytes + 6)),
              (std::vector<std::uint8_t>{248, 0, 248, 0, 252, 0}));
    ASSERT_TRUE(picture.SetPixelFormat(ZEPicturePixel::RGB15, ZEPictureConversionHint::Default));
    EXPECT_EQ(PixelsOf(picture), (std::vector<std::uint16_t>{0x7C1F, 0x03E0}));
    ASSERT_TRUE(picture.ConvertRGB15ToRGB24());
    // Byte 4 is the green of the second pixel. It was 252 before the way through 5-5-5 cut it to
    // 31, and 31 x 8 is 248; back in 5-6-5 that is 62, hence 0x07C0 below.
    EXPECT_EQ(picture.GetDataPointer()[4], 248) << "the low bits stay zero";
    ASSERT_TRUE(picture.ConvertRGB24ToRGB16());
    EXPECT_EQ(PixelsOf(picture), (std::vector<std::uint16_t>{0xF81F, 0x07C0}));
}

TEST(Picture, NiceResizeAveragesBoxes)
{
    // 8 x 4 of 5-6-5 into 2 x 1: 4 x 4 boxes.
    std::vector<std::uint16_t> pixels(32, 0);
    // Fills the left box: red is 0, 4, 8, 12 by column, green full, blue the row number. Each
    // channel has its own average, so one that spills into its neighbour would show.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            pixels[static_cast<std::size_t>(y) * 8 + static_cast<std::size_t>(x)] =
                static_cast<std::uint16_t>((x * 4) << 11 | 0x07E0 | y);
    // Indexes 4, 13, 22 and 31 are the diagonal of the right box, one pixel in each row and
    // column.
    for (int i = 0; i < 4; ++i)
        pixels[static_cast<std::size_t>(i) * 9 + 4] = 0x1F << 11;
    TestPicture picture(8, 4, ZEPicturePixel::RGB16, pixels);
    ASSERT_TRUE(picture.OperatorSetSize(ZEGeoVector2D(2, 1), ZEPictureReSizeHint::Nice));
    ASSERT_EQ(picture.GetWidth(), 2);
    EXPECT_EQ(picture.GetPitch(), 4u);
    // Left box: red 0, 4, 8, 12 averages 6; green 63 loses its lowest bit; blue 0..3 averages 1.
    EXPECT_EQ(PixelsOf(picture)[0], (6 << 11) | (62 << 5) | 1);
    // Right box: four pixels of red 31 among sixteen: 124 / 16 = 7.
    EXPECT_EQ(PixelsOf(picture)[1], 7 << 11);

    // Growing has nothing to average: each source pixel fills a block of 2 x 2, and the values
    // stay exact.
    TestPicture small(2, 1, ZEPicturePixel::RGB15, {0x1111, 0x2222});
    ASSERT_TRUE(small.OperatorSetSize(ZEGeoVector2D(4, 2), ZEPictureReSizeHint::Nice));
    EXPECT_EQ(PixelsOf(small),
              (std::vector<std::uint16_t>{0x1111, 0x1111, 0x2222, 0x2222, 0x1111, 0x1111, 0x2222, 0x2222}));
}

TEST(Picture, PlainResizeCarriesPixelsForward)
{
    // A source pixel goes to column x / 2 of the single row. Pixels 1, 2, 5 and 6 land on the
    // first target and 3, 4, 7 and 8 on the second, each replacing the one before, so 6 and 8
    // remain.
    TestPicture picture(4, 2, ZEPicturePixel::RGB16, {1, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_TRUE(picture.OperatorSetSize(ZEGeoVector2D(2, 1), ZEPictureReSizeHint::Plain));
    EXPECT_EQ(PixelsOf(picture), (std::vector<std::uint16_t>{6, 8})) << "the last pixel landing on one stays";
}

TEST(Picture, CropsInPlaceAndIntoANewPicture)
{
    TestPicture picture(4, 3, ZEPicturePixel::RGB16, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // The corner (1, 1) skips the first row and the first column. The new picture has its own
    // pitch of 2 x 2 = 4 bytes, and the source keeps its width.
    const std::unique_ptr<ZEPicture> cropped =
        picture.GetCroppedPicture(ZEGeoPoint2D(1, 1), ZEGeoVector2D(2, 2));
    ASSERT_TRUE(cropped);
    EXPECT_EQ(PixelsOf(*cropped), (std::vector<std::uint16_t>{6, 7, 10, 11}));
    EXPECT_EQ(cropped->GetPitch(), 4u);
    EXPECT_EQ(picture.GetWidth(), 4);

    // Column 3 plus width 2 is 5, more than the 4 there are. The refusal must leave the picture as
    // it was, since the next crop takes its pixels from it.
    EXPECT_FALSE(picture.OperatorCrop(ZEGeoPoint2D(3, 0), ZEGeoVector2D(2, 2))) << "past the right edge";
    ASSERT_TRUE(picture.OperatorCrop(ZEGeoPoint2D(2, 0), ZEGeoVector2D(2, 3)));
    EXPECT_EQ(PixelsOf(picture), (std::vector<std::uint16_t>{3, 4, 7, 8, 11, 12}));

    // A picture that was never filled gives null or false, so the result of GetCroppedPicture has
    // to be checked before use.
    ZEPicture none;
    EXPECT_EQ(none.GetCroppedPicture(ZEGeoPoint2D(0, 0), ZEGeoVector2D(1, 1)), nullptr);
    EXPECT_FALSE(none.OperatorCrop(ZEGeoPoint2D(0, 0), ZEGeoVector2D(1, 1)));
}

TEST(Picture, MedianFilterCountsTheOutsideAsBlack)
{
    // A bright picture with one dark pixel: the dark pixel disappears, the corners go dark.
    std::vector<std::uint16_t> pixels(25, 0xFFFF);
    // Index 12 is the centre of 5 x 5. It is one dark value among nine there, so the median is
    // bright. A corner has four of its nine places inside the picture, the middle of an edge six.
    pixels[12] = 0;
    TestPicture picture(5, 5, ZEPicturePixel::RGB16, pixels);
    ASSERT_TRUE(picture.FilterMedian(3, 3));
    const std::vector<std::uint16_t> filtered = PixelsOf(picture);
    EXPECT_EQ(filtered[12], 0xFFFF);
    EXPECT_EQ(filtered[0], 0) << "five of nine are black at a corner";
    EXPECT_EQ(filtered[2], 0xFFFF) << "three of nine at an edge";
    // A window without width has no median and is refused.
    EXPECT_FALSE(picture.FilterMedian(0, 3));
}

TEST(Picture, APictureWithoutPixelsIsRefused)
{
    // A sixteen stream header whose pixels never arrived leaves the size but no pixels.
    ZEPictureSixteen broken;
    // The result of the load isn't looked at; what counts is that a picture left without pixels
    // refuses the resize and the filter instead of working on a missing buffer.
    broken.LoadFromFile("/nonexistent/picture.sxt");
    EXPECT_FALSE(broken.IsValid());
    EXPECT_FALSE(broken.OperatorSetSize(ZEGeoVector2D(2, 2), ZEPictureReSizeHint::Nice));
    EXPECT_FALSE(broken.FilterMedian(3, 3));
}

using PictureSurface = ScreenTest;

// Runs once for each screen layout. The surface has the layout of the screen, so a grabbed picture
// takes its format from there, while the raw value 0x7BDE must come through unchanged in both.
TEST_P(PictureSurface, ToAndFromSurfaces)
{
    const std::uint32_t surface = MakeSurface(3, 2, 0);
    SetPixel(surface, 2, 1, 0x7BDE);
    ZEPicture grabbed(*mpManager, surface);
    EXPECT_EQ(grabbed.GetPixelFormat(), Is565() ? ZEPicturePixel::RGB16 : ZEPicturePixel::RGB15);
    EXPECT_EQ(grabbed.GetPitch(), 6u);
    EXPECT_EQ(grabbed.GetPixel16(2, 1), 0x7BDE);

    TestPicture picture(3, 2, ZEPicturePixel::RGB16, {0xFFFF, 0, 0, 0, 0, 0xF800});
    const std::uint32_t other = MakeSurface(4, 2, 0);
    // The surface is 4 wide and the picture 3. The sizes are compared before the pixels are
    // converted, so a refused save leaves the format alone.
    EXPECT_FALSE(picture.SaveToSurface(*mpManager, other));
    EXPECT_EQ(picture.GetPixelFormat(), ZEPicturePixel::RGB16);
    ASSERT_TRUE(picture.SaveToSurface(*mpManager, surface));
    // A save that succeeds converts the picture itself to the layout of the screen. Red 0xF800
    // thus arrives as 0x7C00 on a 5-5-5 screen.
    EXPECT_EQ(picture.GetPixelFormat(), Is565() ? ZEPicturePixel::RGB16 : ZEPicturePixel::RGB15);
    EXPECT_EQ(Pixel(surface, 0, 0), White());
    EXPECT_EQ(Pixel(surface, 2, 1), Is565() ? 0xF800 : 0x7C00);

    // A picture whose load failed has its header's size and no pixels to give.
    const std::string path = std::string(std::getenv("HOME")) + "/short.sxt";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // Width 3, height 2, compression 0 and a data size of 12, but just 3 bytes follow.
    const unsigned char header[] = {3, 0, 2, 0, 0, 0, 0, 0, 12, 0, 0, 0, 1, 2, 3};
    std::fwrite(header, 1, sizeof header, file);
    // Closing writes out the buffered bytes, so it has to happen before the picture opens the
    // file.
    std::fclose(file);
    ZEPictureSixteen broken(path);
    EXPECT_EQ(broken.GetWidth(), 3);
    EXPECT_FALSE(broken.SaveToSurface(*mpManager, surface));
    // White is left from the save above: the refused one hasn't touched the surface.
    EXPECT_EQ(Pixel(surface, 0, 0), White());
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, PictureSurface,
                         ::testing::Values(ScreenFormat::RGB555, ScreenFormat::RGB565), FormatName);

}   // namespace

/*
 * Writes the screen files to a temporary folder and loads them again with ZEPictureSixteen,
 * checking sizes, the start picture's compression and the number of slides.
 */
#include "sampledata/art/SDScreenFiles.h"

#include "support/TemporaryFolder.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/graphics/ZEPictureSixteen.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenFiles, TheStartPictureAndTheSlideShowReadAsTheGameReadsThem)
{
    TemporaryFolder folder;
    ASSERT_TRUE(SDScreenFiles::Write(folder.Path().string(), nullptr));

    ZEPictureSixteen start;
    ASSERT_TRUE(start.LoadFromFile(folder / SDScreenFiles::kStartPicture));
    EXPECT_TRUE(start.IsValid());
    EXPECT_EQ(start.GetWidth(), 1024);
    EXPECT_EQ(start.GetHeight(), 768);
    ZEPictureSixteenHeader header;
    ZEFile raw(folder / SDScreenFiles::kStartPicture, ZEfileMode::Read);
    ZEPictureSixteen::SerializeHeader(raw, header);
    EXPECT_EQ(header.mCompression, ZEPictureCompression::Bzip2);

    // Slides follow one another without a header, up to the end of the file.
    ZEFile slides(folder / SDScreenFiles::kSlideShow, ZEfileMode::Read);
    ASSERT_TRUE(slides.IsOpen());
    int count = 0;
    // Each load has to move the position on to the next slide; a failed one leaves the test
    // through the ASSERT, so the loop cannot hang on it.
    while (slides.GetPosition() < slides.GetSize()) {
        ZEPictureSixteen slide;
        ASSERT_TRUE(slide.LoadFromStream(slides));
        EXPECT_EQ(slide.GetWidth(), 640);
        EXPECT_EQ(slide.GetHeight(), 480);
        ++count;
    }
    // An empty file would skip the loop, and this count would catch it.
    EXPECT_EQ(count, 1);
}

}   // namespace

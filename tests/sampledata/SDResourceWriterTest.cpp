/*
 * Writes small resource files with SDResourceWriter and reads them back through ZEResourceManager,
 * so both sides must agree on the format. The fixture supplies a temporary folder and a manager; a
 * test fills a writer, WriteAndAttach saves and opens the file, and Colour tells by one pixel
 * which picture came back. Bad input is checked the other way round: the writer must report a
 * fault and leave no file. The last test writes nothing and only compares ids.
 */
#include "sampledata/resources/SDResourceWriter.h"

#include "sampledata/art/SDInterfaceResources.h"
#include "sampledata/sound/SDWriteSounds.h"
#include "sampledata/tables/SDVoices.h"
#include "sampledata/text/SDInterfaceTexts.h"
#include "support/TemporaryFolder.h"
#include "support/TestScreen.h"
#include "zelibng/resources/ZEResourceManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// One colour throughout means a single pixel is enough to recognise the picture later. The pixels
// are set on a ZEPicture and cloned into the result, which then gets its compression.
ZEPictureSixteen Plain(uint16_t width, uint16_t height, uint16_t colour,
                       ZEPictureCompression compression = ZEPictureCompression::Raw)
{
    ZEPictureSixteen picture;
    ZEPicture block(width, height, ZEPicturePixel::RGB16);
    for (uint16_t y = 0; y < height; ++y)
        for (uint16_t x = 0; x < width; ++x)
            block.SetPixel16(x, y, colour);
    picture.Clone(block);
    picture.SetCompression(compression);
    return picture;
}

class ResourceWriter : public testing::Test
{
protected:
    void SetUp() override
    {
        TestScreen();
        mpManager = std::make_unique<ZEResourceManager>();
    }

    bool WriteAndAttach(SDResourceWriter& writer)
    {
        const std::string path = mFolder / "Sample.res";
        return writer.Write(path) && mpManager->AttachResourceFile(path);
    }
    // The colour of the top-left pixel of a resource's slot, as the game's surface holds it.
    uint16_t Colour(int32_t id, uint32_t slot)
    {
        uint32_t surface = 0;
        EXPECT_TRUE(mpManager->GetSurfaceForResource(id, slot, surface));
        // An empty slot is a success that yields kNoSurface, so it passes the check above and
        // returns 0. Black is 0 as well, so a test picture needs another colour to be told from an
        // empty slot.
        if (surface == ZEResourceManager::kNoSurface)
            return 0;
        const ZEPicture picture(TestScreen(), surface);
        return picture.GetPixel16(0, 0);
    }

    // Members are destroyed in reverse order, so the manager goes before the folder that holds its
    // attached file.
    TemporaryFolder mFolder;
    std::unique_ptr<ZEResourceManager> mpManager;
};

}   // namespace

TEST_F(ResourceWriter, WritesEveryKindAsTheResourceManagerReadsIt)
{
    // 5-6-5 pixels: red fills the top five bits (31 << 11), green the middle six (63 << 5), blue
    // the low five (31).
    constexpr uint16_t kRed = 0xF800, kGreen = 0x07E0, kBlue = 0x001F;
    SDResourceWriter writer;
    writer.AddPicture(10, Plain(6, 4, kRed, ZEPictureCompression::Zlib), SDResourceFlag::KeepOutOfMemory);
    writer.AddCollection(11, {Plain(10, 40, kGreen), Plain(30, 20, kBlue, ZEPictureCompression::Bzip2)});
    // Three states are given for a button that has four, and the middle one is nullopt; the
    // reading side must still find four slots, with blue at index 2.
    writer.AddStatePictures(12, ZEResourceType::Button,
                            {Plain(2, 2, kRed), std::nullopt, Plain(2, 2, kBlue)});
    writer.AddStatePictures(13, ZEResourceType::RadioButton,
                            std::vector<SDResourceWriter::Slot>(7, Plain(3, 3, kGreen)));
    // In order: flags 2, hot spot (5, 7), frame length 4, then the two frames.
    SDCursor cursor{2, 5, 7, 4, {Plain(8, 8, kRed), Plain(8, 8, kBlue)}};
    writer.AddCursor(14, cursor);
    writer.AddTexts(15, {L"Start", L"", L"Ransom: %d \u00e9cus"});
    writer.AddSampleNames(16, {"one.wav", "two.wav"});
    ASSERT_TRUE(WriteAndAttach(writer)) << writer.GetFault();

    EXPECT_EQ(Colour(10, 0), kRed) << "a picture kept out of memory comes on first use";
    ZEGeoVector2D size;
    ASSERT_TRUE(mpManager->GetDimension(11, size));
    // Width and height are each the largest in the collection: 30 from the second picture, 40 from
    // the first. Neither picture measures 30 by 40.
    EXPECT_EQ(size.x, 30);
    EXPECT_EQ(size.y, 40);
    EXPECT_EQ(Colour(11, 1), kBlue);
    EXPECT_EQ(mpManager->GetNumberOfPictureOfCollection(12), 4u);
    EXPECT_EQ(Colour(12, 0), kRed);
    EXPECT_EQ(Colour(12, 1), 0) << "a slot not given is empty";
    EXPECT_EQ(Colour(12, 2), kBlue);
    EXPECT_EQ(Colour(13, 6), kGreen);
    EXPECT_EQ(mpManager->GetFlagsForMouse(14), 2);
    EXPECT_EQ(mpManager->GetFrameLengthForMouse(14), 4);
    EXPECT_EQ(mpManager->GetHotSpotForMouse(14).x, 5);
    EXPECT_EQ(mpManager->GetHotSpotForMouse(14).y, 7);
    EXPECT_EQ(mpManager->GetNumberOfPictureOfCollection(14), 2u);
    std::wstring text;
    // The empty text counts too, so the third one keeps index 2.
    ASSERT_EQ(mpManager->GetNumberOfStringOfCollection(15), 3u);
    ASSERT_TRUE(mpManager->GetStringForResource(15, 2, text));
    EXPECT_EQ(text, L"Ransom: %d \u00e9cus");
    std::string name;
    ASSERT_TRUE(mpManager->GetSampleForResource(16, 1, name));
    EXPECT_EQ(name, "two.wav");
    EXPECT_EQ(writer.GetIds(), (std::vector<int32_t>{10, 11, 12, 13, 14, 15, 16}));
}

TEST_F(ResourceWriter, RefusesWhatTheGameWouldMisread)
{
    const struct
    {
        const char* what;
        void (*add)(SDResourceWriter&);
    } cases[] = {
        {"id 0", [](SDResourceWriter& w) { w.AddTexts(0, {L"x"}); }},
        {"id -1", [](SDResourceWriter& w) { w.AddSampleNames(-1, {"x"}); }},
        {"an id twice",
         [](SDResourceWriter& w) {
             // Ids are shared by all kinds: sample names may not reuse the id of a text table.
             w.AddTexts(3, {L"x"});
             w.AddSampleNames(3, {"x"});
         }},
        {"a slot beyond the button's",
         [](SDResourceWriter& w) {
             w.AddStatePictures(4, ZEResourceType::Button, std::vector<SDResourceWriter::Slot>(5));
         }},
        {"a picture as a widget",
         [](SDResourceWriter& w) { w.AddStatePictures(4, ZEResourceType::Picture, {}); }},
        {"a text too long", [](SDResourceWriter& w) { w.AddTexts(5, {std::wstring(4097, L'a')}); }},
        {"a character beyond one unit", [](SDResourceWriter& w) { w.AddTexts(5, {L"\U0001F600"}); }},
        {"a name too long", [](SDResourceWriter& w) { w.AddSampleNames(5, {std::string(4097, 'a')}); }},
    };
    for (const auto& c : cases) {
        SDResourceWriter writer;
        // An acceptable entry goes in first, under an id no case uses, so the fault can only come
        // from the case.
        writer.AddTexts(1, {L"fine"});
        c.add(writer);
        EXPECT_FALSE(writer.GetFault().empty()) << c.what;
        EXPECT_FALSE(writer.Write(mFolder / "Refused.res")) << c.what;
        EXPECT_FALSE(std::filesystem::exists(mFolder / "Refused.res")) << c.what;
    }
}

TEST(ResourceFiles, TheGamesThreeResourceFilesShareNoId)
{
    SDResourceWriter interface;
    SDInterfaceResources::Add(interface, nullptr);
    ASSERT_TRUE(interface.GetFault().empty()) << interface.GetFault();
    // Voice tables take consecutive ids from kSDFirstVoiceTable, one for each entry of kSDVoices.
    std::vector<int32_t> ours = {kSDInterfaceTextTable, kSDLoadingStepTable};
    for (int32_t voice = 0; voice < int32_t(kSDVoices.size()); ++voice)
        ours.push_back(kSDFirstVoiceTable + voice);
    for (const int32_t id : ours)
        EXPECT_FALSE(interface.Has(id)) << "the interface pictures take id " << id;
}

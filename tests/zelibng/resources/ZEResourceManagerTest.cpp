/*
 * Tests ZEResourceManager against files built byte by byte. The helpers at the top each make one
 * record, FileOf joins them behind a header, and the fixture's Attach writes the result to disk
 * and has the manager read it. Tests then ask for surfaces, texts or names by resource id and
 * compare them with what was written. Surface ids are handed out in rising order on a screen
 * shared by the tests, so comparing ids shows whether a picture was kept, read again or not made
 * at all.
 */
#include "zelibng/resources/ZEResourceManager.h"

#include "ResourceBytes.h"

#include "zelibng/graphics/ZEDrawViewport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <vector>

namespace {

// Flag bit 0 marks a picture as deferred: 0 has it read into a surface at attach, 1 at first use.
// With the default size the record takes 12 bytes of tag, id and flags, 12 of picture header and 4
// * 3 * 2 = 24 of pixels.
Bytes Pic(int32_t id, uint32_t flags, uint16_t width = 4, uint16_t height = 3, uint16_t pixel = 0x1234)
{
    Bytes bytes;
    bytes.Tag("PIC ").U32(uint32_t(id)).U32(flags).Picture(width, height, pixel);
    return bytes;
}

// The pictures follow a 32-bit count without ids of their own; a caller reaches them by index
// under the collection's id.
Bytes Collection(int32_t id, uint32_t flags, std::initializer_list<std::pair<uint16_t, uint16_t>> sizes)
{
    Bytes bytes;
    bytes.Tag("PICC").U32(uint32_t(id)).U32(flags).U32(uint32_t(sizes.size()));
    for (const auto& [width, height] : sizes)
        bytes.Picture(width, height);
    return bytes;
}

// The mask has one bit per slot and only set bits have a picture in the file, so `pictures` must
// equal the number of set bits or the reader loses its place. 0b0101 goes with 2.
Bytes Widget(const char* tag, int32_t id, uint32_t mask, int pictures)
{
    Bytes bytes;
    bytes.Tag(tag).U32(uint32_t(id)).U32(0).U32(mask);
    for (int i = 0; i < pictures; ++i)
        bytes.Picture(2, 2);
    return bytes;
}

// Lengths count 16-bit units, not bytes, and there is no terminator: u"ab" is written as the
// length 2 and then four bytes.
Bytes Texts(int32_t id, std::initializer_list<std::u16string> texts)
{
    Bytes bytes;
    bytes.Tag("TEXT").U32(uint32_t(id)).U32(0).U16(uint16_t(texts.size()));
    for (const std::u16string& text : texts) {
        bytes.U16(uint16_t(text.size()));
        for (const char16_t unit : text)
            bytes.U16(uint16_t(unit));
    }
    return bytes;
}

// Laid out like the texts, but with one byte per character.
Bytes Names(int32_t id, std::initializer_list<std::string> names)
{
    Bytes bytes;
    bytes.Tag("WAVE").U32(uint32_t(id)).U32(0).U16(uint16_t(names.size()));
    for (const std::string& name : names) {
        bytes.U16(uint16_t(name.size()));
        for (const char c : name)
            bytes.U8(uint8_t(c));
    }
    return bytes;
}

Bytes Cursor(int32_t id, uint16_t frames)
{
    Bytes bytes;
    // After the flags word come four 16-bit fields, which the tests read back as mouse flags 5,
    // hot spot (7, 9) and frame length 120. The frame count is 32 bits wide.
    bytes.Tag("CUR ").U32(uint32_t(id)).U32(0).U16(5).U16(7).U16(9).U16(120).U32(frames);
    for (uint16_t i = 0; i < frames; ++i)
        bytes.Picture(8, 8);
    return bytes;
}

// The header's count is taken from the list, so it agrees with the records that follow. Tests that
// need another header call Bytes::File themselves.
Bytes FileOf(std::initializer_list<Bytes> records)
{
    Bytes bytes = Bytes::File(uint32_t(records.size()));
    for (const Bytes& record : records)
        bytes.Append(record);
    return bytes;
}

class Resources : public testing::Test
{
protected:
    void SetUp() override
    {
        // Called for its effect: the shared screen must exist before a manager makes surfaces on
        // it.
        Screen();
        // The test's name goes into the path, and TestPath adds the process id, so tests running
        // side by side do not write the same file.
        mPath = TestPath(testing::UnitTest::GetInstance()->current_test_info()->name());
        mpManager = std::make_unique<ZEResourceManager>();
    }
    void TearDown() override
    {
        // The manager goes first, since it may still have to do with the file that is removed
        // next.
        mpManager.reset();
        std::filesystem::remove(mPath);
    }

    // Writes to the same path each time, so a second call in one test replaces the file that the
    // first one attached. Pictures deferred in the first file should be used before that.
    bool Attach(const Bytes& bytes, size_t length = SIZE_MAX)
    {
        bytes.Write(mPath, length);
        return mpManager->AttachResourceFile(mPath);
    }
    uint32_t Surface(int32_t id, uint32_t index = 0)
    {
        // A preset that is neither 0 nor a likely id shows when the call does not set it. An empty
        // slot is still a success: the call answers true and gives 0.
        uint32_t surface = 0xDEAD;
        EXPECT_TRUE(mpManager->GetSurfaceForResource(id, index, surface)) << "resource " << id;
        return surface;
    }

    std::string mPath;
    std::unique_ptr<ZEResourceManager> mpManager;
};

TEST_F(Resources, RefusesFilesThatAreNotResourceFiles)
{
    // The first two files hold a complete picture record, so the header alone is the reason for
    // refusing them, and id 5 would be found if the reader had gone on.
    const struct
    {
        const char* what{};
        Bytes bytes;
    } cases[] = {
        {"wrong magic", Bytes::File(1, "SREZ").Append(Pic(5, 0))},
        {"old version", Bytes::File(1, "SRES", 100).Append(Pic(5, 0))},
        {"too short for a header", Bytes().Tag("SRES")},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Attach(c.bytes)) << c.what;
        EXPECT_FALSE(mpManager->HasPictureResource(5)) << c.what;
    }
    EXPECT_FALSE(mpManager->AttachResourceFile(mPath + ".missing"));
    EXPECT_TRUE(Attach(Bytes::File(0))) << "an empty resource file attaches";
}

TEST_F(Resources, ReadsEveryKindFromHandMadeBytes)
{
    ASSERT_TRUE(Attach(FileOf({Pic(10, 0, 4, 3, 0xF81F), Collection(11, 0, {{10, 40}, {30, 20}}),
                               Widget("BTTN", 12, 0b0101, 2), Cursor(13, 3),
                               Texts(14, {u"Quit", u"Load", u"Save"}), Names(15, {"a.wav", "b.wav"})})));

    const uint32_t picture = Surface(10);
    ASSERT_NE(picture, 0u);
    EXPECT_EQ(Screen().GetWidth(picture), 4);
    EXPECT_EQ(Screen().GetHeight(picture), 3);
    ZEDrawViewport view;
    ASSERT_TRUE(Screen().GetSurfaceViewport(picture, view, 0));
    // (3, 2) is the last pixel of the 4 x 3 picture, so the whole stream must have arrived.
    EXPECT_EQ(view.GetPixel(3, 2), 0xF81F) << "the pixels reach the surface";
    Screen().ReleaseSurfaceViewport(view);

    ZEGeoVector2D size;
    // The size is the largest width and the largest height taken separately: 10 x 40 and 30 x 20
    // give 30 x 40, which neither picture has.
    EXPECT_TRUE(mpManager->GetDimension(11, size));
    EXPECT_EQ(size.x, 30);
    EXPECT_EQ(size.y, 40);
    EXPECT_EQ(mpManager->GetNumberOfPictureOfCollection(11), 2u);

    // The mask 0b0101 sends the two stored pictures to slots 0 and 2, so the second picture in the
    // file is not at index 1.
    EXPECT_NE(Surface(12, 0), 0u);
    EXPECT_EQ(Surface(12, 1), 0u) << "a slot whose mask bit is clear is empty";
    EXPECT_NE(Surface(12, 2), 0u);
    uint32_t surface = 99;
    // A slot outside the widget is refused, and the output is set to 0 rather than left at 99.
    EXPECT_FALSE(mpManager->GetSurfaceForResource(12, ZEResourceWidgetID(7), surface));
    EXPECT_EQ(surface, 0u);
    EXPECT_FALSE(mpManager->GetSurfaceForResource(12, ZEResourceWidgetID(-1), surface));
    // Counts the button's four slots, not the two pictures it holds.
    EXPECT_EQ(mpManager->GetNumberOfPictureOfCollection(12), 4u);

    EXPECT_EQ(mpManager->GetNumberOfPictureOfCollection(13), 3u);
    EXPECT_EQ(mpManager->GetHotSpotForMouse(13).x, 7);
    EXPECT_EQ(mpManager->GetHotSpotForMouse(13).y, 9);
    EXPECT_EQ(mpManager->GetFlagsForMouse(13), 5);
    EXPECT_EQ(mpManager->GetFrameLengthForMouse(13), 120);

    std::wstring text = L"unchanged";
    EXPECT_TRUE(mpManager->GetStringForResource(14, 1, text));
    EXPECT_EQ(text, L"Load");
    EXPECT_FALSE(mpManager->GetStringForResource(14, 3, text));
    EXPECT_EQ(text, L"Load") << "an index beyond the table leaves the text";
    EXPECT_EQ(mpManager->GetNumberOfStringOfCollection(14), 3u);
    std::string name;
    EXPECT_TRUE(mpManager->GetSampleForResource(15, 1, name));
    EXPECT_EQ(name, "b.wav");
    EXPECT_FALSE(mpManager->GetSampleForResource(15, 2, name));
    EXPECT_EQ(mpManager->GetNumberOfSampleOfCollection(15), 2u);

    EXPECT_TRUE(mpManager->HasPictureResource(14)) << "any registered id counts";
    EXPECT_TRUE(mpManager->HasTextResource(10));
    EXPECT_FALSE(mpManager->HasTextResource(16));
}

TEST_F(Resources, LongStringsAreCutAndTheNextOneStillReads)
{
    // Both strings are over the limit of 4096, the name by a single byte. The reader must still
    // step over the rest, here 904 units or 1808 bytes, or the next string would start in the
    // middle of this one.
    const std::u16string longText(5000, u'x');
    const std::string longName(4097, 'n');
    ASSERT_TRUE(Attach(FileOf({Texts(1, {longText, u"next"}), Names(2, {longName, "after.wav"})})));
    std::wstring text;
    EXPECT_TRUE(mpManager->GetStringForResource(1, 0, text));
    EXPECT_EQ(text.size(), 4096u);
    EXPECT_TRUE(mpManager->GetStringForResource(1, 1, text));
    EXPECT_EQ(text, L"next");
    std::string name;
    EXPECT_TRUE(mpManager->GetSampleForResource(2, 0, name));
    EXPECT_EQ(name.size(), 4096u);
    EXPECT_TRUE(mpManager->GetSampleForResource(2, 1, name));
    EXPECT_EQ(name, "after.wav");
}

TEST_F(Resources, DeferredPicturesComeIntoMemoryOnFirstUse)
{
    // NextSurface uses up an id itself by making a probe surface. If it answers 10 here, picture 3
    // takes 10, the next probe takes 11 and the answer is 12, hence before + 2.
    const uint32_t before = NextSurface();
    ASSERT_TRUE(Attach(FileOf({Pic(1, 1), Pic(2, 1), Pic(3, 0)})));
    EXPECT_EQ(NextSurface(), before + 2) << "only the picture kept in memory made a surface";

    const uint32_t first = Surface(1);
    EXPECT_EQ(Surface(1), first) << "later requests find the same surface";
    // Dismissed without ever being used, a deferred picture still reads correctly later.
    mpManager->DismissResource(2);
    EXPECT_EQ(Screen().GetWidth(Surface(2)), 4);
    EXPECT_EQ(mpManager->GetHotSpotForMouse(3).x, 0) << "no cursor: the shared origin";
}

// Only the collection gives its surfaces back on dismissal; the slider, radio button, cursor and
// text keep what they have. The id -1 names nothing and must do no harm.
TEST_F(Resources, DismissalFreesSomeKindsAndRecoveryReadsThemAgain)
{
    ASSERT_TRUE(Attach(FileOf({Collection(1, 0, {{2, 2}, {3, 3}}), Widget("SLID", 2, 0b1, 1),
                               Widget("RDO ", 3, 0b1, 1), Cursor(4, 1), Texts(5, {u"t"})})));
    const uint32_t collection = Surface(1, 1);
    const uint32_t slider = Surface(2);
    const uint32_t radio = Surface(3);
    const uint32_t cursor = Surface(4);
    for (const int32_t id : {1, 2, 3, 4, 5, -1})
        mpManager->DismissResource(id);
    EXPECT_EQ(Screen().GetSurface(collection), nullptr) << "the collection's surfaces are freed";
    // Ids are not used again, so a different id proves that the picture was read from the file
    // once more.
    EXPECT_NE(Surface(1, 1), collection) << "and made anew on the next request";
    EXPECT_EQ(Surface(2), slider);
    EXPECT_EQ(Surface(3), radio);
    EXPECT_EQ(Surface(4), cursor);
    EXPECT_NE(Screen().GetSurface(slider), nullptr);
    EXPECT_EQ(mpManager->GetNumberOfStringOfCollection(5), 1u);
}

TEST_F(Resources, CountsReferencesAndDismissesOnTheLastRelease)
{
    ASSERT_TRUE(Attach(FileOf({Pic(1, 0)})));
    // Attaching and fetching a surface do not count as references: the count is still 0 here, and
    // below two AddReference calls are matched by exactly two releases.
    EXPECT_FALSE(mpManager->ReleaseReference(1)) << "a count of 0 is a coherence problem";
    EXPECT_FALSE(mpManager->AddReference(2));
    EXPECT_FALSE(mpManager->ReleaseReference(2));
    const uint32_t surface = Surface(1);
    EXPECT_TRUE(mpManager->AddReference(1));
    EXPECT_TRUE(mpManager->AddReference(1));
    EXPECT_TRUE(mpManager->ReleaseReference(1));
    EXPECT_NE(Screen().GetSurface(surface), nullptr);
    EXPECT_TRUE(mpManager->ReleaseReference(1));
    EXPECT_EQ(Screen().GetSurface(surface), nullptr) << "the last release dismissed it";
    EXPECT_FALSE(mpManager->ReleaseReference(1));
}

TEST_F(Resources, AnAccessorOfTheWrongKindLeavesTheResourceAlone)
{
    ASSERT_TRUE(Attach(FileOf({Pic(1, 0), Cursor(2, 1)})));
    // Both surfaces are fetched before the wrong accessors are called, so a needless recovery
    // would show as a changed id.
    const uint32_t picture = Surface(1);
    const uint32_t frame = Surface(2);
    std::wstring text;
    EXPECT_FALSE(mpManager->GetStringForResource(1, 0, text));
    EXPECT_EQ(mpManager->GetFrameLengthForMouse(1), 0);
    EXPECT_EQ(mpManager->GetNumberOfStringOfCollection(2), 0u);
    EXPECT_EQ(Surface(1), picture);
    EXPECT_EQ(Surface(2), frame);
    EXPECT_NE(Screen().GetSurface(picture), nullptr) << "surfaces others hold are not freed";
    EXPECT_NE(Screen().GetSurface(frame), nullptr);
    EXPECT_FALSE(mpManager->RecoverResource(77));
    std::string name;
    EXPECT_FALSE(mpManager->GetSampleForResource(2, 0, name)) << "sample names are never recovered";
}

TEST_F(Resources, OddRecordsAreReadPast)
{
    // Three oddities in one file: an id of 0, a duplicate id with another size, and a good record
    // behind them that is found only if the others were read to their end.
    ASSERT_TRUE(Attach(FileOf({Pic(0, 0), Pic(1, 0, 5, 5), Pic(1, 0, 9, 9), Pic(2, 0)})));
    EXPECT_FALSE(mpManager->HasPictureResource(0)) << "id 0 names nothing";
    EXPECT_EQ(Screen().GetWidth(Surface(1)), 5) << "the first record under an id stays";
    EXPECT_EQ(Screen().GetWidth(Surface(2)), 4) << "reading went on past the duplicate";

    // An unknown kind stops the attach; what came before it stays usable. Its own id was counted
    // before the kind was looked at: it is registered, with nothing to read under it.
    Bytes unknown;
    unknown.Tag("XXXX").U32(8).U32(0);
    // The second attach works on the same manager, so resources 1 and 2 stay registered and new
    // ids are used here.
    ASSERT_FALSE(Attach(FileOf({Pic(7, 0), unknown, Pic(9, 0)})));
    EXPECT_EQ(Screen().GetWidth(Surface(7)), 4);
    EXPECT_FALSE(mpManager->HasPictureResource(9));
    EXPECT_TRUE(mpManager->HasPictureResource(8));
    EXPECT_TRUE(mpManager->AddReference(8));
    EXPECT_TRUE(mpManager->ReleaseReference(8)) << "the last release finds no record to dismiss";
    uint32_t surface = 0xDEAD;
    EXPECT_FALSE(mpManager->GetSurfaceForResource(8, 0u, surface));
}

TEST_F(Resources, APictureThatDoesNotDecodeLeavesItsSlotEmpty)
{
    Bytes broken;
    // The stream states its true length of 6 bytes, so the reader can go on to the next record
    // although the picture does not decode.
    broken.Tag("PIC ").U32(1).U32(0).BrokenPicture(6, 2);
    const uint32_t before = NextSurface();
    ASSERT_TRUE(Attach(FileOf({broken, Pic(2, 0)})));
    EXPECT_EQ(Surface(1), 0u);
    ZEGeoVector2D size;
    EXPECT_FALSE(mpManager->GetDimension(1, size)) << "the picture has no size";
    EXPECT_EQ(Screen().GetWidth(Surface(2)), 4) << "the record behind it is read";
    EXPECT_EQ(NextSurface(), before + 2) << "only the picture that decoded made a surface";
}

// Resident pages of this process, in bytes.
size_t ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    // The first field of statm is the total size and the second the resident part, both in pages,
    // so the second is multiplied by the page size.
    statm >> pages >> resident;
    return resident * size_t(sysconf(_SC_PAGESIZE));
}

TEST_F(Resources, PicturesClaimingMoreThanTheirDataHoldsTakeNoMemory)
{
    // Headers of 8192 x 8192 pixels (128 MB each) over data that cannot make them: none, a few bytes
    // of nothing, a whole stream of a single pixel, or none of an unknown compression.
    const auto claim = [](int32_t id, uint32_t compression, std::vector<uint8_t> data) {
        Bytes bytes;
        bytes.Tag("PIC ")
            .U32(uint32_t(id))
            .U32(0)
            .U16(8192)
            .U16(8192)
            .U32(compression)
            .U32(uint32_t(data.size()));
        for (const uint8_t byte : data)
            bytes.U8(byte);
        return bytes;
    };
    const std::vector<uint8_t> onePixelZlib{0x78, 0x9C, 0x63, 0x60, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01};
    ASSERT_TRUE(Attach(FileOf({claim(1, 1, {}), claim(2, 2, {}), claim(3, 2, {0x42, 0x5A, 0x68, 0x39}),
                               claim(4, 1, onePixelZlib), claim(5, 3, {}), Pic(6, 0)})));
    // Five such pictures filled in full would take 640 MB, far beyond the limit of 256 MB, which
    // leaves room for the test program itself.
    EXPECT_LT(ResidentBytes(), size_t(256) << 20);
    for (int32_t id = 1; id <= 5; ++id)
        EXPECT_EQ(Surface(id), 0u) << "record " << id;
    EXPECT_EQ(Screen().GetWidth(Surface(6)), 4);
}

TEST_F(Resources, TruncatedFilesFailAtEveryLength)
{
    const Bytes whole = FileOf({Pic(1, 0), Collection(2, 1, {{3, 3}}), Widget("TOGL", 3, 0b11111, 5),
                                Cursor(4, 2), Texts(5, {u"ab"}), Names(6, {"c"})});
    // The uncut file must attach first; otherwise the failures below could come from a mistake in
    // the bytes rather than from the cut.
    ASSERT_TRUE(Attach(whole));
    for (size_t length = 0; length < whole.Size(); ++length) {
        // A new manager for each length keeps ids registered by a shorter cut from being taken for
        // duplicates. Record 2 is deferred, and a cut inside its pixels must fail at attach all
        // the same, not at first use.
        mpManager = std::make_unique<ZEResourceManager>();
        EXPECT_FALSE(Attach(whole, length)) << "cut at " << length;
    }
    // Counts far beyond the file are refused before anything is made of them.
    Bytes huge;
    // A count of 0x40000000, over a thousand million pictures, with no data behind it.
    huge.Tag("PICC").U32(1).U32(0).U32(0x40000000);
    EXPECT_FALSE(Attach(FileOf({huge})));
    Bytes texts;
    // 65535 texts are announced, the first with 65535 units, and then the file ends.
    texts.Tag("TEXT").U32(2).U32(0).U16(0xFFFF).U16(0xFFFF);
    EXPECT_FALSE(Attach(FileOf({texts})));
}

}   // namespace

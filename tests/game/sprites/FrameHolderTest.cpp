/*
 * Tests the holder that loads sprite frames and draws them into viewports. One group writes a
 * small bank with its index into a temporary data folder, loads it, and checks dictionaries,
 * paging, decoding, variants and damaged files. The other makes frames from pictures on a test
 * screen, directly or through a resource collection. Frames from the bank can be dropped and
 * loaded again, while those from pictures stay through a new mission, and the cache counters tell
 * the two apart.
 */
#include "game/sprites/OWFrameHolder.h"

#include "SpriteDataFiles.h"
#include "game/sprites/OWFrameDecoding.h"
#include "support/TestScreen.h"
#include "zelibng/graphics/ZEDrawViewport.h"
#include "zelibng/resources/ZEResourceManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
constexpr uint32_t kStamp = 0x5EED0001;
constexpr uint16_t kT = OWpixel::kTransparent;
constexpr uint16_t kNone = OWpixel::kNoColumn;

const std::vector<uint16_t> kDictionary = {1, 2, 3, 4, 5, 6, 7, 8};

// A row of width 8 stored as first 2, last 4, and an empty row.
BankFrame RleFrame()
{
    // Seven values for two rows: a header and three pixels, then an empty row. The slot 0xFFFF
    // stands for no dictionary, which marks the frame as packed spans and not as indexes.
    return {8, 2, {2, 4, 0x1111, 0x2222, 0x3333, kNone, kNone}, 0xFFFF};
}

// Two indexes cover the 8 pixels of the row. With kDictionary they decode to 5 6 7 8 1 2 3 4.
BankFrame VectorFrame(uint16_t slot)
{
    return {8, 1, {1, 0}, slot};
}

// A viewport over pixels of our own, as a locked 16-bit surface would give.
struct Pixels
{
    // A pitch wider than the frame leaves columns that must keep the fill, which exposes writes
    // past the row. The pitch is given in pixels but stored in bytes, so 10 becomes 20.
    Pixels(uint16_t width, uint16_t height, uint16_t pitchPixels, uint16_t fill = 0xBEEF, uint16_t depth = 16)
        : mValues(size_t(pitchPixels) * height, fill)
    {
        // The viewport points into mValues, so that vector must not be resized while the viewport
        // is in use.
        mViewport.mpPixels = mValues.data();
        mViewport.muwWidth = width;
        mViewport.muwHeight = height;
        mViewport.mulPitch = pitchPixels * 2u;
        mViewport.muwBitDepth = depth;
    }
    std::vector<uint16_t> mValues;
    ZEDrawViewport mViewport;
};

class FrameHolderBank : public InDataFolder
{
protected:
    // The bank has to be on disk before the holder starts. A failed ASSERT here leaves only this
    // helper; the calling test goes on.
    void Load(const std::vector<std::vector<uint16_t>>& dictionaries, const std::vector<BankFrame>& frames,
              bool oddPositions = false)
    {
        WriteBank(mFolder, kStamp, dictionaries, frames, oddPositions);
        ASSERT_TRUE(mHolder.InitializeSpriteBank());
    }
    OWFrameHolder mHolder;
};
}   // namespace

TEST_F(FrameHolderBank, ReadsFramesAndSharesIdenticalDictionaries)
{
    // Slots in the file and dictionaries in memory are numbered apart: slots 0 and 2 both become
    // dictionary 0, the empty slot 1 gets none, and slot 3 becomes dictionary 1.
    Load({kDictionary, {}, kDictionary, {9, 9, 9, 9}},
         {RleFrame(), VectorFrame(0), VectorFrame(2), VectorFrame(3)});
    EXPECT_EQ(mHolder.mulBankStamp, kStamp);
    ASSERT_EQ(mHolder.GetNumberOfFrames(), 4u);
    EXPECT_EQ(mHolder.mDefaultDictionaries.size(), 2u) << "slots 0 and 2 are one dictionary, slot 1 none";
    EXPECT_EQ(mHolder.GetDictionnary(0), OWFrameHolder::kNoDictionary);
    EXPECT_EQ(mHolder.GetDictionaryForSprite(0), nullptr);
    EXPECT_EQ(mHolder.GetDictionnary(1), 0);
    EXPECT_EQ(mHolder.GetDictionnary(2), 0);
    EXPECT_EQ(mHolder.GetDictionnary(3), 1);
    EXPECT_EQ(mHolder.GetSpriteWidth(0), 8);
    EXPECT_EQ(mHolder.GetSpriteHeight(0), 2);
    EXPECT_TRUE(mHolder.IsPagedFrame(0));
    EXPECT_EQ(mHolder.GetSpriteWidth(99), 0) << "a frame the bank lacks";
    EXPECT_EQ(mHolder.GetPackedData(99), nullptr);
}

TEST_F(FrameHolderBank, AnEmptyIndexLoadsAnEmptyBank)
{
    Load({}, {});
    EXPECT_EQ(mHolder.GetNumberOfFrames(), 0u);
    EXPECT_TRUE(mHolder.mDefaultDictionaries.empty());
}

TEST_F(FrameHolderBank, APositionWithBitZeroSetReadsFromTheEvenPositionBelow)
{
    // Values are two bytes wide, so reading from the odd position as written would shift the data
    // by a byte and the first column would not be 2.
    Load({}, {RleFrame()}, true);
    const uint16_t* data = mHolder.GetPackedData(0);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data[0], 2);
    EXPECT_EQ(data[2], 0x1111);
}

TEST_F(FrameHolderBank, ABankThatCannotBeMappedIsReadFromTheFile)
{
    // Found by letter case only, the bank cannot be mapped by its written name.
    WriteBank(mFolder, kStamp, {}, {RleFrame(), RleFrame()}, true);
    std::filesystem::rename(mFolder.Path() / "Data/tarlenkestrow.bks",
                            mFolder.Path() / "Data/TarlenKestrow.BKS");
    ASSERT_TRUE(mHolder.InitializeSpriteBank());
    EXPECT_TRUE(mHolder.mbBankReadFromFile);
    const uint16_t* data = mHolder.GetPackedData(1);
    ASSERT_NE(data, nullptr);
    // The seven values are compared in full, so both the start and the length of the data read
    // from the file are checked.
    EXPECT_EQ(std::vector<uint16_t>(data, data + 7), RleFrame().data);
    Pixels target(8, 2, 8);
    EXPECT_EQ(mHolder.UnCompressFrame(target.mViewport, 0, OWSpriteVariant::Day), 0);
    EXPECT_EQ(target.mValues[2], 0x1111);
}

TEST_F(FrameHolderBank, PagingCountsMissesAndHitsAndSparesNonPageableFrames)
{
    Load({}, {RleFrame(), RleFrame()});
    // The first request loads the frame and counts as a miss; the second finds it in memory and
    // counts as a hit.
    mHolder.GetPackedData(0);
    mHolder.GetPackedData(0);
    EXPECT_EQ(mHolder.mulCacheMisses, 1u);
    EXPECT_EQ(mHolder.mulCacheHits, 1u);
    mHolder.DropPagedFrame(0);
    mHolder.GetPackedData(0);
    EXPECT_EQ(mHolder.mulCacheMisses, 2u) << "a dropped frame is loaded again";

    // Frame 1 has not been requested before, so marking it must be enough for it to be held when
    // GoToNewMission drops frame 0.
    mHolder.SetNonPageable(1);
    mHolder.GoToNewMission();
    OWframeCacheInfo info;
    mHolder.GetFrameCacheInformation(info);
    EXPECT_EQ(info.mulPagedFrames, 1u) << "the pageable frame went";
    EXPECT_EQ(info.mulNonPagedFrames, 1u) << "the non-pageable frame stayed";
    EXPECT_EQ(info.mulUnpageableFrames, 0u) << "it comes from the bank, not from a picture";
}

TEST_F(FrameHolderBank, StatisticsLine)
{
    const BankFrame frame{2, 1, std::vector<uint16_t>(50, kNone), 0xFFFF};   // 100 bytes each
    Load({}, {frame, frame, frame});
    // With one of three 100-byte frames loaded, the line gives the 2 frames and 200 bytes that are
    // not loaded, then the 1 frame and 100 bytes that are.
    mHolder.LoadPagedFrame(1);
    {
        // The inner scope destroys the file object before its text is read back.
        ZEFile file;
        ASSERT_EQ(file.Open(mFolder / "stats.txt", ZEfileMode::Write), ZEFile::kNoError);
        mHolder.RecordFrameCacheInformation(file);
    }
    EXPECT_EQ(mFolder.Read("stats.txt"), "2;200;1;100\n");
}

TEST_F(FrameHolderBank, DecodesBothFormatsAndRefusesWhatWouldNotFit)
{
    BankFrame damaged = RleFrame();
    // Width 8 ends at column 7. The bank still loads with this frame in it; the damage is met only
    // when the frame is drawn.
    damaged.data[1] = 8;   // the last column lies past the width
    Load({kDictionary}, {RleFrame(), VectorFrame(0), damaged});

    Pixels rle(8, 2, 10);
    EXPECT_EQ(mHolder.UnCompressFrame(rle.mViewport, 0, OWSpriteVariant::Day), 0);
    const std::vector<uint16_t> expected = {kT, kT, 0x1111, 0x2222, 0x3333, kT, kT, kT, 0xBEEF, 0xBEEF,
                                            kT, kT, kT,     kT,     kT,     kT, kT, kT, 0xBEEF, 0xBEEF};
    EXPECT_EQ(rle.mValues, expected);

    Pixels vector(8, 1, 8);
    EXPECT_EQ(mHolder.UnCompressFrame(vector.mViewport, 1, OWSpriteVariant::Day), 0);
    EXPECT_EQ(vector.mValues, (std::vector<uint16_t>{5, 6, 7, 8, 1, 2, 3, 4}));

    // Each refusal must come before the first write, so the target is expected to keep its fill in
    // full. The viewports are one column or one row too small, the smallest misfit possible.
    const struct
    {
        const char* what;
        uint32_t frame;
        uint16_t width, height;
    } refused[] = {{"damaged frame", 2, 8, 2},
                   {"narrower viewport", 0, 7, 2},
                   {"shorter viewport", 0, 8, 1},
                   {"unknown frame", 7, 8, 2}};
    for (const auto& c : refused) {
        Pixels target(c.width, c.height, c.width);
        EXPECT_EQ(mHolder.UnCompressFrame(target.mViewport, c.frame, OWSpriteVariant::Day), -1) << c.what;
        EXPECT_EQ(mHolder.UnCompressFrameWipeShadow(target.mViewport, c.frame, OWSpriteVariant::Day), -1)
            << c.what;
        EXPECT_EQ(target.mValues, std::vector<uint16_t>(target.mValues.size(), 0xBEEF)) << c.what;
    }
}

TEST_F(FrameHolderBank, VariantsBlendOnlyTheFrame)
{
    // One opaque white pixel in a span from column 0 to 0. The vector frame next to it draws the
    // single white entry, so both formats can be held to the same fog result.
    const BankFrame white{1, 1, {0, 0, 0xFFFF}, 0xFFFF};
    Load({{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}}, {white, {4, 1, {0}, 0}});
    auto channels = [](uint16_t v) { return std::vector<int>{v >> 11, (v >> 5) & 0x3F, v & 0x1F}; };

    // The viewport is one row taller than the frame, and its fill is white, a colour the night
    // blend would visibly change if it ran over the whole viewport.
    Pixels night(1, 2, 1, 0xFFFF);   // the row below the frame must stay as it is
    mHolder.UnCompressFrame(night.mViewport, 0, OWSpriteVariant::Night);
    EXPECT_EQ(channels(night.mValues[0]), (std::vector<int>{15, 34, 18}));
    EXPECT_EQ(night.mValues[1], 0xFFFF);
    Pixels fog(1, 1, 1);
    mHolder.UnCompressFrame(fog.mViewport, 0, OWSpriteVariant::Fog);
    EXPECT_EQ(channels(fog.mValues[0]), (std::vector<int>{30, 60, 30}));

    // Vector frames take the set of their variant, which the mission made beforehand.
    mHolder.GenerateFogDictionarySet();
    Pixels vector(4, 1, 4);
    mHolder.UnCompressFrame(vector.mViewport, 1, OWSpriteVariant::Fog);
    EXPECT_EQ(channels(vector.mValues[0]), (std::vector<int>{30, 60, 30}));
}

TEST_F(FrameHolderBank, AFifteenBitScreenGetsItsOwnForm)
{
    // One row: the shadow marker, a transparent pixel inside the span, white.
    Load({}, {{3, 1, {0, 2, OWpixel::kShadowMarker, kT, 0xFFFF}, 0xFFFF}});
    // Both special values must survive the change to 15 bits in their own way: the marker keeps
    // its value and the transparent pixel takes the 15-bit transparent value, while white loses
    // one bit of green and becomes 0x7FFF.
    const struct
    {
        const char* what;
        // Lambdas without captures convert to this plain function pointer, so one table can hold
        // three different decoders.
        int (*decode)(OWFrameHolder&, ZEDrawViewport&);
        std::vector<uint16_t> expected;
    } cases[] = {
        {"plain",
         [](OWFrameHolder& h, ZEDrawViewport& v) { return h.UnCompressFrame(v, 0, OWSpriteVariant::Day); },
         {OWpixel::kShadowMarker, OWpixel::kTransparentFifteen, 0x7FFF}},
        {"shadow wiped",
         [](OWFrameHolder& h, ZEDrawViewport& v) {
             return h.UnCompressFrameWipeShadow(v, 0, OWSpriteVariant::Day);
         },
         {0, OWpixel::kTransparentFifteen, 0x7FFF}},
        {"silhouette",
         [](OWFrameHolder& h, ZEDrawViewport& v) {
             // The silhouette colour is used as given, already in the form of the screen, and
             // replaces white but neither the marker nor the transparent pixel.
             return h.UnCompressFrameIntoTheShadow(v, 0, 0x1234, OWSpriteVariant::Day);
         },
         {OWpixel::kShadowMarker, OWpixel::kTransparentFifteen, 0x1234}},
    };
    for (const auto& c : cases) {
        // Depth 15 is what makes the holder convert; the other tests use the default of 16.
        Pixels target(3, 1, 3, 0, 15);
        EXPECT_EQ(c.decode(mHolder, target.mViewport), 0) << c.what;
        EXPECT_EQ(target.mValues, c.expected) << c.what;
    }
}

TEST_F(FrameHolderBank, DictionarySetsAreMadeAnewForEachMission)
{
    Load({kDictionary, {9, 9, 9, 9}}, {});
    // Each round must replace the sets of the round before. If it appended to them, three missions
    // would leave 6 dictionaries in a set and not 2.
    for (int mission = 0; mission < 3; ++mission) {
        mHolder.GenerateNightDictionarySet();
        mHolder.GenerateFogDictionarySet();
    }
    EXPECT_EQ(mHolder.mNightDictionaries.size(), 2u);
    EXPECT_EQ(mHolder.mFogDictionaries.size(), 2u);
    mHolder.DropDictionary(OWSpriteVariant::Night);
    EXPECT_TRUE(mHolder.mNightDictionaries.empty());
    EXPECT_EQ(mHolder.mFogDictionaries.size(), 2u);
    // Asking to drop the day set must leave the fog set alone.
    mHolder.DropDictionary(OWSpriteVariant::Day);
    EXPECT_EQ(mHolder.mFogDictionaries.size(), 2u);
}

TEST_F(FrameHolderBank, DumpWritesTheFirstDictionaryOfEachSet)
{
    Load({}, {});
    mHolder.DumpOneDictionary();
    EXPECT_EQ(mFolder.Read("dump.txt"), "Default dictionary\n") << "an empty default set writes its heading";

    OWFrameHolder other;
    WriteBank(mFolder, kStamp, {{1, 2, 3, 4}}, {});
    other.InitializeSpriteBank();
    // The fog set gets the default dictionary without a blend, so both headings are followed by
    // the same four values. The night set stays empty and, unlike an empty default set, gets no
    // heading.
    other.mFogDictionaries.push_back(other.mDefaultDictionaries.front());
    other.DumpOneDictionary();
    EXPECT_EQ(mFolder.Read("dump.txt"),
              "Default dictionary\n0001 0002 0003 0004 \n\n\nFog dictionary\n0001 0002 0003 0004 \n");
}

TEST_F(FrameHolderBank, AnUndefinedSlotFallsBackOnTheFirstDictionary)
{
    // Slot 5 is not in the bank, which defines slot 0 only, so the frame takes dictionary 0 and
    // can still be drawn.
    Load({kDictionary}, {VectorFrame(5)});
    EXPECT_EQ(mHolder.GetDictionnary(0), 0);
}

TEST_F(FrameHolderBank, AnUndefinedSlotWithoutAnyDictionaryLoadsAFrameThatDrawsNothing)
{
    // The fallback index 0 is given even though no dictionary exists, so the index alone does not
    // prove that there is one; the lookup returns null and drawing leaves the target as it was.
    // One such frame must not stop the bank from loading or the next frame from being drawn.
    Load({}, {VectorFrame(5), RleFrame()});
    ASSERT_EQ(mHolder.GetNumberOfFrames(), 2u);
    EXPECT_EQ(mHolder.GetDictionnary(0), 0);
    EXPECT_EQ(mHolder.GetDictionaryForSprite(0), nullptr);
    Pixels target(8, 2, 8);
    mHolder.UnCompressFrame(target.mViewport, 0, OWSpriteVariant::Day);
    EXPECT_EQ(target.mValues, std::vector<uint16_t>(16, 0xBEEF));
    EXPECT_EQ(mHolder.UnCompressFrame(target.mViewport, 1, OWSpriteVariant::Day), 0)
        << "the other frames draw";
}

using FrameHolderBankDeath = FrameHolderBank;

TEST_F(FrameHolderBankDeath, DamagedBanksAreRefused)
{
    const struct
    {
        const char* what;
        std::vector<std::vector<uint16_t>> dictionaries;
        std::vector<BankFrame> frames;
        // Number of bytes to keep of the index and, below, of the bank; SIZE_MAX leaves the file
        // whole.
        size_t indexLength;
        size_t bankLength;
        const char* message;
    } cases[] = {
        {"frame list cut short", {}, {RleFrame(), RleFrame()}, 30, SIZE_MAX, "frame list cut short"},
        {"dictionary cut short", {kDictionary}, {}, 12, SIZE_MAX, "dictionary cut short"},
        {"stamp only", {}, {}, 4, SIZE_MAX, "cut short"},
        {"frame past the bank", {}, {RleFrame()}, SIZE_MAX, 10, "outside the sprite bank"},
    };
    for (const auto& c : cases) {
        // Both files are written afresh for each case, which undoes the cut made by the case
        // before.
        WriteBank(mFolder, kStamp, c.dictionaries, c.frames);
        if (c.indexLength != SIZE_MAX) {
            const std::string index = mFolder.Read("Data/tarlenkestrow.dic");
            mFolder.Write("Data/tarlenkestrow.dic", index.substr(0, c.indexLength));
        }
        if (c.bankLength != SIZE_MAX) {
            const std::string bank = mFolder.Read("Data/tarlenkestrow.bks");
            mFolder.Write("Data/tarlenkestrow.bks", bank.substr(0, c.bankLength));
        }
        // The statement runs in a child process, because a refusal ends the program with code 1.
        // The message is matched as a pattern against what the child writes to standard error.
        EXPECT_EXIT(OWFrameHolder().InitializeSpriteBank(), testing::ExitedWithCode(1), c.message) << c.what;
    }
    std::filesystem::remove_all(mFolder.Path() / "Data");
    EXPECT_EXIT(OWFrameHolder().InitializeSpriteBank(), testing::ExitedWithCode(1),
                "No Sprite Bank Found !!");
    // The bank is back in place and only the index is removed, so the start gets past the missing
    // bank message and fails on the index.
    WriteBank(mFolder, kStamp, {}, {});
    std::filesystem::remove(mFolder.Path() / "Data/tarlenkestrow.dic");
    EXPECT_EXIT(OWFrameHolder().InitializeSpriteBank(), testing::ExitedWithCode(1),
                "Unable to open the sprite index file");
}

// Frames made from the pictures of a resource collection.
class FrameHolderPictures : public InDataFolder
{
protected:
    void SetUp() override
    {
        InDataFolder::SetUp();
        // The screen is requested before the draw manager pointer is read and given to the holder,
        // which needs it to reach the surfaces of pictures.
        TestScreen();
        mHolder.mpDrawManager = ZEDrawManager::mpDrawManager;
    }
    // Copies rows of pixels to a new surface. There must be at least one row, and the rows must be
    // equally long, as the first one sets the width. The viewport's pitch is in bytes and may
    // exceed the width, so it is halved to step in pixels.
    uint32_t Surface(const std::vector<std::vector<uint16_t>>& rows)
    {
        const auto height = uint16_t(rows.size());
        const auto width = uint16_t(rows.front().size());
        const uint32_t surface = TestScreen().CreateSurface(width, height, 0, false);
        ZEDrawViewport viewport;
        TestScreen().GetSurfaceViewport(surface, viewport, 0);
        for (uint16_t y = 0; y < height; ++y)
            for (uint16_t x = 0; x < width; ++x)
                viewport.mpPixels[size_t(y) * (viewport.mulPitch / 2) + x] = rows[y][x];
        // Released here because the encoder locks the surface itself.
        TestScreen().ReleaseSurfaceViewport(viewport);
        return surface;
    }
    std::vector<uint16_t> Encode(uint32_t surface, uint16_t& width, uint16_t& height, int32_t& left,
                                 int32_t& top)
    {
        uint32_t length = 0;
        std::unique_ptr<uint16_t[]> data =
            mHolder.CreatePackedSpriteFromSurface(surface, length, width, height, left, top);
        // The length comes back in bytes, so half of it is the number of values. If the encoder
        // returns null and leaves the length at 0, the result is an empty list.
        return {data.get(), data.get() + length / 2};
    }
    OWFrameHolder mHolder;
};

TEST_F(FrameHolderPictures, EncodesTheOpaquePartOfAPicture)
{
    // The encoder crops to the box around the opaque pixels and reports its corner as left and
    // top. In the second case that box starts at column 1, row 1 and is 2 by 3, so the columns in
    // the data count from the box: the last row is 0 to 1 with pixels 2 and 3. A picture with
    // nothing opaque becomes one empty row of width 1.
    const struct
    {
        const char* what;
        std::vector<std::vector<uint16_t>> rows;
        std::vector<uint16_t> data;
        uint16_t width, height;
        int32_t left, top;
    } cases[] = {
        {"leftmost column", {{5, kT, kT}, {6, kT, kT}}, {0, 0, 5, 0, 0, 6}, 1, 2, 0, 0},
        {"gap kept, empty row inside",
         {{kT, kT, kT}, {kT, 1, kT}, {kT, kT, kT}, {kT, 2, 3}},
         {0, 0, 1, kNone, kNone, 0, 1, 2, 3},
         2,
         3,
         1,
         1},
        {"transparent inside a span", {{7, kT, 8}}, {0, 2, 7, kT, 8}, 3, 1, 0, 0},
        {"nothing opaque", {{kT, kT}, {kT, kT}}, {kNone, kNone}, 1, 1, 0, 0},
    };
    for (const auto& c : cases) {
        uint16_t width = 0;
        uint16_t height = 0;
        // Starting at -1 shows that an offset of 0 was really written by the call.
        int32_t left = -1;
        int32_t top = -1;
        EXPECT_EQ(Encode(Surface(c.rows), width, height, left, top), c.data) << c.what;
        EXPECT_EQ(width, c.width) << c.what;
        EXPECT_EQ(height, c.height) << c.what;
        EXPECT_EQ(left, c.left) << c.what;
        EXPECT_EQ(top, c.top) << c.what;
    }
    uint16_t width = 0;
    uint16_t height = 0;
    int32_t left = -1;
    int32_t top = -1;
    uint32_t length = 77;
    EXPECT_EQ(mHolder.CreatePackedSpriteFromSurface(12345, length, width, height, left, top), nullptr)
        << "a surface that cannot be locked";
    EXPECT_EQ(length, 77u) << "the outputs are left as they were";
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    EXPECT_EQ(left, -1);
    EXPECT_EQ(top, -1);
}

TEST_F(FrameHolderPictures, ACollectionBecomesFramesOnce)
{
    Bytes file = Bytes::File(1);
    // Collection 40 holds a 3 by 2 picture of one colour and a 4 by 4 picture that is fully
    // transparent.
    file.Tag("PICC").U32(40).U32(0).U32(2).Picture(3, 2, 0x1234).Picture(4, 4, kT);
    file.Write(mFolder / "marks.res");
    ZEResourceManager resources;
    ASSERT_TRUE(resources.AttachResourceFile(mFolder / "marks.res"));

    uint16_t pictures = 0;
    ZEArray<ZEGeoVector2D> offsets;
    const uint32_t first = mHolder.AddRowFromResource(&resources, 40, pictures, offsets);
    EXPECT_EQ(first, 0u);
    EXPECT_EQ(pictures, 2);
    ASSERT_EQ(mHolder.GetNumberOfFrames(), 2u);
    EXPECT_FALSE(mHolder.IsPagedFrame(0));
    EXPECT_EQ(mHolder.GetSpriteWidth(0), 3);
    EXPECT_EQ(mHolder.GetSpriteHeight(0), 2);
    EXPECT_TRUE(mHolder.IsEmptyFrame(1)) << "a picture without an opaque pixel";
    EXPECT_FALSE(mHolder.IsEmptyFrame(0));

    // The new mission drops paged frames, but these two did not come from the bank and so must
    // remain in memory.
    mHolder.GoToNewMission();
    OWframeCacheInfo info;
    mHolder.GetFrameCacheInformation(info);
    EXPECT_EQ(info.mulUnpageableFrames, 2u) << "a new mission keeps the frames of pictures";

    uint16_t again = 0;
    ZEArray<ZEGeoVector2D> offsetsAgain;
    // A repeated request must return the same first index, count and offsets. Adding the pictures
    // again would give index 2 and four frames.
    EXPECT_EQ(mHolder.AddRowFromResource(&resources, 40, again, offsetsAgain), first);
    EXPECT_EQ(again, 2);
    EXPECT_EQ(mHolder.GetNumberOfFrames(), 2u) << "no frames are added the second time";
    // The sizes must agree before the loop reads both arrays by the same index; ASSERT stops the
    // test if they do not.
    ASSERT_EQ(offsetsAgain.Size(), offsets.Size());
    for (unsigned i = 0; i < offsets.Size(); ++i)
        EXPECT_EQ(offsetsAgain.Get(i), offsets.Get(i));

    Pixels target(3, 2, 3);
    // A frame made from a picture is drawn through the same call as one from the bank, and its 3
    // by 2 opaque pixels fill the target.
    EXPECT_EQ(mHolder.UnCompressFrame(target.mViewport, 0, OWSpriteVariant::Day), 0);
    EXPECT_EQ(target.mValues, std::vector<uint16_t>(6, 0x1234));
}

/*
 * Checks bitmap fonts from the file on disk to the pixels on a surface. Tests build a file in
 * memory, Load writes it and constructs a font from it, and the font is then measured, attached to
 * a render context and drawn, or saved and read again. Drawing tests start from a blue surface, so
 * a red pixel shows where a glyph landed.
 */
#include "zelibng/text/ZENativeFont.h"
#include "zelibng/text/ZENativeRenderContext.h"

#include "FontBytes.h"

#include "zelibng/graphics/ZEDrawViewport.h"

#include <gtest/gtest.h>

namespace {

// Pixels are 16 bits with 5 red, 6 green and 5 blue bits, so full red is the top five and full
// blue the low five.
constexpr uint16_t kRed = 0xF800;
constexpr uint16_t kBlue = 0x001F;
constexpr uint16_t kOpaque = 0xFFFF;

class NativeFont : public testing::Test
{
protected:
    void SetUp() override
    {
        Screen();
        // Naming the file after the running test keeps tests from reading each other's fonts.
        mPath = TestPath(testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override { std::filesystem::remove(mPath); }

    // Each call overwrites the same file, so a test that needs two files at once must name the
    // second itself. The stream is closed when Write returns, before the font opens the path.
    std::unique_ptr<ZENativeFont> Load(const FontBytes& bytes, size_t length = SIZE_MAX)
    {
        bytes.Write(mPath, length);
        return std::make_unique<ZENativeFont>(mPath);
    }

    // A target of 20 by 10 pixels filled with blue.
    uint32_t Target()
    {
        const uint32_t target = Screen().CreateSurface(20, 10, 0, false);
        Screen().Fill(target, nullptr, kBlue, {});
        return target;
    }
    // The viewport is released before returning, so a test can go on drawing between two reads.
    static uint16_t Pixel(uint32_t surface, uint16_t x, uint16_t y)
    {
        ZEDrawViewport view;
        EXPECT_TRUE(Screen().GetSurfaceViewport(surface, view, 0));
        const uint16_t pixel = view.GetPixel(x, y);
        Screen().ReleaseSurfaceViewport(view);
        return pixel;
    }

    std::string mPath;
};

// Fields are code, x, width, leading and trailing. The glyphs lie side by side in columns 0 to 4,
// 5 to 10 and 11 to 13, inside a sheet 16 pixels wide.
const std::vector<Glyph> kGlyphs = {{'a', 0, 5, 1, 2}, {'b', 5, 6, 0, 1}, {' ', 11, 3, 0, 0}};

TEST_F(NativeFont, ReadsAHandMadeFileAndMeasuresStrings)
{
    auto font = Load(NativeFontFile(kGlyphs, 8, 1, 16, {kRed}, {kOpaque}));
    ASSERT_TRUE(font->IsValid());
    EXPECT_TRUE(font->IsNativeFont());
    EXPECT_EQ(font->GetName(), "Test font");
    EXPECT_EQ(font->GetHeight(), 8u);
    EXPECT_EQ(font->GetBaseLine(), 7u);
    EXPECT_EQ(font->GetExtraSpacing(), 1);
    EXPECT_EQ(font->GetNativeHeader().ulReserved, 77u) << "carried as read";

    int32_t first = 0;
    int32_t last = 0;
    // The outer bearings are handed back instead of counted: 5 + 2 + 0 + 6 is 13, and the spacing
    // of 1 after each of the two characters makes 15. The overload without them adds the bearings
    // 1 and 1 back and gives 17.
    EXPECT_EQ(font->GetWidth(L"ab", first, last), 15);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 1);
    EXPECT_EQ(font->GetWidth(L"ab"), 17);
    EXPECT_EQ(font->GetWidth(L"", first, last), 0);
    EXPECT_EQ(first, 0);
    // One character is its bearings and width, 1 + 5 + 2, without the extra spacing.
    EXPECT_EQ(font->GetCharacterWidth(L'a'), 8);
    EXPECT_EQ(font->GetCharacterWidth(L'z'), 3) << "a missing character is measured as the space";
}

TEST_F(NativeFont, OlderFilesHaveNoSpacingField)
{
    auto font = Load(NativeFontFile(kGlyphs, 8, 0, 16, {kRed}, {kOpaque}, 256));
    ASSERT_TRUE(font->IsValid());
    EXPECT_EQ(font->GetExtraSpacing(), 0);
    // The second record is right only if the reader skipped no spacing field: four bytes too many
    // would shift all the records.
    EXPECT_EQ(font->GetCharactersInfo().at(L'b').ulWidth, 6u);

    auto empty = Load(NativeFontFile({}, 8, 0, 4, {kRed}, {kOpaque}));
    EXPECT_TRUE(empty->IsValid()) << "no characters: the colour sheet follows at offset 70";
    EXPECT_EQ(empty->GetPicture(PictureName::Alpha).GetWidth(), 4);
}

TEST_F(NativeFont, DamagedFilesLeaveTheFontInvalid)
{
    const FontBytes whole = NativeFontFile(kGlyphs, 8, 1, 16, {kRed}, {kOpaque});
    // Every proper prefix is tried, so each field, record and sheet is cut somewhere. The last
    // round lacks just the final byte of the alpha sheet.
    for (size_t length = 0; length < whole.Size(); ++length)
        EXPECT_FALSE(Load(whole, length)->IsValid()) << "cut at " << length;

    FontBytes wrongTag;
    wrongTag.Text("ZETTFT", 6).U32(512).Text("x", 36).U32(0).U32(8);
    EXPECT_FALSE(Load(wrongTag)->IsValid());

    FontBytes hugeCount;
    // The count promises 268435455 records of 18 bytes, yet the file ends right after the header.
    // Loading has to fail on the missing data.
    hugeCount.Text("ZEFONT", 6).U32(512).Text("x", 36).U32(0).U32(8).U32(0).U32(0).U32(0xFFFFFFF).U32(0);
    EXPECT_FALSE(Load(hugeCount)->IsValid());

    FontBytes unterminated;
    // This file ends after the height, so only the name is checked, not that the font is valid.
    unterminated.Text("ZEFONT", 6).U32(512).Text(std::string(36, 'N'), 36).U32(0).U32(8);
    EXPECT_EQ(Load(unterminated)->GetName(), std::string(36, 'N'))
        << "a name without NUL ends with its field";
}

TEST_F(NativeFont, DrawsColourKeyedGlyphsThroughItsContext)
{
    // Column 1 of every glyph is transparent in the alpha sheet.
    auto font = Load(NativeFontFile(kGlyphs, 8, 0, 16, {kRed}, {kOpaque, 0}));
    const uint32_t target = Target();
    ZENativeRenderContext context(target);
    font->AttachToRenderContext(&context, 1);

    ZEGeoPoint2D pen(2, 1);
    const ZEGeoBoundingBox2D clip(0, 0, 20, 10);
    EXPECT_TRUE(font->Render(L'a', pen, clip, false));
    // The pen moves by leading bearing, width and trailing bearing, from 2 to 10.
    EXPECT_EQ(pen.x, 2 + 1 + 5 + 2);
    EXPECT_EQ(Pixel(target, 3, 1), kRed) << "the glyph starts after its leading bearing";
    EXPECT_EQ(Pixel(target, 4, 1), kBlue) << "a pixel under zero alpha is the key colour, left out";
    // Column 2 lies under the leading bearing, where nothing is drawn.
    EXPECT_EQ(Pixel(target, 2, 1), kBlue);

    pen = ZEGeoPoint2D(2, 1);
    EXPECT_TRUE(font->Render(L'a', pen, clip, true)) << "measuring draws nothing and succeeds";
    EXPECT_EQ(pen.x, 10);

    pen = ZEGeoPoint2D(30, 1);
    EXPECT_FALSE(font->Render(L'a', pen, clip, false)) << "wholly outside the clip box";
    EXPECT_EQ(pen.x, 31) << "only the leading bearing moved the pen";
    Screen().DeleteSurface(target);
}

TEST_F(NativeFont, KeepsItsBlitsInsideSheetsAndTarget)
{
    // Records that point past the sheets and glyphs that hang over the target's edges.
    auto font = Load(NativeFontFile({{'a', 12, 9, 0, 0}, {'b', 500, 50, 0, 0}}, 8, 0, 16, {kRed}, {kOpaque}));
    const uint32_t target = Target();
    ZENativeRenderContext context(target);
    font->AttachToRenderContext(&context, 0);
    // The clip box is much larger than the target, so clipping to it cannot keep a blit inside the
    // surface. The pens push glyphs over the left, top and right edges. No pixel is compared; the
    // calls only have to return.
    const ZEGeoBoundingBox2D anywhere(-100, -100, 1000, 1000);
    for (const float x : {-4.0f, 0.0f, 15.0f}) {
        ZEGeoPoint2D pen(x, -3);
        font->Render(L"ab", pen, anywhere, false);
    }
    Screen().DeleteSurface(target);
}

TEST_F(NativeFont, DetachesFromItsContext)
{
    auto font = Load(NativeFontFile(kGlyphs, 8, 0, 16, {kRed}, {kOpaque}));
    ZEGeoPoint2D pen(0, 0);
    EXPECT_FALSE(font->Render(L'a', pen, ZEGeoBoundingBox2D(0, 0, 20, 10), false)) << "no context";

    const uint32_t target = Target();
    // Both contexts share one target, so only the attachment tells them apart.
    ZENativeRenderContext first(target);
    ZENativeRenderContext second(target);
    font->AttachToRenderContext(&first, 0);
    EXPECT_NE(first.GetGlyphs(1), nullptr);
    font->AttachToRenderContext(&second, 0);
    EXPECT_EQ(first.GetGlyphs(1), nullptr) << "attaching elsewhere unloads the old glyph set";
    EXPECT_NE(second.GetGlyphs(1), nullptr);
    font->DetachFromRenderContext();
    EXPECT_EQ(second.GetGlyphs(1), nullptr);
    Screen().DeleteSurface(target);
}

TEST_F(NativeFont, SavesWhatItReads)
{
    // The records are out of code order and column 1 has zero alpha, so the copy shows that lookup
    // by character survives and that the colour sheet is saved with its red pixels, not with the
    // key colour.
    auto font = Load(NativeFontFile({{'z', 9, 2, 0, 0}, {'a', 0, 5, 1, 2}}, 8, 3, 16, {kRed}, {kOpaque, 0}));
    ASSERT_TRUE(font->IsValid());
    const std::string copy = mPath + ".copy";
    ASSERT_TRUE(font->Save(copy));
    ZENativeFont again(copy);
    // Removed as soon as it is loaded, so a failing assertion below leaves no copy behind.
    std::filesystem::remove(copy);
    ASSERT_TRUE(again.IsValid());
    EXPECT_EQ(again.GetExtraSpacing(), 3);
    EXPECT_EQ(again.GetNativeHeader().ulReserved, 77u);
    EXPECT_EQ(again.GetCharactersInfo().size(), 2u);
    EXPECT_EQ(again.GetCharactersInfo().at(L'z').ulX, 9u);
    EXPECT_EQ(again.GetWidth(L"az"), font->GetWidth(L"az"));
    EXPECT_EQ(again.GetPicture(PictureName::Alpha).GetPixel16(1, 0), 0);
    EXPECT_EQ(again.GetPicture(PictureName::Colour).GetPixel16(1, 7), kRed);
}

TEST_F(NativeFont, ACharacterNamedTwiceIsSavedOnceAndTheFontKeepsItsHeader)
{
    auto font = Load(NativeFontFile({{'a', 0, 5, 1, 2}, {'a', 9, 2, 0, 0}}, 8, 1, 16, {kRed}, {kOpaque}));
    ASSERT_TRUE(font->IsValid());
    ASSERT_EQ(font->GetCharactersInfo().size(), 1u);
    EXPECT_EQ(font->GetCharactersInfo().at(L'a').ulX, 9u) << "the later record replaces the earlier";
    const std::string copy = mPath + ".copy";
    ASSERT_TRUE(font->Save(copy));
    // Two records were read but one character is kept. Had the copy claimed two, a reader would
    // take the first 18 bytes of the colour sheet for the second record.
    EXPECT_EQ(font->GetNativeHeader().ulCharacterCount, 2u) << "saving leaves the header as it was read";
    ZENativeFont again(copy);
    std::filesystem::remove(copy);
    ASSERT_TRUE(again.IsValid()) << "the copy's count matches its records";
    EXPECT_EQ(again.GetNativeHeader().ulCharacterCount, 1u);
    EXPECT_EQ(again.GetPicture(PictureName::Colour).GetPixel16(0, 0), kRed);
}

TEST(RenderContext, MakesPureGreenInBothFormats)
{
    // Green has five bits in the first format, 31 << 5 = 0x03E0, and six in the second, 63 << 5 =
    // 0x07E0.
    EXPECT_EQ(ZENativeRenderContext::MakeRGB15(0, 255, 0), 0x03E0);
    EXPECT_EQ(ZENativeRenderContext::MakeRGB16(0, 255, 0), 0x07E0);
    EXPECT_EQ(ZENativeRenderContext::MakeRGB16(255, 0, 255), 0xF81F);
}

}   // namespace

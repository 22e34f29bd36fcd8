/*
 * Writes small font description files, loads them through ZETrueTypeFont and checks what the font
 * makes of them: which TrueType file it opens, its style, how it draws and clips, when it fails
 * and what it saves. Description builds the bytes, Load puts them on disk as "font.ttt" and
 * constructs a font from that file. The drawing tests attach the font to a native context over a
 * surface from Target, then read the surface back with InkedColumns.
 */
#include "zelibng/text/ZETrueTypeFont.h"
#include "zelibng/text/ZENativeRenderContext.h"

#include "FixedFont.h"
#include "FontBytes.h"

#include "zelibng/graphics/ZEDrawViewport.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr uint16_t kBackground = 0x0000;

// Each test runs in a folder of its own holding the TrueType file as "dejavu.ttf", since descriptions
// name their TrueType files relative to the working folder.
class TrueTypeFont : public testing::Test
{
protected:
    void SetUp() override
    {
        Screen();
        mFolder = TestPath(testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(mFolder);
        mPrevious = std::filesystem::current_path();
        std::filesystem::current_path(mFolder);
        // A failed assertion here makes GoogleTest skip the test body but still run TearDown, so
        // the working folder is restored either way.
        ASSERT_TRUE(std::filesystem::exists(kSystemFont)) << "install fonts-dejavu-core";
        std::filesystem::copy_file(kSystemFont, "dejavu.ttf");
    }
    void TearDown() override
    {
        // Leaving the folder comes first: a relative mFolder has to resolve from the old working
        // folder, where it was created.
        std::filesystem::current_path(mPrevious);
        std::filesystem::remove_all(mFolder);
    }

    // The fields take 6 (tag), 4 (version), 36 (name), 4 (styles), 4 (size), 32 (TrueType name)
    // and 4 (colour) bytes, 90 in all. The tests of cut descriptions count on these borders.
    static FontBytes Description(const std::string& trueType, uint32_t styles = 0, uint32_t size = 16,
                                 uint32_t colour = 0x0000FF)
    {
        FontBytes bytes;
        bytes.Text("ZETTFT", 6)
            .U32(256)
            .Text("Sans", 36)
            .U32(styles)
            .U32(size)
            .Text(trueType, 32)
            .U32(colour);
        return bytes;
    }
    static std::unique_ptr<ZETrueTypeFont> Load(const FontBytes& bytes, size_t length = SIZE_MAX)
    {
        bytes.Write("font.ttt", length);
        return std::make_unique<ZETrueTypeFont>("font.ttt");
    }
    static uint32_t Target()
    {
        // The surface starts in one known colour so that InkedColumns can take any other value for
        // ink. The caller deletes it.
        const uint32_t target = Screen().CreateSurface(64, 32, 0, false);
        Screen().Fill(target, nullptr, kBackground, {});
        return target;
    }
    // The columns of the target that hold any pixel other than the background.
    static std::vector<uint16_t> InkedColumns(uint32_t target)
    {
        ZEDrawViewport view;
        EXPECT_TRUE(Screen().GetSurfaceViewport(target, view, 0));
        std::vector<uint16_t> columns;
        for (uint16_t x = 0; x < view.muwWidth; ++x)
            for (uint16_t y = 0; y < view.muwHeight; ++y)
                if (view.GetPixel(x, y) != kBackground) {
                    // One pixel is enough, and the break keeps a column from being listed twice.
                    // Columns come out in rising order, so front() is the leftmost inked one and
                    // back() the rightmost.
                    columns.push_back(x);
                    break;
                }
        Screen().ReleaseSurfaceViewport(view);
        return columns;
    }

    std::string mFolder;
    std::filesystem::path mPrevious;
};

TEST_F(TrueTypeFont, FindsItsTrueTypeFileByTheDescription)
{
    const struct
    {
        const char* what;
        const char* name;
        bool found;
    } cases[] = {
        {"no extension: .ttf is added, the case of the name does not matter", "DEJAVU", true},
        {"an extension of .ttf stays", "dejavu.ttf", true},
        {"an upper-case extension still gets .ttf", "dejavu.TTF", false},
        {"a file that is not there", "nothing", false},
        {"a name filling its whole field", "0123456789012345678901234567890123", false},
    };
    for (const auto& c : cases) {
        auto font = Load(Description(c.name));
        // IsValid speaks for the description alone and holds even where no TrueType file is found;
        // HasSystemObjects tells the two outcomes apart.
        EXPECT_TRUE(font->IsValid()) << c.what;
        EXPECT_EQ(font->HasSystemObjects(), c.found) << c.what;
    }
    // The name that failed in the table is now found, which shows that the lookup went for
    // "dejavu.TTF" with ".ttf" added.
    std::filesystem::copy_file("dejavu.ttf", "dejavu.TTF.ttf");
    EXPECT_TRUE(Load(Description("dejavu.TTF"))->HasSystemObjects());
}

TEST_F(TrueTypeFont, TakesBoldAndItalicFromTheStyles)
{
    // Bit 1 gives bold and bit 2 italic. 5 is 4 + 1, and its bit 4 adds nothing to the system
    // style.
    EXPECT_EQ(Load(Description("dejavu", 5))->GetSystemStyle(), TTF_STYLE_BOLD);
    EXPECT_EQ(Load(Description("dejavu", 2))->GetSystemStyle(), TTF_STYLE_ITALIC);
    EXPECT_EQ(Load(Description("dejavu", 3))->GetSystemStyle(), TTF_STYLE_BOLD | TTF_STYLE_ITALIC);
}

TEST_F(TrueTypeFont, DrawsOneGlyphAtATimeAndMovesPastIt)
{
    auto font = Load(Description("dejavu"));
    ASSERT_TRUE(font->HasSystemObjects());
    const uint32_t target = Target();
    ZENativeRenderContext context(target);
    font->AttachToRenderContext(&context, 0);
    EXPECT_GT(font->GetBaseLine(), 0u);

    const uint32_t width = font->GetCharWidth('W');
    ASSERT_GT(width, 0u);
    // Both start at 9 so that the call has to write them: left alone they would add up to 18, not
    // 0.
    int32_t leading = 9;
    int32_t trailing = 9;
    EXPECT_EQ(font->GetCharacterWidth(L'W', leading, trailing), width);
    EXPECT_EQ(leading + trailing, 0);

    const ZEGeoBoundingBox2D clip(0, 0, 64, 32);
    ZEGeoPoint2D pen(10, 2);
    EXPECT_TRUE(font->Render(L'W', pen, clip, true));
    EXPECT_EQ(pen.x, float(10 + width + 1)) << "the pen moves one pixel more than the measure";
    EXPECT_TRUE(InkedColumns(target).empty()) << "measuring draws nothing";

    // Measuring has already moved the pen, so it goes back to the start before the real drawing.
    pen = ZEGeoPoint2D(10, 2);
    EXPECT_TRUE(font->Render(L'W', pen, clip, false));
    const auto inked = InkedColumns(target);
    ASSERT_FALSE(inked.empty());
    EXPECT_GE(inked.front(), 10);
    EXPECT_LE(inked.back(), 10 + width);
    Screen().DeleteSurface(target);
}

TEST_F(TrueTypeFont, ClipsToTheBox)
{
    auto font = Load(Description("dejavu"));
    const uint32_t target = Target();
    ZENativeRenderContext context(target);
    font->AttachToRenderContext(&context, 0);
    const uint32_t width = font->GetCharWidth('W');

    // The pen starts four columns left of the box. Those columns are cut off, yet the pen still
    // moves by the full width plus one.
    ZEGeoPoint2D pen(16, 2);
    EXPECT_TRUE(font->Render(L'W', pen, ZEGeoBoundingBox2D(20, 0, 64, 32), false));
    const auto inked = InkedColumns(target);
    ASSERT_FALSE(inked.empty());
    EXPECT_GE(inked.front(), 20) << "nothing left of the box's left edge";
    EXPECT_EQ(pen.x, float(16 + width + 1));

    // Here the glyph starts at 50, past the box's right edge at 30. Render still succeeds, but
    // unlike the partly clipped case the pen stays put.
    pen = ZEGeoPoint2D(50, 2);
    EXPECT_TRUE(font->Render(L'W', pen, ZEGeoBoundingBox2D(0, 0, 30, 32), false));
    EXPECT_EQ(pen.x, 50) << "a glyph wholly beyond the box is clipped to nothing";
    // The ink of the first drawing is still on the surface, so back() has a column to give; it
    // must lie no further right than 30.
    EXPECT_LE(InkedColumns(target).back(), 30);
    Screen().DeleteSurface(target);
}

TEST_F(TrueTypeFont, FailsWithoutANativeContextOrATrueTypeFile)
{
    auto font = Load(Description("dejavu"));
    ZEGeoPoint2D pen(0, 0);
    const ZEGeoBoundingBox2D clip(0, 0, 64, 32);
    EXPECT_FALSE(font->Render(L'W', pen, clip, false)) << "no context";
    // BlitGlyph reports success, so a false from Render cannot stem from a failed blit, only from
    // the font turning the context down.
    struct OtherContext : ZERenderContext
    {
        bool BlitGlyph(uint32_t, const ZEGeoBoundingBox2D&, const ZEGeoBoundingBox2D&) override
        {
            return true;
        }
        uint32_t LoadGlyphs(ZEPictureSixteen&, ZEPictureSixteen&, bool) override { return 1; }
        void UnloadGlyphs(uint32_t) override {}
    } otherContext;
    font->AttachToRenderContext(&otherContext, 0);
    EXPECT_FALSE(font->Render(L'W', pen, clip, false)) << "a context of another kind";

    auto missing = Load(Description("nothing"));
    const uint32_t target = Target();
    ZENativeRenderContext context(target);
    // The context is a native one this time, which leaves the missing TrueType file as the reason
    // for the zero measures and the failed drawing.
    missing->AttachToRenderContext(&context, 0);
    EXPECT_EQ(missing->GetCharWidth('W'), 0u);
    EXPECT_EQ(missing->GetBaseLine(), 0u);
    EXPECT_FALSE(missing->Render(L'W', pen, clip, false));
    EXPECT_EQ(pen.x, 0);
    Screen().DeleteSurface(target);
}

// A description cut inside its base part (tag, version, name, styles and height) does not load.
TEST_F(TrueTypeFont, ShortDescriptionsDoNotLoad)
{
    const FontBytes whole = Description("dejavu");
    ASSERT_EQ(whole.Size(), 90u);
    // 6 + 4 + 36 + 4 + 4 = 54, so the loop tries 0 (an empty file) to 53 bytes.
    constexpr size_t kBasePart = 54;
    for (size_t length = 0; length < kBasePart; ++length)
        EXPECT_FALSE(Load(whole, length)->IsValid()) << "cut at " << length;
    EXPECT_TRUE(Load(whole)->IsValid());
}

// Once the base part of a description is whole, the font loads; its TrueType name and colour are read as far
// as the file goes.
TEST_F(TrueTypeFont, ADescriptionCutAfterItsBasePartStillLoads)
{
    const FontBytes whole = Description("dejavu");
    constexpr size_t kBasePart = 54;
    // The cuts fall at 54 (no TrueType name), 70 (halfway through the name) and 86 (whole name, no
    // colour).
    for (size_t length : {kBasePart, kBasePart + 16, kBasePart + 32})
        EXPECT_TRUE(Load(whole, length)->IsValid()) << "cut at " << length;
    EXPECT_EQ(Load(whole, kBasePart + 32)->GetTrueTypeName(), "dejavu") << "the name came before the cut";
}

TEST_F(TrueTypeFont, SavesItsDescription)
{
    // Size and colour differ from the defaults of Description, so a value lost in saving would
    // show.
    auto font = Load(Description("dejavu", 1, 20, 0x00FF80));
    ASSERT_TRUE(font->Save("copy.ttt"));
    ZETrueTypeFont again("copy.ttt");
    EXPECT_TRUE(again.IsValid());
    EXPECT_EQ(again.GetTrueTypeName(), "dejavu");
    EXPECT_EQ(again.GetColor(), 0x00FF80u);
    EXPECT_EQ(again.GetHeight(), 20u);
    EXPECT_EQ(again.GetFileVersion(), 256u);
    EXPECT_EQ(std::filesystem::file_size("copy.ttt"), 90u);
}

}   // namespace

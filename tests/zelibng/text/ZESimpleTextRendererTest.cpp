#include "zelibng/text/ZESimpleTextRenderer.h"

#include "FixedFont.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kLetter = 5;
constexpr uint32_t kLine = 10;
constexpr float kMargin = ZESimpleTextRenderer::kDefaultMargin;

// A box whose layout area (the box less its margins) is `width` wide and `lines` lines high.
ZEGeoBoundingBox2D Box(float width, float lines)
{
    // Margins are added to the width only. `lines` may be a fraction: 1.5 gives a box 15 pixels
    // high, with room for one whole line.
    return ZEGeoBoundingBox2D(0, 0, width + 2 * kMargin, lines * kLine);
}

struct Word
{
    wchar_t first;
    float x;
    float y;
};

// The font must be fresh: its record keeps growing, so words of an earlier layout would come back
// as well. Gaps between words are seen only because the words do not touch.
std::vector<Word> Layout(FixedFont& font, const std::wstring& text, const ZEGeoBoundingBox2D& box,
                         ZETextLayoutFlags flags, uint16_t* lines = nullptr)
{
    ZESimpleTextRenderer renderer;
    const uint16_t count = renderer.Render(font, text, box, flags, 0, false);
    if (lines != nullptr)
        *lines = count;
    std::vector<Word> words;
    for (const auto& glyph : font.WordStarts())
        words.push_back({glyph.character, glyph.x, glyph.y});
    return words;
}

void ExpectWords(const std::vector<Word>& actual, const std::vector<Word>& expected, const char* what)
{
    // Ends this helper when the counts differ, which keeps the indexing below in range; the
    // calling test carries on with its next case.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].first, expected[i].first) << what << " word " << i;
        EXPECT_EQ(actual[i].x, expected[i].x) << what << " word " << i;
        EXPECT_EQ(actual[i].y, expected[i].y) << what << " word " << i;
    }
}

TEST(SimpleTextRenderer, WrapsAndBreaksLines)
{
    const float left = kMargin;
    const struct
    {
        const char* what;
        const wchar_t* text;
        float width;
        std::vector<Word> words;
    } cases[] = {
        {"two spaces leave two gaps", L"ab  cd", 100, {{'a', left, 0}, {'c', left + 20, 0}}},
        {"a line feed ends the line", L"ab\ncd", 100, {{'a', left, 0}, {'c', left, kLine}}},
        {"carriage return and tab are gaps",
         L"ab\rcd\tef",
         100,
         {{'a', left, 0}, {'c', left + 15, 0}, {'e', left + 30, 0}}},
        {"wraps at the width",
         L"aaaaaa bbbbbb cccccc",
         65,
         {{'a', left, 0}, {'b', left + 35, 0}, {'c', left, kLine}}},
        // 40 + 5 + 40 fits 100, but the short last word would stand alone: the second word goes with it.
        {"a short last word keeps company",
         L"aaaaaaaa bbbbbbbb ccc",
         100,
         {{'a', left, 0}, {'b', left, kLine}, {'c', left + 45, kLine}}},
        {"a long last word may stand alone",
         L"aaaaaaaa bbbbbbbb cccccc",
         100,
         {{'a', left, 0}, {'b', left + 45, 0}, {'c', left, kLine}}},
        {"a too wide first word takes the next along",
         L"aaaaaaaaaaaaaaaaaaaaaaaaaa bb cccccc dd",
         100,
         {{'a', left, 0}, {'b', left + 135, 0}, {'c', left, kLine}, {'d', left + 35, kLine}}},
        {"unless the next word is the last",
         L"aaaaaaaaaaaaaaaaaaaaaaaaaa bb",
         100,
         {{'a', left, 0}, {'b', left, kLine}}},
    };
    for (const auto& c : cases) {
        // A new font for each case, so that its record holds this layout alone.
        FixedFont font(kLetter, kLine);
        ExpectWords(Layout(font, c.text, Box(c.width, 10), {}), c.words, c.what);
    }
}

TEST(SimpleTextRenderer, AlignsCentresRightAndJustifies)
{
    const float left = kMargin;
    const struct
    {
        const char* what;
        ZETextLayoutFlags flags;
        const wchar_t* text;
        std::vector<Word> words;
    } cases[] = {
        {"centred", ZETextLayout::Centred, L"ab cd", {{'a', left + 37, 0}, {'c', left + 52, 0}}},
        {"right", ZETextLayout::Right, L"ab cd", {{'a', left + 75, 0}, {'c', left + 90, 0}}},
        // Four words make 95 of 100 pixels: the 5 spare pixels are shared out by the word count, 5 / 4 to
        // each gap and the first 5 mod 4 gaps one wider, and the last word goes flush right.
        {"justified",
         ZETextLayout::Justified,
         L"aaaa bbbb cccc dddd eeeeeeeeeeeeeeeeeeeeeeee",
         {{'a', left, 0}, {'b', left + 27, 0}, {'c', left + 53, 0}, {'d', left + 80, 0}, {'e', left, kLine}}},
        {"a justified line ending at a line feed stays left",
         ZETextLayout::Justified,
         L"ab cd\nef gh",
         {{'a', left, 0}, {'c', left + 15, 0}, {'e', left, kLine}, {'g', left + 15, kLine}}},
        // The overlong word and the word it takes along make 130 of 100 pixels: nothing is spread, and
        // the last word still ends at the right edge.
        {"a line that an overlong word overflows still ends flush right",
         ZETextLayout::Justified,
         L"aaaaaaaaaaaaaaaaaaaaaaaaaa bb cccccc dd",
         {{'a', left, 0}, {'b', left + 90, 0}, {'c', left, kLine}, {'d', left + 35, kLine}}},
        // 50 + 5 + 45 + 5 pixels before an overlong last word: 105 of 100, so the gaps stay one space.
        {"the words before an overlong last word keep their gaps",
         ZETextLayout::Justified,
         L"aaaaaaaaaa bbbbbbbbb ccccccccccccccccccccc dddddd ee",
         {{'a', left, 0},
          {'b', left + 55, 0},
          {'c', left - 5, 0},
          {'d', left, kLine},
          {'e', left + 35, kLine}}},
    };
    for (const auto& c : cases) {
        FixedFont font(kLetter, kLine);
        ExpectWords(Layout(font, c.text, Box(100, 10), c.flags), c.words, c.what);
    }
}

TEST(SimpleTextRenderer, KeepsWhatDoesNotFit)
{
    FixedFont font(kLetter, kLine);
    ZESimpleTextRenderer renderer;
    // The width of 45 holds exactly 20 + 5 + 20, and the height has room for one line. The tab
    // where the line broke belongs to neither part, while the two spaces inside the remainder are
    // kept.
    EXPECT_EQ(renderer.Render(font, L"aaaa bbbb\tcccc  dddd", Box(45, 1.5f), {}, 0, false), 1);
    EXPECT_EQ(renderer.GetUnrenderedText(), L"cccc  dddd");
    // Only the letters count; the space between the two words does not.
    EXPECT_EQ(renderer.GetRenderedCharacterNumber(), 8u);

    // The box is 5 pixels high, less than a line, yet the needed box reports the full 10. The same
    // renderer is used again, so this also shows that the earlier remainder is cleared.
    EXPECT_EQ(renderer.Render(font, L"", Box(45, 0.5f), {}, 0, false), 1) << "an empty text is one line";
    EXPECT_EQ(renderer.GetNeededBox().GetMax().y - renderer.GetNeededBox().GetMin().y, float(kLine));
    EXPECT_TRUE(renderer.GetUnrenderedText().empty());
}

TEST(SimpleTextRenderer, MeasuresWithoutDrawingInSilentMode)
{
    FixedFont font(kLetter, kLine);
    ZESimpleTextRenderer renderer;
    renderer.SetSilentMode(true);
    // Three words and two spaces make 30 + 10 = 40 pixels, and the needed box adds a margin on
    // each side.
    EXPECT_EQ(renderer.Render(font, L"ab cd ef", Box(100, 10), {}, 2, false), 1);
    EXPECT_TRUE(font.mDrawn.empty());
    const ZEGeoBoundingBox2D& needed = renderer.GetNeededBox();
    EXPECT_EQ(needed.GetMax().x, kMargin + 40 + kMargin);
    EXPECT_EQ(needed.GetMax().y, float(kLine - 2)) << "the overlap comes off every line";
}

TEST(SimpleTextRenderer, PointRenderPlacesOneLine)
{
    const struct
    {
        const char* what{};
        ZETextLayoutFlags flags;
        float x{};
    } cases[] = {
        {"left end", ZETextLayout::Left, 100 + kMargin},
        {"centre", ZETextLayout::Centred, 100 - 12 - kMargin + kMargin},
        {"right end", ZETextLayout::Right, 100 - 25 - 2 * kMargin + kMargin},
    };
    for (const auto& c : cases) {
        FixedFont font(kLetter, kLine);
        ZESimpleTextRenderer renderer;
        EXPECT_TRUE(renderer.Render(font, L"abcde", ZEGeoPoint2D(100, 50), c.flags)) << c.what;
        ASSERT_FALSE(font.mDrawn.empty()) << c.what;
        EXPECT_EQ(font.mDrawn[0].x, c.x) << c.what;
        EXPECT_EQ(font.mDrawn[0].y, 50) << c.what;
    }
}

TEST(SimpleTextRenderer, OneOverlongWordIsDrawnCharacterByCharacter)
{
    FixedFont font(kLetter, kLine);
    ZESimpleTextRenderer renderer;
    // The last argument allows the fallback that cuts a single word between letters. Ten letters
    // need 50 pixels, so only "abcd" is drawn and the rest is kept as unrendered text.
    EXPECT_EQ(renderer.Render(font, L"abcdefghij", Box(20, 1), {}, 0, true), 1);
    EXPECT_EQ(renderer.GetUnrenderedText(), L"efghij") << "the 24-pixel box holds four characters";
    EXPECT_EQ(font.mDrawn.size(), 4u);

    // The fallback measures nothing: what the last render needed goes, and the box is empty at the corner.
    EXPECT_EQ(renderer.Render(font, L"ab cd", Box(100, 2), {}, 0, true), 1);
    // Lies away from the origin, so an empty box at the corner differs from one that was merely
    // zeroed.
    const ZEGeoBoundingBox2D corner(30, 40, 54, 50);
    EXPECT_EQ(renderer.Render(font, L"abcdefghij", corner, {}, 0, true), 1);
    EXPECT_EQ(renderer.GetNeededBox().GetMin(), corner.GetMin());
    EXPECT_EQ(renderer.GetNeededBox().GetMax(), corner.GetMin());
    EXPECT_EQ(renderer.GetRenderedCharacterNumber(), 0u);

    FixedFont heightless(kLetter, 0);
    EXPECT_EQ(renderer.Render(heightless, L"abcdefghij", Box(20, 1), {}, 0, true), 1)
        << "a font without height still counts one line";
}

TEST(SimpleTextRenderer, CentresASingleLineVertically)
{
    // The base line of 8 differs from the height of 10, which shows which one is centred: the
    // height would give (30 - 10) / 2 = 10, not 11.
    FixedFont font(kLetter, kLine, 8);
    const ZEGeoBoundingBox2D box(0, 0, 200, 30);
    ExpectWords(Layout(font, L"ab cd", box, ZETextLayout::VerticalCentre),
                {{'a', kMargin, 11}, {'c', kMargin + 15, 11}}, "(30 - 8) / 2 down");
    FixedFont low(kLetter, kLine, 8);
    // The formula alone would give (10 - 8) / 2 = 1 here; a box that is not higher than the font
    // keeps its text at the top instead.
    ExpectWords(Layout(low, L"ab", ZEGeoBoundingBox2D(0, 0, 200, 10), ZETextLayout::VerticalCentre),
                {{'a', kMargin, 0}}, "a box no higher than the font");
}

}   // namespace

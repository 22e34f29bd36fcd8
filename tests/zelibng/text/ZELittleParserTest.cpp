/*
 * Checks how text is cut into pieces, first by separator characters and then by markup tags. The
 * splitter keeps tokens and separators in two lists that can be woven back together. The parser
 * turns tags into a list of runs, each carrying the style, colour, font and size in force where
 * its text stood. Feed returns the length of that list, including runs from earlier calls.
 */
#include "zelibng/text/ZELittleParser.h"
#include "zelibng/text/ZETextSpliter.h"

#include <gtest/gtest.h>

namespace {

using Item = ZELittleParser::ZEParserItem;

TEST(TextSpliter, KeepsOneTokenMoreThanSeparators)
{
    const struct
    {
        const wchar_t* text;
        std::vector<std::wstring> tokens;
        std::vector<std::wstring> separators;
    } cases[] = {
        {L"", {L""}, {}},
        {L"one", {L"one"}, {}},
        {L"a  b", {L"a", L"", L"b"}, {L" ", L" "}},
        {L"a\nb\tc\r", {L"a", L"b", L"c", L""}, {L"\n", L"\t", L"\r"}},
    };
    // Adjacent separators leave an empty token between them and a trailing one leaves an empty
    // token at the end, so no separator is lost.
    for (const auto& c : cases) {
        const ZEWideTextSpliter spliter(c.text, L" \n\r\t");
        EXPECT_EQ(*spliter.GetTokensPtr(), c.tokens) << c.text;
        EXPECT_EQ(*spliter.GetSeparatorsPtr(), c.separators) << c.text;
    }
}

TEST(LittleParser, StylesOpenAndCloseAcrossRuns)
{
    ZELittleParser parser;
    // Styles are bits, bold 1 and italic 2, so the runs read 1, then 1 + 2 = 3, then 2 once bold
    // is closed. The opening tag has no text before it and adds no run.
    EXPECT_EQ(parser.Feed("<BOLD>a<ITALIC>b</BOLD>c"), 3u);
    const auto& items = parser.GetItems();
    EXPECT_EQ(items[0].mText, "a");
    EXPECT_EQ(items[0].muwStyle, 1);
    EXPECT_EQ(items[1].mText, "b");
    EXPECT_EQ(items[1].muwStyle, 3);
    EXPECT_EQ(items[2].mText, "c");
    EXPECT_EQ(items[2].muwStyle, 2);
}

TEST(LittleParser, TagsSetColourFontAndSize)
{
    const struct
    {
        const char* text;
        uint32_t colour;
        const char* font;
        int32_t size;
        uint16_t style;
    } cases[] = {
        {"<COLOR=FF0000>x", 0x0000FF, "Lucida Sans Console", 12, 0},
        {"<COLOR=0080FF>x", 0xFF8000, "Lucida Sans Console", 12, 0},
        {"<FONT=Arial><FONTSIZE=20>x", 0xFFFFFF, "Arial", 20, 0},
        {"<UNDERLINE><bold><BOLDER>x", 0xFFFFFF, "Lucida Sans Console", 12, 4},
        {"<FONT=>x", 0xFFFFFF, "", 12, 0},
    };
    // Red ends up in the low byte of the colour, so FF0000 in the tag reads back as 0x0000FF.
    // Lower-case and unknown tags change no style but are still dropped from the text: only
    // underline, 4, remains in its row.
    for (const auto& c : cases) {
        ZELittleParser parser;
        parser.Feed(c.text);
        const Item& item = parser.GetItems().back();
        EXPECT_EQ(item.mText, "x") << c.text;
        EXPECT_EQ(item.mulColor, c.colour) << c.text;
        EXPECT_EQ(item.mFontName, c.font) << c.text;
        EXPECT_EQ(item.mlFontSize, c.size) << c.text;
        EXPECT_EQ(item.muwStyle, c.style) << c.text;
    }
}

TEST(LittleParser, AppendsAcrossFeedsAndEndsWithAnEmptyRun)
{
    ZELittleParser parser;
    EXPECT_EQ(parser.Feed(""), 1u);
    // The total is cumulative: one empty run from the first call plus two from this one.
    EXPECT_EQ(parser.Feed("a<BOLD>"), 3u) << "the text before the tag, then the empty last run";
    EXPECT_EQ(parser.GetItems()[2].muwStyle, 1);
    EXPECT_EQ(parser.GetFontNameForGroup(0), "Lucida Sans Console");

    ZELittleParser unnamed;
    // The run itself keeps the empty name; the fallback font appears only when the name is asked
    // for by group.
    unnamed.Feed("<FONT=>x");
    EXPECT_EQ(unnamed.GetFontNameForGroup(0), "Courier New");
}

TEST(LittleParser, LongRunsAndUnclosedTagsAreReadWhole)
{
    const std::string longText(500, 'w');
    const std::string longFont(100, 'f');
    ZELittleParser parser;
    parser.Feed(longText + "<FONT=" + longFont + ">z<BOLD");
    const auto& items = parser.GetItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].mText, longText);
    EXPECT_EQ(items[1].mText, "z");
    EXPECT_EQ(items[1].mFontName, longFont);
    EXPECT_EQ(items[2].mText, "");
    EXPECT_EQ(items[2].muwStyle, 1) << "a tag without its > runs to the end of the text";
}

}   // namespace

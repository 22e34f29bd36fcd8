#include "sampledata/text/SDWriteTexts.h"

#include "sampledata/tables/SDKeySets.h"
#include "sampledata/text/SDInterfaceTexts.h"
#include "sampledata/text/SDMissionTexts.h"
#include "support/TemporaryFolder.h"
#include "support/TestScreen.h"
#include "zelibng/resources/ZEResourceManager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// The conversions of a format, in order: "d" for an integer, "s" for a string.
std::string Conversions(const std::wstring& text)
{
    std::string found;
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == L'%')
            found += static_cast<char>(text[++i]);
    return found;
}

}   // namespace

TEST(Texts, TheResourceManagerFindsEveryText)
{
    TestScreen();
    TemporaryFolder folder;
    ASSERT_TRUE(SDWriteTexts(folder.Path()));
    ZEResourceManager resources;
    ASSERT_TRUE(resources.AttachResourceFile(folder / "Text/Level.res"));
    ASSERT_EQ(resources.GetNumberOfStringOfCollection(kSDInterfaceTextTable), kSDInterfaceTextCount);
    ASSERT_EQ(resources.GetNumberOfStringOfCollection(kSDLoadingStepTable), kSDLoadingStepCount);

    const struct
    {
        int32_t table;
        uint32_t number;
        const wchar_t* text;
    } cases[] = {
        {kSDInterfaceTextTable, 0, L"Play"},
        {kSDInterfaceTextTable, 4, L"#4"},
        {kSDInterfaceTextTable, 63, L"Ransom : %d crowns"},
        {kSDInterfaceTextTable, 233, L"(none)"},
        {kSDInterfaceTextTable, 414, L"Open the campaign map?"},
        {kSDLoadingStepTable, 0, L"#0"},
        {kSDLoadingStepTable, 11, L"Laying the paths"},
    };
    for (const auto& c : cases) {
        std::wstring text;
        ASSERT_TRUE(resources.GetStringForResource(c.table, c.number, text)) << c.number;
        EXPECT_EQ(text, c.text) << c.number;
    }
}

// The first mission's popups teach crouching and the portrait bar. The arrow keys scroll the view, so
// they name the crouch button and the key that both sets of keys bind to crouching, and the bar's own
// buttons.
TEST(Texts, TheFirstMissionNamesTheButtonsAndKeysThatDoWhatItTeaches)
{
    TestScreen();
    TemporaryFolder folder;
    ASSERT_TRUE(SDWriteTexts(folder.Path()));
    ZEResourceManager resources;
    ASSERT_TRUE(resources.AttachResourceFile(folder / "Text/Level.res"));
    // The rescue's popups: its row of the mission texts, then their place in the row.
    constexpr int32_t kRescuePopups = 2000000 + 100 * static_cast<int32_t>(SDMissionRow::Rescue) + 5;
    std::wstring yard;
    ASSERT_TRUE(resources.GetStringForResource(kRescuePopups, SDRescueTexts::kYardPopup, yard));
    EXPECT_NE(yard.find(L"Crouch with the down-arrow button at the bottom left, or the C key"),
              std::wstring::npos)
        << "the yard popup does not name the crouch key";

    // The arrow keys scroll the view, not the portrait bar: the freed friends' popup names the bar's own
    // buttons.
    std::wstring freed;
    ASSERT_TRUE(resources.GetStringForResource(kRescuePopups, SDRescueTexts::kFreedPopup, freed));
    EXPECT_NE(freed.find(L"scroll it with the arrow buttons at its two ends"), std::wstring::npos);

    constexpr size_t kCrouchCommand = 15;
    constexpr uint16_t kKeyC = 46;
    EXPECT_EQ(SDArrowKeySet()[kCrouchCommand], kKeyC);
    EXPECT_EQ(SDKeypadKeySet()[kCrouchCommand], kKeyC);
}

TEST(Texts, FormatsHoldExactlyTheirConversions)
{
    const std::map<SDTextFormat, std::string> expected = {
        {SDTextFormat::Plain, ""},         {SDTextFormat::OneInteger, "d"},
        {SDTextFormat::TwoIntegers, "dd"}, {SDTextFormat::ThreeIntegers, "ddd"},
        {SDTextFormat::OneString, "s"},
    };
    for (const SDInterfaceText& text : SDUsedInterfaceTexts()) {
        const std::wstring wide = text.mpText;
        EXPECT_EQ(Conversions(wide), expected.at(text.mFormat)) << text.muwNumber;
        if (text.mFormat != SDTextFormat::Plain) {
            EXPECT_LT(wide.size(), 128u) << text.muwNumber;
        }
        EXPECT_FALSE(wide.empty()) << text.muwNumber;
    }
}

TEST(Texts, NamesAndCommandsReadWellInTheirLists)
{
    const std::vector<std::wstring> table = SDInterfaceTextTable();
    std::set<std::wstring> names(table.begin() + 100, table.begin() + 144);
    EXPECT_EQ(names.size(), 44u) << "every peasant's first and last name differs";
    for (size_t command = 151; command <= 178; ++command)
        EXPECT_EQ(table[command].find(L'|'), std::wstring::npos) << "the key list splits at a bar";
    for (const std::wstring& text : table)
        for (const wchar_t character : text)
            EXPECT_TRUE((character >= 32 && character <= 126) || (character >= 160 && character <= 255))
                << "no glyph for a character of " << std::string(text.begin(), text.end());
}

TEST(Texts, TheHideoutReportReadsAsSentences)
{
    // The report puts its heading before its first line on one line when nothing was made.
    const std::vector<std::wstring> table = SDInterfaceTextTable();
    const std::wstring quiet = table[72] + L" " + table[329];
    EXPECT_EQ(quiet, L"News from the camp at Brackfell. Nothing was made while you were away.");
}

TEST(Texts, TheSameBytesOnEveryRun)
{
    TemporaryFolder first, second;
    ASSERT_TRUE(SDWriteTexts(first.Path()));
    ASSERT_TRUE(SDWriteTexts(second.Path()));
    EXPECT_EQ(first.Read("Text/Level.res"), second.Read("Text/Level.res"));
}

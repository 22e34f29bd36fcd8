/*
 * Pins down the text helpers at their limits: conversion between narrow and wide strings,
 * trimming, base names and formatting. Input that cannot be handled gives an empty text, an
 * unchanged conversion or a cut one, depending on the helper, and the tests fix which of these
 * applies.
 */
#include "zelibng/base/ToolboxText.h"

#include <gtest/gtest.h>

#include <string>

TEST(WideText, ConvertsShortTextsOnly)
{
    // 62 characters are the longest text converted; from 63 on the result is empty, not shortened.
    EXPECT_EQ(Toolbox::Convert(std::string(62, 'a')), std::wstring(62, L'a'));
    EXPECT_EQ(Toolbox::Convert(std::string(63, 'a')), L"");
    // Bytes that the C locale cannot convert give an empty text, never garbage.
    EXPECT_EQ(Toolbox::Convert(std::string("caf\xe9")), L"");
    // Towards narrow text only the low byte of each character is kept: 0x0142 becomes 0x42.
    EXPECT_EQ(Toolbox::Convert(std::wstring(L"A\x0142")), "A\x42");
}

TEST(WideText, TrimsBlanksOnly)
{
    // Only spaces are trimmed; a leading tab stays, and a text of nothing but spaces becomes
    // empty.
    const struct
    {
        std::wstring text, trimmed;
    } cases[] = {{L"  two words  ", L"two words"}, {L"   ", L""}, {L"\tx ", L"\tx"}, {L"", L""}};
    for (const auto& c : cases)
        EXPECT_EQ(Toolbox::TrimWideString(c.text), c.trimmed);
}

TEST(WideText, BaseName)
{
    EXPECT_STREQ(Toolbox::GetBaseName("Data/Text/Level.res"), "Level.res");
    EXPECT_STREQ(Toolbox::GetBaseName("Level.res"), "Level.res");
    EXPECT_STREQ(Toolbox::GetBaseName("Data/"), "");
}

TEST(WideText, FormatsWideAndNarrowTexts)
{
    wchar_t buffer[64];
    // Here %s takes a wide text and %S a narrow one. The result counts the 27 characters without
    // the terminator, including the space that pads 1.50 to five places.
    EXPECT_EQ(myswprintf(buffer, 64, L"%s of %S: %d%% %5.2f", L"Hal", "Brackfell", 42, 1.5), 27);
    EXPECT_STREQ(buffer, L"Hal of Brackfell: 42%  1.50");
}

TEST(WideText, ConversionsWithoutMatchingArgumentsStayAsWritten)
{
    const struct
    {
        const char* what;
        std::wstring text, expected;
    } cases[] = {
        {"missing argument", Toolbox::FormatWide(L"%d and %d", {7}), L"7 and %d"},
        {"text where a number is due", Toolbox::FormatWide(L"%d gold", {L"many"}), L"%d gold"},
        {"number where a text is due", Toolbox::FormatWide(L"%s wins", {3}), L"%s wins"},
        {"narrow where wide is due", Toolbox::FormatWide(L"%s", {"narrow"}), L"%s"},
        {"never a write through %n", Toolbox::FormatWide(L"a%nb", {0}), L"a%nb"},
        {"a long text grows the buffer", Toolbox::FormatWide(L"[%s]", {std::wstring(500, L'w')}),
         L"[" + std::wstring(500, L'w') + L"]"},
        {"unsigned and hex", Toolbox::FormatWide(L"%u %04x", {3u, 255}), L"3 00ff"},
        {"a cut conversion", Toolbox::FormatWide(L"100%", {}), L"100%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.expected) << c.what;
}

TEST(WideText, AFormatThatDoesNotFitIsCut)
{
    wchar_t buffer[6];
    // Six places hold five characters and the terminator; the -1 is the only sign of the cut.
    EXPECT_EQ(myswprintf(buffer, 6, L"%s", L"Brackfell"), -1);
    EXPECT_STREQ(buffer, L"Brack");
}

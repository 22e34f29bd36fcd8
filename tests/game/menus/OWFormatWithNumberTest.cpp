/*
 * Runs a table of formats through OWFormatWithNumber and compares the finished text, with stress
 * on the conversions that must not be carried out.
 */
#include "game/menus/OWFormatWithNumber.h"

#include <gtest/gtest.h>

TEST(FormatWithNumber, OnlyTheFirstIntegerConversionTakesTheNumber)
{
    // Width counts the whole number field, so 42 in "%5i" gets three blanks in front. Conversions
    // of other types stay as text and do not use up the number: in "%n%d" the 1 goes to %d. A star
    // or an enormous width leaves the conversion as written.
    const struct
    {
        const char* what;
        const wchar_t* format;
        int number;
        const wchar_t* shown;
    } cases[] = {
        {"plain", L"Ransom: %d crowns", 250, L"Ransom: 250 crowns"},
        {"i and width", L"[%5i]", 42, L"[   42]"},
        {"negative", L"%d", -7, L"-7"},
        {"long modifier", L"%ld gold", 9, L"9 gold"},
        {"percent sign", L"%d %% spared", 30, L"30 % spared"},
        {"second integer", L"%d of %d", 3, L"3 of %d"},
        {"text before", L"%s has %d", 5, L"%s has 5"},
        {"writes nothing", L"%n%d", 1, L"%n1"},
        {"star width", L"%*d", 4, L"%*d"},
        {"no conversion", L"Ransom", 4, L"Ransom"},
        {"lone percent at the end", L"Gold %", 4, L"Gold %"},
        {"huge width", L"%999999999d", 4, L"%999999999d"},
        {"float", L"%f and %d", 2, L"%f and 2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OWFormatWithNumber(c.format, c.number), c.shown) << c.what;
}

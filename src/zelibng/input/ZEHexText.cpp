/*
 * Folds a text from left to right into one 32-bit number, four bits per character: "1F" gives 1 *
 * 16 + 15 = 31. Beyond eight characters the leading ones drop out.
 */
#include "zelibng/input/ZEHexText.h"

namespace {

constexpr std::uint32_t kHexBase = 16;
constexpr std::uint32_t kFirstLetterDigit = 10;

std::uint32_t DigitValue(char character)
{
    if (character >= '1' && character <= '9')
        return static_cast<std::uint32_t>(character - '0');
    if (character >= 'A' && character <= 'F')
        return static_cast<std::uint32_t>(character - 'A') + kFirstLetterDigit;
    return 0;
}

}   // namespace

std::uint32_t ahtoi(const char* text)
{
    std::uint32_t value = 0;
    for (; *text != '\0'; ++text)
        value = value * kHexBase + DigitValue(*text);
    return value;
}

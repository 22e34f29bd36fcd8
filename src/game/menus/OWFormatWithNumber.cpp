/*
 * Walks the sentence once from left to right, copying plain characters and taking a % conversion
 * apart into flags, width, precision and conversion letter. The first usable integer conversion is
 * rebuilt from those parts and given to swprintf with the number; other conversions go out as
 * written. For example "%+05ld gold" with 42 becomes "+0042 gold".
 */
#include "game/menus/OWFormatWithNumber.h"

#include <cwchar>

namespace {

// No sentence needs a wider field; a wider one is shown as written.
constexpr unsigned kMaximalWidth = 64;

// A zero counts as a flag, so "%05d" splits into flags "0" and width "5".
bool IsFlag(wchar_t c)
{
    return c == L'-' || c == L'+' || c == L' ' || c == L'#' || c == L'0';
}

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

bool IsLengthModifier(wchar_t c)
{
    return c == L'h' || c == L'l' || c == L'j' || c == L'z' || c == L't' || c == L'L' || c == L'q';
}

bool IsIntegerConversion(wchar_t c)
{
    return c == L'd' || c == L'i' || c == L'u';
}

// The digits at `at`, moving past them; false when there are too many to be a field of ours.
bool ReadField(const std::wstring& text, size_t& at, unsigned& value)
{
    value = 0;
    bool fits = true;
    while (at < text.size() && IsDigit(text[at])) {
        value = value * 10 + static_cast<unsigned>(text[at] - L'0');
        fits = fits && value <= kMaximalWidth;
        // Once too large, the value is pinned at 65 after each digit, so a long run of digits
        // cannot overflow it while the loop still moves past them.
        if (!fits)
            value = kMaximalWidth + 1;
        ++at;
    }
    return fits;
}

std::wstring FormatNumber(const std::wstring& flags, const std::wstring& width, const std::wstring& precision,
                          wchar_t conversion, std::int32_t number)
{
    const std::wstring conversionText = L"%" + flags + width + precision + conversion;
    // This is 160 characters, while a width or precision of at most 64 plus a sign needs far
    // fewer.
    wchar_t buffer[kMaximalWidth * 2 + 32];
    const int length = std::swprintf(buffer, sizeof buffer / sizeof buffer[0], conversionText.c_str(),
                                     conversion == L'u' ? static_cast<unsigned>(number) : number);
    return length < 0 ? std::wstring() : std::wstring(buffer, static_cast<size_t>(length));
}

}   // namespace

std::wstring OWFormatWithNumber(const std::wstring& format, std::int32_t number)
{
    std::wstring out;
    bool numberPlaced = false;
    size_t at = 0;
    while (at < format.size()) {
        if (format[at] != L'%') {
            out += format[at++];
            continue;
        }
        const size_t start = at++;
        if (at < format.size() && format[at] == L'%') {
            out += L'%';
            ++at;
            continue;
        }
        std::wstring flags;
        while (at < format.size() && IsFlag(format[at]))
            flags += format[at++];
        size_t fieldStart = at;
        unsigned value = 0;
        bool usable = ReadField(format, at, value);
        const std::wstring width = format.substr(fieldStart, at - fieldStart);
        std::wstring precision;
        if (at < format.size() && format[at] == L'.') {
            fieldStart = at++;
            // ReadField stands first so that it moves past the digits even when the width was
            // already refused.
            usable = ReadField(format, at, value) && usable;
            precision = format.substr(fieldStart, at - fieldStart);
        }
        // Numbers here are 32-bit whatever the sentence asks for.
        while (at < format.size() && IsLengthModifier(format[at]))
            ++at;
        if (at >= format.size()) {
            out += format.substr(start);
            break;
        }
        const wchar_t conversion = format[at++];
        // A star is no integer conversion, so "%*d" is shown as written and swprintf never looks
        // for a second argument. A refused field leaves the number free for a later conversion.
        if (usable && !numberPlaced && IsIntegerConversion(conversion)) {
            out += FormatNumber(flags, width, precision, conversion, number);
            numberPlaced = true;
        } else {
            out += format.substr(start, at - start);
        }
    }
    return out;
}

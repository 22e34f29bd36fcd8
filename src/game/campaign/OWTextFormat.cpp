/*
 * Fills a sentence by walking its format once from left to right, copying plain text and taking
 * each conversion apart into flags, width, precision and letter. Numbers go through a small format
 * rebuilt for swprintf once the argument's type is known to match; texts are cut and padded by
 * hand. The first conversion that cannot be carried out drops the output so far and returns the
 * format untouched.
 */
#include "game/campaign/OWTextFormat.h"

#include <cwchar>
#include <vector>

namespace {

// No sentence needs a wider field; a larger width is taken for this one.
constexpr int kMaximalWidth = 256;

// Zero counts as a flag and flags are read before the width, so "%05d" gives the flag 0 and width
// 5.
bool IsFlag(wchar_t c)
{
    return c == L'-' || c == L'+' || c == L' ' || c == L'#' || c == L'0';
}

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// Moves at past all the digits but stops adding them up from 256 on, so a long number cannot
// overflow: 99999 reaches 999, skips the rest and returns 256. Without digits the result is 0.
int ReadNumber(const std::wstring& text, size_t& at)
{
    int number = 0;
    while (at < text.size() && IsDigit(text[at])) {
        if (number < kMaximalWidth)
            number = number * 10 + static_cast<int>(text[at] - L'0');
        ++at;
    }
    return number < kMaximalWidth ? number : kMaximalWidth;
}

std::wstring FormatNumber(const std::wstring& flags, int width, int precision, wchar_t conversion,
                          int32_t value)
{
    std::wstring conversionText = L"%" + flags;
    if (width > 0)
        conversionText += std::to_wstring(width);
    if (precision >= 0)
        conversionText += L"." + std::to_wstring(precision);
    conversionText += conversion;
    // Width and precision are at most 256 each, so 544 characters hold the padded number with its
    // sign or prefix.
    std::vector<wchar_t> buffer(static_cast<size_t>(kMaximalWidth) * 2 + 32);
    const int length = std::swprintf(buffer.data(), buffer.size(), conversionText.c_str(), value);
    return length < 0 ? std::wstring() : std::wstring(buffer.data(), static_cast<size_t>(length));
}

// Precision cuts first and width pads afterwards: "Ysmere" left-aligned with width 5 and precision
// 2 becomes "Ys" and three spaces. A negative precision means no limit, and width never shortens a
// text.
std::wstring FormatText(bool leftAligned, int width, int precision, const std::wstring& value)
{
    std::wstring text = precision >= 0 && static_cast<size_t>(precision) < value.size()
                            ? value.substr(0, static_cast<size_t>(precision))
                            : value;
    if (static_cast<size_t>(width) > text.size()) {
        const std::wstring padding(static_cast<size_t>(width) - text.size(), L' ');
        text = leftAligned ? text + padding : padding + text;
    }
    return text;
}

}   // namespace

std::wstring OWFormatText(const std::wstring& format, std::initializer_list<OWTextArgument> arguments)
{
    std::wstring out;
    auto argument = arguments.begin();
    for (size_t at = 0; at < format.size();) {
        if (format[at] != L'%') {
            out += format[at++];
            continue;
        }
        ++at;
        if (at < format.size() && format[at] == L'%') {
            out += L'%';
            ++at;
            continue;
        }
        std::wstring flags;
        while (at < format.size() && IsFlag(format[at]))
            flags += format[at++];
        const int width = ReadNumber(format, at);
        int precision = -1;
        if (at < format.size() && format[at] == L'.') {
            ++at;
            precision = ReadNumber(format, at);
        }
        // Length modifiers change nothing here: numbers are 32-bit and texts wide.
        while (at < format.size() && (format[at] == L'l' || format[at] == L'h'))
            ++at;
        // Has to come before the letter is read and the argument is used, as either may be past
        // its end.
        if (at >= format.size() || argument == arguments.end())
            return format;
        const wchar_t conversion = format[at++];
        switch (conversion) {
        case L'd':
        case L'i':
        case L'u':
        case L'x':
        case L'X':
            // Tested first because std::get throws on the wrong alternative.
            if (!std::holds_alternative<int32_t>(*argument))
                return format;
            out += FormatNumber(flags, width, precision, conversion, std::get<int32_t>(*argument));
            break;
        case L's':
        case L'S':
            if (!std::holds_alternative<std::wstring>(*argument))
                return format;
            out += FormatText(flags.find(L'-') != std::wstring::npos, width, precision,
                              std::get<std::wstring>(*argument));
            break;
        default: return format;   // %n, %p, %f, '*' and the rest take nothing from these sentences
        }
        // Reached only after a filled conversion, so "%%" uses up no argument. Arguments left over
        // at the end are ignored.
        ++argument;
    }
    return out;
}

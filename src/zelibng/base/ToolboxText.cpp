/*
 * Converts texts between narrow and wide characters and builds wide texts from printf-style
 * formats. FormatWide takes each conversion apart and hands it with one argument to
 * FormatConversion, which checks the argument's kind before FormatOne calls the C library.
 * CopyWide then fits a finished text into a caller's fixed buffer. No state is kept between calls.
 */
#include "zelibng/base/ToolboxText.h"

#include <cstdlib>
#include <cwchar>
#include <vector>

namespace Toolbox {

namespace {

const std::size_t kLongestConvertedText = 62;
const std::size_t kConvertBufferSize = 255;
const std::size_t kFirstFormatBuffer = 64;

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
    // FormatWide drops these, because the type stored in the argument decides the modifier and
    // FormatConversion adds its own.
    return c == L'h' || c == L'l' || c == L'L' || c == L'q' || c == L'j' || c == L'z' || c == L't';
}

bool IsInteger(const ZEWideArgument& argument)
{
    return argument.GetKind() == ZEWideArgument::Kind::Signed ||
           argument.GetKind() == ZEWideArgument::Kind::Unsigned;
}

// Formats one conversion with one argument through the C library, growing the buffer until it fits.
template <class Value> std::wstring FormatOne(const std::wstring& conversionText, Value value)
{
    std::vector<wchar_t> buffer(kFirstFormatBuffer);
    for (;;) {
        // swprintf answers a negative number, not the needed length, when the text does not fit,
        // so the size is found by doubling. A text of 63 characters fits the first buffer; one of
        // 64 leaves no room for the terminator and takes a second round with 128.
        const int written = std::swprintf(buffer.data(), buffer.size(), conversionText.c_str(), value);
        if (written >= 0)
            return std::wstring(buffer.data(), static_cast<std::size_t>(written));
        buffer.resize(buffer.size() * 2);
    }
}

// The conversion text with the given length modifier and conversion; empty when the argument does not fit
// the conversion.
bool FormatConversion(const std::wstring& flags, wchar_t conversion, const ZEWideArgument& argument,
                      std::wstring& out)
{
    const std::wstring conversionText = L"%" + flags;
    switch (conversion) {
    case L'd':
    case L'i':
        if (!IsInteger(argument))
            return false;
        // The value is stored as a long long, so "ll" must be passed whatever the format said:
        // "%hd" with 70000 prints 70000, not a shortened value.
        out += FormatOne(conversionText + L"ll" + conversion, argument.GetSigned());
        return true;
    case L'u':
    case L'o':
    case L'x':
    case L'X':
        if (!IsInteger(argument))
            return false;
        out += FormatOne(conversionText + L"ll" + conversion, argument.GetUnsigned());
        return true;
    case L'c':
        if (!IsInteger(argument))
            return false;
        out += FormatOne(conversionText + L"lc", static_cast<wint_t>(argument.GetUnsigned()));
        return true;
    case L'f':
    case L'F':
    case L'e':
    case L'E':
    case L'g':
    case L'G':
    case L'a':
    case L'A':
        if (argument.GetKind() != ZEWideArgument::Kind::Real)
            return false;
        out += FormatOne(conversionText + conversion, argument.GetReal());
        return true;
    case L's':
        // A null text is refused like a wrong kind, so the conversion stays visible in the result.
        if (argument.GetKind() != ZEWideArgument::Kind::WideText || argument.GetWide() == nullptr)
            return false;
        // In the C library's wide functions a plain "%s" means narrow text; "ls" is needed for a
        // wide one.
        out += FormatOne(conversionText + L"ls", argument.GetWide());
        return true;
    case L'S': {
        if (argument.GetKind() != ZEWideArgument::Kind::NarrowText || argument.GetNarrow() == nullptr)
            return false;
        // Widened byte by byte, so that no locale can make the conversion fail.
        std::wstring widened;
        for (const char* c = argument.GetNarrow(); *c != '\0'; ++c)
            widened.push_back(static_cast<wchar_t>(static_cast<unsigned char>(*c)));
        out += FormatOne(conversionText + L"ls", widened.c_str());
        return true;
    }
    case L'p':
        if (argument.GetKind() != ZEWideArgument::Kind::Pointer)
            return false;
        out += FormatOne(conversionText + L"p", argument.GetPointer());
        return true;
    default: return false;
    }
}

}   // namespace

std::wstring Convert(const std::string& text)
{
    // The limit counts bytes, so a text with multibyte characters reaches it with fewer than 62
    // characters.
    if (text.size() > kLongestConvertedText)
        return {};
    std::vector<wchar_t> buffer(kConvertBufferSize, L'\0');
    // The conversion depends on the current C locale; bytes that are invalid there give -1 and so
    // an empty text.
    const std::size_t count = std::mbstowcs(buffer.data(), text.c_str(), buffer.size() - 1);
    if (count == static_cast<std::size_t>(-1))
        return {};
    return std::wstring(buffer.data(), count);
}

std::string Convert(const std::wstring& text)
{
    std::string narrow;
    narrow.reserve(text.size());
    // Higher bits are lost: 0x0141 becomes 0x41, the letter A.
    for (wchar_t c : text)
        narrow.push_back(static_cast<char>(static_cast<unsigned char>(c & 0xFF)));
    return narrow;
}

std::wstring TrimWideString(const std::wstring& text)
{
    const std::size_t first = text.find_first_not_of(L' ');
    // Covers empty and all-blank texts; substr would throw if it were given npos as its start.
    if (first == std::wstring::npos)
        return {};
    const std::size_t last = text.find_last_not_of(L' ');
    return text.substr(first, last - first + 1);
}

const char* GetBaseName(const char* path)
{
    // The result points into path and lives no longer than it. For "a/b.cpp" it is "b.cpp"; a path
    // ending in '/' gives an empty text.
    const char* base = path;
    for (const char* c = path; *c != '\0'; ++c) {
        if (*c == '/')
            base = c + 1;
    }
    return base;
}

std::wstring FormatWide(const wchar_t* format, std::initializer_list<ZEWideArgument> arguments)
{
    std::wstring out;
    if (format == nullptr)
        return out;
    auto argument = arguments.begin();
    std::size_t i = 0;
    while (format[i] != L'\0') {
        if (format[i] != L'%') {
            out.push_back(format[i++]);
            continue;
        }
        // The position of the percent sign is kept so that a conversion that cannot be formatted
        // can be copied back whole.
        const std::size_t start = i++;
        if (format[i] == L'%') {
            out.push_back(L'%');
            ++i;
            continue;
        }
        std::wstring flags;
        // Flags, width and precision are gathered in the order printf expects them. A '*' is not a
        // digit, so it is taken as the conversion character and refused: "%*d" comes out as
        // written and still uses up one argument.
        while (IsFlag(format[i]))
            flags.push_back(format[i++]);
        while (IsDigit(format[i]))
            flags.push_back(format[i++]);
        if (format[i] == L'.') {
            flags.push_back(format[i++]);
            while (IsDigit(format[i]))
                flags.push_back(format[i++]);
        }
        while (IsLengthModifier(format[i]))
            ++i;
        const wchar_t conversion = format[i];
        // The format ended inside a conversion, as in "50%". The tail is kept, and leaving here
        // stops the index from stepping past the terminator.
        if (conversion == L'\0') {
            out.append(format + start, i - start);
            break;
        }
        ++i;
        // A conversion that has no argument, or one of another kind, stays in the text as written.
        const bool formatted =
            argument != arguments.end() && FormatConversion(flags, conversion, *argument, out);
        if (!formatted)
            out.append(format + start, i - start);
        // A refused argument is used up too, so later conversions keep their own: "%d %s" with a
        // real and a wide text leaves "%d" and still prints the text.
        if (argument != arguments.end())
            ++argument;
    }
    return out;
}

int CopyWide(wchar_t* buffer, unsigned size, const std::wstring& text)
{
    if (buffer == nullptr || size == 0)
        return -1;
    // One place is kept for the terminator. With size 4, "abc" is copied whole and answers 3,
    // while "abcd" is cut to "abc" and answers -1.
    const std::size_t count = text.size() < size ? text.size() : size - 1;
    text.copy(buffer, count);
    buffer[count] = L'\0';
    return count == text.size() ? static_cast<int>(count) : -1;
}

}   // namespace Toolbox

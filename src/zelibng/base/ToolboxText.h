// Conversions between narrow and wide texts, blank trimming and the wide formatting that menus and
// statistics use to build their texts. Formats of myswprintf come from the text tables, so they are
// checked against the arguments actually given: a conversion without a matching argument is copied as
// it stands instead of being handed to the C library.

#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>

namespace Toolbox {

// A text of at most 62 characters in its wide form (the C library's conversion); a longer text, or one
// whose bytes do not convert, gives an empty text.
std::wstring Convert(const std::string& text);
// Each wide character becomes the byte of its low 8 bits.
std::string Convert(const std::wstring& text);

// Without leading and trailing blanks (the space character only).
std::wstring TrimWideString(const std::wstring& text);

// The character after the last '/', or the path itself.
const char* GetBaseName(const char* path);

// One argument of myswprintf, with the kind that the format's conversions are checked against.
class ZEWideArgument
{
public:
    enum class Kind
    {
        Signed,
        Unsigned,
        Real,
        WideText,
        NarrowText,
        Pointer,
    };

    // Each constructor sets the kind and the one member of the union that the kind reads.
    // NOLINTBEGIN(cppcoreguidelines-pro-type-member-init)
    template <class T>
    requires(std::is_integral_v<T>&& std::is_signed_v<T>) ZEWideArgument(T value)
        : mKind(Kind::Signed), mllSigned(value)
    {}
    template <class T>
    requires(std::is_integral_v<T>&& std::is_unsigned_v<T>) ZEWideArgument(T value)
        : mKind(Kind::Unsigned), mullUnsigned(value)
    {}
    template <class T>
    requires std::is_enum_v<T> ZEWideArgument(T value)
        : ZEWideArgument(static_cast<std::underlying_type_t<T>>(value))
    {}
    ZEWideArgument(double value) : mKind(Kind::Real), mdReal(value) {}
    ZEWideArgument(const wchar_t* text) : mKind(Kind::WideText), mpWide(text) {}
    ZEWideArgument(const std::wstring& text) : mKind(Kind::WideText), mpWide(text.c_str()) {}
    ZEWideArgument(const char* text) : mKind(Kind::NarrowText), mpNarrow(text) {}
    ZEWideArgument(const std::string& text) : mKind(Kind::NarrowText), mpNarrow(text.c_str()) {}
    ZEWideArgument(const void* pointer) : mKind(Kind::Pointer), mpPointer(pointer) {}
    // NOLINTEND(cppcoreguidelines-pro-type-member-init)

    Kind GetKind() const { return mKind; }
    long long GetSigned() const { return mllSigned; }
    unsigned long long GetUnsigned() const { return mullUnsigned; }
    double GetReal() const { return mdReal; }
    const wchar_t* GetWide() const { return mpWide; }
    const char* GetNarrow() const { return mpNarrow; }
    const void* GetPointer() const { return mpPointer; }

private:
    Kind mKind;
    union
    {
        long long mllSigned;
        unsigned long long mullUnsigned;
        double mdReal;
        const wchar_t* mpWide;
        const char* mpNarrow;
        const void* mpPointer;
    };
};

// printf-style wide formatting where "%s" takes a wide text and "%S" a narrow one.
std::wstring FormatWide(const wchar_t* format, std::initializer_list<ZEWideArgument> arguments);

// FormatWide into a buffer of size wide characters, always terminated when size > 0. Answers the number
// of characters written, or -1 when the text did not fit (it is cut then).
template <class... Arguments>
int myswprintf(wchar_t* buffer, unsigned size, const wchar_t* format, const Arguments&... arguments);

int CopyWide(wchar_t* buffer, unsigned size, const std::wstring& text);

template <class... Arguments>
int myswprintf(wchar_t* buffer, unsigned size, const wchar_t* format, const Arguments&... arguments)
{
    return CopyWide(buffer, size, FormatWide(format, {ZEWideArgument(arguments)...}));
}

}   // namespace Toolbox

using Toolbox::myswprintf;

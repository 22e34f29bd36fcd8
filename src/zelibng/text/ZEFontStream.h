// Field-by-field transfer of the font files' headers and records through the file stream, in either
// direction, little-endian and without alignment gaps.

#pragma once

#include "zelibng/files/ZEFile.h"
#include "zelibng/text/ZEFont.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace ZEFontStream {

inline bool Bytes(ZEFile& file, void* buffer, size_t length)
{
    return file.Serialize(buffer, static_cast<int>(length)) == 0;
}

template <typename Number> bool Value(ZEFile& file, Number& value)
{
    return file.Serialize(value) == ZEFile::kNoError;
}

inline bool U32(ZEFile& file, uint32_t& value)
{
    return Value(file, value);
}

// The bytes between the read position and the end of the file.
inline uint32_t BytesLeft(const ZEFile& file)
{
    return file.GetSize() > file.GetPosition() ? static_cast<uint32_t>(file.GetSize() - file.GetPosition())
                                               : 0;
}

inline bool Header(ZEFile& file, FONT_HEADER& header)
{
    return Bytes(file, header.acName.data(), header.acName.size()) && U32(file, header.ulStyles) &&
           U32(file, header.ulHeight);
}

// A name field of a file ends at its first NUL, or at the field's end when it holds none.
inline std::string FieldText(const char* field, size_t size)
{
    return std::string(field, strnlen(field, size));
}

// Fills a name field from a text, cut to leave room for its NUL.
template <size_t Size> void SetFieldText(std::array<char, Size>& field, const std::string& text)
{
    field.fill(0);
    std::memcpy(field.data(), text.data(), std::min(text.size(), Size - 1));
}

}   // namespace ZEFontStream

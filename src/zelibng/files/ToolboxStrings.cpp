/*
 * Stores and loads length-prefixed texts, with one function per text type serving both directions
 * by the file's mode. The first failing step ends the call through Failed, which reports without
 * ending the program. A read builds its result aside and assigns it last, so a failure halfway
 * leaves the caller's text alone.
 */
#include "zelibng/files/ToolboxStrings.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"

#include <cstdint>
#include <vector>

namespace {

bool Failed(ZEFile& file, int line)
{
    // The reason is the file's last error, so this must run before any other call on that file.
    ZEError(false, __FILE__, line, "Serialize failed reason is %s", file.TranslateLastError().c_str());
    return false;
}

}   // namespace

namespace Toolbox {

bool SerializeString(ZEFile& file, std::string& text)
{
    if (!file.IsReading()) {
        // A text of 65,540 bytes gets the length 4, and just its first 4 bytes follow, so length
        // and content still agree.
        auto length = static_cast<std::uint16_t>(text.size());
        if (file.Serialize(length) != ZEFile::kNoError)
            return Failed(file, __LINE__);
        if (file.Serialize(text.data(), length) != ZEFile::kNoError)
            return Failed(file, __LINE__);
        return true;
    }

    std::uint16_t length = 0;
    if (file.Serialize(length) != ZEFile::kNoError)
        return Failed(file, __LINE__);
    // The length is at most 65,535 bytes, so reading it into a buffer first is safe.
    std::vector<char> bytes(length);
    if (file.Serialize(bytes.data(), length) != ZEFile::kNoError)
        return Failed(file, __LINE__);
    const std::string read(bytes.begin(), bytes.end());
    // Without a zero, find gives npos and the whole text is kept. The file has moved past all the
    // stored bytes either way.
    text = read.substr(0, read.find('\0'));
    return true;
}

bool SerializeWideString(ZEFile& file, std::wstring& text)
{
    if (!file.IsReading()) {
        auto count = static_cast<std::uint16_t>(text.size());
        if (file.Serialize(count) != ZEFile::kNoError)
            return Failed(file, __LINE__);
        for (std::uint16_t i = 0; i < count; ++i) {
            // The low 16 bits of the character, whatever the sign of wchar_t.
            auto unit = static_cast<std::uint16_t>(static_cast<std::uint32_t>(text[i]));
            if (file.Serialize(unit) != ZEFile::kNoError)
                return Failed(file, __LINE__);
        }
        return true;
    }

    std::uint16_t count = 0;
    if (file.Serialize(count) != ZEFile::kNoError)
        return Failed(file, __LINE__);
    std::wstring read;
    // At most 65,535 characters, so a damaged count cannot ask for a huge buffer.
    read.reserve(count);
    for (std::uint16_t i = 0; i < count; ++i) {
        std::uint16_t unit = 0;
        if (file.Serialize(unit) != ZEFile::kNoError)
            return Failed(file, __LINE__);
        read.push_back(static_cast<wchar_t>(unit));
    }
    text = read.substr(0, read.find(L'\0'));
    return true;
}

}   // namespace Toolbox

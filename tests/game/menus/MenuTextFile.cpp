/*
 * Builds the whole resource file in a string, low byte first whatever the machine's byte order,
 * and writes it out in one go.
 */
#include "MenuTextFile.h"

#include "game/core/Toolbox.h"

#include <cstdint>
#include <fstream>

namespace {

constexpr std::uint32_t kResourceFileVersion = 256;

void Put16(std::string& bytes, std::uint32_t value)
{
    bytes.push_back(static_cast<char>(value & 0xFF));
    bytes.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void Put32(std::string& bytes, std::uint32_t value)
{
    Put16(bytes, value & 0xFFFF);
    Put16(bytes, value >> 16);
}

}   // namespace

void WriteMenuTextFile(const std::string& path, const std::map<unsigned, std::wstring>& texts)
{
    // Texts are found by position, so the table runs from 0 to the highest key: keys 62 and 63
    // give 64 entries. An empty map has no last key and gives 0.
    const unsigned count = texts.empty() ? 0 : texts.rbegin()->first + 1;
    std::string bytes = "SRES";
    Put32(bytes, kResourceFileVersion);
    Put32(bytes, 1);
    bytes += "TEXT";
    Put32(bytes, static_cast<std::uint32_t>(Toolbox::kMenuTextTable));
    Put32(bytes, 0);
    Put16(bytes, count);
    for (unsigned id = 0; id < count; ++id) {
        const auto found = texts.find(id);
        const std::wstring text = found != texts.end() ? found->second : L"#" + std::to_wstring(id);
        // The length goes in front of the characters; no terminator follows them.
        Put16(bytes, static_cast<std::uint32_t>(text.size()));
        for (wchar_t c : text)
            Put16(bytes, static_cast<std::uint32_t>(c));
    }
    std::ofstream(path, std::ios::binary) << bytes;
}

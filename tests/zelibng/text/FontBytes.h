// Hand-made font files and a screen for the font tests.

#pragma once

#include "support/TestScreen.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// Builds font files field by field so that tests can make whole, cut and malformed ones. The
// append methods return the object, so calls chain in file order, and Write puts all the bytes or
// just the first `length` of them on disk. NativeFontFile uses the chain to lay out a complete
// bitmap font.
class FontBytes
{
public:
    FontBytes& U8(uint8_t value)
    {
        mData.push_back(value);
        return *this;
    }
    // Low byte first: 512 is stored as 00 02, and U32 stores its low half first in the same way.
    FontBytes& U16(uint16_t value) { return U8(uint8_t(value)).U8(uint8_t(value >> 8)); }
    FontBytes& U32(uint32_t value) { return U16(uint16_t(value)).U16(uint16_t(value >> 16)); }
    // Fills exactly `field` bytes: shorter text is padded with zeros, longer text is cut and gets
    // no terminator.
    FontBytes& Text(const std::string& text, size_t field)
    {
        for (size_t i = 0; i < field; ++i)
            U8(i < text.size() ? uint8_t(text[i]) : 0);
        return *this;
    }
    // A raw sixteen picture whose columns take their pixels from `columns`, repeated.
    FontBytes& Sheet(uint16_t width, uint16_t height, const std::vector<uint16_t>& columns)
    {
        // `columns` must not be empty, since its size is the divisor below. Two entries alternate
        // between even and odd x.
        U16(width).U16(height).U32(0).U32(uint32_t(width) * height * 2);
        for (uint16_t y = 0; y < height; ++y)
            for (uint16_t x = 0; x < width; ++x)
                U16(columns[x % columns.size()]);
        return *this;
    }

    void Write(const std::string& path, size_t length = SIZE_MAX) const
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(mData.data()),
                   std::streamsize(std::min(length, mData.size())));
    }
    size_t Size() const { return mData.size(); }

private:
    std::vector<uint8_t> mData;
};

struct Glyph
{
    uint16_t code;
    uint32_t x;
    uint32_t width;
    int32_t leading;
    int32_t trailing;
};

// A bitmap font file: the given glyphs over sheets of `sheetWidth` by `height` pixels.
inline FontBytes NativeFontFile(const std::vector<Glyph>& glyphs, uint32_t height, int32_t spacing,
                                uint16_t sheetWidth, const std::vector<uint16_t>& colour,
                                const std::vector<uint16_t>& alpha, uint32_t version = 512)
{
    FontBytes bytes;
    // The fields before the count take 6 + 4 + 36 + 4 * 4 = 62 bytes. The base line is written as
    // height - 1, so a height of 8 gives 7.
    bytes.Text("ZEFONT", 6).U32(version).Text("Test font", 36).U32(0).U32(height).U32(77).U32(height - 1);
    bytes.U32(uint32_t(glyphs.size()));
    if (version == 512)
        bytes.U32(uint32_t(spacing));
    for (const Glyph& glyph : glyphs)
        bytes.U16(glyph.code)
            .U32(glyph.x)
            .U32(glyph.width)
            .U32(uint32_t(glyph.leading))
            .U32(uint32_t(glyph.trailing));
    bytes.Sheet(sheetWidth, uint16_t(height), colour).Sheet(sheetWidth, uint16_t(height), alpha);
    return bytes;
}

inline ZEDrawManager& Screen()
{
    return TestScreen();
}

inline std::string TestPath(const std::string& name)
{
    // The process id keeps test programs that run at the same time from writing to each other's
    // files.
    return (std::filesystem::temp_directory_path() / ("font-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

// Hand-made resource files for the tests: bytes written field by field, little-endian, as the game's
// files are, so that the reader is tested against the format rather than against its own writer.

#pragma once

#include "support/TestScreen.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class Bytes
{
public:
    Bytes& U8(uint8_t value)
    {
        mData.push_back(value);
        return *this;
    }
    Bytes& U16(uint16_t value) { return U8(uint8_t(value)).U8(uint8_t(value >> 8)); }
    Bytes& U32(uint32_t value) { return U16(uint16_t(value)).U16(uint16_t(value >> 16)); }
    Bytes& Tag(const char* tag)
    {
        for (int i = 0; i < 4; ++i)
            U8(uint8_t(tag[i]));
        return *this;
    }
    Bytes& Append(const Bytes& other)
    {
        mData.insert(mData.end(), other.mData.begin(), other.mData.end());
        return *this;
    }
    // A raw sixteen picture stream whose pixels all hold `pixel`.
    Bytes& Picture(uint16_t width, uint16_t height, uint16_t pixel = 0x1234)
    {
        U16(width).U16(height).U32(0).U32(uint32_t(width) * height * 2);
        for (uint32_t i = 0; i < uint32_t(width) * height; ++i)
            U16(pixel);
        return *this;
    }
    // A picture stream that is all there but does not decode.
    Bytes& BrokenPicture(uint16_t width, uint16_t height)
    {
        U16(width).U16(height).U32(1).U32(6);
        for (int i = 0; i < 6; ++i)
            U8(0xEE);
        return *this;
    }

    // The file header and record count.
    static Bytes File(uint32_t records, const char* magic = "SRES", uint32_t version = 256)
    {
        Bytes bytes;
        bytes.Tag(magic).U32(version).U32(records);
        return bytes;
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

inline ZEDrawManager& Screen()
{
    return TestScreen();
}

// The id that the next surface will get; every surface the code under test makes takes the next one.
inline uint32_t NextSurface()
{
    const uint32_t probe = Screen().CreateSurface(1, 1, 0, false);
    Screen().DeleteSurface(probe);
    return probe + 1;
}

inline std::string TestPath(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / ("res-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

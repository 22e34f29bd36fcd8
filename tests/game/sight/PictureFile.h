// Writes a 16-bit 5-6-5 picture as a PNG file beside the test program, in the build folder, so that a
// painted view field can be looked at.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Unpacks the pixels row by row into 24-bit colour, compresses them with zlib and wraps the result
// in PNG chunks, building the whole file in memory before one write. The pixels must hold at least
// width * height values, rows following each other without padding. The folder comes from
// /proc/self/exe, which ties this to Linux, and a picture of the same name is overwritten.
inline void WritePicture(const std::string& name, const std::vector<uint16_t>& pixels, uint32_t width,
                         uint32_t height)
{
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
    const auto big = [](std::vector<uint8_t>& out, uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(static_cast<uint8_t>(v >> shift));
    };
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(height) * (width * 3 + 1));
    for (uint32_t y = 0; y < height; ++y) {
        // Each PNG row begins with its filter type; 0 means the bytes follow unfiltered.
        raw.push_back(0);
        for (uint32_t x = 0; x < width; ++x) {
            const uint16_t p = pixels[static_cast<size_t>(y) * width + x];
            // The low bits stay zero, so full red, 31, becomes 248 rather than 255.
            raw.push_back(static_cast<uint8_t>(((p >> 11) & 31) << 3));
            raw.push_back(static_cast<uint8_t>(((p >> 5) & 63) << 2));
            raw.push_back(static_cast<uint8_t>((p & 31) << 3));
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(packedSize);

    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto chunk = [&](const char* tag, const std::vector<uint8_t>& data) {
        big(file, static_cast<uint32_t>(data.size()));
        std::vector<uint8_t> body(tag, tag + 4);
        body.insert(body.end(), data.begin(), data.end());
        file.insert(file.end(), body.begin(), body.end());
        // The checksum covers the tag and the data but not the length, hence the separate body.
        big(file, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
    };
    std::vector<uint8_t> header;
    big(header, width);
    big(header, height);
    header.insert(header.end(), {8, 2, 0, 0, 0});   // 8 bits, truecolour
    chunk("IHDR", header);
    chunk("IDAT", packed);
    chunk("IEND", {});
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
}

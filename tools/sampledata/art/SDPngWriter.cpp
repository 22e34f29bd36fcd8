/*
 * Turns a canvas into PNG bytes: the signature, the header, one compressed block with all rows and
 * the end marker, in that order. Write gathers the rows, and PutChunk frames each block with its
 * length and checksum. A failure returns false, but a file already begun stays on disk.
 */
#include "sampledata/art/SDPngWriter.h"

#include "zelibng/base/ZENarrow.h"

#include <zlib.h>

#include <array>
#include <fstream>
#include <vector>

namespace {

constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t kBitDepth = 8;
constexpr uint8_t kColourTypeRgb = 2;
constexpr uint8_t kNoFilter = 0;
constexpr int kChannels = 3;

void PutU32(std::vector<uint8_t>& out, uint32_t value)
{
    // PNG numbers are big-endian: 496 comes out as 00 00 01 F0.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(value >> shift));
}

void PutChunk(std::ofstream& file, const char* tag, const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> chunk;
    PutU32(chunk, uint32_t(data.size()));
    chunk.insert(chunk.end(), tag, tag + 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    // The checksum covers the tag and the data but not the length, hence the 4 bytes skipped.
    const uLong crc = crc32(0L, chunk.data() + 4, uInt(chunk.size() - 4));
    PutU32(chunk, uint32_t(crc));
    file.write(reinterpret_cast<const char*>(chunk.data()), std::streamsize(chunk.size()));
}

uint8_t ToByte(float channel)
{
    return ZENarrow<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}   // namespace

bool SDPngWriter::Write(const SDCanvas& canvas, const std::string& path)
{
    std::ofstream file(path, std::ios::binary);
    if (!file)
        return false;
    file.write(reinterpret_cast<const char*>(kSignature.data()), kSignature.size());
    std::vector<uint8_t> header;
    PutU32(header, uint32_t(canvas.GetWidth()));
    PutU32(header, uint32_t(canvas.GetHeight()));
    header.insert(header.end(), {kBitDepth, kColourTypeRgb, 0, 0, 0});
    PutChunk(file, "IHDR", header);

    std::vector<uint8_t> rows;
    rows.reserve(size_t(canvas.GetHeight()) * (size_t(canvas.GetWidth()) * kChannels + 1));
    for (int y = 0; y < canvas.GetHeight(); ++y) {
        // Each row starts with its filter byte, so it takes width * 3 + 1 bytes.
        rows.push_back(kNoFilter);
        for (int x = 0; x < canvas.GetWidth(); ++x) {
            const SDColour& pixel = canvas.At(x, y);
            // The file has no alpha channel, so the colour is multiplied by alpha, as if laid on
            // black.
            rows.insert(rows.end(),
                        {ToByte(pixel.r * pixel.a), ToByte(pixel.g * pixel.a), ToByte(pixel.b * pixel.a)});
        }
    }
    // Goes in as the room available and comes back as the bytes used, to which the buffer is then
    // cut.
    uLongf packedSize = compressBound(uLong(rows.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress(packed.data(), &packedSize, rows.data(), uLong(rows.size())) != Z_OK)
        return false;
    packed.resize(packedSize);
    PutChunk(file, "IDAT", packed);
    PutChunk(file, "IEND", {});
    return bool(file);
}

/*
 * Builds black pictures as a 12-byte little-endian header followed by one compressed stream of
 * zeros. The pixel bytes are fed to zlib or bzip2 piece by piece, so only the packed result grows
 * in memory. The header is written after compression because it ends with the packed length.
 */
#include "FuzzPictures.h"

#include <bzlib.h>
#include <zlib.h>

#include <algorithm>

namespace {

constexpr uint16_t kOversizedWidth = 16384;
constexpr uint16_t kOversizedHeight = 8192;
constexpr int kBzipBlockSize = 9;
// The zeros are handed to the compressor in pieces of this size, never the whole picture at once.
constexpr uint64_t kPiece = uint64_t{1} << 20;

// Lowest byte first: 16384 (0x4000) with a count of 2 appends 0x00, then 0x40.
void Append(FuzzBytes& bytes, uint64_t value, size_t count)
{
    for (size_t byte = 0; byte < count; ++byte)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * byte)));
}

FuzzBytes Deflated(uint64_t size)
{
    const FuzzBytes zeros(kPiece, 0);
    FuzzBytes out(kPiece);
    FuzzBytes packed;
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        // The last piece brings size to 0, which switches the flush to Z_FINISH; 256 MB takes 256
        // pieces, and a size of 0 finishes on the first pass.
        const uint64_t piece = std::min(size, kPiece);
        size -= piece;
        stream.next_in = const_cast<Bytef*>(zeros.data());
        stream.avail_in = static_cast<uInt>(piece);
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            status = deflate(&stream, size == 0 ? Z_FINISH : Z_NO_FLUSH);
            // Only the filled part of out is kept; a completely full buffer means that deflate may
            // hold more, so the inner loop calls it again.
            packed.insert(packed.end(), out.data(), out.data() + (out.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return packed;
}

FuzzBytes Bzipped(uint64_t size)
{
    FuzzBytes zeros(kPiece, 0);
    FuzzBytes out(kPiece);
    FuzzBytes packed;
    bz_stream stream{};
    BZ2_bzCompressInit(&stream, kBzipBlockSize, 0, 0);
    int status = BZ_RUN_OK;
    while (status != BZ_STREAM_END) {
        const uint64_t piece = std::min(size, kPiece);
        size -= piece;
        stream.next_in = reinterpret_cast<char*>(zeros.data());
        stream.avail_in = static_cast<unsigned int>(piece);
        // Unlike deflate's loop, this one goes by the input left and, on the last piece, by the
        // status: BZ_FINISH has to be repeated until BZ_STREAM_END.
        do {
            stream.next_out = reinterpret_cast<char*>(out.data());
            stream.avail_out = static_cast<unsigned int>(out.size());
            status = BZ2_bzCompress(&stream, size == 0 ? BZ_FINISH : BZ_RUN);
            packed.insert(packed.end(), out.data(), out.data() + (out.size() - stream.avail_out));
        } while (stream.avail_in != 0 || (size == 0 && status != BZ_STREAM_END));
    }
    BZ2_bzCompressEnd(&stream);
    return packed;
}

}   // namespace

FuzzBytes MakeFuzzBlackPicture(uint16_t width, uint16_t height, uint32_t compression)
{
    // Widened before multiplying, since 65535 x 65535 would overflow an int.
    const uint64_t size = uint64_t{width} * height * 2;
    const FuzzBytes data = compression == kFuzzZlib ? Deflated(size) : Bzipped(size);
    FuzzBytes picture;
    Append(picture, width, 2);
    Append(picture, height, 2);
    Append(picture, compression, 4);
    Append(picture, data.size(), 4);
    picture.insert(picture.end(), data.begin(), data.end());
    return picture;
}

std::vector<FuzzBytes> MakeFuzzOversizedPictures()
{
    return {MakeFuzzBlackPicture(kOversizedWidth, kOversizedHeight, kFuzzZlib),
            MakeFuzzBlackPicture(kOversizedWidth, kOversizedHeight, kFuzzBzip2)};
}

#include "zelibng/graphics/ZEPictureSixteen.h"

#include "zelibng/files/ZEFile.h"
#include "zelibng/graphics/ZEPictureStream.h"

#include <bzlib.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <vector>

// Pixels are moved as blocks of little-endian words.
static_assert(std::endian::native == std::endian::little);

using namespace ZEPictureStream;

namespace {

constexpr int kBzipBlockSize = 9;
constexpr int kBzipVerbosity = 0;
constexpr int kBzipWorkFactor = 0;
constexpr int kBzipSmallMemory = 0;
// No picture of the game comes near this many pixels (the largest has about three million): a
// header that claims more is damaged, and is refused before anything is decompressed or allocated.
// Believed, a few hundred bytes of compressed zeros would make gigabytes of pixels.
constexpr std::uint64_t kLargestPicturePixels = std::uint64_t{4096} * 4096;
// Deflate makes at most 258 bytes of a code of two bits or more: no stream grows more than this.
constexpr std::uint64_t kDeflateLargestGrowth = 1032;
// The first buffer given to a decompressor; it doubles as the data fills it.
constexpr std::uint64_t kFirstPixelBuffer = std::uint64_t{1} << 16;

// The library's own bound on what bzip2 makes of n bytes: 1% more and 600 bytes.
std::uint64_t BzipBound(std::uint64_t size)
{
    return size + size / 100 + 600;
}

// The pixels of a compressed picture, grown as the decompressor fills them: only data that really
// makes that many bytes gets a buffer of the size the header claims. A header is not to be trusted
// with the allocation: a few damaged bytes would otherwise claim gigabytes.
class PixelBuffer
{
public:
    // One byte more than the picture has, so that data making too many pixels is seen.
    explicit PixelBuffer(std::uint64_t expected) : mulLimit(expected + 1) {}

    // Room behind what has been made; false when the picture is overfull or memory runs out.
    bool MakeRoom()
    {
        if (mulMade < mulCapacity)
            return true;
        if (mulCapacity == mulLimit)
            return false;
        const std::uint64_t capacity = std::min(mulLimit, std::max(kFirstPixelBuffer, mulCapacity * 2));
        std::unique_ptr<std::uint8_t[]> bigger(new (std::nothrow) std::uint8_t[capacity]);
        if (!bigger)
            return false;
        if (mulMade != 0)
            std::memcpy(bigger.get(), mpBytes.get(), mulMade);
        mpBytes = std::move(bigger);
        mulCapacity = capacity;
        return true;
    }
    std::uint8_t* Room() const { return mpBytes.get() + mulMade; }
    unsigned int RoomSize() const
    {
        return static_cast<unsigned int>(
            std::min<std::uint64_t>(mulCapacity - mulMade, std::numeric_limits<unsigned int>::max()));
    }
    void Made(std::uint64_t count) { mulMade += count; }
    std::uint64_t GetMade() const { return mulMade; }
    std::unique_ptr<std::uint8_t[]> Take() { return std::move(mpBytes); }

private:
    std::unique_ptr<std::uint8_t[]> mpBytes;
    std::uint64_t mulCapacity = 0;
    std::uint64_t mulMade = 0;
    std::uint64_t mulLimit;
};

// True when the data is one whole zlib stream.
bool Inflate(std::vector<std::uint8_t>& data, PixelBuffer& pixels)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    stream.next_in = data.data();
    stream.avail_in = static_cast<uInt>(data.size());
    int status = Z_OK;
    while (status == Z_OK && pixels.MakeRoom()) {
        const uInt room = pixels.RoomSize();
        stream.next_out = pixels.Room();
        stream.avail_out = room;
        status = inflate(&stream, Z_NO_FLUSH);
        pixels.Made(room - stream.avail_out);
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END;
}

// True when the data is one whole bzip2 stream.
bool Bunzip(std::vector<std::uint8_t>& data, PixelBuffer& pixels)
{
    bz_stream stream{};
    if (BZ2_bzDecompressInit(&stream, kBzipVerbosity, kBzipSmallMemory) != BZ_OK)
        return false;
    stream.next_in = reinterpret_cast<char*>(data.data());
    stream.avail_in = static_cast<unsigned int>(data.size());
    int status = BZ_OK;
    while (status == BZ_OK && pixels.MakeRoom()) {
        const unsigned int room = pixels.RoomSize();
        stream.next_out = reinterpret_cast<char*>(pixels.Room());
        stream.avail_out = room;
        status = BZ2_bzDecompress(&stream);
        pixels.Made(room - stream.avail_out);
        // The decompressor asks for more input rather than failing on a stream cut short.
        if (status == BZ_OK && stream.avail_in == 0 && stream.avail_out == room)
            break;
    }
    BZ2_bzDecompressEnd(&stream);
    return status == BZ_STREAM_END;
}

// Whether the data could make the picture's bytes at all, before anything is allocated for them.
bool CanHold(const ZEPictureSixteenHeader& header, std::uint64_t expected)
{
    switch (header.mCompression) {
    case ZEPictureCompression::Raw: return header.mulDataSize == expected;
    case ZEPictureCompression::Zlib: return expected <= header.mulDataSize * kDeflateLargestGrowth;
    case ZEPictureCompression::Bzip2: return header.mulDataSize != 0;
    }
    return false;
}

}   // namespace

ZEPictureSixteen::ZEPictureSixteen(const std::string& name)
{
    LoadFromFile(name);
}

ZEPictureSixteen::ZEPictureSixteen(ZEFile& file)
{
    LoadFromStream(file);
}

int ZEPictureSixteen::SerializeHeader(ZEFile& file, ZEPictureSixteenHeader& header)
{
    int result = file.Serialize(header.muwWidth);
    if (result == ZEFile::kNoError)
        result = file.Serialize(header.muwHeight);
    if (result == ZEFile::kNoError)
        result = file.Serialize(header.mCompression);
    if (result == ZEFile::kNoError)
        result = file.Serialize(header.mulDataSize);
    return result;
}

ZEPictureInfo ZEPictureSixteen::GetInfoFromFile(const std::string& name)
{
    mInfo = ZEPictureInfo{};
    ZEFile file;
    ZEPictureSixteenHeader header;
    if (file.Open(name, ZEfileMode::Read) == ZEFile::kNoError &&
        SerializeHeader(file, header) == ZEFile::kNoError) {
        mInfo.muwWidth = header.muwWidth;
        mInfo.muwHeight = header.muwHeight;
        mInfo.muwBitsPerPixel = 16;
        mInfo.mulByteSize = static_cast<std::uint32_t>(header.muwWidth) * header.muwHeight * 2;
    }
    return mInfo;
}

bool ZEPictureSixteen::LoadFromFile(const std::string& name)
{
    return ZEPictureStream::WithFile(name, ZEfileMode::Read,
                                     [this](ZEFile& file) { return LoadFromStream(file); });
}

bool ZEPictureSixteen::LoadFromStream(ZEFile& file)
{
    Erase();
    ZEPictureSixteenHeader header;
    if (SerializeHeader(file, header) != ZEFile::kNoError)
        return false;
    muwWidth = header.muwWidth;
    muwHeight = header.muwHeight;
    mFormat = ZEPicturePixel::RGB16;
    mulPitch = static_cast<std::uint32_t>(muwWidth) * 2;

    // Short or damaged data is refused, not kept as far as it went: the pixels it did not make would be
    // whatever memory the buffer held before, a raw stream longer than its pixels would run past the
    // buffer, and a header claiming more than its data can make would have the claimed size allocated
    // for nothing. The data is bounded by the bytes left before anything is allocated for it.
    const std::uint64_t expected = static_cast<std::uint64_t>(muwWidth) * muwHeight * 2;
    if (header.mulDataSize > static_cast<std::uint64_t>(BytesLeft(file)))
        return false;
    const bool known = header.mCompression == ZEPictureCompression::Raw ||
                       header.mCompression == ZEPictureCompression::Zlib ||
                       header.mCompression == ZEPictureCompression::Bzip2;
    // Data that cannot make this picture is read past, so that a record behind it can be found.
    if (!known || std::uint64_t{muwWidth} * muwHeight > kLargestPicturePixels || !CanHold(header, expected)) {
        SkipBytes(file, header.mulDataSize);
        return false;
    }

    if (header.mCompression == ZEPictureCompression::Raw) {
        std::unique_ptr<std::uint8_t[]> pixels(new (std::nothrow) std::uint8_t[expected == 0 ? 1 : expected]);
        if (!pixels) {
            SkipBytes(file, header.mulDataSize);
            return false;
        }
        if (!SerializeBlock(file, pixels.get(), expected))
            return false;
        Adopt(std::move(pixels), static_cast<std::uint32_t>(expected));
        return true;
    }
    std::vector<std::uint8_t> data;
    if (!SerializeBlock(file, (data.resize(header.mulDataSize), data.data()), header.mulDataSize))
        return false;
    PixelBuffer pixels(expected);
    const bool whole =
        header.mCompression == ZEPictureCompression::Zlib ? Inflate(data, pixels) : Bunzip(data, pixels);
    if (!whole || pixels.GetMade() != expected)
        return false;
    Adopt(pixels.Take(), static_cast<std::uint32_t>(expected));
    return true;
}

bool ZEPictureSixteen::SaveToFile(const std::string& name)
{
    return ZEPictureStream::WithFile(name, ZEfileMode::Write,
                                     [this](ZEFile& file) { return SaveToStream(file); });
}

bool ZEPictureSixteen::SaveToStream(ZEFile& file)
{
    if (mFormat != ZEPicturePixel::RGB16 &&
        !SetPixelFormat(ZEPicturePixel::RGB16, ZEPictureConversionHint::Default))
        return false;
    // A picture without the pixels its size promises would be read past its buffer. This, a compressor
    // that fails and every failed write answer false: a thumbnail or a record told as written when it
    // is not would be lost without a word.
    const std::uint64_t size = static_cast<std::uint64_t>(muwWidth) * muwHeight * 2;
    if (size > mulByteSize || mulPitch != static_cast<std::uint32_t>(muwWidth) * 2)
        return false;
    ZEPictureSixteenHeader header{muwWidth, muwHeight, mCompression, 0};
    std::vector<std::uint8_t> packed;
    switch (mCompression) {
    case ZEPictureCompression::Raw: header.mulDataSize = static_cast<std::uint32_t>(size); break;
    case ZEPictureCompression::Zlib: {
        uLongf length = compressBound(static_cast<uLong>(size));
        packed.resize(length);
        if (compress(packed.data(), &length, mpPixels.get(), static_cast<uLong>(size)) != Z_OK)
            return false;
        header.mulDataSize = static_cast<std::uint32_t>(length);
        break;
    }
    case ZEPictureCompression::Bzip2: {
        auto length = static_cast<unsigned int>(BzipBound(size));
        packed.resize(length);
        if (BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(packed.data()), &length,
                                     reinterpret_cast<char*>(mpPixels.get()), static_cast<unsigned int>(size),
                                     kBzipBlockSize, kBzipVerbosity, kBzipWorkFactor) != BZ_OK)
            return false;
        header.mulDataSize = length;
        break;
    }
    default: return false;
    }
    if (SerializeHeader(file, header) != ZEFile::kNoError)
        return false;
    std::uint8_t* data = mCompression == ZEPictureCompression::Raw ? mpPixels.get() : packed.data();
    return SerializeBlock(file, data, header.mulDataSize);
}

#include "zelibng/graphics/ZEPictureSixteen.h"

#include "zelibng/files/ZEFile.h"
#include "zelibng/graphics/ZEPictureStream.h"

#include <bzlib.h>
#include <zlib.h>

#include <bit>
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
constexpr std::uint64_t kLargestPicture = 0xFFFFFFFF;

// The library's own bound on what bzip2 makes of n bytes: 1% more and 600 bytes.
std::uint64_t BzipBound(std::uint64_t size)
{
    return size + size / 100 + 600;
}

bool Decompress(ZEPictureCompression compression, std::vector<std::uint8_t>& data, std::uint8_t* pixels,
                std::uint64_t expected)
{
    if (compression == ZEPictureCompression::Zlib) {
        uLongf length = static_cast<uLongf>(expected);
        return uncompress(pixels, &length, data.data(), static_cast<uLong>(data.size())) == Z_OK &&
               length == expected;
    }
    unsigned int length = static_cast<unsigned int>(expected);
    return BZ2_bzBuffToBuffDecompress(
               reinterpret_cast<char*>(pixels), &length, reinterpret_cast<char*>(data.data()),
               static_cast<unsigned int>(data.size()), kBzipSmallMemory, kBzipVerbosity) == BZ_OK &&
           length == expected;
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

    // The data is bounded by the bytes left before anything is allocated for it.
    const std::uint64_t expected = static_cast<std::uint64_t>(muwWidth) * muwHeight * 2;
    if (header.mulDataSize > static_cast<std::uint64_t>(BytesLeft(file)))
        return false;
    const bool known = header.mCompression == ZEPictureCompression::Raw ||
                       header.mCompression == ZEPictureCompression::Zlib ||
                       header.mCompression == ZEPictureCompression::Bzip2;
    // Data that cannot make this picture is read past, so that a record behind it can be found.
    if (!known || expected > kLargestPicture ||
        (header.mCompression == ZEPictureCompression::Raw && header.mulDataSize != expected)) {
        SkipBytes(file, header.mulDataSize);
        return false;
    }

    std::unique_ptr<std::uint8_t[]> pixels(new (std::nothrow) std::uint8_t[expected == 0 ? 1 : expected]);
    if (!pixels) {
        SkipBytes(file, header.mulDataSize);
        return false;
    }
    if (header.mCompression == ZEPictureCompression::Raw) {
        if (!SerializeBlock(file, pixels.get(), expected))
            return false;
    } else {
        std::vector<std::uint8_t> data;
        if (!SerializeBlock(file, (data.resize(header.mulDataSize), data.data()), header.mulDataSize))
            return false;
        if (!Decompress(header.mCompression, data, pixels.get(), expected))
            return false;
    }
    Adopt(std::move(pixels), static_cast<std::uint32_t>(expected));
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

#include "zelibng/graphics/ZEPictureTarga.h"

#include "zelibng/files/ZEFile.h"
#include "zelibng/graphics/ZEPictureStream.h"

#include <bit>
#include <cstring>
#include <new>
#include <vector>

static_assert(std::endian::native == std::endian::little);

using namespace ZEPictureStream;

namespace {

constexpr std::uint8_t kTrueColour = 2;
constexpr std::uint8_t kBottomLeftOneAttributeBit = 1;
// The attribute bit is the top bit of a little-endian 16-bit pixel, so of its second byte.
constexpr std::uint8_t kOpaqueHighByte = 0x80;
constexpr std::uint8_t kDepth8 = 8, kDepth16 = 16, kDepth24 = 24, kDepth32 = 32;

}   // namespace

ZEPictureTarga::ZEPictureTarga(const std::string& name)
{
    LoadFromFile(name);
}

ZEPictureTarga::ZEPictureTarga(ZEFile& file)
{
    LoadFromStream(file);
}

int ZEPictureTarga::SerializeHeader(ZEFile& file, ZEPictureTGAHeader& header)
{
    int result = ZEFile::kNoError;
    const auto field = [&](auto& value) {
        if (result == ZEFile::kNoError)
            result = file.Serialize(value);
    };
    field(header.mubIdLength);
    field(header.mubColourMapType);
    field(header.mubImageType);
    field(header.muwColourMapFirst);
    field(header.muwColourMapLength);
    field(header.mubColourMapEntrySize);
    field(header.muwOriginX);
    field(header.muwOriginY);
    field(header.muwWidth);
    field(header.muwHeight);
    field(header.mubPixelDepth);
    field(header.mubDescriptor);
    return result;
}

ZEPictureInfo ZEPictureTarga::GetInfoFromFile(const std::string& name)
{
    mInfo = ZEPictureInfo{};
    ZEFile file;
    ZEPictureTGAHeader header;
    if (file.Open(name, ZEfileMode::Read) == ZEFile::kNoError &&
        SerializeHeader(file, header) == ZEFile::kNoError) {
        mInfo.muwWidth = header.muwWidth;
        mInfo.muwHeight = header.muwHeight;
        mInfo.muwBitsPerPixel = header.mubPixelDepth;
        mInfo.mulByteSize = static_cast<std::uint32_t>(static_cast<std::uint64_t>(header.muwWidth) *
                                                       header.muwHeight * header.mubPixelDepth / 8);
    }
    return mInfo;
}

bool ZEPictureTarga::LoadFromFile(const std::string& name)
{
    return ZEPictureStream::WithFile(name, ZEfileMode::Read,
                                     [this](ZEFile& file) { return LoadFromStream(file); });
}

bool ZEPictureTarga::LoadFromStream(ZEFile& file)
{
    Erase();
    ZEPictureTGAHeader header;
    if (SerializeHeader(file, header) != ZEFile::kNoError)
        return false;
    muwWidth = header.muwWidth;
    muwHeight = header.muwHeight;
    std::uint32_t bytesPerPixel = 0;
    switch (header.mubPixelDepth) {
    case kDepth16: mFormat = ZEPicturePixel::RGB15, bytesPerPixel = 2; break;
    case kDepth24: mFormat = ZEPicturePixel::RGB24, bytesPerPixel = 3; break;
    case kDepth8: mFormat = ZEPicturePixel::EightBits, bytesPerPixel = 1; break;
    case kDepth32: mFormat = ZEPicturePixel::ThirtyTwoBits, bytesPerPixel = 4; break;
    default: return false;
    }
    mulPitch = static_cast<std::uint32_t>(muwWidth) * bytesPerPixel;
    const std::uint64_t size = static_cast<std::uint64_t>(mulPitch) * muwHeight;
    // A file too short for its pixels is refused before anything is allocated: its header alone could
    // claim gigabytes, and the pixels it does not hold would be whatever the buffer held before, which
    // an import would then write into a resource file.
    if (size > static_cast<std::uint64_t>(BytesLeft(file)))
        return false;
    std::unique_ptr<std::uint8_t[]> pixels(new (std::nothrow) std::uint8_t[size == 0 ? 1 : size]);
    if (!pixels)
        return false;
    if (header.mubPixelDepth == kDepth16) {
        // Stored bottom row first; kept top row first.
        for (std::uint32_t row = muwHeight; row-- > 0;)
            if (!SerializeBlock(file, pixels.get() + static_cast<std::size_t>(row) * mulPitch, mulPitch))
                return false;
    } else if (!SerializeBlock(file, pixels.get(), size)) {
        return false;
    }
    Adopt(std::move(pixels), static_cast<std::uint32_t>(size));
    return true;
}

bool ZEPictureTarga::SaveToFile(const std::string& name)
{
    return ZEPictureStream::WithFile(name, ZEfileMode::Write,
                                     [this](ZEFile& file) { return SaveToStream(file); });
}

bool ZEPictureTarga::SaveToStream(ZEFile& file)
{
    std::uint8_t depth = 0;
    std::uint32_t bytesPerPixel = 0;
    switch (mFormat) {
    case ZEPicturePixel::RGB16:
        if (!ConvertRGB16ToRGB15())
            return false;
        depth = kDepth16, bytesPerPixel = 2;
        break;
    case ZEPicturePixel::RGB15: depth = kDepth16, bytesPerPixel = 2; break;
    case ZEPicturePixel::RGB24: depth = kDepth24, bytesPerPixel = 3; break;
    default: return false;
    }
    // A picture without the pixels its size promises would be read past its buffer. It, and a write
    // that fails, answer false rather than tell a file as written that is not.
    const std::uint32_t rowBytes = static_cast<std::uint32_t>(muwWidth) * bytesPerPixel;
    if (static_cast<std::uint64_t>(rowBytes) * muwHeight > mulByteSize)
        return false;
    ZEPictureTGAHeader header;
    header.mubImageType = kTrueColour;
    header.muwWidth = muwWidth;
    header.muwHeight = muwHeight;
    header.mubPixelDepth = depth;
    header.mubDescriptor = kBottomLeftOneAttributeBit;
    if (SerializeHeader(file, header) != ZEFile::kNoError)
        return false;
    // The header announces one attribute bit, which viewers take as alpha: every 16-bit pixel goes out
    // with it set (opaque), or the picture shows as wholly transparent. The picture keeps its pixels.
    std::vector<std::uint8_t> opaqueRow(depth == kDepth16 ? rowBytes : 0);
    for (std::uint32_t row = muwHeight; row-- > 0;) {
        std::uint8_t* source = mpPixels.get() + static_cast<std::size_t>(row) * rowBytes;
        if (depth == kDepth16) {
            std::memcpy(opaqueRow.data(), source, rowBytes);
            for (std::uint32_t i = 1; i < rowBytes; i += 2)
                opaqueRow[i] |= kOpaqueHighByte;
            source = opaqueRow.data();
        }
        if (!SerializeBlock(file, source, rowBytes))
            return false;
    }
    return true;
}

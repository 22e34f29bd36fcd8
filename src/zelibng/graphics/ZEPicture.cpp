/*
 * Keeps one picture as an owned block of tightly packed rows, copies it to and from draw-manager
 * surfaces, and converts it between 15, 16 and 24 bits per pixel. Blocks enter through Allocate
 * and Adopt, or are swapped inside ConvertInto when the bytes per pixel change. Size, pitch and
 * format are separate fields, so code that replaces the block must bring them into step with it.
 * HasPixels16 tests that agreement, and should hold before GetPixel16 or SetPixel16 is used, as
 * neither checks anything.
 */
#include "zelibng/graphics/ZEPicture.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEPictureAccess.h"

#include <algorithm>
#include <cstring>
#include <new>

using namespace ZEPictureAccess;

ZEPicture::ZEPicture(std::uint16_t width, std::uint16_t height, ZEPicturePixel format) : mFormat(format)
{
    // Any other format is only recorded in mFormat; no block is allocated and the size fields keep
    // their initial values.
    if (format != ZEPicturePixel::RGB16)
        return;
    // The size fields are filled in only once the block exists, so a failed allocation does not
    // leave a picture claiming pixels it lacks.
    if (Allocate(static_cast<std::uint32_t>(width) * height * 2)) {
        muwWidth = width;
        muwHeight = height;
        mulPitch = static_cast<std::uint32_t>(width) * 2;
    }
}

ZEPicture::ZEPicture(ZEDrawManager& drawManager, std::uint32_t surface)
{
    // The result is dropped here, so a caller learns of a failed load only from the picture
    // itself, for instance through HasPixels16.
    LoadFromSurface(drawManager, surface);
}

ZEPicture::ZEPicture(const ZEPicture& other)
{
    Clone(other);
}

ZEPicture& ZEPicture::operator=(const ZEPicture& other)
{
    // Clone starts by erasing its target, so assigning a picture to itself without this test would
    // destroy the pixels about to be copied.
    if (this != &other)
        Clone(other);
    return *this;
}

ZEPicture::~ZEPicture() = default;

// Frees the pixels but leaves format, width, height and pitch as they were; HasPixels16 is false
// afterwards because the pointer is null.
void ZEPicture::Erase()
{
    mpPixels.reset();
    mulByteSize = 0;
}

bool ZEPicture::Allocate(std::uint32_t byteSize)
{
    // The trailing parentheses zero the block, so a new picture starts with all-zero pixels.
    // Failure gives null instead of an exception, and the old block is still in place then.
    std::unique_ptr<std::uint8_t[]> pixels(new (std::nothrow) std::uint8_t[byteSize == 0 ? 1 : byteSize]());
    if (!pixels)
        return false;
    Adopt(std::move(pixels), byteSize);
    return true;
}

// Takes ownership of the block and frees the previous one. With a byteSize of 0 the one-byte
// placeholder from Allocate is dropped too, leaving a null pointer.
void ZEPicture::Adopt(std::unique_ptr<std::uint8_t[]> pixels, std::uint32_t byteSize)
{
    mpPixels = std::move(pixels);
    mulByteSize = byteSize;
    if (mulByteSize == 0)
        mpPixels.reset();
}

bool ZEPicture::Clone(const ZEPicture& other)
{
    Erase();
    mFormat = other.mFormat;
    mInfo = other.mInfo;
    muwWidth = other.muwWidth;
    muwHeight = other.muwHeight;
    mulPitch = other.mulPitch;
    if (other.mulByteSize != 0 && Allocate(other.mulByteSize))
        std::memcpy(mpPixels.get(), other.mpPixels.get(), other.mulByteSize);
    return true;
}

ZEPictureInfo ZEPicture::GetInfoFromFile(const std::string&)
{
    return mInfo;
}

// Ignores its argument and leaves the picture untouched, as do the stream, save and expand
// operations below.
bool ZEPicture::LoadFromFile(const std::string&)
{
    return false;
}

bool ZEPicture::LoadFromStream(ZEFile&)
{
    return false;
}

bool ZEPicture::SaveToFile(const std::string&)
{
    return false;
}

bool ZEPicture::SaveToStream(ZEFile&)
{
    return false;
}

bool ZEPicture::OperatorExpand(const ZEGeoVector2D&, ZEPictureExpandHint)
{
    return false;
}

bool ZEPicture::HasPixels16() const
{
    // The product is taken in 64 bits because 65535 x 65535 x 2 does not fit in 32. The pitch must
    // be exactly two bytes per pixel, so rows with padding are refused.
    return (mFormat == ZEPicturePixel::RGB15 || mFormat == ZEPicturePixel::RGB16) && mpPixels &&
           static_cast<std::uint64_t>(muwWidth) * muwHeight * 2 <= mulByteSize &&
           mulPitch == static_cast<std::uint32_t>(muwWidth) * 2;
}

std::uint16_t ZEPicture::GetPixel16(std::uint16_t x, std::uint16_t y) const
{
    // With a width of 10 the pitch is 20, so pixel (3, 2) starts at byte 2 x 20 + 3 x 2 = 46.
    return Read16(mpPixels.get(), static_cast<std::size_t>(y) * mulPitch + static_cast<std::size_t>(x) * 2);
}

void ZEPicture::SetPixel16(std::uint16_t x, std::uint16_t y, std::uint16_t value)
{
    Write16(mpPixels.get(), static_cast<std::size_t>(y) * mulPitch + static_cast<std::size_t>(x) * 2, value);
}

bool ZEPicture::LoadFromSurface(ZEDrawManager& drawManager, std::uint32_t surface)
{
    ZEDrawViewport view;
    // Once this succeeds, each way out has to release the viewport, including the failed
    // allocation below.
    if (!drawManager.GetSurfaceViewport(surface, view, 0))
        return false;
    const std::uint32_t rowBytes = static_cast<std::uint32_t>(view.muwWidth) * 2;
    if (!Allocate(rowBytes * view.muwHeight)) {
        drawManager.ReleaseSurfaceViewport(view);
        return false;
    }
    mFormat = drawManager.GetBitDepth() == 16 ? ZEPicturePixel::RGB16 : ZEPicturePixel::RGB15;
    muwWidth = view.muwWidth;
    muwHeight = view.muwHeight;
    mulPitch = rowBytes;
    const auto* rows = reinterpret_cast<const std::uint8_t*>(view.mpPixels);
    // Rows are copied one by one because the surface's pitch may exceed rowBytes; the picture's
    // own rows stay packed.
    for (std::uint32_t y = 0; y < muwHeight; ++y)
        std::memcpy(mpPixels.get() + static_cast<std::size_t>(y) * rowBytes,
                    rows + static_cast<std::size_t>(y) * view.mulPitch, rowBytes);
    drawManager.ReleaseSurfaceViewport(view);
    return true;
}

bool ZEPicture::SaveToSurface(ZEDrawManager& drawManager, std::uint32_t surface)
{
    if (drawManager.GetWidth(surface) != muwWidth || drawManager.GetHeight(surface) != muwHeight)
        return false;
    // A picture whose load failed keeps its header's size but has no pixels to give: copying its rows
    // would read past its buffer.
    if (!mpPixels || static_cast<std::uint64_t>(muwWidth) * muwHeight * 2 > mulByteSize)
        return false;
    const bool depth16 = drawManager.GetBitDepth() == 16;
    // The conversion changes this picture itself, not a temporary copy, so a 24-bit picture stays
    // at the surface's depth after saving and loses its low colour bits.
    if (depth16 && mFormat != ZEPicturePixel::RGB16)
        SetPixelFormat(ZEPicturePixel::RGB16, ZEPictureConversionHint::Default);
    else if (!depth16 && mFormat != ZEPicturePixel::RGB15)
        SetPixelFormat(ZEPicturePixel::RGB15, ZEPictureConversionHint::Default);
    // Catches a conversion that failed or does not exist, since the results above are not looked
    // at. It comes before the viewport is taken, so nothing needs releasing.
    if (!HasPixels16())
        return false;
    ZEDrawViewport view;
    if (!drawManager.GetSurfaceViewport(surface, view, 0))
        return false;
    auto* rows = reinterpret_cast<std::uint8_t*>(view.mpPixels);
    for (std::uint32_t y = 0; y < muwHeight; ++y)
        std::memcpy(rows + static_cast<std::size_t>(y) * view.mulPitch,
                    mpPixels.get() + static_cast<std::size_t>(y) * mulPitch,
                    static_cast<std::size_t>(muwWidth) * 2);
    drawManager.ReleaseSurfaceViewport(view);
    return true;
}

// Dispatches on the current format; the hint is ignored. Asking for the format the picture already
// has returns false, so callers compare first, as SaveToSurface does.
bool ZEPicture::SetPixelFormat(ZEPicturePixel target, ZEPictureConversionHint)
{
    using P = ZEPicturePixel;
    switch (mFormat) {
    case P::RGB15:
        if (target == P::RGB16)
            return ConvertRGB15ToRGB16();
        if (target == P::RGB24)
            return ConvertRGB15ToRGB24();
        return false;
    case P::RGB16:
        if (target == P::RGB15)
            return ConvertRGB16ToRGB15();
        if (target == P::RGB24)
            return ConvertRGB16ToRGB24();
        return false;
    case P::RGB24:
        if (target == P::RGB15)
            return ConvertRGB24ToRGB15();
        if (target == P::RGB16)
            return ConvertRGB24ToRGB16();
        return false;
    default: return false;
    }
}

bool ZEPicture::ConvertRGB15ToRGB16()
{
    std::uint8_t* pixels = mpPixels.get();
    for (std::size_t i = 0; i + 2 <= mulByteSize; i += 2) {
        const std::uint16_t p = Read16(pixels, i);
        // Red and green move up one bit together and blue stays. Green's new lowest bit is 0, so
        // white 0x7FFF becomes 0xFFDF, not 0xFFFF.
        Write16(pixels, i, static_cast<std::uint16_t>(((p & 0x7FE0) << 1) | (p & 0x1F)));
    }
    mFormat = ZEPicturePixel::RGB16;
    return true;
}

bool ZEPicture::ConvertRGB16ToRGB15()
{
    std::uint8_t* pixels = mpPixels.get();
    for (std::size_t i = 0; i + 2 <= mulByteSize; i += 2) {
        const std::uint16_t p = Read16(pixels, i);
        // The mask drops green's lowest bit before the shift, which would otherwise land in the
        // top bit of blue. 0xFFFF becomes 0x7FFF.
        Write16(pixels, i, static_cast<std::uint16_t>(((p & 0xFFC0) >> 1) | (p & 0x1F)));
    }
    mFormat = ZEPicturePixel::RGB15;
    return true;
}

namespace {

// One pass over a 16-bit picture into a new 24-bit block of width x height pixels, or the other way;
// the old block goes. Only the pixels the old block holds are read.
template <class Convert>
bool ConvertInto(std::unique_ptr<std::uint8_t[]>& pixels, std::uint32_t& byteSize, std::uint32_t pixelCount,
                 std::uint32_t fromBytes, std::uint32_t toBytes, Convert convert)
{
    const std::uint64_t newSize = static_cast<std::uint64_t>(pixelCount) * toBytes;
    // Zeroed, so pixels the old block was too short to supply come out as 0. On failure the old
    // block and its size are unchanged.
    std::unique_ptr<std::uint8_t[]> converted(new (std::nothrow) std::uint8_t[newSize == 0 ? 1 : newSize]());
    if (!converted)
        return false;
    // The division rounds down, so a partial last pixel is not read: 10 bytes at 3 per pixel give
    // 3 pixels.
    const std::uint32_t walked = std::min(pixelCount, byteSize / fromBytes);
    for (std::uint32_t i = 0; i < walked; ++i)
        convert(pixels.get() + static_cast<std::size_t>(i) * fromBytes,
                converted.get() + static_cast<std::size_t>(i) * toBytes);
    pixels = std::move(converted);
    byteSize = static_cast<std::uint32_t>(newSize);
    return true;
}

}   // namespace

bool ZEPicture::ConvertRGB15ToRGB24()
{
    const std::uint32_t count = static_cast<std::uint32_t>(muwWidth) * muwHeight;
    if (!ConvertInto(mpPixels, mulByteSize, count, 2, 3, [](const std::uint8_t* in, std::uint8_t* out) {
            const std::uint16_t p = Read16(in, 0);
            // Bytes are stored red, green, blue. Each 5-bit value lands in the top of its byte
            // with zeros below, so full intensity 31 becomes 248, not 255.
            out[0] = static_cast<std::uint8_t>((p & 0x7C00) >> 7);
            out[1] = static_cast<std::uint8_t>((p & 0x3E0) >> 2);
            out[2] = static_cast<std::uint8_t>((p & 0x1F) << 3);
        })) {
        ZEError(false, __FILE__, __LINE__,
                "Unable to allocate new picture when trying to convert from 15 to 24 bits");
        return false;
    }
    // Format and pitch change only after the new block is in place, so a failed conversion leaves
    // the picture consistent in its old format.
    mFormat = ZEPicturePixel::RGB24;
    mulPitch = static_cast<std::uint32_t>(muwWidth) * 3;
    return true;
}

bool ZEPicture::ConvertRGB16ToRGB24()
{
    const std::uint32_t count = static_cast<std::uint32_t>(muwWidth) * muwHeight;
    if (!ConvertInto(mpPixels, mulByteSize, count, 2, 3, [](const std::uint8_t* in, std::uint8_t* out) {
            const std::uint16_t p = Read16(in, 0);
            out[0] = static_cast<std::uint8_t>((p >> 11) << 3);
            // Green has six bits here, so its maximum 63 becomes 252, while red and blue stop at
            // 248.
            out[1] = static_cast<std::uint8_t>((p & 0x7E0) >> 3);
            out[2] = static_cast<std::uint8_t>((p & 0x1F) << 3);
        })) {
        ZEError(false, __FILE__, __LINE__,
                "Unable to allocate new picture when trying to convert from 16 to 24 bits");
        return false;
    }
    mFormat = ZEPicturePixel::RGB24;
    mulPitch = static_cast<std::uint32_t>(muwWidth) * 3;
    return true;
}

bool ZEPicture::ConvertRGB24ToRGB15()
{
    const std::uint32_t count = static_cast<std::uint32_t>(muwWidth) * muwHeight;
    if (!ConvertInto(mpPixels, mulByteSize, count, 3, 2, [](const std::uint8_t* in, std::uint8_t* out) {
            // Keeps the top five bits of each channel without rounding: (200, 100, 50) gives
            // 0x6400 | 0x0180 | 0x0006 = 0x6586.
            Write16(out, 0,
                    static_cast<std::uint16_t>(((in[0] & 0xF8) << 7) | ((in[1] & 0xF8) << 2) | (in[2] >> 3)));
        })) {
        ZEError(false, __FILE__, __LINE__, "%s", "");
        return false;
    }
    mFormat = ZEPicturePixel::RGB15;
    mulPitch = static_cast<std::uint32_t>(muwWidth) * 2;
    return true;
}

bool ZEPicture::ConvertRGB24ToRGB16()
{
    const std::uint32_t count = static_cast<std::uint32_t>(muwWidth) * muwHeight;
    if (!ConvertInto(mpPixels, mulByteSize, count, 3, 2, [](const std::uint8_t* in, std::uint8_t* out) {
            // Green keeps six bits here, so (200, 100, 50) gives 0xC800 | 0x0320 | 0x0006 =
            // 0xCB26.
            Write16(out, 0,
                    static_cast<std::uint16_t>(((in[0] & 0xF8) << 8) | ((in[1] & 0xFC) << 3) | (in[2] >> 3)));
        })) {
        ZEError(false, __FILE__, __LINE__,
                "Unable to allocate new picture when trying to convert from 24 to 16 bits");
        return false;
    }
    mFormat = ZEPicturePixel::RGB16;
    mulPitch = static_cast<std::uint32_t>(muwWidth) * 2;
    return true;
}

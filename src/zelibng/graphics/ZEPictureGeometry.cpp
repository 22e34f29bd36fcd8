// Resizing, cropping and the median filter of ZEPicture. Each refuses a picture that does not hold
// the pixels its size promises, as after a failed load.

#include "zelibng/base/ZEError.h"
#include "zelibng/base/ZENarrow.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"
#include "zelibng/graphics/ZEPicture.h"
#include "zelibng/graphics/ZEPictureAccess.h"
#include "zelibng/graphics/ZEPixelFormat.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

using namespace ZEPictureAccess;

namespace {

// Sides are stored in 16-bit fields, so a larger value would lose its high bits when TakeSize16
// casts it.
constexpr std::int64_t kLargestSide = 0xFFFF;

// A target size of whole pixels that a picture can have; zero when it cannot.
bool TargetSize(const ZEGeoVector2D& size, std::int64_t& width, std::int64_t& height)
{
    width = ZENarrow<std::int64_t>(size.x);
    height = ZENarrow<std::int64_t>(size.y);
    return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

// The trailing parentheses zero the block, and ResizeRGB1615 relies on that for target pixels it
// does not write. At least one byte is requested and a failed allocation gives null instead of
// throwing, so callers must test the result.
std::unique_ptr<std::uint8_t[]> NewBlock(std::uint64_t bytes)
{
    return std::unique_ptr<std::uint8_t[]>(new (std::nothrow) std::uint8_t[bytes == 0 ? 1 : bytes]());
}

// The average of a box of pixels, each channel summed and divided with truncation. The 6-bit green
// of 5-6-5 is summed without its lowest bit.
template <class F>
std::uint16_t ComputeArrayOfPixel(const std::uint8_t* pixels, std::uint32_t pitch, std::int64_t left,
                                  std::int64_t top, std::int64_t width, std::int64_t height)
{
    // The box must hold at least one pixel, because its pixel count is the divisor below;
    // ResizeNice keeps both sides at one or more.
    std::uint32_t red = 0, green = 0, blue = 0;
    for (std::int64_t y = top; y < top + height; ++y) {
        for (std::int64_t x = left; x < left + width; ++x) {
            // Rows are found by the source's pitch, not by its width, as a source row may be
            // longer than its pixels.
            const std::uint16_t p =
                Read16(pixels, static_cast<std::size_t>(y) * pitch + static_cast<std::size_t>(x) * 2);
            red += F::Red(p);
            // A single-pixel box with green 63 therefore gives green 62, so even a resize to the
            // same size can alter a 5-6-5 picture.
            green += F::kGreenBits == 6 ? F::Green(p) & 0x3E : F::Green(p);
            blue += F::Blue(p);
        }
    }
    const auto count = static_cast<std::uint32_t>(width * height);
    return static_cast<std::uint16_t>(F::Pack(red / count, green / count, blue / count));
}

std::uint16_t ComputeArrayOfPixelRGB15(const std::uint8_t* pixels, std::uint32_t pitch, std::int64_t left,
                                       std::int64_t top, std::int64_t width, std::int64_t height)
{
    return ComputeArrayOfPixel<ZEPixel::Format15>(pixels, pitch, left, top, width, height);
}

std::uint16_t ComputeArrayOfPixelRGB16(const std::uint8_t* pixels, std::uint32_t pitch, std::int64_t left,
                                       std::int64_t top, std::int64_t width, std::int64_t height)
{
    return ComputeArrayOfPixel<ZEPixel::Format16>(pixels, pitch, left, top, width, height);
}

// Walks the target and gives each pixel the average of a source box. From 8 columns to 4 the step
// and the box width are both 2, so target column 3 averages source columns 6 and 7. When
// enlarging, the box is one pixel and source pixels repeat.
template <class F>
bool ResizeNice(std::unique_ptr<std::uint8_t[]>& pixels, std::uint16_t oldWidth, std::uint16_t oldHeight,
                std::uint32_t pitch, const ZEGeoVector2D& size, std::int64_t width, std::int64_t height)
{
    std::unique_ptr<std::uint8_t[]> resized = NewBlock(static_cast<std::uint64_t>(width) * height * 2);
    if (!resized) {
        ZEError(false, __FILE__, __LINE__, "Unable to allocate a new picture to resize the old one");
        return false;
    }
    // The steps divide by the size as requested, not by its whole-pixel form, so positions need
    // not land exactly on the target's last pixel.
    const float stepX = static_cast<float>(oldWidth) / size.x;
    const float stepY = static_cast<float>(oldHeight) / size.y;
    // Enlarging gives a step below one; the lower bound keeps the box from becoming empty.
    const std::int64_t boxWidth = std::max<std::int64_t>(1, ZENarrow<std::int64_t>(stepX));
    const std::int64_t boxHeight = std::max<std::int64_t>(1, ZENarrow<std::int64_t>(stepY));
    float y = 0.0f;
    for (std::int64_t i = 0; i < height; ++i, y = y + stepY) {
        float x = 0.0f;
        // The position is a running float sum that can drift, so the start is held to the last
        // row; the column start is treated the same way.
        const std::int64_t top = std::min<std::int64_t>(ZENarrow<std::int64_t>(y), oldHeight - 1);
        for (std::int64_t j = 0; j < width; ++j, x = x + stepX) {
            const std::int64_t left = std::min<std::int64_t>(ZENarrow<std::int64_t>(x), oldWidth - 1);
            // A box that the float steps carry past the edge is cut to the picture.
            const std::int64_t w = std::min(boxWidth, oldWidth - left);
            const std::int64_t h = std::min(boxHeight, oldHeight - top);
            const std::uint16_t average =
                F::kGreenBits == 6 ? ComputeArrayOfPixelRGB16(pixels.get(), pitch, left, top, w, h)
                                   : ComputeArrayOfPixelRGB15(pixels.get(), pitch, left, top, w, h);
            // The target rows are packed without padding, which is the pitch TakeSize16 records
            // afterwards.
            Write16(resized.get(), static_cast<std::size_t>((i * width + j) * 2), average);
        }
    }
    // The old block is released only here, since every box is read from it. A failed allocation
    // thus leaves the picture as it was.
    pixels = std::move(resized);
    return true;
}

// Zero marks a format without a known pixel size, None included; CropInto refuses to crop on it.
std::uint32_t BitsPerPixel(ZEPicturePixel format)
{
    switch (format) {
    case ZEPicturePixel::OneBit: return 1;
    case ZEPicturePixel::EightBits: return 8;
    case ZEPicturePixel::RGB15:
    case ZEPicturePixel::RGB16: return 16;
    case ZEPicturePixel::RGB24: return 24;
    case ZEPicturePixel::ThirtyTwoBits: return 32;
    default: return 0;
    }
}

// The bytes of a crop, or null when the rectangle is not wholly inside the picture's pixels.
std::unique_ptr<std::uint8_t[]> CropBytes(const std::uint8_t* pixels, std::uint32_t byteSize,
                                          std::uint32_t pitch, std::uint16_t pictureWidth,
                                          std::uint16_t pictureHeight, std::uint32_t bits,
                                          const ZEGeoPoint2D& corner, const ZEGeoVector2D& size,
                                          std::int64_t& width, std::int64_t& height, std::uint32_t& rowBytes)
{
    width = ZENarrow<std::int64_t>(size.x);
    height = ZENarrow<std::int64_t>(size.y);
    const std::int64_t left = ZENarrow<std::int64_t>(corner.x);
    const std::int64_t top = ZENarrow<std::int64_t>(corner.y);
    // This tests the rectangle against the picture's stated size; the test further down compares
    // it with the bytes really held.
    if (pixels == nullptr || width <= 0 || height <= 0 || left < 0 || top < 0 ||
        left + width > pictureWidth || top + height > pictureHeight)
        return nullptr;
    rowBytes = static_cast<std::uint32_t>(width * bits / 8);
    // Byte offset of the first pixel: with 24 bits, a pitch of 300 and the corner at (10, 2), it
    // is 30 + 600 = 630.
    const std::int64_t first = ZENarrow<std::int64_t>(std::ceil(static_cast<double>(bits) * corner.x / 8.0) +
                                                      static_cast<double>(corner.y) * pitch);
    // The last row needs only its cropped bytes, not a full pitch. With the offset 630 above, five
    // rows of 30 bytes end at 630 + 1200 + 30 = 1860, which must not exceed the block.
    if (first < 0 || first + (height - 1) * static_cast<std::int64_t>(pitch) + rowBytes > byteSize)
        return nullptr;
    std::unique_ptr<std::uint8_t[]> cropped = NewBlock(static_cast<std::uint64_t>(rowBytes) * height);
    if (!cropped) {
        ZEError(false, __FILE__, __LINE__, "Unable to allocate a chunk of ram to resize the picture");
        return nullptr;
    }
    // Rows are a pitch apart in the source but adjacent in the result, so the caller must take
    // rowBytes as the new pitch.
    for (std::int64_t y = 0; y < height; ++y)
        std::memcpy(cropped.get() + y * rowBytes, pixels + first + y * pitch, rowBytes);
    return cropped;
}

// Brightness keys of the median filter. 5-6-5: green counts only by its top four bits.
std::uint32_t BrightnessRGB16(std::uint32_t p)
{
    // White, 0xFFFF, gives (31 + 31 + 15) / 3 = 25, the highest key.
    return ((p & 0x1F) + (p >> 11) + ((p & 0x7C0) >> 7)) / 3;
}

// 5-5-5: red by its top four bits, green by its top four bits doubled.
std::uint32_t BrightnessRGB15(std::uint32_t p)
{
    // White, 0x7FFF, gives (15 + 30 + 31) / 3 = 25. The masks leave out bit 15, so it has no
    // effect on the order.
    return (((p & 0x7C00) >> 11) + ((p & 0x3C0) >> 5) + (p & 0x1F)) / 3;
}

// Different colours can share a key: full red 0xF800 and full blue 0x001F both give 10. Neither
// then sorts before the other, and which of them ends up in the middle is left to the selection.
bool CompareRGB16(std::uint16_t a, std::uint16_t b)
{
    return BrightnessRGB16(a) < BrightnessRGB16(b);
}

// Full red 0x7C00 has key 5 here and full blue 10, whereas they tie in 5-6-5, so the same image
// can filter differently in the two formats.
bool CompareRGB15(std::uint16_t a, std::uint16_t b)
{
    return BrightnessRGB15(a) < BrightnessRGB15(b);
}

// Gives each pixel the middle entry, by brightness, of the window around it. Results go to a
// second block so that filtered pixels do not feed into their neighbours. No pitch is passed: the
// rows must be packed at two bytes per pixel.
template <class Compare>
bool Median(std::unique_ptr<std::uint8_t[]>& pixels, std::uint16_t width, std::uint16_t height,
            std::uint16_t windowWidth, std::uint16_t windowHeight, Compare darker)
{
    // An empty window would have no middle element to read.
    if (windowWidth == 0 || windowHeight == 0)
        return false;
    std::unique_ptr<std::uint8_t[]> filtered = NewBlock(static_cast<std::uint64_t>(width) * height * 2);
    if (!filtered)
        return false;
    // A width of 3 covers one pixel on either side. A width of 4 also has half 1 and covers one
    // pixel to the left and two to the right; height works likewise, with the extra row below.
    const std::int64_t halfWidth = (windowWidth - 1) / 2;
    const std::int64_t halfHeight = (windowHeight - 1) / 2;
    std::vector<std::uint16_t> window(static_cast<std::size_t>(windowWidth) * windowHeight);
    // The iterator stays valid because the window is refilled but never resized. Nine entries give
    // index 4, the true middle; four give index 2, the brighter of the two middle ones.
    const auto middle = window.begin() + static_cast<std::ptrdiff_t>(window.size() / 2);
    for (std::int64_t i = 0; i < height; ++i) {
        for (std::int64_t j = 0; j < width; ++j) {
            std::size_t n = 0;
            for (std::int64_t y = i - halfHeight; y < i - halfHeight + windowHeight; ++y)
                for (std::int64_t x = j - halfWidth; x < j - halfWidth + windowWidth; ++x)
                    window[n++] = (x >= 0 && y >= 0 && x < width && y < height)
                                      ? Read16(pixels.get(), static_cast<std::size_t>((y * width + x) * 2))
                                      : 0;
            // Only the middle element has to be in its sorted place, so a full sort is not needed.
            // The call reorders the window, which is harmless because it is filled anew for the
            // next pixel.
            std::nth_element(window.begin(), middle, window.end(), darker);
            Write16(filtered.get(), static_cast<std::size_t>((i * width + j) * 2), *middle);
        }
    }
    pixels = std::move(filtered);
    return true;
}

}   // namespace

// Other formats must first go through SetPixelFormat. Any hint but Nice takes the plain path.
bool ZEPicture::OperatorSetSize(const ZEGeoVector2D& size, ZEPictureReSizeHint hint)
{
    if (mFormat != ZEPicturePixel::RGB15 && mFormat != ZEPicturePixel::RGB16)
        return false;
    return hint == ZEPictureReSizeHint::Nice ? ResizeNice16(size) : ResizeRGB1615(size);
}

// Call it only after the old pixels are done with, since the resizers read them by the old size
// and pitch. It expects sides already checked by TargetSize, and leaves mInfo alone.
void ZEPicture::TakeSize16(std::int64_t width, std::int64_t height)
{
    muwWidth = static_cast<std::uint16_t>(width);
    muwHeight = static_cast<std::uint16_t>(height);
    mulPitch = static_cast<std::uint32_t>(width) * 2;
    mulByteSize = static_cast<std::uint32_t>(width * height * 2);
}

bool ZEPicture::ResizeNice16(const ZEGeoVector2D& size)
{
    std::int64_t width = 0, height = 0;
    if (!HasPixels16() || !TargetSize(size, width, height))
        return false;
    // mpPixels is passed by reference and replaced inside on success, while the old sizes go in by
    // value.
    const bool resized =
        mFormat == ZEPicturePixel::RGB15
            ? ResizeNice<ZEPixel::Format15>(mpPixels, muwWidth, muwHeight, mulPitch, size, width, height)
            : ResizeNice<ZEPixel::Format16>(mpPixels, muwWidth, muwHeight, mulPitch, size, width, height);
    if (!resized)
        return false;
    TakeSize16(width, height);
    return true;
}

bool ZEPicture::ResizeRGB1615(const ZEGeoVector2D& size)
{
    std::int64_t width = 0, height = 0;
    if (!HasPixels16() || !TargetSize(size, width, height))
        return false;
    std::unique_ptr<std::uint8_t[]> resized = NewBlock(static_cast<std::uint64_t>(width) * height * 2);
    if (!resized) {
        ZEError(false, __FILE__, __LINE__, "Unable to allocate a new picture to resize the old one");
        return false;
    }
    // Source pixels are carried forward; where several land on one pixel the last one stays.
    const float scaleX = size.x / static_cast<float>(muwWidth);
    const float scaleY = size.y / static_cast<float>(muwHeight);
    float row = 0.0f;
    for (std::int64_t r = 0; r < muwHeight; ++r, row = row + scaleY) {
        const std::int64_t y = ZENarrow<std::int64_t>(row);
        float column = 0.0f;
        for (std::int64_t c = 0; c < muwWidth; ++c, column = column + scaleX) {
            const std::int64_t x = ZENarrow<std::int64_t>(column);
            // The running sums can reach the target's edge or pass it; such pixels are dropped
            // rather than written outside the block.
            if (x < width && y < height)
                Write16(resized.get(), static_cast<std::size_t>((y * width + x) * 2),
                        Read16(mpPixels.get(),
                               static_cast<std::size_t>(r) * mulPitch + static_cast<std::size_t>(c) * 2));
        }
    }
    mpPixels = std::move(resized);
    TakeSize16(width, height);
    return true;
}

// Does not set the target's format, so the caller must see that it matches this picture's. The
// target is changed only once the crop has succeeded.
bool ZEPicture::CropInto(ZEPicture& target, const ZEGeoPoint2D& corner, const ZEGeoVector2D& size) const
{
    const std::uint32_t bits = BitsPerPixel(mFormat);
    if (bits == 0) {
        ZEError(false, __FILE__, __LINE__, "Unknown picture format");
        return false;
    }
    std::int64_t width = 0, height = 0;
    std::uint32_t rowBytes = 0;
    std::unique_ptr<std::uint8_t[]> cropped =
        CropBytes(mpPixels.get(), mulByteSize, mulPitch, muwWidth, muwHeight, bits, corner, size, width,
                  height, rowBytes);
    if (!cropped)
        return false;
    // When the target is this picture, the move frees the source pixels, so it has to follow the
    // copying in CropBytes.
    target.mpPixels = std::move(cropped);
    target.mulPitch = rowBytes;
    target.muwWidth = static_cast<std::uint16_t>(width);
    target.muwHeight = static_cast<std::uint16_t>(height);
    // The size is set by hand here because TakeSize16 assumes two bytes per pixel, and a crop may
    // have another format.
    target.mulByteSize = static_cast<std::uint32_t>(rowBytes * height);
    return true;
}

// On failure the picture keeps its pixels and size.
bool ZEPicture::OperatorCrop(const ZEGeoPoint2D& corner, const ZEGeoVector2D& size)
{
    return CropInto(*this, corner, size);
}

std::unique_ptr<ZEPicture> ZEPicture::GetCroppedPicture(const ZEGeoPoint2D& corner,
                                                        const ZEGeoVector2D& size) const
{
    auto picture = std::make_unique<ZEPicture>();
    // The format has to be copied here because CropInto leaves it alone. The copied mInfo still
    // describes the source's file, not the cropped size.
    picture->mFormat = mFormat;
    picture->mInfo = mInfo;
    if (!CropInto(*picture, corner, size))
        return nullptr;
    return picture;
}

// The two 16-bit formats differ only in the brightness order they use; any other format is
// refused.
bool ZEPicture::FilterMedian(std::uint16_t windowWidth, std::uint16_t windowHeight)
{
    if (mFormat == ZEPicturePixel::RGB15)
        return FilterMedianRGB15(windowWidth, windowHeight);
    if (mFormat == ZEPicturePixel::RGB16)
        return FilterMedianRGB16(windowWidth, windowHeight);
    return false;
}

bool ZEPicture::FilterMedianRGB15(std::uint16_t windowWidth, std::uint16_t windowHeight)
{
    // The pixel check must come first, as Median reads the block without testing it. A 1 x 1
    // window passes and leaves the pixels as they were.
    return HasPixels16() && Median(mpPixels, muwWidth, muwHeight, windowWidth, windowHeight, CompareRGB15);
}

bool ZEPicture::FilterMedianRGB16(std::uint16_t windowWidth, std::uint16_t windowHeight)
{
    return HasPixels16() && Median(mpPixels, muwWidth, muwHeight, windowWidth, windowHeight, CompareRGB16);
}

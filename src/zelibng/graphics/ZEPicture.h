#pragma once

// A picture held in memory: a block of pixels with a pixel format, a size and a row pitch. It converts
// between the 15-, 16- and 24-bit formats, resizes, crops, filters, and copies itself from or to a
// draw-manager surface. It is the exchange format between picture files, resource records, fonts and
// surfaces; the file forms are ZEPictureSixteen and ZEPictureTarga.

#include <cstdint>
#include <memory>
#include <string>

class ZEDrawManager;
class ZEFile;
class ZEGeoPoint2D;
class ZEGeoVector2D;

enum class ZEPicturePixel : std::uint32_t
{
    OneBit = 0,
    EightBits = 1,
    RGB15 = 2,   // red bits 10-14, green 5-9, blue 0-4, bit 15 ignored
    RGB16 = 3,   // red bits 11-15, green 5-10, blue 0-4
    RGB24 = 4,   // three bytes: red, green, blue
    ThirtyTwoBits = 5,
    None = 65535,
};

// Taken by every conversion and never consulted.
enum class ZEPictureConversionHint : std::uint32_t
{
    Default = 0,
};

enum class ZEPictureReSizeHint : std::uint32_t
{
    Plain = 0,
    Nice = 1,   // each pixel the average of its box of source pixels
};

enum class ZEPictureExpandHint : std::uint32_t
{
    Default = 0,
};

// What a picture file's header says, filled by GetInfoFromFile only.
struct ZEPictureInfo
{
    std::uint16_t muwWidth = 0;
    std::uint16_t muwHeight = 0;
    std::uint16_t muwBitsPerPixel = 0;
    std::uint32_t mulByteSize = 0;
};

class ZEPicture
{
public:
    ZEPicture() = default;
    // Only 5-6-5 pictures get pixels (content undefined); other formats stay empty.
    ZEPicture(std::uint16_t width, std::uint16_t height, ZEPicturePixel format);
    ZEPicture(ZEDrawManager& drawManager, std::uint32_t surface);
    ZEPicture(const ZEPicture& other);
    ZEPicture& operator=(const ZEPicture& other);
    virtual ~ZEPicture();

    virtual void Erase();
    virtual ZEPictureInfo GetInfoFromFile(const std::string& name);
    virtual bool LoadFromFile(const std::string& name);
    virtual bool LoadFromStream(ZEFile& file);
    virtual bool LoadFromSurface(ZEDrawManager& drawManager, std::uint32_t surface);
    virtual bool SaveToFile(const std::string& name);
    virtual bool SaveToStream(ZEFile& file);
    // Needs a surface of the picture's own size; the picture is converted to the screen's format.
    virtual bool SaveToSurface(ZEDrawManager& drawManager, std::uint32_t surface);
    virtual std::uint8_t* GetDataPointer() const { return mpPixels.get(); }
    virtual std::uint32_t GetSize() const { return mulByteSize; }
    virtual std::uint16_t GetWidth() const { return muwWidth; }
    virtual std::uint16_t GetHeight() const { return muwHeight; }
    virtual std::uint32_t GetPitch() const { return mulPitch; }
    virtual bool IsValid() const { return mulByteSize != 0; }

    bool Clone(const ZEPicture& other);
    ZEPicturePixel GetPixelFormat() const { return mFormat; }
    const ZEPictureInfo& GetInfo() const { return mInfo; }
    // The 16-bit pixel at (x, y) of a 15- or 16-bit picture; bounds are the caller's.
    std::uint16_t GetPixel16(std::uint16_t x, std::uint16_t y) const;
    void SetPixel16(std::uint16_t x, std::uint16_t y, std::uint16_t value);

    bool SetPixelFormat(ZEPicturePixel target, ZEPictureConversionHint hint);
    bool ConvertRGB15ToRGB16();
    bool ConvertRGB15ToRGB24();
    bool ConvertRGB16ToRGB15();
    bool ConvertRGB16ToRGB24();
    bool ConvertRGB24ToRGB15();
    bool ConvertRGB24ToRGB16();

    bool OperatorSetSize(const ZEGeoVector2D& size, ZEPictureReSizeHint hint);
    bool OperatorCrop(const ZEGeoPoint2D& corner, const ZEGeoVector2D& size);
    std::unique_ptr<ZEPicture> GetCroppedPicture(const ZEGeoPoint2D& corner, const ZEGeoVector2D& size) const;
    bool OperatorExpand(const ZEGeoVector2D& size, ZEPictureExpandHint hint);
    bool FilterMedian(std::uint16_t windowWidth, std::uint16_t windowHeight);

protected:
    // Replaces the pixels with a new block of the given size (zeroed); false when it cannot be had.
    bool Allocate(std::uint32_t byteSize);
    void Adopt(std::unique_ptr<std::uint8_t[]> pixels, std::uint32_t byteSize);

    ZEPicturePixel mFormat = ZEPicturePixel::None;
    ZEPictureInfo mInfo;
    std::unique_ptr<std::uint8_t[]> mpPixels;
    std::uint32_t mulByteSize = 0;
    std::uint16_t muwWidth = 0;
    std::uint16_t muwHeight = 0;
    std::uint32_t mulPitch = 0;   // bytes; wide enough for any width of any format

private:
    bool ResizeNice16(const ZEGeoVector2D& size);
    bool ResizeRGB1615(const ZEGeoVector2D& size);
    // The size of the 16-bit pixels that have just replaced the old ones.
    void TakeSize16(std::int64_t width, std::int64_t height);
    // Gives the target the pixels of the part of this picture; the target may be this picture.
    bool CropInto(ZEPicture& target, const ZEGeoPoint2D& corner, const ZEGeoVector2D& size) const;
    bool FilterMedianRGB15(std::uint16_t windowWidth, std::uint16_t windowHeight);
    bool FilterMedianRGB16(std::uint16_t windowWidth, std::uint16_t windowHeight);
    // Whether the picture holds the whole of its width x height in a 16-bit format.
    bool HasPixels16() const;
};

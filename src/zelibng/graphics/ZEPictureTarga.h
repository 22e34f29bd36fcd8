#pragma once

// Uncompressed TGA files: the game's screenshots are written with it (16-bit 5-5-5 or 24-bit, bottom
// row first), and level pictures can be imported from it.

#include "zelibng/graphics/ZEPicture.h"

#include <cstdint>
#include <string>

struct ZEPictureTGAHeader
{
    std::uint8_t mubIdLength = 0;
    std::uint8_t mubColourMapType = 0;
    std::uint8_t mubImageType = 0;
    std::uint16_t muwColourMapFirst = 0;
    std::uint16_t muwColourMapLength = 0;
    std::uint8_t mubColourMapEntrySize = 0;
    std::uint16_t muwOriginX = 0;
    std::uint16_t muwOriginY = 0;
    std::uint16_t muwWidth = 0;
    std::uint16_t muwHeight = 0;
    std::uint8_t mubPixelDepth = 0;
    std::uint8_t mubDescriptor = 0;
};

class ZEPictureTarga : public ZEPicture
{
public:
    static constexpr std::uint32_t kHeaderSize = 18;

    ZEPictureTarga() = default;
    explicit ZEPictureTarga(const std::string& name);
    explicit ZEPictureTarga(ZEFile& file);

    ZEPictureInfo GetInfoFromFile(const std::string& name) override;
    bool LoadFromFile(const std::string& name) override;
    // Fails, with no pixels, unless all the pixels the header announces arrive.
    bool LoadFromStream(ZEFile& file) override;
    bool SaveToFile(const std::string& name) override;
    bool SaveToStream(ZEFile& file) override;

    static int SerializeHeader(ZEFile& file, ZEPictureTGAHeader& header);
};

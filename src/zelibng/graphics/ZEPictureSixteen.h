#pragma once

// The engine's own 16-bit picture stream: a 12-byte header (width, height, compression, data size)
// followed by 5-6-5 pixels stored raw, zlib- or bzip2-compressed. Resource pictures, slides, glyph
// sheets, the level background and the savegame thumbnail are kept this way.

#include "zelibng/graphics/ZEPicture.h"

#include <cstdint>
#include <string>

enum class ZEPictureCompression : std::uint32_t
{
    Raw = 0,
    Zlib = 1,
    Bzip2 = 2,
};

struct ZEPictureSixteenHeader
{
    std::uint16_t muwWidth = 0;
    std::uint16_t muwHeight = 0;
    ZEPictureCompression mCompression = ZEPictureCompression::Raw;
    std::uint32_t mulDataSize = 0;
};

class ZEPictureSixteen : public ZEPicture
{
public:
    static constexpr std::uint32_t kHeaderSize = 12;

    ZEPictureSixteen() = default;
    // A load that fails leaves an empty picture and reports nothing.
    explicit ZEPictureSixteen(const std::string& name);
    explicit ZEPictureSixteen(ZEFile& file);

    ZEPictureInfo GetInfoFromFile(const std::string& name) override;
    bool LoadFromFile(const std::string& name) override;
    // Fails, with no pixels, unless exactly width x height x 2 bytes of pixels arrive; the stream
    // is left after the record's data in any case where its header could be read, so that what
    // follows in a larger file can still be found.
    bool LoadFromStream(ZEFile& file) override;
    bool SaveToFile(const std::string& name) override;
    bool SaveToStream(ZEFile& file) override;

    ZEPictureCompression GetCompression() const { return mCompression; }
    void SetCompression(ZEPictureCompression compression) { mCompression = compression; }

    static int SerializeHeader(ZEFile& file, ZEPictureSixteenHeader& header);

private:
    ZEPictureCompression mCompression = ZEPictureCompression::Bzip2;
};

// Picture files: sixteen streams and TGA files written by hand byte by byte and read back, what our
// writers put in a file, and damaged files, which must fail cleanly.

#include "zelibng/files/ZEFile.h"
#include "zelibng/graphics/ZEPictureSixteen.h"
#include "zelibng/graphics/ZEPictureTarga.h"

#include <gtest/gtest.h>

#include <bzlib.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// HOME must be set, since a std::string can't be made from the null that getenv gives otherwise.
// The files stay there after a test, and several tests write the same name again.
std::string PathOf(const std::string& name)
{
    return std::string(std::getenv("HOME")) + "/" + name;
}

// Replaces the whole file, so a name reused in a loop, such as damaged.sxt, keeps no tail of a
// longer earlier case. The stream closes on return, which puts the bytes on disk before the
// picture class opens the path.
void WriteBytes(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file that can't be opened gives an empty vector instead of an error, so a caller that indexes
// the result has to check its size first.
Bytes ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Low byte first whatever the host's own order: 0x1234 becomes 34 12.
void Append16(Bytes& bytes, std::uint16_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Low half first, which with Append16 makes the whole value little-endian: 0x00010002 becomes 02
// 00 01 00.
void Append32(Bytes& bytes, std::uint32_t value)
{
    Append16(bytes, static_cast<std::uint16_t>(value & 0xFFFF));
    Append16(bytes, static_cast<std::uint16_t>(value >> 16));
}

// A sixteen stream made by hand: header, then data as given.
Bytes Sixteen(std::uint16_t width, std::uint16_t height, std::uint32_t compression, const Bytes& data)
{
    // The header takes 12 bytes: width at 0, height at 2, compression at 4, data size at 8. The
    // values aren't checked against each other, which lets the damage tests state sizes that the
    // data doesn't fit.
    Bytes bytes;
    Append16(bytes, width);
    Append16(bytes, height);
    Append32(bytes, compression);
    // Counts the bytes as stored, so for packed data this is the packed length and not the size of
    // the pixels.
    Append32(bytes, static_cast<std::uint32_t>(data.size()));
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

Bytes PixelBytes(const std::vector<std::uint16_t>& pixels)
{
    Bytes bytes;
    for (const std::uint16_t p : pixels)
        Append16(bytes, p);
    return bytes;
}

Bytes Zlib(const Bytes& raw)
{
    // On input length is the room in the buffer, on output the bytes really used. compressBound
    // gives the worst case, so compress can't run out of room, and the resize below cuts off the
    // unused tail, which would otherwise count as data in the header.
    uLongf length = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(length);
    EXPECT_EQ(compress(packed.data(), &length, raw.data(), static_cast<uLong>(raw.size())), Z_OK);
    packed.resize(length);
    return packed;
}

Bytes Bzip2(const Bytes& raw)
{
    // Room for data that doesn't shrink: one per cent more plus 600 bytes, so the 12 bytes of six
    // pixels get 612. As with zlib, the call replaces length by the packed size.
    auto length = static_cast<unsigned int>(raw.size() + raw.size() / 100 + 600);
    Bytes packed(length);
    // The bzip2 call takes its source as a non-const pointer, so it is given a copy and the
    // caller's bytes stay const.
    Bytes copy = raw;
    EXPECT_EQ(BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(packed.data()), &length,
                                       reinterpret_cast<char*>(copy.data()),
                                       static_cast<unsigned int>(copy.size()), 9, 0, 0),
              BZ_OK);
    packed.resize(length);
    return packed;
}

// For pictures of two bytes a pixel; a 24-bit picture would come out as pairs of unrelated bytes.
// Values are in host order, so comparing them with the little-endian bytes of PixelBytes assumes a
// little-endian machine.
std::vector<std::uint16_t> PixelsOf(const ZEPicture& picture)
{
    std::vector<std::uint16_t> pixels(picture.GetSize() / 2);
    std::memcpy(pixels.data(), picture.GetDataPointer(), pixels.size() * 2);
    return pixels;
}

// Six pixels for a 3 x 2 picture, 12 bytes raw. In 5-6-5 they begin with full red, green, blue and
// white, and 0x1234 has two different bytes, so swapped channels or swapped bytes would show.
const std::vector<std::uint16_t> kPixels = {0xF800, 0x07E0, 0x001F, 0xFFFF, 0x1234, 0x0000};

TEST(PictureSixteen, ReadsHandMadeStreamsOfEachCompression)
{
    const struct
    {
        const char* what;
        std::uint32_t compression;
        Bytes data;
    } cases[] = {
        {"raw", 0, PixelBytes(kPixels)},
        {"zlib", 1, Zlib(PixelBytes(kPixels))},
        {"bzip2", 2, Bzip2(PixelBytes(kPixels))},
    };
    // The same pixels go in three times and must come out the same, whichever way they were
    // packed. The pitch of 6 is 3 pixels of 2 bytes, with no padding at the end of a row.
    for (const auto& c : cases) {
        const std::string path = PathOf(std::string("hand-") + c.what + ".sxt");
        WriteBytes(path, Sixteen(3, 2, c.compression, c.data));
        ZEPictureSixteen picture;
        ASSERT_TRUE(picture.LoadFromFile(path)) << c.what;
        EXPECT_EQ(picture.GetWidth(), 3) << c.what;
        EXPECT_EQ(picture.GetHeight(), 2) << c.what;
        EXPECT_EQ(picture.GetPitch(), 6u) << c.what;
        EXPECT_EQ(picture.GetPixelFormat(), ZEPicturePixel::RGB16) << c.what;
        EXPECT_EQ(PixelsOf(picture), kPixels) << c.what;
    }
}

TEST(PictureSixteen, WritesTheStatedBytes)
{
    ZEPictureSixteen picture;
    WriteBytes(PathOf("two.sxt"), Sixteen(2, 1, 0, PixelBytes({0xF800, 0x001F})));
    ASSERT_TRUE(picture.LoadFromFile(PathOf("two.sxt")));
    picture.SetCompression(ZEPictureCompression::Raw);
    ASSERT_TRUE(picture.SaveToFile(PathOf("two-again.sxt")));
    // Width 2, height 1, compression 0, data size 4, then the pixels 0xF800 and 0x001F, low bytes
    // first.
    EXPECT_EQ(ReadBytes(PathOf("two-again.sxt")), (Bytes{0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04,
                                                         0x00, 0x00, 0x00, 0x00, 0xF8, 0x1F, 0x00}));

    // The default is bzip2, and a 5-5-5 picture is stored as 5-6-5 and stays so.
    ZEPictureSixteen saved;
    // This picture comes from a raw file and gets no SetCompression, yet byte 4 of the saved file
    // must be 2: the compression that was read isn't taken over for writing.
    ASSERT_TRUE(saved.LoadFromFile(PathOf("two.sxt")));
    // The pixels become 0x7C00 and 0x001F. Both have no green, the one channel that loses a bit in
    // 5-5-5, so saving can bring back exactly 0xF800 and 0x001F.
    ASSERT_TRUE(saved.SetPixelFormat(ZEPicturePixel::RGB15, ZEPictureConversionHint::Default));
    ASSERT_TRUE(saved.SaveToFile(PathOf("two-bzip2.sxt")));
    EXPECT_EQ(saved.GetPixelFormat(), ZEPicturePixel::RGB16);
    const Bytes written = ReadBytes(PathOf("two-bzip2.sxt"));
    // Stops the test before the header bytes are indexed in a file that is too short or missing.
    ASSERT_GE(written.size(), 12u);
    EXPECT_EQ(written[4], 2);
    // Puts together the two low bytes of the four-byte size field, which are enough for a picture
    // of two pixels. The field must count what follows the 12-byte header.
    EXPECT_EQ(written.size() - 12, static_cast<std::size_t>(written[8] | written[9] << 8));
    ZEPictureSixteen back(PathOf("two-bzip2.sxt"));
    EXPECT_EQ(PixelsOf(back), (std::vector<std::uint16_t>{0xF800, 0x001F}));
}

TEST(PictureSixteen, RoundTripsEveryCompression)
{
    for (const ZEPictureCompression compression :
         {ZEPictureCompression::Raw, ZEPictureCompression::Zlib, ZEPictureCompression::Bzip2}) {
        // The source is raw in each round, so the compression under test comes from SetCompression
        // alone.
        WriteBytes(PathOf("source.sxt"), Sixteen(3, 2, 0, PixelBytes(kPixels)));
        ZEPictureSixteen picture(PathOf("source.sxt"));
        picture.SetCompression(compression);
        ASSERT_TRUE(picture.SaveToFile(PathOf("round.sxt")));
        ZEPictureSixteen back(PathOf("round.sxt"));
        EXPECT_EQ(PixelsOf(back), kPixels);
        EXPECT_EQ(back.GetWidth(), 3);
    }
}

TEST(PictureSixteen, DamagedStreamsFail)
{
    const Bytes raw = PixelBytes(kPixels);
    // Sixteen states the true length of its data, so these files aren't cut short; the fault lies
    // in the content. A 3 x 2 picture needs 12 bytes: the short cases give 10, the long ones 14.
    // The 65535 x 65535 case would need 8,589,672,450 bytes, more than 32 bits can hold, while
    // 14848 x 60572 needs 1,798,746,112, which does fit, so a check for overflow alone wouldn't
    // stop it.
    const struct
    {
        const char* what;
        Bytes file;
    } cases[] = {
        {"unknown compression", Sixteen(3, 2, 3, raw)},
        {"raw data too short", Sixteen(3, 2, 0, Bytes(raw.begin(), raw.end() - 2))},
        {"raw data too long", Sixteen(3, 2, 0, PixelBytes({1, 2, 3, 4, 5, 6, 7}))},
        {"zlib of too few pixels", Sixteen(3, 2, 1, Zlib(Bytes(raw.begin(), raw.end() - 2)))},
        {"bzip2 of too many pixels", Sixteen(3, 2, 2, Bzip2(PixelBytes({1, 2, 3, 4, 5, 6, 7})))},
        {"garbage for bzip2", Sixteen(3, 2, 2, Bytes(40, 0x5A))},
        {"garbage for zlib", Sixteen(3, 2, 1, Bytes(40, 0x5A))},
        {"sizes beyond 4 GB", Sixteen(65535, 65535, 2, Bzip2(raw))},
        // Headers that claim far more than their data: refused without a buffer of the claimed size.
        {"zlib too short for its size", Sixteen(14848, 60572, 1, Zlib(raw))},
        {"bzip2 without data", Sixteen(14848, 60572, 2, {})},
        {"zlib without data", Sixteen(14848, 60572, 1, {})},
        {"bzip2 of a few pixels", Sixteen(14848, 60572, 2, Bzip2(raw))},
    };
    for (const auto& c : cases) {
        WriteBytes(PathOf("damaged.sxt"), c.file);
        ZEPictureSixteen picture;
        EXPECT_FALSE(picture.LoadFromFile(PathOf("damaged.sxt"))) << c.what;
        EXPECT_FALSE(picture.IsValid()) << c.what;
        // The size from the header stays in the picture after a failed load, so a width above zero
        // doesn't mean that there are pixels; IsValid tells that. The low byte comes first: 14848
        // is stored as 00 3A.
        EXPECT_EQ(picture.GetWidth(), c.file[0] | c.file[1] << 8) << c.what;
    }
}

TEST(PictureSixteen, APictureFarLargerThanItsDataDecodesWhole)
{
    // 700 x 300 pixels are more than the first buffer a decompressor gets; flat pixels pack tightest.
    std::vector<std::uint16_t> pattern(700 * 300), flat(700 * 300, 0x0841);
    // 7919 is odd, so the low 16 bits don't repeat within the first 65536 pixels. This gives data
    // that packs badly, against the flat picture that packs very well; both are 420,000 bytes raw.
    for (std::size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = static_cast<std::uint16_t>(i * 7919);
    for (const auto* pixels : {&pattern, &flat}) {
        const Bytes raw = PixelBytes(*pixels);
        uLongf length = compressBound(static_cast<uLong>(raw.size()));
        Bytes tightest(length);
        // Level 9 is asked for here because the Zlib helper uses zlib's default level. The packed
        // data gets as small as possible against the size the header claims, and such a picture
        // must still not be taken for a damaged one.
        ASSERT_EQ(compress2(tightest.data(), &length, raw.data(), static_cast<uLong>(raw.size()), 9), Z_OK);
        tightest.resize(length);
        for (const auto& [compression, data] :
             {std::pair<std::uint32_t, Bytes>{1, tightest}, std::pair<std::uint32_t, Bytes>{2, Bzip2(raw)}}) {
            WriteBytes(PathOf("large.sxt"), Sixteen(700, 300, compression, data));
            ZEPictureSixteen picture;
            ASSERT_TRUE(picture.LoadFromFile(PathOf("large.sxt"))) << compression << " of " << data.size();
            EXPECT_EQ(picture.GetSize(), raw.size());
            EXPECT_TRUE(PixelsOf(picture) == *pixels) << compression;
        }
    }
}

TEST(PictureSixteen, APictureOfMorePixelsThanAnyOfTheGameIsReadPast)
{
    // Zeros that really make the pixels the header claims, as a few damaged bytes can: the largest
    // picture loads, one row or column more is refused and the record behind it is still found.
    const struct
    {
        std::uint16_t width, height;
        std::uint32_t compression;
        bool loads;
    } cases[] = {
        {4096, 4096, 1, true},
        {4096, 4096, 2, true},
        {4097, 4096, 1, false},
        {4096, 4097, 2, false},
    };
    for (const auto& c : cases) {
        // The data unpacks to exactly the size in the header, so a refusal can come from the size
        // alone. 4096 x 4096 makes 33,554,432 bytes; one more column or row adds 8192.
        const Bytes zeros(std::size_t{c.width} * c.height * 2, 0);
        Bytes file =
            Sixteen(c.width, c.height, c.compression, c.compression == 1 ? Zlib(zeros) : Bzip2(zeros));
        const Bytes behind = Sixteen(1, 1, 0, PixelBytes({0xABCD}));
        file.insert(file.end(), behind.begin(), behind.end());
        WriteBytes(PathOf("zeros.bin"), file);

        // Both pictures load from this one stream, so the second load starts where the first one
        // left off. If a refused picture didn't move the stream to the end of its data, the next
        // header would be read from the wrong place.
        ZEFile stream(PathOf("zeros.bin"), ZEfileMode::Read);
        ZEPictureSixteen picture, next;
        EXPECT_EQ(picture.LoadFromStream(stream), c.loads) << c.width << " x " << c.height;
        EXPECT_EQ(picture.GetSize(), c.loads ? zeros.size() : 0u) << c.width << " x " << c.height;
        ASSERT_TRUE(next.LoadFromStream(stream)) << c.width << " x " << c.height;
        EXPECT_EQ(PixelsOf(next), (std::vector<std::uint16_t>{0xABCD}));
    }
}

// The header keeps promising the full data while the file ends earlier. Cuts below 12 bytes fall
// in the header, the later ones in the data; the raw file has 24 bytes and so fails at lengths 0
// to 23. The uncut file is left out, as it would load.
TEST(PictureSixteen, TruncatedFilesFailAtEveryLength)
{
    for (const std::uint32_t compression : {0u, 1u, 2u}) {
        const Bytes data = compression == 0   ? PixelBytes(kPixels)
                           : compression == 1 ? Zlib(PixelBytes(kPixels))
                                              : Bzip2(PixelBytes(kPixels));
        const Bytes whole = Sixteen(3, 2, compression, data);
        for (std::size_t length = 0; length < whole.size(); ++length) {
            WriteBytes(PathOf("cut.sxt"),
                       Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
            ZEPictureSixteen picture;
            EXPECT_FALSE(picture.LoadFromFile(PathOf("cut.sxt"))) << compression << " cut at " << length;
            EXPECT_FALSE(picture.IsValid());
        }
    }
}

TEST(PictureSixteen, AStreamIsReadPastAPictureThatDoesNotDecode)
{
    // Four records in a row: bzip2 garbage, a good picture, an unknown compression 7, another good
    // one. They start at bytes 0, 36, 60 and 77, so the reader has to step over bad data by the
    // size in the header and not by how much a decoder used. The third shows this best: its 2 x 1
    // pixels would take 4 bytes but its data has 5.
    Bytes file = Sixteen(3, 2, 2, Bytes(24, 0x33));
    const Bytes second = Sixteen(3, 2, 0, PixelBytes(kPixels));
    const Bytes third = Sixteen(2, 1, 7, Bytes(5, 1));
    const Bytes fourth = Sixteen(1, 1, 0, PixelBytes({0xABCD}));
    for (const Bytes* part : {&second, &third, &fourth})
        file.insert(file.end(), part->begin(), part->end());
    WriteBytes(PathOf("records.bin"), file);

    ZEFile stream(PathOf("records.bin"), ZEfileMode::Read);
    ZEPictureSixteen first, next, unknown, last;
    // The order of the loads is part of the test: each picture continues behind the record before
    // it, and a failed load must leave the stream usable for the next.
    EXPECT_FALSE(first.LoadFromStream(stream));
    ASSERT_TRUE(next.LoadFromStream(stream));
    EXPECT_EQ(PixelsOf(next), kPixels);
    EXPECT_FALSE(unknown.LoadFromStream(stream));
    ASSERT_TRUE(last.LoadFromStream(stream));
    EXPECT_EQ(PixelsOf(last), (std::vector<std::uint16_t>{0xABCD}));
}

TEST(PictureSixteen, InformationFromTheHeader)
{
    // Ten zero bytes are no bzip2 data, so the information has to come from the header without
    // decoding. The byte size is that of the unpacked pixels: 40 x 30 x 2 = 2400.
    WriteBytes(PathOf("info.sxt"), Sixteen(40, 30, 2, Bytes(10, 0)));
    ZEPictureSixteen picture;
    const ZEPictureInfo info = picture.GetInfoFromFile(PathOf("info.sxt"));
    EXPECT_EQ(info.muwWidth, 40);
    EXPECT_EQ(info.muwHeight, 30);
    EXPECT_EQ(info.muwBitsPerPixel, 16);
    EXPECT_EQ(info.mulByteSize, 2400u);
    // A missing file shows as a width of zero here, as there is no other sign of failure in the
    // result.
    EXPECT_EQ(picture.GetInfoFromFile(PathOf("missing.sxt")).muwWidth, 0);
    EXPECT_FALSE(picture.LoadFromFile(PathOf("missing.sxt")));
}

// An 18-byte TGA header made by hand.
Bytes TgaHeader(std::uint16_t width, std::uint16_t height, std::uint8_t depth)
{
    // Type 2 in the third byte is uncompressed true colour. The last header byte, 1, announces one
    // attribute bit a pixel and leaves the origin at the bottom left, so the first row in the file
    // is the lowest one.
    Bytes bytes = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Append16(bytes, width);
    Append16(bytes, height);
    bytes.push_back(depth);
    bytes.push_back(1);
    return bytes;
}

TEST(PictureTarga, ReadsHandMadeFilesBottomRowFirst)
{
    Bytes file = TgaHeader(2, 2, 16);
    // The bottom row goes into the file first and must come out last, as pictures in memory start
    // with the top row.
    const Bytes bottom = PixelBytes({0x7C00, 0x03E0});
    const Bytes top = PixelBytes({0x001F, 0x7FFF});
    file.insert(file.end(), bottom.begin(), bottom.end());
    file.insert(file.end(), top.begin(), top.end());
    WriteBytes(PathOf("hand.tga"), file);
    ZEPictureTarga picture(PathOf("hand.tga"));
    ASSERT_TRUE(picture.IsValid());
    EXPECT_EQ(picture.GetPixelFormat(), ZEPicturePixel::RGB15);
    EXPECT_EQ(PixelsOf(picture), (std::vector<std::uint16_t>{0x001F, 0x7FFF, 0x7C00, 0x03E0}));

    // One pixel a row, three bytes each: a flipped picture would start with 4, this one keeps the
    // 1 that comes first in the file.
    Bytes deep = TgaHeader(1, 2, 24);
    for (std::uint8_t b : {1, 2, 3, 4, 5, 6})
        deep.push_back(b);
    WriteBytes(PathOf("deep.tga"), deep);
    ZEPictureTarga colours(PathOf("deep.tga"));
    ASSERT_TRUE(colours.IsValid());
    EXPECT_EQ(colours.GetPixelFormat(), ZEPicturePixel::RGB24);
    EXPECT_EQ(colours.GetDataPointer()[0], 1) << "other depths are kept in file order";
}

TEST(PictureTarga, WritesFiveFiveFiveBottomRowFirst)
{
    WriteBytes(PathOf("pair.sxt"), Sixteen(1, 2, 0, PixelBytes({0xFFFF, 0xF800})));
    ZEPictureSixteen picture(PathOf("pair.sxt"));
    ZEPictureTarga shot;
    // Assigning through the base class hands the pixels of one file type to an object of the
    // other.
    static_cast<ZEPicture&>(shot) = picture;
    ASSERT_TRUE(shot.SaveToFile(PathOf("shot.tga")));
    // Saving converts the picture itself and not a copy of it, so the caller holds a 5-5-5 picture
    // afterwards.
    EXPECT_EQ(shot.GetPixelFormat(), ZEPicturePixel::RGB15);
    const Bytes written = ReadBytes(PathOf("shot.tga"));
    Bytes expected = TgaHeader(1, 2, 16);
    // The attribute bit that the header announces is set in every pixel: opaque to a viewer.
    const Bytes rows = PixelBytes({0xFC00, 0xFFFF});
    expected.insert(expected.end(), rows.begin(), rows.end());
    EXPECT_EQ(written, expected);
    EXPECT_EQ(PixelsOf(shot), (std::vector<std::uint16_t>{0x7FFF, 0x7C00})) << "the picture keeps its pixels";

    ZEPictureTarga back(PathOf("shot.tga"));
    // Loading keeps the attribute bit, so the pixels read back differ from those of the saved
    // picture by 0x8000.
    EXPECT_EQ(PixelsOf(back), (std::vector<std::uint16_t>{0xFFFF, 0xFC00}));
}

TEST(PictureTarga, DamagedFilesFail)
{
    Bytes whole = TgaHeader(2, 2, 16);
    const Bytes pixels = PixelBytes({1, 2, 3, 4});
    whole.insert(whole.end(), pixels.begin(), pixels.end());
    // The file has 26 bytes, 18 of header and 8 of pixels, and each shorter length must fail,
    // whether the cut is in the header or in the rows.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        WriteBytes(PathOf("cut.tga"),
                   Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
        ZEPictureTarga picture;
        EXPECT_FALSE(picture.LoadFromFile(PathOf("cut.tga"))) << length;
        EXPECT_FALSE(picture.IsValid());
    }
    WriteBytes(PathOf("odd.tga"), TgaHeader(2, 2, 12));
    ZEPictureTarga odd;
    EXPECT_FALSE(odd.LoadFromFile(PathOf("odd.tga")));
    // The width has already been taken from the header when the load fails, as with sixteen
    // streams.
    EXPECT_EQ(odd.GetWidth(), 2);
}

}   // namespace

/*
 * Tests the dictionary behind vector frames, in which each entry is a run of four pixels and a
 * frame is a grid of entry indexes. The tests build dictionaries from plain pixel lists or from a
 * file, change them through shadow, fog and 15-bit conversion, and compare the pixels afterwards.
 * Several changes depend on state kept in the dictionary, such as its current shadow colour or a
 * blend already made, so calls are repeated to show that the second one behaves.
 */
#include "game/sprites/OWFrameDictionary.h"

#include "game/sprites/OWFrameDecoding.h"
#include "support/TemporaryFolder.h"
#include "zelibng/files/ZEFile.h"

#include <zlib.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {
constexpr uint16_t kA = 0x0100;
constexpr uint16_t kB = 0x0200;

// Four pixels make an entry, so the list length must be a multiple of four; the division would
// drop a remainder.
OWFrameDictionary Make(const std::vector<uint16_t>& pixels)
{
    OWFrameDictionary dictionary;
    dictionary.SetEntries(pixels.data(), static_cast<uint16_t>(pixels.size() / 4));
    return dictionary;
}

std::vector<uint16_t> Pixels(const OWFrameDictionary& d)
{
    return {d.mpEntries.get(), d.mpEntries.get() + d.GetPixelCount()};
}
}   // namespace

TEST(FrameDictionary, VectorFramesDecodeEntriesAndRefuseBadIndexes)
{
    // Entry 0 is 1 to 4 and entry 1 is 5 to 8, so the indexes 1, 0 below draw 5 6 7 8 1 2 3 4.
    const OWFrameDictionary dictionary = Make({1, 2, 3, 4, 5, 6, 7, 8});
    const std::vector<uint16_t> frame = {1, 0, 0, 1};   // 8 x 2
    ASSERT_TRUE(IsValidVectorFrame(frame.data(), 8, 8, 2, dictionary));
    std::vector<uint16_t> out(20, 0xBEEF);   // pitch of 10 pixels
    OWUncompressVectorFrame(frame.data(), out.data(), 4, 8, 2, dictionary);
    const std::vector<uint16_t> expected = {5, 6, 7, 8, 1, 2, 3, 4, 0xBEEF, 0xBEEF,
                                            1, 2, 3, 4, 5, 6, 7, 8, 0xBEEF, 0xBEEF};
    EXPECT_EQ(out, expected);

    // Two entries allow the indexes 0 and 1 only.
    const std::vector<uint16_t> bad = {2, 0};
    EXPECT_FALSE(IsValidVectorFrame(bad.data(), 4, 8, 1, dictionary)) << "index past the entries";
    EXPECT_FALSE(IsValidVectorFrame(frame.data(), 6, 8, 2, dictionary)) << "data cut short";
    EXPECT_FALSE(IsValidVectorFrame(frame.data(), 8, 6, 2, dictionary)) << "width not a multiple of 4";
}

TEST(FrameDictionary, ShadowLawMovesShadowPixelsFromColourToColour)
{
    OWFrameDictionary d = Make({OWpixel::kShadowMarker, kA, kB, 0x1234});
    // The marker becomes kA, and the pixel that already had that colour steps aside to kA + 1, so
    // the two remain distinguishable.
    d.ApplyTovikLaw(kA);
    EXPECT_EQ(Pixels(d), (std::vector<uint16_t>{kA, kA + 1, kB, 0x1234}));
    // Pixels of colour kA are now shadow. Treating them as ordinary ones again would push them to
    // kA + 1 and lose the shadow.
    d.ApplyTovikLaw(kA);
    EXPECT_EQ(Pixels(d), (std::vector<uint16_t>{kA, kA + 1, kB, 0x1234})) << "same colour again";
    // Shadow pixels follow from kA to kB and the ordinary kB pixel steps aside. The pixel moved
    // earlier stays at kA + 1 and does not return to its first colour.
    d.ApplyTovikLaw(kB);
    EXPECT_EQ(Pixels(d), (std::vector<uint16_t>{kB, kA + 1, kB + 1, 0x1234}));
    EXPECT_EQ(d.muwShadowColour, kB);
    EXPECT_TRUE(d.mbTovikLaw);
}

TEST(FrameDictionary, VariantCopiesBlendOnceAndKeepTheOriginal)
{
    const OWFrameDictionary day = Make({0xFFFF, 0x0000, OWpixel::kTransparent, OWpixel::kShadowMarker});
    // The copy has its own pixels, so blending it leaves the day dictionary as it was.
    OWFrameDictionary fog(day, OWSpriteVariant::Fog);
    EXPECT_EQ(day.mpEntries[0], 0xFFFF);
    const uint16_t white = static_cast<uint16_t>((30 << 11) | (60 << 5) | 30);
    const uint16_t black = static_cast<uint16_t>((12 << 11) | (24 << 5) | 12);
    EXPECT_EQ(Pixels(fog),
              (std::vector<uint16_t>{white, black, OWpixel::kTransparent, OWpixel::kShadowMarker}));
    fog.ApplyFogEffect(OWpixel::kFogPercent, OWpixel::kFogColour);
    EXPECT_EQ(fog.mpEntries[0], white) << "a blend is applied once";

    OWFrameDictionary night(day, OWSpriteVariant::Night);
    EXPECT_EQ(night.mpEntries[0], (15 << 11) | (34 << 5) | 18);

    // Assignment carries the fog flag along with the pixels; without it the copy could be blended
    // a second time.
    OWFrameDictionary copy;
    copy = fog;
    EXPECT_EQ(Pixels(copy), Pixels(fog));
    EXPECT_TRUE(copy.mbFog);
    copy.ConvertToFifteen();
    EXPECT_EQ(copy.mpEntries[2], OWpixel::kTransparentFifteen);
}

TEST(FrameDictionary, EntriesAreReadWithTheirCrcAndAShortFileIsRefused)
{
    const TemporaryFolder folder;
    // Two entries, little-endian; 0x07E0 is the stored alias of the transparent colour.
    const std::string bytes("\xE0\x07\x34\x12\x1F\x00\xFF\xFF"
                            "\x01\x00\x02\x00\x03\x00\x04\x00",
                            16);
    folder.Write("dictionary", bytes);
    {
        ZEFile file(folder / "dictionary", ZEfileMode::Read);
        OWFrameDictionary d;
        ASSERT_TRUE(d.InitializeEntriesFromFile(2, file));
        EXPECT_EQ(Pixels(d),
                  (std::vector<uint16_t>{OWpixel::kTransparent, 0x1234, 0x001F, 0xFFFF, 1, 2, 3, 4}));
        // The checksum covers the bytes as stored, so it is taken with 0x07E0 still in place, not
        // with the transparent colour that replaces it in memory.
        EXPECT_EQ(d.mulCrc,
                  static_cast<uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), 16)));
    }
    {
        ZEFile file(folder / "dictionary", ZEfileMode::Read);
        OWFrameDictionary d;
        // Three entries need 24 bytes and the file has 16. The refused dictionary must end up
        // empty, not partly filled.
        EXPECT_FALSE(d.InitializeEntriesFromFile(3, file)) << "more entries than bytes";
        EXPECT_EQ(d.muwEntryCount, 0u);
        EXPECT_EQ(d.mpEntries, nullptr);
    }
}

TEST(FrameDictionary, DumpWritesSixteenValuesALine)
{
    const TemporaryFolder folder;
    std::vector<uint16_t> pixels(20);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uint16_t>(0xAB00 + i);
    {
        ZEFile file(folder / "dump.txt", ZEfileMode::Write);
        Make(pixels).Dump(file);
        // An empty dictionary writes nothing, not even a line end, so the expected text comes from
        // the first dump alone.
        OWFrameDictionary().Dump(file);
    }
    std::string expected;
    for (size_t i = 0; i < pixels.size(); ++i) {
        char text[8];
        std::snprintf(text, sizeof(text), "%04x ", pixels[i]);
        expected += text;
        // Index 15 ends the full line and 19 the short one of four values.
        if (i == 15 || i == 19)
            expected += "\n";
    }
    EXPECT_EQ(folder.Read("dump.txt"), expected);
}

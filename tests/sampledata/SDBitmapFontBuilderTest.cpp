/*
 * Builds bitmap fonts from a TrueType face, saves them and tests what the game's own loader makes
 * of the file. The fixture's BuildAndLoad does the whole round trip, so a fault in the building,
 * the saving or the loading shows up alike. The tests then look at the character table and at the
 * two picture sheets, one for colour and one for opacity, which are addressed with the same
 * coordinates.
 */
#include "sampledata/fonts/SDBitmapFontBuilder.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr int kHeight = 18;

class BitmapFontBuilder : public testing::Test
{
protected:
    // The font as the game loads it from its file.
    std::unique_ptr<ZENativeFont> BuildAndLoad(const std::optional<SDColour>& halo = std::nullopt)
    {
        const SDTrueTypeFace face = SDTrueTypeFace::ForLineHeight(SDTypeface::Serif, kHeight);
        const auto built = SDBitmapFontBuilder::Build("Sample", face, kHeight, SDColour{1, 1, 0.5f, 1}, halo);
        const std::string path = mFolder / "Sample.fnt";
        EXPECT_TRUE(built->Save(path));
        auto loaded = std::make_unique<ZENativeFont>(path);
        EXPECT_TRUE(loaded->IsValid());
        return loaded;
    }

    TemporaryFolder mFolder;
};

TEST_F(BitmapFontBuilder, HoldsEveryPrintableLatinOneCharacterAtTheLineHeight)
{
    const auto font = BuildAndLoad();
    EXPECT_EQ(font->GetName(), "Sample");
    EXPECT_EQ(font->GetHeight(), uint32_t(kHeight));
    EXPECT_LE(font->GetBaseLine(), uint32_t(kHeight));
    // The base line must lie in the lower half of the line: above 9 and at most 18.
    EXPECT_GT(font->GetBaseLine(), uint32_t(kHeight / 2));
    const auto& table = font->GetCharactersInfo();
    // 95 codes from 0x20 to 0x7E and 96 from 0xA0 to 0xFF. The loop below tries the ends of both
    // ranges, and 0x7F stands for the gap between them.
    EXPECT_EQ(table.size(), size_t(95 + 96));
    for (const wchar_t code : {L' ', L'A', L'~', wchar_t(0xA0), wchar_t(0xE9), wchar_t(0xFF)})
        EXPECT_EQ(table.count(code), 1u) << int(code);
    EXPECT_EQ(table.count(wchar_t(0x7F)), 0u);
    const ZEPictureSixteen& colour = font->GetPicture(PictureName::Colour);
    const ZEPictureSixteen& alpha = font->GetPicture(PictureName::Alpha);
    EXPECT_EQ(colour.GetWidth(), alpha.GetWidth());
    EXPECT_EQ(colour.GetHeight(), kHeight);
    // A glyph's right end is exclusive, so it may equal the sheet's width but not exceed it.
    for (const auto& [code, info] : table)
        EXPECT_LE(info.ulX + info.ulWidth, colour.GetWidth()) << int(code);
}

TEST_F(BitmapFontBuilder, GlyphsHaveInkAndBlanksStillMoveThePen)
{
    const auto font = BuildAndLoad();
    const CharacterInfo* space = font->GetCharacterInfo(L' ');
    ASSERT_NE(space, nullptr);
    EXPECT_GT(space->ulWidth, 0u) << "a glyph of no width would not move the pen past it";
    EXPECT_GT(font->GetCharacterWidth(L' '), 2);

    // The opacity of a letter is in the blue channel of the second sheet.
    const CharacterInfo* letter = font->GetCharacterInfo(L'H');
    ASSERT_NE(letter, nullptr);
    const ZEPictureSixteen& alpha = font->GetPicture(PictureName::Alpha);
    // The mask keeps the low five bits, 0 to 31, so a pixel counts as inked when it is more than
    // about half opaque.
    int inked = 0;
    for (uint16_t y = 0; y < kHeight; ++y)
        for (uint32_t x = letter->ulX; x < letter->ulX + letter->ulWidth; ++x)
            inked += (alpha.GetPixel16(uint16_t(x), y) & 0x1F) > 16 ? 1 : 0;
    EXPECT_GT(inked, 10);
    // Wider letters measure wider; a word measures as its letters.
    EXPECT_GT(font->GetCharacterWidth(L'W'), font->GetCharacterWidth(L'i'));
    // Holds only while no kerning is applied between letters.
    EXPECT_EQ(font->GetWidth(L"Wi"), font->GetCharacterWidth(L'W') + font->GetCharacterWidth(L'i'));
}

// A halo rings each letter with a pixel of its colour and leaves the pen where it was.
TEST_F(BitmapFontBuilder, AHaloRingsTheLettersWithoutMovingThePen)
{
    const auto plain = BuildAndLoad();
    const auto ringed = BuildAndLoad(SDColour{0, 0, 0, 1});
    // The halo widens the glyph's cell by its reach on both sides, while the width that moves the
    // pen stays the same. Text with and without a halo can thus be laid over each other.
    for (const wchar_t code : {L'H', L'i', L'W'}) {
        EXPECT_EQ(ringed->GetCharacterWidth(code), plain->GetCharacterWidth(code)) << char(code);
        EXPECT_EQ(ringed->GetCharacterInfo(code)->ulWidth,
                  plain->GetCharacterInfo(code)->ulWidth + 2 * SDBitmapFontBuilder::kHaloReach)
            << char(code);
    }
    // The first column of the H is halo only: black wherever the ink beside it shows it.
    const CharacterInfo* letter = ringed->GetCharacterInfo(L'H');
    const ZEPictureSixteen& colour = ringed->GetPicture(PictureName::Colour);
    const ZEPictureSixteen& alpha = ringed->GetPicture(PictureName::Alpha);
    int ringedPixels = 0;
    for (uint16_t y = 0; y < kHeight; ++y) {
        const auto x = uint16_t(letter->ulX);
        // Where the opacity is zero the colour does not show, so only the other rows are compared
        // with black.
        if ((alpha.GetPixel16(x, y) & 0x1F) != 0) {
            ++ringedPixels;
            EXPECT_EQ(colour.GetPixel16(x, y), 0u) << "row " << y;
        }
    }
    // Without this count the test would also pass if the column were wholly transparent.
    EXPECT_GT(ringedPixels, 5);
}

}   // namespace

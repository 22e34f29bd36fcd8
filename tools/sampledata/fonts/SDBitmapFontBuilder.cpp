#include "sampledata/fonts/SDBitmapFontBuilder.h"

#include "sampledata/art/SDCanvas.h"
#include "sampledata/art/SDPixel565.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Columns between glyphs in the sheets, so that a clipped blit never picks up a neighbour.
constexpr int kGlyphGap = 1;
// Coverage below this is left out of a glyph's tight box.
constexpr float kInkThreshold = 1.0f / 64.0f;
constexpr float kAlphaRedBlueLevels = 31.0f;
constexpr float kAlphaGreenLevels = 63.0f;

struct Glyph
{
    uint16_t muwCode = 0;
    SDMask mMask;
    int miInkLeft = 0;   // first and last columns of the mask that hold ink; left > right when none
    int miInkRight = -1;
    CharacterInfo mInfo;
};

Glyph Rasterise(const SDTrueTypeFace& face, uint16_t code)
{
    Glyph glyph;
    glyph.muwCode = code;
    glyph.mMask = face.Render(std::u16string(1, char16_t(code)));
    const SDGlyphMetrics metrics = face.GetGlyphMetrics(code);
    const int penInMask = std::max(0, -metrics.miMinX);
    glyph.miInkLeft = glyph.mMask.miWidth;
    for (int x = 0; x < glyph.mMask.miWidth; ++x)
        for (int y = 0; y < glyph.mMask.miHeight; ++y)
            if (glyph.mMask.At(x, y) >= kInkThreshold) {
                glyph.miInkLeft = std::min(glyph.miInkLeft, x);
                glyph.miInkRight = std::max(glyph.miInkRight, x);
            }
    if (glyph.miInkRight < glyph.miInkLeft) {
        // A blank (the space itself): it needs a width of its own, since a glyph of no width draws
        // nothing and moves the pen by its leading bearing only.
        glyph.mInfo.ulWidth = uint32_t(std::max(1, metrics.miAdvance));
        glyph.mInfo.lTrailingBearing = metrics.miAdvance - int32_t(glyph.mInfo.ulWidth);
        return glyph;
    }
    const int width = glyph.miInkRight - glyph.miInkLeft + 1;
    glyph.mInfo.ulWidth = uint32_t(width);
    glyph.mInfo.lLeadingBearing = glyph.miInkLeft - penInMask;
    glyph.mInfo.lTrailingBearing = metrics.miAdvance - glyph.mInfo.lLeadingBearing - width;
    return glyph;
}

uint16_t AlphaPixel(float coverage)
{
    // Grey, so that the sheet reads as the glyphs; the engine takes the blue channel.
    const auto redBlue = uint16_t(std::lround(coverage * kAlphaRedBlueLevels));
    const auto green = uint16_t(std::lround(coverage * kAlphaGreenLevels));
    return uint16_t(redBlue << 11 | green << 5 | redBlue);
}

}   // namespace

std::unique_ptr<ZENativeFont> SDBitmapFontBuilder::Build(const std::string& name, const SDTrueTypeFace& face,
                                                         int height, const SDColour& colour,
                                                         const std::optional<SDColour>& halo)
{
    std::vector<Glyph> glyphs;
    for (uint16_t code = kFirstLow; code <= kLastLow; ++code)
        glyphs.push_back(Rasterise(face, code));
    for (uint16_t code = kFirstHigh; code <= kLastHigh; ++code)
        glyphs.push_back(Rasterise(face, code));
    // A halo widens every inked glyph by its reach on both sides; the pen moves as before.
    const int reach = halo ? kHaloReach : 0;
    for (Glyph& glyph : glyphs) {
        if (glyph.miInkRight < glyph.miInkLeft || reach == 0)
            continue;
        glyph.miInkLeft -= reach;
        glyph.mInfo.ulWidth += uint32_t(2 * reach);
        glyph.mInfo.lLeadingBearing -= reach;
        glyph.mInfo.lTrailingBearing -= reach;
    }

    int sheetWidth = 0;
    for (Glyph& glyph : glyphs) {
        glyph.mInfo.ulX = uint32_t(sheetWidth);
        sheetWidth += int(glyph.mInfo.ulWidth) + kGlyphGap;
    }
    // The face's line is centred in the font's height, which may be a pixel or two taller.
    const int top = std::max(0, (height - face.GetLineHeight()) / 2);

    ZEPicture blank(uint16_t(sheetWidth), uint16_t(height), ZEPicturePixel::RGB16);
    ZEPictureSixteen colourSheet;
    colourSheet.Clone(blank);
    ZEPictureSixteen alphaSheet;
    alphaSheet.Clone(blank);
    colourSheet.SetCompression(ZEPictureCompression::Zlib);
    alphaSheet.SetCompression(ZEPictureCompression::Zlib);
    const uint16_t ink = SDPixel565::FromColour(colour);
    ZENativeFont::CharacterTable table;
    for (const Glyph& glyph : glyphs) {
        const auto inkAt = [&glyph](int maskX, int maskY) {
            if (glyph.miInkRight < glyph.miInkLeft || maskX < 0 || maskY < 0 ||
                maskX >= glyph.mMask.miWidth || maskY >= glyph.mMask.miHeight)
                return 0.0f;
            return glyph.mMask.At(maskX, maskY);
        };
        for (int column = 0; column < int(glyph.mInfo.ulWidth) + kGlyphGap; ++column)
            for (int row = 0; row < height; ++row) {
                const int maskX = glyph.miInkLeft + column;
                const int maskY = row - top;
                const bool inCell = column < int(glyph.mInfo.ulWidth);
                const float coverage = inCell ? inkAt(maskX, maskY) : 0.0f;
                float around = 0;
                for (int dy = -reach; inCell && dy <= reach; ++dy)
                    for (int dx = -reach; dx <= reach; ++dx)
                        around = std::max(around, inkAt(maskX + dx, maskY + dy));
                const auto x = uint16_t(glyph.mInfo.ulX + uint32_t(column));
                colourSheet.SetPixel16(x, uint16_t(row),
                                       halo ? SDPixel565::FromColour(SDMix(*halo, colour, coverage)) : ink);
                alphaSheet.SetPixel16(x, uint16_t(row), AlphaPixel(std::max(coverage, around)));
            }
        table[wchar_t(glyph.muwCode)] = glyph.mInfo;
    }

    FONT_HEADER header;
    std::strncpy(header.acName.data(), name.c_str(), header.acName.size() - 1);
    header.ulHeight = uint32_t(height);
    NATIVE_FONT_HEADER nativeHeader;
    nativeHeader.ulBaseLine = uint32_t(top + face.GetAscent());
    nativeHeader.ulCharacterCount = uint32_t(table.size());
    return std::make_unique<ZENativeFont>(header, nativeHeader, SPACING_FONT_HEADER{}, table, colourSheet,
                                          alphaSheet);
}

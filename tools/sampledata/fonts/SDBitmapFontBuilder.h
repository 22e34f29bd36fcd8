// Rasterises a DejaVu face into one of the game's bitmap fonts: a record per character and two glyph
// sheets of the line's height, the text colour baked into the first and the opacity in the second.
#pragma once

#include "sampledata/art/SDColour.h"
#include "sampledata/fonts/SDTrueTypeFace.h"
#include "zelibng/text/ZENativeFont.h"

#include <memory>
#include <optional>
#include <string>

class SDBitmapFontBuilder
{
public:
    // The codes every font holds: printable ASCII and the printable upper half of Latin-1.
    static constexpr uint16_t kFirstLow = 32;
    static constexpr uint16_t kLastLow = 126;
    static constexpr uint16_t kFirstHigh = 160;
    static constexpr uint16_t kLastHigh = 255;

    // How far a glyph's halo reaches beyond its ink, in pixels.
    static constexpr int kHaloReach = 1;

    // The glyphs of the face in a font of the given line height and colour; with a halo colour, each
    // glyph is ringed by a pixel of it, so that the letters read on light and dark grounds alike.
    static std::unique_ptr<ZENativeFont> Build(const std::string& name, const SDTrueTypeFace& face,
                                               int height, const SDColour& colour,
                                               const std::optional<SDColour>& halo = std::nullopt);
};

// One installed DejaVu face at one size, opened through SDL_ttf: the rasteriser behind the bitmap fonts
// and behind every word painted into the sample pictures.
#pragma once

#include "sampledata/art/SDCanvas.h"

#include <SDL/SDL_ttf.h>

#include <memory>
#include <string>

enum class SDTypeface
{
    Sans,
    SansBold,
    SansCondensed,
    Serif,
    SerifBold,
    SerifItalic,
};

// Where one glyph lies relative to the pen, in pixels.
struct SDGlyphMetrics
{
    int miMinX = 0;
    int miMaxX = 0;
    int miAdvance = 0;
};

class SDTrueTypeFace
{
public:
    static constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";

    // Throws std::runtime_error when the face cannot be opened.
    SDTrueTypeFace(SDTypeface typeface, int pointSize);
    // The largest size whose lines are no taller than the given height.
    static SDTrueTypeFace ForLineHeight(SDTypeface typeface, int lineHeight);

    static std::string GetFileName(SDTypeface typeface);

    int GetPointSize() const { return miPointSize; }
    int GetLineHeight() const;
    int GetAscent() const;
    bool HasGlyph(uint16_t character) const;
    SDGlyphMetrics GetGlyphMetrics(uint16_t character) const;
    int Measure(const std::string& utf8) const;
    // The text's coverage, one line high; the pen starts at x = max(0, -first glyph's MinX).
    SDMask Render(const std::string& utf8) const;
    // The same for text given as 16-bit units.
    SDMask Render(const std::u16string& text) const;

private:
    struct Closer
    {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };

    static SDMask MaskOf(SDL_Surface* surface);

    std::unique_ptr<TTF_Font, Closer> mpFont;
    int miPointSize;
};

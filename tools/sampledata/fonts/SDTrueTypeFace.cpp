/*
 * Opens a font file at one point size through SDL_ttf and turns strings into masks of coverage
 * from 0 to 1. Construction starts the library on first use and opens the font, whose handle the
 * measuring and rendering calls then share. Both ways of rendering pass SDL_ttf's surface to one
 * conversion, which also frees it. Failures to start, open or render are thrown with SDL_ttf's own
 * message.
 */
#include "sampledata/fonts/SDTrueTypeFace.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kSmallestPointSize = 6;
constexpr int kLargestPointSize = 120;
constexpr int kAlphaShift = 24;
constexpr float kByteScale = 1.0f / 255.0f;

// SDL_ttf is started once for the whole run and stopped when the program ends.
class TrueTypeLibrary
{
public:
    TrueTypeLibrary()
    {
        if (TTF_Init() != 0)
            throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    }
    ~TrueTypeLibrary() { TTF_Quit(); }
    TrueTypeLibrary(const TrueTypeLibrary&) = delete;
    TrueTypeLibrary& operator=(const TrueTypeLibrary&) = delete;
};

void EnsureLibrary()
{
    // Built on the first call and kept until exit; if its constructor throws, the next call tries
    // again.
    static TrueTypeLibrary library;
}

struct SurfaceFree
{
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

}   // namespace

SDTrueTypeFace::SDTrueTypeFace(SDTypeface typeface, int pointSize) : miPointSize(pointSize)
{
    EnsureLibrary();
    const std::string path = std::string(kFontFolder) + GetFileName(typeface);
    mpFont.reset(TTF_OpenFont(path.c_str(), pointSize));
    if (!mpFont)
        throw std::runtime_error("cannot open the font " + path + ": " + TTF_GetError());
    // Without kerning a glyph's advance does not depend on its neighbours, so metrics taken glyph
    // by glyph still hold inside a longer string.
    TTF_SetFontKerning(mpFont.get(), 0);
}

SDTrueTypeFace SDTrueTypeFace::ForLineHeight(SDTypeface typeface, int lineHeight)
{
    // The smallest size is also the fallback, returned even when its own lines exceed the given
    // height.
    int best = kSmallestPointSize;
    for (int size = kSmallestPointSize; size <= kLargestPointSize; ++size) {
        // Each size tried opens the font file anew, and the first one too tall ends the search: if
        // 12 fits and 13 does not, best stays 12.
        if (SDTrueTypeFace(typeface, size).GetLineHeight() > lineHeight)
            break;
        best = size;
    }
    return SDTrueTypeFace(typeface, best);
}

std::string SDTrueTypeFace::GetFileName(SDTypeface typeface)
{
    switch (typeface) {
    case SDTypeface::Sans: return "DejaVuSans.ttf";
    case SDTypeface::SansBold: return "DejaVuSans-Bold.ttf";
    case SDTypeface::SansCondensed: return "DejaVuSansCondensed.ttf";
    case SDTypeface::Serif: return "DejaVuSerif.ttf";
    case SDTypeface::SerifBold: return "DejaVuSerif-Bold.ttf";
    case SDTypeface::SerifItalic: return "DejaVuSerif-Italic.ttf";
    }
    return "DejaVuSans.ttf";
}

int SDTrueTypeFace::GetLineHeight() const
{
    return TTF_FontHeight(mpFont.get());
}

int SDTrueTypeFace::GetAscent() const
{
    return TTF_FontAscent(mpFont.get());
}

bool SDTrueTypeFace::HasGlyph(uint16_t character) const
{
    return TTF_GlyphIsProvided(mpFont.get(), character) != 0;
}

SDGlyphMetrics SDTrueTypeFace::GetGlyphMetrics(uint16_t character) const
{
    SDGlyphMetrics metrics;
    int minY = 0;
    int maxY = 0;
    TTF_GlyphMetrics(mpFont.get(), character, &metrics.miMinX, &metrics.miMaxX, &minY, &maxY,
                     &metrics.miAdvance);
    return metrics;
}

int SDTrueTypeFace::Measure(const std::string& utf8) const
{
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(mpFont.get(), utf8.c_str(), &width, &height);
    return width;
}

SDMask SDTrueTypeFace::Render(const std::string& utf8) const
{
    // SDL_ttf reports an error for text of zero width, which MaskOf would turn into an exception,
    // so empty text gets its mask here.
    if (utf8.empty())
        return SDMask{0, GetLineHeight(), {}};
    const SDL_Color white{255, 255, 255, 0};
    return MaskOf(TTF_RenderUTF8_Blended(mpFont.get(), utf8.c_str(), white));
}

SDMask SDTrueTypeFace::Render(const std::u16string& text) const
{
    if (text.empty())
        return SDMask{0, GetLineHeight(), {}};
    // The extra zero unit ends the string, as SDL_ttf is given no length.
    std::vector<Uint16> units(text.size() + 1, 0);
    std::copy(text.begin(), text.end(), units.begin());
    const SDL_Color white{255, 255, 255, 0};
    return MaskOf(TTF_RenderUNICODE_Blended(mpFont.get(), units.data(), white));
}

SDMask SDTrueTypeFace::MaskOf(SDL_Surface* rendered)
{
    // Owned from here on, so the surface is freed even if allocating the mask throws.
    std::unique_ptr<SDL_Surface, SurfaceFree> surface(rendered);
    if (!surface)
        throw std::runtime_error(std::string("cannot render text: ") + TTF_GetError());
    SDMask mask{surface->w, surface->h, std::vector<float>(size_t(surface->w) * size_t(surface->h))};
    SDL_LockSurface(surface.get());
    // Blended text is 32-bit with its opacity in the top byte.
    for (int y = 0; y < surface->h; ++y) {
        // Rows are found by pitch, which counts bytes and may exceed four times the width, while
        // the mask is packed without gaps. An opacity of 128 becomes 128/255, about 0.5.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            size_t(y) * size_t(surface->pitch));
        for (int x = 0; x < surface->w; ++x)
            mask.mafCoverage[size_t(y) * size_t(surface->w) + size_t(x)] =
                float(row[x] >> kAlphaShift) * kByteScale;
    }
    SDL_UnlockSurface(surface.get());
    return mask;
}

// The render context of the bitmap fonts: turns a font's glyph sheets into draw-manager surfaces and
// copies one glyph at a time from them onto a target surface, alpha-blended or colour-keyed.

#pragma once

#include "zelibng/text/ZERenderContext.h"

#include <cstdint>
#include <map>

class ZEDrawManager;

struct GLYPHS
{
    uint32_t mulColour = 0;
    uint32_t mulAlpha = 0;   // 0 when the set is colour-keyed
};

class ZENativeRenderContext : public ZERenderContext
{
public:
    explicit ZENativeRenderContext(uint32_t targetSurface);
    ZENativeRenderContext(const ZENativeRenderContext&) = delete;
    ZENativeRenderContext& operator=(const ZENativeRenderContext&) = delete;
    ~ZENativeRenderContext() override;

    bool BlitGlyph(uint32_t glyphSet, const ZEGeoBoundingBox2D& source,
                   const ZEGeoBoundingBox2D& destination) override;
    uint32_t LoadGlyphs(ZEPictureSixteen& colour, ZEPictureSixteen& alpha, bool noAlpha) override;
    void UnloadGlyphs(uint32_t glyphSet) override;

    void SetSurface(uint32_t targetSurface) { mulTarget = targetSurface; }
    uint32_t GetSurface() const { return mulTarget; }
    ZEDrawManager* GetDrawManager() const { return mpDrawManager; }
    const GLYPHS* GetGlyphs(uint32_t glyphSet) const;

    static uint16_t MakeRGB15(uint8_t red, uint8_t green, uint8_t blue);
    static uint16_t MakeRGB16(uint8_t red, uint8_t green, uint8_t blue);
    // Colour pixels under a zero alpha become the key colour, pure green in the surface's format.
    void PrepareForNoAlpha(GLYPHS& glyphs);

private:
    uint32_t CreateSheet(ZEPictureSixteen& picture);

    ZEDrawManager* mpDrawManager;
    uint32_t mulTarget;
    std::map<uint32_t, GLYPHS> mGlyphSets;
    uint32_t mulLastHandle = 0;
};

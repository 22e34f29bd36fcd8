// What a bitmap font draws through: it turns a font's glyph sheets into glyph sets of its own and
// copies one glyph at a time from them.

#pragma once

#include "zelibng/geometry/ZEGeoBoundingBox2D.h"

#include <cstdint>

class ZEPictureSixteen;

class ZERenderContext
{
public:
    virtual ~ZERenderContext() = default;

    virtual bool BlitGlyph(uint32_t glyphSet, const ZEGeoBoundingBox2D& source,
                           const ZEGeoBoundingBox2D& destination) = 0;
    // Returns the handle of the new glyph set, never 0.
    virtual uint32_t LoadGlyphs(ZEPictureSixteen& colour, ZEPictureSixteen& alpha, bool noAlpha) = 0;
    virtual void UnloadGlyphs(uint32_t glyphSet) = 0;
};

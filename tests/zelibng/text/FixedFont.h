// A font of fixed character widths that records where each character was drawn, for layout tests.

#pragma once

#include "zelibng/text/ZEFont.h"

#include <map>
#include <vector>

// Lets layout tests read back what a text renderer drew, without looking at pixels. A drawing call
// to Render notes the character and pen position in mDrawn, and measuring calls move the pen by
// the same width without noting anything. WordStarts then splits the record into words. Nothing
// here clears mDrawn, so a test that wants the words of one layout needs a fresh font.
class FixedFont : public ZEFont
{
public:
    struct Glyph
    {
        wchar_t character;
        float x;
        float y;
    };

    // Every character is `width` pixels wide unless given a width of its own.
    FixedFont(uint32_t width, uint32_t height, uint32_t baseLine = 0)
        : ZEFont(Header(height)), muWidth(width), muBaseLine(baseLine)
    {}

    void SetWidth(wchar_t character, uint32_t width) { mWidths[character] = width; }

    uint32_t GetImplementationVersion() const override { return 1; }
    Tag GetImplementationTag() const override { return {'T', 'E', 'S', 'T', 'F', 'T'}; }
    uint32_t GetBaseLine() const override { return muBaseLine; }
    using ZEFont::GetCharacterWidth;
    // The using declaration before this override keeps the base class overloads callable, which
    // the override would otherwise hide; Render does the same.
    uint32_t GetCharacterWidth(wchar_t character, int32_t& leading, int32_t& trailing) override
    {
        leading = 0;
        trailing = 0;
        const auto found = mWidths.find(character);
        return found != mWidths.end() ? found->second : muWidth;
    }
    int32_t GetExtraSpacing() const override { return 0; }
    using ZEFont::Render;
    bool Render(wchar_t character, ZEGeoPoint2D& pen, const ZEGeoBoundingBox2D& /*clip*/,
                bool measureOnly) override
    {
        if (!measureOnly)
            mDrawn.push_back({character, pen.x, pen.y});
        int32_t leading = 0;
        int32_t trailing = 0;
        pen.x += static_cast<float>(GetCharacterWidth(character, leading, trailing));
        return true;
    }

    // The pen position of the first character of every drawn word, in drawing order.
    std::vector<Glyph> WordStarts() const
    {
        std::vector<Glyph> starts;
        // A character continues a word only if it sits exactly where the previous one ended: at
        // width 5, x 2 then 7 continues, 2 then 17 starts a new word. Exact float comparison works
        // because it repeats the addition Render made.
        for (size_t i = 0; i < mDrawn.size(); ++i)
            if (i == 0 || mDrawn[i].x != mDrawn[i - 1].x + float(Width(mDrawn[i - 1].character)) ||
                mDrawn[i].y != mDrawn[i - 1].y)
                starts.push_back(mDrawn[i]);
        return starts;
    }

    std::vector<Glyph> mDrawn;

private:
    static FONT_HEADER Header(uint32_t height)
    {
        FONT_HEADER header;
        header.ulHeight = height;
        return header;
    }

    // Const lookup for WordStarts, which cannot call the non-const GetCharacterWidth. Both must
    // agree, or words split in the wrong places.
    uint32_t Width(wchar_t character) const
    {
        const auto found = mWidths.find(character);
        return found != mWidths.end() ? found->second : muWidth;
    }

    uint32_t muWidth;
    uint32_t muBaseLine;
    std::map<wchar_t, uint32_t> mWidths;
};

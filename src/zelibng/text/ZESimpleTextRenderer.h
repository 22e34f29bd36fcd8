// The one text layout of the game: lays the words of a text out in a box with one font, wrapping at
// word boundaries, aligning lines left, centred or right, justifying them, centring a single line
// vertically, and keeping the text that did not fit. In silent mode it only measures.

#pragma once

#include "zelibng/base/ZEFlags.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/text/ZETextSpliter.h"

#include <cstdint>
#include <string>
#include <vector>

class ZEFont;

enum class ZETextLayout : uint32_t
{
    Left = 1,
    Centred = 2,
    Justified = 4,
    Right = 8,
    VerticalCentre = 16,
};

using ZETextLayoutFlags = ZEFlags<ZETextLayout>;

class ZESimpleTextRenderer
{
public:
    using Tokens = std::vector<std::wstring>;

    static constexpr uint32_t kDefaultMargin = 2;
    static constexpr size_t kShortWordLength = 5;        // a last word this short never stands alone
    static constexpr size_t kLongestCheckedWord = 256;   // longer words stop the single-word check

    // Lays the text out in the box; returns the number of lines. Overlap is taken off every line's height,
    // and with singleWordCheck a text holding a word wider than a line is drawn character by character on one
    // line instead.
    uint16_t Render(ZEFont& font, const std::wstring& text, const ZEGeoBoundingBox2D& box,
                    ZETextLayoutFlags flags, uint16_t overlap, bool singleWordCheck);
    // Lays one line out at a point, which is its left end, centre or right end by the flags.
    bool Render(ZEFont& font, const std::wstring& text, const ZEGeoPoint2D& point, ZETextLayoutFlags flags);

    const ZEGeoBoundingBox2D& GetNeededBox() const { return mNeededBox; }
    uint32_t GetRenderedCharacterNumber() const { return mulRenderedCount; }
    const std::wstring& GetUnrenderedText() const { return mUnrenderedText; }
    void SetSilentMode(bool silent) { mbSilent = silent; }

    static bool CanLineBeJustified(bool endsWithLineBreak, size_t tokenCount, size_t lastToken,
                                   size_t tokensEnd);
    static bool OneWordBiggerThanALine(ZEFont& font, float lineWidth, const Tokens& tokens);

    // Builds one line from token `token` on; leaves `token` at the line's last token and returns the
    // line's width in pixels.
    static int32_t BuildTextLine(ZEFont& font, const Tokens& tokens, const Tokens& separators, size_t& token,
                                 bool& endsWithLineBreak, int32_t lineWidth, int32_t spaceWidth);
    static std::wstring BuildUnrenderedText(const Tokens& tokens, const Tokens& separators, size_t from);
    uint16_t RenderSingleWord(ZEFont& font, const std::wstring& text, const ZEGeoBoundingBox2D& box,
                              ZETextLayoutFlags flags, uint16_t overlap);

private:
    std::wstring mUnrenderedText;
    uint32_t mulRenderedCount = 0;
    bool mbSilent = false;
    uint32_t mulMargin = kDefaultMargin;
    ZEGeoBoundingBox2D mNeededBox{0, 0, 0, 0};
};

/*
 * Lays out text in a box line by line and draws it through a font. The text is split into tokens
 * and the separators between them; for each line BuildTextLine picks the last token and returns
 * the width, then Render places the pen by the alignment flags and draws the tokens. Text that
 * finds no room is kept in mUnrenderedText, and each call replaces that text, the rendered count
 * and the needed box of the call before. When asked to check for it, a word wider than the box
 * sends the whole text to RenderSingleWord instead. The variant that takes a point builds a box
 * around the text and hands it to the box variant.
 */
#include "zelibng/text/ZESimpleTextRenderer.h"

#include "zelibng/base/ZENarrow.h"
#include "zelibng/text/ZEFont.h"

#include <algorithm>

namespace {

constexpr wchar_t kSeparators[] = L" \n\r\t";
constexpr wchar_t kLineFeed = L'\n';

bool EndsAtLineFeed(const ZESimpleTextRenderer::Tokens& separators, size_t token)
{
    // The last token may have no separator after it, hence the bounds test. A separator of several
    // characters, such as a carriage return with a line feed, does not count.
    return token < separators.size() && separators[token].size() == 1 && separators[token][0] == kLineFeed;
}

int32_t NonNegative(int32_t width)
{
    // A negative width counts as nothing, so it cannot make room for further words on the line.
    return std::max(width, 0);
}

// The walk of one line over the tokens, and the two ways in which a line ends.
struct LineWalk
{
    ZEFont& font;
    const ZESimpleTextRenderer::Tokens& tokens;
    const ZESimpleTextRenderer::Tokens& separators;
    size_t first;
    size_t last;
    int32_t spaceWidth;

    // A short final word does not stand alone on the next line: the word before it goes down too.
    int32_t KeepShortLastWordCompany(size_t& token, int32_t r) const
    {
        // Callers come here with token before the last one, so next is a valid index. If a line
        // holds tokens 0 to 3 and a short token 4 ends the text or its paragraph, token drops to 2
        // and the next line starts with token 3.
        const size_t next = token + 1;
        const bool keep = EndsAtLineFeed(separators, token) ||
                          tokens[next].size() > ZESimpleTextRenderer::kShortWordLength ||
                          (next != last && !EndsAtLineFeed(separators, next)) || token == first;
        if (!keep) {
            r -= font.GetWidth(tokens[token]);
            --token;
        }
        return r;
    }

    // The walk reached the text's last token.
    int32_t EndAtLastToken(size_t& token, int32_t r, int placed, int32_t lineWidth) const
    {
        const int32_t t = font.GetWidth(tokens[token]);
        if (t >= 0 && t > lineWidth && placed == 0)
            return t;
        if (r + t <= lineWidth)
            return r + NonNegative(t);
        // Stepping back from the line's first token would leave the line empty and the caller
        // without progress.
        if (token == first)
            return r;
        // With more than one word placed, a short last word takes the word before it down as well,
        // so token goes back by two in all.
        if (tokens[token].size() <= ZESimpleTextRenderer::kShortWordLength && placed > 1) {
            --token;
            r -= NonNegative(font.GetWidth(tokens[token]));
        }
        --token;
        // r still holds the space added after the last word placed. Words of 40 and 50 with a
        // space of 5 make r = 100; a long-named last word of 30 does not fit into 110, so the line
        // ends before it with a width of 95.
        return r - spaceWidth;
    }
};

}   // namespace

bool ZESimpleTextRenderer::CanLineBeJustified(bool endsWithLineBreak, size_t tokenCount, size_t lastToken,
                                              size_t tokensEnd)
{
    // A single word has no gap to widen, and the last line of the text keeps its natural spacing.
    if (tokenCount < 2 || lastToken + 1 == tokensEnd)
        return false;
    return !endsWithLineBreak;
}

bool ZESimpleTextRenderer::OneWordBiggerThanALine(ZEFont& font, float lineWidth, const Tokens& tokens)
{
    for (const std::wstring& token : tokens) {
        // A token above this length ends the scan before it is measured, so the tokens after it
        // are not looked at either.
        if (token.size() > kLongestCheckedWord)
            return false;
        if (static_cast<float>(font.GetWidth(token)) > lineWidth)
            return true;
    }
    return false;
}

int32_t ZESimpleTextRenderer::BuildTextLine(ZEFont& font, const Tokens& tokens, const Tokens& separators,
                                            size_t& token, bool& endsWithLineBreak, int32_t lineWidth,
                                            int32_t spaceWidth)
{
    // On entry token is the line's first token, on return its last, inclusive. The list must not
    // be empty, or size() - 1 would wrap around; Render calls this only while tokens remain.
    const LineWalk walk{font, tokens, separators, token, tokens.size() - 1, spaceWidth};
    int32_t r = 0;
    int placed = 0;
    endsWithLineBreak = false;

    while (token != walk.last) {
        const int32_t t = font.GetWidth(tokens[token]);
        if (placed == 0 && t > lineWidth) {
            // A word wider than the line takes the next word with it on this line.
            r = t;
            placed = 1;
            ++token;
            if (token == walk.last)
                return walk.EndAtLastToken(token, r, placed, lineWidth);
            return walk.KeepShortLastWordCompany(token, r);
        }
        if (r + t <= lineWidth) {
            r += NonNegative(t);
            if (EndsAtLineFeed(separators, token)) {
                endsWithLineBreak = true;
                return walk.KeepShortLastWordCompany(token, r);
            }
            r += spaceWidth;
            ++placed;
            ++token;
            continue;
        }
        // A word too wide for any line stays here and overflows it; any other goes to the next line.
        if (t <= lineWidth) {
            // At least one word is already placed here, because a first word either fits or takes
            // the branch above. Token therefore cannot fall below the line's first.
            --token;
            r -= spaceWidth;
        }
        return walk.KeepShortLastWordCompany(token, r);
    }
    return walk.EndAtLastToken(token, r, placed, lineWidth);
}

std::wstring ZESimpleTextRenderer::BuildUnrenderedText(const Tokens& tokens, const Tokens& separators,
                                                       size_t from)
{
    std::wstring text;
    for (size_t i = from; i < tokens.size(); ++i) {
        text += tokens[i];
        // The original separators go back in, so line feeds still break lines when the rest is
        // rendered later.
        if (i < separators.size())
            text += separators[i];
    }
    return text;
}

uint16_t ZESimpleTextRenderer::Render(ZEFont& font, const std::wstring& text, const ZEGeoBoundingBox2D& box,
                                      ZETextLayoutFlags flags, uint16_t overlap, bool singleWordCheck)
{
    const ZEWideTextSpliter spliter(text, kSeparators);
    const Tokens& tokens = *spliter.GetTokensPtr();
    const Tokens& separators = *spliter.GetSeparatorsPtr();

    mUnrenderedText.clear();
    mulRenderedCount = 0;
    const ZEGeoPoint2D topLeft = box.GetMin();
    // Even the single-word fallback needs nothing: the box is empty at the corner until lines are laid out.
    mNeededBox = ZEGeoBoundingBox2D(topLeft, topLeft);
    float neededRight = topLeft.x;
    float neededBottom = topLeft.y;

    float left = box.GetMin().x;
    float right = box.GetMax().x;
    const float top = box.GetMin().y;
    const float bottom = box.GetMax().y;
    const auto margin = static_cast<float>(mulMargin);
    // Margins apply only if they leave some width: with a margin of 5, a box 10 wide is used in
    // full.
    if (right - left > 2 * margin) {
        left += margin;
        right -= margin;
    }

    if (singleWordCheck && OneWordBiggerThanALine(font, right - left, tokens))
        return RenderSingleWord(font, text, box, flags, overlap);

    const int32_t boxWidth = ZENarrow<int32_t>(right - left);
    // Separators are not drawn; between two words of a line, a tab or a space alike becomes a gap
    // based on this width.
    const int32_t spaceWidth = font.GetWidth(L" ");
    const auto fontHeight = static_cast<float>(font.GetHeight());
    const float lineStep = fontHeight - static_cast<float>(overlap);
    ZEGeoPoint2D pen(left, top);
    uint16_t lines = 0;

    size_t token = 0;
    while (token < tokens.size()) {
        int32_t lineWidth = boxWidth;
        if (flags.Has(ZETextLayout::VerticalCentre)) {
            if (bottom - top > fontHeight)
                pen.y += (bottom - top - static_cast<float>(font.GetBaseLine())) * 0.5f;
            // The limit is now the width of the whole text, not of the box, so words may run past
            // the box rather than wrap; a line feed still ends the line.
            lineWidth = font.GetWidth(text);
        }
        const size_t first = token;
        bool endsWithLineBreak = false;
        const int32_t w =
            BuildTextLine(font, tokens, separators, token, endsWithLineBreak, lineWidth, spaceWidth);
        const size_t last = token;
        const size_t count = last + 1 - first;

        int32_t gap = spaceWidth;
        uint32_t widerGaps = 0;
        bool justified = false;
        if (flags.Has(ZETextLayout::Centred)) {
            pen.x = left + static_cast<float>((boxWidth - w) / 2);
        } else if (flags.Has(ZETextLayout::Right)) {
            pen.x = left + static_cast<float>(boxWidth - w);
        } else if (flags.Has(ZETextLayout::Justified) &&
                   CanLineBeJustified(endsWithLineBreak, count, last, tokens.size())) {
            // A line that an overlong word overflows has no spare width to share out. Taken as an
            // unsigned difference it would be some four billion pixels, and every gap that wide would
            // throw the words in the middle of the line out of sight; its last word still goes flush right.
            const auto spare = w <= boxWidth ? static_cast<uint32_t>(boxWidth - w) : 0u;
            // The spare width is divided by the words, not the gaps. With 17 spare pixels and 5
            // words each gap grows by 3 and the first two by one more, 14 in all; the other 3 fall
            // before the last word, which is set flush right.
            gap = spaceWidth + static_cast<int32_t>(spare / count);
            widerGaps = spare % static_cast<uint32_t>(count);
            justified = true;
        }

        for (size_t i = first; i < last; ++i) {
            mulRenderedCount += font.Render(tokens[i], pen, box, mbSilent);
            pen.x += static_cast<float>(gap + (i - first < widerGaps ? 1 : 0));
        }
        if (justified)
            pen.x = right - static_cast<float>(font.GetWidth(tokens[last]));
        mulRenderedCount += font.Render(tokens[last], pen, box, mbSilent);

        // The right edge counts the box's left edge twice; layouts of stored screens rest on it.
        if (pen.x + margin > neededRight)
            neededRight = topLeft.x + pen.x + margin;
        neededBottom += lineStep;

        pen.x = left;
        pen.y += lineStep;
        ++lines;
        token = last + 1;
        // Tested after a line is drawn, so the first line appears even in a box that is too low.
        // With a font height of 12 and no overlap, a box 30 high takes two lines: 6 remain, less
        // than a third needs.
        if (token < tokens.size() && bottom - pen.y < fontHeight) {
            mUnrenderedText = BuildUnrenderedText(tokens, separators, token);
            break;
        }
    }
    mNeededBox = ZEGeoBoundingBox2D(topLeft.x, topLeft.y, neededRight, neededBottom);
    return lines;
}

uint16_t ZESimpleTextRenderer::RenderSingleWord(ZEFont& font, const std::wstring& text,
                                                const ZEGeoBoundingBox2D& box, ZETextLayoutFlags /*flags*/,
                                                uint16_t overlap)
{
    const auto fontHeight = static_cast<float>(font.GetHeight());
    const float lineStep = fontHeight - static_cast<float>(overlap);
    ZEGeoPoint2D pen = box.GetMin();
    size_t drawn = 0;
    // The text is drawn character by character, spaces included. The first one that fails stops
    // the loop, and it goes into mUnrenderedText with all that follows: if the C of ABCDE fails,
    // CDE is left.
    for (; drawn < text.size(); ++drawn) {
        const wchar_t c = text[drawn];
        const ZEGeoPoint2D end(pen.x + static_cast<float>(font.GetCharacterWidth(c)), pen.y + lineStep);
        const bool fits = box.IsInside(pen) && box.IsInside(end);
        if (!fits && !(box.GetMax().y - pen.y > fontHeight))
            break;
        if (!font.Render(c, pen, box, mbSilent))
            break;
    }
    mUnrenderedText = text.substr(drawn);
    // A font that failed to load has no height; its single line still counts as one.
    if (!(lineStep != 0))
        return 1;
    // A pen that has not moved down gives 0 / lineStep + 1, which is one line.
    return ZENarrow<uint16_t>((pen.y - box.GetMin().y) / lineStep + 1);
}

bool ZESimpleTextRenderer::Render(ZEFont& font, const std::wstring& text, const ZEGeoPoint2D& point,
                                  ZETextLayoutFlags flags)
{
    const int32_t w = font.GetWidth(text);
    const auto h = static_cast<float>(font.GetHeight());
    const auto m = static_cast<int32_t>(mulMargin);
    float left = point.x;
    float right = point.x;
    if (flags.Has(ZETextLayout::Left)) {
        // The box variant takes the margin off both sides again, which leaves exactly the text
        // width w.
        right = point.x + static_cast<float>(w + 2 * m);
    } else if (flags.Has(ZETextLayout::Centred) || flags.Has(ZETextLayout::Justified)) {
        left = point.x - static_cast<float>(w / 2) - static_cast<float>(m);
        right = left + static_cast<float>(w + 2 * m);
        // The box itself is now centred on the point, so the text only has to start at its left.
        // With w = 100, a margin of 4 and x = 300 it runs from 246 to 354.
        flags.Clear(ZETextLayout::Centred).Clear(ZETextLayout::Justified).Set(ZETextLayout::Left);
    } else if (flags.Has(ZETextLayout::Right)) {
        left = point.x - static_cast<float>(w + 2 * m);
    }
    // The box is one font height tall, so layout stops after the first line and later lines end up
    // in mUnrenderedText.
    const ZEGeoBoundingBox2D box(left, point.y, right, point.y + h);
    return Render(font, text, box, flags, 0, false) > 0;
}

/*
 * Splits text with tags in angle brackets into runs that each carry one style, colour, font name
 * and size. Feed collects plain characters in a current item and stores it when a tag begins;
 * ParseCommand then changes that same item, so settings last until another tag changes them. The
 * finished runs are kept in mItems, from which GetFontNameForGroup reads by index.
 */
#include "zelibng/text/ZELittleParser.h"

#include "zelibng/input/ZEHexText.h"

#include <cstdlib>
#include <limits>
#include <string_view>

namespace {

constexpr char kTagOpen = '<';
constexpr char kTagClose = '>';

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

void SetStyle(ZELittleParser::ZEParserItem& item, ZELittleParser::Style style, bool on)
{
    const auto bit = static_cast<uint16_t>(style);
    item.muwStyle =
        on ? static_cast<uint16_t>(item.muwStyle | bit) : static_cast<uint16_t>(item.muwStyle & ~bit);
}

// The tag writes red, green, blue in reading order; the item keeps red in its lowest byte.
uint32_t SwapRedAndBlue(uint32_t rgb)
{
    // Green stays in place while the outer bytes change sides: 0xFF8000 becomes 0x0080FF.
    return ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu);
}

// Values outside the range are clamped, so 99999999999 gives 2147483647. Text that does not begin
// with a number gives 0.
int32_t ReadDecimal(const std::string& digits)
{
    const long long value = std::strtoll(digits.c_str(), nullptr, 10);
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}   // namespace

// Runs are added behind those of earlier calls, and the result counts them all. Each call starts
// from a default item, so no style carries over from the previous text.
size_t ZELittleParser::Feed(const std::string& text)
{
    ZEParserItem current;
    size_t position = 0;
    while (position < text.size()) {
        const char c = text[position];
        if (c == kTagOpen) {
            // Tags that follow one another directly produce no empty runs between them.
            if (!current.mText.empty()) {
                mItems.push_back(current);
                current.mText.clear();
            }
            ++position;
            ParseCommand(text, position, current);
        } else {
            current.mText.push_back(c);
            ++position;
        }
    }
    // The last run is stored even when it is empty: "a<BOLD>" gives two items, the second bold and
    // without text.
    mItems.push_back(current);
    return mItems.size();
}

// Expects position just behind the opening bracket and leaves it behind the closing one. Without a
// closing bracket the rest of the text is taken as the tag. Unknown tags are dropped without a
// message, and upper case is required.
void ZELittleParser::ParseCommand(const std::string& text, size_t& position, ZEParserItem& item)
{
    const size_t close = text.find(kTagClose, position);
    const size_t end = close == std::string::npos ? text.size() : close;
    const std::string tag = text.substr(position, end - position);
    position = close == std::string::npos ? text.size() : close + 1;

    static constexpr std::string_view kColor = "COLOR=";
    static constexpr std::string_view kFontSize = "FONTSIZE=";
    // This cannot be mistaken for FONTSIZE=, which differs from it at the fifth character, so the
    // order of the two tests does not matter.
    static constexpr std::string_view kFont = "FONT=";

    if (tag == "BOLD" || tag == "/BOLD")
        SetStyle(item, Style::Bold, tag[0] != '/');
    else if (tag == "ITALIC" || tag == "/ITALIC")
        SetStyle(item, Style::Italic, tag[0] != '/');
    else if (tag == "UNDERLINE" || tag == "/UNDERLINE")
        SetStyle(item, Style::Underline, tag[0] != '/');
    else if (StartsWith(tag, kColor))
        item.mulColor = SwapRedAndBlue(ahtoi(tag.c_str() + kColor.size()));
    else if (StartsWith(tag, kFont))
        item.mFontName = tag.substr(kFont.size());
    else if (StartsWith(tag, kFontSize))
        item.mlFontSize = ReadDecimal(tag.substr(kFontSize.size()));
}

std::string ZELittleParser::GetFontNameForGroup(uint16_t index) const
{
    // A group past the last run has no font of its own; it is not read from beyond the list.
    if (index >= mItems.size() || mItems[index].mFontName.empty())
        return kFallbackFontName;
    return mItems[index].mFontName;
}

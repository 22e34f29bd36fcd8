// Reads a narrow text with tags in angle brackets (<BOLD>, <COLOR=FF0000>, <FONT=...>, ...) into runs of
// text that share one style, colour, font name and size. The console printer is its user.

#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ZELittleParser
{
public:
    enum class Style : uint16_t
    {
        Bold = 1,
        Italic = 2,
        Underline = 4,
    };

    // One run of tagged text. The colour holds red in its lowest byte, then green, then blue.
    struct ZEParserItem
    {
        std::string mText;
        std::string mFontName = kDefaultFontName;
        uint16_t muwStyle = 0;
        uint32_t mulColor = kDefaultColor;
        uint32_t mulReserved = 0;
        int32_t mlFontSize = kDefaultFontSize;
    };

    static constexpr const char* kDefaultFontName = "Lucida Sans Console";
    static constexpr const char* kFallbackFontName = "Courier New";
    static constexpr uint32_t kDefaultColor = 0xFFFFFF;
    static constexpr int32_t kDefaultFontSize = 12;

    virtual ~ZELittleParser() = default;

    // Parses the text and appends its runs to those of earlier feeds; returns the number of runs held.
    size_t Feed(const std::string& text);

    // Reads the tag that starts after the "<" at position and leaves position after its ">" (or at the
    // end of the text when the tag is not closed).
    void ParseCommand(const std::string& text, size_t& position, ZEParserItem& item);

    // The font of run index, or the fallback font when that run names none.
    std::string GetFontNameForGroup(uint16_t index) const;

    const std::vector<ZEParserItem>& GetItems() const { return mItems; }

private:
    std::vector<ZEParserItem> mItems;
};

// The kinds of record that a resource file holds, by their four-character tags.

#pragma once

#include <cstdint>
#include <string>

// A tag's four characters read as a little-endian word, first character in the lowest byte.
constexpr uint32_t ZEFourCC(const char (&tag)[5])
{
    return uint32_t(uint8_t(tag[0])) | uint32_t(uint8_t(tag[1])) << 8 | uint32_t(uint8_t(tag[2])) << 16 |
           uint32_t(uint8_t(tag[3])) << 24;
}

enum class ZEResourceType : uint32_t
{
    Picture = ZEFourCC("PIC "),
    PictureCollection = ZEFourCC("PICC"),
    Button = ZEFourCC("BTTN"),
    ToggleButton = ZEFourCC("TOGL"),
    InputField = ZEFourCC("NPTF"),
    Slider = ZEFourCC("SLID"),
    RadioButton = ZEFourCC("RDO "),
    Cursor = ZEFourCC("CUR "),
    Text = ZEFourCC("TEXT"),
    Wave = ZEFourCC("WAVE"),
};

// The four characters of a tag word, for messages.
inline std::string ZEFourCCText(uint32_t tag)
{
    std::string text(4, ' ');
    for (int i = 0; i < 4; ++i)
        text[size_t(i)] = static_cast<char>((tag >> (8 * i)) & 0xFF);
    return text;
}

// The number of state pictures of the widget records; 0 for the other kinds.
constexpr uint32_t ZEResourceSlotCount(ZEResourceType type)
{
    switch (type) {
    case ZEResourceType::Button: return 4;
    case ZEResourceType::ToggleButton: return 5;
    case ZEResourceType::InputField:
    case ZEResourceType::Slider: return 6;
    case ZEResourceType::RadioButton: return 7;
    default: return 0;
    }
}

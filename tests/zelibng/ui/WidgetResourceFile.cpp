/*
 * Builds a resource file in memory and writes it out in one go. Each Add call appends a record to
 * mRecords and raises mulCount; Write then puts a header with the version and that count in front,
 * which is why the header is not built until the end. Numbers are stored low byte first, whatever
 * the machine's own order.
 */
#include "WidgetResourceFile.h"

#include <cstring>
#include <fstream>

namespace {

constexpr uint32_t kResourceVersion = 256;
constexpr uint32_t kRawPixels = 0;

}   // namespace

WidgetPicture WidgetPicture::Solid(uint16_t width, uint16_t height, uint16_t color)
{
    WidgetPicture picture;
    picture.muwWidth = width;
    picture.muwHeight = height;
    // The cast makes the product a size_t; as plain int, 65535 x 65535 would overflow.
    picture.mPixels.assign(static_cast<size_t>(width) * height, color);
    return picture;
}

// The right and bottom edges are not part of the hole, and anything outside the picture is
// ignored: Hole(15, 0, 30, 20) on a 30 x 20 picture clears columns 15 to 29. Returning the picture
// lets the call follow Solid directly.
WidgetPicture& WidgetPicture::Hole(uint16_t x0, uint16_t y0, uint16_t x1, uint16_t y1)
{
    for (uint16_t y = y0; y < y1 && y < muwHeight; ++y) {
        for (uint16_t x = x0; x < x1 && x < muwWidth; ++x)
            mPixels[static_cast<size_t>(y) * muwWidth + x] = kTransparent565;
    }
    return *this;
}

void WidgetResourceFile::Put32(uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        mRecords.push_back(static_cast<uint8_t>(value >> shift));
}

void WidgetResourceFile::PutPicture(const WidgetPicture& picture)
{
    mRecords.push_back(static_cast<uint8_t>(picture.muwWidth));
    mRecords.push_back(static_cast<uint8_t>(picture.muwWidth >> 8));
    mRecords.push_back(static_cast<uint8_t>(picture.muwHeight));
    mRecords.push_back(static_cast<uint8_t>(picture.muwHeight >> 8));
    Put32(kRawPixels);
    // The size counts bytes, two per pixel: a 20 x 10 picture announces 400.
    Put32(static_cast<uint32_t>(picture.mPixels.size() * 2));
    for (uint16_t pixel : picture.mPixels) {
        mRecords.push_back(static_cast<uint8_t>(pixel));
        mRecords.push_back(static_cast<uint8_t>(pixel >> 8));
    }
}

void WidgetResourceFile::AddStates(const char* tag, int32_t id,
                                   const std::vector<std::optional<WidgetPicture>>& states)
{
    // Exactly four characters are copied, without a terminating zero, so shorter tags are padded
    // with a space, as in "RDO ".
    mRecords.insert(mRecords.end(), tag, tag + 4);
    Put32(static_cast<uint32_t>(id));
    Put32(0);   // flags: pictures loaded at once
    uint32_t mask = 0;
    for (size_t i = 0; i < states.size(); ++i) {
        // Bit i stands for state i: an empty first state followed by three pictures gives binary
        // 1110, or 14. The mask has room for 32 states.
        if (states[i])
            mask |= 1u << i;
    }
    Put32(mask);
    // Missing states leave no gap in the data, so the mask alone tells which state a picture
    // belongs to.
    for (const auto& state : states) {
        if (state)
            PutPicture(*state);
    }
    ++mulCount;
}

void WidgetResourceFile::AddButton(int32_t id, const std::vector<std::optional<WidgetPicture>>& states)
{
    AddStates("BTTN", id, states);
}

void WidgetResourceFile::AddToggle(int32_t id, const std::vector<std::optional<WidgetPicture>>& states)
{
    AddStates("TOGL", id, states);
}

void WidgetResourceFile::AddInputField(int32_t id, const std::vector<std::optional<WidgetPicture>>& states)
{
    AddStates("NPTF", id, states);
}

void WidgetResourceFile::AddSlider(int32_t id, const std::vector<std::optional<WidgetPicture>>& pictures)
{
    AddStates("SLID", id, pictures);
}

void WidgetResourceFile::AddRadio(int32_t id, const std::vector<std::optional<WidgetPicture>>& states)
{
    AddStates("RDO ", id, states);
}

void WidgetResourceFile::AddPicture(int32_t id, const WidgetPicture& picture)
{
    const char* tag = "PIC ";
    mRecords.insert(mRecords.end(), tag, tag + 4);
    Put32(static_cast<uint32_t>(id));
    // A plain picture has no mask; its data follows this zero word directly.
    Put32(0);
    PutPicture(picture);
    ++mulCount;
}

bool WidgetResourceFile::Write(const std::string& path) const
{
    // Binary mode keeps bytes that happen to equal a line feed from being translated on some
    // platforms.
    std::ofstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::vector<uint8_t> header = {'S', 'R', 'E', 'S'};
    for (uint32_t value : {kResourceVersion, mulCount}) {
        for (int shift = 0; shift < 32; shift += 8)
            header.push_back(static_cast<uint8_t>(value >> shift));
    }
    file.write(reinterpret_cast<const char*>(header.data()), static_cast<std::streamsize>(header.size()));
    file.write(reinterpret_cast<const char*>(mRecords.data()), static_cast<std::streamsize>(mRecords.size()));
    return static_cast<bool>(file);
}

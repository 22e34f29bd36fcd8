// Writes small resource files for the widget tests: state pictures of buttons, input fields and list
// boxes, and plain pictures, each picture a raw 16-bit stream of one colour with optional holes of the
// transparent colour.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct WidgetPicture
{
    uint16_t muwWidth = 0;
    uint16_t muwHeight = 0;
    std::vector<uint16_t> mPixels;   // 5-6-5, rows top first

    static WidgetPicture Solid(uint16_t width, uint16_t height, uint16_t color);
    // Punches a rectangle of the transparent colour into the picture.
    WidgetPicture& Hole(uint16_t x0, uint16_t y0, uint16_t x1, uint16_t y1);
};

// Pure green in 5-6-5: the colour key of every surface on a 16-bit screen.
inline constexpr uint16_t kTransparent565 = 0x07C0;
inline constexpr uint16_t kRed565 = 0xF800;
inline constexpr uint16_t kBlue565 = 0x001F;
inline constexpr uint16_t kWhite565 = 0xFFFF;

class WidgetResourceFile
{
public:
    void AddButton(int32_t id, const std::vector<std::optional<WidgetPicture>>& states);
    void AddToggle(int32_t id, const std::vector<std::optional<WidgetPicture>>& states);
    void AddInputField(int32_t id, const std::vector<std::optional<WidgetPicture>>& states);
    void AddSlider(int32_t id, const std::vector<std::optional<WidgetPicture>>& pictures);
    void AddRadio(int32_t id, const std::vector<std::optional<WidgetPicture>>& states);
    void AddPicture(int32_t id, const WidgetPicture& picture);

    bool Write(const std::string& path) const;

private:
    void AddStates(const char* tag, int32_t id, const std::vector<std::optional<WidgetPicture>>& states);
    void Put32(uint32_t value);
    void PutPicture(const WidgetPicture& picture);

    std::vector<uint8_t> mRecords;
    uint32_t mulCount = 0;
};

#pragma once

// A draw manager with a small screen in either 16-bit layout, made anew for every test. SDL's dummy
// video driver only ever gives 5-6-5, so the fixture can have the screen opened in 5-5-5 instead,
// as some displays give it.

#include "zelibng/graphics/ZEDrawManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

enum class ScreenFormat
{
    RGB555,
    RGB565,
};

// Makes the next video modes 15-bit (5-5-5) while true.
void ForceFiveFiveFive(bool force);
// Makes the next count video modes fail, as a size the display does not have would.
void FailVideoModes(int count);

class ScreenTest : public ::testing::TestWithParam<ScreenFormat>
{
protected:
    static constexpr std::uint16_t kScreenWidth = 64;
    static constexpr std::uint16_t kScreenHeight = 48;

    void SetUp() override;
    void TearDown() override;

    bool Is565() const { return mFormat == ScreenFormat::RGB565; }
    // The transparent green of the screen's format.
    std::uint16_t Transparent() const { return Is565() ? 0x07C0 : 0x03E0; }
    std::uint16_t White() const { return Is565() ? 0xFFFF : 0x7FFF; }
    std::uint16_t Pack(unsigned r5, unsigned g5, unsigned b5) const
    {
        return Is565() ? static_cast<std::uint16_t>((r5 << 11) | (g5 << 6) | b5)
                       : static_cast<std::uint16_t>((r5 << 10) | (g5 << 5) | b5);
    }

    std::uint32_t MakeSurface(std::uint16_t width, std::uint16_t height, std::uint16_t fill = 0);
    std::uint16_t Pixel(std::uint32_t surface, int x, int y);
    void SetPixel(std::uint32_t surface, int x, int y, std::uint16_t value);
    // Every pixel of a surface, row by row.
    std::vector<std::uint16_t> Pixels(std::uint32_t surface);

    ScreenFormat mFormat = ScreenFormat::RGB565;
    std::unique_ptr<ZEDrawManager> mpManager;
};

std::string FormatName(const ::testing::TestParamInfo<ScreenFormat>& info);

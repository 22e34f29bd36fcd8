/*
 * Converts hexadecimal text, bit masks and colours, without any shared state. Hues are in degrees,
 * in six sectors of 60, with two special cases: black gets 360 and grey gets NaN. Both come with a
 * saturation of 0, which HSV_To_RGB tests before it looks at the hue.
 */
#include "game/core/Toolbox.h"

#include <bit>
#include <cmath>
#include <limits>

namespace {

constexpr float kDegreesPerSector = 60;
constexpr float kSectors = 6;
constexpr float kHueOfBlack = 360;

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}   // namespace

int Toolbox::HexaAsciiToInteger(const char* text)
{
    unsigned value = 0;
    for (const char* c = text; *c != 0; ++c) {
        const int digit = HexDigit(*c);
        // Other characters are skipped and do not end the number: "0x1F" gives 0, then 1, then 31.
        if (digit >= 0)
            value = (value << 4) | unsigned(digit);
    }
    return static_cast<int>(value);
}

std::uint16_t Toolbox::BitToIndex(std::uint16_t bits)
{
    // The index is that of the lowest set bit: 0x28 gives 3. Zero is caught first, as countr_zero
    // would answer 16 for it.
    return bits == 0 ? 0 : static_cast<std::uint16_t>(std::countr_zero(bits));
}

std::uint16_t Toolbox::CountNumberOfBits(std::uint16_t bits)
{
    return static_cast<std::uint16_t>(std::popcount(bits));
}

void Toolbox::RGB_To_HSV(float r, float g, float b, float& h, float& s, float& v)
{
    const float high = std::fmax(r, std::fmax(g, b));
    const float low = std::fmin(r, std::fmin(g, b));
    v = high;
    if (high == 0) {
        s = 0;
        h = kHueOfBlack;
        return;
    }
    const float range = high - low;
    s = range / high;
    // A grey has no hue; the colour tools pass over it by that NaN.
    if (range == 0) {
        h = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    if (r == high)
        h = kDegreesPerSector * ((g - b) / range);
    else if (g == high)
        h = kDegreesPerSector * ((b - r) / range + 2);
    else
        h = kDegreesPerSector * ((r - g) / range + 4);
    // Red 1, green 0 and blue 0.5 give -30 above, which becomes 330.
    if (h < 0)
        h += 360;
}

void Toolbox::HSV_To_RGB(float h, float s, float v, float& r, float& g, float& b)
{
    if (s == 0) {
        r = g = b = v;
        return;
    }
    const float sector = std::floor(h / kDegreesPerSector);
    // Written as a negation so that a NaN hue fails too; r, g and b then keep their old values.
    if (!(sector >= 0 && sector < kSectors))
        return;
    // For h 330, s 1 and v 1 the sector is 5 and f is 0.5, so the result is 1, 0, 0.5.
    const float f = h / kDegreesPerSector - sector;
    const float p = v * (1 - s);
    const float q = v * (1 - s * f);
    const float t = v * (1 - s * (1 - f));
    switch (static_cast<int>(sector)) {
    case 0: r = v, g = t, b = p; break;
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    default: r = v, g = p, b = q; break;
    }
}

int Toolbox::RetrieveVersionInfo(char* /*text*/, std::uint16_t& /*major*/, std::uint16_t& /*minor*/,
                                 std::uint16_t& /*build*/)
{
    return 0;
}

/*
 * Turns scan codes into SDL key symbols through a lookup table indexed by the code itself. The
 * pairs in kScanCodes are spread once, on the first call, into an array whose gaps stay 0, and
 * later calls only read that array. The conversion overwrites its input, so a list must go through
 * it exactly once.
 */
#include "zelibng/base/ZEKeyCodes.h"

#include <SDL_keysym.h>

#include <array>

namespace {

// One more than the highest code listed, 221. The fill indexes the array without a check, so a row
// with a larger code needs this raised first.
const int kTableSize = 222;

struct ScanCode
{
    std::uint16_t uwCode;
    SDLKey key;
};

// The order of rows is free, since each is stored under its own code. Two codes may share a
// symbol, as 43 and 86 do, but of two rows with the same code the later would win.
const ScanCode kScanCodes[] = {
    {1, SDLK_ESCAPE},
    {2, SDLK_1},
    {3, SDLK_2},
    {4, SDLK_3},
    {5, SDLK_4},
    {6, SDLK_5},
    {7, SDLK_6},
    {8, SDLK_7},
    {9, SDLK_8},
    {10, SDLK_9},
    {11, SDLK_0},
    {12, SDLK_MINUS},
    {13, SDLK_EQUALS},
    {14, SDLK_BACKSPACE},
    {15, SDLK_TAB},
    {16, SDLK_q},
    {17, SDLK_w},
    {18, SDLK_e},
    {19, SDLK_r},
    {20, SDLK_t},
    {21, SDLK_y},
    {22, SDLK_u},
    {23, SDLK_i},
    {24, SDLK_o},
    {25, SDLK_p},
    {26, SDLK_LEFTBRACKET},
    {27, SDLK_RIGHTBRACKET},
    {28, SDLK_RETURN},
    {29, SDLK_LCTRL},
    {30, SDLK_a},
    {31, SDLK_s},
    {32, SDLK_d},
    {33, SDLK_f},
    {34, SDLK_g},
    {35, SDLK_h},
    {36, SDLK_j},
    {37, SDLK_k},
    {38, SDLK_l},
    {39, SDLK_SEMICOLON},
    {40, SDLK_QUOTE},
    {41, SDLK_BACKQUOTE},
    {42, SDLK_LSHIFT},
    {43, SDLK_BACKSLASH},
    {44, SDLK_z},
    {45, SDLK_x},
    {46, SDLK_c},
    {47, SDLK_v},
    {48, SDLK_b},
    {49, SDLK_n},
    {50, SDLK_m},
    {51, SDLK_COMMA},
    {52, SDLK_PERIOD},
    {53, SDLK_SLASH},
    {54, SDLK_RSHIFT},
    {55, SDLK_KP_MULTIPLY},
    {56, SDLK_LALT},
    {57, SDLK_SPACE},
    {58, SDLK_CAPSLOCK},
    {59, SDLK_F1},
    {60, SDLK_F2},
    {61, SDLK_F3},
    {62, SDLK_F4},
    {63, SDLK_F5},
    {64, SDLK_F6},
    {65, SDLK_F7},
    {66, SDLK_F8},
    {67, SDLK_F9},
    {68, SDLK_F10},
    {69, SDLK_NUMLOCK},
    {70, SDLK_SCROLLOCK},
    {71, SDLK_KP7},
    {72, SDLK_KP8},
    {73, SDLK_KP9},
    {74, SDLK_KP_MINUS},
    {75, SDLK_KP4},
    {76, SDLK_KP5},
    {77, SDLK_KP6},
    {78, SDLK_KP_PLUS},
    {79, SDLK_KP1},
    {80, SDLK_KP2},
    {81, SDLK_KP3},
    {82, SDLK_KP0},
    {83, SDLK_KP_PERIOD},
    {86, SDLK_BACKSLASH},
    {87, SDLK_F11},
    {88, SDLK_F12},
    {100, SDLK_F13},
    {101, SDLK_F14},
    {102, SDLK_F15},
    {141, SDLK_KP_EQUALS},
    {156, SDLK_KP_ENTER},
    {157, SDLK_RCTRL},
    {181, SDLK_KP_DIVIDE},
    {183, SDLK_SYSREQ},
    {184, SDLK_RALT},
    {197, SDLK_PAUSE},
    {199, SDLK_HOME},
    {200, SDLK_UP},
    {201, SDLK_PAGEUP},
    {203, SDLK_LEFT},
    {205, SDLK_RIGHT},
    {207, SDLK_END},
    {208, SDLK_DOWN},
    {209, SDLK_PAGEDOWN},
    {210, SDLK_INSERT},
    {211, SDLK_DELETE},
    {219, SDLK_LMETA},
    {220, SDLK_RMETA},
    {221, SDLK_MENU},
};

const std::array<std::uint16_t, kTableSize>& Table()
{
    static const std::array<std::uint16_t, kTableSize> table = [] {
        // The empty braces zero the array, which is what makes unlisted codes such as 84 come out
        // as 0.
        std::array<std::uint16_t, kTableSize> filled = {};
        for (const ScanCode& code : kScanCodes)
            filled[code.uwCode] = static_cast<std::uint16_t>(code.key);
        return filled;
    }();
    return table;
}

}   // namespace

int ConvertKeys(std::uint16_t* codes, int count)
{
    const auto& table = Table();
    // The bound check keeps codes of 222 and above from reading past the table. Code 16 becomes
    // SDLK_q, 113; converted again, 113 would be taken for an unlisted scan code and give 0.
    for (int i = 0; i < count; ++i)
        codes[i] = codes[i] < kTableSize ? table[codes[i]] : 0;
    return count;
}

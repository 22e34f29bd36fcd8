// Writes a sprite script file (".ows"): the bank's stamp, then profiles, each a header and its rows,
// each row the frames it shows with their wait, distance, place and sound.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct SDScriptFrame
{
    uint32_t mulBankIndex = 0;
    uint16_t muwWait = 0;
    int16_t mswDistance = 0;
    int16_t mswLeft = 0;   // where the frame's top-left corner lies from the sprite's origin
    int16_t mswTop = 0;
    uint16_t muwSound = 0;
};

struct SDScriptRow
{
    uint16_t muwAnimation = 0;
    uint16_t muwActionFrame = 0;
    int32_t mlPointX = 0;   // the reference point, from the sprite's origin
    int32_t mlPointY = 0;
    std::vector<SDScriptFrame> maFrames;
};

struct SDScriptProfile
{
    std::string mstrName;
    uint16_t muwWidest = 0;
    uint16_t muwTallest = 0;
    int32_t mlOffsetX = 0;   // from the sprite's origin to its foot point
    int32_t mlOffsetY = 0;
    std::vector<SDScriptRow> maRows;
};

inline constexpr size_t kSDLongestProfileName = 31;

// False when a profile's name is too long for its header, or the file cannot be written.
bool SDWriteSpriteScript(const std::filesystem::path& path, uint32_t stamp,
                         const std::vector<SDScriptProfile>& profiles);

// A player's sound settings, kept in the player profile and edited by the sound options: four volumes
// from 0 to 9, a fifth setting of the options menu, and two flags about the device.
#pragma once

#include <cstdint>

class ZEFile;

class OWSoundConfig
{
public:
    static constexpr uint16_t kFullVolume = 9;
    static constexpr uint16_t kDefaultFifthSetting = 5;

    // The stored form keeps the flags first and the dialogue volume before the others.
    bool Serialize(ZEFile& file);

    uint16_t muwMusicVolume = kFullVolume;
    uint16_t muwDialogueVolume = kFullVolume;
    uint16_t muwEffectsVolume = kFullVolume;
    uint16_t muwExclamationVolume = kFullVolume;
    uint16_t muwFifthSetting = kDefaultFifthSetting;   // the options menu's; the engine never reads it
    bool mb3DSound = false;                            // asked for; the engine always refuses it
    bool mbSecondFlag = false;                         // changing it opens the device again
};

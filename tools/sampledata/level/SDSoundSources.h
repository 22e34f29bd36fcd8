// The sound sources of a level ("LOUD"): a sample that plays in a loop, again and again after a pause, or
// once, heard everywhere or from points and lines of the map, louder near them; and the samples
// themselves, "Sounds/snd_<number>.wav", made here for the sample levels.
#pragma once

#include "sampledata/level/SDLevelMap.h"

#include <cstdint>
#include <filesystem>
#include <vector>

enum class SDPlayMode : uint8_t
{
    Loop = 1,
    Repeat = 2,   // again after a random pause
    OnceDeleted = 3,
    Once = 4,   // once, then the source stays, inactive
};

struct SDSoundSource
{
    uint32_t mulSample = 0;
    bool mbActive = true;
    SDPlayMode mMode = SDPlayMode::Loop;
    uint16_t muwPauseMin = 0, muwPauseMax = 0, muwPauseSteps = 0;   // in frames, for Repeat
    bool mbEverywhere = false;
    uint16_t muwNear = 100, muwFar = 400;
    std::vector<SDMapPoint> mPoints;   // one point, or a line along them
    uint16_t muwNearVolume = 100, muwFarVolume = 0;
    uint16_t muwCovering = 0;   // how much of the game's noises it covers
    uint8_t mubAltitude = 0;
    uint32_t mulAmbiances = 0xFF;   // the ambiance bits in which it plays
};

// The chunk's payload: the count and the sources.
std::vector<uint8_t> SDSoundSourcesPayload(const std::vector<SDSoundSource>& sources);

// The level samples: a camp fire, running water, birdsong, the wind, a town's bustle and a smithy.
namespace SDLevelSamples {
inline constexpr uint32_t kFire = 1;
inline constexpr uint32_t kStream = 2;
inline constexpr uint32_t kBirds = 3;
inline constexpr uint32_t kWind = 4;
inline constexpr uint32_t kTown = 5;
inline constexpr uint32_t kSmithy = 6;
bool Write(const std::filesystem::path& data);
}   // namespace SDLevelSamples

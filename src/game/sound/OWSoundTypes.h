// The small records the sound engine passes around: what kind of sound a channel plays, what is asked
// to be played and where, how loud it came out, and the sounds whose end the engine waits for.
#pragma once

#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cstdint>

class OWElementActor;
class OWSoundCacheEntry;
class OWSoundSource;

// What a mixer channel plays, or what a request asks for.
enum class OWSSType : uint32_t
{
    Free = 0,
    SoundSource = 1,
    Effect = 2,
    CombatEffect = 3,
    MenuSound = 4,
    Exclamation = 5,
    Jingle = 8,
};

// How high an ambient source sits above the map, which decides how the zoom changes its volume.
enum class OWsoundSourceAltitude : uint32_t
{
    Ground = 0,
    Low = 1,
    High = 2,
    Everywhere = 3,
};

// What to play. The extra value is the ground material of an effect, or the variant of an
// exclamation (kAnyVariant for any).
struct OWSoundSettings
{
    static constexpr uint32_t kAnyVariant = 0xFFFFFFFF;
    // An exclamation's id carries the speaker's voice in its high half and the exclamation in its low.
    static constexpr uint32_t kExclamationIndexMask = 0xFFFF;

    OWSSType mType = OWSSType::Free;
    ZEGeoPoint2D mPoint;
    uint32_t mulSoundID = 0;
    uint32_t mulExtra = 0;
    OWSoundSource* mpSource = nullptr;     // for an ambient source; not owned
    OWElementActor* mpSpeaker = nullptr;   // for an exclamation; not owned

    uint16_t GetExclamationIndex() const { return static_cast<uint16_t>(mulSoundID & kExclamationIndexMask); }
};

// How loud a sound comes out: the volume of the listener geometry, 0 to 1, and the mixer's value.
struct OWPlayingParameters
{
    float mfVolume = 0.0f;
    uint16_t muwMixerVolume = 0;
};

// A short effect waiting for the next frame, with the volume it had when it was asked for.
struct OWsoundInfo
{
    OWSoundSettings mSettings;
    OWPlayingParameters mParameters;
};

// A sound whose start and end the engine follows from frame to frame.
struct OWPendingSoundInfo
{
    static constexpr int kNotStarted = -2;
    static constexpr int kInaudible = -1;

    OWSoundSettings mSettings;
    int miChannel = kNotStarted;
    uint32_t mulStartTime = 0;   // SDL_GetTicks of the first frame that saw it
    uint32_t mulLength = 0;      // milliseconds; 0 until known
};

// What one mixer channel plays, so that its sample is not aged away and its owner can be found.
struct OWsoundChannelInfo
{
    OWSSType mType = OWSSType::Free;
    uint32_t mulValue = 0;   // the exclamation id of an exclamation
    OWSoundCacheEntry* mpEntry = nullptr;
    OWSoundSource* mpSource = nullptr;
    OWElementActor* mpSpeaker = nullptr;
};

// A volume or a distance cut to an integer, defined for every input: NaN gives 0 and values beyond
// the 32-bit range stop at its ends.
inline int32_t OWTruncate(double value)
{
    if (!(value == value))
        return 0;
    if (value >= 2147483647.0)
        return INT32_MAX;
    if (value <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

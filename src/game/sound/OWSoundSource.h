// An ambient sound placed in a level by its designer: a river along a polyline, a fire at a point, a
// bell heard everywhere, a sound that comes back after random pauses. It also masks what the guards
// would otherwise hear near it. The level's sources belong to the sound source manager.
#pragma once

#include "game/sound/OWSoundTypes.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoPoint3D.h"

#include <cstdint>

class ZEFile;

// How a source plays. Any other stored value plays once and then deactivates the source.
enum class OWsoundPlayMode : uint32_t
{
    Loop = 1,
    RandomRepeat = 2,
    OnceAndDelete = 3,
    OnceAndDeactivate = 4,
};

class OWSoundSource
{
public:
    static constexpr uint32_t kNoSample = 0xFFFFFFFF;
    static constexpr uint16_t kFullVolume = 255;

    OWSoundSource() = default;
    virtual bool IsClockSoundSource() const { return false; }
    virtual ~OWSoundSource() = default;
    virtual bool Serialize(ZEFile& file);

    OWSoundSource(const OWSoundSource&) = delete;
    OWSoundSource& operator=(const OWSoundSource&) = delete;

    // One record of the level's "LOUD" chunk; false when the file ran short.
    bool InitializeFromProtoStream(ZEFile& file);

    // How much the source masks other noises at a point; its height lifts it up the map.
    uint16_t GetNoiseCoveringVolumeFor(const ZEGeoPoint3D& point) const;

    // A random-repeat source draws its next pause, in frames, when its sound has ended.
    void DrawNextDelay();

    bool IsLooping() const { return mPlayMode == OWsoundPlayMode::Loop; }

    uint32_t mulVariantMask = 0;
    OWsoundPlayMode mPlayMode = OWsoundPlayMode::Loop;
    uint32_t mulSampleID = kNoSample;
    bool mbGlobal = false;
    uint16_t muwNearDistance = 0;
    uint16_t muwFarDistance = 0;
    uint16_t muwCoveringLevel = 0;
    uint16_t muwNearVolume = 0;   // 0 to 255
    uint16_t muwFarVolume = 0;
    ZEArray<ZEGeoPoint2D> mPoints;
    OWsoundSourceAltitude mAltitude = OWsoundSourceAltitude::Ground;
    uint16_t muwDelayMinimum = 0;   // frames
    uint16_t muwDelayMaximum = 0;
    uint16_t muwDelaySteps = 1;   // kept with the source; the draw does not depend on it
    uint16_t muwDelayCountdown = 0;
    bool mbActive = false;
};

// A source that swells and fades along a fixed envelope once started at a point. Nothing in the game
// creates one yet; it is kept with its stored form.
class OWSoundSourceClock : public OWSoundSource
{
public:
    static constexpr uint32_t kClockSample = 113;

    OWSoundSourceClock();
    bool IsClockSoundSource() const override { return true; }
    bool Serialize(ZEFile& file) override;

    void Start(const ZEGeoPoint2D& point);
    // One frame along the envelope.
    void Hourglass();

    bool mbRunning = false;
    uint16_t muwFrame = 0;
    uint16_t muwEnvelopeIndex = 0;
    uint16_t muwPreviousFrame = 0;
    uint16_t muwPreviousVolume = 0;
    uint16_t muwNextFrame = 0;
    uint16_t muwNextVolume = 0;
};

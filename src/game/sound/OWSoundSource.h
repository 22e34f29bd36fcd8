// A sound of the level's places: a river, a forge, a crowd, heard more or less by where the camera looks,
// looping, repeating after a pause or playing once. The manager owns the sources of the level, a
// source's place in it being its id, and is cleared when the level ends.
#pragma once

#include "zelibng/containers/ZEArray.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cstdint>
#include <memory>

class OWSoundCache;
class ZEFile;

class OWSoundSource
{
public:
    enum class PlayMode : uint32_t
    {
        Loop = 1,
        RepeatAfterDelay = 2,
        OnceThenDelete = 3,   // any other value plays once and deactivates the source
    };

    OWSoundSource() = default;
    OWSoundSource(const OWSoundSource&) = delete;
    OWSoundSource& operator=(const OWSoundSource&) = delete;
    virtual ~OWSoundSource() = default;

    virtual bool IsClockSoundSource() const { return false; }
    virtual bool Serialize(ZEFile& file);
    bool InitializeFromProtoStream(ZEFile& file);
    // How much the source masks a noise made at a point.
    uint16_t GetNoiseCoveringVolumeFor(const ZEGeoPoint2D& point) const;

    uint32_t mulVariantMask = 0;
    PlayMode mPlayMode = PlayMode::Loop;
    uint32_t mulSampleID = 0xFFFFFFFF;
    bool mbGlobal = false;
    uint16_t muwNearDistance = 0;
    uint16_t muwFarDistance = 0;
    uint16_t muwCoveringLevel = 0;
    uint16_t muwNearVolume = 0;
    uint16_t muwFarVolume = 0;
    ZEArray<ZEGeoPoint2D> marrayPoints;   // one point, or a polyline
    uint32_t mulAltitude = 0;
    uint16_t muwDelayMinimum = 0;
    uint16_t muwDelayMaximum = 0;
    uint16_t muwDelaySteps = 1;
    uint16_t muwDelayCountdown = 0;
    bool mbActive = false;
};

class OWSoundSourceManager
{
public:
    explicit OWSoundSourceManager(OWSoundCache* cache) : mpCache(cache) {}
    OWSoundSourceManager(const OWSoundSourceManager&) = delete;
    OWSoundSourceManager& operator=(const OWSoundSourceManager&) = delete;
    ~OWSoundSourceManager();

    uint32_t AddSoundSource(std::unique_ptr<OWSoundSource> source);
    void DeleteSoundSource(OWSoundSource* source);
    OWSoundSource* GetSoundSource(uint32_t id) const;
    int32_t GetIDForSoundSource(const OWSoundSource* source) const;
    void Clear();
    bool InitializeSoundSourcesFromProtoStream(ZEFile& file, uint32_t variant);
    bool Serialize(ZEFile& file);

    OWSoundCache* mpCache;                   // the sound engine's
    ZEArray<OWSoundSource*> marraySources;   // owned; a slot may be empty
};

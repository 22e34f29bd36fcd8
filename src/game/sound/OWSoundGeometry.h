// Where a sound is, turned into how loud it plays: the listen point in the middle of the game view,
// the zoom from which the hearing ranges follow, the player's volume factors, and the nearest point of
// an ambient source. Sounds are not panned; a channel only gets a volume.
#pragma once

#include "game/sound/OWSoundTypes.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cstdint>

class OWSoundSource;
class ZEFile;

// How the volume falls from the near distance to the far one.
struct OWSoundRange
{
    float mfFarDistance = 0.0f;
    float mfFarVolume = 0.0f;
    float mfNearDistance = 0.0f;
    float mfNearVolume = 0.0f;
};

class OWSoundGeometry
{
public:
    // The view squashes the map's vertical axis by sin 35 degrees; distances on the ground undo it.
    static constexpr float kGroundStretch = 1.7434468f;
    static constexpr float kAudibleVolume = 0.01f;
    static constexpr float kSilentMixerVolume = 0.02f;
    static constexpr float kNoDistance = 1000000.0f;

    void SetZoomFactor(float zoom);
    float GetZoomFactor() const { return mfZoomFactor; }

    float GetVolumeForDistance(float distance, const OWSoundRange& range) const;
    // Fatal for an unknown altitude when zoomed out beyond 1; silent otherwise.
    float GetVolumeForAltitude(float volume, OWsoundSourceAltitude altitude) const;

    // The volume of a sound from where it is; true when it can be heard. The priority is kept for the
    // callers' sake and changes nothing.
    bool GetLogicalPlayingParams(const OWSoundSettings& settings, bool priority, OWPlayingParameters& params);
    void Get2DPlayingParams(OWPlayingParameters& params) const;

    // The values the streams are given before the mixer halves them once more.
    uint16_t GetVolumeForMusic(bool zoomed) const;
    uint16_t GetVolumeForJingle() const;
    uint16_t GetVolumeForDialogue() const;

    // The nearest distance from the listener to a positioned source, through its points and the feet
    // of the perpendiculars on its segments.
    void UpdateGeometryForListenPos(const OWSoundSource& source, const OWSoundRange& range);
    float GetNearestDistance() const { return mfNearestDistance; }

    bool Serialize(ZEFile& file);

    ZEGeoPoint2D mListenPoint;
    float mfZoomFactor = 0.0f;
    float mfExclamationFactor = 0.0f;
    float mfEffectsFactor = 0.0f;
    float mfMusicFactor = 0.0f;
    float mfDialogueFactor = 0.0f;

private:
    uint16_t muwPointCount = 0;
    ZEArray<ZEGeoPoint2D> mRelativePoints;
    ZEArray<float> mPointDistances;
    ZEArray<float> mSegmentDistances;   // -1 where the foot falls outside the segment
    ZEArray<ZEGeoPoint2D> mFootPoints;
    ZEGeoPoint2D mNearestPoint;
    float mfNearestDistance = kNoDistance;
    float mfEffectFar = 0.0f;
    float mfEffectNear = 0.0f;
    float mfExclamationFar = 0.0f;
    float mfExclamationNear = 0.0f;
};

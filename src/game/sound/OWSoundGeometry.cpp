/*
 * Works out how loud a sound is from its distance to the listen point, the zoom and the player's
 * volume factors. The hearing ranges of effects and exclamations start at zero and are set only by
 * SetZoomFactor, so it has to run before their volumes are asked for. An ambient source brings its
 * own range and is first measured through its points and segments, which leaves the nearest
 * distance in a member for the volume step. Volumes stay fractions until Get2DPlayingParams scales
 * them for the mixer.
 */
#include "game/sound/OWSoundGeometry.h"

#include "game/sound/OWSoundSource.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZERecord.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kMixerScale = 255.0f;
constexpr float kSourceVolumeScale = 255.0f;

// Hearing ranges at zoom 1, and how far they stretch as the view zooms out.
constexpr float kEffectFar = 800.0f;
constexpr float kEffectFarSpan = 400.0f;
constexpr float kEffectNear = 240.0f;
constexpr float kEffectNearSpan = 80.0f;
constexpr float kExclamationFar = 640.0f;
constexpr float kExclamationFarSpan = 320.0f;
// Below zoom 1 the ranges are set from zoom 0.5.
constexpr float kCloseEffectFar = 1200.0f;
constexpr float kCloseEffectNear = 360.0f;
constexpr float kCloseEffectNearSpan = 120.0f;
constexpr float kCloseExclamationFar = 960.0f;

// The music softens as the view zooms out from 0.5.
constexpr float kMusicZoomOrigin = 0.5f;
constexpr float kMusicZoomSlope = -90.0f;
constexpr float kFullStream = 255.0f;

float Length(float x, float y)
{
    return std::sqrt(x * x + y * y);
}

}   // namespace

void OWSoundGeometry::SetZoomFactor(float zoom)
{
    mfZoomFactor = zoom;
    if (zoom < 1.0f) {
        // t is 0 at zoom 0.5 and -1 at zoom 1, where the effect range comes to 1200 - 400 = 800.
        // That equals kEffectFar, so the two branches meet without a jump; a change to one set of
        // constants needs the matching change in the other.
        const float t = 1.0f - 2.0f * zoom;
        mfEffectFar = kCloseEffectFar + kEffectFarSpan * t;
        mfEffectNear = kCloseEffectNear + kCloseEffectNearSpan * t;
        mfExclamationFar = kCloseExclamationFar + kExclamationFarSpan * t;
    } else {
        const float t = 1.0f - zoom;
        mfEffectFar = kEffectFar + kEffectFarSpan * t;
        mfEffectNear = kEffectNear + kEffectNearSpan * t;
        mfExclamationFar = kExclamationFar + kExclamationFarSpan * t;
    }
    // Exclamations share the near distance of effects; only their far distance differs.
    mfExclamationNear = mfEffectNear;
}

// Falls in a straight line between the two distances: with a range of 240 to 800 and volumes 1 to
// 0, a distance of 520 gives 0.5. If near and far are equal, the two early returns catch the
// distance before the division by zero.
float OWSoundGeometry::GetVolumeForDistance(float distance, const OWSoundRange& range) const
{
    if (distance > range.mfFarDistance)
        return range.mfFarVolume;
    if (distance <= range.mfNearDistance)
        return range.mfNearVolume;
    return range.mfNearVolume + (distance - range.mfNearDistance) /
                                    (range.mfFarDistance - range.mfNearDistance) *
                                    (range.mfFarVolume - range.mfNearVolume);
}

float OWSoundGeometry::GetVolumeForAltitude(float volume, OWsoundSourceAltitude altitude) const
{
    const float z = mfZoomFactor;
    const bool close = z <= 1.0f;
    switch (altitude) {
    case OWsoundSourceAltitude::Ground: return volume * 0.5f * z;
    // Loudest at zoom 1 and weaker on both sides: zoom 0.5 gives half the volume, zoom 1.5 three
    // quarters.
    case OWsoundSourceAltitude::Low: return close ? volume * z : volume * ((z - 1.0f) * -0.5f + 1.0f);
    case OWsoundSourceAltitude::High:
        // Both formulas give half the volume at zoom 1; zoom 0.5 doubles that to the full volume,
        // zoom 2 halves it to a quarter.
        return close ? volume * 0.5f / z : volume * ((z - 1.0f) * -0.25f + 0.5f);
    case OWsoundSourceAltitude::Everywhere: return volume;
    }
    if (!close)
        ZEError(true, __FILE__, __LINE__, "Unknown altitude for sound source !");
    return 0.0f;
}

bool OWSoundGeometry::GetLogicalPlayingParams(const OWSoundSettings& settings, bool,
                                              OWPlayingParameters& params)
{
    bool audible = false;
    float volume = 0.0f;
    if (settings.mType == OWSSType::SoundSource && settings.mpSource != nullptr) {
        const OWSoundSource& source = *settings.mpSource;
        // A global source has no distance and counts as audible even at volume 0, so a zero
        // effects factor does not make the pending list mark it inaudible.
        if (source.mbGlobal) {
            volume = GetVolumeForAltitude(1.0f, source.mAltitude) * mfEffectsFactor;
            audible = true;
        } else {
            const OWSoundRange range{
                static_cast<float>(source.muwFarDistance), source.muwFarVolume / kSourceVolumeScale,
                static_cast<float>(source.muwNearDistance), source.muwNearVolume / kSourceVolumeScale};
            // Has to come first: it refreshes mfNearestDistance, which the next statement reads.
            UpdateGeometryForListenPos(source, range);
            volume = GetVolumeForAltitude(GetVolumeForDistance(mfNearestDistance, range), source.mAltitude) *
                     mfEffectsFactor;
            audible = volume >= kAudibleVolume;
        }
    } else {
        // A source setting without a source also ends up here and is treated as an effect at its
        // point.
        const bool exclamation = settings.mType == OWSSType::Exclamation;
        const OWSoundRange range = exclamation ? OWSoundRange{mfExclamationFar, 0.0f, mfExclamationNear, 1.0f}
                                               : OWSoundRange{mfEffectFar, 0.0f, mfEffectNear, 1.0f};
        const float dx = settings.mPoint.x - mListenPoint.x;
        // A point 100 map units above or below the listener counts as about 174 away.
        const float dy = (settings.mPoint.y - mListenPoint.y) * kGroundStretch;
        volume =
            GetVolumeForAltitude(GetVolumeForDistance(Length(dx, dy), range), OWsoundSourceAltitude::Ground);
        volume *= exclamation ? mfExclamationFactor : mfEffectsFactor;
        audible = volume >= kAudibleVolume;
    }
    // The volume is handed back even when the answer is false.
    params.mfVolume = volume;
    return audible;
}

void OWSoundGeometry::Get2DPlayingParams(OWPlayingParameters& params) const
{
    // A volume from 0.01 up to 0.02 is audible to GetLogicalPlayingParams but still gets mixer
    // volume 0.
    if (params.mfVolume < kSilentMixerVolume)
        params.muwMixerVolume = 0;
    else
        params.muwMixerVolume = static_cast<uint16_t>(OWTruncate(params.mfVolume * kMixerScale));
}

uint16_t OWSoundGeometry::GetVolumeForMusic(bool zoomed) const
{
    // At zoom 1 the level is 255 - 45 = 210; with a music factor of 1 this returns 105, which
    // Hourglass halves to 52.
    const float level =
        zoomed ? (mfZoomFactor - kMusicZoomOrigin) * kMusicZoomSlope + kFullStream : kFullStream;
    return static_cast<uint16_t>(static_cast<uint16_t>(OWTruncate(level * mfMusicFactor)) / 2);
}

uint16_t OWSoundGeometry::GetVolumeForJingle() const
{
    return static_cast<uint16_t>(OWTruncate(kFullStream * mfEffectsFactor));
}

uint16_t OWSoundGeometry::GetVolumeForDialogue() const
{
    return static_cast<uint16_t>(OWTruncate(kFullStream * mfDialogueFactor));
}

void OWSoundGeometry::UpdateGeometryForListenPos(const OWSoundSource& source, const OWSoundRange&)
{
    const unsigned count = source.mPoints.Size();
    muwPointCount = static_cast<uint16_t>(count);
    mRelativePoints.Destroy();
    mPointDistances.Destroy();
    mSegmentDistances.Destroy();
    mFootPoints.Destroy();
    // A source without points keeps this value, so it takes its far volume unless its far distance
    // is larger still.
    mfNearestDistance = kNoDistance;
    for (unsigned i = 0; i < count; ++i) {
        const ZEGeoPoint2D& point = source.mPoints.Get(i);
        const ZEGeoPoint2D relative(point.x - mListenPoint.x, (point.y - mListenPoint.y) * kGroundStretch);
        const float distance = Length(relative.x, relative.y);
        mRelativePoints.InsertLast(relative);
        mPointDistances.InsertLast(distance);
        if (distance < mfNearestDistance) {
            mfNearestDistance = distance;
            mNearestPoint = relative;
        }
    }
    // Writing i + 1 < count keeps an empty source out of the loop, where an unsigned count - 1
    // would wrap round. For a segment from (-30, 40) to (70, 40), t is 3000 / 10000 = 0.3 and the
    // foot (0, 40) lies 40 away, nearer than the closer end at 50.
    for (unsigned i = 0; i + 1 < count; ++i) {
        const ZEGeoPoint2D& a = mRelativePoints.Get(i);
        const float dx = mRelativePoints.Get(i + 1).x - a.x;
        const float dy = mRelativePoints.Get(i + 1).y - a.y;
        const float lengthSquared = dx * dx + dy * dy;
        // Two equal points in a row give no direction: that segment is passed over.
        const float t = lengthSquared > 0.0f ? -(a.x * dx + a.y * dy) / lengthSquared : -1.0f;
        // With the foot outside the segment an end point is nearest, and the first loop has
        // already measured it. The placeholders keep both arrays in step with the segment index.
        if (t < 0.0f || t > 1.0f) {
            mSegmentDistances.InsertLast(-1.0f);
            mFootPoints.InsertLast(ZEGeoPoint2D());
            continue;
        }
        const ZEGeoPoint2D foot(a.x + t * dx, a.y + t * dy);
        const float distance = Length(foot.x, foot.y);
        mSegmentDistances.InsertLast(distance);
        mFootPoints.InsertLast(foot);
        if (distance < mfNearestDistance) {
            mfNearestDistance = distance;
            mNearestPoint = foot;
        }
    }
}

// The volume factors are not part of the record, so whoever restores a geometry has to set them
// separately.
bool OWSoundGeometry::Serialize(ZEFile& file)
{
    const bool succeeded = ZERecord(file, "OWSoundGeometry")
                               .Field(mListenPoint.x)
                               .Field(mListenPoint.y)
                               .Field(mfZoomFactor)
                               .Succeeded();
    if (!succeeded)
        return false;
    // The ranges are not stored either; they are derived again from the zoom, and a failed record
    // leaves the previous ones in place.
    SetZoomFactor(mfZoomFactor);
    return true;
}

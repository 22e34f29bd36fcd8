/*
 * Fills ambient sources from level records or saved games, and computes from their points how
 * strongly they mask noise. Level records give volumes in percent, which are converted on reading;
 * saved records hold the converted values and also the running pause countdown. Both readers check
 * the announced number of points against the file before they replace the old points. The clock
 * source adds a volume envelope: Start sets up its first leg, Hourglass then moves the near volume
 * one frame at a time, and its saved form wraps the base record.
 */
#include "game/sound/OWSoundSource.h"

#include "game/sound/OWSoundRandom.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/files/ZERecord.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr uint16_t kFullPercent = 100;
// Percent to the 0..255 scale the way the level files have always been read: 100 % gives 254.
constexpr double kPercentToVolume = static_cast<double>(2.55f);
// The view squashes the map's vertical axis; ground distances stretch it back.
constexpr double kGroundStretch = static_cast<double>(1.743446795621098f);
// The inverse of kGroundStretch, up to rounding.
constexpr double kNormalSquash = 0.573576436351046;
// Larger than any sixteen-bit covering level, so a search that finds nothing nearer yields no
// masking.
constexpr double kNoDistance = 1.0e6;
// A point in a level record is two sixteen-bit coordinates.
constexpr int kPointBytes = 4;

struct OWclockEnvelopePoint
{
    uint16_t muwFrame;
    uint16_t muwVolume;
};
// Frames must rise strictly, because Hourglass divides by the gap between neighbours. The last
// volume is 0, which Hourglass also sets when the envelope ends.
constexpr std::array<OWclockEnvelopePoint, 5> gClockVolumeEnvelope = {
    {{0, 255}, {92, 255}, {185, 229}, {278, 178}, {371, 0}}};
constexpr uint16_t kClockNearDistance = 320;
constexpr uint16_t kClockFarDistance = 640;

template <class T> bool Read(ZEFile& file, T& value)
{
    return file.Serialize(value) == ZEFile::kNoError;
}

// Percentages above 100 are clamped and fractions dropped: 50 gives 127, and 150 gives 254 just as
// 100 does.
uint16_t PercentToVolume(uint16_t percent)
{
    return static_cast<uint16_t>(static_cast<int>(std::min(percent, kFullPercent) * kPercentToVolume));
}

double GroundDistance(double dx, double dy)
{
    return std::hypot(dx, dy * kGroundStretch);
}

}   // namespace

// Fields are read strictly in file order, and the play mode and global bytes decide which groups
// follow, so a read left out would shift all later ones. After a failure the source is only partly
// filled and the caller must drop it.
bool OWSoundSource::InitializeFromProtoStream(ZEFile& file)
{
    uint8_t active = 0;
    uint8_t playMode = 0;
    uint8_t global = 0;
    uint8_t altitude = 0;
    uint8_t unused = 0;
    if (!Read(file, mulSampleID) || !Read(file, active) || !Read(file, playMode))
        return false;
    mbActive = active != 0;
    mPlayMode = static_cast<OWsoundPlayMode>(playMode);
    if (mPlayMode == OWsoundPlayMode::RandomRepeat) {
        if (!Read(file, muwDelayMinimum) || !Read(file, muwDelayMaximum) || !Read(file, muwDelaySteps))
            return false;
        // A stored 0 becomes 1, the value a source has by default.
        ++muwDelaySteps;
    }
    if (!Read(file, global))
        return false;
    mbGlobal = global != 0;
    // A global record carries no distances, points, volumes or covering level; those members keep
    // the values they had.
    if (!mbGlobal) {
        uint16_t count = 0;
        if (!Read(file, muwNearDistance) || !Read(file, muwFarDistance) || !Read(file, unused) ||
            !Read(file, count))
            return false;
        if (!ZEFileHolds(file, count, kPointBytes))
            return false;
        mPoints.Destroy();
        for (uint16_t i = 0; i < count; ++i) {
            int16_t x = 0;
            int16_t y = 0;
            if (!Read(file, x) || !Read(file, y))
                return false;
            mPoints.InsertLast(ZEGeoPoint2D(x, y));
        }
        uint16_t nearPercent = 0;
        uint16_t farPercent = 0;
        if (!Read(file, unused) || !Read(file, nearPercent) || !Read(file, farPercent) ||
            !Read(file, muwCoveringLevel))
            return false;
        muwNearVolume = PercentToVolume(nearPercent);
        muwFarVolume = PercentToVolume(farPercent);
    }
    if (!Read(file, altitude) || !Read(file, mulVariantMask))
        return false;
    mAltitude = static_cast<OWsoundSourceAltitude>(altitude);
    return true;
}

// Masking is the covering level less the ground distance to the nearest part of the polyline, so
// it drops by one per unit of distance. An inactive source masks nothing.
uint16_t OWSoundSource::GetNoiseCoveringVolumeFor(const ZEGeoPoint3D& point) const
{
    if (!mbActive)
        return 0;
    if (mbGlobal)
        return muwCoveringLevel;
    const unsigned count = mPoints.Size();
    if (count == 0)
        return 0;
    const double px = point.x;
    const double py = static_cast<double>(point.y) - point.z;
    double nearest = kNoDistance;
    // The corners come first: they serve a source with a single point, and places whose foot lies
    // beyond a segment's ends.
    for (unsigned i = 0; i < count; ++i)
        nearest = std::min(nearest, GroundDistance(mPoints.Get(i).x - px, mPoints.Get(i).y - py));
    for (unsigned i = 0; i + 1 < count; ++i) {
        const double ax = mPoints.Get(i).x;
        const double ay = mPoints.Get(i).y;
        const double dx = mPoints.Get(i + 1).x - ax;
        const double dy = mPoints.Get(i + 1).y - ay;
        if (dx == 0.0 && dy == 0.0)
            continue;   // two equal points make no segment
        double nx = -dy;
        double ny = dx * kNormalSquash;
        const double norm = std::hypot(nx, ny);
        nx /= norm;
        ny /= norm;
        // The foot is where the line through the point along the normal crosses the segment.
        const double denominator = dx * ny - dy * nx;
        if (denominator == 0.0)
            continue;
        // For a segment from (0, 0) to (100, 0) and a point at (50, 20), the normal is (0, 1) and
        // t is 0.5. The foot is (50, 0), 34.9 away on the ground, and a covering level of 100
        // leaves 66.
        const double t = ((px - ax) * ny - (py - ay) * nx) / denominator;
        if (t < 0.0 || t > 1.0)
            continue;
        nearest = std::min(nearest, GroundDistance(ax + t * dx - px, ay + t * dy - py));
    }
    const double level = muwCoveringLevel;
    // Without this test a level of 30 at distance 45 would give -15, which wraps to a huge
    // unsigned volume.
    if (level < nearest)
        return 0;
    return static_cast<uint16_t>(muwCoveringLevel - static_cast<int>(nearest));
}

void OWSoundSource::DrawNextDelay()
{
    const double r = OWSoundRandom();
    const double span = static_cast<double>(muwDelayMaximum) - muwDelayMinimum;
    // With pauses from 60 to 180, a draw of 0.5 gives 120. The draw stays below 1 and the fraction
    // is dropped, so 180 itself does not come up.
    muwDelayCountdown = static_cast<uint16_t>(static_cast<int>(muwDelayMinimum + span * r));
}

bool OWSoundSource::Serialize(ZEFile& file)
{
    uint8_t playMode = static_cast<uint8_t>(mPlayMode);
    uint8_t altitude = static_cast<uint8_t>(mAltitude);
    uint16_t count = static_cast<uint16_t>(mPoints.Size());
    ZERecord record(file, "OWSoundSource");
    // The order and sizes here are the save format. mbActive is stored twice, and on reading the
    // second one counts. The variant mask is not stored.
    record.Field(playMode)
        .Field(altitude)
        .Field(mulSampleID)
        .Field(mbGlobal)
        .Field(muwNearDistance)
        .Field(muwFarDistance)
        .Field(muwCoveringLevel)
        .Field(muwNearVolume)
        .Field(muwFarVolume)
        .Field(muwDelayMinimum)
        .Field(muwDelayMaximum)
        .Field(muwDelaySteps)
        .Field(muwDelayCountdown)
        .Field(mbActive)
        .Field(mbActive)
        .Reserved(1)
        .Field(count);
    if (!record.Succeeded())
        return false;
    if (file.IsReading()) {
        mPlayMode = static_cast<OWsoundPlayMode>(playMode);
        mAltitude = static_cast<OWsoundSourceAltitude>(altitude);
        // Saved points take eight bytes, twice the size of those in a level record.
        if (!ZEFileHolds(file, count, std::int64_t{2} * kPointBytes))
            return false;
        mPoints.Destroy();
        for (uint16_t i = 0; i < count; ++i) {
            ZEGeoPoint2D point;
            // A point's Serialize returns 0 for failure, unlike the file's own, which is compared
            // with kNoError.
            if (point.Serialize(file) == 0)
                return false;
            mPoints.InsertLast(point);
        }
        return true;
    }
    for (unsigned i = 0; i < mPoints.Size(); ++i) {
        if (mPoints.Get(i).Serialize(file) == 0)
            return false;
    }
    return true;
}

OWSoundSourceClock::OWSoundSourceClock()
{
    mulSampleID = kClockSample;
    mPlayMode = OWsoundPlayMode::Loop;
    muwNearDistance = kClockNearDistance;
    muwFarDistance = kClockFarDistance;
    // Start overwrites point 0, so the one point must exist from the beginning.
    mPoints.InsertLast(ZEGeoPoint2D(0.0f, 0.0f));
}

// Restarts the envelope from its first leg even if it is still running; the near volume jumps to
// 255 at once.
void OWSoundSourceClock::Start(const ZEGeoPoint2D& point)
{
    mPoints.Get(0) = point;
    mbRunning = true;
    muwFrame = 0;
    muwEnvelopeIndex = 1;
    muwPreviousFrame = gClockVolumeEnvelope[0].muwFrame;
    muwPreviousVolume = gClockVolumeEnvelope[0].muwVolume;
    muwNextFrame = gClockVolumeEnvelope[1].muwFrame;
    muwNextVolume = gClockVolumeEnvelope[1].muwVolume;
    muwNearVolume = muwPreviousVolume;
}

void OWSoundSourceClock::Hourglass()
{
    if (!mbRunning)
        return;
    ++muwFrame;
    // On reaching a leg's last frame the next leg takes over: at frame 92 it is the one from 92 to
    // 185. At frame 371 no point is left and the clock stops.
    if (muwFrame >= muwNextFrame) {
        ++muwEnvelopeIndex;
        if (muwEnvelopeIndex >= gClockVolumeEnvelope.size()) {
            mbRunning = false;
            muwNearVolume = 0;
            return;
        }
        muwPreviousFrame = muwNextFrame;
        muwPreviousVolume = muwNextVolume;
        muwNextFrame = gClockVolumeEnvelope[muwEnvelopeIndex].muwFrame;
        muwNextVolume = gClockVolumeEnvelope[muwEnvelopeIndex].muwVolume;
    }
    // At frame 231, between (185, 229) and (278, 178), t is 46/93 and the volume 203.
    const float t = static_cast<float>(muwFrame - muwPreviousFrame) / (muwNextFrame - muwPreviousFrame);
    muwNearVolume = static_cast<uint16_t>(muwPreviousVolume + t * (muwNextVolume - muwPreviousVolume));
}

bool OWSoundSourceClock::Serialize(ZEFile& file)
{
    return ZERecord(file, "OWSoundSourceClock")
        .With([this](ZEFile& stream) { return OWSoundSource::Serialize(stream); })
        .Field(mbRunning)
        .Field(muwFrame)
        .Field(muwEnvelopeIndex)
        .Field(muwPreviousFrame)
        .Field(muwPreviousVolume)
        .Field(muwNextFrame)
        .Field(muwNextVolume)
        .Succeeded();
}

/*
 * Compares the volumes and distances that OWSoundGeometry works out with values computed by hand.
 * One helper builds a geometry with its mixing factors at 1, the other an effect at a point.
 * Tables of cases then pass through GetLogicalPlayingParams, GetVolumeForAltitude or
 * UpdateGeometryForListenPos, with a fresh geometry for each case. The last test saves a geometry,
 * shortens the file and checks that the failed read changes nothing audible.
 */
#include "game/sound/OWSoundGeometry.h"
#include "game/sound/OWSoundSource.h"
#include "support/TemporaryFolder.h"
#include "zelibng/files/ZEFile.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// With the factors at 1, an expected volume depends on distance, zoom and altitude alone. The zoom
// goes through SetZoomFactor because that call also sets the near and far distances, which
// assigning mfZoomFactor would leave as they were.
OWSoundGeometry FullVolumes(float zoom)
{
    OWSoundGeometry geometry;
    geometry.mfEffectsFactor = 1.0f;
    geometry.mfExclamationFactor = 1.0f;
    geometry.mfMusicFactor = 1.0f;
    geometry.mfDialogueFactor = 1.0f;
    geometry.SetZoomFactor(zoom);
    return geometry;
}

OWSoundSettings EffectAt(float x, float y)
{
    OWSoundSettings settings;
    settings.mType = OWSSType::Effect;
    settings.mPoint = ZEGeoPoint2D(x, y);
    return settings;
}

}   // namespace

TEST(SoundGeometry, EffectsFadeWithGroundDistance)
{
    // The volume holds up to the near distance, then falls in a straight line to 0 at the far one.
    // At zoom 1 these are 240 and 800 and the ground law allows 0.5, so 520 gives 0.5 * (800 -
    // 520) / 560 = 0.25. Far up the screen, 500 * 1.7434468 is about 872, which is past 800.
    const struct
    {
        const char* what{};
        float zoom{};
        ZEGeoPoint2D point;
        float volume{};
        bool audible{};
    } cases[] = {
        {"at the listener, zoom 1", 1.0f, {0, 0}, 0.5f, true},
        {"at the near distance, zoom 1", 1.0f, {240, 0}, 0.5f, true},
        {"half way, zoom 1", 1.0f, {520, 0}, 0.25f, true},
        {"beyond the far distance", 1.0f, {801, 0}, 0.0f, false},
        // Vertical offsets count 1.7434468 times: 240 / 1.7434468 up the screen is the near distance.
        {"up the screen", 1.0f, {0, 240.0f / 1.7434468f}, 0.5f, true},
        {"far up the screen", 1.0f, {0, 500}, 0.0f, false},
        // Zoom 0.5 widens the ranges to 360 and 1200, and the ground law halves the zoom.
        {"near at zoom 0.5", 0.5f, {360, 0}, 0.25f, true},
        {"far at zoom 0.5", 0.5f, {1100, 0}, 0.25f * 100.0f / 840.0f, true},
    };
    for (const auto& c : cases) {
        OWSoundGeometry geometry = FullVolumes(c.zoom);
        OWPlayingParameters params;
        const bool audible = geometry.GetLogicalPlayingParams(EffectAt(c.point.x, c.point.y), false, params);
        EXPECT_EQ(audible, c.audible) << c.what;
        EXPECT_NEAR(params.mfVolume, c.volume, 1e-5) << c.what;
    }
}

TEST(SoundGeometry, MixerAndStreamVolumes)
{
    OWSoundGeometry geometry = FullVolumes(1.0f);
    OWPlayingParameters params;
    params.mfVolume = 0.5f;
    geometry.Get2DPlayingParams(params);
    EXPECT_EQ(params.muwMixerVolume, 127);
    // The 0.5 above becomes 127, the whole part of 0.5 * 255. On that scale 0.019 would be 4, but
    // so faint a sound has to come out as 0.
    params.mfVolume = 0.019f;
    geometry.Get2DPlayingParams(params);
    EXPECT_EQ(params.muwMixerVolume, 0);

    // The mixer gets half of these.
    EXPECT_EQ(geometry.GetVolumeForMusic(true) / 2, 52);
    // The flag costs volume at zoom 1, 52 against 63, but nothing at zoom 0.5.
    EXPECT_EQ(geometry.GetVolumeForMusic(false) / 2, 63);
    geometry.SetZoomFactor(0.5f);
    EXPECT_EQ(geometry.GetVolumeForMusic(true) / 2, 63);
    EXPECT_EQ(geometry.GetVolumeForJingle(), 255);
    geometry.mfDialogueFactor = 5.0f / 9.0f;
    // 255 * 5 / 9 is 141.67, and the fraction is dropped.
    EXPECT_EQ(geometry.GetVolumeForDialogue(), 141);
}

TEST(SoundGeometry, AltitudeLaws)
{
    // The ground law gives zoom / 2, the low one 0.5 at both zooms, the high one 0.5 / zoom. An
    // unknown altitude yields 0 at zoom 1 but ends the program at zoom 2, as checked below the
    // loop.
    const struct
    {
        float zoom;
        OWsoundSourceAltitude altitude;
        float volume;
    } cases[] = {
        {0.5f, OWsoundSourceAltitude::Ground, 0.25f},
        {2.0f, OWsoundSourceAltitude::Ground, 1.0f},
        {0.5f, OWsoundSourceAltitude::Low, 0.5f},
        {2.0f, OWsoundSourceAltitude::Low, 0.5f},
        {0.5f, OWsoundSourceAltitude::High, 1.0f},
        {2.0f, OWsoundSourceAltitude::High, 0.25f},
        {0.5f, OWsoundSourceAltitude::Everywhere, 1},
        {2.0f, OWsoundSourceAltitude::Everywhere, 1},
        {1.0f, static_cast<OWsoundSourceAltitude>(5), 0.0f},
    };
    for (const auto& c : cases) {
        const OWSoundGeometry geometry = FullVolumes(c.zoom);
        EXPECT_FLOAT_EQ(geometry.GetVolumeForAltitude(1.0f, c.altitude), c.volume)
            << "zoom " << c.zoom << " altitude " << static_cast<int>(c.altitude);
    }
    const OWSoundGeometry zoomedOut = FullVolumes(2.0f);
    EXPECT_EXIT(zoomedOut.GetVolumeForAltitude(1.0f, static_cast<OWsoundSourceAltitude>(5)),
                testing::ExitedWithCode(1), "Unknown altitude for sound source !");
}

TEST(SoundGeometry, NearestPointOfAPositionedSource)
{
    const float kNone = OWSoundGeometry::kNoDistance;
    // The listener is at the origin. For the segment at y = 50 the foot is 87.2 away and the ends
    // 132.7. For the one at y = 10 the foot would lie at x = 0, outside 100 to 200, so the end at
    // x = 100 counts, 101.5 away. Two equal points make a segment of length 0, which has no
    // direction to project on.
    const struct
    {
        const char* what;
        std::vector<ZEGeoPoint2D> points;
        float distance;
    } cases[] = {
        {"no point", {}, kNone},
        {"one point", {{30, 0}}, 30.0f},
        {"the foot on a segment is nearer than its ends", {{-100, 50}, {100, 50}}, 50.0f * 1.7434468f},
        {"a foot outside the segment", {{100, 10}, {200, 10}}, std::hypot(100.0f, 10.0f * 1.7434468f)},
        {"two equal points in a row are passed over",
         {{-100, 40}, {-100, 40}, {100, 40}},
         40.0f * 1.7434468f},
    };
    for (const auto& c : cases) {
        OWSoundSource source;
        for (const ZEGeoPoint2D& point : c.points)
            source.mPoints.InsertLast(point);
        OWSoundGeometry geometry = FullVolumes(1.0f);
        geometry.UpdateGeometryForListenPos(source, {});
        EXPECT_NEAR(geometry.GetNearestDistance(), c.distance, 1e-3) << c.what;
    }
}

TEST(SoundGeometry, AmbientSources)
{
    OWSoundGeometry geometry = FullVolumes(1.0f);
    OWSoundSource source;
    source.muwNearDistance = 100;
    source.muwFarDistance = 300;
    source.muwNearVolume = 255;
    source.muwFarVolume = 0;
    source.mAltitude = OWsoundSourceAltitude::Everywhere;
    OWSoundSettings settings;
    settings.mType = OWSSType::SoundSource;
    settings.mpSource = &source;
    OWPlayingParameters params;

    EXPECT_FALSE(geometry.GetLogicalPlayingParams(settings, false, params)) << "no point is infinitely far";
    source.mPoints.InsertLast(ZEGeoPoint2D(200, 0));
    EXPECT_TRUE(geometry.GetLogicalPlayingParams(settings, false, params));
    EXPECT_NEAR(params.mfVolume, 0.5f, 1e-5);

    // A source heard everywhere is audible even when its altitude law silences it.
    source.mbGlobal = true;
    source.mAltitude = OWsoundSourceAltitude::Ground;
    // Zoom 0 brings the ground law, zoom / 2, down to 0.
    geometry.SetZoomFactor(0.0f);
    EXPECT_TRUE(geometry.GetLogicalPlayingParams(settings, false, params));
    EXPECT_EQ(params.mfVolume, 0.0f);
}

TEST(SoundGeometry, AGeometryReadThatFailsKeepsTheRanges)
{
    const TemporaryFolder folder;
    {
        // The inner block closes the file, so that its bytes are written out before they are read
        // back.
        OWSoundGeometry saved = FullVolumes(0.25f);
        ZEFile file(folder / "whole", ZEfileMode::Write);
        ASSERT_TRUE(saved.Serialize(file));
    }
    const std::string whole = folder.Read("whole");
    folder.Write("cut", whole.substr(0, whole.size() - 6));

    // A zoom factor that the ranges do not follow yet: only a read that succeeds sets them again.
    OWSoundGeometry geometry = FullVolumes(1.0f);
    geometry.mfZoomFactor = 0.5f;
    OWPlayingParameters before;
    // With the ranges of zoom 1, a distance of 520 keeps half of the near volume. The ranges of
    // zoom 0.5 would keep (1200 - 520) / 840, about 0.81, so ranges set again by the failed read
    // would show in the comparison.
    ASSERT_TRUE(geometry.GetLogicalPlayingParams(EffectAt(520, 0), false, before));
    ZEFile file(folder / "cut", ZEfileMode::Read);
    EXPECT_FALSE(geometry.Serialize(file));
    OWPlayingParameters after;
    ASSERT_TRUE(geometry.GetLogicalPlayingParams(EffectAt(520, 0), false, after));
    EXPECT_EQ(after.mfVolume, before.mfVolume);
}

/*
 * Checks sound sources from the level file through the manager's slots to a saved game and back.
 * Level files are built in memory by a writer that follows the reader's field order, then read by
 * OWSoundSourceManager. A slot's index is the identity of its source, so the tests insist that
 * skipped, deleted and reloaded sources leave the other indexes alone. Two further tests work on a
 * single source, for its random delays and for the noise that covers others.
 */
#include "game/sound/OWSoundSource.h"
#include "game/sound/OWSoundCache.h"
#include "game/sound/OWSoundSourceManager.h"

#include "SoundTestFiles.h"
#include "support/TemporaryFolder.h"
#include "zelibng/files/ZEFile.h"

#include <gtest/gtest.h>

using namespace SoundTestFiles;

namespace {

// The defaults describe an active, looping source of the first variant with its own range, so a
// test sets only the fields it is about.
struct LoudRecord
{
    uint32_t sample = 1;
    uint8_t active = 1;
    uint8_t mode = 1;
    uint16_t delayMinimum = 0, delayMaximum = 0, delaySteps = 0;
    bool global = false;
    uint16_t nearDistance = 100, farDistance = 300;
    std::vector<std::pair<int16_t, int16_t>> points;
    uint16_t nearPercent = 100, farPercent = 0, covering = 50;
    uint8_t altitude = 3;
    uint32_t mask = 1;
};

std::string Loud(const std::vector<LoudRecord>& records)
{
    std::string payload;
    U16(payload, static_cast<uint16_t>(records.size()));
    for (const LoudRecord& r : records) {
        U32(payload, r.sample);
        U8(payload, r.active);
        U8(payload, r.mode);
        // Delays are present only for mode 2, and the fields from the distances to the covering
        // only for a source that is not global. The reader has to make the same choices, or it
        // would take the following fields from the wrong bytes.
        if (r.mode == 2) {
            U16(payload, r.delayMinimum);
            U16(payload, r.delayMaximum);
            U16(payload, r.delaySteps);
        }
        U8(payload, r.global ? 1 : 0);
        if (!r.global) {
            U16(payload, r.nearDistance);
            U16(payload, r.farDistance);
            U8(payload, 0);
            U16(payload, static_cast<uint16_t>(r.points.size()));
            for (const auto& [x, y] : r.points) {
                // The cast keeps the bits of a negative coordinate: -5 is written as 65531 and
                // becomes -5 again when read as a signed value.
                U16(payload, static_cast<uint16_t>(x));
                U16(payload, static_cast<uint16_t>(y));
            }
            U8(payload, 0);
            U16(payload, r.nearPercent);
            U16(payload, r.farPercent);
            U16(payload, r.covering);
        }
        U8(payload, r.altitude);
        U32(payload, r.mask);
    }
    std::string chunk = "LOUD";
    // The size counts the four bytes of the number after it as well as the payload. One default
    // record without points has a payload of 28 bytes, its count included, so 32 is written.
    U32(chunk, static_cast<uint32_t>(payload.size() + 4));
    U32(chunk, 2);
    return chunk + payload;
}

}   // namespace

TEST(SoundSources, ReadFromTheLevelFile)
{
    TemporaryFolder folder;
    LoudRecord river;
    river.points = {{0, 0}, {-5, 7}};
    river.nearPercent = 100;
    river.farPercent = 50;
    LoudRecord otherVariant;
    otherVariant.sample = 2;
    otherVariant.mask = 2;
    LoudRecord bell;
    bell.sample = 75;
    bell.global = true;
    bell.mode = 2;
    bell.delayMinimum = 25;
    bell.delayMaximum = 75;
    bell.delaySteps = 65535;
    bell.active = 0;
    bell.nearPercent = 250;
    folder.Write("level", Loud({river, otherVariant, bell}));

    OWSoundCache cache;
    OWSoundSourceManager manager(&cache);
    std::set<uint32_t> samples;
    ZEFile file(folder / "level", ZEfileMode::Read);
    // The river and the bell have mask 1, which shares a bit with 1 | 4. The second record has
    // mask 2, which shares none, so its sample 2 must be missing from the set too.
    ASSERT_TRUE(manager.InitializeSoundSourcesFromProtoStream(file, 1 | 4, samples));
    EXPECT_EQ(samples, (std::set<uint32_t>{1, 75}));
    ASSERT_EQ(manager.GetCount(), 3);
    EXPECT_EQ(manager.GetSoundSource(1), nullptr) << "a source of another variant leaves its slot empty";

    const OWSoundSource& first = *manager.GetSoundSource(0);
    EXPECT_TRUE(first.mbActive);
    EXPECT_EQ(first.mPlayMode, OWsoundPlayMode::Loop);
    // A percent is worth 2.54 steps of volume: 100 gives 254 and 50 gives 127.
    EXPECT_EQ(first.muwNearVolume, 254);
    EXPECT_EQ(first.muwFarVolume, 127);
    ASSERT_EQ(first.mPoints.Size(), 2u);
    EXPECT_EQ(first.mPoints.Get(1), ZEGeoPoint2D(-5, 7));
    EXPECT_EQ(first.mAltitude, OWsoundSourceAltitude::Everywhere);

    const OWSoundSource& last = *manager.GetSoundSource(2);
    EXPECT_TRUE(last.mbGlobal);
    EXPECT_FALSE(last.mbActive);
    EXPECT_EQ(last.mPlayMode, OWsoundPlayMode::RandomRepeat);
    EXPECT_EQ(last.muwDelayMinimum, 25);
    // 65535 plus one does not fit into 16 bits and wraps to 0.
    EXPECT_EQ(last.muwDelaySteps, 0) << "the steps are stored plus one";
    // The bell is the second source that was kept but the third record, and its index counts
    // records.
    EXPECT_EQ(manager.GetIDForSoundSource(&last), 2);
    EXPECT_EXIT(manager.GetSoundSource(3), testing::ExitedWithCode(1), "Invalid sound source ID !");
}

TEST(SoundSources, RandomDelaysStayWithinTheirBounds)
{
    OWSoundSource source;
    source.muwDelayMinimum = 25;
    source.muwDelayMaximum = 75;
    source.muwDelaySteps = 0;   // a wrapped count of steps does not change the draw
    // Both start at the opposite end of the range, so the first draw replaces them.
    uint16_t lowest = 0xFFFF, highest = 0;
    for (int i = 0; i < 2000; ++i) {
        source.DrawNextDelay();
        lowest = std::min(lowest, source.muwDelayCountdown);
        highest = std::max(highest, source.muwDelayCountdown);
    }
    // The minimum can be drawn, the maximum cannot: 25 to 74 are 50 values. If they are equally
    // likely, the chance that 2000 draws miss a given one is about 3 in 10^18, so the exact bounds
    // can be expected.
    EXPECT_EQ(lowest, 25);
    EXPECT_EQ(highest, 74);
}

TEST(SoundSources, NoiseCovering)
{
    OWSoundSource source;
    source.mbActive = true;
    source.muwCoveringLevel = 200;
    // The covering drops by 1 for each unit of distance: 200 - 80 = 120, 200 - 50 = 150, and 300
    // away nothing is left. The long segments have their ends 500 away, so measuring to the points
    // alone would give 0. In the raised case, y = 50 and height 50 cancel out, which puts the
    // position on the segment.
    const struct
    {
        const char* what;
        std::vector<ZEGeoPoint2D> points;
        ZEGeoPoint2D at;
        float height;
        uint16_t covering;
    } cases[] = {
        {"no point", {}, {0, 0}, 0, 0},
        {"at the point", {{10, 10}}, {10, 10}, 0, 200},
        {"beside the middle of a long segment", {{-500, 0}, {500, 0}}, {0, 0}, 0, 200},
        {"above the ground, beside it", {{-500, 0}, {500, 0}}, {0, 50}, 50, 200},
        {"sideways of a segment", {{0, -500}, {0, 500}}, {80, 0}, 0, 120},
        {"out of reach", {{0, 0}}, {300, 0}, 0, 0},
        {"two equal points in a row", {{0, 0}, {0, 0}}, {50, 0}, 0, 150},
    };
    for (const auto& c : cases) {
        // The cases share one source, so the points of the previous case have to go first.
        source.mPoints.Destroy();
        for (const ZEGeoPoint2D& point : c.points)
            source.mPoints.InsertLast(point);
        EXPECT_EQ(source.GetNoiseCoveringVolumeFor(ZEGeoPoint3D(c.at.x, c.at.y, c.height)), c.covering)
            << c.what;
    }
    source.mbGlobal = true;
    EXPECT_EQ(source.GetNoiseCoveringVolumeFor({5000, 5000, 0}), 200) << "heard everywhere";
    // The source is still global here, so being inactive outweighs being heard everywhere.
    source.mbActive = false;
    EXPECT_EQ(source.GetNoiseCoveringVolumeFor({0, 0, 0}), 0) << "inactive";
}

TEST(SoundSources, ManagerSlots)
{
    OWSoundCache cache;
    OWSoundSourceManager manager(&cache);
    auto owned = std::make_unique<OWSoundSource>();
    owned->mbActive = true;
    // Adding moves the source out of owned and leaves it null, so the plain pointer has to be
    // taken before.
    OWSoundSource* source = owned.get();
    EXPECT_TRUE(manager.AddSoundSource(owned));
    EXPECT_EQ(owned, nullptr);
    EXPECT_FALSE(source->mbActive) << "a managed source starts inactive";
    std::unique_ptr<OWSoundSource> again(source);
    EXPECT_FALSE(manager.AddSoundSource(again)) << "already managed";
    EXPECT_EQ(manager.GetCount(), 1);

    // Deleting null counts as done, whereas a source the manager does not hold is refused.
    EXPECT_TRUE(manager.DeleteSoundSource(nullptr));
    OWSoundSource stranger;
    EXPECT_FALSE(manager.DeleteSoundSource(&stranger));
    EXPECT_TRUE(manager.DeleteSoundSource(source));
    EXPECT_EQ(manager.GetSoundSource(0), nullptr);
    // The slot is emptied, not removed, so later sources would keep their indexes.
    EXPECT_EQ(manager.GetCount(), 1);
}

TEST(SoundSources, SavedSlotsKeepTheirIndexes)
{
    TemporaryFolder folder;
    OWSoundCache cache;
    {
        OWSoundSourceManager manager(&cache);
        for (int i = 0; i < 3; ++i) {
            auto source = std::make_unique<OWSoundSource>();
            source->mulSampleID = static_cast<uint32_t>(10 + i);
            source->mPoints.InsertLast(ZEGeoPoint2D(1.5f * i, 2.0f));
            manager.AddSoundSource(source);
        }
        // Set only now because adding a source makes it inactive.
        manager.GetSoundSource(2)->mbActive = true;
        manager.GetSoundSource(2)->mPlayMode = OWsoundPlayMode::OnceAndDelete;
        manager.DeleteSoundSource(manager.GetSoundSource(1));
        ZEFile file(folder / "save", ZEfileMode::Write);
        ASSERT_TRUE(manager.Serialize(file));
    }
    OWSoundSourceManager manager(&cache);
    ZEFile file(folder / "save", ZEfileMode::Read);
    ASSERT_TRUE(manager.Serialize(file));
    ASSERT_EQ(manager.GetCount(), 3);
    EXPECT_EQ(manager.GetSoundSource(1), nullptr);
    const OWSoundSource& last = *manager.GetSoundSource(2);
    EXPECT_EQ(last.mulSampleID, 12u);
    EXPECT_TRUE(last.mbActive);
    EXPECT_EQ(last.mPlayMode, OWsoundPlayMode::OnceAndDelete);
    ASSERT_EQ(last.mPoints.Size(), 1u);
    EXPECT_EQ(last.mPoints.Get(0), ZEGeoPoint2D(3.0f, 2.0f));
}

TEST(SoundSources, ASavedSlotBeyondTheCountFailsTheLoad)
{
    TemporaryFolder folder;
    OWSoundCache cache;
    {
        OWSoundSourceManager manager(&cache);
        auto source = std::make_unique<OWSoundSource>();
        manager.AddSoundSource(source);
        ZEFile file(folder / "save", ZEfileMode::Write);
        ASSERT_TRUE(manager.Serialize(file));
    }
    // The slot index follows the marker and the u16 count.
    std::string bytes = folder.Read("save");
    // The marker takes bytes 0 to 15 and the count 16 and 17, so byte 18 is the low byte of the
    // first index. It turns from 0 into 5 while the count still says 1.
    bytes[18] = 5;
    folder.Write("save", bytes);
    OWSoundSourceManager manager(&cache);
    ZEFile file(folder / "save", ZEfileMode::Read);
    EXPECT_FALSE(manager.Serialize(file));
}

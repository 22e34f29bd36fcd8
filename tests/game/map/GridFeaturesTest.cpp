// The features whose records name zones of the grid: archery zones, tactical and script points, and the
// outlines kept on the map.
#include "game/ai/OWArtificialIntelligence.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWPointScript.h"
#include "game/map/OWSectorArchery.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/map/OWSeekPoint.h"
#include "game/map/OWTacticalPoints.h"

#include "MapRecords.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A map of 40 by 26 blocks and two floors, with a walkable area (serial 0) on floor 1, an obstacle zone
// (serial 1), a hole in the table (serial 2) and the default motion area (serial 3).
class Level : public testing::Test
{
protected:
    // Serials follow the global counter, which outlives a test, so it is reset before the first
    // zone is added. The order of the AddSector calls then decides the numbers used in the records
    // below.
    Level()
    {
        gswTotalNumberOfSectors = 0;
        mGrid.SizeMap(40, 26);
        mGrid.SetLayerCount(2);
        mpArea = new OWSectorMotionArea;
        mpArea->mKind.Set(OWsectorType::Pickable);
        mpArea->muwLayer = 1;
        mGrid.AddSector(mpArea, 1, true);
        mGrid.AddSector(new OWSector({OWsectorType::Motion, OWsectorType::Pickable}), 1, true);
        // Skips serial 2 without adding a zone, which makes the hole, and the default area gets 3.
        ++gswTotalNumberOfSectors;
        mpDefault = new OWSectorMotionArea;
        mGrid.AddSector(mpDefault, 0, false);
        mGrid.mpDefaultMotionArea = mpDefault;
    }

    OWFastFindGrid mGrid;
    OWSectorMotionArea* mpArea;
    OWSectorMotionArea* mpDefault;
};

// Writes one path point of 11 bytes in the order the mission reader expects: position, area
// serial, a zero, the shooting flag as a single byte, direction. An area of 0xFFFF stands for no
// named zone.
MapRecord ArcheryPoint(uint16_t x, uint16_t y, uint16_t area, bool shooting, uint16_t direction = 0)
{
    MapRecord r;
    r.U16(x).U16(y).U16(area).U16(0).U8(shooting ? 1 : 0).U16(direction);
    return r;
}

// The point count precedes the points and is taken from the list, so the two cannot disagree. The
// outline is a square from (0, 0) to (100, 100), which the inside checks rely on.
MapRecord ArcheryZone(uint16_t area, std::initializer_list<MapRecord> points)
{
    MapRecord r;
    r.U16(area)
        .U16(0)
        .Outline({{0, 0}, {100, 0}, {100, 100}, {0, 100}})
        .U16(static_cast<uint16_t>(points.size()));
    // The points are joined as raw bytes and wrapped in a new record, so that callers can pass it
    // on like a record built directly.
    std::string bytes = r.Bytes();
    for (const MapRecord& point : points)
        bytes += point.Bytes();
    MapRecord whole;
    whole.Text(bytes);
    return whole;
}

}   // namespace

TEST_F(Level, AClampedOutlineStaysOnTheMap)
{
    RecordFile file(MapRecord().Outline({{-5, 9000}, {2600, -1}}));
    OWSector zone;
    zone.InitializeFromProtoStream(*file, true);
    // Each coordinate is clamped on its own: (-5, 9000) becomes (0, 1920) and (2600, -1) becomes
    // (2560, 0).
    EXPECT_EQ(zone.Get(0), ZEGeoPoint2D(0.0f, 1920.0f));
    EXPECT_EQ(zone.Get(1), ZEGeoPoint2D(2560.0f, 0.0f));
}

TEST_F(Level, AnArcheryPathKnowsItsShootingPoints)
{
    RecordFile file(ArcheryZone(0, {ArcheryPoint(10, 20, 0xFFFF, false), ArcheryPoint(65535, 30, 0, true, 7),
                                    ArcheryPoint(40, 50, 0, false)}));
    OWSectorArchery zone;
    zone.InitializeFromMissionStream(*file);
    // The reader must consume the record to its last byte; stopping short would misalign whatever
    // follows in a mission file.
    EXPECT_EQ((*file).GetPosition(), (*file).GetSize());
    EXPECT_EQ(zone.mpMotionArea, mpArea);
    ASSERT_EQ(zone.marrayPoints.Size(), 3u);
    // First and last are indices into the path. Only the middle point of the three shoots, so both
    // are 1.
    EXPECT_EQ(zone.muwFirstShootingPoint, 1);
    EXPECT_EQ(zone.muwLastShootingPoint, 1);
    EXPECT_EQ(zone.muwShootingPointCount, 1);
    EXPECT_EQ(zone.mswArchers, 0);
    const OWPointArchery& shooting = *zone.marrayPoints.Get(1);
    // Read as a signed number this would be -1. The ambush and script points further down do use
    // signed coordinates.
    EXPECT_EQ(shooting.x, 65535.0f);   // stored unsigned
    EXPECT_EQ(shooting.muwShootingDirection, 7);
    // The record holds no layer: the point takes that of the area it names, here floor 1.
    EXPECT_EQ(shooting.muwLayer, 1);
    // 0xFFFF falls back to the grid's default motion area instead of leaving a null pointer.
    EXPECT_EQ(zone.marrayPoints.Get(0)->mpMotionArea, mpDefault);

    OWposition inside;
    inside.x = 50;
    inside.y = 50;
    inside.muwLayer = 1;
    EXPECT_TRUE(zone.IsInside(inside));
    // The same x and y on another layer count as outside, so the outline alone does not decide.
    inside.muwLayer = 0;
    EXPECT_FALSE(zone.IsInside(inside));

    // Without a shooting point nobody takes the zone.
    RecordFile idle(ArcheryZone(0, {ArcheryPoint(1, 1, 0, false)}));
    OWSectorArchery quiet;
    quiet.InitializeFromMissionStream(*idle);
    EXPECT_EQ(quiet.muwShootingPointCount, 0);
    // With a count of 0 the first index is a marker, not a position in the path, and must not be
    // used to look up a point.
    EXPECT_EQ(quiet.muwFirstShootingPoint, OWSectorArchery::kNoShootingPoint);
}

TEST_F(Level, FaultsOfArcheryRecordsAreFatal)
{
    // The first three rows break the rule that a path neither starts nor ends with a shooting
    // point; a single shooting point does both. The others name serial 2, the hole, or a serial
    // past the last zone, once for the zone itself and once for one of its points.
    const struct
    {
        const char* what{};
        MapRecord record;
        const char* message{};
    } cases[] = {
        {"shooting at the start", ArcheryZone(0, {ArcheryPoint(1, 1, 0, true), ArcheryPoint(2, 2, 0, false)}),
         "shooting point at end"},
        {"shooting at the end", ArcheryZone(0, {ArcheryPoint(1, 1, 0, false), ArcheryPoint(2, 2, 0, true)}),
         "shooting point at end"},
        {"a path of one shooting point", ArcheryZone(0, {ArcheryPoint(1, 1, 0, true)}),
         "shooting point at end"},
        {"a hole of the table", ArcheryZone(2, {}), "does not have"},
        {"beyond the table", ArcheryZone(9, {}), "does not have"},
        {"a point in a hole of the table", ArcheryZone(0, {ArcheryPoint(1, 1, 2, false)}), "does not have"},
        {"a point beyond the table", ArcheryZone(0, {ArcheryPoint(1, 1, 700, false)}), "does not have"},
    };
    for (const auto& c : cases) {
        RecordFile file(c.record);
        OWSectorArchery zone;
        // The statement runs in a child process, so its exit does not end the test. The text is
        // matched against what the child writes to stderr.
        EXPECT_EXIT(zone.InitializeFromMissionStream(*file), testing::ExitedWithCode(1), c.message) << c.what;
    }
}

TEST_F(Level, AnArcheryRecordTakesTheZoneItNamesAsItStands)
{
    // Serial 1 is the obstacle zone: a zone of the table, though not a motion area.
    OWSector* named = mGrid.GetSectorBySerial(1);
    ASSERT_NE(named, nullptr);
    // Gives the zone a known layer, which the point naming it is then expected to take over.
    named->muwLayer = 1;
    // Failed expectations inside the child would not reach this process, so the exit code carries
    // the verdict: 0 if the zone was taken, 2 if not. A fatal reading error, which exits with 1,
    // fails the test as well.
    EXPECT_EXIT(
        {
            RecordFile file(ArcheryZone(1, {ArcheryPoint(1, 1, 0, false), ArcheryPoint(2, 2, 1, true),
                                            ArcheryPoint(3, 3, 0, false)}));
            OWSectorArchery zone;
            zone.InitializeFromMissionStream(*file);
            const OWPointArchery& point = *zone.marrayPoints.Get(1);
            const bool taken =
                zone.mpMotionArea == named && point.mpMotionArea == named && point.muwLayer == 1;
            std::exit(taken ? 0 : 2);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(Level, PointsOfTheMissionFindTheirAreas)
{
    RecordFile file(MapRecord().I16(200).I16(300).U16(0).U16(1));
    OWAmbushPoint ambush;
    ambush.InitializeFromMissionStream(*file);
    EXPECT_EQ(ambush.mPosition.mpSector, mpArea);
    EXPECT_EQ(ambush.mPosition.muwLayer, 1);
    // The watch box is centred on (200, 300) but is not square: it reaches 100 to each side and
    // about 57.36 up and down.
    EXPECT_FLOAT_EQ(ambush.mboxWatch.GetMin().x, 100.0f);
    EXPECT_FLOAT_EQ(ambush.mboxWatch.GetMin().y, 242.642357f);
    EXPECT_FLOAT_EQ(ambush.mboxWatch.GetMax().x, 300.0f);
    EXPECT_FLOAT_EQ(ambush.mboxWatch.GetMax().y, 357.357643f);

    RecordFile scriptFile(MapRecord().I16(5).I16(-6).U16(0xFFFF).U16(1));
    OWPointScript location;
    // Set beforehand so that the check below proves that reading clears it.
    location.mbScripted = true;
    location.InitializeFromMissionStream(*scriptFile);
    EXPECT_EQ(location, ZEGeoPoint2D(5.0f, -6.0f));
    // For a script point 0xFFFF means the default motion area, whereas a search direction gets a
    // null sector from the same value.
    EXPECT_EQ(location.mpMotionArea, mpDefault);
    EXPECT_FALSE(location.mbScripted);
    EXPECT_EQ(location.mKind.GetBits(), 0x40u);

    // A search direction names its area as a zone reference: 0xFFFF is none.
    RecordFile directions(
        MapRecord().I16(1).I16(2).U16(0xFFFF).U16(1).U16(9).I16(3).I16(4).U16(0).U16(1).U16(2));
    OWSeekPointDirection none;
    none.InitializeFromOldLevelFile(*directions);
    EXPECT_EQ(none.mPosition.mpSector, nullptr);
    EXPECT_EQ(none.muwDirection, 9);
    OWSeekPointDirection some;
    // Continues in the same stream, so it finds its own record only if the first read took exactly
    // ten bytes.
    some.InitializeFromOldLevelFile(*directions);
    EXPECT_EQ(some.mPosition.mpSector, mpArea);

    // Serial 1 exists but is the obstacle zone. An ambush point insists on a motion area and ends
    // the program here, although an archery record accepts that same zone.
    RecordFile bad(MapRecord().I16(1).I16(2).U16(1).U16(0));
    OWAmbushPoint misplaced;
    EXPECT_EXIT(misplaced.InitializeFromMissionStream(*bad), testing::ExitedWithCode(1), "no motion area");
}

TEST_F(Level, ASavedPlaceOnALayerTheLevelLacksIsRefused)
{
    // The level has two floors: layers 0 to 2, and none.
    const struct
    {
        uint16_t layer;
        bool read;
    } cases[] = {{2, true}, {OWSector::kNoLayer, true}, {3, false}, {0xFFFE, false}};
    TemporaryFolder folder;
    // The highest accepted layer equals the layer count, 2, and 3 is refused. 0xFFFE shows that a
    // large number is not taken for the "none" marker.
    for (const auto& c : cases) {
        OWSeekPointDirection direction;
        direction.mPosition.muwLayer = c.layer;
        direction.mPosition.mpSector = mpArea;
        OWSeekPoint point(&direction);
        OWposition place = direction.mPosition;
        {
            // Writing succeeds even for a bad layer; the refusal comes when reading. Both files go
            // out of scope before they are opened again below.
            ZEFile pointOut(folder / "point", ZEfileMode::Write);
            ASSERT_TRUE(point.SerializeAllData(pointOut));
            ZEFile placeOut(folder / "place", ZEfileMode::Write);
            ASSERT_TRUE(OWArtificialIntelligence::SerializePosition(place, placeOut));
        }
        ZEFile pointIn(folder / "point", ZEfileMode::Read);
        OWSeekPoint loadedPoint;
        EXPECT_EQ(loadedPoint.SerializeAllData(pointIn), c.read) << c.layer;
        ZEFile placeIn(folder / "place", ZEfileMode::Read);
        OWposition loadedPlace;
        EXPECT_EQ(OWArtificialIntelligence::SerializePosition(loadedPlace, placeIn), c.read) << c.layer;
    }
}

TEST_F(Level, ASeekPointSurvivesARoundTrip)
{
    OWSeekPointDirection direction;
    direction.mPosition.x = 12.5f;
    direction.mPosition.y = 40.0f;
    direction.mPosition.muwLayer = 1;
    direction.mPosition.mpSector = mpArea;
    direction.muwDirection = 6;
    OWSeekPoint point(&direction);
    // Reuses the same object with another direction. It lies at the point's own position, so
    // AddIfNear accepts it and the point holds 6 and 11.
    direction.muwDirection = 11;
    point.AddIfNear(&direction);
    point.SubtractInterest(50);
    point.CalculateInterest();
    point.mbTaken = true;

    TemporaryFolder folder;
    {
        ZEFile out(folder / "seek", ZEfileMode::Write);
        ASSERT_TRUE(point.SerializeAllData(out));
    }
    ZEFile in(folder / "seek", ZEfileMode::Read);
    OWSeekPoint loaded;
    loaded.marrayDirections.InsertLast(11);   // already there: not added twice
    ASSERT_TRUE(loaded.SerializeAllData(in));
    EXPECT_EQ(in.GetPosition(), in.GetSize());
    EXPECT_EQ(loaded.mPosition.GetPoint(), ZEGeoPoint2D(12.5f, 40.0f));
    EXPECT_EQ(loaded.mPosition.mpSector, mpArea);
    EXPECT_EQ(loaded.mPosition.muwLayer, 1);
    // Compared with the original's value, since the tick is computed at run time.
    EXPECT_EQ(loaded.mulRecoveryTick, point.mulRecoveryTick);
    EXPECT_EQ(loaded.mubInterest, 50);
    EXPECT_TRUE(loaded.mbTaken);
    // The saved 6 is appended after the 11 that was already there, and the saved 11 is skipped, so
    // the order differs from the original's.
    ASSERT_EQ(loaded.marrayDirections.Size(), 2u);
    EXPECT_EQ(loaded.marrayDirections.Get(0), 11);
    EXPECT_EQ(loaded.marrayDirections.Get(1), 6);

    // A file cut short in the directions ends the reading with a failure.
    constexpr size_t kBeforeDirections = 16 + 4 + 4 + 2 + 2 + 4 + 4;
    // The fixed part takes 36 bytes. Keeping 37 leaves one byte of the direction data, so the
    // failure must come from there and not from an earlier field.
    folder.Write("short", folder.Read("seek").substr(0, kBeforeDirections + 1));
    ZEFile cut(folder / "short", ZEfileMode::Read);
    OWSeekPoint partial;
    EXPECT_FALSE(partial.SerializeAllData(cut));
}

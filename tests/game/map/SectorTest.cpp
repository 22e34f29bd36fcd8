/*
 * Checks map zones by reading an outline from a byte stream, counting serials, comparing kind
 * bits, deriving a shadow zone's circle and saving a door's state. Serials come from one global
 * counter, gswTotalNumberOfSectors, which every zone made moves on, so the test that compares them
 * sets it to zero first. The other tests build their own zones and do not depend on the counter.
 */
#include "game/map/OWSector.h"
#include "game/map/OWSectorArchery.h"
#include "game/map/OWSectorKinds.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/map/OWSectorScript.h"

#include "MapRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

TEST(Sector, ReadsItsOutlineAndAnswersTheBytesItTook)
{
    {
        RecordFile file(MapRecord().Outline({}).U8(0x77));
        OWSector empty;
        // The empty outline accounts for four bytes; the 0x77 behind it must not be counted.
        EXPECT_EQ(empty.InitializeFromProtoStream(*file, false), 4);
        EXPECT_EQ(empty.Size(), 0u);
        EXPECT_FALSE(empty.GetBoundingBox().IsSomewhere());
    }
    // Level readers never clamp: a point off the map stays where the file put it.
    RecordFile file(MapRecord().Outline({{-5, 9000}, {100, 20}, {40, -7}}));
    OWSector zone;
    // Each point adds four bytes to the four of an empty outline: 4 + 3 * 4 = 16.
    EXPECT_EQ(zone.InitializeFromProtoStream(*file, false), 16);
    ASSERT_EQ(zone.Size(), 3u);
    EXPECT_EQ(zone.Get(0), ZEGeoPoint2D(-5.0f, 9000.0f));
    EXPECT_EQ(zone.Get(2), ZEGeoPoint2D(40.0f, -7.0f));
    // The corners are taken per axis, so they need not be points of the outline: the least x, -5,
    // comes from the first point and the least y, -7, from the third.
    EXPECT_EQ(zone.GetBoundingBox().GetMin(), ZEGeoPoint2D(-5.0f, -7.0f));
    EXPECT_EQ(zone.GetBoundingBox().GetMax(), ZEGeoPoint2D(100.0f, 9000.0f));
}

TEST(Sector, EveryZoneTakesTheNextSerialAndCopiesTakeTheirOwn)
{
    gswTotalNumberOfSectors = 0;
    OWSector first;
    OWSectorMotionArea never;   // made but never filed: it counts all the same
    OWSector second(OWsectorType::Motion);
    EXPECT_EQ(first.GetSerial(), 0);
    EXPECT_EQ(never.GetSerial(), 1);
    EXPECT_EQ(second.GetSerial(), 2);
    EXPECT_EQ(first.GetLayer(), OWSector::kNoLayer);
    EXPECT_TRUE(first.IsActive());

    second.AddLast({1.0f, 2.0f});
    second.mboxBounds.Expand(ZEGeoPoint2D(1.0f, 2.0f));
    second.muwLayer = 3;
    second.mbActive = false;
    // The copy takes over kind, layer, flag, points and box, but draws serial 3 from the counter
    // after the zones numbered 0 to 2.
    const OWSector copy(second);
    EXPECT_EQ(copy.GetSerial(), 3);
    EXPECT_EQ(copy.mKind, second.mKind);
    EXPECT_EQ(copy.GetLayer(), 3);
    EXPECT_FALSE(copy.IsActive());
    ASSERT_EQ(copy.Size(), 1u);
    EXPECT_EQ(copy.GetBoundingBox().GetMax(), ZEGeoPoint2D(1.0f, 2.0f));

    // A new level starts the count again.
    gswTotalNumberOfSectors = 0;
    EXPECT_EQ(OWSector().GetSerial(), 0);
}

TEST(Sector, KindsOfTheZoneClasses)
{
    const auto kindOf = [](const OWSector& zone) { return zone.mKind.GetBits(); };
    // Held by base pointer, so the kind must have been set by the constructor of the derived
    // class. A kind may combine bits: 0x90 is 0x80 and 0x10.
    const struct
    {
        const char* what;
        std::unique_ptr<OWSector> zone;
        uint32_t kind;
    } cases[] = {
        {"plain", std::make_unique<OWSector>(), 0},
        {"material", std::make_unique<OWSectorMaterial>(), 0x90},
        {"door", std::make_unique<OWSectorDoor>(), 0x1040},
        {"associated", std::make_unique<OWSectorAssociated>(), 0x400},
        {"patch", std::make_unique<OWSectorPatch>(), 0x4},
        {"plane", std::make_unique<OWSectorPlane>(), 0x20},
        {"archery", std::make_unique<OWSectorArchery>(), 0x800},
        {"shadow", std::make_unique<OWSectorShadow>(), 0x4000},
        {"motion area", std::make_unique<OWSectorMotionArea>(), 0x3},
        {"script", std::make_unique<OWSectorScript>(), 0x88},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kindOf(*c.zone), c.kind) << c.what;
}

TEST(Sector, AShadowZoneWithoutOutlineStaysAtTheOrigin)
{
    OWSectorShadow nothing;
    nothing.Initialize();
    EXPECT_EQ(nothing.mCentre, ZEGeoPoint2D(0.0f, 0.0f));
    EXPECT_EQ(nothing.mfRadius, 0.0f);

    // Without any ground under it the centre keeps height 0; the radius is the mean distance.
    OWSectorShadow square;
    for (const ZEGeoPoint2D& p :
         {ZEGeoPoint2D(0, 0), ZEGeoPoint2D(20, 0), ZEGeoPoint2D(20, 20), ZEGeoPoint2D(0, 20)})
        square.AddLast(p);
    // The centre is (10, 10), and each corner lies 10 away on both axes, so every distance, and
    // thus the mean, is the root of 10 * 10 + 10 * 10 = 200.
    square.Initialize();
    EXPECT_EQ(square.mCentre, ZEGeoPoint2D(10.0f, 10.0f));
    EXPECT_EQ(square.mCentre3D, ZEGeoVector3D(10.0f, 10.0f, 0.0f));
    EXPECT_FLOAT_EQ(square.mfRadius, std::sqrt(200.0f));
}

TEST(Sector, ADoorZoneSavesItsActiveFlagAndOtherZonesNothing)
{
    TemporaryFolder folder;
    OWSectorDoor door;
    // False differs from the state a plain new zone starts in, so the loaded door shows that the
    // flag came from the file.
    door.mbActive = false;
    OWSectorMotionArea area;
    {
        // The block ends the writer's life before the same path is opened for reading. The door
        // brings the position to 17 and the motion area must leave it there.
        ZEFile out(folder / "zones", ZEfileMode::Write);
        ASSERT_TRUE(door.Serialize(out));
        EXPECT_EQ(out.GetPosition(), 16 + 1);
        ASSERT_TRUE(area.Serialize(out));
        EXPECT_EQ(out.GetPosition(), 16 + 1);
    }
    ZEFile in(folder / "zones", ZEfileMode::Read);
    OWSectorDoor loaded;
    ASSERT_TRUE(loaded.Serialize(in));
    EXPECT_FALSE(loaded.IsActive());
}

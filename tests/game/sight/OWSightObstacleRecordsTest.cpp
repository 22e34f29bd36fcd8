/*
 * Builds obstacle records byte by byte, has OWSightObstacle read them, and checks the resulting
 * fields, planes, boxes and kinds as well as the number of bytes consumed. LevelRecord and
 * OldRecord produce the two layouts, and a RecordFile presents either one to the matching reader.
 * The fixture supplies what the level reader needs besides the stream: a table of material zones
 * that records refer to by index, and a grid in which zones on an existing floor are registered. A
 * separate test sends a shield box through Serialize and back.
 */
#include "game/map/MapRecords.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSectorKinds.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/geometry/ZEGeoPoint3D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"
#include "zelibng/geometry/ZEGeoVector3D.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Corners are filled by position, in the order the records store them: bottom before top.
// OWObstaclePoint declares its top first, so the two lists of values are not interchangeable.
struct Corner
{
    float x, y, bottom, top;
};

// The defaults describe a wall that stops sight and projectiles, kind 0x3. motionArea and layer
// reach the record only when ground is set.
struct Flags
{
    bool ground = false;
    uint16_t motionArea = 0;
    uint16_t layer = 0;
    uint8_t sight = 1, projectiles = 1, picking = 0, projection = 0, material = 2;
};

// Writes the float's bit pattern unchanged. The record is returned so that calls can nest; the
// innermost runs first, so F32(F32(r, x), y) stores x before y.
MapRecord& F32(MapRecord& record, float value)
{
    return record.U32(std::bit_cast<uint32_t>(value));
}

MapRecord LevelRecord(const std::vector<Corner>& corners, const Flags& flags,
                      const std::vector<uint16_t>& zones = {})
{
    MapRecord record;
    record.U16(static_cast<uint16_t>(corners.size()));
    for (const Corner& c : corners)
        F32(F32(F32(F32(record, c.x), c.y), c.bottom), c.top);
    // This box is deliberately larger than the corners the tests use, which end at 60, so a box
    // taken from the record can be told from one computed out of the corners.
    for (float v : {0.0f, 0.0f, 0.0f, 100.0f, 100.0f, 50.0f})
        F32(record, v);
    // The ground flag decides the length: with the five flag bytes this part takes 6 bytes, or 10
    // when motion area and layer follow.
    record.U8(flags.ground ? 1 : 0);
    if (flags.ground)
        record.U16(flags.motionArea).U16(flags.layer);
    record.U8(flags.sight).U8(flags.projectiles).U8(flags.picking).U8(flags.projection).U8(flags.material);
    record.U16(static_cast<uint16_t>(zones.size()));
    for (uint16_t zone : zones)
        record.U16(zone);
    return record;
}

MapRecord OldRecord(const std::vector<Corner>& corners)
{
    MapRecord record;
    record.U16(static_cast<uint16_t>(corners.size()));
    for (const Corner& c : corners)
        F32(F32(F32(F32(record, c.x), c.y), c.bottom), c.top);
    // x, z, y of each box corner
    for (float v : {0.0f, 0.0f, 0.0f, 100.0f, 50.0f, 100.0f})
        F32(record, v);
    // The layer, 3, comes before the motion area, 7, the reverse of the level record's order.
    record.U8(1).U16(3).U16(7).U8(1).U8(1).U8(1).U8(4);
    F32(F32(record, 0.5f), 2.0f);
    return record.U8(1).U32(0);
}

std::vector<Corner> Square(float bottom)
{
    return {{10, 10, bottom, 40}, {60, 10, bottom, 40}, {60, 60, bottom, 40}, {10, 60, bottom, 40}};
}

class SightObstacleRecord : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mGrid.SizeMap(4, 4);
        mGrid.SetLayerCount(2);
    }
    // A zone registered in the grid would otherwise be deleted twice, by the grid and by mZones.
    // The pointers are compared because finding some sector under that serial number does not
    // prove it is this zone.
    void TearDown() override
    {
        // Zones the grid took are the grid's.
        for (std::unique_ptr<OWSectorMaterial>& zone : mZones)
            if (mGrid.GetSectorBySerial(zone->GetSerial()) == zone.get())
                static_cast<void>(zone.release());
    }

    // Adds a triangular zone and returns it without handing over ownership, which stays with
    // mZones. Its index in mTable, counted from 0 in order of the calls, is what a record uses to
    // name it.
    OWSectorMaterial* AddMaterial()
    {
        auto zone = std::make_unique<OWSectorMaterial>();
        for (const ZEGeoPoint2D& p : {ZEGeoPoint2D(10, 10), ZEGeoPoint2D(60, 10), ZEGeoPoint2D(60, 60)}) {
            zone->AddLast(p);
            zone->mboxBounds.Expand(p);
        }
        zone->UpdateSpeciesOfPolygon();
        // The table takes the raw pointer before the move, which leaves zone empty.
        mTable.InsertLast(zone.get());
        mZones.push_back(std::move(zone));
        return mTable.Get(mTable.Size() - 1);
    }

    int32_t Read(OWSightObstacle& obstacle, const MapRecord& record)
    {
        RecordFile file(record);
        return obstacle.InitializeFromProtoStream(*file, mTable, mGrid);
    }

    OWFastFindGrid mGrid;
    ZEArray<OWSectorMaterial*> mTable;
    std::vector<std::unique_ptr<OWSectorMaterial>> mZones;
};

}   // namespace

// A bottom below 0.1 is pulled to 0 and marks the obstacle as standing on the ground; 0.1 itself
// stays as it is. The old reader keeps 0.05 and sets no such mark.
TEST_F(SightObstacleRecord, LowFeetStandOnTheGroundInTheLevelRecordOnly)
{
    const struct
    {
        const char* what;
        float bottom;
        float stored;
        bool onGround;
    } cases[] = {
        {"just above the ground", 0.05f, 0.0f, true},
        {"below the ground", -3.0f, 0.0f, true},
        {"raised", 0.1f, 0.1f, false},
    };
    for (const auto& c : cases) {
        OWSightObstacle obstacle;
        Read(obstacle, LevelRecord(Square(c.bottom), {}));
        EXPECT_EQ(obstacle.mPoints.Get(0).mfBottom, c.stored) << c.what;
        EXPECT_EQ(obstacle.mbOnGround, c.onGround) << c.what;
    }
    OWSightObstacle old;
    RecordFile file(OldRecord(Square(0.05f)));
    EXPECT_EQ(old.InitializeFromOldLevelFile(*file), ZEFile::kNoError);
    EXPECT_EQ(old.mPoints.Get(0).mfBottom, 0.05f);
    EXPECT_FALSE(old.mbOnGround);
    EXPECT_EQ(old.muwLayer, 3);
    EXPECT_EQ(old.muwMotionArea, 7);
    // The old record holds 100, 50, 100 for this corner, so the height has to be taken from the
    // second place.
    EXPECT_EQ(old.mBox3D.GetMax().y, 100.0f);
    EXPECT_EQ(old.mBox3D.GetMax().z, 50.0f);
    EXPECT_EQ(old.mfOldScaleA, 0.5f);
    EXPECT_EQ(old.mfOldScaleB, 2.0f);
    EXPECT_TRUE(old.mbOldFlag);
    EXPECT_EQ(old.mMaterial, static_cast<OWmaterial>(4));
}

TEST_F(SightObstacleRecord, TheGeometryFollowsTheCorners)
{
    // Corners listed clockwise on the map: the top plane is turned to face upward.
    const std::vector<Corner> corners = {{10, 10, 0, 40}, {10, 60, 0, 40}, {60, 60, 0, 40}, {60, 10, 0, 40}};
    for (const auto& outline : {Square(0), corners}) {
        OWSightObstacle obstacle;
        Read(obstacle, LevelRecord(outline, {}));
        EXPECT_GT(obstacle.mTopPlane.GetNormal().z, 0.0f);
        EXPECT_NEAR(obstacle.mTopPlane.ComputeZ(30, 30), 40.0f, 1e-4f);
        EXPECT_NEAR(obstacle.mBottomPlane.ComputeZ(30, 30), 0.0f, 1e-4f);
        ASSERT_EQ(obstacle.mPolygon.Size(), 4u);
        // The second corner tells the two outlines apart, 60 against 10, so this also shows that
        // the polygon keeps the listed order even where the plane was turned.
        EXPECT_EQ(obstacle.mPolygon.Get(1).x, outline[1].x);
        EXPECT_EQ(obstacle.mBox2D.GetMax().x, 100.0f);
        EXPECT_EQ(obstacle.mBox3D.GetMax().z, 50.0f);
        // A point is drawn at y minus its height. Here the box encloses only the top outline, from
        // 10 - 40 = -30 to 60 - 40 = 20.
        EXPECT_EQ(obstacle.mScreenBox.GetMin().y, 10.0f - 40.0f);
        EXPECT_EQ(obstacle.mScreenBox.GetMax().y, 60.0f - 40.0f);
    }
}

// The expected bits add up: projectiles 0x1, sight 0x2, ground of a motion area 0x4, picking 0x8,
// projection 0x20. Picking counts only together with projectiles, so the third case ends at 0
// although its picking flag is set.
TEST_F(SightObstacleRecord, TheFlagsSetTheKind)
{
    const struct
    {
        const char* what{};
        Flags flags;
        uint32_t kind{};
        uint16_t layer{};
    } cases[] = {
        {"neither ground nor picking", {}, 0x3, OWSightObstacle::kNone},
        {"picked", {.projectiles = 1, .picking = 1}, 0xB, OWSightObstacle::kNone},
        {"picking without projectiles",
         {.sight = 0, .projectiles = 0, .picking = 1},
         0x0,
         OWSightObstacle::kNone},
        {"ground of a motion area", {.ground = true, .motionArea = 5, .layer = 1}, 0x7, 1},
        {"projection area", {.sight = 0, .projection = 1}, 0x21, OWSightObstacle::kNone},
    };
    for (const auto& c : cases) {
        OWSightObstacle obstacle;
        const int32_t bytes = Read(obstacle, LevelRecord(Square(0), c.flags));
        EXPECT_EQ(obstacle.mType.GetBits(), c.kind) << c.what;
        EXPECT_EQ(obstacle.muwLayer, c.layer) << c.what;
        EXPECT_EQ(obstacle.muwMotionArea, c.flags.ground ? c.flags.motionArea : OWSightObstacle::kNone)
            << c.what;
        EXPECT_EQ(obstacle.mMaterial, static_cast<OWmaterial>(2)) << c.what;
        // Count, four corners of 16 bytes, box of 24, flags, zone count: 98 bytes for a wall and
        // 102 for ground.
        EXPECT_EQ(bytes, 2 + 16 * 4 + 24 + (c.flags.ground ? 10 : 6) + 2) << c.what;
    }
    // Picking that stops no projectile keeps what the obstacle had.
    OWSightObstacle picked(OWsightObstacleTypes{OWsightObstacleType::Picking});
    Read(picked, LevelRecord(Square(0), {.projectiles = 0, .picking = 0}));
    EXPECT_TRUE(picked.HasKind(OWsightObstacleType::Picking));
}

TEST_F(SightObstacleRecord, MaterialZonesAreRegisteredOnlyOnAFloorThatExists)
{
    OWSectorMaterial* onFloor = AddMaterial();
    OWSectorMaterial* offFloor = AddMaterial();
    OWSightObstacle ground;
    const int32_t bytes = Read(ground, LevelRecord(Square(0), {.ground = true, .layer = 1}, {0}));
    EXPECT_EQ(bytes, 2 + 16 * 4 + 24 + 10 + 2 + 2);
    ASSERT_EQ(ground.mMaterials.Size(), 1u);
    EXPECT_EQ(ground.mMaterials.Get(0), onFloor);
    EXPECT_EQ(mGrid.GetSectorBySerial(onFloor->GetSerial()), onFloor);

    // Neither obstacle has a usable floor: the first is no ground, and the second names layer 9 in
    // a grid of two. The zone still joins the obstacle's own list, but the grid does not take it.
    for (const Flags& flags : {Flags{}, Flags{.ground = true, .layer = 9}}) {
        OWSightObstacle wall;
        Read(wall, LevelRecord(Square(0), flags, {1}));
        ASSERT_EQ(wall.mMaterials.Size(), 1u);
        EXPECT_EQ(wall.mMaterials.Get(0), offFloor);
        EXPECT_NE(mGrid.GetSectorBySerial(offFloor->GetSerial()), offFloor);
    }
}

TEST_F(SightObstacleRecord, AnUnknownMaterialEndsTheLevel)
{
    // Five zones have the indexes 0 to 4, so 5 is the first that names nothing.
    for (int i = 0; i < 5; ++i)
        AddMaterial();
    OWSightObstacle obstacle;
    EXPECT_EXIT(Read(obstacle, LevelRecord(Square(0), {}, {0, 5})), testing::ExitedWithCode(1),
                "non-existing material with sight obstacle");
}

TEST_F(SightObstacleRecord, AZoneCountBeyondTheStreamTakesTheIndexesItHolds)
{
    AddMaterial();
    AddMaterial();
    OWSightObstacle obstacle;
    // The zone count promises 0xFFFF indexes and one follows: the zone it names is taken, and no index
    // the stream lacks adds the first zone again.
    std::string zones = LevelRecord(Square(0), {}).Bytes();
    // Without zones the record ends in its two-byte zone count, which is what gets replaced.
    zones.replace(zones.size() - 2, 2, "\xFF\xFF");
    // The length is passed because the index's second byte is zero and would end a plain C string.
    zones.append("\x01\x00", 2);
    RecordFile file(zones);
    EXPECT_EQ(obstacle.InitializeFromProtoStream(*file, mTable, mGrid), static_cast<int32_t>(zones.size()));
    ASSERT_EQ(obstacle.mMaterials.Size(), 1u);
    EXPECT_EQ(obstacle.mMaterials.Get(0), mTable.Get(1));
}

// A record cut short is left as far as it was read, and the level's own chunk check tells of it.
TEST_F(SightObstacleRecord, ARecordCutShortReadsWhatItHolds)
{
    // The count announces two corners but one follows, so the reader can consume 2 + 16 bytes.
    MapRecord cut;
    cut.U16(2);
    F32(F32(F32(F32(cut, 10), 10), 0), 40);
    OWSightObstacle obstacle;
    // The read runs in a child process whose exit code carries the result: 0 for the expected
    // value, 2 for another. A reader that ended the program with an error itself would fail here
    // too.
    EXPECT_EXIT(std::exit(Read(obstacle, cut) == 2 + 16 ? 0 : 2), testing::ExitedWithCode(0), "");
    RecordFile old(cut);
    EXPECT_EXIT(std::exit(obstacle.InitializeFromOldLevelFile(*old) < 0 ? 0 : 2), testing::ExitedWithCode(0),
                "");
}

TEST_F(SightObstacleRecord, CornersThatSpanNoPlaneStillGiveDefinedPlanes)
{
    // A few corners: the two lie on a line with a point of the default frame, and mixed with it they
    // would stand the planes on end. Then outlines whose first three corners lie on one line on the map
    // (a damaged level): rising along it, or all in one place.
    for (const std::vector<Corner>& corners :
         {std::vector<Corner>{}, std::vector<Corner>{{10, 10, 0, 40}},
          std::vector<Corner>{{0, 0, 0, 40}, {0, 2, 0, 40}},
          std::vector<Corner>{{10, 10, 0, 40}, {30, 10, 0, 50}, {60, 10, 0, 60}, {60, 60, 0, 40}},
          std::vector<Corner>{{10, 10, 0, 40}, {10, 10, 0, 40}, {10, 10, 0, 40}, {60, 60, 0, 40}}}) {
        OWSightObstacle obstacle;
        const int32_t bytes = Read(obstacle, LevelRecord(corners, {}));
        EXPECT_EQ(bytes, static_cast<int32_t>(2 + 16 * corners.size() + 24 + 6 + 2));
        // ComputeZ is finite only if the plane is not vertical, so this fails for a plane taken
        // straight from corners in one line.
        EXPECT_TRUE(std::isfinite(obstacle.mTopPlane.ComputeZ(30, 30)));
        EXPECT_TRUE(std::isfinite(obstacle.mBottomPlane.ComputeZ(30, 30)));
    }
}

TEST(SightObstacleSavedRecord, AShieldBoxComesBackExactly)
{
    TemporaryFolder folder;
    const std::string path = folder / "shield";
    OWSightObstacle saved;
    saved.InitializeBox();
    saved.UpdateBox({100.0f, 100.0f, 3.0f}, {1.0f, 2.0f}, {40.0f, 5.0f, 50.0f});
    {
        ZEFile file(path, ZEfileMode::Write);
        ASSERT_TRUE(saved.Serialize(file));
    }
    OWSightObstacle loaded;
    loaded.InitializeBox();
    {
        ZEFile file(path, ZEfileMode::Read);
        ASSERT_TRUE(loaded.Serialize(file));
    }
    // Exact comparison is intended: the values must survive the file without rounding.
    for (unsigned k = 0; k < 4; ++k) {
        EXPECT_EQ(loaded.mPoints.Get(k).mfX, saved.mPoints.Get(k).mfX);
        EXPECT_EQ(loaded.mPoints.Get(k).mfY, saved.mPoints.Get(k).mfY);
        EXPECT_EQ(loaded.mPoints.Get(k).mfTop, saved.mPoints.Get(k).mfTop);
        EXPECT_EQ(loaded.mPoints.Get(k).mfBottom, saved.mPoints.Get(k).mfBottom);
        EXPECT_EQ(loaded.mPolygon.Get(k).x, saved.mPolygon.Get(k).x);
        EXPECT_EQ(loaded.mPolygon.Get(k).y, saved.mPolygon.Get(k).y);
    }
    EXPECT_EQ(loaded.mTopPlane.ComputeZ(7, 9), saved.mTopPlane.ComputeZ(7, 9));
    EXPECT_EQ(loaded.mBottomPlane.ComputeZ(7, 9), saved.mBottomPlane.ComputeZ(7, 9));
    EXPECT_EQ(loaded.mBox3D.GetMin().z, saved.mBox3D.GetMin().z);
    EXPECT_EQ(loaded.mBox3D.GetMax().x, saved.mBox3D.GetMax().x);
    EXPECT_TRUE(loaded.mBox2D == saved.mBox2D);
    EXPECT_TRUE(loaded.mScreenBox == saved.mScreenBox);
    EXPECT_FALSE(loaded.mbOnGround);

    // A save cut short fails on its first corner.
    folder.Write("short", "");
    ZEFile empty(folder / "short", ZEfileMode::Read);
    EXPECT_FALSE(loaded.Serialize(empty));
}

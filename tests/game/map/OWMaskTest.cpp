/*
 * Checks which points and boxes a mask hides and how a mask is read from its record. A character
 * is hidden when its y is smaller, that is higher in the picture, than the base outline at the
 * same x; boxes have a test of their own that works with their top edge. Wall builds the mask
 * shared by the point and box tests, while the last two tests write a record byte by byte and read
 * it through InitializeFromProtoStream.
 */
#include "game/map/OWMask.h"

#include "sampledata/level/SDChunkWriter.h"
#include "support/TemporaryFolder.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/geometry/ZEGeoPoint3D.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// A wall whose base runs from (0, 100) up to (100, 50) and on flat to (200, 50).
OWMask Wall()
{
    OWMask mask;
    mask.mKind = OWmaskType::Characters;
    for (ZEGeoPoint2D p : {ZEGeoPoint2D(0, 100), ZEGeoPoint2D(100, 50), ZEGeoPoint2D(200, 50)})
        mask.mBasePolyLine.AddLast(p);
    // Set by hand because no record is read here. It is the largest y of the base, which is the
    // lowest place in the picture.
    mask.mfLowestOutlineY = 100;
    return mask;
}

TEST(Mask, ACharacterIsHiddenStrictlyAboveTheBase)
{
    const OWMask wall = Wall();
    // At x = 50 the slope is halfway between 100 and 50, at y = 75: 70 is hidden, 75 itself is
    // not. The outline's first x still counts, but -1 and 201 have no base to compare with.
    const struct
    {
        const char* what{};
        ZEGeoPoint2D p;
        bool hidden{};
    } cases[] = {
        {"above the slope", {50, 70}, true},      {"exactly on the slope", {50, 75}, false},
        {"below the slope", {50, 80}, false},     {"on the first point's x", {0, 99}, true},
        {"left of the wall", {-1, 0}, false},     {"right of the wall", {201, 0}, false},
        {"above the flat part", {150, 49}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wall.IsAppliedToPointCharacter(c.p), c.hidden) << c.what;
    EXPECT_FALSE(wall.IsAppliedToPointProjectile({50, 70}));   // no projectile outline
}

TEST(Mask, ShortOrVerticalOutlinesHideNothing)
{
    OWMask single;
    single.mBasePolyLine.AddLast({10, 10});
    EXPECT_FALSE(single.IsAppliedToPointCharacter({10, 0}));
    EXPECT_FALSE(single.IsAppliedToBox({0, 0, 20, 5}));
    // Both points share one x, so the outline spans no width and gives no height to compare with.
    OWMask vertical;
    vertical.mBasePolyLine.AddLast({10, 10});
    vertical.mBasePolyLine.AddLast({10, 50});
    EXPECT_FALSE(vertical.IsAppliedToPointCharacter({10, 0}));
    // A mask without pixels answers 0 for an index instead of reading past its data.
    EXPECT_EQ(single[5], 0);
}

TEST(Mask, BoxesAgainstTheBase)
{
    const OWMask wall = Wall();
    // A box wider than the wall is compared with the lowest y, 100: a top of 90 is hidden, one of
    // 101 is not. The box from 90 to 110 holds the corner (100, 50) below its top of 40, so it is
    // hidden; with its top at 60 the corner lies above it.
    const struct
    {
        const char* what;
        ZEGeoBoundingBox2D box;
        bool hidden;
    } cases[] = {
        {"overhanging both ends, top above the lowest y", {-10, 90, 210, 120}, true},
        {"overhanging both ends, top below the lowest y", {-10, 101, 210, 120}, false},
        {"beside the wall", {300, 0, 320, 20}, false},
        {"holding a point below its top", {90, 40, 110, 60}, true},
        {"above the flat part", {120, 10, 140, 30}, true},
        {"below the corner of the base", {90, 60, 110, 80}, false},
        // No point of the base within the box, one beside it lower than its top: hidden.
        {"between two points, beside a low one", {120, 60, 140, 80}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wall.IsAppliedToBox(c.box), c.hidden) << c.what;
}

TEST(Mask, ARecordIsReadAndAnObstacleMaskWithoutObstaclesLosesItsProjectileBit)
{
    TemporaryFolder folder;
    SDChunkWriter out;
    out.U8(0x13);   // both outlines, obstacle mask
    for (int line = 0; line < 2; ++line) {
        out.U8(0);
        out.U16(2);
        out.I16(0);
        out.I16(40);
        out.I16(50);
        // The outlines end at different heights, so their lowest y differ, 60 and 40, and the
        // check below can tell which one was kept.
        out.I16(line == 0 ? 60 : 30);
        out.U8(0);
    }
    out.I16(0);
    out.I16(0);
    out.I16(50);
    out.I16(60);
    // The pixel block is its length followed by that many bytes.
    out.U16(3);
    out.Bytes({7, 8, 9});
    // No obstacles follow, which is what costs the mask its projectile bit.
    out.U16(0);
    ASSERT_TRUE(out.Write(folder / "mask"));
    ZEFile file(folder / "mask", ZEfileMode::Read);
    OWMask mask;
    ASSERT_TRUE(mask.InitializeFromProtoStream(file, nullptr));
    EXPECT_TRUE(mask.mKind.Has(OWmaskType::Characters));
    EXPECT_FALSE(mask.mKind.Has(OWmaskType::Projectiles));
    EXPECT_EQ(mask.mBasePolyLine.Size(), 2u);
    EXPECT_EQ(mask.mProjectilePolyLine.Size(), 2u);
    EXPECT_EQ(mask.mfLowestOutlineY, 40.0f);   // the projectile outline's, read last
    EXPECT_EQ(mask.mboxBounds.GetMax(), ZEGeoPoint2D(50, 60));
    EXPECT_EQ(mask[2], 9);
    EXPECT_EQ(mask[3], 0);
    const OWMask copy(mask);
    EXPECT_EQ(copy[1], 8);
    // The projectile outline falls from 40 to 30 over 50 units, so it is at 35 for x = 25, and 30
    // lies above it. The answer comes from the copied outline, although the kind bit is gone.
    EXPECT_TRUE(copy.IsAppliedToPointProjectile({25, 30}));
}

TEST(Mask, APixelBlockLongerThanTheFileIsFatal)
{
    TemporaryFolder folder;
    SDChunkWriter out;
    out.U8(0);
    for (int i = 0; i < 4; ++i)
        out.I16(0);
    // The record announces 60000 bytes of pixels and ends right there.
    out.U16(60000);
    ASSERT_TRUE(out.Write(folder / "mask"));
    ZEFile file(folder / "mask", ZEfileMode::Read);
    OWMask mask;
    EXPECT_EXIT(mask.InitializeFromProtoStream(file, nullptr), testing::ExitedWithCode(1), "inside a mask");
}

}   // namespace

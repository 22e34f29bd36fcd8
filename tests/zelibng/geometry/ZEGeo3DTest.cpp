/*
 * Checks 3D vectors, segments, planes and boxes, the whole-number display box, and the stored form
 * of geometry values, mostly against numbers worked by hand. The arithmetic tests stand alone and
 * build their own values. The stream tests share a fixture that holds a temporary folder.
 * Serialize serves both directions, and the mode the file was opened with decides whether a value
 * is written or read. Values must therefore be read in the order they were written, after the
 * writing file object has gone out of scope.
 */
#include "zelibng/files/ZEFile.h"
#include "zelibng/geometry/ZEDisBox2D.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoBoundingBox3D.h"
#include "zelibng/geometry/ZEGeoPlane3D.h"
#include "zelibng/geometry/ZEGeoSegment3D.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Geometry3D, VectorProducts)
{
    // Between vectors ^ is the right-handed cross product and * the dot product, 4 + 10 + 18 = 32
    // below.
    EXPECT_EQ(ZEGeoVector3D(1, 0, 0) ^ ZEGeoVector3D(0, 1, 0), ZEGeoVector3D(0, 0, 1));
    EXPECT_FLOAT_EQ(ZEGeoVector3D(1, 2, 3) * ZEGeoVector3D(4, 5, 6), 32);
    // The largest component by size, with the sign dropped.
    EXPECT_FLOAT_EQ(ZEGeoVector3D(-7, 2, 3).MaxNorm(), 7);
    EXPECT_FLOAT_EQ(ZEGeoVector3D(2, 3, 6).Norm(), 7);
    EXPECT_EQ(ZEGeoVector3D(ZEGeoPoint3D(1, 1, 1), ZEGeoPoint3D(2, 4, 0)), ZEGeoVector3D(1, 3, -1));
    EXPECT_EQ(ZEGeoVector3D(2, 4, 8) / 2, ZEGeoVector3D(1, 2, 4));
    // The line is the y axis and its nearest point to (1,5,0) is (0,5,0), so the result runs from
    // the line to the point.
    EXPECT_EQ(ZEGeoVector3D(1, 5, 0).DistanceVectorToLine({0, 0, 0}, {0, 10, 0}), ZEGeoVector3D(1, 0, 0));
    EXPECT_EQ(ZEGeoVector3D(), ZEGeoVector3D(0, 0, 0));

    ZEGeoSegment3D a, b;
    a.Set({0, 0, 0}, {1, 2, 3});
    b.Set({1, 2, 3}, {0, 0, 0});
    // Segments are equal whichever end comes first.
    EXPECT_TRUE(a == b);
    b.Set({1, 2, 3}, {0, 0, 1});
    EXPECT_TRUE(a != b);
}

TEST(Geometry3D, PlaneEquationsAndMoves)
{
    ZEGeoPlane3D plane;
    // The three points lie on z = x + 1. InitializeAll has to run before the derived fields are
    // read: the unit normal (-1,0,1)/√2, d with normal · p + d = 0, and a, b, c with z = ax + by +
    // c.
    plane.SetPoints({0, 0, 1}, {1, 0, 2}, {0, 1, 1}).InitializeAll();
    EXPECT_NEAR(plane.GetNormal().x, -0.70710677f, 1e-7);
    EXPECT_NEAR(plane.GetNormal().y, 0, 1e-7);
    EXPECT_NEAR(plane.GetNormal().z, 0.70710677f, 1e-7);
    EXPECT_NEAR(plane.d, -0.70710677f, 1e-7);
    EXPECT_NEAR(plane.a, 1, 1e-6);
    EXPECT_NEAR(plane.b, 0, 1e-6);
    EXPECT_NEAR(plane.c, 1, 1e-6);
    EXPECT_NEAR(plane.ComputeZ(2, 5), 3, 1e-5);
    EXPECT_NEAR(plane.ComputeZIncrement(1, 0), 1, 1e-5);

    ZEGeoPlane3D raised = plane;
    raised += ZEGeoVector3D(0, 0, 2);
    EXPECT_NEAR(raised.ComputeZ(2, 5), 5, 1e-5);
    ZEGeoPlane3D shifted = plane;
    shifted += ZEGeoVector2D(1, 0);
    // Moving the plane by 1 along x turns it into z = (x - 1) + 1, which gives 2 at x = 2. The
    // defining point p0 moves along with it.
    EXPECT_NEAR(shifted.ComputeZ(2, 5), 2, 1e-5);
    EXPECT_EQ(shifted.p0, ZEGeoPoint3D(1, 0, 1));
}

TEST(Geometry3D, BoxGrowsFromEmpty)
{
    ZEGeoBoundingBox3D box;
    // The first point becomes both corners; the box is not stretched from its default corners.
    box.Expand({1, 2, 3});
    EXPECT_EQ(box.GetMin(), ZEGeoVector3D(1, 2, 3));
    EXPECT_EQ(box.GetMax(), ZEGeoVector3D(1, 2, 3));
    box.Expand({0, 5, 3});
    EXPECT_EQ(box.GetMin(), ZEGeoVector3D(0, 2, 3));
    EXPECT_EQ(box.GetMax(), ZEGeoVector3D(1, 5, 3));
    EXPECT_TRUE(box.IsInside({0.5f, 4, 3}));
    EXPECT_FALSE(box.IsInside({0.5f, 4, 3.5f}));
    box.SetTopLeftFront({-1, -1, -1});
    box.SetBottomRightBack({9, 9, 9});
    // z = -1 lies right on the front face, which counts as inside.
    EXPECT_TRUE(box.IsInside({8, 8, -1}));
}

TEST(DisplayBox, HalfOpenGrowthAndClipping)
{
    ZEDisBox2D box;
    box.Expand(5, 7);
    // The upper corner is exclusive, so the single point (5,7) fills 5 to 6 and 7 to 8.
    EXPECT_EQ(box, ZEDisBox2D(5, 7, 6, 8));
    box.Expand(ZEDisPoint2D{2, 9});
    EXPECT_EQ(box, ZEDisBox2D(2, 7, 6, 10));
    // An empty display box changes nothing here, whereas ZEGeoBoundingBox2D::Expand does take in
    // the corners of an empty box.
    box.Expand(ZEDisBox2D());
    EXPECT_EQ(box, ZEDisBox2D(2, 7, 6, 10));

    // The lower corner is cut toward zero, -0.5 to 0 and 1.5 to 1. The upper one is cut and raised
    // by one to stay exclusive, so 3.0 becomes 4 where rounding up would give 3.
    EXPECT_EQ(ZEDisBox2D(ZEGeoBoundingBox2D(-0.5f, 1.5f, 2.7f, 3.0f)), ZEDisBox2D(0, 1, 3, 4));

    const ZEDisBox2D ten(0, 0, 10, 10);
    ZEDisBox2D clipped;
    ten.Clip(clipped, ZEDisBox2D(5, -5, 20, 5));
    EXPECT_EQ(clipped, ZEDisBox2D(5, 0, 10, 5));
    ZEDisBox2D apart = ten;
    apart.Clip(ZEDisBox2D(20, 0, 30, 10));
    // Boxes that do not meet leave the result inverted, with its minimum x above its maximum x;
    // callers can tell the empty case by that.
    EXPECT_GT(apart.GetMinX(), apart.GetMaxX());
    ZEDisBox2D united;
    ten.Expand(united, ZEDisBox2D(20, 0, 30, 12));
    EXPECT_EQ(united, ZEDisBox2D(0, 0, 30, 12));

    const ZEDisVector2D v(ZEGeoVector2D(2.9f, -2.9f));
    EXPECT_EQ(v.x, 2);
    // Conversion cuts toward zero; rounding down would give -3.
    EXPECT_EQ(v.y, -2);
    EXPECT_EQ(ZEDisVector2D().x, 0);
}

// Values written through a file come back the same; a file that ends early fails the read.
class GeometryStream : public ::testing::Test
{
protected:
    std::string PathOf(const char* name) const { return mFolder / name; }

    TemporaryFolder mFolder;
};

TEST_F(GeometryStream, ValuesRoundTripInTheirStatedSizes)
{
    const std::string path = PathOf("geometry.bin");
    ZEGeoPoint2D point(1.5f, -2.25f);
    ZEGeoBoundingBox2D box(1, 2, 3, 4);
    ZEGeoVector3D vector(7, 8, 9);
    ZEGeoBoundingBox3D box3;
    box3.Expand({1, 2, 3});
    ZEGeoPlane3D plane;
    plane.SetPoints({0, 0, 1}, {1, 0, 2}, {0, 1, 1}).InitializeAll();
    {
        // The inner scope destroys the writer before the same path is opened for reading.
        ZEFile file(path, ZEfileMode::Write);
        ASSERT_EQ(point.Serialize(file), 1);
        ASSERT_TRUE(box.Serialize(file));
        ASSERT_EQ(vector.Serialize(file), 1);
        ASSERT_EQ(box3.Serialize(file), 1);
        ASSERT_EQ(plane.Serialize(file), 1);
        // Two floats, four floats and one byte, three floats, six floats, and 22 floats for the
        // plane: 149 bytes in all. A change to any of these sizes changes the stored format.
        EXPECT_EQ(file.Tell(), 8 + 17 + 12 + 24 + 88);
    }
    ZEGeoPoint2D point2;
    ZEGeoBoundingBox2D box2;
    ZEGeoVector3D vector2;
    ZEGeoBoundingBox3D box3b;
    ZEGeoPlane3D plane2;
    ZEFile file(path, ZEfileMode::Read);
    ASSERT_EQ(point2.Serialize(file), 1);
    ASSERT_TRUE(box2.Serialize(file));
    ASSERT_EQ(vector2.Serialize(file), 1);
    ASSERT_EQ(box3b.Serialize(file), 1);
    ASSERT_EQ(plane2.Serialize(file), 1);
    EXPECT_EQ(point2, point);
    EXPECT_EQ(box2, box);
    // Comparing boxes ignores the flags, so this state needs a check of its own.
    EXPECT_TRUE(box2.IsSomewhere());
    EXPECT_EQ(vector2, vector);
    EXPECT_EQ(box3b.GetMin(), box3.GetMin());
    EXPECT_EQ(box3b.GetMax(), box3.GetMax());
    EXPECT_EQ(plane2.p0, plane.p0);
    EXPECT_EQ(plane2.p1, plane.p1);
    EXPECT_EQ(plane2.p2, plane.p2);
    EXPECT_EQ(plane2.n, plane.n);
    EXPECT_EQ(plane2.e2, plane.e2);
    EXPECT_EQ(plane2.d, plane.d);
    EXPECT_EQ(plane2.c, plane.c);
}

TEST_F(GeometryStream, TheFieldOrderOfThePlaneIsStored)
{
    const std::string path = PathOf("plane.bin");
    ZEGeoPlane3D plane;
    plane.SetPoints({1, 2, 3}, {4, 5, 6}, {7, 8, 9});
    plane.d = 10;
    {
        ZEFile file(path, ZEfileMode::Write);
        ASSERT_EQ(plane.Serialize(file), 1);
    }
    ZEFile file(path, ZEfileMode::Read);
    float first[6];
    // Reads the raw floats without the plane's own reader. A point takes three floats, so the
    // second stored point starts at index 3; nine different coordinates show which point is which.
    ASSERT_EQ(file.Serialize(first, sizeof first), ZEFile::kNoError);
    EXPECT_EQ(first[0], 4);   // p1 comes first, then p2
    EXPECT_EQ(first[3], 7);
}

TEST_F(GeometryStream, ShortFilesFailTheRead)
{
    const std::string path = PathOf("short.bin");
    {
        ZEFile file(path, ZEfileMode::Write);
        float eight[8] = {};
        // Stores just two of the eight floats, 8 bytes.
        ASSERT_EQ(file.Serialize(eight, 2 * sizeof(float)), ZEFile::kNoError);
    }
    // Each call opens the file anew, so every read starts at the first byte and not where the last
    // attempt stopped.
    const auto reader = [&] { return std::make_unique<ZEFile>(path, ZEfileMode::Read); };
    ZEGeoVector3D vector;
    EXPECT_EQ(vector.Serialize(*reader()), 0);
    ZEGeoPlane3D plane;
    EXPECT_EQ(plane.Serialize(*reader()), 0);
    ZEGeoBoundingBox3D box3;
    EXPECT_EQ(box3.Serialize(*reader()), 0);
    ZEGeoBoundingBox2D box;
    EXPECT_FALSE(box.Serialize(*reader()));
    ZEGeoPoint2D point;
    // A 2D point needs exactly the 8 bytes present, which shows that the failures above come from
    // length and not from the file itself.
    EXPECT_EQ(point.Serialize(*reader()), 1);
}

}   // namespace

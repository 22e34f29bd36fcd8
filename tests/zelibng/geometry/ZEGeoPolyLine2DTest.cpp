/*
 * Checks open polylines in their list and array storages: editing, assignment, self-crossing and
 * meeting other shapes. The typed tests run the same body for both storages, and one plain test
 * pins down where the two behave differently. Meeting is tested in two forms, IsIntersecting for a
 * yes or no and ^ for the list of results, whose indexes name the segments that met.
 */
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPolyLine2DArray.h"
#include "zelibng/geometry/ZEGeoPolyLine2DList.h"
#include "zelibng/geometry/ZEGeoPolygon2DArray.h"

#include "zelibng/geometry/GeoTestShapes.h"

#include <gtest/gtest.h>

namespace {

using GeoTest::Points;

// Appends one point at a time to an empty polyline, so the order of the points is the order of the
// segments.
template <typename PolyLine> PolyLine PolyLineOf(const Points& points)
{
    PolyLine polyline;
    for (const ZEGeoPoint2D& p : points)
        polyline.AddLast(p);
    return polyline;
}

template <typename PolyLine> class PolyLine2D : public ::testing::Test
{};
using Storages = ::testing::Types<ZEGeoPolyLine2DList, ZEGeoPolyLine2DArray>;
TYPED_TEST_SUITE(PolyLine2D, Storages);

TYPED_TEST(PolyLine2D, EditsByIndexAndByContainer)
{
    TypeParam polyline(ZEGeoPoint2D(9, 9));
    ZEList<ZEGeoPoint2D> three;
    for (const ZEGeoPoint2D& p : Points{{1, 1}, {2, 2}, {3, 3}})
        three.InsertLast(p);
    TypeParam front = polyline;
    // AddFirst puts each listed point in front of the previous one, which reverses the list; Add
    // at index 0 below keeps its order.
    front.AddFirst(three);
    EXPECT_EQ(GeoTest::PointsOf(front), (Points{{3, 3}, {2, 2}, {1, 1}, {9, 9}}));
    TypeParam inserted = polyline;
    inserted.Add(three, 0);
    EXPECT_EQ(GeoTest::PointsOf(inserted), (Points{{1, 1}, {2, 2}, {3, 3}, {9, 9}}));
    inserted.AddLast(three);
    // Both indexes are included: of the seven points 1 2 3 9 1 2 3, those at 2, 3 and 4 go,
    // leaving 1 2 2 3. Dropping both ends leaves 2 2, then 7 goes between them and 8 replaces the
    // first.
    inserted.Delete(2, 4);
    inserted.DeleteFirst();
    inserted.DeleteLast();
    inserted.Add({7, 7}, 1);
    inserted.Set({8, 8}, 0);
    EXPECT_EQ(GeoTest::PointsOf(inserted), (Points{{8, 8}, {7, 7}, {2, 2}}));
    EXPECT_EQ(inserted.GetSegment(1), ZEGeoSegment2D({7, 7}, {2, 2}));
    inserted += ZEGeoVector2D(1, -1);
    EXPECT_EQ(GeoTest::PointsOf(inserted), (Points{{9, 7}, {8, 6}, {3, 1}}));
    // Both calls append the polyline to itself, so the size goes from 3 to 6 to 12. The source
    // grows while it is read, and the calls must still stop at its former end.
    inserted.AddLast(inserted.GetPoints());
    inserted.Copy(inserted);
    EXPECT_EQ(inserted.Size(), 12u);
    EXPECT_EQ(inserted.Get(11), ZEGeoPoint2D(3, 1));
    inserted.Delete(1);
    inserted.Delete();
    EXPECT_EQ(inserted.Size(), 0u);
}

TEST(PolyLine2D, AssignmentAndDestroyDifferByStorage)
{
    const Points two{{1, 1}, {2, 2}};
    const Points three{{5, 5}, {6, 6}, {7, 7}};
    ZEGeoPolyLine2DArray array = PolyLineOf<ZEGeoPolyLine2DArray>(three);
    array = PolyLineOf<ZEGeoPolyLine2DArray>(two);
    EXPECT_EQ(array.Size(), 5u);   // array polylines append on assignment
    // Destroy leaves the points of an array polyline in place, whereas a list polyline is emptied
    // by it below.
    array.Destroy();
    EXPECT_EQ(array.Size(), 5u);
    ZEGeoPolyLine2DList list = PolyLineOf<ZEGeoPolyLine2DList>(three);
    list = PolyLineOf<ZEGeoPolyLine2DList>(two);
    EXPECT_EQ(GeoTest::PointsOf(list), two);
    list.Destroy();
    EXPECT_EQ(list.Size(), 0u);
    EXPECT_EQ(ZEGeoPolyLine2DList().GetType(), 1);
    EXPECT_EQ(ZEGeoPolyLine2DArray().GetType(), 2);
    EXPECT_EQ(GeoTest::PointsOf(ZEGeoPolyLine2DList(PolyLineOf<ZEGeoPolyLine2DArray>(three))), three);
}

TYPED_TEST(PolyLine2D, SelfIntersection)
{
    // Neighbouring segments share an end and may even fold back on each other without counting.
    // The bow-tie's first and third segments cross at (1, 1); the spiral's last segment crosses
    // its second at (4, 1).
    const struct
    {
        const char* what{};
        Points points;
        bool crosses{};
    } cases[] = {
        {"empty", {}, false},
        {"three points back on the first segment", {{0, 0}, {4, 0}, {2, 0}}, false},
        {"bow-tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, true},
        {"zigzag", {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}}, false},
        {"spiral closing on its start", {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 1}, {5, 1}}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PolyLineOf<TypeParam>(c.points).IsSelfIntersecting(), c.crosses) << c.what;
}

TYPED_TEST(PolyLine2D, MeetingTestsAndIntersections)
{
    const TypeParam roof = PolyLineOf<TypeParam>({{0, 0}, {1, 1}, {2, 0}, {3, 1}});
    // The polyline is the left operand, so the first index is its segment; a plain line has no
    // segments and leaves the second at 0.
    const ZEList<ZEGeoIntersection2D> crossings = roof ^ ZEGeoLine2D({0, 0.5f}, {3, 0.5f});
    ASSERT_EQ(crossings.Size(), 3u);
    for (unsigned int i = 0; i < 3; ++i) {
        EXPECT_EQ(crossings.Get(i).GetFirstIndex(), i);
        EXPECT_EQ(crossings.Get(i).GetSecondIndex(), 0);
    }
    EXPECT_EQ(crossings.Get(1).GetPoint(), ZEGeoPoint2D(1.5f, 0.5f));

    const ZEGeoPolyLine2DList stick =
        PolyLineOf<ZEGeoPolyLine2DList>({{1.5f, -1}, {1.5f, 3}, {2.5f, 3}, {2.5f, -1}});
    // Pairs follow the roof's segments: its segment 1 meets the upright at x = 1.5, segment 0 of
    // the stick, and its segment 2 meets the one at x = 2.5, segment 2 of the stick.
    const ZEList<ZEGeoIntersection2D> pairs = roof ^ stick;
    ASSERT_EQ(pairs.Size(), 2u);
    EXPECT_EQ(pairs.Get(0).GetFirstIndex(), 1);
    EXPECT_EQ(pairs.Get(0).GetSecondIndex(), 0);
    EXPECT_EQ(pairs.Get(1).GetFirstIndex(), 2);
    EXPECT_EQ(pairs.Get(1).GetSecondIndex(), 2);
    EXPECT_TRUE(roof.IsIntersecting(stick));
    EXPECT_TRUE(roof.IsIntersecting(ZEGeoBoundingBox2D(0.9f, 0.9f, 5, 5)));
    EXPECT_FALSE(roof.IsIntersecting(ZEGeoSegment2D({0, 2}, {3, 2})));

    const auto square = GeoTest::PolygonOf<ZEGeoPolygon2DArray>({{-10, -10}, {10, -10}, {10, 10}, {-10, 10}});
    EXPECT_FALSE(roof.IsIntersecting(square));   // wholly inside: the outline is not met
    EXPECT_TRUE(PolyLineOf<TypeParam>({{0, 0}, {20, 0}}).IsIntersecting(square));

    // With no points there are no segments, so the tests answer false and the lists come back
    // empty.
    const TypeParam empty;
    EXPECT_FALSE(empty.IsIntersecting(ZEGeoLine2D({0, 0}, {1, 1})));
    EXPECT_FALSE(empty.IsIntersecting(square));
    EXPECT_FALSE(empty.IsIntersecting(stick));
    EXPECT_EQ((empty ^ ZEGeoSegment2D({0, 0}, {1, 1})).Size(), 0u);
    EXPECT_EQ((empty ^ stick).Size(), 0u);
}

}   // namespace

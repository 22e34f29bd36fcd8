/*
 * Checks the value that carries one intersection result: a kind, the shape that goes with it and
 * two indexes. Results are built from points, segments, lines, half-lines and polylines, then
 * copied, changed, emptied and compared. A copy has a shape of its own, so changing or clearing
 * one result leaves the other readable.
 */
#include "zelibng/geometry/ZEGeoIntersection2D.h"
#include "zelibng/geometry/ZEGeoPolyLine2DArray.h"
#include "zelibng/geometry/ZEGeoPolyLine2DList.h"

#include <gtest/gtest.h>

namespace {

using Kind = ZEintersectionKind;

TEST(Intersection2D, OwnsItsShapeAndCopiesIt)
{
    ZEGeoIntersection2D empty;
    EXPECT_EQ(empty.GetType(), Kind::None);
    EXPECT_EQ(empty.GetFirstIndex(), 0);
    EXPECT_EQ(empty.GetSecondIndex(), 0);
    EXPECT_EQ(ZEGeoIntersection2D(empty).GetType(), Kind::None);

    ZEGeoIntersection2D source(ZEGeoSegment2D({0, 0}, {1, 0}));
    source.SetFirstIndex(3).SetSecondIndex(4);
    ZEGeoIntersection2D copy(source);
    source.SetSegment(ZEGeoSegment2D({5, 5}, {6, 6}));
    EXPECT_EQ(copy.GetSegment(), ZEGeoSegment2D({0, 0}, {1, 0}));
    // The indexes are kept apart from the shape: SetSegment above left 3 and 4 in place, and
    // ReverseIndexes swaps just those two.
    EXPECT_EQ(source.GetFirstIndex(), 3);
    source.ReverseIndexes();
    EXPECT_EQ(source.GetFirstIndex(), 4);
    EXPECT_EQ(source.GetSecondIndex(), 3);
    const ZEGeoIntersection2D& itself = copy;
    // Self-assignment must keep the shape; freeing the old one before copying it would leave
    // nothing to copy.
    copy = itself;
    EXPECT_EQ(copy.GetSegment(), ZEGeoSegment2D({0, 0}, {1, 0}));

    ZEGeoPolyLine2DArray outline;
    outline.AddLast({1, 2});
    outline.AddLast({3, 4});
    outline.AddLast({5, 6});
    ZEGeoIntersection2D held(outline);
    EXPECT_EQ(held.GetType(), Kind::PolyLine);
    ASSERT_EQ(held.GetPolyLine().Size(), 3u);
    EXPECT_EQ(held.GetPolyLine().Get(2), ZEGeoPoint2D(5, 6));
    ZEGeoIntersection2D second(held);
    held.SetNone();
    EXPECT_EQ(second.GetPolyLine().Get(0), ZEGeoPoint2D(1, 2));
}

// Destroy frees the shape once: what follows it (assignment, a new shape, the destructor) frees
// nothing twice. The sanitizer build watches this.
TEST(Intersection2D, DestroyedResultsCanStillBeAssignedAndDropped)
{
    ZEGeoPolyLine2DList outline;
    outline.AddLast({0, 0});
    outline.AddLast({1, 1});
    ZEGeoIntersection2D result(outline);
    result.Destroy();
    // The kind still reads PolyLine after the shape is freed, so the kind alone does not show that
    // the shape may be read; a new one has to be set first.
    EXPECT_EQ(result.GetType(), Kind::PolyLine);
    result = ZEGeoIntersection2D(outline);
    result.Destroy();
    result.SetPolyLine(outline);
    EXPECT_EQ(result.GetPolyLine().Size(), 2u);
    result.DeleteIntersection();
}

TEST(Intersection2D, BelongingAndEquality)
{
    const ZEGeoIntersection2D point(ZEGeoPoint2D(1, 1));
    EXPECT_TRUE(point.BelongsTo(ZEGeoIntersection2D(ZEGeoPoint2D(1, 1))));
    EXPECT_TRUE(point.BelongsTo(ZEGeoIntersection2D(ZEGeoSegment2D({1, 1}, {3, 3}))));
    // (1, 1) lies midway along this segment and does not belong, while above it matched a
    // segment's start.
    EXPECT_FALSE(point.BelongsTo(ZEGeoIntersection2D(ZEGeoSegment2D({0, 0}, {2, 2}))));
    EXPECT_FALSE(ZEGeoIntersection2D(ZEGeoSegment2D({1, 1}, {3, 3})).BelongsTo(point));

    EXPECT_TRUE(ZEGeoIntersection2D(ZEGeoSegment2D({0, 0}, {1, 0})) ==
                ZEGeoIntersection2D(ZEGeoSegment2D({1, 0}, {0, 0})));
    ZEGeoIntersection2D none1, none2;
    // An index set on one side does not make two None results differ.
    none1.SetFirstIndex(7);
    EXPECT_TRUE(none1 == none2);
    EXPECT_FALSE(point == none1);
    ZEGeoPolyLine2DList outline;
    outline.AddLast({0, 0});
    const ZEGeoIntersection2D polyline(outline);
    // A polyline result is unequal even to its own copy, so == cannot be used to find one.
    EXPECT_FALSE(polyline == ZEGeoIntersection2D(polyline));
    EXPECT_FALSE(ZEGeoIntersection2D(ZEGeoLine2D({0, 0}, {1, 1})) ==
                 ZEGeoIntersection2D(ZEGeoHalfLine2D({0, 0}, {1, 1})));
}

}   // namespace

/*
 * Checks what is left of lines, half-lines, segments, polylines and polygons when they are clipped
 * to a polygon. Polygons are built from corner lists and have their species updated before
 * clipping. Small shapes with known answers come first, run for both storages. Two random tests
 * then sample points and compare the clip with a separate inside test, leaving out points close to
 * an outline, where rounding could decide the answer.
 */
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPolygon2DArray.h"
#include "zelibng/geometry/ZEGeoPolygon2DList.h"

#include "zelibng/geometry/GeoTestShapes.h"

#include <gtest/gtest.h>

namespace {

using GeoTest::Points;
using Kind = ZEintersectionKind;

const Points kSquare{{0, 0}, {4, 0}, {4, 4}, {0, 4}};

// UpdateSpeciesOfPolygon stores what it finds in the polygon, so the clipping calls start from a
// known shape instead of default values.
template <typename Polygon> Polygon Updated(const Points& points)
{
    Polygon polygon = GeoTest::PolygonOf<Polygon>(points);
    polygon.UpdateSpeciesOfPolygon();
    return polygon;
}

// Copies the list into a vector, which can be compared with a braced list of expected pieces in
// one step.
std::vector<ZEGeoSegment2D> PiecesOf(const ZEList<ZEGeoSegment2D>& list)
{
    return std::vector<ZEGeoSegment2D>(list.begin(), list.end());
}

using Pieces = std::vector<ZEGeoSegment2D>;

template <typename Polygon> class PolygonClip : public ::testing::Test
{};
using Storages = ::testing::Types<ZEGeoPolygon2DList, ZEGeoPolygon2DArray>;
TYPED_TEST_SUITE(PolygonClip, Storages);

TYPED_TEST(PolygonClip, StraightShapesThroughASquare)
{
    const TypeParam square = Updated<TypeParam>(kSquare);
    const ZEGeoSegment2D chord({0, 2}, {4, 2});
    EXPECT_EQ(PiecesOf(square.Clip(ZEGeoLine2D({-1, 2}, {5, 2}))), Pieces{chord});
    EXPECT_EQ(PiecesOf(square.Clip(ZEGeoSegment2D({-1, 2}, {5, 2}))), Pieces{chord});
    EXPECT_EQ(PiecesOf(square.Clip(ZEGeoSegment2D({1, 2}, {2, 2}))), Pieces{ZEGeoSegment2D({1, 2}, {2, 2})});
    // A line running along an edge yields that edge, in the line's direction: the square itself
    // goes from (0, 4) to (0, 0) here.
    EXPECT_EQ(PiecesOf(square.Clip(ZEGeoLine2D({0, -1}, {0, 5}))), Pieces{ZEGeoSegment2D({0, 0}, {0, 4})});
    // Each end of this diagonal is a corner shared by two edges, yet one piece must come out, with
    // no doubled or empty ones.
    EXPECT_EQ(PiecesOf(square.Clip(ZEGeoLine2D({-1, -1}, {5, 5}))), Pieces{ZEGeoSegment2D({0, 0}, {4, 4})});
    // The half-line starts inside, so the piece begins at its own start and ends where it leaves,
    // at x = 4.
    EXPECT_EQ(PiecesOf(square.Clip(ZEGeoHalfLine2D({1, 3}, {2, 3}))), Pieces{ZEGeoSegment2D({1, 3}, {4, 3})});
    EXPECT_EQ(square.Clip(ZEGeoLine2D({-1, 9}, {5, 9})).Size(), 0u);

    const TypeParam notch = Updated<TypeParam>({{0, 0}, {4, 0}, {4, 4}, {2, 2}, {0, 4}});
    // The line touches the inner corner (2, 2) without leaving the polygon, so the parts on either
    // side come back as one chord.
    EXPECT_EQ(PiecesOf(notch.Clip(ZEGeoLine2D({-1, 2}, {5, 2}))), Pieces{chord});

    // A corner touching the line from outside gives a piece of no length, reported as a point.
    const TypeParam roof = Updated<TypeParam>({{0, 4}, {2, 2}, {4, 4}});
    const ZEList<ZEGeoIntersection2D> touch = roof ^ ZEGeoLine2D({-1, 2}, {5, 2});
    ASSERT_EQ(touch.Size(), 1u);
    EXPECT_EQ(touch.Get(0).GetType(), Kind::Point);
    EXPECT_EQ(touch.Get(0).GetPoint(), ZEGeoPoint2D(2, 2));
    const ZEList<ZEGeoIntersection2D> across = square ^ ZEGeoSegment2D({-1, 2}, {5, 2});
    ASSERT_EQ(across.Size(), 1u);
    EXPECT_EQ(across.Get(0).GetSegment(), chord);
}

TYPED_TEST(PolygonClip, PolylinesIntoPiecesWithTheirSourceSegments)
{
    const TypeParam square = Updated<TypeParam>(kSquare);
    ZEGeoPolyLine2DArray path;
    for (const ZEGeoPoint2D& p : Points{{-1, 1}, {5, 1}, {5, 3}, {-1, 3}})
        path.AddLast(p);
    ZEList<unsigned int> indexes;
    // Segment 0 enters at x = 0 and leaves at x = 4, segment 1 runs outside at x = 5, and segment
    // 2 comes back. The indexes run parallel to the pieces and give the segment each one started
    // on, hence 0 and 2.
    const auto pieces = square.MyClip(ZEGeoPolyLine2DList(path), indexes);
    ASSERT_EQ(pieces->Size(), 2u);
    EXPECT_EQ(GeoTest::PointsOf(*pieces->Get(0)), (Points{{0, 1}, {4, 1}}));
    EXPECT_EQ(GeoTest::PointsOf(*pieces->Get(1)), (Points{{4, 3}, {0, 3}}));
    ASSERT_EQ(indexes.Size(), 2u);
    EXPECT_EQ(indexes.Get(0), 0u);
    EXPECT_EQ(indexes.Get(1), 2u);
    EXPECT_EQ(square.Clip(path)->Size(), 2u);

    // Segments that meet inside the polygon make one piece.
    ZEGeoPolyLine2DList bend;
    for (const ZEGeoPoint2D& p : Points{{-1, 1}, {2, 1}, {2, 5}})
        bend.AddLast(p);
    const ZEList<ZEGeoIntersection2D> results = square ^ bend;
    ASSERT_EQ(results.Size(), 1u);
    EXPECT_EQ(results.Get(0).GetType(), Kind::PolyLine);
    EXPECT_EQ(GeoTest::PointsOf(results.Get(0).GetPolyLine()), (Points{{0, 1}, {2, 1}, {2, 4}}));

    // A single point has no segment, but inside the polygon it still gives a result, of kind
    // Point.
    ZEGeoPolyLine2DList dot(ZEGeoPoint2D(1, 1));
    EXPECT_EQ((square ^ dot).Get(0).GetType(), Kind::Point);
    // An empty polyline gives a list without pieces, not a null pointer.
    EXPECT_EQ(square.Clip(ZEGeoPolyLine2DList())->Size(), 0u);
}

TYPED_TEST(PolygonClip, PolygonByPolygon)
{
    const TypeParam square = Updated<TypeParam>(kSquare);
    ZEGeoPolygon2DList output;
    square.ClipAttached(Updated<ZEGeoPolygon2DArray>({{2, 2}, {6, 2}, {6, 6}, {2, 6}}), output);
    // The overlap is the square from (2, 2) to (4, 4). The comparison is ordered, so it also fixes
    // which corner the output starts from.
    EXPECT_EQ(GeoTest::PointsOf(output), (Points{{2, 4}, {2, 2}, {4, 2}, {4, 4}}));

    TypeParam flat = GeoTest::PolygonOf<TypeParam>({{0, 0}, {4, 4}, {1, 1}});
    // The mark is set by hand, because PolygonOf alone does not run the species update. A polygon
    // marked as lying on a line clips to nothing, and the four points left in output from the
    // previous call must go too.
    flat.SetOrientationOfPolygon(ZEpolygonOrientation::OnALine);
    square.ClipAttached(flat, output);
    EXPECT_EQ(output.Size(), 0u);

    // A small square wholly inside the big one comes out whole.
    square.ClipAttached(Updated<ZEGeoPolygon2DList>({{1, 1}, {2, 1}, {2, 2}, {1, 2}}), output);
    EXPECT_EQ(output.Size(), 4u);
    // With the roles swapped the big square is cut down to the small one, so again four corners
    // remain.
    Updated<ZEGeoPolygon2DList>({{1, 1}, {2, 1}, {2, 2}, {1, 2}}).ClipAttached(square, output);
    EXPECT_EQ(output.Size(), 4u);

    // The box is 1 wide and sticks out above and below, so the square trims it to x 2..3 and y
    // 0..4.
    square.ClipAttached(ZEGeoBoundingBox2D(2, -1, 3, 5), output);
    EXPECT_EQ(output.Size(), 4u);

    ZEGeoPolygon2DList halfPlane;
    // The vector points to the side that is kept: x >= 2 here. The bottom and top edges are cut at
    // (2, 0) and (2, 4), and the corners between them stay in order.
    TypeParam::ClipPolygonAgainstHalfplane(GeoTest::PolygonOf<ZEGeoPolygon2DList>(kSquare),
                                           ZEGeoVector2D(1, 0), {2, 0}, halfPlane);
    EXPECT_EQ(GeoTest::PointsOf(halfPlane), (Points{{2, 0}, {4, 0}, {4, 4}, {2, 4}}));
}

// Along a random segment, a point away from the outline lies in one of the pieces exactly when it lies
// in the polygon.
TEST(PolygonClip, SegmentClipAgreesWithABruteForceAnswer)
{
    std::mt19937 random(51);
    std::uniform_int_distribution<int> coordinate(-2, 22);
    int withPieces = 0;
    for (int round = 0; round < 400; ++round) {
        const Points shape = GeoTest::RandomStar(random, 10);
        const auto polygon = Updated<ZEGeoPolygon2DArray>(shape);
        const ZEGeoSegment2D segment({float(coordinate(random)), float(coordinate(random))},
                                     {float(coordinate(random)), float(coordinate(random))});
        // Equal ends would make d zero, and along would then divide by zero.
        if (segment.p0 == segment.p1)
            continue;
        const Pieces pieces = PiecesOf(polygon.Clip(segment));
        withPieces += !pieces.empty();
        const ZEGeoVector2D d = segment.GetVector();
        // Turns a point on the segment into its fraction of the way: on a segment from (0, 0) to
        // (10, 0), the point (4, 0) gives 40 / 100 = 0.4.
        const auto along = [&](const ZEGeoPoint2D& p) { return double((p - segment.p0) * d) / (d * d); };
        for (double t = 0.0013; t < 1; t += 0.0127) {
            const ZEGeoPoint2D p(static_cast<float>(segment.p0.x + t * d.x),
                                 static_cast<float>(segment.p0.y + t * d.y));
            if (GeoTest::NearOutline(shape, p, 0.01))
                continue;
            bool covered = false;
            // The check relies on pieces keeping the segment's direction; a reversed piece would
            // have its larger fraction first and cover nothing.
            for (const ZEGeoSegment2D& piece : pieces)
                covered = covered || (along(piece.p0) <= t && t <= along(piece.p1));
            ASSERT_EQ(covered, GeoTest::Inside(shape, p)) << "round " << round << " t " << t;
        }
    }
    // Guards against a run in which most segments miss their polygon and the comparison proves
    // little.
    EXPECT_GT(withPieces, 200);
}

// Away from both outlines, a point lies in the clip of a convex polygon and another polygon exactly
// when it lies in both.
TEST(PolygonClip, PolygonClipAgreesWithABruteForceAnswer)
{
    std::mt19937 random(7);
    int clippedSome = 0;
    for (int round = 0; round < 200; ++round) {
        const Points convex = GeoTest::RandomConvex(random, 8);
        const Points other = GeoTest::RandomStar(random, 9);
        if (convex.size() < 3)
            continue;
        const auto a = Updated<ZEGeoPolygon2DList>(convex);
        const auto b = Updated<ZEGeoPolygon2DArray>(other);
        ZEGeoPolygon2DList output;
        // One operand is convex in each round; alternating the call shows that it may be on either
        // side.
        if (round % 2 == 0)
            a.ClipAttached(b, output);
        else
            b.ClipAttached(a, output);
        const Points clipped = GeoTest::PointsOf(output);
        // Fewer than three corners enclose no area, so such a result does not count as a real
        // clip.
        clippedSome += clipped.size() >= 3;
        for (float y = 0.37f; y < 20; y += 0.61f) {
            for (float x = 0.29f; x < 20; x += 0.67f) {
                const ZEGeoPoint2D p(x, y);
                if (GeoTest::NearOutline(convex, p) || GeoTest::NearOutline(other, p))
                    continue;
                // The expected answer comes from the two source shapes alone, so it does not
                // depend on the corner order or starting point of the clipped outline.
                const bool expected = GeoTest::Inside(convex, p) && GeoTest::Inside(other, p);
                ASSERT_EQ(GeoTest::Inside(clipped, p), expected)
                    << "round " << round << " at " << x << "," << y;
            }
        }
    }
    EXPECT_GT(clippedSome, 100);
}

}   // namespace

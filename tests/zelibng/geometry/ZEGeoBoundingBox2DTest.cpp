/*
 * Checks the 2D box: containment, growth, quick rejection, exact intersection, and clipping of
 * boxes, straight shapes, polylines and polygons. Most tests measure hand-worked tables against
 * one shared constant box. Clipping gives a different result for each kind of input: a box, an
 * intersection holding a segment, a list of polylines, or a single polygon written to an output
 * argument. The last test has no table and compares polygon clipping with the even-odd answer from
 * GeoTest at many sample points.
 */
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoIntersection2D.h"

#include "zelibng/geometry/GeoTestShapes.h"

#include <gtest/gtest.h>

namespace {

using GeoTest::Points;

const ZEGeoBoundingBox2D kTen(0, 0, 10, 10);

TEST(BoundingBox2D, EmptyBoxContainsNothingButGrowsFromItsFirstPoint)
{
    ZEGeoBoundingBox2D box;
    EXPECT_FALSE(box.IsSomewhere());
    EXPECT_FALSE(box.IsInside(ZEGeoPoint2D(0, 0)));
    // Being empty and being malformed are separate states: a box without points is still OK, while
    // corners in the wrong order, as in 5 to 4 at the end of this test, are not.
    EXPECT_TRUE(box.IsOK());
    EXPECT_FALSE(kTen.IsInside(box));
    box.Expand(ZEGeoPoint2D(3, 4));
    EXPECT_TRUE(box.IsSomewhere());
    EXPECT_EQ(box.GetMin(), ZEGeoPoint2D(3, 4));
    EXPECT_EQ(box.GetMax(), ZEGeoPoint2D(3, 4));

    // An empty box still hands its corners to Expand, and a moved empty box is somewhere.
    ZEGeoBoundingBox2D grown(5, 5, 6, 6);
    ZEGeoBoundingBox2D empty(0, 0, 1, 1);
    // Reset marks the box empty but leaves its corners at (0,0) and (1,1), which is why grown
    // reaches down to 0 below.
    empty.Reset();
    grown.Expand(empty);
    EXPECT_EQ(grown, ZEGeoBoundingBox2D(0, 0, 6, 6));
    EXPECT_TRUE((empty + ZEGeoVector2D(1, 1)).IsSomewhere());
    EXPECT_EQ(empty, ZEGeoBoundingBox2D(0, 0, 1, 1));   // the flags are not compared

    // A negative extent reaches back from the point: 5 - 2 = 3 becomes the minimum x, and the
    // corners stay in order.
    const ZEGeoBoundingBox2D fromExtent(ZEGeoPoint2D(5, 5), -2, 3);
    EXPECT_EQ(fromExtent, ZEGeoBoundingBox2D(3, 5, 5, 8));
    EXPECT_FALSE(ZEGeoBoundingBox2D(5, 5, 4, 6).IsOK());
}

TEST(BoundingBox2D, PointTestsAtTheEdges)
{
    // IsInside takes in all four edges, while IsBoxed leaves out the upper ones. Boxes set side by
    // side therefore never both box a point on their common edge: (0,0) is boxed here, (10,5) is
    // not.
    const struct
    {
        ZEGeoPoint2D p;
        bool inside{}, boxed{}, onBoundary{};
    } cases[] = {
        {{10, 10}, true, false, true}, {{0, 0}, true, true, true},        {{10, 5}, true, false, true},
        {{5, 5}, true, true, false},   {{10.5f, 5}, false, false, false}, {{5, 0}, true, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kTen.IsInside(c.p), c.inside) << c.p.x << "," << c.p.y;
        EXPECT_EQ(kTen.IsBoxed(c.p), c.boxed) << c.p.x << "," << c.p.y;
        EXPECT_EQ(kTen.IsOnBoundary(c.p), c.onBoundary) << c.p.x << "," << c.p.y;
    }
}

TEST(BoundingBox2D, BoxesMeetAndClip)
{
    // Sharing an edge is enough to intersect.
    EXPECT_TRUE(kTen.IsIntersecting(ZEGeoBoundingBox2D(10, 0, 20, 10)));
    EXPECT_FALSE(kTen.IsIntersecting(ZEGeoBoundingBox2D(10.5f, 0, 20, 10)));
    EXPECT_FALSE(kTen.IsIntersecting(ZEGeoBoundingBox2D()));

    const ZEGeoBoundingBox2D overlap = kTen.Clip(ZEGeoBoundingBox2D(5, 5, 20, 20));
    EXPECT_TRUE(overlap.IsSomewhere());
    EXPECT_EQ(overlap, ZEGeoBoundingBox2D(5, 5, 10, 10));
    // Boxes that lie apart clip to an empty box, where ZEDisBox2D gives an inverted one.
    EXPECT_FALSE(kTen.Clip(ZEGeoBoundingBox2D(20, 20, 30, 30)).IsSomewhere());
    const ZEGeoBoundingBox2D edge = kTen.Clip(ZEGeoBoundingBox2D(10, 2, 12, 4));
    // A clip of no width, from x = 10 to 10, still counts as somewhere, so emptiness cannot be
    // judged by area.
    EXPECT_TRUE(edge.IsSomewhere());
    EXPECT_EQ(edge, ZEGeoBoundingBox2D(10, 2, 10, 4));
}

TEST(BoundingBox2D, StraightShapesRejectedAndMet)
{
    // Rejection is a quick test that can prove a miss but not a hit. Rows with both values false
    // are misses it cannot see: the line through (11,0) and (12,1) is at y = -1 when x = 10, and
    // the segment from (-5,4) to (3,-4) passes outside the corner (0,0) although its extent
    // overlaps the box.
    const struct
    {
        const char* what{};
        bool rejected{}, meets{};
        int shape{};   // 0 line, 1 half-line, 2 segment
        ZEGeoPoint2D a, b;
    } cases[] = {
        {"vertical line beyond", true, false, 0, {12, 0}, {12, 1}},
        {"vertical line on the edge", false, true, 0, {10, 0}, {10, 1}},
        {"slanted line past the corner", false, false, 0, {11, 0}, {12, 1}},
        {"line through a corner", false, true, 0, {-1, 1}, {1, -1}},
        {"half-line running away", true, false, 1, {12, 5}, {13, 5}},
        {"half-line running back", false, true, 1, {12, 5}, {11, 5}},
        {"half-line away on a slant", false, false, 1, {12, 5}, {11, -100}},
        {"segment across", false, true, 2, {-5, 5}, {15, 5}},
        {"segment short of the box", false, false, 2, {-5, 4}, {3, -4}},
        {"segment inside", false, true, 2, {2, 2}, {3, 3}},
        {"segment beyond", true, false, 2, {11, 0}, {12, 10}},
    };
    for (const auto& c : cases) {
        switch (c.shape) {
        case 0:
            EXPECT_EQ(kTen.IsTriviallyRejected(ZEGeoLine2D(c.a, c.b)), c.rejected) << c.what;
            EXPECT_EQ(kTen.IsIntersecting(ZEGeoLine2D(c.a, c.b)), c.meets) << c.what;
            break;
        case 1:
            // A half-line starts at a and runs through b without end, so (12,5) through (11,5)
            // reaches the box though both points lie outside it.
            EXPECT_EQ(kTen.IsTriviallyRejected(ZEGeoHalfLine2D(c.a, c.b)), c.rejected) << c.what;
            EXPECT_EQ(kTen.IsIntersecting(ZEGeoHalfLine2D(c.a, c.b)), c.meets) << c.what;
            break;
        default:
            EXPECT_EQ(kTen.IsTriviallyRejected(ZEGeoSegment2D(c.a, c.b)), c.rejected) << c.what;
            EXPECT_EQ(kTen.IsIntersecting(ZEGeoSegment2D(c.a, c.b)), c.meets) << c.what;
        }
        // An empty box meets no segment and rejects every line, whatever the row says about kTen.
        EXPECT_FALSE(ZEGeoBoundingBox2D().IsIntersecting(ZEGeoSegment2D(c.a, c.b))) << c.what;
        EXPECT_TRUE(ZEGeoBoundingBox2D().IsTriviallyRejected(ZEGeoLine2D(c.a, c.b))) << c.what;
    }
}

TEST(BoundingBox2D, PolylinesAndPolygons)
{
    const auto enclosing = GeoTest::PolygonOf<ZEGeoPolygon2DArray>({{-5, -5}, {15, -5}, {15, 15}, {-5, 15}});
    // No edge of this polygon touches the box, so the hit depends on the box lying in the
    // polygon's interior.
    EXPECT_TRUE(kTen.IsIntersecting(enclosing));
    EXPECT_FALSE(kTen.IsTriviallyRejected(enclosing));
    const auto apart = GeoTest::PolygonOf<ZEGeoPolygon2DList>({{20, 0}, {30, 0}, {25, 5}});
    EXPECT_FALSE(kTen.IsIntersecting(apart));
    EXPECT_TRUE(kTen.IsTriviallyRejected(apart));
    // Only the closing edge of this one crosses the box.
    const auto closing = GeoTest::PolygonOf<ZEGeoPolygon2DList>({{-2, 5}, {-2, -2}, {12, -2}, {12, 5}});
    EXPECT_TRUE(kTen.IsIntersecting(closing));
    // Seen as a polyline the same points have no closing edge. The edge from (12,5) back to (-2,5)
    // is gone, and the other three run outside at x = -2, y = -2 and x = 12.
    EXPECT_FALSE(kTen.IsIntersecting(static_cast<const ZEGeoPolyLine2DList&>(closing)));
    EXPECT_FALSE(ZEGeoBoundingBox2D().IsIntersecting(enclosing));
    EXPECT_FALSE(kTen.IsIntersecting(ZEGeoPolygon2DArray()));

    ZEGeoPolyLine2DArray wide;
    wide.AddLast({-3, 2});
    wide.AddLast({4, 12});
    const ZEGeoBoundingBox2D extent(wide);
    EXPECT_EQ(extent, ZEGeoBoundingBox2D(-3, 2, 4, 12));
    // A polyline without points counts as inside, unlike an empty box, which kTen.IsInside
    // refuses.
    EXPECT_TRUE(kTen.IsInside(ZEGeoPolyLine2DList()));
    EXPECT_FALSE(kTen.IsInside(wide));
    EXPECT_FALSE(ZEGeoBoundingBox2D(ZEGeoPolyLine2DList()).IsSomewhere());
}

TEST(BoundingBox2D, ClipsStraightShapesKeepingTheirDirection)
{
    // Checks the kind before taking the segment. GoogleTest's fatal assertions need a function
    // returning void, so a wrong kind is reported here and a default segment lets the test go on.
    const auto clipped = [](const ZEGeoIntersection2D& r) {
        EXPECT_EQ(r.GetType(), ZEintersectionKind::Segment);
        return r.GetType() == ZEintersectionKind::Segment ? r.GetSegment() : ZEGeoSegment2D();
    };
    // The pieces keep the direction of their source: the second row runs from right to left and so
    // does its result. In the last row the slope is 1/2, so from (-4,2) the line reaches x = 0 at
    // y = 2 + 4/2 = 4.
    const struct
    {
        ZEGeoSegment2D segment, expected;
    } segments[] = {
        {{{-5, 5}, {15, 5}}, {{0, 5}, {10, 5}}},    {{{15, 5}, {-5, 5}}, {{10, 5}, {0, 5}}},
        {{{2, 2}, {3, 3}}, {{2, 2}, {3, 3}}},       {{{5, -5}, {5, 3}}, {{5, 0}, {5, 3}}},
        {{{-5, -5}, {15, 15}}, {{0, 0}, {10, 10}}}, {{{-4, 2}, {6, 7}}, {{0, 4}, {6, 7}}},
    };
    for (const auto& c : segments) {
        const ZEGeoSegment2D piece = clipped(kTen.Clip(c.segment));
        // The ends are compared one by one, so a piece that came back turned round would fail.
        EXPECT_EQ(piece.p0, c.expected.p0) << c.segment.p0.x << "," << c.segment.p0.y;
        EXPECT_EQ(piece.p1, c.expected.p1) << c.segment.p0.x << "," << c.segment.p0.y;
    }
    EXPECT_EQ(kTen.Clip(ZEGeoSegment2D({20, 20}, {30, 30})).GetType(), ZEintersectionKind::None);
    EXPECT_EQ(kTen.Clip(ZEGeoSegment2D({-5, 20}, {30, 18})).GetType(), ZEintersectionKind::None);

    const ZEGeoSegment2D vertical = clipped(kTen.Clip(ZEGeoLine2D({5, 1}, {5, 2})));
    // The two points only fix the line; the piece spans the full height of the box, not just y = 1
    // to 2.
    EXPECT_EQ(vertical, ZEGeoSegment2D({5, 0}, {5, 10}));
    const ZEGeoSegment2D ray = clipped(kTen.Clip(ZEGeoHalfLine2D({5, 1}, {5, 0})));
    EXPECT_EQ(ray.p0, ZEGeoPoint2D(5, 1));
    EXPECT_EQ(ray.p1, ZEGeoPoint2D(5, 0));
    // Touching a single corner still gives a segment, one whose ends are equal, and not the kind
    // None.
    const ZEGeoSegment2D corner = clipped(kTen.Clip(ZEGeoLine2D({-1, 1}, {1, -1})));
    EXPECT_EQ(corner.p0, ZEGeoPoint2D(0, 0));
    EXPECT_EQ(corner.p1, ZEGeoPoint2D(0, 0));
}

TEST(BoundingBox2D, ClipsPolylinesIntoVisits)
{
    ZEGeoPolyLine2DList polyline;
    // The path leaves through (5,10), turns at (5,15) and comes back through (5,10), so it makes
    // two visits and gives two pieces.
    for (const ZEGeoPoint2D& p : Points{{-5, 5}, {5, 5}, {5, 15}, {5, 5}})
        polyline.AddLast(p);
    const auto pieces = kTen.Clip(polyline);
    ASSERT_EQ(pieces->Size(), 2u);
    EXPECT_EQ(GeoTest::PointsOf(*pieces->Get(0)), (Points{{0, 5}, {5, 5}, {5, 10}}));
    EXPECT_EQ(GeoTest::PointsOf(*pieces->Get(1)), (Points{{5, 10}, {5, 5}}));
    EXPECT_EQ(kTen.Clip(ZEGeoPolyLine2DArray())->Size(), 0u);

    ZEGeoPolyLine2DArray path;
    for (const ZEGeoPoint2D& p : Points{{-5, 5}, {5, 5}, {5, 15}, {20, 15}})
        path.AddLast(p);
    // The indexes number the edges that meet the box, each by its starting point. Edge 2 stays at
    // y = 15 and is left out.
    const ZEList<std::uint32_t> indexes = kTen.IntersectionIndexList(path);
    ASSERT_EQ(indexes.Size(), 2u);
    EXPECT_EQ(indexes.Get(0), 0u);
    EXPECT_EQ(indexes.Get(1), 1u);
    // As a polygon the same points gain edge 3, from (20,15) back to (-5,5), which passes through
    // the box at (0,7).
    const ZEList<std::uint32_t> closed = kTen.IntersectionIndexList(ZEGeoPolygon2DArray(path));
    ASSERT_EQ(closed.Size(), 3u);
    EXPECT_EQ(closed.Get(2), 3u);
}

TEST(BoundingBox2D, ClipsPolygonsIntoOnePolygon)
{
    // In the poking-out case the edges cross x = 10 halfway between x = 5 and x = 15, so y is 4 on
    // one and 6 on the other. An enclosing polygon gives the box's own corners.
    const struct
    {
        const char* what;
        Points polygon, expected;
    } cases[] = {
        {"inside", {{1, 1}, {4, 1}, {2, 3}}, {{1, 1}, {4, 1}, {2, 3}}},
        {"enclosing", {{-5, -5}, {15, -5}, {15, 15}, {-5, 15}}, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"apart", {{20, 0}, {30, 0}, {25, 5}}, {}},
        {"poking out", {{5, 5}, {15, 3}, {15, 7}}, {{10, 6}, {5, 5}, {10, 4}}},
        // The crossing of the top edge, -22 + (21 / 104) x 128, worked in single precision.
        {"across a corner",
         {{-22, -11}, {106, 93}, {144, 12}},
         {{10, 0}, {0, 0}, {0, 6.875f}, {3.84615326f, 10}, {10, 10}}},
    };
    for (const auto& c : cases) {
        ZEGeoPolygon2DList output;
        kTen.ClipAttached(GeoTest::PolygonOf<ZEGeoPolygon2DList>(c.polygon), output);
        Points got = GeoTest::PointsOf(output);
        // An empty expectation has no first point to look for, and differing sizes go straight to
        // the comparison, which prints both lists. Rotation changes only the start, so corners in
        // reverse order still fail.
        if (!c.expected.empty() && got.size() == c.expected.size()) {
            // The walk may start at any corner; compare from the expected first point.
            const auto start = std::find(got.begin(), got.end(), c.expected.front());
            ASSERT_NE(start, got.end()) << c.what;
            std::rotate(got.begin(), start, got.end());
        }
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

// Away from every outline, a point lies in the clipped polygon exactly when it lies in both the
// polygon and the box.
TEST(BoundingBox2D, PolygonClipAgreesWithABruteForceAnswer)
{
    // A fixed seed gives the same shapes on each run of a build, so the round named in a failure
    // can be run again.
    std::mt19937 random(20261228);
    const ZEGeoBoundingBox2D box(5, 4, 15, 13);
    // Restates the corners of the box as points for NearOutline; the two must be changed together.
    const Points boxCorners{{5, 4}, {15, 4}, {15, 13}, {5, 13}};
    int clippedSome = 0;
    for (int round = 0; round < 300; ++round) {
        const Points shape =
            round % 2 == 0 ? GeoTest::RandomConvex(random, 8) : GeoTest::RandomStar(random, 9);
        // Points in one line can leave a hull of fewer than three corners, which encloses nothing
        // to clip.
        if (shape.size() < 3)
            continue;
        ZEGeoPolygon2DList output;
        box.ClipAttached(GeoTest::PolygonOf<ZEGeoPolygon2DArray>(shape), output);
        const Points clipped = GeoTest::PointsOf(output);
        clippedSome += clipped.size() >= 3;
        // The starts and steps keep the samples off the whole-number edges of the box, and the
        // range covers all the coordinates the random shapes can have.
        for (float y = 0.37f; y < 20; y += 0.71f) {
            for (float x = 0.29f; x < 20; x += 0.73f) {
                const ZEGeoPoint2D p(x, y);
                // Crossings are rounded to single precision, so close to either source outline the
                // two answers could differ without a wrong clip.
                if (GeoTest::NearOutline(shape, p) || GeoTest::NearOutline(boxCorners, p))
                    continue;
                const bool expected = GeoTest::Inside(shape, p) && box.IsInside(p);
                ASSERT_EQ(GeoTest::Inside(clipped, p), expected)
                    << "round " << round << " at " << x << "," << y;
            }
        }
    }
    // Guards against a run that proves little: more than half of the 300 rounds must leave a
    // polygon of three or more corners.
    EXPECT_GT(clippedSome, 150);
}

}   // namespace

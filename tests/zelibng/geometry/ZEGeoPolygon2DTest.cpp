/*
 * Checks closed polygons in both storages: their cached species and orientation, point, segment
 * and polygon containment, meeting other shapes and distance to the outline. The species and
 * orientation are stored values that edits leave behind, so the tests separate the getters, which
 * answer from the store, from the update calls, which work from the corners when the value is not
 * marked known. IsInside takes a shortcut based on the stored species, which makes updating after
 * edits part of correct use. A random test at the end compares both storages with an independent
 * point test.
 */
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPolygon2DArray.h"
#include "zelibng/geometry/ZEGeoPolygon2DList.h"

#include "zelibng/geometry/GeoTestShapes.h"

#include <gtest/gtest.h>

namespace {

using GeoTest::Points;
using Species = ZEpolygonSpecies;
using Orientation = ZEpolygonOrientation;

const Points kSquare{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
// One inner corner, at (1, 1), makes this shape concave.
const Points kL{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};
// The notch spans x 1..4 above y = 1, between two upright arms.
const Points kU{{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {1, 1}, {1, 3}, {0, 3}};
// The first and third edges cross at (1, 1).
const Points kBowTie{{0, 0}, {2, 2}, {2, 0}, {0, 2}};

// A polygon made from a polyline: nothing known of its shape yet.
template <typename Polygon> Polygon Fresh(const Points& points)
{
    // Picks the polyline with the same storage as the polygon, so the constructor below gets its
    // matching type.
    typename std::conditional_t<std::is_same_v<Polygon, ZEGeoPolygon2DList>, ZEGeoPolyLine2DList,
                                ZEGeoPolyLine2DArray>
        polyline;
    for (const ZEGeoPoint2D& p : points)
        polyline.AddLast(p);
    return Polygon(polyline);
}

// Runs the species walk at once, which stores the species and, for a convex shape, the orientation
// as well.
template <typename Polygon> Polygon Updated(const Points& points)
{
    Polygon polygon = Fresh<Polygon>(points);
    polygon.UpdateSpeciesOfPolygon();
    return polygon;
}

template <typename Polygon> class Polygon2D : public ::testing::Test
{};
using Storages = ::testing::Types<ZEGeoPolygon2DList, ZEGeoPolygon2DArray>;
TYPED_TEST_SUITE(Polygon2D, Storages);

TYPED_TEST(Polygon2D, SpeciesAndOrientation)
{
    TypeParam square = Updated<TypeParam>(kSquare);
    EXPECT_EQ(square.GetSpeciesOfPolygon(), Species::Convex);
    EXPECT_EQ(square.GetOrientationOfPolygon(), Orientation::Clockwise);
    // For these same corners the species walk above stored Clockwise, while the orientation update
    // on a fresh polygon answers CounterClockwise. Code that reads the orientation has to know
    // which of the two calls filled it.
    EXPECT_EQ(Fresh<TypeParam>(kSquare).UpdateOrientationOfPolygon(), Orientation::CounterClockwise);

    TypeParam l = Updated<TypeParam>(kL);
    EXPECT_EQ(l.GetSpeciesOfPolygon(), Species::Concave);
    // The walk settles no orientation for a concave shape, so the value stays Unknown and each of
    // the three orientation questions below is answered with false.
    EXPECT_EQ(l.GetOrientationOfPolygon(), Orientation::Unknown);
    EXPECT_FALSE(l.IsClockwise());
    EXPECT_FALSE(l.IsCounterClockwise());
    EXPECT_FALSE(l.IsOnALine());
    EXPECT_TRUE(l.IsConcave());

    TypeParam built;
    for (const ZEGeoPoint2D& p : kL)
        built.AddLast(p);
    EXPECT_TRUE(built.IsConvex());   // still the default polygon's stored values
    EXPECT_TRUE(built.IsOnALine());
    // The IsReally calls look at the corners themselves, so they see the L where the stored values
    // still say convex.
    EXPECT_FALSE(built.IsReallyConvex());

    TypeParam two = Fresh<TypeParam>({{0, 0}, {1, 1}});
    EXPECT_EQ(two.UpdateSpeciesOfPolygon(), Species::Convex);
    EXPECT_EQ(Fresh<TypeParam>({{0, 0}, {1, 1}}).UpdateOrientationOfPolygon(), Orientation::OnALine);

    TypeParam empty = Fresh<TypeParam>({});
    // Empty is returned but not stored: the getter still says Unknown afterwards.
    EXPECT_EQ(empty.UpdateOrientationOfPolygon(), Orientation::Empty);
    EXPECT_EQ(empty.GetOrientationOfPolygon(), Orientation::Unknown);
    EXPECT_TRUE(empty.IsReallyValid());
    EXPECT_EQ(empty.GetSpeciesOfPolygon(), Species::Unknown);

    TypeParam bowTie = Fresh<TypeParam>(kBowTie);
    // The validity check stores its verdict when it fails, and Invalid is neither convex nor
    // concave.
    EXPECT_FALSE(bowTie.IsReallyValid());
    EXPECT_EQ(bowTie.GetSpeciesOfPolygon(), Species::Invalid);
    EXPECT_FALSE(bowTie.IsConvex());
    EXPECT_FALSE(bowTie.IsConcave());
    EXPECT_EQ(bowTie.UpdateSpeciesOfPolygon(), Species::Invalid);

    // The last corner, (2, 0), lies on the first edge. Touching is not crossing, so the polygon is
    // valid, but the check stores plain Valid without settling convex or concave.
    TypeParam touching = Fresh<TypeParam>({{0, 0}, {4, 0}, {4, 4}, {2, 0}});
    EXPECT_TRUE(touching.IsReallyValid());
    EXPECT_EQ(touching.GetSpeciesOfPolygon(), Species::Valid);

    const TypeParam boxed{ZEGeoBoundingBox2D(1, 2, 3, 4)};
    // The corners start at the largest x and smallest y and run opposite to kSquare, which fits
    // the opposite orientation. A default box gives no corners.
    EXPECT_EQ(GeoTest::PointsOf(boxed), (Points{{3, 2}, {1, 2}, {1, 4}, {3, 4}}));
    EXPECT_EQ(boxed.GetOrientationOfPolygon(), Orientation::CounterClockwise);
    EXPECT_EQ(TypeParam(ZEGeoBoundingBox2D()).Size(), 0u);
    // Summed turning angles: the square is clockwise on the screen, which this test reads as false.
    EXPECT_FALSE(square.IsClockwiseForConcavePolygons());
    // The same square walked the other way round.
    EXPECT_TRUE(Fresh<TypeParam>({{0, 4}, {4, 4}, {4, 0}, {0, 0}}).IsClockwiseForConcavePolygons());
}

TYPED_TEST(Polygon2D, EditsForgetAndSettersMark)
{
    TypeParam polygon = Updated<TypeParam>(kSquare);
    polygon.Set({5, 5}, 2);
    EXPECT_EQ(polygon.GetSpeciesOfPolygon(), Species::Convex);   // kept, but no longer known
    polygon.Set({1, 1}, 2);
    // The corner at (1, 1) dents the square. The edit dropped the known mark, so the update walks
    // the corners again instead of returning the stored Convex.
    EXPECT_EQ(polygon.UpdateSpeciesOfPolygon(), Species::Concave);

    TypeParam marks = Fresh<TypeParam>(kSquare);
    marks.SetSpeciesOfPolygon(Species::Valid);
    EXPECT_EQ(marks.UpdateSpeciesOfPolygon(), Species::Convex);   // Valid is never marked known
    // Setting 0 leaves the known mark that the species walk set, so the stored 0 is answered.
    marks.SetOrientationOfPolygon(Orientation::Unknown);
    EXPECT_EQ(marks.UpdateOrientationOfPolygon(), Orientation::Unknown);
    // Adding a corner clears the marks, so the next update computes a real orientation instead of
    // returning the stored Unknown.
    marks.AddLast({-1, 2});
    EXPECT_EQ(marks.UpdateOrientationOfPolygon(), Orientation::CounterClockwise);

    // Copies between storages carry the cache along.
    const ZEGeoPolygon2DList asList(Updated<ZEGeoPolygon2DArray>(kL));
    EXPECT_EQ(asList.GetSpeciesOfPolygon(), Species::Concave);
    EXPECT_EQ(GeoTest::PointsOf(asList), kL);
    TypeParam assigned = Updated<TypeParam>(kSquare);
    // Assignment replaces the corners in both polygon storages, unlike array polylines, which
    // append.
    assigned = Updated<TypeParam>(kL);
    EXPECT_EQ(GeoTest::PointsOf(assigned), kL);
    // Segment 5 of a six-corner polygon is the closing edge, from the last corner back to the
    // first.
    EXPECT_EQ(assigned.GetSegment(5), ZEGeoSegment2D({0, 4}, {0, 0}));
}

TYPED_TEST(Polygon2D, PointsInside)
{
    // Points on an edge or corner of this square count as inside. (-1, 4) is level with the top
    // edge but left of it, where a test that counts crossings along a row could slip at the
    // corners.
    const TypeParam square = Updated<TypeParam>(kSquare);
    const struct
    {
        ZEGeoPoint2D p;
        bool inside{};
    } squareCases[] = {{{2, 2}, true}, {{5, 2}, false}, {{4, 2}, true},
                       {{2, 0}, true}, {{0, 0}, true},  {{-1, 4}, false}};
    for (const auto& c : squareCases)
        EXPECT_EQ(square.IsInside(c.p), c.inside) << c.p.x << "," << c.p.y;

    const TypeParam l = Updated<TypeParam>(kL);
    // (3, 3) is within the L's extent but in its cut-out part, so the convex shortcut must not be
    // taken.
    EXPECT_FALSE(l.IsInside({3, 3}));
    EXPECT_TRUE(l.IsInside({0.5f, 3}));

    TypeParam built;
    for (const ZEGeoPoint2D& p : kU)
        built.AddLast(p);
    EXPECT_FALSE(built.IsInside({0.5f, 2}));   // the convex shortcut of a polygon never updated
    // Once Concave is stored, the full test runs and finds the point in the left arm.
    built.UpdateSpeciesOfPolygon();
    EXPECT_TRUE(built.IsInside({0.5f, 2}));
    EXPECT_FALSE(TypeParam().IsInside({0, 0}));
}

TYPED_TEST(Polygon2D, SegmentsAndPolygonsInside)
{
    const TypeParam u = Fresh<TypeParam>(kU);
    // The slanted edge rises from (0.5, 0.5) to (4.5, 2.5) and passes y = 1 at x = 1.5, inside the
    // notch. Lowering the last corner to y = 0.9 keeps the whole triangle below it.
    const auto triangle = GeoTest::PolygonOf<ZEGeoPolygon2DList>({{0.5f, 0.5f}, {4.5f, 0.5f}, {4.5f, 2.5f}});
    EXPECT_FALSE(u.IsInside(triangle));   // its corners are inside, but an edge cuts the notch
    EXPECT_TRUE(
        u.IsInside(GeoTest::PolygonOf<ZEGeoPolygon2DArray>({{0.5f, 0.5f}, {4.5f, 0.5f}, {4.5f, 0.9f}})));
    EXPECT_FALSE(u.IsInside(ZEGeoPolygon2DList()));

    // Inside ends are not enough: the segment at y = 2 has one in each arm and open space between.
    // Running along the outline or through its corners is allowed, as at y = 1, the floor of the
    // notch.
    const struct
    {
        const char* what{};
        ZEGeoSegment2D segment;
        bool inside{};
    } cases[] = {
        {"along the bottom inside", {{0.5f, 0.5f}, {4.5f, 0.5f}}, true},
        {"across the notch", {{0.5f, 2}, {4.5f, 2}}, false},
        {"from a corner along an edge", {{1, 1}, {4, 1}}, true},
        {"through two corners of the notch", {{0, 1}, {5, 1}}, true},
        {"end touching the outline", {{0.5f, 2}, {1, 2}}, true},
        {"outside", {{6, 0}, {7, 1}}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(u.IsInside(c.segment), c.inside) << c.what;
}

TYPED_TEST(Polygon2D, MeetingOtherShapes)
{
    const TypeParam square = Updated<TypeParam>(kSquare);
    EXPECT_TRUE(square.IsIntersecting(GeoTest::PolygonOf<ZEGeoPolygon2DList>({{3, 3}, {6, 3}, {6, 6}})));
    // A polygon wholly inside does not meet the outline and gives false, while the box on the next
    // line, also wholly inside, gives true.
    EXPECT_FALSE(square.IsIntersecting(GeoTest::PolygonOf<ZEGeoPolygon2DArray>({{1, 1}, {2, 1}, {2, 2}})));
    EXPECT_TRUE(square.IsIntersecting(ZEGeoBoundingBox2D(1, 1, 2, 2)));
    EXPECT_TRUE(square.IsIntersecting(ZEGeoLine2D({-1, 2}, {0, 2})));
    EXPECT_FALSE(square.IsIntersecting(ZEGeoHalfLine2D({-1, 2}, {-2, 2})));
    // Ending exactly on the left edge, at (0, 2), is enough to meet it.
    EXPECT_TRUE(square.IsIntersecting(ZEGeoSegment2D({-1, 2}, {0, 2})));

    ZEGeoPolyLine2DArray inner;
    inner.AddLast({1, 1});
    inner.AddLast({2, 2});
    // A polyline wholly inside counts when the polygon is asked, though asking the polyline about
    // the polygon tests just the outline.
    EXPECT_TRUE(square.IsIntersecting(inner));
    ZEGeoPolyLine2DList across;
    across.AddLast({-1, 2});
    across.AddLast({5, 2});
    EXPECT_TRUE(square.IsIntersecting(across));
    ZEGeoPolyLine2DList beside;
    beside.AddLast({5, 0});
    beside.AddLast({5, 5});
    EXPECT_FALSE(square.IsIntersecting(beside));
    EXPECT_FALSE(TypeParam().IsIntersecting(across));
}

TYPED_TEST(Polygon2D, DistanceToTheOutline)
{
    const TypeParam square = Updated<TypeParam>(kSquare);
    EXPECT_FLOAT_EQ(square.GetApproximativeDistanceToBoundary({2, 5}, 1), 1);
    // The nearest corner is (4, 4) and the answer is 2 + 2 = 4, not the straight-line distance of
    // about 2.83.
    EXPECT_FLOAT_EQ(square.GetApproximativeDistanceToBoundary({6, 6}, 1), 4);
    EXPECT_FLOAT_EQ(square.GetApproximativeDistanceToBoundary({2, 1}, 1), 1);
    // With 2 as the second argument, the vertical gap of 1 counts double.
    EXPECT_FLOAT_EQ(square.GetApproximativeDistanceToBoundary({2, 5}, 2), 2);
    // A polygon without edges answers with a huge number, so it reads as far away instead of as
    // touching.
    EXPECT_FLOAT_EQ(TypeParam().GetApproximativeDistanceToBoundary({0, 0}, 1), 1.7014117e38f);
}

// Whole-number corners and test points on a half grid: every product is exact, so the library's answer
// must match the plain even-odd answer everywhere, the outline included.
TEST(Polygon2D, PointTestAgreesWithABruteForceAnswer)
{
    std::mt19937 random(1228);
    for (int round = 0; round < 400; ++round) {
        const bool convex = round % 2 == 0;
        const Points shape = convex ? GeoTest::RandomConvex(random, 9) : GeoTest::RandomStar(random, 11);
        if (shape.size() < 3)
            continue;
        ZEGeoPolygon2DArray array = Fresh<ZEGeoPolygon2DArray>(shape);
        ZEGeoPolygon2DList list = Fresh<ZEGeoPolygon2DList>(shape);
        // A random star may happen to be convex, so the list's own check of its corners decides
        // for the odd rounds. It runs before the list is updated and does not need the stored
        // species.
        ASSERT_EQ(array.UpdateSpeciesOfPolygon() == Species::Convex, convex || list.IsReallyConvex())
            << round;
        list.UpdateSpeciesOfPolygon();
        // Halves are exact in float, so the loops hit 21 exactly and cover 45 by 45 points,
        // including a border outside the shapes.
        for (float y = -1; y <= 21; y += 0.5f) {
            for (float x = -1; x <= 21; x += 0.5f) {
                const ZEGeoPoint2D p(x, y);
                // With the convex shortcut, a point on the outline may answer either way.
                if (convex && GeoTest::OnOutline(shape, p))
                    continue;
                const bool expected = GeoTest::Inside(shape, p);
                // Both storages must agree with the expected answer, and so with each other.
                ASSERT_EQ(array.IsInside(p), expected) << "round " << round << " at " << x << "," << y;
                ASSERT_EQ(list.IsInside(p), expected) << "round " << round << " at " << x << "," << y;
            }
        }
    }
}

}   // namespace

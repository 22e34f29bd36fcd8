/*
 * Checks segments, lines and half-lines against one another and against polylines and polygons,
 * along with line evaluation, nearest points and distances. The ^ operator gives the shared shape
 * and IsIntersecting a yes or no. Most ^ results are flattened into an Answer, so that kind and
 * coordinates are compared together and printed on failure. The case tables put touching,
 * overlapping, parallel and out-of-reach pairs side by side, since these take different routes to
 * a result.
 */
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoIntersection2D.h"
#include "zelibng/geometry/ZEGeoPolygon2DArray.h"
#include "zelibng/geometry/ZEGeoPolygon2DList.h"

#include "zelibng/geometry/GeoTestShapes.h"

#include <gtest/gtest.h>

namespace {

using Kind = ZEintersectionKind;

// What an intersection holds, as one comparable value: the kind and its two points.
struct Answer
{
    Kind kind;
    ZEGeoPoint2D p0, p1;
    // Compares member by member, so the order of the two points matters: the same segment listed
    // from its other end is a different Answer.
    bool operator==(const Answer&) const = default;
};

Answer AnswerOf(const ZEGeoIntersection2D& r)
{
    switch (r.GetType()) {
    // A point fills both slots, the same layout that Point() builds for the expected side.
    case Kind::Point: return {Kind::Point, r.GetPoint(), r.GetPoint()};
    case Kind::Line:
    case Kind::HalfLine:
    // Lines and half-lines are read through GetSegment too, as the two points that define them.
    case Kind::Segment: return {r.GetType(), r.GetSegment().p0, r.GetSegment().p1};
    // Other kinds carry no coordinates here; for None this equals kNone.
    default: return {r.GetType(), {}, {}};
    }
}

// GoogleTest finds this operator through Answer's namespace and prints readable coordinates on
// failure instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Answer& a)
{
    return out << int(a.kind) << " (" << a.p0.x << "," << a.p0.y << ")-(" << a.p1.x << "," << a.p1.y << ")";
}

Answer Point(float x, float y)
{
    return {Kind::Point, {x, y}, {x, y}};
}
Answer Piece(Kind kind, ZEGeoPoint2D a, ZEGeoPoint2D b)
{
    return {kind, a, b};
}
const Answer kNone{Kind::None, {}, {}};

TEST(Segment2D, IntersectionsOfSegments)
{
    // Collinear pairs give a segment, a single point or nothing, depending on how far they
    // overlap: x 0..2 and 1..3 share 1..2, 0..2 and 2..3 share the point 2, and 0..1 and 2..3
    // share nothing. Pairs that are not parallel give a point only when it lies within both
    // ranges.
    const struct
    {
        const char* what{};
        ZEGeoSegment2D a, b;
        Answer expected;
    } cases[] = {
        {"crossing", {{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}, Point(1, 1)},
        {"end to end", {{0, 0}, {2, 0}}, {{2, 0}, {3, 0}}, Point(2, 0)},
        {"end to end, other way", {{2, 0}, {3, 0}}, {{0, 0}, {2, 0}}, Point(2, 0)},
        {"overlapping", {{0, 0}, {2, 0}}, {{1, 0}, {3, 0}}, Piece(Kind::Segment, {1, 0}, {2, 0})},
        {"holding the other", {{0, 0}, {2, 0}}, {{0, 0}, {1, 0}}, Piece(Kind::Segment, {0, 0}, {1, 0})},
        {"held by the other", {{0, 0}, {1, 0}}, {{0, 0}, {2, 0}}, Piece(Kind::Segment, {0, 0}, {1, 0})},
        {"itself", {{0, 0}, {1, 0}}, {{0, 0}, {1, 0}}, Piece(Kind::Segment, {0, 0}, {1, 0})},
        {"collinear apart", {{0, 0}, {1, 0}}, {{2, 0}, {3, 0}}, kNone},
        {"end on the other", {{0, 0}, {1, 0}}, {{1, 1}, {1, -1}}, Point(1, 0)},
        {"vertical overlap", {{0, 0}, {0, 4}}, {{0, 3}, {0, 9}}, Piece(Kind::Segment, {0, 3}, {0, 4})},
        {"parallel", {{0, 0}, {4, 0}}, {{0, 1}, {4, 1}}, kNone},
        {"short of the crossing", {{0, 0}, {1, 1}}, {{3, 0}, {3, 5}}, kNone},
        // The tolerance widens the range tests: a hair beyond the end still counts, more does not.
        {"within the tolerance", {{-1, 0}, {0, 0}}, {{5e-10f, -1}, {5e-10f, 1}}, Point(5e-10f, 0)},
        {"beyond the tolerance", {{-1, 0}, {0, 0}}, {{2e-9f, -1}, {2e-9f, 1}}, kNone},
    };
    // In the tolerance case the reported point is the crossing itself, 5e-10 past the end, and not
    // the end it was matched to.
    for (const auto& c : cases)
        EXPECT_EQ(AnswerOf(c.a ^ c.b), c.expected) << c.what;
}

TEST(Segment2D, IntersectionsWithLinesAndHalfLines)
{
    const ZEGeoLine2D diagonal({0, 0}, {1, 1});
    EXPECT_EQ(AnswerOf(diagonal ^ ZEGeoSegment2D({3, 0}, {3, 5})), Point(3, 3));
    // The lines cross at (3, 3), but the segment stops at y = 2.
    EXPECT_EQ(AnswerOf(diagonal ^ ZEGeoSegment2D({3, 0}, {3, 2})), kNone);
    EXPECT_EQ(AnswerOf(ZEGeoSegment2D({3, 0}, {3, 5}) ^ diagonal), Point(3, 3));
    EXPECT_EQ(AnswerOf(ZEGeoLine2D({0, 0}, {1, 0}) ^ ZEGeoLine2D({0, 1}, {1, 1})), kNone);
    EXPECT_EQ(AnswerOf(diagonal ^ diagonal), Piece(Kind::Line, {0, 0}, {1, 1}));
    // Coinciding lines return the left operand's own two points, so swapping the operands changes
    // the points but not the line they describe.
    EXPECT_EQ(AnswerOf(diagonal ^ ZEGeoLine2D({3, 3}, {5, 5})), Piece(Kind::Line, {0, 0}, {1, 1}));
    EXPECT_EQ(AnswerOf(ZEGeoLine2D({3, 3}, {5, 5}) ^ diagonal), Piece(Kind::Line, {3, 3}, {5, 5}));
    // Nearly parallel lines still cross, however far away.
    EXPECT_EQ((ZEGeoLine2D({0, 0}, {1, 0}) ^ ZEGeoLine2D({0, 1}, {1, 1.000001f})).GetType(), Kind::Point);

    const ZEGeoHalfLine2D ray({0, 0}, {1, 0});
    // The ray starts at (0, 0) and runs towards larger x without end. Overlaps come out in the
    // ray's direction, whichever way the segment was written: from 5 to -1 still gives (0, 0) to
    // (5, 0).
    const struct
    {
        const char* what{};
        ZEGeoSegment2D segment;
        Answer expected;
    } cases[] = {
        {"behind", {{-2, 0}, {-1, 0}}, kNone},
        {"ending at the start", {{-1, 0}, {0, 0}}, Point(0, 0)},
        {"across the start", {{-1, 0}, {5, 0}}, Piece(Kind::Segment, {0, 0}, {5, 0})},
        {"across the start, reversed", {{5, 0}, {-1, 0}}, Piece(Kind::Segment, {0, 0}, {5, 0})},
        {"ahead", {{2, 0}, {3, 0}}, Piece(Kind::Segment, {2, 0}, {3, 0})},
        {"crossing ahead", {{2, -1}, {2, 1}}, Point(2, 0)},
        {"crossing behind", {{-2, -1}, {-2, 1}}, kNone},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AnswerOf(ray ^ c.segment), c.expected) << c.what;
        // Swapping the operands must not change the kind or the order of the points, and the yes
        // or no test has to agree with both.
        EXPECT_EQ(AnswerOf(c.segment ^ ray), c.expected) << c.what;
        EXPECT_EQ(ray.IsIntersecting(c.segment), c.expected.kind != Kind::None) << c.what;
    }

    // Two rays heading the same way share the one that starts further along, which is still
    // endless. Facing each other, they share the stretch between their starts, a segment.
    EXPECT_EQ(AnswerOf(ray ^ ZEGeoHalfLine2D({3, 0}, {4, 0})), Piece(Kind::HalfLine, {3, 0}, {4, 0}));
    EXPECT_EQ(AnswerOf(ray ^ ZEGeoHalfLine2D({3, 0}, {2, 0})), Piece(Kind::Segment, {0, 0}, {3, 0}));
    EXPECT_EQ(AnswerOf(ray ^ ZEGeoHalfLine2D({0, 0}, {-1, 0})), kNone);
    // The line has no end, so the whole ray is shared.
    EXPECT_EQ(AnswerOf(ZEGeoLine2D({-5, 0}, {-4, 0}) ^ ray), Piece(Kind::HalfLine, {0, 0}, {1, 0}));
    EXPECT_TRUE(ZEGeoHalfLine2D({0, 0}, {1, 0}) == ZEGeoHalfLine2D({0, 0}, {-1, 0}));
}

TEST(Segment2D, MeetingTests)
{
    // Overlapping extents are not enough: the segment from (3, 0) to (4, 1) stays below the
    // diagonal. In the last case the stem's line would hit the bar at (2, 0), but the stem stops
    // at y = 1, so each segment has to be checked against the other.
    const struct
    {
        const char* what{};
        ZEGeoSegment2D a, b;
        bool meet{};
    } cases[] = {
        {"crossing", {{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}, true},
        {"touching ends", {{0, 0}, {1, 0}}, {{1, 0}, {2, 5}}, true},
        {"end on the other", {{0, 0}, {1, 0}}, {{1, 1}, {1, -1}}, true},
        {"collinear overlap", {{0, 0}, {2, 0}}, {{1, 0}, {3, 0}}, true},
        {"collinear apart", {{0, 0}, {1, 0}}, {{2, 0}, {3, 0}}, false},
        {"boxes overlap, no touch", {{0, 0}, {4, 4}}, {{3, 0}, {4, 1}}, false},
        {"T short of the stem", {{0, 0}, {4, 0}}, {{2, 1}, {2, 3}}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.IsIntersecting(c.b), c.meet) << c.what;
        // Asked from the other side, since a check of one segment's reach alone could give a
        // different answer here.
        EXPECT_EQ(c.b.IsIntersecting(c.a), c.meet) << c.what;
    }
    const ZEGeoLine2D diagonal({0, 0}, {1, 1});
    EXPECT_TRUE(diagonal.IsIntersecting(ZEGeoSegment2D({3, 0}, {3, 5})));
    EXPECT_FALSE(diagonal.IsIntersecting(ZEGeoSegment2D({3, 0}, {3, 2})));
    // From (5, 0) the half-line meets the diagonal at (5, 5) going up; going down it moves away
    // from it.
    EXPECT_TRUE(diagonal.IsIntersecting(ZEGeoHalfLine2D({5, 0}, {5, 1})));
    EXPECT_FALSE(diagonal.IsIntersecting(ZEGeoHalfLine2D({5, 0}, {5, -1})));
    EXPECT_FALSE(diagonal.IsIntersecting(ZEGeoLine2D({0, 1}, {1, 2})));
    EXPECT_TRUE(ZEGeoSegment2D({0, 0}, {4, 2}).IsIntersecting(ZEGeoPoint2D(2, 1)));
    // (6, 3) is on the same straight line but past the end at (4, 2).
    EXPECT_FALSE(ZEGeoSegment2D({0, 0}, {4, 2}).IsIntersecting(ZEGeoPoint2D(6, 3)));
}

TEST(Line2D, EvaluationAndEquality)
{
    // EvalY takes an x and returns the y there, 2 * 5 = 10; EvalX goes the other way, so 10 gives
    // 5. Both treat the line as endless, which is why -50 is a valid argument.
    EXPECT_FLOAT_EQ(ZEGeoLine2D({0, 0}, {10, 20}).EvalY(5), 10);
    EXPECT_FLOAT_EQ(ZEGeoLine2D({0, 3}, {10, 3}).EvalY(-50), 3);
    // Each y on a vertical line has the same x, so the argument makes no difference.
    EXPECT_FLOAT_EQ(ZEGeoLine2D({7, 0}, {7, 1}).EvalX(99), 7);
    EXPECT_FLOAT_EQ(ZEGeoLine2D({0, 0}, {10, 20}).EvalX(10), 5);
    // Equality is about the endless line, not its two points or their order: both pairs lie on y =
    // x + 1. Vertical lines have no finite slope, and two of them are equal when their x agrees.
    EXPECT_TRUE(ZEGeoLine2D({0, 1}, {1, 2}) == ZEGeoLine2D({5, 6}, {3, 4}));
    EXPECT_FALSE(ZEGeoLine2D({0, 1}, {1, 2}) == ZEGeoLine2D({0, 0}, {1, 1}));
    EXPECT_TRUE(ZEGeoLine2D({2, 0}, {2, 1}) == ZEGeoLine2D({2, 5}, {2, 9}));
    EXPECT_FALSE(ZEGeoLine2D({2, 0}, {2, 1}) == ZEGeoLine2D({3, 5}, {3, 9}));
    ZEGeoLine2D moved({1, 1}, ZEGeoVector2D(2, 0));
    EXPECT_EQ(moved.p1, ZEGeoPoint2D(3, 1));
    // SetVector keeps p0 and moves p1, so (1, 1) plus (0, 4) gives (1, 5).
    moved.SetVector(ZEGeoVector2D(0, 4));
    EXPECT_EQ(moved.p1, ZEGeoPoint2D(1, 5));
}

TEST(Segment2D, NearestPointAndDistance)
{
    const ZEGeoSegment2D s({0, 0}, {10, 0});
    // The position t is held to 0..1. For (13, 4) the foot would be at 1.3, so t becomes 1, the
    // nearest point is the end (10, 0), and the distance is the root of 9 + 16, or 5.
    const struct
    {
        ZEGeoPoint2D q;
        float t{};
        ZEGeoPoint2D nearest;
        float distance{};
    } cases[] = {
        {{5, 3}, 0.5f, {5, 0}, 3},
        {{-2, 1}, 0, {0, 0}, 2.236068f},
        {{12, 1}, 1, {10, 0}, 2.236068f},
        {{13, 4}, 1, {10, 0}, 5},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(s.ComputeNearestPoint(c.q), c.t) << c.q.x;
        ZEGeoPoint2D nearest;
        // This overload writes the point into its first argument, where the one above returns t.
        s.ComputeNearestPoint(nearest, c.q);
        EXPECT_EQ(nearest, c.nearest) << c.q.x;
        EXPECT_FLOAT_EQ(s.ComputeDistance(c.q), c.distance) << c.q.x;
    }
    // Only the position along the segment counts, with the ends included: (10, 7) is level with
    // the end, though 7 away from it.
    EXPECT_TRUE(s.IsBetween({10, 7}));
    EXPECT_FALSE(s.IsBetween({10.5f, 0}));
    // Along a slanted segment the nearest point is worked out in double and rounded once.
    ZEGeoPoint2D slanted;
    // The direction is (82, 160) and the offset to the point (-48, 147), so t = 19584 / 32324,
    // about 0.60587. Then x = -46 + 82t, about 3.681, and y = -86 + 160t, about 10.938.
    ZEGeoSegment2D({-46, -86}, {36, 74}).ComputeNearestPoint(slanted, {-94, 61});
    EXPECT_EQ(slanted, ZEGeoPoint2D(3.68097997f, 10.9384975f));
    // A segment of equal ends is its one point.
    EXPECT_FLOAT_EQ(ZEGeoSegment2D({1, 1}, {1, 1}).ComputeDistance({4, 5}), 5);
}

TEST(Segment2D, AgainstPolylinesAndPolygons)
{
    const ZEGeoPolyLine2DList roof = [] {
        ZEGeoPolyLine2DList p;
        p.AddLast({0, 0});
        p.AddLast({1, 1});
        p.AddLast({2, 0});
        return p;
    }();
    // The line touches the peak, which ends one roof segment and starts the next. It is reported
    // once, under the first of them, and as the polyline is the right operand its segment is in
    // the second index.
    const ZEList<ZEGeoIntersection2D> onRoof = ZEGeoLine2D({0, 1}, {2, 1}) ^ roof;
    ASSERT_EQ(onRoof.Size(), 1u);
    EXPECT_EQ(AnswerOf(onRoof.Get(0)), Point(1, 1));
    EXPECT_EQ(onRoof.Get(0).GetSecondIndex(), 0);
    EXPECT_TRUE(ZEGeoLine2D({0, 1}, {2, 1}).IsIntersecting(roof));

    const auto square = GeoTest::PolygonOf<ZEGeoPolygon2DArray>({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    // Results follow the polygon's edges: the bottom edge comes before the top one.
    const ZEList<ZEGeoIntersection2D> across = ZEGeoSegment2D({2, -1}, {2, 5}) ^ square;
    ASSERT_EQ(across.Size(), 2u);
    EXPECT_EQ(AnswerOf(across.Get(0)), Point(2, 0));
    EXPECT_EQ(AnswerOf(across.Get(1)), Point(2, 4));
    const ZEList<ZEGeoIntersection2D> closing = ZEGeoSegment2D({-1, 2}, {5, 2}) ^ square;
    ASSERT_EQ(closing.Size(), 2u);
    EXPECT_EQ(AnswerOf(closing.Get(0)), Point(0, 2));   // the closing edge comes first
    EXPECT_EQ(AnswerOf(closing.Get(1)), Point(4, 2));
    // Through a corner: the two edges meeting there give the same point once.
    const ZEList<ZEGeoIntersection2D> corner = ZEGeoSegment2D({-1, -1}, {2, 2}) ^ square;
    // The segment enters at (0, 0) and ends inside at (2, 2), so the corner is its one meeting
    // with the outline.
    ASSERT_EQ(corner.Size(), 1u);
    EXPECT_TRUE(ZEGeoSegment2D({-1, 2}, {5, 2}).IsIntersecting(square));
    // A segment wholly inside touches no edge, and being inside does not count as meeting.
    EXPECT_FALSE(ZEGeoSegment2D({1, 1}, {2, 2}).IsIntersecting(square));

    for (const ZEGeoSegment2D& s : {ZEGeoSegment2D({0, 0}, {5, 5})}) {
        EXPECT_FALSE(s.IsIntersecting(ZEGeoPolyLine2DArray()));
        // An empty polygon has no last corner for a closing edge to start from, so it must be
        // answered before any corner is read.
        EXPECT_FALSE(s.IsIntersecting(ZEGeoPolygon2DList()));
        EXPECT_EQ((s ^ ZEGeoPolyLine2DArray()).Size(), 0u);
        EXPECT_EQ((s ^ ZEGeoPolygon2DList()).Size(), 0u);
        EXPECT_EQ((ZEGeoLine2D(s) ^ ZEGeoPolygon2DArray()).Size(), 0u);
    }
}

}   // namespace

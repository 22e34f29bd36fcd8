// The intersection operators between lines, half-lines and segments. Slopes, intercepts and the
// crossing stay in double and only the result is rounded: the range tests widen by kZEGeoTolerance,
// which is far below float resolution, and end-point hits would be lost otherwise.
#include "zelibng/geometry/ZEGeoIntersection2D.h"
#include "zelibng/geometry/ZEGeoSegment2D.h"

namespace {

// How much of the infinite line counts. Operand sees each shape as a ZEGeoLine2D, so the operators
// at the end have to state it.
enum class Reach
{
    Line,
    HalfLine,
    Segment,
};

// Keeps a reference, so the shape must outlive it; the operators build their operands for a single
// call of Cross.
struct Operand
{
    const ZEGeoLine2D& shape;
    Reach reach;

    bool IsVertical() const { return shape.IsVertical(); }
    // Position along the shape: x, or y for a vertical shape.
    double ValueOf(const ZEGeoPoint2D& p) const { return IsVertical() ? p.y : p.x; }
    double Slope() const
    {
        // Widened before subtracting, so the differences aren't rounded to float. A vertical shape
        // would divide by zero; Cross asks only the others.
        return (double(shape.p1.y) - double(shape.p0.y)) / (double(shape.p1.x) - double(shape.p0.x));
    }
    double Intercept(double slope) const { return double(shape.p0.y) - slope * double(shape.p0.x); }
    // The cast needs a shape that really is a half-line or a segment; the callers here ask it of
    // half-lines.
    bool IsForward() const { return static_cast<const ZEGeoHalfLine2D&>(shape).IsForward(); }
    // Whether a crossing at this position lies on the shape, ends widened by the tolerance.
    bool Holds(double value) const
    {
        const double a = ValueOf(shape.p0);
        const double eps = kZEGeoTolerance;
        switch (reach) {
        case Reach::Line: return true;
        case Reach::HalfLine: return IsForward() ? value >= a - eps : value <= a + eps;
        case Reach::Segment: {
            const double b = ValueOf(shape.p1);
            // The ends may come in either order: for a segment from x = 5 to x = 2, the value 3
            // passes the first half, as 5 >= 3 >= 2.
            return (a + eps >= value && value >= b - eps) || (a - eps <= value && value <= b + eps);
        }
        }
        return false;
    }
    // For a half-line: strictly further along its direction than its start.
    bool IsAhead(double value) const
    {
        const double start = ValueOf(shape.p0);
        return IsForward() ? value > start : value < start;
    }
    bool IsBehind(double value) const
    {
        const double start = ValueOf(shape.p0);
        return IsForward() ? value < start : value > start;
    }
};

ZEGeoIntersection2D HalfLineWithSegment(const Operand& half, const Operand& segment)
{
    const ZEGeoPoint2D& start = half.shape.p0;
    const ZEGeoPoint2D& e0 = segment.shape.p0;
    const ZEGeoPoint2D& e1 = segment.shape.p1;
    // The start itself counts as neither behind nor ahead. For a half-line from x = 2 to the
    // right, a segment 0 to 5 has one end behind and gives 2 to 5, 0 to 2 gives the point 2, and 2
    // to 5 has none behind and is returned whole.
    const bool behind0 = half.IsBehind(half.ValueOf(e0));
    const bool behind1 = half.IsBehind(half.ValueOf(e1));
    if (behind0 && behind1)
        return {};
    if (!behind0 && !behind1)
        return ZEGeoIntersection2D(ZEGeoSegment2D(segment.shape));
    if (half.IsAhead(half.ValueOf(e1)))
        return ZEGeoIntersection2D(ZEGeoSegment2D(start, e1));
    if (half.IsAhead(half.ValueOf(e0)))
        return ZEGeoIntersection2D(ZEGeoSegment2D(start, e0));
    return ZEGeoIntersection2D(start);
}

ZEGeoIntersection2D HalfLineWithHalfLine(const Operand& left, const Operand& right)
{
    const double leftStart = left.ValueOf(left.shape.p0);
    const double rightStart = right.ValueOf(right.shape.p0);
    // In the same direction, the one that starts further along lies within the other; equal starts
    // give the left one. Facing each other, as from 1 to the right and from 6 to the left, they
    // share 1 to 6.
    if (left.IsForward() == right.IsForward()) {
        const bool rightFurther = left.IsAhead(rightStart);
        return ZEGeoIntersection2D(ZEGeoHalfLine2D(rightFurther ? right.shape : left.shape));
    }
    if (right.IsAhead(leftStart) && left.IsAhead(rightStart))
        return ZEGeoIntersection2D(ZEGeoSegment2D(left.shape.p0, right.shape.p0));
    return {};
}

ZEGeoIntersection2D SegmentWithSegment(const Operand& left, const Operand& right)
{
    // Each segment's ends ordered by position; an end of equal position counts as the p1 end first.
    const auto ordered = [](const Operand& o, const ZEGeoPoint2D*& low, const ZEGeoPoint2D*& high) {
        const bool firstIsLow = o.ValueOf(o.shape.p0) < o.ValueOf(o.shape.p1);
        low = firstIsLow ? &o.shape.p0 : &o.shape.p1;
        high = firstIsLow ? &o.shape.p1 : &o.shape.p0;
    };
    const ZEGeoPoint2D *low1, *high1, *low2, *high2;
    ordered(left, low1, high1);
    ordered(right, low2, high2);
    // All four positions are taken on left's axis, which serves both because the shapes lie on one
    // line.
    const double l1 = left.ValueOf(*low1), r1 = left.ValueOf(*high1);
    const double l2 = left.ValueOf(*low2), r2 = left.ValueOf(*high2);
    if (r2 < l1 || r1 < l2)
        return {};
    if (l1 == r2 && l2 < l1)
        return ZEGeoIntersection2D(*low1);
    if (l2 == r1 && l1 < l2)
        return ZEGeoIntersection2D(*low2);
    // The common part runs from the higher low end to the lower high end: 0 to 4 and 2 to 6 give
    // low2 to high1, which is 2 to 4. A segment lying within the other is returned whole, with its
    // own order of p0 and p1.
    if (l1 >= l2)
        return ZEGeoIntersection2D(r2 < r1 ? ZEGeoSegment2D(*low1, *high2) : ZEGeoSegment2D(left.shape));
    return ZEGeoIntersection2D(r1 < r2 ? ZEGeoSegment2D(*low2, *high1) : ZEGeoSegment2D(right.shape));
}

// The common part of two shapes on one line.
ZEGeoIntersection2D Overlap(const Operand& left, const Operand& right)
{
    const auto shapeOf = [](const Operand& o) {
        switch (o.reach) {
        case Reach::Line: return ZEGeoIntersection2D(o.shape);
        case Reach::HalfLine: return ZEGeoIntersection2D(ZEGeoHalfLine2D(o.shape));
        case Reach::Segment: return ZEGeoIntersection2D(ZEGeoSegment2D(o.shape));
        }
        return ZEGeoIntersection2D();
    };
    // A line holds whatever lies on it; of two lines, the left one is the answer.
    if (left.reach == Reach::Line)
        return shapeOf(right.reach == Reach::Line ? left : right);
    if (right.reach == Reach::Line)
        return shapeOf(left);
    if (left.reach == Reach::HalfLine && right.reach == Reach::HalfLine)
        return HalfLineWithHalfLine(left, right);
    if (left.reach == Reach::HalfLine)
        return HalfLineWithSegment(left, right);
    // HalfLineWithSegment wants the half-line first; the common part doesn't depend on the order.
    if (right.reach == Reach::HalfLine)
        return HalfLineWithSegment(right, left);
    return SegmentWithSegment(left, right);
}

ZEGeoIntersection2D Cross(const Operand& left, const Operand& right)
{
    double x = 0.0;
    double y = 0.0;
    if (left.IsVertical() && right.IsVertical()) {
        // Vertical shapes have no slope, so their x values are compared instead.
        if (left.shape.p0.x != right.shape.p0.x)
            return {};
        return Overlap(left, right);
    }
    if (left.IsVertical() || right.IsVertical()) {
        const Operand& upright = left.IsVertical() ? left : right;
        const Operand& other = left.IsVertical() ? right : left;
        const double m = other.Slope();
        x = upright.shape.p0.x;
        y = m * x + other.Intercept(m);
    } else {
        const double m1 = left.Slope();
        const double m2 = right.Slope();
        const double c1 = left.Intercept(m1);
        const double c2 = right.Intercept(m2);
        // Slopes and intercepts are compared exactly, without the tolerance; only equal ones count
        // as lying on one line.
        if (m1 == m2) {
            if (c1 != c2)
                return {};
            return Overlap(left, right);
        }
        // Solves c1 + m1 * x = c2 + m2 * x. For y = x and y = 4 - x that is 4 / 2, so the crossing
        // is (2, 2).
        x = (c2 - c1) / (m1 - m2);
        y = c1 + m1 * x;
    }
    // Up to here the crossing is that of the endless lines. Each shape now checks it on its own
    // axis, y if vertical and x otherwise.
    const auto holds = [x, y](const Operand& o) { return o.Holds(o.IsVertical() ? y : x); };
    if (!holds(left) || !holds(right))
        return {};
    return ZEGeoIntersection2D(ZEGeoPoint2D(static_cast<float>(x), static_cast<float>(y)));
}

}   // namespace

ZEGeoIntersection2D ZEGeoLine2D::operator^(const ZEGeoLine2D& other) const
{
    // The overload chosen sets the reach, so a segment passed as a ZEGeoLine2D counts as endless.
    return Cross({*this, Reach::Line}, {other, Reach::Line});
}

ZEGeoIntersection2D ZEGeoLine2D::operator^(const ZEGeoHalfLine2D& other) const
{
    return Cross({*this, Reach::Line}, {other, Reach::HalfLine});
}

ZEGeoIntersection2D ZEGeoLine2D::operator^(const ZEGeoSegment2D& other) const
{
    return Cross({*this, Reach::Line}, {other, Reach::Segment});
}

ZEGeoIntersection2D ZEGeoHalfLine2D::operator^(const ZEGeoLine2D& line) const
{
    // Lands in ZEGeoLine2D's overload for a half-line, which calls Cross directly, so the two
    // operators don't call each other in a loop.
    return line ^ *this;
}

ZEGeoIntersection2D ZEGeoHalfLine2D::operator^(const ZEGeoHalfLine2D& other) const
{
    return Cross({*this, Reach::HalfLine}, {other, Reach::HalfLine});
}

ZEGeoIntersection2D ZEGeoHalfLine2D::operator^(const ZEGeoSegment2D& segment) const
{
    return Cross({*this, Reach::HalfLine}, {segment, Reach::Segment});
}

ZEGeoIntersection2D ZEGeoSegment2D::operator^(const ZEGeoLine2D& line) const
{
    return line ^ *this;
}

ZEGeoIntersection2D ZEGeoSegment2D::operator^(const ZEGeoHalfLine2D& halfLine) const
{
    return halfLine ^ *this;
}

ZEGeoIntersection2D ZEGeoSegment2D::operator^(const ZEGeoSegment2D& other) const
{
    return Cross({*this, Reach::Segment}, {other, Reach::Segment});
}

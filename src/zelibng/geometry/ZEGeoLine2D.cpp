// Evaluation, equality and the meeting tests of the three straight shapes, and the segment's
// nearest point and distance. The meeting tests use only products and comparisons, exact throughout.
#include "zelibng/geometry/ZEGeoLine2D.h"

#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoIntersection2D.h"
#include "zelibng/geometry/ZEGeoSegment2D.h"

#include <cmath>

float ZEGeoLine2D::EvalY(float x) const
{
    const double dy = double(p1.y) - double(p0.y);
    if (dy == 0.0)
        return p0.y;
    return static_cast<float>(double(p0.y) + dy * (double(x) - double(p0.x)) / (double(p1.x) - double(p0.x)));
}

float ZEGeoLine2D::EvalX(float y) const
{
    const double dx = double(p1.x) - double(p0.x);
    if (dx == 0.0)
        return p0.x;
    return static_cast<float>(double(p0.x) + dx * (double(y) - double(p0.y)) / (double(p1.y) - double(p0.y)));
}

bool ZEGeoLine2D::operator==(const ZEGeoLine2D& other) const
{
    if (GetVector().Det(other.GetVector()) != 0.0f)
        return false;
    // Vertical lines have no height at x = 0; they are the same line when they share their x.
    if (IsVertical() || other.IsVertical())
        return IsVertical() && other.IsVertical() && p0.x == other.p0.x;
    return EvalY(0.0f) == other.EvalY(0.0f);
}

bool ZEGeoHalfLine2D::operator==(const ZEGeoHalfLine2D& other) const
{
    return p0 == other.p0 && GetVector().Det(other.GetVector()) == 0.0f;
}

namespace {

// Whether the two values lie on opposite sides of zero, zero counting as either side.
bool Straddles(float u, float w)
{
    return (u >= 0.0f && w <= 0.0f) || (u <= 0.0f && w >= 0.0f);
}

}   // namespace

bool ZEGeoLine2D::IsIntersecting(const ZEGeoLine2D& other) const
{
    const ZEGeoVector2D d = GetVector();
    if (d.Det(other.GetVector()) != 0.0f)
        return true;
    return d.Det(other.p0 - p0) == 0.0f;
}

bool ZEGeoLine2D::IsIntersecting(const ZEGeoHalfLine2D& other) const
{
    const ZEGeoVector2D d = GetVector();
    const float side = d.Det(other.p0 - p0);
    if (side == 0.0f)
        return true;
    const float heading = d.Det(other.GetVector());
    return side > 0.0f ? heading < 0.0f : heading > 0.0f;
}

bool ZEGeoLine2D::IsIntersecting(const ZEGeoSegment2D& other) const
{
    if (!ZEGeoBoundingBox2D(other).IsIntersecting(*this))
        return false;
    const ZEGeoVector2D d = GetVector();
    return Straddles(d.Det(other.p0 - p0), d.Det(other.p1 - p0));
}

bool ZEGeoHalfLine2D::IsIntersecting(const ZEGeoLine2D& line) const
{
    return line.IsIntersecting(*this);
}

bool ZEGeoHalfLine2D::IsIntersecting(const ZEGeoHalfLine2D& other) const
{
    return (*this ^ other).GetType() != ZEintersectionKind::None;
}

bool ZEGeoHalfLine2D::IsIntersecting(const ZEGeoSegment2D& segment) const
{
    if (!ZEGeoBoundingBox2D(segment).IsIntersecting(*this))
        return false;
    const ZEGeoVector2D d = GetVector();
    const ZEGeoVector2D u = segment.p0 - p0;
    const ZEGeoVector2D w = segment.p1 - p0;
    if (!Straddles(d.Det(u), d.Det(w)))
        return false;
    const float towards = u.Det(d);
    const float across = u.Det(w);
    return (towards <= 0.0f && across <= 0.0f) || (towards > 0.0f && across >= 0.0f);
}

bool ZEGeoSegment2D::IsIntersecting(const ZEGeoBoundingBox2D& box) const
{
    return box.IsIntersecting(*this);
}

bool ZEGeoSegment2D::IsIntersecting(const ZEGeoLine2D& line) const
{
    return line.IsIntersecting(*this);
}

bool ZEGeoSegment2D::IsIntersecting(const ZEGeoHalfLine2D& halfLine) const
{
    return halfLine.IsIntersecting(*this);
}

bool ZEGeoSegment2D::IsIntersecting(const ZEGeoSegment2D& other) const
{
    if (!ZEGeoBoundingBox2D(*this).IsIntersecting(ZEGeoBoundingBox2D(other)))
        return false;
    const ZEGeoVector2D d1 = p0 - p1;
    const ZEGeoVector2D d2 = other.p1 - other.p0;
    const ZEGeoVector2D u = other.p0 - p0;
    if (!Straddles(d1.Det(u), d1.Det(other.p1 - p0)))
        return false;
    const float f = d2.Det(u);
    const float h = d2.Det(p1 - other.p0);
    return (f <= 0.0f && h <= 0.0f) || (f >= 0.0f && h >= 0.0f);
}

bool ZEGeoSegment2D::IsIntersecting(const ZEGeoPoint2D& q) const
{
    return ZEGeoBoundingBox2D(*this).IsInside(q) && GetVector().Det(q - p0) == 0.0f;
}

namespace {

double Dot(const ZEGeoVector2D& u, const ZEGeoVector2D& w)
{
    return double(u.x) * double(w.x) + double(u.y) * double(w.y);
}

// The parameter of the segment's point nearest to q: the end itself when q lies beyond it, otherwise
// s / (d . d), where only s = (q - p0) . d is rounded to a float.
double NearestParameter(const ZEGeoSegment2D& segment, const ZEGeoPoint2D& q, bool& atEnd)
{
    const ZEGeoVector2D d = segment.GetVector();
    atEnd = true;
    if (Dot(q - segment.p1, d) >= 0)
        return 1.0;
    const float s = static_cast<float>(Dot(q - segment.p0, d));
    if (s <= 0.0f)
        return 0.0;
    atEnd = false;
    return double(s) / Dot(d, d);
}

}   // namespace

float ZEGeoSegment2D::ComputeNearestPoint(const ZEGeoPoint2D& q) const
{
    bool atEnd = false;
    return static_cast<float>(NearestParameter(*this, q, atEnd));
}

void ZEGeoSegment2D::ComputeNearestPoint(ZEGeoPoint2D& nearest, const ZEGeoPoint2D& q) const
{
    bool atEnd = false;
    const double t = NearestParameter(*this, q, atEnd);
    if (atEnd) {
        nearest = t == 1.0 ? p1 : p0;
        return;
    }
    const ZEGeoVector2D d = GetVector();
    nearest = {static_cast<float>(double(p0.x) + t * double(d.x)),
               static_cast<float>(double(p0.y) + t * double(d.y))};
}

bool ZEGeoSegment2D::IsBetween(const ZEGeoPoint2D& q) const
{
    const ZEGeoVector2D d = GetVector();
    return (q - p0) * d >= 0.0f && (q - p1) * d <= 0.0f;
}

float ZEGeoSegment2D::ComputeDistance(const ZEGeoPoint2D& q) const
{
    // A segment of equal ends has no direction to measure across: it is the one point.
    if (p0 == p1)
        return (q - p0).Norm();
    if (IsBetween(q)) {
        const ZEGeoVector2D across = GetVector().GetNormal(true).GetNormalized();
        return std::fabs((q - p0) * across);
    }
    const float toFirst = (q - p0).SquareNorm();
    const float toSecond = (q - p1).SquareNorm();
    return std::sqrt(toFirst < toSecond ? toFirst : toSecond);
}

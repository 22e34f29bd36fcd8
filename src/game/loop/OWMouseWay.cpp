#include "game/loop/OWMouseWay.h"

#include "zelibng/geometry/ZEGeoPolyLine2DList.h"

#include <algorithm>
#include <cmath>

namespace {

// A point joins the shape only this far from the last one kept, which smooths the jitter of the hand.
constexpr float kKeepDistance = 8.0f;
// Shorter shapes are no strike at all.
constexpr float kShortestShape = 30.0f;
// A shape whose ends lie this close to its length apart is straight.
constexpr float kStraightness = 0.85f;
constexpr double kDegree = 3.14159265358979323846 / 180.0;
constexpr double kStraightCone = 45.0 * kDegree;
constexpr double kFullCircle = 270.0 * kDegree;
constexpr double kHalfCircle = 110.0 * kDegree;

std::vector<ZEGeoPoint2D> KeepSpacedPoints(const std::vector<ZEGeoPoint2D>& trail)
{
    std::vector<ZEGeoPoint2D> kept;
    for (const ZEGeoPoint2D& point : trail) {
        if (kept.empty() || (point - kept.back()).Norm() >= kKeepDistance)
            kept.push_back(point);
    }
    return kept;
}

double Length(const std::vector<ZEGeoPoint2D>& points)
{
    double length = 0.0;
    for (size_t i = 1; i < points.size(); ++i)
        length += (points[i] - points[i - 1]).Norm();
    return length;
}

// The angle from a to b, positive when b turns clockwise on the screen (y grows downward).
double SignedAngle(const ZEGeoVector2D& a, const ZEGeoVector2D& b)
{
    const double cross = static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x;
    const double dot = static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y;
    return std::atan2(cross, dot);
}

double TotalTurn(const std::vector<ZEGeoPoint2D>& points)
{
    double turn = 0.0;
    for (size_t i = 2; i < points.size(); ++i)
        turn += SignedAngle(points[i - 1] - points[i - 2], points[i] - points[i - 1]);
    return turn;
}

// The waist of a figure of eight: two edges of the shape cross.
bool IsSelfIntersecting(const std::vector<ZEGeoPoint2D>& points)
{
    ZEGeoPolyLine2DList polyline;
    for (const ZEGeoPoint2D& point : points)
        polyline.AddLast(point);
    return polyline.IsSelfIntersecting();
}

OWmouseWayPattern StraightPattern(const ZEGeoVector2D& chord, const ZEGeoVector2D& facing)
{
    const double angle = SignedAngle(facing, chord);
    if (std::fabs(angle) <= kStraightCone)
        return OWmouseWayPattern::A;
    if (std::fabs(angle) >= 180.0 * kDegree - kStraightCone)
        return OWmouseWayPattern::B;
    // Anticlockwise of the facing, as the screen shows it, is the fighter's left.
    return angle < 0 ? OWmouseWayPattern::C : OWmouseWayPattern::D;
}

}   // namespace

bool SpansBeyondClick(const std::vector<ZEGeoPoint2D>& trail)
{
    if (trail.empty())
        return false;
    const auto [minX, maxX] = std::minmax_element(trail.begin(), trail.end(),
                                                  [](const auto& a, const auto& b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(trail.begin(), trail.end(),
                                                  [](const auto& a, const auto& b) { return a.y < b.y; });
    return maxX->x - minX->x >= kMouseWayClickSpan || maxY->y - minY->y >= kMouseWayClickSpan;
}

OWmouseWayPattern RecogniseMouseWay(const std::vector<ZEGeoPoint2D>& trail, const ZEGeoVector2D& facing)
{
    const OWmouseWayPattern noShape =
        SpansBeyondClick(trail) ? OWmouseWayPattern::Unrecognised : OWmouseWayPattern::Click;
    if (trail.size() < 2)
        return OWmouseWayPattern::Click;

    const std::vector<ZEGeoPoint2D> points = KeepSpacedPoints(trail);
    const double length = Length(points);
    if (length < kShortestShape)
        return noShape;

    const ZEGeoVector2D chord = points.back() - points.front();
    if (chord.Norm() >= kStraightness * length)
        return StraightPattern(chord, facing);

    const double turn = TotalTurn(points);
    if (turn >= kFullCircle)
        return OWmouseWayPattern::H;
    if (turn <= -kFullCircle)
        return OWmouseWayPattern::I;
    if (IsSelfIntersecting(points))
        return OWmouseWayPattern::E;
    if (turn >= kHalfCircle)
        return OWmouseWayPattern::F;
    if (turn <= -kHalfCircle)
        return OWmouseWayPattern::G;
    return OWmouseWayPattern::Unrecognised;
}

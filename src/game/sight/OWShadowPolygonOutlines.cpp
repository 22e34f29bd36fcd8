// The outlines of one projection pass become edges of the slice. Each point is projected from the eye
// onto the pass's reference surface; a point whose projection runs off to infinity is replaced by a far
// point outside the slice, and far points are joined round the outside of the slice so that every
// outline still closes.
#include "game/sight/OWShadowPolygon.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/geometry/ZEGeoLine2D.h"
#include "zelibng/geometry/ZEGeoPlane3D.h"

#include <cmath>

namespace {

// A projection farther than this to the side of the eye counts as infinite, and far points to the
// sides are placed there.
constexpr float kFarDistance = 10000.0f;
// Far points above or below are placed this far beyond the slice's map box ...
constexpr float kFarMargin = 100.0f;
// ... unless they fall this far beside it, when they go to the side instead.
constexpr float kFarSideSlack = 1000.0f;
// A point this close to the eye's height has no projection.
constexpr float kEyeLevel = 0.5f;

}   // namespace

OWShadowPolygon::OWprojection OWShadowPolygon::ProjectPoint(const ZEGeoPoint3D& point, ZEGeoPoint2D& output,
                                                            bool allowBehind, bool down) const
{
    const float h = mfEyeHeight;
    const float z = point.z;
    const auto project = [&] {
        const float k = h / (h - z);
        output = ZEGeoPoint2D(mEye2D.x + k * (point.x - mEye2D.x), mEye2D.y + k * (point.y - mEye2D.y));
        return std::fabs(output.x - mEye2D.x) > kFarDistance ? OWprojection::FarAside : OWprojection::Finite;
    };
    if (z == 0.0f) {
        output = ZEGeoPoint2D(point.x, point.y);
        return OWprojection::Finite;
    }
    if (z - h > -kEyeLevel && z - h < kEyeLevel)
        return OWprojection::AtEyeLevel;
    const bool onReference = down ? z <= 0.0f : z >= 0.0f;
    if (onReference) {
        output = ZEGeoPoint2D(point.x, point.y);
        return OWprojection::Finite;
    }
    const bool between = down ? z < h : z > h;
    if (between)
        return project();
    if (allowBehind)
        project();
    return OWprojection::Behind;
}

uint8_t OWShadowPolygon::InfiniteProjectionSide(const ZEGeoPoint2D&, const ZEGeoVector2D& d)
{
    if (d.x > 0.0f)
        return kSideRight;
    if (d.x < 0.0f)
        return kSideLeft;
    return d.y > 0.0f ? kSideBottom : kSideTop;
}

uint8_t OWShadowPolygon::InfiniteProjectionSide(const ZEGeoVector2D& d)
{
    if (d.x > 0.0f && d.y > 0.0f)
        return d.x <= d.y ? kSideBottom : kSideRight;
    if (d.x > 0.0f)
        return d.x > -d.y ? kSideRight : kSideTop;
    if (d.y > 0.0f)
        return -d.x <= d.y ? kSideBottom : kSideLeft;
    return d.y <= d.x ? kSideTop : kSideLeft;
}

uint8_t OWShadowPolygon::ProjectInfinitePoint(ZEGeoPoint2D& output, const ZEGeoPoint2D& base,
                                              const ZEGeoVector2D& direction) const
{
    const ZEGeoLine2D line(base, direction);
    const ZEGeoBoundingBox2D& box = mpCurrentArea->mBox;
    const auto toSide = [&](float x, uint8_t side) {
        output = ZEGeoPoint2D(x, line.EvalY(x));
        return side;
    };
    const uint8_t side = InfiniteProjectionSide(base, direction);
    if (side == kSideRight)
        return toSide(mEye2D.x + kFarDistance, kSideRight);
    if (side == kSideLeft)
        return toSide(mEye2D.x - kFarDistance, kSideLeft);

    const float y = side == kSideTop ? box.GetMin().y - kFarMargin : box.GetMax().y + kFarMargin;
    const float x = line.EvalX(y);
    // A vertical line has no y at another x: it keeps its side, straight above or below the base.
    if (!line.IsVertical()) {
        if (x > box.GetMax().x + kFarSideSlack)
            return toSide(mEye2D.x + kFarDistance, kSideRight);
        if (x < box.GetMin().x - kFarSideSlack)
            return toSide(mEye2D.x - kFarDistance, kSideLeft);
    }
    output = ZEGeoPoint2D(x, y);
    return side;
}

void OWShadowPolygon::SetScreenCoords(ZEGeoPoint2D& output, const ZEGeoPoint2D& point,
                                      const ZEGeoPlane3D* plane) const
{
    const float height = plane ? plane->ComputeZ(point.x, point.y) : 0.0f;
    output.x = point.x - mViewBox.GetMin().x;
    output.y = point.y - height - mViewBox.GetMin().y;
}

bool OWShadowPolygon::IsBoundaryInsideBox(const std::vector<ZEGeoPoint3D>& points) const
{
    ZEGeoBoundingBox2D box;
    for (const ZEGeoPoint3D& p : points)
        box.Expand(ZEGeoPoint2D(p.x, p.y));
    return box.IsIntersecting(mpCurrentArea->mBox);
}

bool OWShadowPolygon::ProjectObstacleDown(OWvisibleObstacle* record, const ZEGeoPlane3D* plane, bool head)
{
    for (const std::vector<ZEGeoPoint3D>& points : record->mBoundaryPoints)
        ProjectOutline(points, plane, head, true);
    return true;
}

bool OWShadowPolygon::ProjectObstacleUp(OWvisibleObstacle* record, const ZEGeoPlane3D* plane)
{
    for (const std::vector<ZEGeoPoint3D>& points : record->mBoundaryPoints)
        ProjectOutline(points, plane, true, false);
    return true;
}

// The walk of one outline: forward for a downward pass, backward for an upward one, which keeps the
// edges of both clockwise on the screen.
bool OWShadowPolygon::ProjectOutline(const std::vector<ZEGeoPoint3D>& points, const ZEGeoPlane3D* plane,
                                     bool head, bool down)
{
    if (points.empty() || !IsBoundaryInsideBox(points))
        return true;
    const size_t n = points.size();
    const auto at = [&](size_t k) -> const ZEGeoPoint3D& { return down ? points[k] : points[n - 1 - k]; };
    const auto screen = [&](const ZEGeoPoint2D& map) {
        ZEGeoPoint2D view;
        SetScreenCoords(view, map, plane);
        return view;
    };
    const auto flat = [](const ZEGeoPoint3D& p) { return ZEGeoPoint2D(p.x, p.y); };

    const ZEGeoPoint3D* prev = &at(n - 1);
    ZEGeoPoint2D prevMap = flat(*prev);
    OWprojection p = ProjectPoint(*prev, prevMap, true, down);
    ZEGeoPoint2D pen;
    uint8_t side = kSideNone;
    const bool startsFar = p != OWprojection::Finite;
    if (!startsFar)
        pen = screen(prevMap);
    ZEGeoPoint2D lastExit;
    ZEGeoPoint2D firstEntry;
    uint8_t firstSide = kSideNone;

    for (size_t k = 0; k < n; ++k) {
        const ZEGeoPoint3D& cur = at(k);
        ZEGeoPoint2D curMap = flat(cur);
        const OWprojection c = ProjectPoint(cur, curMap, true, down);
        if (p == OWprojection::Finite && c == OWprojection::Finite) {
            const ZEGeoPoint2D to = screen(curMap);
            CreateIterator(pen, to, head);
            pen = to;
        } else if (p == OWprojection::Finite) {
            // The outline leaves for infinity.
            ZEGeoVector2D d = curMap - prevMap;
            if (c == OWprojection::Behind)
                d = prevMap - curMap;
            else if (c == OWprojection::AtEyeLevel)
                d = ZEGeoPoint2D(cur.x, cur.y) - mEye2D;
            ZEGeoPoint2D far;
            side = ProjectInfinitePoint(far, prevMap, d);
            const ZEGeoPoint2D to = screen(far);
            CreateIterator(pen, to, head);
            pen = to;
            lastExit = to;
        } else if (c == OWprojection::Finite) {
            // It comes back.
            ZEGeoVector2D d = prevMap - curMap;
            if (p == OWprojection::Behind)
                d = curMap - prevMap;
            else if (p == OWprojection::AtEyeLevel)
                d = ZEGeoPoint2D(prev->x, prev->y) - mEye2D;
            ZEGeoPoint2D far;
            uint8_t newSide = ProjectInfinitePoint(far, curMap, d);
            const ZEGeoPoint2D to = screen(curMap);
            if (side == kSideNone) {
                side = newSide;
                pen = screen(far);
                CreateIterator(pen, to, head);
                firstEntry = pen;
                firstSide = side;
            } else {
                const ZEGeoPoint2D entry = screen(far);
                CreateIteratorAroundBox(pen, side, entry, newSide, head);
                side = newSide;
                CreateIterator(entry, to, head);
            }
            pen = to;
        }
        prev = &cur;
        prevMap = curMap;
        p = c;
    }
    // An outline that never came back to a finite place makes no edge at all.
    if (startsFar && firstSide != kSideNone)
        CreateIteratorAroundBox(lastExit, side, firstEntry, firstSide, head);
    return true;
}

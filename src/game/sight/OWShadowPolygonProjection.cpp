// The shadows of one slice. Every visible obstacle is projected twice: once against the surface itself
// (what is hidden from the eye of someone lying there) and once against the surface raised by a head's
// height (where a standing character's head is hidden). An obstacle between the eye and the reference
// is projected downward, or upward when the reference lies above the eye. Before projecting, its
// boundaries are cut against the reference and their heights taken over it.
#include "game/sight/OWShadowPolygon.h"
#include "game/sight/OWShadowPolygonGeometry.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/base/ZENarrow.h"
#include "zelibng/geometry/ZEGeoPlane3D.h"

namespace {

// The cover counts at the slice's top row: one outline (the slice's) over the flat ground, two (the
// slice's and the surface's own) over a raised surface.
constexpr int16_t kGroundCounts = 1;
constexpr int16_t kRaisedCounts = 2;
constexpr float kHalfZoom = 0.5f;

}   // namespace

bool OWShadowPolygon::ProjectObstacles(OWprojectionArea* area)
{
    mpCurrentArea = area;
    mlSliceLeft = ZENarrow<int32_t>(area->mSliceBox.GetMin().x);
    mlSliceRight = ZENarrow<int32_t>(area->mSliceBox.GetMax().x);
    mlSliceTop = ZENarrow<int32_t>(area->mSliceBox.GetMin().y);
    mlSliceBottom = ZENarrow<int32_t>(area->mSliceBox.GetMax().y);
    if (mfZoom == kHalfZoom) {
        // The half sweep reads even rows and columns only.
        mlSliceLeft += mlSliceLeft & 1;
        mlSliceTop += mlSliceTop & 1;
        mlSliceRight -= mlSliceRight & 1;
        mlSliceBottom -= mlSliceBottom & 1;
        if (mlSliceRight < mlSliceLeft || mlSliceBottom < mlSliceTop)
            return false;
    }

    const OWSightObstacle* surface = area->mpObstacle;
    const ZEGeoPlane3D* plane = nullptr;
    if (!surface) {
        mwFirstCount = mwSecondCount = kGroundCounts;
        mfEyeHeight = mEye.z;
    } else {
        mwFirstCount = mwSecondCount = kRaisedCounts;
        plane = &surface->mTopPlane;
        mfEyeHeight = mEye.z - plane->ComputeZ(mEye.x, mEye.y);
    }

    if (mfEyeHeight <= 0.0f) {
        // Looking up at the surface needs its plane: the flat ground seen from at or below it has no
        // field to draw.
        if (!surface)
            return false;
        mfEyeHeight -= kHeadHeight;
        for (const auto& record : mVisibleObstacles) {
            if (!record->mbHidesAbove || !IsUsefulForUp(record->mpObstacle, plane))
                continue;
            SetRelativeHeightUp(record.get(), plane);
            if (!ProjectObstacleUp(record.get(), plane))
                return false;
        }
        return true;
    }

    for (const auto& record : mVisibleObstacles) {
        OWvisibleObstacle* r = record.get();
        const OWSightObstacle* obstacle = r->mpObstacle;
        // Over a raised surface that surface itself casts no shadow on it.
        if (surface && obstacle == surface) {
            r->mBoundaryPoints.clear();
            continue;
        }
        if (r->mbHidesBelow) {
            if (surface)
                SetRelativeHeightDown(r, plane);
            else
                SetRelativeHeightGround(r);
            if (!ProjectObstacleDown(r, plane, false))
                return false;
        }
        mfEyeHeight -= kHeadHeight;
        r->mBoundaryPoints.clear();
        const bool projected = ProjectHeadPass(r, plane);
        mfEyeHeight += kHeadHeight;
        if (!projected)
            return false;
    }
    return true;
}

// The head pass, with the eye's height taken over the head level: upward when the eye is at most a
// head above the surface, else downward.
bool OWShadowPolygon::ProjectHeadPass(OWvisibleObstacle* record, const ZEGeoPlane3D* plane)
{
    const OWSightObstacle* obstacle = record->mpObstacle;
    if (mfEyeHeight <= 0.0f) {
        const bool useful = plane ? IsUsefulForUp(obstacle, plane) : IsUsefulForHeadGroundUp(obstacle);
        if (!record->mbHidesAbove || !useful)
            return true;
        if (plane)
            SetRelativeHeightUp(record, plane);
        else
            SetRelativeHeightGroundHeadUp(record);
        return ProjectObstacleUp(record, plane);
    }
    const bool useful = plane ? IsUsefulForHeadDown(obstacle, plane) : IsUsefulForHeadGroundDown(obstacle);
    if (!record->mbHidesBelow || !useful)
        return true;
    if (plane)
        SetRelativeHeightDownHead(record, plane);
    else
        SetRelativeHeightGroundHeadDown(record);
    return ProjectObstacleDown(record, plane, true);
}

namespace {

float HeightAt(const ZEGeoPlane3D* plane, float x, float y)
{
    return plane ? plane->ComputeZ(x, y) : 0.0f;
}

template <class Qualifies> bool AnyPoint(const OWSightObstacle* obstacle, Qualifies qualifies)
{
    for (const OWObstaclePoint& point : obstacle->mPoints)
        if (qualifies(point))
            return true;
    return false;
}

}   // namespace

bool OWShadowPolygon::IsUsefulForHeadGroundUp(const OWSightObstacle* obstacle)
{
    return AnyPoint(obstacle, [](const OWObstaclePoint& p) { return p.mfBottom <= kHeadHeight; });
}

bool OWShadowPolygon::IsUsefulForHeadGroundDown(const OWSightObstacle* obstacle)
{
    return AnyPoint(obstacle, [](const OWObstaclePoint& p) { return p.mfTop >= kHeadHeight; });
}

bool OWShadowPolygon::IsUsefulForGround(const OWSightObstacle* obstacle)
{
    return AnyPoint(obstacle, [](const OWObstaclePoint& p) { return p.mfTop >= 0.0f; });
}

bool OWShadowPolygon::IsUsefulForUp(const OWSightObstacle* obstacle, const ZEGeoPlane3D* plane)
{
    return AnyPoint(obstacle, [plane](const OWObstaclePoint& p) {
        return p.mfBottom <= HeightAt(plane, p.mfX, p.mfY) + kHeadHeight;
    });
}

bool OWShadowPolygon::IsUsefulForHeadDown(const OWSightObstacle* obstacle, const ZEGeoPlane3D* plane)
{
    return AnyPoint(obstacle, [plane](const OWObstaclePoint& p) {
        return p.mfTop >= HeightAt(plane, p.mfX, p.mfY) + kHeadHeight;
    });
}

bool OWShadowPolygon::IsUsefulForDown(const OWSightObstacle* obstacle, const ZEGeoPlane3D* plane)
{
    return AnyPoint(obstacle,
                    [plane](const OWObstaclePoint& p) { return p.mfTop >= HeightAt(plane, p.mfX, p.mfY); });
}

void OWShadowPolygon::SetRelativeHeightGround(OWvisibleObstacle* record)
{
    const ZEList<OWObstaclePoint>& points = record->mpObstacle->mPoints;
    for (const OWboundary& boundary : record->mBoundaries) {
        std::vector<ZEGeoPoint3D>& list = record->mBoundaryPoints.emplace_back();
        list.reserve(boundary.size());
        for (const OWboundaryIndex& entry : boundary) {
            const OWObstaclePoint& p = points.Get(entry.muwPoint);
            list.emplace_back(p.mfX, p.mfY, entry.mbTop ? p.mfTop : p.mfBottom);
        }
    }
}

void OWShadowPolygon::SetRelativeHeightDown(OWvisibleObstacle* record, const ZEGeoPlane3D* plane)
{
    SetRelativeHeight(record, plane, OWcut::Down);
}

void OWShadowPolygon::SetRelativeHeightDownHead(OWvisibleObstacle* record, const ZEGeoPlane3D* plane)
{
    SetRelativeHeight(record, plane, OWcut::DownHead);
}

void OWShadowPolygon::SetRelativeHeightUp(OWvisibleObstacle* record, const ZEGeoPlane3D* plane)
{
    SetRelativeHeight(record, plane, OWcut::Up);
}

void OWShadowPolygon::SetRelativeHeightGroundHeadDown(OWvisibleObstacle* record)
{
    SetRelativeHeight(record, nullptr, OWcut::GroundHeadDown);
}

void OWShadowPolygon::SetRelativeHeightGroundHeadUp(OWvisibleObstacle* record)
{
    SetRelativeHeight(record, nullptr, OWcut::GroundHeadUp);
}

// Cuts every boundary against the reference and keeps the side that faces the eye: what reaches above
// the reference for the downward cuts, what stays below it for the upward ones. Where the cut crosses
// an edge a point on the reference is put in.
void OWShadowPolygon::SetRelativeHeight(OWvisibleObstacle* record, const ZEGeoPlane3D* plane, OWcut cut)
{
    const bool down = cut == OWcut::Down || cut == OWcut::DownHead || cut == OWcut::GroundHeadDown;
    const bool onPlane = cut == OWcut::Down || cut == OWcut::DownHead || cut == OWcut::Up;
    const float raise = cut == OWcut::Down ? 0.0f : kHeadHeight;
    const auto reference = [&](const OWObstaclePoint& p) {
        return (onPlane ? plane->ComputeZ(p.mfX, p.mfY) : 0.0f) + raise;
    };
    const auto kept = [cut](float z, float r) {
        switch (cut) {
        case OWcut::Up: return z < r;
        case OWcut::GroundHeadUp: return z <= r;
        default: return z >= r;
        }
    };

    const ZEList<OWObstaclePoint>& points = record->mpObstacle->mPoints;
    for (const OWboundary& boundary : record->mBoundaries) {
        std::vector<ZEGeoPoint3D>& list = record->mBoundaryPoints.emplace_back();
        const size_t n = boundary.size();
        if (n == 0)
            continue;
        const auto crossing = [&list](const OWObstaclePoint& a, float za, float ra, const OWObstaclePoint& b,
                                      float zb, float rb) {
            const float t = (za - ra) / ((za - ra) - zb + rb);
            list.emplace_back(a.mfX + t * (b.mfX - a.mfX), a.mfY + t * (b.mfY - a.mfY), 0.0f);
        };

        OWboundaryIndex prevEntry = boundary[n - 1];
        const OWObstaclePoint* prev = &points.Get(prevEntry.muwPoint);
        float zp = prevEntry.mbTop ? prev->mfTop : prev->mfBottom;
        float rp = reference(*prev);
        bool prevKept = kept(zp, rp);
        for (const OWboundaryIndex& entry : boundary) {
            const OWObstaclePoint& cur = points.Get(entry.muwPoint);
            const float z = entry.mbTop ? cur.mfTop : cur.mfBottom;
            const float r = reference(cur);
            const bool curKept = kept(z, r);
            const bool sameKind = entry.mbTop == prevEntry.mbTop;
            if (curKept) {
                if (!prevKept && sameKind)
                    crossing(*prev, zp, rp, cur, z, r);
                list.emplace_back(cur.mfX, cur.mfY, z - r);
            } else {
                if (prevKept && sameKind)
                    crossing(*prev, zp, rp, cur, z, r);
                // A corner of the other height than the kept one: its vertical edge may still reach
                // across the reference, and the face along it may too.
                const bool special = down ? !entry.mbTop : entry.mbTop;
                const bool prevSpecial = down ? !prevEntry.mbTop : prevEntry.mbTop;
                if (special) {
                    const float h = down ? cur.mfTop : cur.mfBottom;
                    const float hp = down ? prev->mfTop : prev->mfBottom;
                    const bool reaches = down ? h >= r : h <= r;
                    const bool prevReaches = down ? hp >= rp : hp <= rp;
                    const bool prevStrictlyReaches = down ? hp > rp : hp < rp;
                    if (!reaches) {
                        if (prevSpecial && prevStrictlyReaches)
                            crossing(*prev, hp, rp, cur, h, r);
                    } else {
                        if (prevSpecial && !prevReaches)
                            crossing(*prev, hp, rp, cur, h, r);
                        list.emplace_back(cur.mfX, cur.mfY, 0.0f);
                    }
                }
            }
            prevEntry = entry;
            prev = &cur;
            zp = z;
            rp = r;
            prevKept = curKept;
        }
    }
}

// From what the game view shows back to space. A point (x, y, z) is drawn at the map point (x, y - z),
// so the ground drawn at a map point (x, y) is the point of its plane z = a X + b Y + c with X = x and
// Y = y + z: z = (a x + b y + c) / (1 - b).
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSectorKinds.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/sight/OWObstacleGeometry.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/geometry/ZEGeoPlane3D.h"

#include <cstdint>

namespace {

// Below any ground a level has.
constexpr float kNoPlaneYet = -1e6f;

// The height of the ground drawn at the map point. A plane that rises as steeply as the view looks
// down shows edge-on and gives no height; it is taken as the open ground.
float ProjectedHeight(const ZEGeoPlane3D& plane, const ZEGeoPoint2D& point)
{
    if (plane.b == 1.0f)
        return 0.0f;
    return (plane.a * point.x + plane.b * point.y + plane.c) / (1.0f - plane.b);
}

}   // namespace

ZEGeoPoint3D OWFastFindGrid::PositionToPoint3D(const OWposition& position) const
{
    float z = 0.0f;
    const ZEGeoPoint2D at = position.GetPoint();
    if (position.mpSector && position.mpSector->HasKind(OWsectorType::Motion)) {
        const auto* area = dynamic_cast<const OWSectorMotionArea*>(position.mpSector);
        const OWSightObstacle* ground = area ? area->GetProjectionArea(at) : nullptr;
        if (ground)
            z = ProjectedHeight(ground->mTopPlane, at);
    }
    return {position.x, position.y + z, z};
}

void OWFastFindGrid::Convert2DTo3D(ZEGeoPoint3D& point, const ZEGeoPoint2D& view, OWsightObstacleType mask)
{
    // The view ray starts at the grid's lower edge, high enough to show at the point, and runs down to
    // the map point on the ground; every point of it is drawn at the same place.
    const auto bottomEdge = static_cast<float>(int32_t(muwHeight) * int32_t(kBlockSize));
    const ZEGeoPoint3D from(view.x, bottomEdge, bottomEdge - view.y);
    const ZEGeoPoint3D to(view.x, view.y, 0.0f);
    OWSightObstacle* entered = nullptr;
    if (IsReachableImpact(from, to, point, entered, mask))
        point = to;
}

ZEGeoPlane3D* OWFastFindGrid::GetPlane(const ZEGeoPoint2D& point, float& height) const
{
    height = 0.0f;
    uint32_t cell = 0;
    if (!OWObstacleGeometry::FindGroundCell(*this, point, cell))
        return nullptr;
    ZEArray<OWSector*> zones;
    GetSectors(cell, OWsectorType::GroundPlane, zones);
    ZEGeoPlane3D* best = nullptr;
    float bestHeight = kNoPlaneYet;
    for (OWSector* zone : zones) {
        auto* plane = dynamic_cast<OWSectorPlane*>(zone);
        if (!plane || !plane->mpObstacle || !plane->IsInside(point))
            continue;
        ZEGeoPlane3D& ground = plane->mpObstacle->mTopPlane;
        const float z = ProjectedHeight(ground, point);
        if (z > bestHeight) {
            bestHeight = z;
            best = &ground;
        }
    }
    if (best)
        height = bestHeight;
    return best;
}

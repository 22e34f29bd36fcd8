// Inert until lines of sight are built: what the tactical points ask of the grid.
#include "game/map/OWFastFindGrid.h"
#include "game/sight/OWShadowPolygon.h"

bool OWFastFindGrid::IsReachable(const ZEGeoPoint3D&, const ZEGeoPoint3D&, OWsightObstacleType)
{
    return false;
}

// Until the view fields are built, the renderer keeps no stencil and paints nothing.
void OWShadowPolygon::Initialize(bool, uint16_t, uint16_t) {}

void OWShadowPolygon::Resize(uint16_t, uint16_t) {}

void OWShadowPolygon::ChangeAspect(bool) {}

void OWShadowPolygon::DisplayDebug(const ZEGeoBoundingBox2D&, float, OWElementActor*, const ZEGeoPoint3D&,
                                   const OWviewParameters&, uint32_t)
{}

OWShadowPolygon::OWShadowPolygon() = default;

OWShadowPolygon::~OWShadowPolygon() = default;

void OWShadowPolygon::DisplaySphere() {}

bool OWFastFindGrid::IsReachableImpactFall(const ZEGeoPoint3D&, float, ZEGeoPoint3D&, OWSightObstacle*&,
                                           OWsightObstacleType)
{
    return true;
}

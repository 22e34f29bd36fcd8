// Inert until lines of sight are built: what the tactical points ask of the grid.
#include "game/map/OWFastFindGrid.h"
#include "game/sight/OWShadowPolygon.h"

bool OWFastFindGrid::IsReachable(const ZEGeoPoint3D&, const ZEGeoPoint3D&, OWsightObstacleType)
{
    return false;
}

// Until the view fields are drawn, the renderer holds no stencil.
OWShadowPolygon::OWShadowPolygon() = default;

OWShadowPolygon::~OWShadowPolygon() = default;

void OWShadowPolygon::Initialize(bool, uint16_t, uint16_t) {}

// Inert until sight and projectiles are built: what the tactical points ask of the grid, and what the
// sight-obstacle chunk asks of an obstacle.
#include "game/map/OWFastFindGrid.h"
#include "game/sight/OWSightObstacle.h"

bool OWFastFindGrid::IsReachable(const ZEGeoPoint3D&, const ZEGeoPoint3D&, OWsightObstacleType)
{
    return false;
}

OWSightObstacle::~OWSightObstacle() = default;

OWSightObstacle::OWSightObstacle() : mulID(0) {}

bool OWSightObstacle::InitializeFromProtoStream(ZEFile&)
{
    return false;
}

OWSectorPlane* OWSightObstacle::CreateSectorPlane()
{
    return nullptr;
}

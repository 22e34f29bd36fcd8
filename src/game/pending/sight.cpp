// Inert until lines of sight are built: what the tactical points ask of the grid.
#include "game/map/OWFastFindGrid.h"

bool OWFastFindGrid::IsReachable(const ZEGeoPoint3D&, const ZEGeoPoint3D&, OWsightObstacleType)
{
    return false;
}

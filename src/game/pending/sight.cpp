// Inert until lines of sight are built: what the tactical points and the search for the ground under a
// point ask of the grid.
#include "game/map/OWFastFindGrid.h"

bool OWFastFindGrid::IsReachable(const ZEGeoPoint3D&, const ZEGeoPoint3D&, OWsightObstacleType)
{
    return false;
}

bool OWFastFindGrid::IsReachableImpact(const ZEGeoPoint3D&, const ZEGeoPoint3D&, ZEGeoPoint3D&,
                                       OWSightObstacle*&, OWsightObstacleType)
{
    return true;
}

// Inert until lines of sight and impacts are built: what the tactical points and the flights of
// projectiles ask of the grid. Until then nothing stops a flight.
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

bool OWFastFindGrid::IsReachableImpactBounce(const ZEGeoPoint3D&, const ZEGeoPoint3D&, ZEGeoPoint3D&,
                                             ZEGeoVector3D&, OWimpactType&, OWSightObstacle*&,
                                             OWsightObstacleType)
{
    return true;
}

bool OWFastFindGrid::IsReachableImpactUp(const ZEGeoPoint3D&, float, ZEGeoPoint3D&, OWSightObstacle*&,
                                         OWsightObstacleType)
{
    return true;
}

bool OWFastFindGrid::IsReachableImpactFall(const ZEGeoPoint3D&, float, ZEGeoPoint3D&, OWSightObstacle*&,
                                           OWsightObstacleType)
{
    return true;
}

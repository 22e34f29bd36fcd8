// Inert until the navigation is built: what the steering of walkers and the reinforcement points ask
// of the grid. Until then no footprint finds a way, no static point or cart repels anybody, and a border
// point is the point itself.
#include "game/map/OWFastFindGrid.h"

bool OWFastFindGrid::IsPositionAutorized(const ZEGeoBoundingBox2D&, uint16_t) const
{
    return false;
}

bool OWFastFindGrid::IsReachableThick(const ZEGeoPoint2D&, const ZEGeoPoint2D&, uint16_t,
                                      const ZEGeoVector2D&) const
{
    return false;
}

bool OWFastFindGrid::IsReachableThickMobile(const ZEGeoPoint2D&, const ZEGeoPoint2D&, uint16_t,
                                            const ZEGeoVector2D&) const
{
    return false;
}

bool OWFastFindGrid::IsStraightMovementAutorized(const ZEGeoPoint2D&, const ZEGeoPoint2D&, uint16_t,
                                                 const ZEGeoBoundingBox2D&) const
{
    return false;
}

bool OWFastFindGrid::FindAutorizedPosition(ZEGeoBoundingBox2D&, uint16_t) const
{
    return false;
}

bool OWFastFindGrid::GetStaticRepulsivePoints(ZEList<OWRepulsivePoint*>&, uint16_t, const ZEGeoBoundingBox2D&,
                                              uint32_t) const
{
    return true;
}

bool OWFastFindGrid::GetMobileRepulsiveObjects(ZEList<OWElement*>&, ZEList<OWRepulsivePoint*>&,
                                               ZEList<OWRepulsiveLine*>&, uint16_t,
                                               const ZEGeoBoundingBox2D&) const
{
    return false;
}

void OWFastFindGrid::ComputeBorderPoint(ZEGeoPoint2D& border, ZEGeoPoint2D& beyond, const ZEGeoPoint2D& point,
                                        int16_t) const
{
    border = point;
    beyond = point;
}

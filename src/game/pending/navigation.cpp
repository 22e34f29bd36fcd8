// Inert until movement is built: what the reinforcement points ask of the grid's border search.
#include "game/map/OWFastFindGrid.h"

void OWFastFindGrid::ComputeBorderPoint(ZEGeoPoint2D& border, ZEGeoPoint2D& beyond, const ZEGeoPoint2D& point,
                                        int16_t) const
{
    border = point;
    beyond = point;
}

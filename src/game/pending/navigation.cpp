// Inert until the repulsion is built: what the steering of walkers asks of the grid. Until then no
// static point or cart repels anybody.
#include "game/map/OWFastFindGrid.h"
#include "game/navigation/OWHikingGuide.h"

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

OWHikingGuide::~OWHikingGuide() = default;

OWWaypoint::~OWWaypoint() = default;

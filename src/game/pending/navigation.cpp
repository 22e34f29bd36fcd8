// Inert until the repulsion is built: what the steering of walkers and the carts ask of the grid. Until
// then no static point or cart repels anybody.
#include "game/map/OWFastFindGrid.h"
#include "game/navigation/OWHikingGuide.h"
#include "game/navigation/OWPath.h"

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

void OWFastFindGrid::CreateRepulsiveLines(ZEList<OWRepulsiveLine*>&, OWSector*) {}

void OWFastFindGrid::CreateRepulsivePoints(ZEList<OWRepulsivePoint*>&, OWSector*) {}

// Inert until the patrol paths are built: a cart given a path stays on its first waypoint.
OWHikingGuide* OWHikingGuide::mpInstance = nullptr;

OWPatrolPath* OWHikingGuide::GetHikingPath(uint16_t) const
{
    return nullptr;
}

OWPath::~OWPath() = default;

void OWPath::SetPath(OWPatrolPath* path, uint16_t index)
{
    mpPath = path;
    muwPathIndex = index;
}

void OWPath::Step() {}

bool OWPath::SerializeStatus(ZEFile&)
{
    return true;
}

OWWaypoint::~OWWaypoint() = default;

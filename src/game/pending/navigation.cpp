// Inert until the repulsion is built: what the steering of walkers asks of the grid. Until then no
// static point or cart repels anybody.
#include "game/map/OWFastFindGrid.h"
#include "game/navigation/OWHikingGuide.h"
#include "game/navigation/OWPath.h"
#include "zelibng/files/ToolboxChunks.h"
#include "zelibng/files/ZEFile.h"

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

// Until the patrol paths are built, a mission's paths are passed over and a saved game keeps none.
OWHikingGuide* OWHikingGuide::mpInstance = nullptr;

OWHikingGuide::OWHikingGuide()
{
    mpInstance = this;
}

OWHikingGuide::~OWHikingGuide()
{
    if (mpInstance == this)
        mpInstance = nullptr;
}

bool OWHikingGuide::InitializeFromMissionStream(ZEFile& file)
{
    return Toolbox::SkipChunk(file) == ZEFile::kNoError;
}

bool OWHikingGuide::Serialize(ZEFile&)
{
    return true;
}

OWWaypoint::~OWWaypoint() = default;

// Until the patrol paths are built, a cart's path holds no history to free.
OWPath::~OWPath() = default;

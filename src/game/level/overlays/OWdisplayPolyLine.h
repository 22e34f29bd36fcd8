// What the debug display keeps of a patrol path that cannot be walked, or of a box a soldier was set up
// in though nobody may stand there: segments, each with its own colour.
#pragma once

#include "zelibng/containers/ZEArray.h"
#include "zelibng/geometry/ZEGeoSegment2D.h"

#include <cstdint>
#include <memory>
#include <vector>

class OWWaypoint;

struct OWdisplayPolyLine
{
    ZEArray<ZEGeoSegment2D> marraySegments;
    ZEArray<uint16_t> marrayColours;   // one per segment; 0 for a segment that is fine
    // The waypoints shown, to find the entry again; null for a box.
    const std::vector<std::unique_ptr<OWWaypoint>>* mpSource = nullptr;
};

// The small records that the level engine keeps in its lists: the thunderbolts still to be drawn, the
// animals that wake an NPC when they are disturbed, and the failed paths and boxes of the debug display.
#pragma once

#include "game/level/OWthunder.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoSegment2D.h"

#include <cstdint>

class OWElementActorAnimal;
class OWElementActorNPC;
class OWPatrolPath;

struct OWanimalAlertInfo
{
    OWElementActorAnimal* mpAnimal = nullptr;
    OWElementActorNPC* mpNPC = nullptr;
    uint16_t muwValue = 0;   // handed to the NPC
};

struct OWdisplayPolyLine
{
    ZEArray<ZEGeoSegment2D> marraySegments;
    ZEArray<uint16_t> marrayColours;          // one per segment
    const OWPatrolPath* mpSource = nullptr;   // the path shown; none for a box
};

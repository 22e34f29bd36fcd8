// What the steering of one walker gathers in one tick: the repulsive points and lines of everything
// near its way, which the elements append to when asked, with the distance of each from the planned
// step. The map and the elements own the objects; the lists only point at them.
#pragma once

#include "zelibng/containers/ZEList.h"

class OWElement;
class OWRepulsiveLine;
class OWRepulsivePoint;

struct OWrepulsiveObjects
{
    const OWElement* mpMover = nullptr;   // the walker being steered
    ZEList<OWRepulsivePoint*> mlistPoints;
    ZEList<float> mlistPointDistances;   // one a point, in step with it
    ZEList<OWRepulsiveLine*> mlistLines;
    ZEList<float> mlistLineDistances;
};

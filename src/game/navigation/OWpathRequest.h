// An actor's request for a path, queued with the pathfinder. The queue owns a request until the worker's
// path is collected; the collector then owns it, and the level engine keeps those that found no path
// until they are given up.
#pragma once

#include "game/core/OWAnimation.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cstdint>

class OWElement;
class OWElementActor;
class OWSequenceElementMovement;

struct OWpathRequest
{
    // Queue classes: the player's characters first; re-grading sorts the rest by where they start.
    static constexpr uint8_t kPriorityPC = 0;
    static constexpr uint8_t kPriorityOther = 1;
    static constexpr uint8_t kPriorityOnScreen = 2;
    static constexpr uint8_t kPriorityOffScreen = 3;

    uint16_t muwLayer = 0;
    uint16_t muwReserved = 0;
    uint16_t muwSector = 0;
    ZEGeoPoint2D mStart;
    ZEGeoPoint2D mGoal;
    OWSequenceElementMovement* mpElement = nullptr;   // waits for the path; owned by its sequence
    OWElementActor* mpActor = nullptr;
    OWElement* mpTarget = nullptr;
    uint16_t muwSizeClass = 0;
    OWanimation mAnimation = OWanimation::Walk;
    uint8_t mubOrderFlag = 0;
    uint8_t mubPriority = kPriorityOther;
    float mfDistance = 0.0f;
    bool mbExtracted = false;
    uint32_t mulFailureTick = 0;
    // The path found for this request is to be dropped: it was cancelled while in the worker's hands.
    bool mbDropPath = false;
};

// A location of the mission script on the map: a point of a floor and its motion area. The mission's own
// points are read with it, and the script interface makes more for the places it computes and saves.
#pragma once

#include "game/map/OWObjectScript.h"
#include "game/map/OWPoint.h"

#include <cstdint>

class OWSector;

class OWPointScript : public OWPoint, public OWObjectScript
{
public:
    OWPointScript() : OWPoint(OWpointType::Script), OWObjectScript(OWscriptObjectKind::Point) {}
    OWPointScript(const OWPointScript&) = delete;
    OWPointScript& operator=(const OWPointScript&) = delete;

    void InitializeFromMissionStream(ZEFile& file);

    uint16_t muwLayer = 0;
    OWSector* mpMotionArea = nullptr;
};

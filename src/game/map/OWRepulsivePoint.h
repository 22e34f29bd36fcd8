// A point that keeps walkers off: the outward corners of zones, the point each character, object and
// net carries, and the static points that scripts place for chosen kinds of mover. It acts all around
// or inside an angular field, and bends a step that would end too near.
#pragma once

#include "game/map/OWPoint.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <cstdint>

class ZEFile;

// Numbers the points made with the default constructor.
extern uint32_t gulRepulsivePointCounter;

class OWRepulsivePoint : public OWPoint
{
public:
    OWRepulsivePoint();
    OWRepulsivePoint(const ZEGeoPoint2D& position, float core, float width);
    OWRepulsivePoint(float core, float width);
    explicit OWRepulsivePoint(const ZEGeoPoint2D& position);

    void SetForce(float core, float width);
    // The point acts only between the two vectors, turning from the first to the second.
    void SetActionField(const ZEGeoVector2D& first, const ZEGeoVector2D& second);
    bool IsDeviating(const ZEGeoPoint2D& plannedEnd, float& distance) const;
    // The step that replaces the planned one: same length, ending at the distance the force wants.
    bool ComputeDeviation(ZEGeoVector2D& out, const ZEGeoVector2D& step, const ZEGeoPoint2D& current,
                          const ZEGeoPoint2D& plannedEnd, float stepLength, float distance,
                          float margin) const;
    bool Serialize(ZEFile& file);

    ZEGeoVector2D mFirstField;
    ZEGeoVector2D mSecondField;
    float mfOuterReach = 0.0f;
    float mfRampFactor = 0.0f;
    float mfRampOffset = 0.0f;
    float mfCore = 0.0f;
    bool mbWideField = false;
    bool mbActsOnPCs = true;
    bool mbActsOnSoldiers = true;
    bool mbActsOnCivilians = true;
    bool mbActsOnAnimals = true;
    uint32_t mulSerial = 0;
};

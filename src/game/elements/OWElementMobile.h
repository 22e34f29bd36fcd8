// A cart: something that rolls along a path of its own and hurts who stands in its way. It owns its
// footprint zone, the repulsive lines and points made from it and its sight obstacles; its parts, the
// pictures it is drawn with, belong to the level engine.
#pragma once

#include "game/elements/OWElement.h"
#include "zelibng/containers/ZEArray.h"

#include <cstdint>
#include <memory>

class OWElementFX;
class OWPath;
class OWRepulsiveLine;
class OWRepulsivePoint;
class OWSector;
class OWSightObstacle;

class OWElementMobile : public OWElement
{
public:
    OWElementMobile();
    ~OWElementMobile() override;

    bool Hourglass() override;
    bool Instruct(OWSequenceElement* element) override;
    bool ExecuteImmediately(OWSequenceElement* element) override;
    bool IsFocusable(const ZEGeoPoint2D& point, OWElementActorPC* pc, OWfocus focus) const override;
    void GetRepulsiveObjects(OWrepulsiveObjects& objects) const override;
    float GetAverageSpeed() const override;
    bool Serialize(ZEFile& file) override;

    void SetActiveAll(bool active);
    void InitializeSound();

    bool mbHalted = true;
    float mfSpeed = 0.0f;
    uint16_t muwSoundSource = 0xFFFF;
    std::unique_ptr<OWSector> mpFootprint;
    std::unique_ptr<OWPath> mpPath;
    ZEArray<OWSightObstacle*> marrayObstacles;          // owned
    ZEArray<OWRepulsivePoint*> marrayRepulsivePoints;   // owned
    ZEArray<OWRepulsiveLine*> marrayRepulsiveLines;     // owned
    ZEArray<OWElementFX*> marrayParts;                  // the engine's
};

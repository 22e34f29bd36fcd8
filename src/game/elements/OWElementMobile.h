// A cart: something that rolls along a path of its own and hurts who stands in its way. It owns its
// footprint zone, the repulsive lines and points made from it and its sight obstacles; its parts, the
// pictures it is drawn with, belong to the level engine. Footprint, obstacles and parts keep their
// shape relative to the cart's point and never turn.
#pragma once

#include "game/elements/OWElement.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cstdint>
#include <memory>

class OWElementFXMasked;
class OWPath;
class OWRepulsiveLine;
class OWRepulsivePoint;
class OWSector;
class OWSightObstacle;
class OWSoundSource;
class OWWaypoint;

class OWElementMobile : public OWElement
{
public:
    static constexpr uint16_t kNoPath = 0xFFFF;
    static constexpr uint16_t kNoSoundSource = 0xFFFF;
    // A rolling cart raises dust once in so many ticks.
    static constexpr uint32_t kDustPeriod = 8;

    OWElementMobile();
    ~OWElementMobile() override;

    void InitializeFromMissionStream(ZEFile& file) override;
    bool Hourglass() override;
    bool Instruct(OWSequenceElement* element) override;
    bool ExecuteImmediately(OWSequenceElement* element) override;
    bool IsFocusable(const ZEGeoPoint2D& point, OWElementActorPC* pc, OWfocus focus) const override;
    void GetRepulsiveObjects(OWrepulsiveObjects& objects) const override;
    float GetAverageSpeed() const override;
    bool Serialize(ZEFile& file) override;

    // Switches the cart, its parts and its obstacles on or off.
    void SetActiveAll(bool active);
    // Turns the cart and its parts at once.
    void SetDirectionInstantlyAll(uint16_t direction);
    // Puts footprint, repulsive objects, obstacles, parts and boxes where the sprite now stands.
    void Place();
    void InitializeSound();
    void ExecuteWayPoint(OWWaypoint* waypoint);
    bool IsMoving() const { return mbMoving; }

    bool mbHalted = true;
    float mfSpeed = 0.0f;
    uint16_t muwSoundSource = kNoSoundSource;
    std::unique_ptr<OWSector> mpFootprint;
    std::unique_ptr<OWPath> mpPath;
    ZEArray<OWSightObstacle*> marrayObstacles;          // owned
    ZEArray<OWRepulsivePoint*> marrayRepulsivePoints;   // owned
    ZEArray<OWRepulsiveLine*> marrayRepulsiveLines;     // owned
    ZEArray<OWElementFXMasked*> marrayParts;            // the engine's

private:
    OWSoundSource* GetSoundSource() const;
    void MoveAlongPath();
    ZEGeoPoint2D mPlacedAt;             // where footprint, obstacles and parts were last put
    ZEGeoBoundingBox2D mboxFootprint;   // the footprint's box as placed, kept while the cart is off
    bool mbMoving = false;
};

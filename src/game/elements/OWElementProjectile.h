// A thrown or shot item in flight: arrows, apples, stones, purses, wasp nests, nets and coins. Its path
// is computed at the throw, then followed tick by tick until it lands or hits. A trial projectile,
// never filed, tries out the throws the player points at.
#pragma once

#include "game/elements/OWElementObject.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cstdint>

class OWElementActorHuman;
class OWSightObstacle;

class OWElementProjectile : public OWElementObject
{
public:
    OWElementProjectile(OWobjectType type, OWaction action, OWElementActorHuman* thrower);
    ~OWElementProjectile() override;

    bool Hourglass() override;
    bool Serialize(ZEFile& file) override;

    uint8_t mubPhase = 0;
    bool mbStopped = false;
    bool mbIgnoreObstacles = false;
    OWElementActorHuman* mpThrower;
    OWElement* mpVictim = nullptr;
    uint16_t muwCursorEntry = 0;
    uint16_t muwCursorTick = 0;
    OWSightObstacle* mpObstacle = nullptr;

    // The computed trajectory, drawn over the view as a preview of a throw or a jump.
    void DisplayTrajectory(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom, uint16_t colour,
                           uint32_t flags) const;
    ZEGeoPoint3D mLandingPoint;
};

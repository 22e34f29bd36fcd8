// The places of archers: an archery zone is the area they shoot over, with the path along which they
// walk and the points of it from which they shoot. The soldiers' brain takes a zone while it has a free
// shooting point; the brain's table owns the zones, each zone its points.
#pragma once

#include "game/map/OWSector.h"
#include "game/map/OWposition.h"
#include "zelibng/containers/ZEArrayAutoDelete.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cstdint>

class OWElementActorSoldier;

class OWPointArchery : public ZEGeoPoint2D
{
public:
    OWPointArchery() = default;
    OWPointArchery(const OWPointArchery&) = delete;
    OWPointArchery& operator=(const OWPointArchery&) = delete;
    virtual ~OWPointArchery() = default;

    void InitializeFromMissionStream(ZEFile& file);
    // The soldier on the point, as an element reference.
    bool Serialize(ZEFile& file);

    uint16_t muwLayer = 0;
    OWSector* mpMotionArea = nullptr;
    bool mbShootingPoint = false;
    uint16_t muwShootingDirection = 0;           // kept for the archers' aim
    OWElementActorSoldier* mpArcher = nullptr;   // the soldier who took the point
};

class OWSectorArchery : public OWSector
{
public:
    static constexpr uint16_t kNoShootingPoint = 0xFFFF;

    OWSectorArchery();

    void InitializeFromMissionStream(ZEFile& file);
    // On the layer of the zone's motion area and inside its outline.
    using ZEGeoPolygon2DArray::IsInside;
    bool IsInside(const OWposition& position) const;
    bool Serialize(ZEFile& file) override;

    ZEArrayAutoDelete<OWPointArchery*> marrayPoints;   // the path, in file order
    OWSector* mpMotionArea = nullptr;
    uint16_t muwFirstShootingPoint = kNoShootingPoint;
    uint16_t muwLastShootingPoint = kNoShootingPoint;
    uint16_t muwShootingPointCount = 0;
    int16_t mswArchers = 0;   // soldiers using the zone now
};

// The small kinds of zone: the floor material under a place, the zone a door takes, the zone a lift
// reads beside its own outline, the zones of a patch, the ground plane of a sight obstacle, and the
// light zones that change what people see at night or in fog.
#pragma once

#include "game/core/OWElementVocabulary.h"
#include "game/map/OWSector.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoVector3D.h"

class OWDoor;
class OWPatch;
class OWSectorLift;
class OWSightObstacle;

class OWSectorMaterial : public OWSector
{
public:
    OWSectorMaterial();

    OWmaterial mMaterial = OWmaterial::Ground;   // what projectiles and steps sound on
};

class OWSectorDoor : public OWSector
{
public:
    OWSectorDoor();
    // The active flag, the only thing of a door zone that changes in play.
    bool Serialize(ZEFile& file) override;

    OWDoor* mpDoor = nullptr;   // the door the zone belongs to; the grid's
};

class OWSectorAssociated : public OWSector
{
public:
    OWSectorAssociated();

    OWSectorLift* mpLift = nullptr;   // the lift that read the zone
};

class OWSectorPatch : public OWSector
{
public:
    OWSectorPatch();

    OWPatch* mpPatch = nullptr;   // the grid's
};

class OWSectorPlane : public OWSector
{
public:
    OWSectorPlane();

    OWSightObstacle* mpObstacle = nullptr;   // whose ground the zone is; the grid's
};

class OWSectorShadow : public OWSector
{
public:
    OWSectorShadow();

    // Centre and radius of the outline, and the centre lifted onto the ground beneath it. Called once
    // the grid is finalised, in fog and at night only.
    void Initialize();

    float mfRadius = 0.0f;
    ZEGeoPoint2D mCentre;
    ZEGeoVector3D mCentre3D;
};

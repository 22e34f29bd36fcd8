// A solid of the level seen from the side: a prism over a polygon of the map, between a bottom and a top
// height. It stops sight, projectiles and falls, carries the ground people stand on, and is found by
// screen picking. The grid owns the obstacles of the level; a cart owns its own.
#pragma once

#include "game/core/OWElementVocabulary.h"
#include "game/core/OWMapVocabulary.h"
#include "zelibng/base/ZEFlags.h"
#include "zelibng/containers/ZEList.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoBoundingBox3D.h"
#include "zelibng/geometry/ZEGeoPlane3D.h"
#include "zelibng/geometry/ZEGeoPolygon2DArray.h"

#include <cstdint>

class OWElementActorNPC;
class OWSectorMaterial;
class OWSectorPlane;
class ZEFile;

using OWsightObstacleTypes = ZEFlags<OWsightObstacleType>;

// Counts the obstacles made since the level began; each takes it as its serial number.
extern uint32_t gulTotalNumberOfSightObstacles;

// One corner of an obstacle's outline, with its heights.
struct OWObstaclePoint
{
    float mfX = 0.0f;
    float mfY = 0.0f;
    float mfBottom = 0.0f;
    float mfTop = 0.0f;
};

class OWSightObstacle
{
public:
    static constexpr uint16_t kNone = 0xFFFF;

    OWSightObstacle();
    explicit OWSightObstacle(OWsightObstacleTypes kind);
    OWSightObstacle(const OWSightObstacle&) = delete;
    OWSightObstacle& operator=(const OWSightObstacle&) = delete;
    ~OWSightObstacle();

    bool InitializeFromProtoStream(ZEFile& file);
    // The box of a shield held in front of a character.
    void InitializeBox(const ZEGeoBoundingBox3D& box);
    void UpdateBox();
    OWSectorPlane* CreateSectorPlane();
    float GetHeightAt(float x, float y) const;

    bool HasKind(OWsightObstacleType kind) const { return mType.Has(kind); }

    OWsightObstacleTypes mType{OWsightObstacleType::Projectiles, OWsightObstacleType::Sight};
    uint32_t mulID;
    bool mbActive = true;
    ZEGeoBoundingBox3D mBox3D;
    ZEGeoBoundingBox2D mBox2D;
    ZEGeoBoundingBox2D mScreenBox;
    ZEList<OWObstaclePoint> mPoints;
    ZEGeoPolygon2DArray mPolygon;
    ZEGeoPlane3D mTopPlane;
    ZEGeoPlane3D mBottomPlane;
    bool mbOnGround = true;
    uint16_t muwLayer = kNone;
    uint16_t muwMotionArea = kNone;
    OWmaterial mMaterial = OWmaterial::Ground;
    ZEList<OWSectorMaterial*> mMaterials;     // the level's material table's
    OWSectorPlane* mpSectorPlane = nullptr;   // the grid's
    // The view radius an NPC found over this obstacle in the present tick.
    OWElementActorNPC* mpLastViewer = nullptr;
    float mfLastViewRadius = 0.0f;
    uint32_t mulTimeViewed = 0;
};

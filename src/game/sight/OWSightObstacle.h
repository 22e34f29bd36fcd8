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
class OWFastFindGrid;
class OWSectorMaterial;
class OWSectorPlane;
class ZEDrawManager;
class ZEFile;
class ZEGeoPoint3D;
class ZEGeoVector2D;
class ZEGeoVector3D;
template <typename T> class ZEArray;

using OWsightObstacleTypes = ZEFlags<OWsightObstacleType>;

// Counts the obstacles made since the level began; each takes it as its serial number.
extern uint32_t gulTotalNumberOfSightObstacles;

// One corner of an obstacle's outline, with its heights.
struct OWObstaclePoint
{
    float mfX = 0.0f;
    float mfY = 0.0f;
    float mfTop = 0.0f;
    float mfBottom = 0.0f;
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

    // One obstacle of a level or a cart. Its material zones come from the level's table and are
    // registered in the grid on the obstacle's layer. Answers the bytes read.
    int32_t InitializeFromProtoStream(ZEFile& file, const ZEArray<OWSectorMaterial*>& materials,
                                      OWFastFindGrid& grid);
    // The earlier form of the record; answers the last stream result.
    int InitializeFromOldLevelFile(ZEFile& file);
    // The geometry, both ways. Loading overwrites the corners in place, so the obstacle must already
    // have as many as the saved one.
    bool Serialize(ZEFile& file);

    // The unit box a character's shield starts from, then the shield held ahead of the character:
    // size x across the facing, y along it, z upward.
    void InitializeBox();
    void UpdateBox(const ZEGeoPoint3D& centre, const ZEGeoVector2D& direction, const ZEGeoVector3D& size);
    void Translate(const ZEGeoVector2D& vector);
    void Translate(const ZEGeoVector3D& vector);
    // The ground zone of the drawn outline; the caller owns it.
    OWSectorPlane* CreateSectorPlane();
    void Display(ZEDrawManager* drawManager, uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom,
                 uint16_t colour) const;

    // What an NPC found it could see over this obstacle lasts for the rest of the tick, for that NPC
    // only. 0 means nothing stored.
    float GetLastViewedRadius(const OWElementActorNPC* npc) const;
    void SetLastViewedRadius(OWElementActorNPC* npc, float radius);
    void ResetLastViewed();
    static float GetLastViewedRadiusGround(const OWElementActorNPC* npc);
    static void SetLastViewedRadiusGround(OWElementActorNPC* npc, float radius);
    static void ResetLastViewedGround();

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
    float mfOldScaleA = 1.0f;   // kept from the earlier record form; nothing reads them
    float mfOldScaleB = 1.0f;
    OWmaterial mMaterial = OWmaterial::Ground;
    bool mbOldFlag = false;
    ZEList<OWSectorMaterial*> mMaterials;     // the level's material table's
    OWSectorPlane* mpSectorPlane = nullptr;   // the grid's
    // The view radius an NPC found over this obstacle in the present tick.
    OWElementActorNPC* mpLastViewer = nullptr;
    float mfLastViewRadius = 0.0f;
    uint32_t mulTimeViewed = 0;

    // The same where no obstacle is under the point.
    static OWElementActorNPC* mpLastViewerGround;
    static float mfLastViewRadiusGround;
    static uint32_t mulTimeViewedGround;
};

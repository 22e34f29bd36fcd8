// The level's map features filed by place: the map cut into blocks of 64 pixels on each floor, each block
// listing the points, lines, zones, sight obstacles and masks that touch it, so that a query looks only
// at what lies near. The grid owns every feature of the level (points, lines, sight obstacles, masks
// and patches through its layer lists, zones through its sector table, and every gate) and deletes them
// with itself; the level engine owns the grid.
#pragma once

#include "game/core/OWElementVocabulary.h"
#include "game/core/OWMapVocabulary.h"
#include "game/map/OWposition.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/containers/ZEList.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoPoint3D.h"
#include "zelibng/geometry/ZEGeoSegment2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class OWDoor;
class OWElement;
class OWGate;
class OWLine;
class OWMask;
class OWObjectScript;
class OWPatch;
class OWPoint;
class OWRepulsivePoint;
class OWSector;
class OWSectorBuilding;
class OWSectorMaterial;
class OWSectorMotionArea;
class OWSightObstacle;
class ZEFile;

// The features of one block of one floor, made by Finalize.
struct OWgridBlock
{
    ZEArray<OWPoint*> mPoints;
    ZEArray<OWLine*> mLines;
    ZEArray<OWSector*> mSectors;
    ZEArray<OWSightObstacle*> mObstacles;
    ZEArray<OWMask*> mMasks;
};

// The features of one floor, and its patches. These lists own what they hold.
struct OWgridLayer : OWgridBlock
{
    ZEArray<OWPatch*> mPatches;
};

class OWFastFindGrid
{
public:
    static OWFastFindGrid* mpFastFindGrid;
    static constexpr float kBlockSize = 64.0f;
    // Rows of blocks below the map, which take what lies just under its bottom edge.
    static constexpr uint16_t kExtraRows = 4;
    static constexpr size_t kSightCacheSize = 2000;

    OWFastFindGrid();
    virtual ~OWFastFindGrid();
    OWFastFindGrid(const OWFastFindGrid&) = delete;
    OWFastFindGrid& operator=(const OWFastFindGrid&) = delete;

    // Building, while the level loads. With the layer-list flag a feature also joins its floor's list,
    // which makes the grid its owner.
    bool SizeMap(uint16_t width, uint16_t height);
    void AddPoint(OWPoint* point, uint16_t layer, bool layerList);
    void AddLine(OWLine* line, uint16_t layer, bool layerList);
    void AddSector(OWSector* sector, uint16_t layer, bool layerList);
    void AddSectorLines(OWSector* sector, uint16_t layer, bool layerList);
    void AddSectorPoints(OWSector* sector, uint16_t layer, bool unused);
    void AddObstacle(OWSightObstacle* obstacle, uint16_t unusedLayer, bool layerList);
    void AddMask(OWMask* mask, uint16_t layer, bool layerList);
    void AddPatch(OWPatch* patch, uint16_t layer, bool layerList);
    void AddReinforcementDoor(OWDoor* door);
    void Finalize();

    // Queries: the features near a place whose kind has every bit of the mask.
    void GetSectors(const ZEGeoPoint2D& point, uint16_t layer, OWsectorType mask,
                    ZEList<OWSector*>& out) const;
    void GetSectors(const ZEGeoBoundingBox2D& box, uint16_t layer, OWsectorType mask,
                    ZEList<OWSector*>& out) const;
    void GetLines(const ZEGeoBoundingBox2D& box, uint16_t layer, uint32_t mask, ZEList<OWLine*>& out) const;
    void GetLines(const ZEGeoSegment2D& segment, uint16_t layer, uint32_t mask, ZEList<OWLine*>& out) const;
    void GetMobileLines(const ZEGeoBoundingBox2D& box, uint16_t layer, uint32_t mask,
                        ZEList<OWLine*>& out) const;
    void GetPoints(const ZEGeoBoundingBox2D& box, uint16_t layer, uint32_t mask, ZEList<OWPoint*>& out) const;
    void GetObstacles(const ZEGeoBoundingBox2D& box, uint16_t layer, uint32_t mask,
                      ZEList<OWSightObstacle*>& out) const;
    void GetObstacles(const ZEGeoSegment2D& segment, uint16_t layer, uint32_t mask,
                      ZEList<OWSightObstacle*>& out) const;
    void GetMasksAppliedToCharacter(const ZEGeoBoundingBox2D& box, uint16_t layer,
                                    ZEList<OWMask*>& out) const;
    void GetMasksAppliedToProjectile(const ZEGeoBoundingBox2D& box, uint16_t layer,
                                     ZEList<OWMask*>& out) const;
    void GetMasksAppliedToBox(const ZEGeoBoundingBox2D& box, uint16_t layer, ZEList<OWMask*>& out) const;
    // Whether the 3D segment crosses no sight obstacle of the kind.
    bool IsReachable(const ZEGeoPoint3D& from, const ZEGeoPoint3D& to, OWsightObstacleType kind);

    // Picking the zone under a point. The answers are the zone's serial, -1 under an obstacle zone and
    // -2 where there is no zone.
    int GetSector(const ZEGeoPoint2D& point, const ZEGeoPoint2D& reference, uint16_t layer,
                  OWSector*& zone) const;
    int GetSectorScreen(const ZEGeoPoint2D& point, const ZEGeoPoint2D& reference, OWSector*& zone,
                        uint16_t& layer) const;
    int GetSectorScreenHidden(const ZEGeoPoint2D& point, const ZEGeoPoint2D& reference, OWSector*& zone,
                              uint16_t& layer) const;
    int GetSectorScreenAccessible(const ZEGeoPoint2D& point, OWSector*& zone, uint16_t& layer) const;
    bool IsInShadowSector(const ZEGeoPoint2D& point, uint16_t layer) const;
    OWPatch* GetPatch(const OWDoor* door) const;
    void SetLineForMotionSectorActive(bool active, uint16_t layer, OWSector* area);
    void EmptyAllScriptSectors();
    void InitializeScriptSectorOccupants();

    // Saved games: the grid's own state, and references to its features by number.
    bool Serialize(ZEFile& file);
    bool SerializeSectorPointer(ZEFile& file, OWSector*& sector);
    bool SerializeGatePointer(ZEFile& file, OWGate*& gate);
    bool SerializeLinePointer(ZEFile& file, OWLine*& line);
    bool SerializeSightObstaclePointer(ZEFile& file, OWSightObstacle*& obstacle);
    bool SerializeProjectionAreaPointer(ZEFile& file, OWSightObstacle*& obstacle);

    uint32_t GetCellIndex(uint16_t column, uint16_t row, uint16_t layer) const
    {
        return (static_cast<uint32_t>(layer) * muwHeight + row) * muwWidth + column;
    }

    struct SightCacheSlot
    {
        uint32_t mulKey = 0;
        uint8_t mubResult = 0;
        bool mbValid = false;
    };
    std::array<SightCacheSlot, kSightCacheSize> mSightCache{};
    ZEGeoBoundingBox2D mboxMap;
    uint16_t muwWidth = 0;
    uint16_t muwHeight = 0;
    uint16_t muwLayerCount = 0;
    std::vector<OWgridLayer> mLayers;                  // the floors and the layer above them
    std::vector<OWgridBlock> mCells;                   // in cell order
    ZEArray<OWSightObstacle*> marrayProjectionAreas;   // the first, the default ground, is owned here
    ZEArray<OWSector*> marraySectors;                  // by serial; owned
    ZEArray<OWGate*> marrayGates;                      // owned, reinforcement doors included
    ZEArray<OWPatch*> marrayPatches;
    ZEArray<OWSectorBuilding*> marrayBuildings;
    ZEArray<OWObjectScript*> marrayScriptObjects;
    ZEArray<OWDoor*> marrayReinforcementDoors;
    ZEArray<OWSectorMaterial*> marrayMaterials;   // while loading only
    ZEArray<OWSightObstacle*> marraySightObstacles;
    OWSectorMotionArea* mpDefaultMotionArea = nullptr;   // in the sector table
    OWmaterial mDefaultMaterial = OWmaterial::Ground;
    ZEList<OWGate*> mlistOpenGates;   // scratch of the gate-route search
    uint32_t mulRouteStamp = 0;
    std::vector<OWRepulsivePoint> mStaticRepulsivePoints;   // owned by the navigation
    std::vector<uint16_t> mStaticRepulsivePointLayers;
};

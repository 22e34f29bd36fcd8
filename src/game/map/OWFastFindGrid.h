// The level's map features filed by place: the map cut into blocks of 64 pixels on each floor, each block
// listing the points, lines, zones, sight obstacles and masks that touch it, so that a query looks only
// at what lies near. The grid owns every feature of the level (points, lines, sight obstacles, masks
// and patches through its layer lists, zones through its sector table, and every gate) and deletes them
// with itself; the level engine owns the grid.
//
// The queries append to the caller's list only what it does not hold yet, in the order the features are
// met. They share no state, so the pathfinder's thread may query while the main thread does; with a
// ZEArray as the list a query allocates nothing once the array has grown to its working size.
#pragma once

#include "game/core/OWElementVocabulary.h"
#include "game/core/OWMapVocabulary.h"
#include "game/map/OWGridCells.h"
#include "game/map/OWSector.h"
#include "game/map/OWposition.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/containers/ZEList.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoPoint3D.h"
#include "zelibng/geometry/ZEGeoSegment2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"
#include "zelibng/geometry/ZEGeoVector3D.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class OWDoor;
class OWElement;
class OWElementActor;
class OWGate;
class OWLine;
class OWMask;
class OWObjectScript;
class OWPatch;
class OWPathFinder;
class OWPoint;
class OWPointScript;
class OWRepulsiveLine;
class OWRepulsivePoint;
class OWSector;
class OWSectorBuilding;
class OWSectorMaterial;
class OWSectorMotionArea;
class OWSightObstacle;
class ZEFile;
class ZEGeoPlane3D;
class ZEGeoVector3D;
template <typename T> class ZEListUnique;

// Probes of the line-of-sight cache that found their answer, and those that did not.
extern int32_t giHit;
extern int32_t giNonHit;

class OWFastFindGrid
{
public:
    static OWFastFindGrid* mpFastFindGrid;
    static const ZEGeoVector2D mvGridsetDiagonal;   // from a block's corner to the opposite one
    static constexpr float kBlockSize = 64.0f;
    static constexpr int kBlockShift = 6;
    // Rows of blocks below the map, which take what lies just under its bottom edge.
    static constexpr uint16_t kExtraRows = 4;
    static constexpr size_t kSightCacheSize = 2000;
    // Zone serials are signed 16-bit numbers where the picking answers them.
    static constexpr uint16_t kMaxSerial = 32767;
    static constexpr int kNoZone = -2;
    static constexpr int kObstacleZone = -1;

    OWFastFindGrid();
    virtual ~OWFastFindGrid();
    OWFastFindGrid(const OWFastFindGrid&) = delete;
    OWFastFindGrid& operator=(const OWFastFindGrid&) = delete;

    // Building, while the level loads. With the layer-list flag a feature also joins its floor's list,
    // which makes the grid its owner. A value out of the grid's range comes from a damaged level and is
    // a fatal report.
    bool SizeMap(uint16_t width, uint16_t height);
    // Sizes the build lists for the floors and the layer above them; the motion chunk calls it first.
    void SetLayerCount(uint16_t layers);
    void AddPoint(OWPoint* point, uint16_t layer, bool layerList);
    void AddLine(OWLine* line, uint16_t layer, bool layerList);
    void AddSector(OWSector* sector, uint16_t layer, bool layerList);
    void AddSectorLines(OWSector* sector, uint16_t layer, bool layerList);
    void AddSectorPoints(OWSector* sector, uint16_t layer, bool unused);
    void AddObstacle(OWSightObstacle* obstacle, uint16_t unusedLayer, bool layerList);
    void AddMask(OWMask* mask, uint16_t layer, bool layerList);
    void AddPatch(OWPatch* patch, uint16_t layer, bool layerList);
    void AddReinforcementDoor(OWDoor* door);
    // A zone that took a serial but belongs to no table of the grid: the grid deletes it at the end.
    void AdoptSector(OWSector* sector);
    void Finalize();
    bool IsFinalized() const { return mbFinalized; }

    // Cells. Coordinates are clamped to the grid, so anything off the map falls into a border block.
    uint16_t GetColumn(float x) const;
    uint16_t GetRow(float y) const;
    uint32_t GetCellIndex(uint16_t column, uint16_t row, uint16_t layer) const
    {
        return (static_cast<uint32_t>(layer) * muwHeight + row) * muwWidth + column;
    }
    uint32_t GetCellIndex(const ZEGeoPoint2D& point, uint16_t layer) const
    {
        return GetCellIndex(GetColumn(point.x), GetRow(point.y), layer);
    }
    uint32_t GetCellCount() const
    {
        return static_cast<uint32_t>(muwWidth) * muwHeight * (static_cast<uint32_t>(muwLayerCount) + 1);
    }
    static ZEGeoBoundingBox2D GetBlockBox(uint16_t column, uint16_t row);
    // A fixed cell, once the grid is finalized.
    const OWgridBlock& GetCell(uint32_t cell) const { return mCells[cell]; }

    // Queries: the active features near a place whose kind has every bit of the mask. List is a
    // ZEArray or a ZEList of the feature's pointers.
    template <class List> void GetPoints(uint32_t cell, OWpointType mask, List& out) const;
    template <class List> void GetLines(uint32_t cell, OWlineType mask, List& out) const;
    template <class List> void GetSectors(uint32_t cell, OWsectorType mask, List& out) const;
    template <class List> void GetObstacles(uint32_t cell, OWsightObstacleType mask, List& out) const;
    template <class List> void GetMasks(uint32_t cell, OWmaskType mask, List& out) const;
    // The zones of the point's cell, without testing the point.
    template <class List>
    void GetSectors(const ZEGeoPoint2D& point, uint16_t layer, OWsectorType mask, List& out) const
    {
        GetSectors(GetCellIndex(point, layer), mask, out);
    }

    // Every point of the cells the box covers, also those outside the box itself.
    template <class List>
    void GetPoints(const ZEGeoBoundingBox2D& box, uint16_t layer, OWpointType mask, List& out) const;
    template <class List>
    void GetLines(const ZEGeoBoundingBox2D& box, uint16_t layer, OWlineType mask, List& out) const;
    template <class List>
    void GetSectors(const ZEGeoBoundingBox2D& box, uint16_t layer, OWsectorType mask, List& out) const;
    template <class List>
    void GetObstacles(const ZEGeoBoundingBox2D& box, uint16_t layer, OWsightObstacleType mask,
                      List& out) const;
    template <class List>
    void GetLines(const ZEGeoSegment2D& segment, uint16_t layer, OWlineType mask, List& out) const;
    template <class List>
    void GetLinesCrossed(const ZEGeoSegment2D& segment, uint16_t layer, OWlineType mask, List& out) const;
    template <class List>
    void GetSectors(const ZEGeoSegment2D& segment, uint16_t layer, OWsectorType mask, List& out) const;
    template <class List>
    void GetObstacles(const ZEGeoSegment2D& segment, uint16_t layer, OWsightObstacleType mask,
                      List& out) const;
    // The lines that bound the zone, whatever their kind or flag.
    template <class List> void GetSectorLines(uint16_t layer, const OWSector* sector, List& out) const;
    // The features the carts of the level carry, which no cell can hold: those of the carts on the
    // layer near the box or segment, whatever their kind or flag.
    template <class List>
    void GetMobilePoints(const ZEGeoBoundingBox2D& box, uint16_t layer, OWpointType unused, List& out) const;
    template <class List>
    void GetMobileLines(const ZEGeoBoundingBox2D& box, uint16_t layer, OWlineType unused, List& out) const;
    // Carts' lines are never looked for along a segment: the list is left as it is.
    template <class List>
    void GetMobileLines(const ZEGeoSegment2D& segment, uint16_t layer, OWlineType unused, List& out) const;
    template <class List>
    void GetMobileObstacles(const ZEGeoBoundingBox2D& box, uint16_t layer, OWsightObstacleType unused,
                            List& out) const;
    template <class List>
    void GetMobileObstacles(const ZEGeoSegment2D& segment, uint16_t layer, OWsightObstacleType unused,
                            List& out) const;

    // The masks of the box's cells whose box meets it and that hide what is asked about: anything in a
    // box (view fields), a character standing at a point, the centre of the box, a projectile.
    template <class List>
    void GetMasksAppliedToBox(const ZEGeoBoundingBox2D& box, uint16_t layer, List& out) const;
    template <class List>
    void GetMasksAppliedToCharacter(const ZEGeoBoundingBox2D& box, uint16_t layer, const ZEGeoPoint2D& foot,
                                    List& out) const;
    template <class List>
    void GetMasksAppliedToPoint(const ZEGeoBoundingBox2D& box, uint16_t layer, const ZEGeoPoint2D& point,
                                List& out) const;
    template <class List>
    void GetMasksAppliedToBoxCenter(const ZEGeoBoundingBox2D& box, uint16_t layer, List& out) const;
    template <class List>
    void GetMasksAppliedToProjectile(const ZEGeoBoundingBox2D& box, uint16_t layer, const ZEGeoPoint3D& point,
                                     bool useTop, List& out) const;
    template <class List>
    void GetMasksAppliedToPoint(const ZEGeoBoundingBox2D& box, uint16_t layer, const ZEGeoPoint3D& point,
                                List& out) const;

    // Lines of sight in space, over the obstacles of the ground floor whose kind has every bit of the
    // mask. Two points on either side of height 0 never see each other. The answers are remembered by a
    // key made of the two points' coordinate sums alone, whatever the mask, for the rest of the level.
    bool IsReachable(const ZEGeoPoint3D& from, const ZEGeoPoint3D& to, OWsightObstacleType mask);
    // The same past the given obstacles only. heightRule applies the rule of height 0 first;
    // bypassCache neither reads nor fills the cache.
    bool IsReachable(const ZEGeoPoint3D& from, const ZEGeoPoint3D& to,
                     const ZEListUnique<OWSightObstacle*>& obstacles, bool heightRule, bool bypassCache);
    // The segment's height as slope x coordinate + intercept, along x when it answers true, else along y.
    bool ComputeRayEquation(const ZEGeoPoint3D& from, const ZEGeoPoint3D& to, float& slope,
                            float& intercept) const;

    // Where a segment first enters an obstacle of the mask or the ground (a null obstacle). True, with
    // the outputs untouched, when it enters nothing.
    bool IsReachableImpact(const ZEGeoPoint3D& from, const ZEGeoPoint3D& to, ZEGeoPoint3D& impact,
                           OWSightObstacle*& obstacle, OWsightObstacleType mask);
    // Straight up from a point to a height: the first obstacle bottom met, or the ground.
    bool IsReachableImpactUp(const ZEGeoPoint3D& from, float height, ZEGeoPoint3D& impact,
                             OWSightObstacle*& obstacle, OWsightObstacleType mask);
    // Straight down: the highest obstacle top landed on, or the ground.
    bool IsReachableImpactFall(const ZEGeoPoint3D& from, float height, ZEGeoPoint3D& impact,
                               OWSightObstacle*& obstacle, OWsightObstacleType mask);
    // The impact search of a bouncing projectile: also the kind of face hit and its unit normal. The
    // normal is left alone for the ground met by a slanted segment, and its z for a side face.
    bool IsReachableImpactBounce(const ZEGeoPoint3D& from, const ZEGeoPoint3D& to, ZEGeoPoint3D& impact,
                                 ZEGeoVector3D& normal, OWimpactType& kind, OWSightObstacle*& obstacle,
                                 OWsightObstacleType mask);

    // From what the view shows back to space. A point (x, y, z) is drawn at the map point (x, y - z).
    // A position on a raised walkable ground, as a point in space.
    ZEGeoPoint3D PositionToPoint3D(const OWposition& position) const;
    // The point in space seen at a map point of the view, found along the view ray among the
    // obstacles of the mask; on open ground, the map point itself at height 0.
    void Convert2DTo3D(ZEGeoPoint3D& point, const ZEGeoPoint2D& view, OWsightObstacleType mask);
    // The highest ground plane drawn over a map point, with its height there; null and 0 when none.
    ZEGeoPlane3D* GetPlane(const ZEGeoPoint2D& point, float& height) const;

    // The obstacles of an impact search that lie together along the segment, and the box they cover.
    struct OWobstacleGroup
    {
        ZEList<OWSightObstacle*> mlistObstacles;
        ZEGeoBoundingBox2D mBox;
    };

    // Where a mover's footprint may stand and go. The box of IsStraightMovementAutorized is relative to
    // the mover; the half size of the others is a footprint's maximum corner.
    bool IsPositionAutorized(const ZEGeoBoundingBox2D& box, uint16_t layer) const;
    bool IsReachableThick(const ZEGeoPoint2D& from, const ZEGeoPoint2D& to, uint16_t layer,
                          const ZEGeoVector2D& halfSize) const;
    // The same, counting the lines of the carts too.
    bool IsReachableThickMobile(const ZEGeoPoint2D& from, const ZEGeoPoint2D& to, uint16_t layer,
                                const ZEGeoVector2D& halfSize) const;
    bool IsStraightMovementAutorized(const ZEGeoPoint2D& from, const ZEGeoPoint2D& to, uint16_t layer,
                                     const ZEGeoBoundingBox2D& box) const;
    bool IsIntersectingSectorBoundary(uint16_t layer, const ZEGeoBoundingBox2D& box) const;
    // Whether the thin segment crosses no motion line of the layer.
    bool IsReachable(const ZEGeoPoint2D& from, const ZEGeoPoint2D& to, uint16_t layer) const;
    // Pushes the box off the motion lines; false when no free place was found. With a point, the box
    // also goes to the point's side of every motion line between them; the straight form does that
    // first and frees the box afterwards.
    bool FindAutorizedPosition(ZEGeoBoundingBox2D& box, uint16_t layer) const;
    bool FindAutorizedPosition(ZEGeoBoundingBox2D& box, const ZEGeoPoint2D& point, uint16_t layer) const;
    bool FindAutorizedPositionStraight(ZEGeoBoundingBox2D& box, const ZEGeoPoint2D& point,
                                       uint16_t layer) const;
    bool FindAutorizedPositionApprox(ZEGeoBoundingBox2D& box, uint16_t layer, float maximumDistance,
                                     float distance) const;
    // The ground under a 3D point: the point comes down onto the top of a ground obstacle within reach,
    // with the obstacle's floor and the motion area there. The box is not read.
    bool FindAutorizedPosition(ZEGeoPoint3D& point, ZEGeoBoundingBox2D& box, OWSector*& sector,
                               uint16_t& layer);
    // Routes from gate to gate across the motion areas, found best first by the distance walked plus the
    // distance left. The actor and the flag go to each gate's own test; the layers are not used. A route
    // is put in front of what the list holds, in walking order, and each gate's search state tells
    // which way it is crossed. One search at a time, on the main thread.
    void ResetGraphGates();
    void AddToListOpenGates(OWGate* gate);
    bool FindPathGates(ZEList<OWGate*>& route, OWElementActor* actor, const ZEGeoPoint2D& from,
                       OWSector* fromArea, uint16_t fromLayer, const ZEGeoPoint2D& to, OWSector* goalArea,
                       uint16_t goalLayer, bool flag);
    OWGate* FindPathGatesNodes(OWElementActor* actor, const ZEGeoPoint2D& from, OWSector* fromArea,
                               uint16_t fromLayer, const ZEGeoPoint2D& to, OWSector* goalArea,
                               uint16_t goalLayer, bool flag);
    // A route that ends with the door itself.
    bool FindPathIntoDoor(ZEList<OWGate*>& route, OWElementActor* actor, const ZEGeoPoint2D& from,
                          OWSector* fromArea, uint16_t fromLayer, OWDoor* door, bool flag);
    OWDoor* FindPathToDoorNodes(OWElementActor* actor, const ZEGeoPoint2D& from, OWSector* fromArea,
                                uint16_t fromLayer, OWDoor* door, bool flag);
    // The route up to the door, without it, and the door's place on the side it is reached from.
    bool FindPathToDoor(ZEList<OWGate*>& route, ZEGeoPoint2D& approachPoint, OWSector*& approachArea,
                        uint16_t& approachLayer, OWElementActor* actor, const ZEGeoPoint2D& from,
                        OWSector* fromArea, uint16_t fromLayer, OWDoor* door, bool flag);

    // The repulsive objects that steer walkers: the static points acting on a kind of mover, and the
    // carts near a box with their points and lines. The second answers whether a cart was found.
    bool GetStaticRepulsivePoints(ZEList<OWRepulsivePoint*>& points, uint16_t layer,
                                  const ZEGeoBoundingBox2D& box, uint32_t moverKind) const;
    bool GetMobileRepulsiveObjects(ZEList<OWElement*>& carts, ZEList<OWRepulsivePoint*>& points,
                                   ZEList<OWRepulsiveLine*>& lines, uint16_t layer,
                                   const ZEGeoBoundingBox2D& box) const;
    // The points the level script places at its own points, for the movers of its choice (a bit set: 1
    // player characters, 2 soldiers, 4 civilians, 8 animals), and takes away again by the id it got.
    uint32_t AddStaticRepulsivePoint(OWPointScript* point, float strength, float reach, uint32_t movers);
    void DeleteStaticRepulsivePoint(uint32_t id);
    // A cart's walls and outward corners, made from its zone; the caller owns what is appended.
    void CreateRepulsiveLines(ZEList<OWRepulsiveLine*>& lines, OWSector* zone) const;
    void CreateRepulsivePoints(ZEList<OWRepulsivePoint*>& points, OWSector* zone) const;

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
    // Opens or closes the outline of one motion area on one floor; the pathfinder's worker must be
    // asleep.
    void SetLineForMotionSectorActive(bool active, uint16_t layer, const OWSector* area);
    void EmptyAllScriptSectors();
    void InitializeScriptSectorOccupants();

    // Saved games: the grid's own state, and references to its features by number.
    bool Serialize(ZEFile& file);
    bool SerializeSectorPointer(ZEFile& file, OWSector*& sector);
    bool SerializeGatePointer(ZEFile& file, OWGate*& gate);
    bool SerializePatchPointer(ZEFile& file, OWPatch*& patch);
    bool SerializeLinePointer(ZEFile& file, OWLine*& line);
    bool SerializeSightObstaclePointer(ZEFile& file, OWSightObstacle*& obstacle);
    bool SerializeProjectionAreaPointer(ZEFile& file, OWSightObstacle*& obstacle);

    // The readers of the level files' map-feature chunks, one per chunk.
    void InitializeMotionObstaclesFromProtoStream(ZEFile& file, OWPathFinder* unused);
    void InitializeMaterialSectorsFromProtoStream(ZEFile& file);
    void InitializeLiftsFromProtoStream(ZEFile& file);
    void InitializeLightSectorsFromProtoStream(ZEFile& file);
    void InitializeElevationLinesFromProtoStream(ZEFile& file);
    void InitializeBuildingsFromProtoStream(ZEFile& file);
    void InitializeScriptStuffFromMissionStream(ZEFile& file);
    void InitializeMaskFromProtoStream(ZEFile& file);
    void InitializeSightObstaclesFromProtoStream(ZEFile& file);
    void InitializeJumpStuffFromProtoStream(ZEFile& file);
    // The mission's tactical points: a chunk of parts, each read by its own reader.
    void InitializeTacticalInfosFromMissionStream(ZEFile& file);
    void InitializeReinforcementPointsFromMissionStream(ZEFile& file);
    void InitializeAmbushPointsFromMissionStream(ZEFile& file);
    void InitializeSearchPointsFromMissionStream(ZEFile& file);
    void InitializeArcherySectorsFromMissionStream(ZEFile& file);
    // The jumps of three test levels, which their files lack; any other level gets nothing. Called, if
    // at all, after the motion chunk and before Finalize.
    void CreateHardcodedObjects(const char* levelName);
    // Where the line behind a point, against one of the 16 direction sectors, leaves the map, and a
    // point beyond it where a character stands wholly off the map.
    void ComputeBorderPoint(ZEGeoPoint2D& border, ZEGeoPoint2D& beyond, const ZEGeoPoint2D& point,
                            int16_t direction) const;

    // The sector of a serial, or null when the table has none there.
    OWSector* GetSectorBySerial(uint16_t serial) const;
    bool HasLayer(uint16_t layer) const { return layer < mLayers.size(); }
    // A layer a record read from a file may hold: one of the floors, the one above them (where whatever
    // is on a roof or in flight stands), or none (0xFFFF). Any other would index past the cells.
    bool IsLayerOrNone(uint16_t layer) const { return layer == OWSector::kNoLayer || layer <= muwLayerCount; }
    const OWgridLayer& GetLayer(uint16_t layer) const { return mLayers[layer]; }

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
    ZEArray<ZEGeoVector2D> marrayHalfDiagonals;   // the size classes of movers, read with the path graph
    ZEList<OWGate*> mlistOpenGates;               // scratch of the gate-route search
    uint32_t mulRouteStamp = 0;
    std::vector<OWRepulsivePoint> mStaticRepulsivePoints;   // owned by the navigation
    std::vector<uint16_t> mStaticRepulsivePointLayers;

private:
    void CheckLayer(uint16_t layer, const char* what) const;
    template <class T> void AppendChecked(ZEArray<T*>& list, T* feature, const char* what);
    OWgridBlockTemp& GetBuildBlock(uint16_t column, uint16_t row, uint16_t layer);
    void ReadMotionZone(ZEFile& file, OWSector* sector, uint16_t layer);

    std::vector<OWgridLayer> mLayers;            // the floors and the layer above them
    std::vector<OWgridBlockTemp> mBuildBlocks;   // while loading, in cell order
    std::vector<OWgridBlock> mCells;             // made by Finalize, in cell order
    OWgridPools mPools;                          // the storage of the cells' lists
    std::vector<std::unique_ptr<OWSector>> mUnlistedSectors;
    bool mbFinalized = false;
};

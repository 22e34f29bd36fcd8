// Where an element is and where it is going: its 3D, map and sprite positions and which of them are
// current, its footprint, facing, floor, motion area and ground, and the state of its current motion.
// The sprite derives from it; the anti-collision steering of moving sprites lives here too. It owns
// nothing: the obstacle, zones, gate and elements it points to are the grid's and the level's.
#pragma once

#include "game/core/OWActorState.h"
#include "game/core/OWElementVocabulary.h"
#include "game/core/OWSequenceVocabulary.h"
#include "game/map/OWposition.h"
#include "zelibng/base/ZEFlags.h"
#include "zelibng/containers/ZEList.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoPoint3D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"
#include "zelibng/geometry/ZEGeoVector3D.h"

#include <cstdint>

class OWElement;
class OWElementActor;
class OWGate;
class OWRepulsiveLine;
class OWRepulsivePoint;
class OWSector;
class OWSightObstacle;
class ZEFile;
class ZEGeoPlane3D;

using OWpositionFlags = ZEFlags<OWpositionFlag>;

// Which motion vectors are current; Complete marks a full computation, the facing included.
enum class OWincrementFlag : uint32_t
{
    Map = 0x1,
    Increment3D = 0x2,
    Complete = 0x4,
};
using OWincrementFlags = ZEFlags<OWincrementFlag>;

class OWPositionInterface
{
public:
    // The goal test of a path seen on the screen stretches the vertical distance back to the map's.
    static constexpr float kScreenVerticalStretch = 1.7434468f;
    static constexpr float kDefaultRadius = 4.0f;
    static constexpr uint16_t kNoLayer = 0xFFFF;
    static constexpr uint16_t kDirectionCount = 16;
    static constexpr uint8_t kFirstTurnWait = 2;
    // Steered ticks without new ground after which a walker gives up.
    static constexpr uint16_t kBlockedLimit = 50;

    // The mover kind is the owner's element kind; it chooses the repulsive points that act on it. The
    // level's grid must exist, since the default ground material comes from it.
    explicit OWPositionInterface(uint32_t moverKind);

    // Placing and reading.
    void SetPositionMap(const ZEGeoPoint2D& point);
    void MoveMap(const ZEGeoVector2D& move);
    // Sets map position, sector and layer and leaves the placed footprint as it was.
    void SetPosition(const OWposition& position);
    void GetPosition(OWposition& position) const;
    // The sprite position, floored; only it is current afterwards.
    void SetPositionSprite(const ZEGeoPoint2D& point);
    void SetObstacle(OWSightObstacle* obstacle);
    void SetObstacleAndMaterial(OWSightObstacle* obstacle);

    // The positions that are stale are brought up to date from the current ones.
    void ComputePositionAll();
    void ComputePositionMap();
    void ComputePosition3D();
    void ComputePositionSprite();

    // One footprint serves every posture.
    const ZEGeoBoundingBox2D& GetMoveBox(OWposture posture = OWposture::Unspecified) const;
    const ZEGeoBoundingBox2D& GetMoveBoxMap() const { return mboxMoveMap; }
    uint16_t GetPathFinderIndex(OWposture posture = OWposture::Unspecified) const;
    ZEGeoVector2D GetHalfDiagonal() const { return ZEGeoVector2D(mboxMove.GetMax()); }

    // Motion vectors toward the goal; with updateFacing the wanted direction follows them.
    void ComputeIncrementAll(bool updateFacing);
    void ComputeIncrement();
    void ComputeIncrementMap();
    bool IsGoalReached() const;
    void UpdateForecastedMovement(float speed, uint16_t ticks);
    void InitializeAverageSpeedMap(const ZEGeoPoint2D& point);
    void UpdateAverageSpeedMap(float speed);
    ZEGeoVector2D GetAverageSpeedMap();

    // Facing: one of the 16 direction sectors, 0 up and clockwise. Each call steps toward the wanted
    // direction and answers true while there was some turning to do.
    bool Turn();
    bool TurnFast();
    bool TurnSlow(uint8_t wait);
    bool TurnAntiVibration();

    // Steering of a move around the repulsive objects nearby. False when the mover went straight.
    bool UpdatePositionAntiCollision(OWElementActor* mover, float speed, bool& blockedByCart, bool backwards);
    // Recomputes the distances from the planned end, drops what is out of reach and puts the nearest
    // first; objects and distances stay paired.
    void SortRepulsiveObjects(const ZEGeoPoint2D& plannedEnd, ZEList<OWRepulsivePoint*>& points,
                              ZEList<float>& pointDistances, ZEList<OWRepulsiveLine*>& lines,
                              ZEList<float>& lineDistances) const;
    // Bends the step from the map position to the planned end round each object in turn, nearest
    // first, a point winning a tie with a line. True when some object bent it.
    bool DeflectStep(ZEGeoPoint2D& plannedEnd, float speed, ZEList<OWRepulsivePoint*>& points,
                     ZEList<float>& pointDistances, ZEList<OWRepulsiveLine*>& lines,
                     ZEList<float>& lineDistances) const;
    bool IsBlockedByMobile(const ZEGeoPoint2D& from, const ZEGeoPoint2D& to, const ZEList<OWElement*>& carts);
    bool UpdateBoxBlocked(const ZEGeoPoint2D& point);
    void ResetBoxBlocked();
    bool IsBlocked() const { return muwBlockedCount > kBlockedLimit; }
    void SetAnticollisionData(const ZEGeoPoint2D& position, const ZEGeoVector2D& increment, bool deviating,
                              const ZEGeoBoundingBox2D& covered, uint16_t blockedCount, float radius);
    void GetAnticollisionData(ZEGeoPoint2D& position, ZEGeoVector2D& increment, bool& deviating,
                              ZEGeoBoundingBox2D& covered, uint16_t& blockedCount, float& radius) const;

    // The saved state; false after the first field that fails.
    bool Serialize(ZEFile& file);

    uint32_t mulMoverKind;
    OWpositionFlags mulPositionFlags;
    OWincrementFlags mulIncrementFlags;
    ZEGeoPoint3D mpoint3DPosition;
    ZEGeoPoint2D mpointSpritePosition;
    ZEGeoPoint2D mpointMapPosition;
    ZEGeoPoint3D mpoint3DPositionPrevious;
    ZEGeoPoint2D mpointSpritePositionPrevious;
    ZEGeoPoint2D mpointMapPositionPrevious;
    ZEGeoPoint2D mpointGoal;
    ZEGeoPoint2D mpointNextGoal;
    ZEGeoPoint3D mpoint3DFlightTarget;
    ZEGeoVector3D mvector3DIncrement;
    ZEGeoVector2D mvectorIncrement;
    bool mbBackwards = false;
    float mfGoalTolerance = 0.0f;
    bool mbScreenGoalTest = false;
    ZEGeoVector2D mvectorSpriteOffset;   // map position less sprite position: the foot inside the frame
    OWposture mPosture = OWposture::Upright;
    OWposture mPreviousPosture = OWposture::Upright;
    uint16_t muwPathFinderIndex = 0xFFFF;
    uint16_t muwPathFinderIndexAlternate = 0xFFFF;
    ZEGeoBoundingBox2D mboxMove;   // relative to the map position
    ZEGeoBoundingBox2D mboxMoveAlternate;
    bool mbBodyShifted = false;
    ZEGeoBoundingBox2D mboxMoveMap;   // mboxMove placed at the map position
    uint16_t muwDirection = 0;
    uint16_t muwWantedDirection = 0;
    uint8_t mubTurnWait = kFirstTurnWait;
    int8_t msbVibration = 0;
    uint16_t muwLayer = 0;
    OWSector* mpSector = nullptr;   // the motion area
    uint16_t muwFlightLayer = 0;
    OWSector* mpFlightSector = nullptr;
    OWSightObstacle* mpObstacle = nullptr;   // whose top is the ground under the element
    const ZEGeoPlane3D* mpGroundPlane = nullptr;
    OWGate* mpGate = nullptr;   // the door being passed
    uint8_t mubGateSide = 0;
    OWmaterial mMaterial = OWmaterial::Ground;
    bool mbHasNextGoal = false;
    bool mbAntiCollision = true;
    bool mbDeviating = false;
    uint16_t muwBlockedCount = 0;
    ZEGeoBoundingBox2D mboxBlocked;   // the ground covered by the present motion order
    float mfRadius = 0.0f;
    float mfDefaultRadius = kDefaultRadius;
    OWElement* mpTargetElement = nullptr;
    bool mbReserved = false;
    ZEGeoVector2D mvectorAverageSpeed;
    OWElement* mpBlockingMobile = nullptr;
    ZEGeoVector3D mvector3DForecast;

private:
    void MapFrom3D();
    void MapFromSprite();
    void SpriteFromMap();
    void Position3DFromMap();
    ZEGeoVector3D Increment3DFromMap() const;
    bool IsDirectionReached(int& step) const;
    bool LeaveDeviation(const ZEGeoPoint2D& plannedEnd);
    void HeadForGoal(float speed);
};

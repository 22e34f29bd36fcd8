// Where an element is and where it is going: its 3D, map and sprite positions and which of them are
// current, its footprint, facing, floor, motion area and ground, and the state of its current motion.
// The sprite derives from it; the anti-collision steering of moving sprites lives here too.
#pragma once

#include "game/core/OWActorState.h"
#include "game/core/OWElementVocabulary.h"
#include "game/core/OWSequenceVocabulary.h"
#include "game/map/OWposition.h"
#include "zelibng/base/ZEFlags.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoPoint3D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"
#include "zelibng/geometry/ZEGeoVector3D.h"

#include <cstdint>

class OWElement;
class OWGate;
class OWSector;
class OWSightObstacle;
class ZEFile;
class ZEGeoPlane3D;

using OWpositionFlags = ZEFlags<OWpositionFlag>;

class OWPositionInterface
{
public:
    // The mover kind is the owner's element kind; it chooses the repulsive points that act on it. The
    // level's grid must exist, since the default ground material comes from it.
    explicit OWPositionInterface(uint32_t moverKind);

    // Placing and reading.
    void SetPositionMap(const ZEGeoPoint2D& point);
    void MoveMap(const ZEGeoVector2D& move);
    void SetPosition(const OWposition& position);
    void GetPosition(OWposition& position) const;
    void SetPosition3D(const ZEGeoPoint3D& point);
    void SetSector(OWSector* sector) { mpSector = sector; }
    void SetObstacle(OWSightObstacle* obstacle);
    void SetObstacleAndMaterial(OWSightObstacle* obstacle);

    // The positions that are stale are brought up to date from the current ones.
    void ComputePositionAll();
    void ComputePositionMap();
    void ComputePosition3D();
    void ComputePositionSprite();
    void ComputeIncrementAll();

    // Footprint boxes, for the current posture unless one is given.
    ZEGeoBoundingBox2D GetMoveBox(OWposture posture = OWposture::Unspecified) const;
    ZEGeoBoundingBox2D GetMoveBoxMap(OWposture posture = OWposture::Unspecified) const;
    uint16_t GetPathFinderIndex() const { return muwPathFinderIndex; }

    // Facing: one of the 16 direction sectors, 0 up and clockwise.
    void Turn(uint16_t direction);
    bool TurnSlow();
    void TurnFast();

    // Steering of a move around the repulsive objects nearby.
    bool UpdatePositionAntiCollision(float speed);

    bool Serialize(ZEFile& file);

    uint32_t mulMoverKind;
    OWpositionFlags mulPositionFlags;
    uint32_t mulIncrementFlags = 0;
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
    ZEGeoBoundingBox2D mboxMove;
    ZEGeoBoundingBox2D mboxMoveAlternate;
    bool mbBodyShifted = false;
    ZEGeoBoundingBox2D mboxMoveMap;
    uint16_t muwDirection = 0;
    uint16_t muwWantedDirection = 0;
    uint8_t mubTurnWait = 2;
    int8_t msbVibration = 0;
    uint16_t muwLayer = 0;
    OWSector* mpSector = nullptr;   // the motion area; the grid owns it
    uint16_t muwFlightLayer = 0;
    OWSector* mpFlightSector = nullptr;
    OWSightObstacle* mpObstacle = nullptr;   // whose bottom is the ground under the element
    ZEGeoPlane3D* mpGroundPlane = nullptr;
    OWGate* mpGate = nullptr;   // the door being passed
    uint8_t mubGateSide = 0;
    OWmaterial mMaterial = OWmaterial::Ground;
    bool mbHasNextGoal = false;
    bool mbAntiCollision = true;
    bool mbDeviating = false;
    uint16_t muwBlockedCount = 0;
    ZEGeoBoundingBox2D mboxBlocked;
    float mfRadius = 0.0f;
    float mfDefaultRadius = 4.0f;
    OWElement* mpTargetElement = nullptr;
    bool mbReserved = false;
    ZEGeoVector2D mvectorAverageSpeed;
    OWElement* mpBlockingMobile = nullptr;
    ZEGeoVector3D mvector3DForecast;
};

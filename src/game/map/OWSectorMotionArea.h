// The zones where people walk: a motion area with the gates that lead out of it, a building with its
// occupants, and a lift (stairs, a ladder, a wall) with those riding it. The grid owns them all.
#pragma once

#include "game/core/OWElementVocabulary.h"
#include "game/map/OWSector.h"
#include "zelibng/containers/ZEList.h"

#include <cstdint>

class OWDoor;
class OWElementActor;
class OWFastFindGrid;
class OWGate;
class OWLineJump;
class OWSightObstacle;

class OWSectorMotionArea : public OWSector
{
public:
    OWSectorMotionArea();
    explicit OWSectorMotionArea(OWsectorTypes kind);
    ~OWSectorMotionArea() override;

    void DisplayDoors(ZEDrawManager* drawManager, uint32_t surface, float zoom,
                      const ZEGeoBoundingBox2D& view) const override;
    void AddGate(OWGate* gate, bool sideA);

    ZEList<OWGate*> mlistGates;    // the grid's
    ZEList<bool> mlistGateSides;   // true where this area is the gate's side A
    ZEList<OWSightObstacle*> mlistProjectionAreas;
    ZEList<OWLineJump*> mlistJumpLines;
    bool mbRestricted = false;   // nobody is switched to running here
};

class OWSectorBuilding : public OWSectorMotionArea
{
public:
    static constexpr uint16_t kNoCapacity = 0xFFFF;

    OWSectorBuilding();
    ~OWSectorBuilding() override;

    using OWSector::InitializeFromProtoStream;
    virtual bool InitializeFromProtoStream(ZEFile& file, OWFastFindGrid* grid);
    void DisplayDoors(ZEDrawManager* drawManager, uint32_t surface, float zoom,
                      const ZEGeoBoundingBox2D& view) const override;
    bool Serialize(ZEFile& file) override;

    uint16_t muwCapacity = kNoCapacity;
    ZEList<OWElementActor*> mlistOccupants;   // in order of entry
    bool mbTenants = false;
};

class OWSectorLift : public OWSectorMotionArea
{
public:
    OWSectorLift();
    ~OWSectorLift() override;

    using OWSector::InitializeFromProtoStream;
    virtual bool InitializeFromProtoStream(ZEFile& file, OWFastFindGrid* grid);
    void DisplayDoors(ZEDrawManager* drawManager, uint32_t surface, float zoom,
                      const ZEGeoBoundingBox2D& view) const override;
    bool Serialize(ZEFile& file) override;

    OWliftKind mLiftKind = OWliftKind::Stairs;
    int16_t mswOccupants = 0;
    int16_t mswPCOccupants = 0;
    bool mbGoingUp = false;
    bool mbGoingDown = false;
    uint16_t muwFacing = 0;
    uint32_t mulBlockingDelay = 0;
    OWDoor* mpLowestDoor = nullptr;
    OWDoor* mpHighestDoor = nullptr;
};

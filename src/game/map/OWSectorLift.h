// A lift between two floors: stairs, a ladder or a wall to climb. It lets people up or down one way at a
// time, decides who may use it and which animation the move plays. It is a motion area of its own,
// joined to the floors by its doors.
#pragma once

#include "game/core/OWAnimation.h"
#include "game/core/OWElementVocabulary.h"
#include "game/map/OWSectorKinds.h"
#include "game/map/OWSectorMotionArea.h"

#include <cstdint>

class OWDoor;
class OWElementActor;
class OWFastFindGrid;

class OWSectorLift : public OWSectorMotionArea
{
public:
    static constexpr uint32_t kBlockedAfterGoingUp = 80;
    static constexpr uint32_t kBlockedAfterGoingDown = 100;
    static constexpr uint16_t kFacingMask = 0xF;

    OWSectorLift();
    ~OWSectorLift() override;

    using OWSector::InitializeFromProtoStream;
    // Reads the lift's settings and doors; the doors join the grid's gate table. Answers the bytes read.
    virtual int InitializeFromProtoStream(ZEFile& file, OWFastFindGrid* grid);
    int InitializeFromOldLevelFile(ZEFile& file, OWFastFindGrid* grid);
    bool Serialize(ZEFile& file) override;

    bool IsActorAutorized(OWElementActor* actor) const;
    // Whether a move may start now. Each call counts the blocking delay down, so they are asked once a
    // tick for each waiting actor.
    bool IsAutorizedUpwards();
    bool IsAutorizedDownwards();
    void SetOccupiedUpwards(OWElementActor* actor, bool on);
    void SetOccupiedDownwards(OWElementActor* actor, bool on);
    OWanimation GetActionUpwards(OWanimation current) const;
    OWanimation GetActionDownwards(OWanimation current) const;
    // The direction sector that people on the lift face.
    uint16_t GetFacing() const { return muwFacing & kFacingMask; }

    OWliftKind mLiftKind = OWliftKind::Stairs;
    int16_t mswOccupants = 0;
    int16_t mswPCOccupants = 0;
    bool mbGoingUp = false;
    bool mbGoingDown = false;
    uint16_t muwFacing = 0;
    uint32_t mulBlockingDelay = 0;
    OWDoor* mpLowestDoor = nullptr;    // of the greatest side A y; null for a lift without doors
    OWDoor* mpHighestDoor = nullptr;   // of the smallest side A y
    // Read with the lift; it stays out of the grid's table, and the grid deletes it at the end.
    OWSectorAssociated* mpAssociatedZone = nullptr;

private:
    bool IsAutorized(bool sameWay);
    void SetOccupied(OWElementActor* actor, bool on, bool& sameWay, uint32_t delay);
    OWanimation GetAction(OWanimation current, bool up) const;
};

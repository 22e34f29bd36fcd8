// The inside of a building: a motion area without outline of its own, entered and left only through
// its doors, on the top floor. The people inside are hidden from view, and a player character who goes
// in sees the bodies lying there.
#pragma once

#include "game/map/OWSectorMotionArea.h"
#include "zelibng/containers/ZEList.h"

#include <cstdint>

class OWElementActor;
class OWFastFindGrid;

class OWSectorBuilding : public OWSectorMotionArea
{
public:
    static constexpr uint16_t kNoCapacity = 0xFFFF;

    // What GetKindOfOccupants answers.
    enum class Occupants : int
    {
        Soldiers = 0,
        Civilians = 1,
        Nobody = 2,
    };

    OWSectorBuilding();
    ~OWSectorBuilding() override;

    using OWSector::InitializeFromProtoStream;
    // Reads the building's doors, which join the grid's gate table. Answers the bytes read.
    virtual int InitializeFromProtoStream(ZEFile& file, OWFastFindGrid* grid);
    void DisplayDoors(ZEDrawManager* drawManager, uint32_t surface, const ZEGeoBoundingBox2D& view,
                      float zoom, uint16_t colour) const override;
    bool Serialize(ZEFile& file) override;

    // A tenant placed inside at level start, behind the first door. A building without door takes none.
    bool InitOccupant(OWElementActor* actor);
    void Enter(OWElementActor* actor);
    void Leave(OWElementActor* actor);
    // Who lives inside: the soldiers if any, else the civilians; count is set unless there is nobody.
    Occupants GetKindOfOccupants(uint16_t& count) const;

    uint16_t muwCapacity = kNoCapacity;
    ZEList<OWElementActor*> mlistOccupants;   // in order of entry
    bool mbTenants = false;
};

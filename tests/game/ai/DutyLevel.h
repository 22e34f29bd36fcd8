// NPCs at work on the actors' yard: their brains go back to duty, walk their paths, run the macros of
// their waypoints and follow their chiefs. The brain part is the smallest there is; it hands the events
// that duty expects to the shared brain, as the civilians' and soldiers' brains do.
#pragma once

#include "BrainLevel.h"
#include "game/navigation/OWHikingGuide.h"

#include <cstdint>
#include <vector>

class DutyLevel : public BrainLevel
{
protected:
    void SetUp() override;
    void TearDown() override;

    // An NPC of the kind on the yard, facing up the map, whose brain does its duty.
    OWElementActorNPC* OnDuty(OWelementKind kind, const ZEGeoPoint2D& at);
    // A path of the level through the points of the yard; each waypoint may carry a macro.
    uint16_t AddPath(const std::vector<ZEGeoPoint2D>& points,
                     const std::vector<std::vector<uint8_t>>& macros = {});
    // A waypoint's macro of one branch for both senses and one alternative of full weight.
    static std::vector<uint8_t> Macro(const std::vector<uint8_t>& commands);
    static OWposition At(const ZEGeoPoint2D& point, OWSector* area);
    OWposition InYard(float x, float y) const { return At({x, y}, Yard()); }
    // The elements of the last sequence launched for the NPC, in their order.
    std::vector<OWSequenceElement*> LastLaunched(const OWElementActor* actor) const;
    bool Handled(OWElementActorNPC* npc, OWstimulusType type) const;
};

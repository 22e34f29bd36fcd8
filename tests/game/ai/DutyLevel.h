// NPCs at work on the actors' yard: their brains go back to duty, walk their paths, run the macros of
// their waypoints and follow their chiefs. The brain part is the smallest there is; it hands the events
// that duty expects to the shared brain, as the civilians' and soldiers' brains do.
#pragma once

#include "BrainLevel.h"
#include "game/actors/npc/OWElementActorCivilian.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/navigation/OWHikingGuide.h"
#include "game/profiles/OWCivilianProfile.h"
#include "game/profiles/OWSoldierProfile.h"

#include <cstdint>
#include <vector>

class DutyLevel : public BrainLevel
{
protected:
    void SetUp() override;
    void TearDown() override;

    // An NPC of the kind on the yard, facing up the map, whose brain part is the smallest there is and
    // hands duty's events to the shared brain. It is thought about, not ticked.
    OWElementActorNPC* OnDuty(OWelementKind kind, const ZEGeoPoint2D& at);
    // A villager of the yard with a civilian's own brain, who lives through the ticks.
    OWElementActorCivilian* Villager(const ZEGeoPoint2D& at, const OWCivilianProfile* profile = nullptr);
    // A soldier of the soldiers' own kind and brain, of the profile; it is not ticked.
    OWElementActorSoldier* Guard(const ZEGeoPoint2D& at, const OWSoldierProfile* profile);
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

    OWCivilianProfile mVillagerProfile;
};

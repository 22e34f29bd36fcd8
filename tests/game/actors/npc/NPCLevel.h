// NPCs with open eyes on the actors' yard, a player character to look at, and the stimuli that reach
// their brains, kept whole.
#pragma once

#include "BrainLevel.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/OWStimulus.h"
#include "game/campaign/OWPCDescription.h"
#include "game/profiles/OWCharacterProfile.h"

#include <deque>
#include <vector>

class NPCLevel : public BrainLevel
{
protected:
    static constexpr uint16_t kViewRadius = 400;

    void SetUp() override;

    // An NPC at the point, facing the direction (0 up the map, 4 to the right), its cone settled.
    OWElementActorNPC* Guard(const ZEGeoPoint2D& at, uint16_t facing);
    // A player character standing at the point.
    OWElementActorPC* Hero(const ZEGeoPoint2D& at);
    // Every stimulus the NPC's brain thinks about from now on.
    std::vector<OWStimulus>& Heard(OWElementActorNPC* npc);
    std::vector<OWstimulusType> Types(OWElementActorNPC* npc);
    // The world tick's counter moves on and the NPC's senses run once.
    void Sense(OWElementActorNPC* npc, int ticks = 1);

    std::vector<std::unique_ptr<std::vector<OWStimulus>>> mHeard;
    // The heroes' campaign records, which keep their life.
    OWCharacterProfile mCharacter;
    std::deque<OWPCDescription> mDescriptions;
};

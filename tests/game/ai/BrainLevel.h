// NPCs with a brain on the actors' yard. The brain here is the smallest brain part there can be: it
// thinks in the frame every brain part thinks in and keeps what reached it, so that the shared brain's
// pipeline, states, timers and saves can be watched on their own.
#pragma once

#include "ActorLevel.h"
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/ai/OWArtificialIntelligence.h"

#include <functional>
#include <string>
#include <vector>

class PlainBrain : public OWArtificialIntelligence
{
public:
    using OWArtificialIntelligence::Think;
    int Think(const OWStimulus& stimulus) override;
    void SetState(OWaIState state, OWsubstate substate) override;
    void ReturnToDuty(uint16_t flags) override;
    // As the brain parts do: the first state, and whether the NPC is ready on its post.
    void InitOneAI() override { mbReady = InitState(); }
    bool SerializeExactlyThisAI(ZEFile& file) override;
    void LoadAttributesFromFile(ZEFile&) override {}
    void DisplayCharacterAttributes(ZEDrawManager&, uint16_t&) override {}

    std::vector<OWstimulusType> mlistHandled;         // what got past StartThink, in order
    std::function<void(const OWStimulus&)> mHandle;   // what the thought does
    int mnReturnsToDuty = 0;
    uint32_t mulOwnData = 0;   // the brain part's own saved field
    bool mbReady = false;
};

class BrainLevel : public ActorLevel
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A civilian standing at the point of the yard.
    OWElementActorNPC* Civilian(const ZEGeoPoint2D& at);
    static PlainBrain& Brain(OWElementActorNPC* npc) { return static_cast<PlainBrain&>(npc->GetBrain()); }
    // A file of the test's own folder.
    static std::string File(const std::string& name) { return (spFolder->Path() / name).string(); }
    // The refusal codes of the brain's log, oldest first.
    static std::vector<uint16_t> Refusals(const OWArtificialIntelligence& brain);

    uint32_t mulFrame = 1000;
};

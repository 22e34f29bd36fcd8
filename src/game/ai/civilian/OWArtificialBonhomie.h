// The brain of a civilian: it goes about its day, admires the heroes, begs, chases children, panics, and
// runs to the soldiers with what it saw.
#pragma once

#include "game/ai/OWArtificialIntelligence.h"

#include <cstdint>

class OWElementActorCivilian;

class OWArtificialBonhomie : public OWArtificialIntelligence
{
public:
    explicit OWArtificialBonhomie(OWElementActorCivilian* civilian);
    ~OWArtificialBonhomie() override;

    using OWArtificialIntelligence::Think;
    int Think(const OWStimulus& stimulus) override;
    void InitOneAI() override;
    void LoadAttributesFromFile(ZEFile& file) override;
    bool SerializeExactlyThisAI(ZEFile& file) override;
    void SetState(OWaIState state, OWsubstate substate) override;
    void DisplayCharacterAttributes(ZEDrawManager& drawManager, uint16_t& line) override;
    // The civilian's idle chatter, at the NPC's phase of the tick.
    void RandomSpeech(uint8_t phase);

    OWElementActorCivilian* mpCivilian;   // the owner, as a civilian
};

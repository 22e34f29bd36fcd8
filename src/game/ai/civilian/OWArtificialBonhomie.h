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

    bool Think(const OWStimulus& stimulus) override;
    bool InitOneAI() override;
    bool LoadAttributesFromFile() override;
    bool Serialize(ZEFile& file) override;

    OWElementActorCivilian* mpCivilian;   // the owner, as a civilian
    uint16_t muwBeggingPause = 0;         // a beggar's silence, in periods of 256 frames
};

// A noise made once: an arrow landing, a net, a purse, a cry, an animal or a level script. It is offered
// to every NPC that can hear, and one who does gets a hearing stimulus at once. The volume is the
// distance at which the noise fades out, before each listener's hearing and deafness.
#pragma once

#include "game/core/OWSenseVocabulary.h"
#include "game/map/OWposition.h"

#include <cstdint>

class OWElement;

struct OWnoise
{
    // Sets the base volume of the noise's type; steps and steps while carrying keep the one they have.
    void SetNoiseVolume();

    OWposition mPosition;
    OWnoiseType meType = OWnoiseType::None;
    uint16_t muwVolume = 0;
    uint16_t muwHeight = 0;
    OWElement* mpSource = nullptr;   // none for a script's noise
};

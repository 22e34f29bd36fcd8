// The faces of the dialogues: sixteen speakers, each in five pictures from the mouth closed to wide
// open, so that the portrait can follow the loudness of the speech.
#pragma once

#include "sampledata/art/SDCanvas.h"

#include <string>

class SDPortraits
{
public:
    static constexpr int kSpeakers = 16;
    static constexpr int kMouths = 5;
    static constexpr int kWidth = 120;
    static constexpr int kHeight = 160;

    // Speaker 0 is the hero; the list runs through the gang, the peasants, the soldiers and the town.
    static SDCanvas Portrait(int speaker, int mouth);
    static std::string Name(int speaker);
};

// A mouth expression queued while a hero speaks: the kind of speech and the ticks it stays queued.
#pragma once

#include <cstdint>

struct OWheroesExpression
{
    uint16_t muwSpeech = 0;
    uint16_t muwTicksLeft = 0;
};

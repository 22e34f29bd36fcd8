// The sound's own chance: which sample of a group is heard, which music loop plays, when an ambient
// source sounds again. These draws come when the mixer has a channel free or a sample has ended, which
// is wall time; were they taken from the game's generator, the machine's load would change every draw
// of play after them.
#pragma once

#include <cstdint>

// A number in [0, 1), from a sequence that starts the same in every run.
double OWSoundRandom();
// One of count choices, from the same sequence; 0 when there is none.
uint32_t OWSoundChoice(uint32_t count);

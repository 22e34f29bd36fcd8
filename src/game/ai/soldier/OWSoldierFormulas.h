// The soldiers' arithmetic that needs no brain: check periods, capacities and distances, kept apart
// so that their limits can be seen and tried on their own.
#pragma once

#include <cstdint>

// How many 10-frame periods a checkpoint watches for its comrade; never 0, at most 255.
uint8_t FriendCheckCount(uint16_t checkTime);
// What one period adds to the worry over a missing comrade, which is raised at 1000.
uint16_t CharlyWorryStep(uint8_t friendCheckCount);
// A capacity scaled by the difficulty's factor; a product at or over the maximum gives the maximum.
uint16_t ScaledCapacity(uint16_t capacity, float factor, uint16_t maximum);
// The distance at which a soldier closes in on an enemy who runs: the timid keep further away.
uint16_t EnemyRunDistance(uint16_t approachRange, uint16_t courage);

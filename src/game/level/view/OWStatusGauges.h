// How full the two gauges under a character are: life, and energy, which exhaustion uses up.
#pragma once

#include <cstdint>

// Life points over their maximum, from empty to full: more life than the maximum still shows a full
// gauge, and negative life an empty one.
float GetLifeGaugeRatio(int16_t lifePoints, int16_t maximum);
// Exhaustion runs from 0 (fresh) to 100 (spent).
float GetEnergyGaugeRatio(uint16_t exhaustion);

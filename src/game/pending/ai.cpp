// Inert until the brains are built: what the mission's search points ask of the seek-point table.
#include "game/ai/OWArtificialIntelligence.h"

void OWArtificialIntelligence::AddSeekPointDirection(const OWSeekPointDirection*) {}

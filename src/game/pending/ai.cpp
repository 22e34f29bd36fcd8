// Inert until the brains are built: what the mission's search points ask of the seek-point table.
#include "game/ai/OWArtificialIntelligence.h"

void OWArtificialIntelligence::AddSeekPointDirection(const OWSeekPointDirection*) {}

// Until the brains keep a log, there is none to show.
void OWArtificialIntelligence::DisplayLog() const {}

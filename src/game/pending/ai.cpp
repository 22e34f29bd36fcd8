// Inert until the brains are built: what the mission's search points ask of the seek-point table.
#include "game/ai/OWArtificialIntelligence.h"

void OWArtificialIntelligence::AddSeekPointDirection(const OWSeekPointDirection*) {}

// Until the brains are built, the NPCs have nothing to prepare or to save.
void OWArtificialIntelligence::InitAI() {}

bool OWArtificialIntelligence::SerializeAllAI(ZEFile&)
{
    return true;
}

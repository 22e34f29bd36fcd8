// Inert until the brains are built: what the mission's search points ask of the seek-point table, and
// the remarks of a brain.
#include "game/ai/OWArtificialIntelligence.h"

void OWArtificialIntelligence::AddSeekPointDirection(const OWSeekPointDirection*) {}

bool OWArtificialIntelligence::Say(OWremark, uint16_t)
{
    return false;
}

// Until the brains keep a log, there is none to show.
void OWArtificialIntelligence::DisplayLog() const {}

// Until the brains are built, the NPCs have nothing to prepare or to save.
void OWArtificialIntelligence::InitAI() {}

bool OWArtificialIntelligence::SerializeAllAI(ZEFile&)
{
    return true;
}

// Until the soldiers' remarks are built, none is shown over the view.
void OWArtificialIntelligence::DisplayScreenRemarks() {}
